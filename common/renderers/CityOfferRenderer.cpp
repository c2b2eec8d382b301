/*
 * Draws a purchase row and passes a press on to its owner. Each SetData overload stores its own
 * kind of record and clears the other, so Buy can tell from the one present whether to report a
 * lot's amount or an offer's id. The used count is not changed here after a purchase, so the owner
 * has to call SetData again to refresh the limit and the button.
 */
#include "common/renderers/CityOfferRenderer.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "toolkit/locale/LocaleManager.h"

namespace Tamvire::Game::Views {

namespace {

using ZRTools::Localization::LocaleManager;

void Write(const engine::Handle<engine::Label>& label, const std::string& text) {
  if (label) label->text(text);
}

}  // namespace

std::string CityOfferRenderer::TokensKey(int amount) {
  return LocaleManager::Numeral(amount, "shop.city.tokensLbl.1", "shop.city.tokensLbl.2", "shop.city.tokensLbl.5");
}

void CityOfferRenderer::Awake() {
  if (_buy) _buy->onClick().AddListener([this] { Buy(); });
}

void CityOfferRenderer::WriteLimit(int limit, int used, int price) {
  // Clamped so that a used count above the limit shows 0 left: limit 3 with 5 used gives 0, not
  // -2.
  Write(_limit, LocaleManager::Instance().GetText("game.main.shop.limit.label", {engine::FormatArg(std::max(0, limit - used))}));
  Write(_price, std::to_string(price));
}

void CityOfferRenderer::SetData(const CityOffer& offer, int limitUsed, std::function<void(int)> callback) {
  _offer = offer;
  _lot.reset();
  _limitUsed = limitUsed;
  _callback = std::move(callback);
  if (_buy) _buy->interactable(limitUsed < offer.Limit);
  Write(_amount, LocaleManager::Instance().GetText(TokensKey(offer.TokensAmount), {engine::FormatArg(offer.TokensAmount)}));
  WriteLimit(offer.Limit, limitUsed, offer.Price);
}

void CityOfferRenderer::SetData(const UserEnergyLot& offer, std::function<void(int)> callback) {
  _lot = offer;
  _offer.reset();
  _limitUsed = offer.LimitUsed;
  _callback = std::move(callback);
  if (_buy) _buy->interactable(offer.LimitUsed < offer.Limit);
  // 99 is still printed as a number; from 100 on a localized text takes its place.
  Write(_amount, offer.Amount > 99 ? LocaleManager::Instance().GetText("game.auction.popups.maxLvl")
                                   : std::to_string(offer.Amount));
  WriteLimit(offer.Limit, offer.LimitUsed, offer.Price);
}

// Checks the limit again because Buy is public and can be called without going through the
// disabled button.
void CityOfferRenderer::Buy() {
  if (!_callback) return;
  if (_lot) {
    if (_limitUsed >= _lot->Limit) return;
    _callback(_lot->Amount);
  } else if (_offer && _limitUsed < _offer->Limit) {
    _callback(_offer->Id);
  }
}

}  // namespace Tamvire::Game::Views

/*
 * Runs one row of paid packs: it prices a single pack, passes a tap on the pack button to the
 * callback given to SetPack, and turns a tap on the bundle button into an event. The latest counts
 * of both bundle kinds are kept here, and the one matching playersPackIdx decides both the bundle
 * label's text and which event a bundle tap raises. playersPackIdx must be set before SetPack,
 * which picks the price by it.
 */
#include "progression/popups/PackCardsItemRenderer.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/text/TextCase.h"
#include "engine/text/TextFormat.h"
#include "game/progression/ShopController.h"
#include "shell/root/GameRoot.h"
#include "toolkit/events/EventsManager.h"
#include "toolkit/locale/LocaleManager.h"

namespace Tamvire::Game::Popups {

namespace {

using ZRTools::EventsSystem::EventsManager;

std::optional<int> PriceOf(std::string_view key) {
  Controllers::IGameRoot* root = GameRoot::Instance();
  auto* shop = root != nullptr ? root->GetController<Controllers::ShopController>() : nullptr;
  return shop != nullptr ? shop->PriceOf(key) : std::nullopt;
}

}  // namespace

void PackCardsItemRenderer::Awake() {
  if (_bundleButton) _bundleButton->onClick().AddListener([this] { PayPlayersPackByndleHandler(); });
  if (_packButton) {
    _packButton->onClick().AddListener([this] {
      // A tap before SetPack finds an empty function and does nothing; the kind is read at the
      // tap.
      if (_buy) _buy(playersPackIdx);
    });
  }
}

void PackCardsItemRenderer::OnDestroy() {
  EventsManager::Instance().Remove(UpdateAvailablePlayersPacksEvent, this,
                                   &PackCardsItemRenderer::UpdatePlayersPacksBundleButton);
}

int PackCardsItemRenderer::AvailableOfKind() const {
  if (playersPackIdx == 1) return availablePlayersPacks;
  if (playersPackIdx == 2) return availablePlayersPacks2;
  return 0;
}

void PackCardsItemRenderer::UpdatePlayersPacksBundleButton(int availablePacks, int availablePacks2) {
  availablePlayersPacks = availablePacks;
  availablePlayersPacks2 = availablePacks2;
  if (playersPackIdx != 1 && playersPackIdx != 2) return;
  const int count = AvailableOfKind();
  // At a count of 0 the label keeps the text it already had.
  if (count < 1 || !_playersPackBundleLabel) return;
  std::string text = ZRTools::Localization::LocaleManager::Instance().GetText(BundleLabelKey, {engine::FormatArg(count)});
  _playersPackBundleLabel->text(engine::TextCase::ToUpper(text));
}

void PackCardsItemRenderer::PayPlayersPackByndleHandler() {
  const int count = AvailableOfKind();
  if (count >= 1) {
    EventsManager::Instance().Call(PayPackBundleEvent, playersPackIdx);
  } else {
    EventsManager::Instance().Call(BuyPlayersPacksBundleEvent, playersPackIdx);
  }
}

void PackCardsItemRenderer::SetPack(std::function<void(int kind)> buy) {
  _buy = std::move(buy);
  // The callback is stored before this test, so a row without a price label still sells.
  if (!_priceText) return;
  const std::optional<int> price =
      playersPackIdx == 2 ? PriceOf("SeasonPackPriceInMoney") : PriceOf("RegularPackPriceInMoney");
  _priceText->text(price ? std::to_string(*price) : std::string());
}

}  // namespace Tamvire::Game::Popups

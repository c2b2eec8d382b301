/*
 * Holds the shop's reference lists and sends its promo-code and hide-VIP requests. The sign-in can
 * fill both lists directly; the two load methods ask the server only while their list is missing
 * and repeat themselves on a timer until it is there. Replies and timers are wrapped in
 * WhileAlive, since either may fire after the controller is gone.
 */
#include "game/progression/ShopController.h"

#include <utility>

#include "engine/core/Timers.h"
#include "engine/events/WhileAlive.h"
#include "engine/log/Log.h"
#include "game/progression/ProgressionAlerts.h"
#include "net/rest/facade/KVServerRequests.h"
#include "toolkit/timer/GameTimer.h"

namespace Tamvire::Game::Controllers {

using Assets::Scripts::Network::KVServerRequests;
using Network::Data::ResultModels::Dtos::ProductPriceDto;
using Network::Data::ResultModels::Dtos::VipLevelDto;

void ShopController::SetVipLevelsAndInGamePrices(VipLevelList data, PriceList inGame) {
  VipLevels = std::move(data);
  InGamePrices = std::move(inGame);
}

std::optional<int> ShopController::PriceOf(std::string_view key) const {
  if (!InGamePrices) return std::nullopt;
  for (const auto& entry : *InGamePrices) {
    // The first match decides even when its price is absent; a later entry with the same name is
    // not consulted.
    if (entry.Product == key) return entry.Price;
  }
  return std::nullopt;
}

std::shared_ptr<Network::Data::ResultModels::Dtos::VipLevelDto> ShopController::LevelOf(
    std::optional<int> level) const {
  if (!VipLevels) return nullptr;
  for (const auto& entry : *VipLevels) {
    if (entry && entry->Level == level) return entry;
  }
  return nullptr;
}

void ShopController::LoadInGamePrices() {
  // This check also ends the retry chain: if the sign-in delivers the list while a timer is
  // waiting, the next call returns without a request.
  if (InGamePrices) return;
  using Reply = KVServerRequests::Result<KVServerRequests::List<ProductPriceDto>>;
  KVServerRequests::ShopGetInGamePrices(engine::WhileAlive(*this, [this](Reply result) {
    if (result.IsSuccess() && result.Data) {
      InGamePrices = std::move(result.Data);
      return;
    }
    engine::Log::Warning("ShopController: in-game prices not loaded, asking again in {} s", InGamePricesRetryDelay);
    // The timer needs its own guard, because the one around the reply does not cover the wait that
    // follows it.
    engine::Timers::After(InGamePricesRetryDelay, engine::WhileAlive(*this, [this] { LoadInGamePrices(); }));
  }));
}

void ShopController::LoadVipLevels(std::function<void()> callback) {
  if (VipLevels) {
    if (callback) callback();
    return;
  }
  using Reply = KVServerRequests::Result<KVServerRequests::List<VipLevelDto>>;
  // The lambda is mutable so that a failed reply can move the callback on into the retry; it
  // therefore runs once, after whichever attempt succeeds.
  KVServerRequests::GetVipLevels(engine::WhileAlive(*this, [this, callback = std::move(callback)](Reply result) mutable {
    if (result.IsSuccess() && result.Data) {
      // The reply lists plain values while VipLevels holds shared pointers, so each level is
      // copied into its own object. The table is assigned only when complete, and before the
      // callback, which may read it.
      auto levels = std::make_shared<VipLevelList::element_type>();
      levels->reserve(result.Data->size());
      for (const auto& level : *result.Data) levels->push_back(std::make_shared<VipLevelDto>(level));
      VipLevels = std::move(levels);
      if (callback) callback();
      return;
    }
    engine::Log::Warning("ShopController: VIP levels not loaded, asking again in {} s", VipLevelsRetryDelay);
    engine::Timers::After(VipLevelsRetryDelay,
                          engine::WhileAlive(*this, [this, callback = std::move(callback)]() mutable {
                            // Goes through the check at the top again, so a table that arrived in
                            // the meantime runs the callback without another request.
                            LoadVipLevels(std::move(callback));
                          }));
  }));
}

void ShopController::ActivatePromoCode(const std::string& code, PromoCallback callback) {
  using Reply = KVServerRequests::Result<KVServerRequests::Ptr<ChangeCurrencyDto>>;
  KVServerRequests::ActivatePromoCode(code, engine::WhileAlive(*this, [callback = std::move(callback)](Reply result) {
    if (!result.IsSuccess()) {
      // Whatever the reason, the player is told the code is not valid.
      ProgressionAlerts::CloseAlert("jqw.shop.promoCode.notValid", false);
      return;
    }
    auto granted = result.Data ? result.Data : std::make_shared<ChangeCurrencyDto>();
    if (callback) callback(std::move(granted));
  }));
}

void ShopController::GetPromoCodeLots(std::function<void()> callback) {
  using Reply = KVServerRequests::Result<KVServerRequests::Ptr<MarketPromotionsDto>>;
  KVServerRequests::GetPromoCodeLots(engine::WhileAlive(*this, [this, callback = std::move(callback)](Reply result) {
    if (!result.IsSuccess() || !result.Data) return;
    // Stored before the callback runs, so PromotionRunning already answers for the new promotion
    // there.
    LotsPromoCode = std::move(result.Data);
    if (callback) callback();
  }));
}

bool ShopController::PromotionRunning(std::int64_t nowUnixSeconds) const {
  // The comparison is strict: an end of 1000 still runs at 999 but not at 1000. Without a
  // promotion or an end time the answer is false.
  return LotsPromoCode && LotsPromoCode->PromotionTimeEnd &&
         GameTimer::ToUnixTimeStamp(*LotsPromoCode->PromotionTimeEnd) > nowUnixSeconds;
}

void ShopController::SetHideVip(bool hide, std::function<void(bool)> callback) {
  using Reply = KVServerRequests::Result<bool>;
  KVServerRequests::ShopSetHideVip(hide, engine::WhileAlive(*this, [callback = std::move(callback)](Reply result) {
    // The callback runs on failure too, so false means either a failed request or a server answer
    // of false.
    if (callback) callback(result.IsSuccess() && result.Data);
  }));
}

}  // namespace Tamvire::Game::Controllers

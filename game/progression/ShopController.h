#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "data/records/RewardRecords.h"
#include "data/records/SignInResultModel.h"
#include "data/records/progression/MarketPromotionsDto.h"
#include "engine/events/LifetimeToken.h"
#include "shell/controllers/IGameController.h"

namespace Tamvire::Game::Controllers {

// The shop's reference data for the whole client: the VIP level table and the
// in-game price list (both from the sign-in, reloaded while missing), the
// shop's promo code and the promotion it opened, and the hide-VIP switch.
// Main thread only; a retry or reply that arrives after the controller is
// gone does nothing.
class ShopController final : public IGameController, public engine::LifetimeToken {
 public:
  using SignInResultModel = BrelloqDraskel::Data::ResultModels::SignInResultModel;
  using VipLevelList = decltype(SignInResultModel::VipLevels);
  using PriceList = decltype(SignInResultModel::InGamePrices);
  using ChangeCurrencyDto = JQW::Application::Managers::DTOs::ChangeCurrencyDto;
  using MarketPromotionsDto = Network::Data::ResultModels::Dtos::MarketPromotionsDto;
  using PromoCallback = std::function<void(std::shared_ptr<ChangeCurrencyDto>)>;

  // Seconds before a failed load asks again.
  static constexpr float InGamePricesRetryDelay = 4.0F;
  static constexpr float VipLevelsRetryDelay = 5.0F;

  static constexpr std::string_view RegularPackPrice = "RegularPackPriceInMoney";
  static constexpr std::string_view SeasonPackPrice = "SeasonPackPriceInMoney";
  static constexpr std::string_view EnergyRecoveryPrice = "EnergyRecoveryPriceInGold";
  static constexpr std::string_view RatingMatchPrice = "RatingMatchPriceInTokens";

  void Initialize(IGameRoot*) override {}
  void Reset() override {}

  // None until received.
  VipLevelList VipLevels;
  PriceList InGamePrices;
  // The promotion the last activated promo code opened, as last reported.
  std::shared_ptr<MarketPromotionsDto> LotsPromoCode;

  // Keeps both lists as they are (the sign-in's "vip" and "igp").
  void SetVipLevelsAndInGamePrices(VipLevelList data, PriceList inGame);

  // The price of the first entry named `key`; none without a list, without
  // such an entry or when that entry has no price.
  std::optional<int> PriceOf(std::string_view key) const;
  // The first level of the table whose number equals `level` (two absent
  // numbers are equal); null when there is none.
  std::shared_ptr<Network::Data::ResultModels::Dtos::VipLevelDto> LevelOf(std::optional<int> level) const;

  // Only while the price list is missing: "Market/GetInGamePrices" in the
  // background; a failure asks again 4 s later, without limit.
  void LoadInGamePrices();
  // With the table present the callback runs at once; otherwise
  // "Data/vip-levels" in the background, the callback after it arrives; a
  // failure asks again 5 s later, without limit.
  void LoadVipLevels(std::function<void()> callback);
  // "Market/ActivatePromocode" {"promocode"} in the foreground. Any failure
  // shows "jqw.shop.promoCode.notValid" and runs nothing; a success runs the
  // callback with the granted currencies (never null).
  void ActivatePromoCode(const std::string& code, PromoCallback callback);
  // "Market/GetPromocodeLots" in the background: a success replaces the
  // promotion and runs the callback; a failure changes nothing.
  void GetPromoCodeLots(std::function<void()> callback);
  // A promotion runs when its end is later than `nowUnixSeconds`.
  bool PromotionRunning(std::int64_t nowUnixSeconds) const;
  // "Market/SetHideVip" with the bare bool; the callback gets true only when
  // the server answered true.
  void SetHideVip(bool hide, std::function<void(bool)> callback);
};

}  // namespace Tamvire::Game::Controllers

#pragma once

#include <utility>

#include "shell/controllers/ControllerStandIn.h"

namespace Tamvire::Game::Controllers {

// Stands in for the controller of the shop, VIP levels and in-game prices until that feature is built.
class ShopController final : public ControllerStandIn {
 public:
  ShopController() : ControllerStandIn("ShopController") {}

  decltype(SignInResultModel::VipLevels) vipLevels;
  decltype(SignInResultModel::InGamePrices) InGamePrices;

  void SetVipLevelsAndInGamePrices(decltype(SignInResultModel::VipLevels) data,
                                   decltype(SignInResultModel::InGamePrices) inGame) {
    vipLevels = std::move(data);
    InGamePrices = std::move(inGame);
    LogCall("SetVipLevelsAndInGamePrices");
  }
};

}  // namespace Tamvire::Game::Controllers

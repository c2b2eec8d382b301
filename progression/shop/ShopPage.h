#pragma once

#include <memory>
#include <string_view>

#include "data/records/net/UpdateVipStatusMessage.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class Button;
class Image;
class InputField;
class Label;
class RectTransform;
class Toggle;
}  // namespace engine

namespace Tamvire::Game::Controllers {
class ShopController;
class TeamController;
}  // namespace Tamvire::Game::Controllers

namespace Tamvire::Game::Views {
class VipShieldsIndicator;
}

namespace Tamvire::Game::Views::Pages {

// The shop page's VIP block (level, progress to the next level, bonus, the
// hide-VIP toggle) and its promo code field. The rest of the page is the
// placeholder's title. One exists, in the main scene. Main thread only.
class ShopPage final : public engine::Component {
 public:
  static constexpr std::string_view ProgressFormat = "{0}/<size=27>{1}</size>";
  static constexpr std::string_view BonusKey = "jqw.shop.vipBonuses";
  static constexpr std::string_view OverwriteKey = "jqw.shop.promoCode.overwrite";

  static ShopPage* instance() { return _instance.Get(); }

  engine::Label* levelText = nullptr;
  engine::Label* progressText = nullptr;
  engine::Image* progressBar = nullptr;
  engine::RectTransform* gloss = nullptr;
  engine::Label* bonusText = nullptr;
  engine::Toggle* hideVipToggle = nullptr;
  engine::InputField* promoInput = nullptr;
  engine::Button* activateButton = nullptr;
  VipShieldsIndicator* shields = nullptr;

  // Draws the VIP block from the team's status; nothing without it.
  void FillVip();
  void OnHideVipChanged(bool isOn);
  void OnPromocodeActivateClick(bool force = false);
  void WSChatOnOnUpdateVipStatusMessage(std::shared_ptr<Network::Data::UpdateVipStatusMessage> message);

  static void Build(engine::GameObject& root);
  static void Register();

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  void WaitForStatus();

  static inline engine::Handle<ShopPage> _instance;
  Controllers::TeamController* _team = nullptr;
  Controllers::ShopController* _shop = nullptr;
  bool ignoreVipChange = false;
};

}  // namespace Tamvire::Game::Views::Pages

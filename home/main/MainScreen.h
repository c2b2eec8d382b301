#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "data/records/TeamParts.h"
#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/tween/Tween.h"
#include "engine/types/Guid.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "toolkit/effects/LogoImage.h"
#include "toolkit/widgets/TextIconControl.h"

namespace Tamvire::Game::Popups {
class IPopup;
}

namespace Tamvire::Game::Controllers {
class TeamController;
}

namespace Tamvire::Game::Views {

// The frame of the main scene around the pages: the header with the club's
// logo and name, the coin, gold and energy counters, the energy bar with its
// refill button, the three power figures and the countdown to the end of the
// weekly cup's registration. It follows the wallet's bus events and the
// hub's power updates, buys a full energy refill for gold, refreshes the
// energy from the server while it is below the maximum, switches the
// decoration's particles with the blur setting, and opens another team's
// card for every page that shows one. One per main scene; main thread only.
class MainScreen : public engine::Component {
 public:
  using TextIconControl = UI::Components::TextIconControl;
  using UpdateTeamPowerMessage = Network::Data::ResultModels::Dtos::UpdateTeamPowerMessage;
  using EnemyCardCallback = std::function<void(Game::Popups::IPopup*)>;

  static constexpr std::string_view EnergyFormat = "<b>{0}</b>/<size=27>{1}</size>";
  static constexpr std::string_view BlurChangedEvent = "OnBlurChanged";
  static constexpr std::string_view BurnoutChangedEvent = "OnBurnoutChanged";
  static constexpr std::string_view EnergyRecoveryPrice = "EnergyRecoveryPriceInGold";
  static constexpr std::string_view BuyEnergySound = "buyenergy";

  static MainScreen* Instance() { return instance.Get(); }
  static void ClearInstance() { instance = {}; }
  // True only during the first fill at start: counters are written, not animated.
  static bool FastCountersUpdates() { return fastCountersUpdates; }

  void UpdateLogo();
  void UpdateTeamName();
  void UpdatePowers();
  void UpdateCoins(float duration);
  void UpdateGold(float duration);
  void UpdateEnergyBar();
  // Opens another team's card; the callback, when given, gets the popup.
  // Nothing happens for the player's own team.
  void ShowEnemyPlayerInfo(const engine::Guid& id, EnemyCardCallback callback = {});

  // The hub's power update; ignored until the team's details are loaded.
  void OnUpdatePowersReceived(std::shared_ptr<UpdateTeamPowerMessage> message);
  // The energy restore popup's answer.
  void OnEnergyBuyApply(bool isFullRestore);

  // The gloss strip's width for an energy ratio on a bar of parent width W:
  // Lerp(0, W - 10, ratio) - 30, never below 0.
  static float GlossWidth(float parentWidth, float ratio);
  int Iteration() const { return _iteration; }
  bool NeedUpdateEnergy() const { return _needUpdateEnergy; }

  engine::Handle<UI::Components::LogoImage> teamLogo;
  engine::Handle<engine::Label> teamName;
  engine::Handle<engine::Button> fillEnergyButton;
  engine::Handle<engine::Image> energyProgressBar;
  engine::Handle<engine::RectTransform> energyProgressBarGloss;
  engine::Handle<TextIconControl> energyPanel;
  engine::Handle<TextIconControl> coinsPanel;
  engine::Handle<TextIconControl> goldPanel;
  engine::Handle<engine::Label> mediaPower;
  engine::Handle<engine::Label> footballPower;
  engine::Handle<engine::Label> courage;
  engine::Handle<engine::Animator> mediaAnimator;
  engine::Handle<engine::Animator> footballAnimator;
  engine::Handle<engine::Animator> courageAnimator;
  engine::Handle<engine::Label> _regularkaTimer;
  engine::Handle<engine::GameObject> _amber;

 protected:
  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  Controllers::TeamController* Team() const;
  void OnMinuteTick();
  void OnSecondTick();
  void OnBlurChanged();
  void OnFillEnergyClicked();
  void SetGlossWidth(float ratio);
  // Completes the label's running tweens and punches it after a short wait.
  static void Punch(engine::Label* label);

  static inline engine::Handle<MainScreen> instance;
  static inline bool fastCountersUpdates = false;

  engine::Handle<engine::GameObject> _regularkaTimerGo;
  engine::TweenPtr energyTween_;
  bool _needUpdateEnergy = false;
  int _iteration = 0;
};

}  // namespace Tamvire::Game::Views

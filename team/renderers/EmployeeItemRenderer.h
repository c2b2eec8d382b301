#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "game/team/EmployeeModel.h"
#include "toolkit/widgets/TextIconControl.h"

namespace Tamvire::Game::Views::Renderers {

// The row of one staff member: its picture, name and description, level,
// what the next level costs and needs, the effect of its type, and, while
// an upgrade runs, the time left on a tweened bar. All rows share the team
// level given to the last SetModel.
class EmployeeItemRenderer final : public engine::Component {
 public:
  using Model = std::shared_ptr<Models::EPS::EmployeeModel>;
  using TextIconControl = UI::Components::TextIconControl;

  // The bar moves to the time passed in this long when the progress view
  // opens, and in this long on each second after.
  static constexpr float OpenProgressDuration = 1.0f;
  static constexpr float TickProgressDuration = 2.0f;

  void SetModel(Model model, std::int32_t teamLevel);
  const Model& GetModel() const { return _model; }
  bool IsUpgradingNow() const { return _isUpgradingNow; }
  static std::int32_t TeamLevel() { return teamLevel_; }

  engine::Handle<engine::GameObject> maxLevelReachedLabel;
  engine::Handle<engine::Image> fansIcon;
  engine::Handle<engine::Image> energyIcon;
  engine::Handle<engine::Image> picture;
  engine::Handle<engine::Label> title;
  engine::Handle<engine::Label> description;
  engine::Handle<engine::Label> levelLabel;
  engine::Handle<engine::GameObject> levelPanel;
  engine::Handle<engine::Label> effectLabel;
  engine::Handle<engine::Label> requirementLabel;
  engine::Handle<engine::Label> upgradeLabel;
  engine::Handle<TextIconControl> upgradePrice;
  engine::Handle<TextIconControl> effectPanel;
  engine::Handle<TextIconControl> timerPanel;
  engine::Handle<engine::Button> upgradeButton;
  engine::Handle<engine::Button> finishUpgradeButton;
  engine::Handle<engine::GameObject> currentUpgradeBox;
  engine::Handle<engine::GameObject> upgradePriceBox;
  engine::Handle<engine::Slider> upgradeSlider;
  engine::Handle<engine::Button> tacticBonusButton;
  engine::Handle<engine::Button> tacticBonusButton2;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDestroy() override;

 private:
  void OnModelChanged();
  void ShowProgress();
  void OnSecondsLeft(std::int64_t left);
  void ShowIdle();
  void ShowInfo();
  void ShowEffect();
  void OnTutorialStepChanged() {}
  void OnUpgrade() {}
  void OnFinishUpgrade() {}

  Model _model;
  bool _isUpgradingNow = false;
  bool _secondsListened = false;
  bool _tutorialListened = false;
  static std::int32_t teamLevel_;
};

}  // namespace Tamvire::Game::Views::Renderers

#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "data/records/development/ClubEventsListDto.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Template.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"

namespace Tamvire::Game::Views::Renderers {

class TrainingItemRendererEffect;

// One training of the trainings page: its name, icon, captain experience,
// energy cost and instant price, its effect lines, and on the trainings tab
// the start, instant and finish buttons with the running countdown. Taps go
// to the page through the bus with the row and whether the instant button
// was used; a tap within 0.3 s of the last one accepted on any row, or while
// a start is on its way, is ignored. Main thread only.
class TrainingItemRenderer final : public engine::Component {
 public:
  using ClubEventDto = BrelloqDraskel::Data::DataModels::ClubEventDto;
  using Model = std::shared_ptr<ClubEventDto>;

  static constexpr std::string_view OnTrainingSelected = "OnTrainingSelectedEvent";

  engine::Handle<engine::Label> title;
  engine::Handle<engine::Label> capExp;
  engine::Handle<engine::Label> instantPrice;
  engine::Handle<engine::GameObject> energyCostPanel;
  engine::Handle<engine::Label> energyCostText;
  engine::Handle<engine::Label> upgradeTimerPanel;
  engine::Handle<engine::Image> upgradeProgressImage;
  engine::Handle<engine::Image> icon;
  engine::Handle<engine::Button> upgradeButton;
  engine::Handle<engine::Button> finishUpgradeButton;
  engine::Handle<engine::Label> finishUpgradeLabel;
  engine::Handle<engine::Button> instantButton;
  engine::Handle<engine::RectTransform> _effectsContent;
  engine::Template _effectTemplate;

  // The row belongs to the effects tab; set before SetModel.
  bool IsActiveEffect = false;

  void SetModel(Model model);
  const Model& GetModel() const { return _model; }
  bool IsUpgradeSetted() const { return _isUpgradeSetted; }
  const std::vector<engine::Handle<TrainingItemRendererEffect>>& EffectLines() const { return _lines; }
  // Scales the row to nothing and its height to 0, then runs `done`.
  void Shrink(std::function<void()> done);

  // The real-time instant before which taps on any row are ignored.
  static inline double _clickerTimer = 0;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void Tap(bool instant);
  void ApplyModel();
  void ApplyRunningState();
  void SetNotRunningLook();
  void UpdateRunning(std::int64_t left);
  void Tick();

  Model _model;
  bool _isUpgradeSetted = false;
  bool _subscribed = false;
  std::vector<engine::Handle<TrainingItemRendererEffect>> _lines;
  engine::TweenPtr _scaleTween;
  engine::TweenPtr _heightTween;
};

}  // namespace Tamvire::Game::Views::Renderers

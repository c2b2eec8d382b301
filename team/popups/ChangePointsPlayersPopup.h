#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Handle.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "shell/popups/BasePopup.h"
#include "game/team/PlayerTeamModel.h"

namespace Tamvire::Game::Popups {

// One player's skills as rows with add-point buttons; its yes button shows
// once a point has been spent. While the tutorial is early enough it shows
// a hint, which fades when the tutorial moves on. Its data is the player's
// model (std::shared_ptr<PlayerTeamModel>).
class ChangePointsPlayersPopup final : public BasePopup {
 public:
  using Model = std::shared_ptr<Models::EPS::PlayerTeamModel>;
  // The tutorial's current step, or nothing when the client runs no
  // tutorial (then the hint never shows).
  using TutorialStepSource = std::function<std::optional<int>()>;

  static constexpr std::string_view SkillPointsChangedEvent = "EPSController.SkillPointsChanged";
  static constexpr std::string_view TutorialStepChangedEvent = "TutorialSystem.tutorialStepChanged";
  // The hint shows up to this tutorial step.
  static constexpr int LastHintStep = 31;
  static constexpr int HintPadding = 35;
  static constexpr float HintFadeSeconds = 1.0f;

  static void SetTutorialStepSource(TutorialStepSource source);

  engine::Button* CloseButton() const { return _basePopupControls.noButton.Get(); }
  const Model& GetModel() const { return _model; }

  // The row template, a SkillItemRenderer.
  std::string _pointPrefab;
  engine::Handle<engine::RectTransform> pointsContainer;
  engine::Handle<engine::Label> titleText;
  engine::Handle<engine::Image> distributeHelperTutorial;
  engine::Handle<engine::VerticalLayoutGroup> tutorList;

 protected:
  void UpdateData() override;
  void OnDestroy() override;

 private:
  void OnSkillPointsChanged();
  void OnTutorialStepChanged();
  void SetPadding(int value);

  Model _model;
  bool _listening = false;
  bool _tutorialListening = false;
};

}  // namespace Tamvire::Game::Popups

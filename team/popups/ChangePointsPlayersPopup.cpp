/*
 * Fills the popup from the player model it was given and keeps it in step with two events.
 * UpdateData rebuilds the skill rows, decides whether the tutorial hint shows, subscribes to the
 * events and hides the yes button; the skill point event later brings that button back, and the
 * tutorial event fades the hint out. UpdateData can run again for new data, so flags keep each
 * subscription to one, and OnDestroy takes them back. The tutorial step comes from a source shared
 * by all popups of this class, set through SetTutorialStepSource.
 */
#include "team/popups/ChangePointsPlayersPopup.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/log/Log.h"
#include "engine/text/TextFormat.h"
#include "engine/tween/ObjectTweens.h"
#include "shell/session/GameData.h"
#include "team/renderers/SkillItemRenderer.h"
#include "toolkit/events/EventsManager.h"

namespace Tamvire::Game::Popups {

namespace {

using ZRTools::EventsSystem::EventsManager;

// A function-local static is created on first use, so the source can be set from start-up code in
// any order. It starts empty, which UpdateData reads as no tutorial.
ChangePointsPlayersPopup::TutorialStepSource& StepSource() {
  static ChangePointsPlayersPopup::TutorialStepSource source;
  return source;
}

}  // namespace

void ChangePointsPlayersPopup::SetTutorialStepSource(TutorialStepSource source) {
  StepSource() = std::move(source);
}

void ChangePointsPlayersPopup::UpdateData() {
  const Model* model = std::any_cast<Model>(&_data);
  if (model == nullptr || *model == nullptr) {
    engine::Log::Warning("ChangePointsPlayersPopup: the data is no player model");
    return;
  }
  _model = *model;
  if (pointsContainer) {
    for (engine::GameObject* row : pointsContainer->gameObject().Children()) engine::Destroy(row);
    for (const auto& skill : _model->Skills()) {
      auto row = engine::Resources::Instantiate<Views::Renderers::SkillItemRenderer>(_pointPrefab,
                                                                                     &pointsContainer->gameObject());
      if (row) row->SetModel(skill);
    }
  }
  if (titleText) titleText->text(engine::TextFormat::Format("№{0}", _model->Number()).text);

  const std::optional<int> step = StepSource() ? StepSource()() : std::nullopt;
  // A missing step must be ruled out before *step is read, which the order of the && tests does.
  // Step 31 still shows the hint and step 32 does not.
  const bool hint = step.has_value() && !GameData::IsTutorialPassed() && *step <= LastHintStep;
  if (hint) {
    if (!_tutorialListening) {
      _tutorialListening = true;
      EventsManager::Instance().Add(TutorialStepChangedEvent, this, &ChangePointsPlayersPopup::OnTutorialStepChanged);
    }
    if (distributeHelperTutorial) distributeHelperTutorial->gameObject().SetActive(true);
    SetPadding(HintPadding);
  } else {
    if (distributeHelperTutorial) distributeHelperTutorial->gameObject().SetActive(false);
    SetPadding(0);
  }

  if (!_listening) {
    _listening = true;
    EventsManager::Instance().Add(SkillPointsChangedEvent, this, &ChangePointsPlayersPopup::OnSkillPointsChanged);
  }
  // Runs on every successful fill, so new data hides a button that an earlier change had shown.
  if (_basePopupControls.yesButton) _basePopupControls.yesButton->gameObject().SetActive(false);
}

void ChangePointsPlayersPopup::SetPadding(int value) {
  if (!tutorList) return;
  engine::RectOffset padding = tutorList->padding();
  padding.top = value;
  padding.bottom = value;
  tutorList->padding(padding);
}

void ChangePointsPlayersPopup::OnSkillPointsChanged() {
  if (_basePopupControls.yesButton) _basePopupControls.yesButton->gameObject().SetActive(true);
}

void ChangePointsPlayersPopup::OnTutorialStepChanged() {
  engine::Log::Warning("<<<<");
  if (!distributeHelperTutorial) return;
  engine::Image* hint = distributeHelperTutorial.Get();
  engine::TweenFade(hint, 0.0f, HintFadeSeconds)->OnComplete([hint] { hint->gameObject().SetActive(false); });
}

// Subscriptions are made with this popup's address, so they must be removed before it goes; the
// flags tell which were made.
void ChangePointsPlayersPopup::OnDestroy() {
  if (_tutorialListening)
    EventsManager::Instance().Remove(TutorialStepChangedEvent, this, &ChangePointsPlayersPopup::OnTutorialStepChanged);
  if (_listening)
    EventsManager::Instance().Remove(SkillPointsChangedEvent, this, &ChangePointsPlayersPopup::OnSkillPointsChanged);
  BasePopup::OnDestroy();
}

}  // namespace Tamvire::Game::Popups

/*
 * Draws one training and keeps its countdown current. SetModel stores the model, ApplyModel fills
 * in the fixed parts, and ApplyRunningState chooses between the idle and the running look. From
 * then on the seconds timer drives Tick, which refreshes the bar and clock or returns to the idle
 * look. Button presses go through Tap, which raises OnTrainingSelected and starts nothing itself.
 * With IsActiveEffect set, the item has no buttons and takes no part in the countdown.
 */
#include "development/renderers/TrainingItemRenderer.h"

#include "development/renderers/TrainingItemRendererEffect.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/events/Delegate.h"
#include "engine/tween/Ease.h"
#include "engine/tween/ObjectTweens.h"
#include "engine/ui/LayoutElement.h"
#include "game/development/TrainingCountdown.h"
#include "shell/settings/GameSettings.h"
#include "toolkit/events/EventsManager.h"
#include "toolkit/locale/LocaleManager.h"
#include "toolkit/locale/UITextLocalizator.h"
#include "toolkit/timer/GameTimer.h"
#include "toolkit/utils/MathUtils.h"

namespace Tamvire::Game::Views::Renderers {

namespace {

using ZRTools::Localization::LocaleManager;
using Countdown = Controllers::TrainingCountdown;

constexpr double kTapGuardSeconds = 0.3;

void Show(const engine::Handle<engine::Button>& button, bool visible) {
  if (button) button->gameObject().SetActive(visible);
}

}  // namespace

void TrainingItemRenderer::Awake() {
  const engine::Handle<TrainingItemRenderer> self(this);
  // The upgrade and finish buttons send the same event with instant false, so the receiver has to
  // tell them apart by the model's state.
  if (upgradeButton) upgradeButton->onClick().AddListener([self] { if (self) self->Tap(false); });
  if (finishUpgradeButton) finishUpgradeButton->onClick().AddListener([self] { if (self) self->Tap(false); });
  if (instantButton) instantButton->onClick().AddListener([self] { if (self) self->Tap(true); });
  GameTimer::OnSecondsChanged().Add(engine::MakeDelegate(this, &TrainingItemRenderer::Tick));
  _subscribed = true;
}

void TrainingItemRenderer::OnDestroy() {
  if (_subscribed) {
    _subscribed = false;
    GameTimer::OnSecondsChanged().Remove(engine::MakeDelegate(this, &TrainingItemRenderer::Tick));
  }
  for (engine::TweenPtr* tween : {&_scaleTween, &_heightTween}) {
    // The tweens animate this object and its layout element, so they are stopped before those go
    // away.
    if (*tween) (*tween)->Kill();
    tween->reset();
  }
}

void TrainingItemRenderer::Tap(bool instant) {
  const double now = engine::Time::realtimeSinceStartup();
  // Drops a press while an upgrade is being started, or within 0.3 seconds of the last accepted
  // one: after a tap at 10.0 the next counts from 10.3. Dropped presses do not extend the wait.
  if (now < _clickerTimer || ClubEventDto::UpgradeStarted) return;
  _clickerTimer = now + kTapGuardSeconds;
  ZRTools::EventsSystem::EventsManager::Instance().Call(OnTrainingSelected, this, instant);
}

void TrainingItemRenderer::SetModel(Model model) {
  if (!model) return;
  // Must come before the move below, which leaves model null.
  if (instantPrice) instantPrice->text(std::to_string(model->InstantPrice));
  _model = std::move(model);
  // Clearing the flag makes ApplyRunningState set up the running look afresh, even if the previous
  // model was running too.
  _isUpgradeSetted = false;
  ApplyModel();
  if (!IsActiveEffect) ApplyRunningState();
}

// Expects _model to be set. It starts from the idle buttons, and the running state or the
// active-effect branch at the end then hides what does not apply.
void TrainingItemRenderer::ApplyModel() {
  const ClubEventDto& model = *_model;
  Show(finishUpgradeButton, false);
  Show(instantButton, true);
  if (title) title->text(model.GetName());
  if (capExp) capExp->text(std::to_string(model.CaptainExp));
  if (energyCostText) energyCostText->text("-" + std::to_string(model.EnergyCost));
  if (icon) {
    if (auto* settings = Game::Settings::GameSettings::Instance()) icon->sprite(settings->GetClubEventIcon(model.StaticId));
  }
  // Bonuses first, then penalties, each in list order; a value of 0 gets no line.
  for (const auto& line : _lines) {
    // The lines of the previous model are destroyed first, otherwise a second SetModel would add
    // to them.
    if (line) engine::Destroy(&line->gameObject());
  }
  _lines.clear();
  if (_effectsContent && !_effectTemplate.empty()) {
    for (const bool bonuses : {true, false}) {
      for (const auto& effect : model.Effects) {
        if (bonuses ? effect.Value <= 0 : effect.Value >= 0) continue;
        engine::Handle<engine::GameObject> copy = engine::Instantiate(_effectTemplate, &_effectsContent->gameObject());
        auto* line = copy ? copy->GetComponent<TrainingItemRendererEffect>() : nullptr;
        if (line == nullptr) continue;
        line->SetData(effect, IsActiveEffect);
        _lines.emplace_back(line);
      }
    }
  }
  // A running training is left out, because its clock text comes from UpdateRunning.
  if (!model.IsUpgrading() && upgradeTimerPanel) {
    upgradeTimerPanel->text(LocaleManager::Instance().GetText("game.common.minutes", {model.EventTime}));
  }
  // Has to stay after the Show calls at the top, which turn the instant button on.
  if (IsActiveEffect) {
    Show(upgradeButton, false);
    Show(instantButton, false);
    if (energyCostPanel) energyCostPanel->SetActive(false);
  }
}

void TrainingItemRenderer::SetNotRunningLook() {
  _isUpgradeSetted = false;
  if (energyCostPanel) energyCostPanel->SetActive(true);
  Show(upgradeButton, true);
  Show(instantButton, true);
  Show(finishUpgradeButton, false);
  if (upgradeProgressImage) upgradeProgressImage->fillAmount(0);
  if (upgradeTimerPanel && _model) {
    upgradeTimerPanel->text(LocaleManager::Instance().GetText("game.common.minutes", {_model->EventTime}));
  }
}

// Safe to call repeatedly: _isUpgradeSetted lets the switch to the running look happen once, and
// later seconds go through UpdateRunning. SetNotRunningLook clears the flag again.
void TrainingItemRenderer::ApplyRunningState() {
  if (!_model || !_model->IsUpgrading()) {
    SetNotRunningLook();
    return;
  }
  if (_isUpgradeSetted) return;
  _isUpgradeSetted = true;
  if (energyCostPanel) energyCostPanel->SetActive(false);
  Show(upgradeButton, false);
  Show(instantButton, false);
  Show(finishUpgradeButton, true);
  if (finishUpgradeButton) {
    // The localizer is preferred over writing the label, as it owns the text's key; the search
    // includes inactive children. The plain label is the fallback.
    if (auto* localizer = finishUpgradeButton->GetComponentInChildren<ZRTools::Helpers::UITextLocalizator>(true)) {
      localizer->SetLocaleKeys(false, "game.common.completebutton");
    } else if (finishUpgradeLabel) {
      finishUpgradeLabel->text(LocaleManager::Instance().GetText("game.common.completebutton"));
    }
  }
  UpdateRunning(Countdown::SecondsLeft(*_model));
}

void TrainingItemRenderer::UpdateRunning(std::int64_t left) {
  const int total = _model->EventTimeSeconds();
  if (upgradeProgressImage) {
    // The bar shows the share already done: 150 of 600 seconds left gives 450 / 600 = 0.75. A
    // finished training or a total of zero gives 0, which also avoids dividing by zero.
    upgradeProgressImage->fillAmount(left < 1 || total <= 0 ? 0.0f
                                                            : static_cast<float>(total - left) / static_cast<float>(total));
  }
  if (upgradeTimerPanel) upgradeTimerPanel->text(ZRTools::Utils::MathUtils::SecondsToTimeString(left));
}

void TrainingItemRenderer::Tick() {
  if (!_model || IsActiveEffect || !_model->EndEventTime) return;
  const std::int64_t left = Countdown::SecondsLeft(*_model);
  // Time running out only restores the idle look here; the model itself is not changed.
  if (left < 1) {
    SetNotRunningLook();
    return;
  }
  // Catches a training that started after SetModel, when the shared model gained an end time.
  // ApplyRunningState draws the first countdown itself, hence the return.
  if (!_isUpgradeSetted) {
    ApplyRunningState();
    return;
  }
  UpdateRunning(left);
}

void TrainingItemRenderer::Shrink(std::function<void()> done) {
  auto* element = gameObject().GetComponent<engine::LayoutElement>();
  if (element == nullptr) element = gameObject().AddComponent<engine::LayoutElement>();
  auto* rect = engine::RectTransform::Of(&gameObject());
  // A negative preferred width means that none is set, so the current width is used instead.
  // Holding the width steady lets the height alone collapse in the layout.
  const float width = element->preferredWidth() >= 0 ? element->preferredWidth() : (rect ? rect->rect().width : 0);
  _scaleTween = engine::TweenScale(&gameObject(), {0, 0, 0}, 0.5f);
  _scaleTween->SetEase(engine::Ease::OutCirc);
  _heightTween = engine::TweenPreferredSize(element, {width, 0}, 0.5f);
  _heightTween->SetEase(engine::Ease::OutCirc);
  // Both tweens last 0.5 seconds, so one completion callback is enough to report the end. An empty
  // done is allowed.
  _heightTween->OnComplete([done = std::move(done)] {
    if (done) done();
  });
}

}  // namespace Tamvire::Game::Views::Renderers

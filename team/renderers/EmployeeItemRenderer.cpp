/*
 * Shows one employee as a row that is either idle, with the price and requirement of the next
 * level, or upgrading, with a slider and a countdown. SetModel stores the model and subscribes to
 * its changes; each change goes through OnModelChanged, which picks the state and then refreshes
 * the effect text. Timer ticks move the countdown and switch the row back to idle at zero.
 * _isUpgradingNow separates the two states and decides whether ticks count. OnDestroy undoes the
 * subscriptions according to the flags set when they were made.
 */
#include "team/renderers/EmployeeItemRenderer.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/text/TextFormat.h"
#include "engine/tween/ObjectTweens.h"
#include "shell/session/GameData.h"
#include "shell/settings/GameSettings.h"
#include "shell/settings/UISettings.h"
#include "toolkit/events/EventsManager.h"
#include "toolkit/locale/LocaleManager.h"
#include "toolkit/timer/GameTimer.h"

namespace Tamvire::Game::Views::Renderers {

namespace {

using Type = Models::EPS::EmployeeModel::Type;
using ZRTools::Localization::LocaleManager;

constexpr std::string_view TutorialStepChanged = "TutorialSystem.tutorialStepChanged";

void Show(engine::GameObject* object, bool shown) {
  if (object != nullptr) object->SetActive(shown);
}

// Takes a handle to a component and switches the whole object it sits on; handles to game objects
// use the pointer version through Get().
template <typename C>
void Show(const engine::Handle<C>& part, bool shown) {
  if (part) Show(&part->gameObject(), shown);
}

}  // namespace

// Shared by all rows: the level given to the latest SetModel call is used by every row at its next
// redraw.
std::int32_t EmployeeItemRenderer::teamLevel_ = 0;

void EmployeeItemRenderer::Awake() {
  // Upgrades are not offered from this row yet; the buttons are wired so
  // that the row reacts like the rest of the interface.
  if (upgradeButton) upgradeButton->onClick().AddListener([this] { OnUpgrade(); });
  if (finishUpgradeButton) finishUpgradeButton->onClick().AddListener([this] { OnFinishUpgrade(); });
}

void EmployeeItemRenderer::OnEnable() {
  // Only the MainCouch row listens to the tutorial, and the model must already be set. Enabling
  // the row earlier subscribes nothing, and a later enable tries again; the flag prevents a second
  // subscription.
  if (_tutorialListened || GameData::IsTutorialPassed() || !_model || _model->Id() != Type::MainCouch) return;
  _tutorialListened = true;
  ZRTools::EventsSystem::EventsManager::Instance().Add(TutorialStepChanged, this,
                                                        &EmployeeItemRenderer::OnTutorialStepChanged);
}

void EmployeeItemRenderer::SetModel(Model model, std::int32_t teamLevel) {
  teamLevel_ = teamLevel;
  // The row binds to the first non-null model it gets. Later calls keep that model and only update
  // the team level and redraw, so the change event is subscribed once.
  if (!_model && model) {
    _model = std::move(model);
    _model->OnModelChangedEvent().Add(engine::MakeDelegate(this, &EmployeeItemRenderer::OnModelChanged));
  }
  OnModelChanged();
  gameObject().SetActive(true);
}

void EmployeeItemRenderer::OnModelChanged() {
  if (!_model) return;
  if (_model->IsUpgrading()) {
    ShowProgress();
  } else {
    ShowIdle();
  }
  ShowEffect();
}

void EmployeeItemRenderer::ShowProgress() {
  // The set-up runs once per upgrade. Further model changes during it skip to ShowInfo and do not
  // restart the slider.
  if (!_isUpgradingNow) {
    _isUpgradingNow = true;
    Show(upgradeLabel, false);
    Show(upgradePrice, false);
    Show(upgradeButton, false);
    Show(requirementLabel, false);
    const std::int64_t left = _model->EndUpgradeTimeSeconds();
    const auto total = static_cast<float>(_model->UpgradeTimeSeconds());
    if (upgradeSlider) {
      upgradeSlider->minValue(0);
      upgradeSlider->maxValue(total);
      // The slider shows elapsed time: with a total of 600 seconds and 150 left, it moves to 450.
      engine::TweenValue(upgradeSlider.Get(), total - static_cast<float>(left), OpenProgressDuration);
    }
    if (timerPanel) timerPanel->SetText(GameTimer::GetGameTimeString(left));
    Show(finishUpgradeButton, true);
    Show(currentUpgradeBox.Get(), true);
    // One subscription for the row's life, however many upgrades it shows.
    if (!_secondsListened) {
      _secondsListened = true;
      _model->OnTimerLeftSecondsEvent().Add(engine::MakeDelegate(this, &EmployeeItemRenderer::OnSecondsLeft));
    }
    // Must come after _isUpgradingNow is set, or the call would be ignored. If no time is left, it
    // returns the row to idle at once.
    OnSecondsLeft(left);
  }
  ShowInfo();
}

void EmployeeItemRenderer::OnSecondsLeft(std::int64_t left) {
  // Ticks of a model that is not upgrading (the row shows it idle) change nothing.
  if (!_isUpgradingNow || !_model) return;
  if (timerPanel) timerPanel->SetText(GameTimer::GetGameTimeString(left));
  if (upgradeSlider) {
    engine::TweenValue(upgradeSlider.Get(), static_cast<float>(_model->UpgradeTimeSeconds() - left),
                       TickProgressDuration);
  }
  if (left <= 0) ShowIdle();
}

void EmployeeItemRenderer::ShowIdle() {
  // With the flag cleared, late ticks are ignored and the next upgrade runs its set-up again.
  _isUpgradingNow = false;
  Show(upgradeLabel, true);
  Show(upgradePrice, true);
  Show(upgradeButton, true);
  Show(requirementLabel, true);
  Show(finishUpgradeButton, false);
  Show(currentUpgradeBox.Get(), false);
  // Comes last because at the maximum level ShowInfo hides the button and the requirement that
  // were just shown.
  ShowInfo();
}

void EmployeeItemRenderer::ShowInfo() {
  if (!_model) return;
  const LocaleManager& locale = LocaleManager::Instance();
  if (Settings::IGameSettings* settings = Settings::GameSettings::Instance()) {
    if (const auto* entry = settings->GetEmployeeData(_model->Id())) {
      if (picture) picture->sprite(entry->GetPreview());
      if (title) title->text(entry->GetName());
      if (description) description->text(entry->GetDescription());
    }
  }
  const std::int32_t level = _model->Level();
  Show(levelPanel.Get(), level > 0);
  if (levelLabel) levelLabel->text(std::to_string(level));
  if (level < _model->MaxLevel()) {
    Show(maxLevelReachedLabel.Get(), false);
    const auto* entry = _model->GetLevel(level);
    // The entry of the current level holds the cost of leaving it, with the time in minutes: 90
    // becomes 5400 seconds. Without an entry, time, price and required level all count as 0.
    const std::int64_t minutes = entry != nullptr ? entry->UpgradeTime : 0;
    if (timerPanel) timerPanel->SetText(GameTimer::GetGameTimeString(minutes * 60));
    if (upgradeLabel) {
      const std::string nextLevel = locale.GetText("game.common.shortlevel", {_model->NextUpgradeLevel()});
      upgradeLabel->text(locale.GetText("game.main.personal.upgradeprice", {nextLevel}));
    }
    if (upgradePrice) upgradePrice->SetText(entry != nullptr ? entry->UpgradePrice : 0);
    if (requirementLabel) {
      const std::int32_t unlock = entry != nullptr ? entry->UnlockLevel : 0;
      // Reaching the level is enough: with 5 required, team level 4 shows the orange requirement
      // and 5 the green text.
      if (teamLevel_ < unlock) {
        requirementLabel->text(locale.GetText("game.main.personal.requirement", {unlock}));
        requirementLabel->color(UISettings::BrightOrangeColor.ToColor());
      } else {
        requirementLabel->text(locale.GetText("game.main.personal.requirementscomplete"));
        requirementLabel->color(UISettings::GreenTextColor.ToColor());
      }
    }
  } else {
    Show(upgradeButton, false);
    Show(requirementLabel, false);
    Show(timerPanel, false);
    Show(upgradePriceBox.Get(), false);
    Show(maxLevelReachedLabel.Get(), true);
  }
  if (tacticBonusButton) {
    // The bonus buttons need player data, at least level 1 and no upgrade in progress. The second
    // button follows the first and is not updated when the first is unset.
    const bool usable = _model->PlayerData() != nullptr && level >= 1 && !_model->IsUpgrading();
    tacticBonusButton->interactable(usable);
    if (tacticBonusButton2) tacticBonusButton2->interactable(usable);
  }
}

void EmployeeItemRenderer::ShowEffect() {
  if (!_model) return;
  const LocaleManager& locale = LocaleManager::Instance();
  const auto effectName = [&](std::string_view key) {
    return engine::TextFormat::Format("{0}:", locale.GetText(key)).text;
  };
  const std::int32_t bonus = _model->CurrentBonusEffect();
  switch (_model->Id()) {
    case Type::SecondCouch:
      if (effectLabel)
        effectLabel->text(effectName("game.main.personal.effect.secondcouch") + " +" + std::to_string(bonus) + "%");
      break;
    case Type::Doctor: {
      if (effectLabel) effectLabel->text(effectName("game.main.personal.effect.teamdoctor"));
      // For the doctor the bonus is a recovery time in seconds, and 0 falls back to the game's
      // general value.
      const std::int32_t seconds = bonus != 0 ? bonus : GameData::GSConstData().EnergyRecoveryTime();
      // Without a recovery time there is no rate to show.
      if (seconds <= 0) {
        Show(effectPanel, false);
        break;
      }
      Show(effectPanel, true);
      if (effectPanel) {
        // Whole-number division turns seconds per unit into units per hour: 300 gives 12, and
        // anything above 3600 gives 0.
        effectPanel->SetText(locale.GetText("game.common.perhour", {3600 / seconds}));
        effectPanel->SetIcon(energyIcon ? energyIcon->sprite() : nullptr);
      }
      break;
    }
    case Type::Adman:
      if (effectLabel) effectLabel->text(effectName("game.main.personal.effect.adman"));
      Show(effectPanel, true);
      if (effectPanel) {
        effectPanel->SetText("+" + std::to_string(bonus) + "%");
        effectPanel->SetIcon(nullptr);
      }
      break;
    // This employee has no effect text, so the label and panel stay as they are.
    case Type::MainCouch:
      break;
  }
}

void EmployeeItemRenderer::OnDestroy() {
  if (_model) {
    // The subscriptions are removed before the model is released, since they are reached through
    // it and the model may outlive the row.
    _model->OnModelChangedEvent().Remove(engine::MakeDelegate(this, &EmployeeItemRenderer::OnModelChanged));
    if (_secondsListened)
      _model->OnTimerLeftSecondsEvent().Remove(engine::MakeDelegate(this, &EmployeeItemRenderer::OnSecondsLeft));
    _secondsListened = false;
    _model.reset();
  }
  if (_tutorialListened)
    ZRTools::EventsSystem::EventsManager::Instance().Remove(TutorialStepChanged, this,
                                                           &EmployeeItemRenderer::OnTutorialStepChanged);
  if (upgradeButton) upgradeButton->onClick().RemoveAllListeners();
  if (finishUpgradeButton) finishUpgradeButton->onClick().RemoveAllListeners();
}

}  // namespace Tamvire::Game::Views::Renderers

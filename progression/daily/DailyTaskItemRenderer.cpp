/*
 * Draws one daily task as a row: title, reward panels, progress bar and an action area that
 * follows the state of the task. SetModel stores the shared task and fills the row, and
 * UpdateButtons picks what the action area shows. Taps do no work of their own beyond marking the
 * task as collecting; they raise GoToEvent or GainRewardEvent for whoever listens. BlockIfNeed
 * stands apart from the row's data and decides from the team's current activity whether a page may
 * be opened.
 */
#include "progression/daily/DailyTaskItemRenderer.h"

#include <algorithm>
#include <string>
#include <utility>

#include "data/json/EnumTable.h"
#include "engine/core/GameObject.h"
#include "engine/tween/ObjectTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "game/team/TeamController.h"
#include "progression/renderers/RewardsStyle.h"
#include "shell/popups/PopupsManager.h"
#include "shell/root/GameRoot.h"
#include "team/renderers/TeamTemplateParts.h"
#include "toolkit/events/EventsManager.h"
#include "toolkit/locale/LocaleManager.h"
#include "toolkit/sound/SoundManager.h"

namespace Tamvire::Game::Views::Renderers {

namespace {

using Style = RewardsStyle;
namespace Parts = TemplateParts;
using Type = DailyTaskItemRenderer::DailyTaskType;
using ZRTools::EventsSystem::EventsManager;

void SetActive(engine::GameObject* object, bool on) {
  if (object) object->SetActive(on);
}
void SetActive(engine::Button* button, bool on) {
  if (button) button->gameObject().SetActive(on);
}

// The number is written even when the panel is hidden, so a panel shown later does not carry the
// value of a former task.
void Panel(engine::GameObject* panel, engine::Label* text, bool shown, int value) {
  SetActive(panel, shown);
  if (text) text->text(std::to_string(value));
}

// Changes only the letters a to z. Other bytes pass unchanged, so accented or non-Latin text in
// UTF-8 stays intact but is not raised.
std::string Upper(std::string text) {
  for (char& c : text) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return text;
}

std::string Localised(std::string_view key) { return ZRTools::Localization::LocaleManager::Instance().GetText(key); }

}  // namespace

void DailyTaskItemRenderer::Awake() {
  SetActive(_moneyPanel, false);
  SetActive(_goldPanel, false);
  SetActive(_rushPanel, false);
  SetActive(_buttonNotComplete, false);
  SetActive(_buttonGoto, false);
  SetActive(_buttonGainReward, false);
  SetActive(_spinner, false);
  SetActive(taken, false);
  // Both handlers look at _task when tapped and return if it is null, so they can be attached
  // before any SetModel.
  if (_buttonGoto) _buttonGoto->onClick().AddListener([this] { OnGoto(); });
  if (_buttonGainReward) _buttonGainReward->onClick().AddListener([this] { OnTake(); });
  if (_progressFill) _progressFill->fillAmount(0);
}

std::string DailyTaskItemRenderer::ProgressText(const Task& task) {
  // A Value of 7 with Target 5 is shown as 5 of 5. The inner max keeps the upper bound at 0 or
  // more, because std::clamp is undefined when the upper bound lies below the lower one.
  const int shown = std::clamp(task.Value, 0, std::max(task.Target, 0));
  return "<b>" + std::to_string(shown) + "</b>/<size=27>" + std::to_string(task.Target) + "</size>";
}

void DailyTaskItemRenderer::SetModel(std::shared_ptr<Task> task, bool isRush, bool isActiv) {
  _task = std::move(task);
  _isActiv = isActiv;
  // A null task leaves the former texts and buttons on screen, but taps then do nothing.
  if (!_task) return;
  // The key is the prefix plus the name of the enum value, so renaming a value in the enum table
  // also changes which text is looked up.
  if (_title) _title->text(Localised(std::string(TitleKeyPrefix) + std::string(data::json::EnumToString(_task->Id))));
  Panel(_moneyPanel, _moneyText, _task->RewardMoney > 0, _task->RewardMoney);
  Panel(_goldPanel, _goldText, _task->RewardGold > 0, _task->RewardGold);
  // Unlike the other panels this one follows isRush and not the amount, so it can show 0 points.
  Panel(_rushPanel, _rushText, isRush, _task->RushPoints);
  Panel(_soloPanel, _soloText, _task->SoloTokens > 0, _task->SoloTokens);
  if (_progressFill) {
    // The running tween has to stop first, or two tweens would write to the same bar when SetModel
    // is called again quickly.
    if (_fillTween) _fillTween->Kill();
    // Value 3 of Target 4 fills to 0.75. A Target of 0 or less gives an empty bar and avoids the
    // division.
    const float fill = _task->Target > 0 ? static_cast<float>(_task->Value) / static_cast<float>(_task->Target) : 0.0F;
    _fillTween = engine::TweenFillAmount(_progressFill, fill, Style::FillSeconds);
  }
  if (_progressText) _progressText->text(ProgressText(*_task));
  UpdateButtons();
}

// Exactly one of the five states holds at a time. IsTaken wins over everything, then IsCollecting
// gives the spinner; of the rest, a complete task offers the reward and an incomplete one shows
// either NotComplete or Goto.
void DailyTaskItemRenderer::UpdateButtons() {
  if (!_task) return;
  // The task for completing all the others does not offer Goto, and neither does a row set up with
  // isActiv.
  const bool pendingIsNotComplete = _task->Id == Type::CompleteAllDailyQuests || _isActiv;
  const bool pending = !_task->IsComplete() && !_task->IsTaken && !_task->IsCollecting;
  SetActive(_buttonNotComplete, pending && pendingIsNotComplete);
  SetActive(_buttonGoto, pending && !pendingIsNotComplete);
  SetActive(_buttonGainReward, _task->IsComplete() && !_task->IsTaken && !_task->IsCollecting);
  SetActive(_spinner, _task->IsCollecting && !_task->IsTaken);
  SetActive(taken, _task->IsTaken);
}

void DailyTaskItemRenderer::OnGoto() {
  if (!_task) return;
  EventsManager::Instance().Call(GoToEvent, _task->Id);
}

void DailyTaskItemRenderer::OnTake() {
  if (!_task) return;
  SetActive(_buttonGainReward, false);
  SetActive(_spinner, true);
  // Set before the event goes out, so an UpdateButtons run by a listener keeps the spinner instead
  // of bringing the button back. The task is shared, so its other holders see the flag too.
  _task->IsCollecting = true;
  if (auto* sound = ZRTools::SoundManager::SoundManager::Instance()) {
    sound->PlaySFXOnGameObject(PickupSound, &gameObject());
  }
  DailyTaskItemRenderer* row = this;
  // The row travels as a plain pointer, so a listener that keeps it must not outlive the row.
  EventsManager::Instance().Call(GainRewardEvent, KindOf(*_task), row, _isActiv);
}

engine::Rect DailyTaskItemRenderer::SpinnerRect() const {
  // A row without a spinner answers with its own area; without a RectTransform the result is an
  // empty rect.
  const engine::GameObject* object = _spinner ? _spinner : &gameObject();
  const engine::RectTransform* rect = engine::RectTransform::Of(object);
  return rect ? engine::RectTransformUtility::GetScreenRect(*rect) : engine::Rect{};
}

// True means that the caller may go on to the page, false that the team is busy with something
// else and the page must not open. Without a team controller nothing is blocked.
bool DailyTaskItemRenderer::BlockIfNeed(NavigationPageTypes page) {
  using State = Controllers::TeamController::GameActionStateEnum;
  Controllers::IGameRoot* root = GameRoot::Instance();
  auto* team = root ? root->GetController<Controllers::TeamController>() : nullptr;
  if (team == nullptr) return true;
  const State state = team->CurrentActionState();
  std::optional<PopupType> popup;
  std::string_view title;
  // An activity does not block its own kind of page: during Training the Training page stays open
  // to the player, while Tournament gets BlockerTrainingPopup. Pages outside these cases are not
  // blocked.
  switch (page) {
    case NavigationPageTypes::Tournament:
      title = "game.common.tournaments.popup.blocks";
      if (state == State::Training) popup = PopupType::BlockerTrainingPopup;
      if (state == State::PlayMatch) popup = PopupType::BlockerMatchPopup;
      break;
    case NavigationPageTypes::Training:
      title = "game.common.trainings.popup.blocks";
      if (state == State::PlayTournament) popup = PopupType::BlockerCupPopup;
      if (state == State::PlayMatch) popup = PopupType::BlockerMatchPopup;
      break;
    case NavigationPageTypes::BotBattlePage:
    case NavigationPageTypes::SearchRival:
      title = "game.common.matches.popup.blocks";
      if (state == State::PlayTournament) popup = PopupType::BlockerCupPopup;
      if (state == State::Training) popup = PopupType::BlockerTrainingPopup;
      break;
    default: break;
  }
  if (!popup) return true;
  std::string_view textKey;
  switch (state) {
    case State::Training: textKey = "game.common.whiletrainings"; break;
    case State::PlayMatch: textKey = "game.common.whilematches"; break;
    case State::PlayTournament: textKey = "game.common.whiletournaments"; break;
    case State::PlayLeagueCup: textKey = "game.common.whileleaguecup"; break;
    default: break;
  }
  if (auto* manager = Popups::PopupsManager::Instance()) {
    if (auto* shown = manager->AddPopup(*popup, true, true, false)) {
      shown->SetTitle(Upper(Localised(title)), false).SetText(textKey.empty() ? "" : Upper(Localised(textKey)), false);
    }
  }
  // The answer is false even if no popup could be shown, since the block rests on the team's state
  // and not on the message.
  return false;
}

void DailyTaskItemRenderer::Build(engine::GameObject& root) {
  auto* rect = root.AddComponent<engine::RectTransform>();
  rect->sizeDelta({1000, 170});
  auto* element = root.AddComponent<engine::LayoutElement>();
  element->preferredWidth(1000);
  element->preferredHeight(170);
  root.AddComponent<engine::Image>()->color(Style::Panel);
  auto* row = root.AddComponent<DailyTaskItemRenderer>();
  row->_title = Parts::Text(Parts::Place(root, "Title", {0, 1}, {300, -40}, {560, 60}), Style::SmallFontSize,
                            engine::TextAnchor::MiddleLeft);
  // Returns the holder for SetActive and hands the label back through the reference. Holders are
  // 160 wide and placed 160 apart, from 100 to 580, so they do not overlap; a hidden one leaves
  // its gap.
  const auto panel = [&root](const char* name, float x, engine::Color color, engine::Label*& text) {
    engine::RectTransform* holder = Parts::Place(root, name, {0, 0}, {x, 40}, {160, 56});
    Parts::Picture(Parts::Place(holder->gameObject(), "Icon", {0, 0.5f}, {22, 0}, {44, 44}), color);
    text = Parts::Text(Parts::Place(holder->gameObject(), "Value", {0, 0.5f}, {100, 0}, {100, 50}),
                       Style::SmallFontSize, engine::TextAnchor::MiddleLeft);
    return &holder->gameObject();
  };
  row->_moneyPanel = panel("Money", 100, Style::Spinner, row->_moneyText);
  row->_goldPanel = panel("Gold", 260, Style::Gained, row->_goldText);
  row->_rushPanel = panel("RushPoints", 420, Style::CloseColor, row->_rushText);
  row->_soloPanel = panel("SoloTokens", 580, Style::Fill, row->_soloText);
  engine::RectTransform* bar = Parts::Place(root, "Progress", {0, 1}, {300, -100}, {560, 36});
  Parts::Picture(bar, Style::Background);
  row->_progressFill = Parts::Picture(Parts::Fill(bar->gameObject(), "Fill"), Style::Fill);
  // Filled is the image type whose visible part follows fillAmount, the value that SetModel
  // animates.
  row->_progressFill->type(engine::Image::Type::Filled);
  row->_progressText = Parts::Text(Parts::Fill(bar->gameObject(), "Text"), Style::SmallFontSize - 4,
                                   engine::TextAnchor::MiddleCenter);
  // The three buttons, the spinner and the taken mark all lie on top of each other in this holder,
  // which relies on UpdateButtons showing one at a time.
  engine::RectTransform* action = Parts::Place(root, "Action", {1, 0.5f}, {-140, 0}, {240, 100});
  const auto button = [&action](const char* name, engine::Color color, const char* label) {
    engine::Button* b = Parts::TapArea(Parts::Fill(action->gameObject(), name), color);
    Parts::Text(Parts::Fill(b->gameObject(), "Label"), Style::SmallFontSize, engine::TextAnchor::MiddleCenter)
        ->text(Localised(label));
    return b;
  };
  row->_buttonNotComplete = button("NotComplete", Style::StarOff, "jqw.tutorial.notcomplete");
  row->_buttonGoto = button("Goto", Style::Fill, "jqw.tutorial.goto");
  row->_buttonGainReward = button("GainReward", Style::Button, "game.main.rewards.take");
  row->_spinner = Parts::Mark(action->gameObject(), "Spinner", {0.5f, 0.5f}, {80, 80}, Style::Spinner);
  row->taken = Parts::Mark(action->gameObject(), "Taken", {0.5f, 0.5f}, {200, 90}, Style::Gained);
}

}  // namespace Tamvire::Game::Views::Renderers

/*
 * Keeps the home page's badges, robot queue boxes and ad reward popup in step with the
 * controllers, the event bus and the chat hub. Awake subscribes, Start fills the badges from data
 * that is already loaded, and later events go through the same setters. Controllers and popups are
 * looked up anew at each use, and replies that arrive later hold the page by handle, so a missing
 * object or a closed page ends the step quietly. Stopping a robot queue runs in two stages, a
 * confirmation popup and then a server request whose answer updates the shared user data.
 */
#include "home/page/HomePage.h"

#include <string>

#include "engine/log/Log.h"
#include "engine/text/TextFormat.h"
#include "engine/tween/ObjectTweens.h"
#include "net/rest/facade/KVServerRequests.h"
#include "game/progression/DailyTasksController.h"
#include "game/progression/RewardsAchievementsController.h"
#include "shell/navigation/PageNavigatorManager.h"
#include "shell/popups/IPopup.h"
#include "shell/popups/PopupsManager.h"
#include "shell/root/GameRoot.h"
#include "game/team/TeamController.h"
#include "toolkit/events/EventsManager.h"

namespace Tamvire::Game::Views {

namespace {

using Controllers::TeamController;
using ZRTools::EventsSystem::EventsManager;
using Requests = Assets::Scripts::Network::KVServerRequests;

// Gives null both when there is no game root and when the root has no such controller, so callers
// need a single check.
template <class T>
T* Controller() {
  Controllers::IGameRoot* root = GameRoot::Instance();
  return root != nullptr ? root->GetController<T>() : nullptr;
}

// Null until the team's data is loaded. The result is a plain pointer without ownership, so fetch
// it again in each callback and don't store it.
TeamController::UserDataModel* UserData() {
  TeamController* team = Controller<TeamController>();
  return team != nullptr && team->TeamData() != nullptr ? team->TeamData()->TeamInfo().UserInfo().get() : nullptr;
}

void SetShown(const engine::Handle<engine::GameObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}

// An empty value hides the box and leaves its old text alone. A present value is written before
// the box is shown, so stale text doesn't appear.
void ShowBox(const engine::Handle<engine::GameObject>& box, const engine::Handle<engine::Label>& text,
             const std::optional<std::string>& value) {
  if (value && text) text->text(*value);
  SetShown(box, value.has_value());
}

}  // namespace

// Gives a text only while tokens are still left. With 10 tokens and 3 passed the format receives 7
// and 10; with 10 passed, with 0 tokens or with either number missing the result is empty, which
// hides the box.
std::optional<std::string> HomePage::QueueText(std::optional<int> tokens, std::optional<int> passed) {
  if (!tokens || *tokens < 1 || !passed || *passed >= *tokens) return std::nullopt;
  auto formatted = engine::TextFormat::Format(QueueFormat, *tokens - *passed, *tokens);
  return formatted.ok() ? std::optional<std::string>(formatted.text) : std::nullopt;
}

void HomePage::Awake() {
  if (auto* navigator = Navigation::PageNavigatorManager::Instance()) navigator->AddPageChangeHandler(this);
  if (engine::Button* button = _robotAbortMatches.Get())
    button->onClick().AddListener(engine::MakeDelegate(this, &HomePage::OnAbortMatches));
  if (engine::Button* button = _robotAbortCups.Get())
    button->onClick().AddListener(engine::MakeDelegate(this, &HomePage::OnAbortCups));
  if (engine::Button* button = _adRewardButton.Get())
    button->onClick().AddListener(engine::MakeDelegate(this, &HomePage::OnShowRewardPopup));
  auto& bus = EventsManager::Instance();
  bus.Add(DailyRewardsEvent, this, &HomePage::UpdateDailyFromController);
  bus.Add(RewardsCountChangedEvent, this, &HomePage::UpdateRewardsFromController);
  bus.Add(UpdateQueueEvent, this, &HomePage::UpdateRobotView);
  WSChat& hub = WSChat::Instance();
  hub.OnRewardsCountMessageReceived.Add(engine::MakeDelegate(this, &HomePage::SetRewardsCount));
  hub.OnDailyQuestsCountMessageReceived.Add(engine::MakeDelegate(this, &HomePage::OnDailyQuestsCount));
  hub.OnRatingSeasonCompletedMessageReceived.Add(engine::MakeDelegate(this, &HomePage::OnSeasonCompleted));
  hub.OnBeginMatchMessage.Add(engine::MakeDelegate(this, &HomePage::OnMatchBegan));
  hub.OnCompleteMatchMessage.Add(engine::MakeDelegate(this, &HomePage::OnMatchCompleted));
  hub.OnBeginTournamentMessage.Add(engine::MakeDelegate(this, &HomePage::OnTournamentChanged));
  hub.OnCompleteTournamentMessage.Add(engine::MakeDelegate(this, &HomePage::OnTournamentChanged));
}

// The events report only later changes, so the values the controllers already hold are read once
// here.
void HomePage::Start() {
  UpdateRewardsFromController();
  UpdateDailyFromController();
}

// The delegates are made anew from the same object and method, and that pair is what identifies
// the subscription. A bus or hub handler added in Awake needs its counterpart here.
void HomePage::OnDestroy() {
  auto& bus = EventsManager::Instance();
  bus.Remove(DailyRewardsEvent, this, &HomePage::UpdateDailyFromController);
  bus.Remove(RewardsCountChangedEvent, this, &HomePage::UpdateRewardsFromController);
  bus.Remove(UpdateQueueEvent, this, &HomePage::UpdateRobotView);
  WSChat& hub = WSChat::Instance();
  hub.OnRewardsCountMessageReceived.Remove(engine::MakeDelegate(this, &HomePage::SetRewardsCount));
  hub.OnDailyQuestsCountMessageReceived.Remove(engine::MakeDelegate(this, &HomePage::OnDailyQuestsCount));
  hub.OnRatingSeasonCompletedMessageReceived.Remove(engine::MakeDelegate(this, &HomePage::OnSeasonCompleted));
  hub.OnBeginMatchMessage.Remove(engine::MakeDelegate(this, &HomePage::OnMatchBegan));
  hub.OnCompleteMatchMessage.Remove(engine::MakeDelegate(this, &HomePage::OnMatchCompleted));
  hub.OnBeginTournamentMessage.Remove(engine::MakeDelegate(this, &HomePage::OnTournamentChanged));
  hub.OnCompleteTournamentMessage.Remove(engine::MakeDelegate(this, &HomePage::OnTournamentChanged));
}

void HomePage::UpdateRewardsFromController() {
  if (auto* rewards = Controller<Controllers::RewardsAchievementsController>()) SetRewardsCount(rewards->RewardsCount());
}

void HomePage::SetRewardsCount(int count) {
  if (Components::CountIndicator* badge = rewardsCounter.Get()) {
    badge->gameObject().SetActive(count > 0);
    badge->SetValue(count);
  }
}

void HomePage::UpdateDailyFromController() {
  auto* daily = Controller<Controllers::DailyTasksController>();
  if (daily == nullptr || !daily->Model()) return;
  // Counts finished tasks whose reward is still waiting: of five tasks with three complete and one
  // of those taken, the badge shows 2. Null entries are skipped.
  int ready = 0;
  for (const auto& task : daily->Model()->Tasks) {
    if (task && !task->IsTaken && task->IsComplete()) ++ready;
  }
  OnDailyQuestsCount(ready);
  SetShown(dailyRushAvailable, daily->Model()->IsRushActive);
}

void HomePage::OnDailyQuestsCount(int count) {
  engine::GameObject* badge = dailyRewardsAvailable.Get();
  if (badge == nullptr) return;
  badge->SetActive(count > 0);
  // The argument true includes inactive children, which matters because a count of 0 has just
  // switched the badge off.
  if (auto* text = badge->GetComponentInChildren<engine::Label>(true)) text->text(std::to_string(count));
}

void HomePage::RefreshQueue() {
  TeamController* team = Controller<TeamController>();
  if (team == nullptr) return;
  // The answer may come after the page is destroyed; the handle is then empty and the view isn't
  // touched.
  engine::Handle<HomePage> self(this);
  team->LoadQueueInfo([self] {
    if (self) self->UpdateRobotView();
  });
}

void HomePage::UpdateRobotView() {
  const TeamController::UserDataModel* data = UserData();
  if (data == nullptr) {
    ShowBox(_robotMatchesGo, _robotMatchesText, std::nullopt);
    ShowBox(_robotCupsGo, _robotCupsText, std::nullopt);
    return;
  }
  ShowBox(_robotMatchesGo, _robotMatchesText, QueueText(data->MatchesQueueTokens, data->MatchesQueueTokensPassed));
  ShowBox(_robotCupsGo, _robotCupsText, QueueText(data->TournamentsQueueTokens, data->TournamentsQueueTokensPassed));
}

// Asks for confirmation first; cups selects the tournament queue, otherwise the match queue.
// Confirming closes the popup and then calls Stop, while the other button only closes it. If the
// page has gone meanwhile, the popup still closes but no request is sent.
void HomePage::AskToStop(bool cups) {
  auto* popups = Popups::PopupsManager::Instance();
  if (popups == nullptr) return;
  Game::Popups::IPopup* alert = popups->AddPopup(PopupType::AlertPopup, true, true, true);
  if (alert == nullptr) return;
  engine::Handle<HomePage> self(this);
  alert->SetTitle("robot.abort")
      .SetButtonLabels("game.popup.eqpQuest.abort.yes", "game.common.closebutton", false)
      .HideButtons(false, false)
      .SetCallbacks(
          [self, alert, cups] {
            if (auto* manager = Popups::PopupsManager::Instance()) manager->RemovePopup(alert);
            if (self) self->Stop(cups);
          },
          [alert] {
            if (auto* manager = Popups::PopupsManager::Instance()) manager->RemovePopup(alert);
          });
}

void HomePage::Stop(bool cups) {
  engine::Handle<HomePage> self(this);
  auto done = [self, cups](Requests::Result<Requests::Ptr<Network::Data::ResultModels::Dtos::BreakQueueResponse>> result) {
    // On failure the counters and the box stay as they were, so the player can try again after
    // closing the error popup.
    if (!result.IsSuccess() || !result.Data) {
      if (auto* popups = Popups::PopupsManager::Instance()) {
        if (Game::Popups::IPopup* alert = popups->AddPopup(PopupType::AlertPopup, true, true)) {
          alert->SetTitle("jqw.popups.rooms.networkError")
              .HideButtons(true, false)
              .SetButtonLabels({}, "game.common.closebutton", false);
        }
      }
      return;
    }
    // Written even when the page no longer exists, since the data belongs to the team.
    // UpdateRobotView later computes its texts from these numbers.
    if (TeamController::UserDataModel* data = UserData()) {
      (cups ? data->TournamentsQueueTokensPassed : data->MatchesQueueTokensPassed) = result.Data->TokensPassed;
      data->CurrentSingleModeTokensPayed = result.Data->TokensPayed;
    }
    // Hides only the stopped queue's box, at once, without waiting for the next refresh.
    if (self) SetShown(cups ? self->_robotCupsGo : self->_robotMatchesGo, false);
  };
  // The callback is moved in just one of the two branches, so it isn't used after the move.
  if (cups) {
    Requests::BreakCupsQueue(std::move(done));
  } else {
    Requests::BreakMatchesQueue(std::move(done));
  }
}

// The place itself becomes the title, so place 3 shows "3", and the popup's callback leads to the
// rewards page.
void HomePage::OnSeasonCompleted(int place) {
  auto* popups = Popups::PopupsManager::Instance();
  if (popups == nullptr) return;
  if (Game::Popups::IPopup* popup = popups->AddPopup(PopupType::EndRatingDayPopup, true, true)) {
    popup->SetTitle(std::to_string(place), false).SetCallbacks([] {
      if (auto* navigator = Navigation::PageNavigatorManager::Instance()) navigator->GotoPage(NavigationPageTypes::Rewards);
    });
  }
}

void HomePage::OnPageChanged(NavigationPageTypes selected, NavigationPageTypes) {
  // Only arriving at the home page matters. The list then scrolls back to its top, normalized
  // position 1, and the queue boxes are redrawn from the current user data.
  if (selected != NavigationPageTypes::Home) return;
  if (engine::ScrollRect* scroll = _scroll.Get()) engine::TweenVerticalNormalizedPos(scroll, 1, ScrollUpSeconds);
  UpdateRobotView();
}

void HomePage::OnShowRewardPopup() {
  auto* popups = Popups::PopupsManager::Instance();
  auto* rewards = Controller<Controllers::RewardsAchievementsController>();
  if (popups == nullptr || rewards == nullptr) return;
  popups->SetPreloadDelaySeconds(0);
  engine::Handle<HomePage> self(this);
  // The popup opens only once the reward has been fetched. By then the page, the popup manager or
  // the controller may be gone, so all three are checked again.
  rewards->GetAdsReward([self] {
    auto* manager = Popups::PopupsManager::Instance();
    auto* inbox = Controller<Controllers::RewardsAchievementsController>();
    if (!self || manager == nullptr || inbox == nullptr) return;
    Game::Popups::IPopup* popup = manager->AddPopup(PopupType::RewardAdsPopup, false, true);
    if (popup == nullptr) return;
    popup->SetData(inbox->GetReward(AdRewardType)).SetCallbacks({}, [] {
      if (auto* controller = Controller<Controllers::RewardsAchievementsController>()) controller->RemoveAdReward();
    });
    // Kept so that OnRewardFlyTweensComplete can close this popup when the reward icons have
    // landed.
    self->_adRewardPopup = popup;
  });
}

void HomePage::OnRewardFlyTweensComplete() {
  // Empties the stored handle before closing, so a second completion call finds nothing and
  // returns, as does one that comes after the popup was already destroyed.
  Game::Popups::IPopup* popup = std::exchange(_adRewardPopup, {}).Get();
  if (popup == nullptr) return;
  if (auto* popups = Popups::PopupsManager::Instance()) popups->RemovePopup(popup);
}

}  // namespace Tamvire::Game::Views

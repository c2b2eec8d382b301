/*
 * Routes the parts of a loaded result to the controllers that keep them, and passes on requests to
 * fetch or refresh. Nearly every method takes the same path: Find asks the current root for a
 * controller and the call is forwarded if there is one. The two tutorial calls go to
 * TutorialTasksPage instead. Nothing is stored here and no method returns a value, so a caller
 * cannot tell a forwarded call from a dropped one.
 */
#include "app/composition/ControllerHandOff.h"

#include "game/admin/GSAdminController.h"
#include "game/competitions/RegularCupsController.h"
#include "game/development/TrainingsController.h"
#include "game/matches/SeasonController.h"
#include "game/party/CaptainPartyController.h"
#include "game/party/PartyController.h"
#include "game/progression/DailyTasksController.h"
#include "game/progression/QuestsController.h"
#include "game/progression/RewardsAchievementsController.h"
#include "game/progression/ShopController.h"
#include "progression/pages/TutorialTasksPage.h"
#include "shell/root/GameRoot.h"
#include "game/social/ChatController.h"
#include "game/team/EPSController.h"
#include "game/team/TeamController.h"

namespace app {

using namespace Tamvire::Game::Controllers;
using Tamvire::Game::Views::Pages::TutorialTasksPage;

namespace {

// Asks the root anew each time instead of caching, so a call made after the root has changed
// reaches the new root's controller. The result may be null and has to be tested before use, as
// the callers do in their if statements.
template <class T>
T* Find() {
  IGameRoot* root = Tamvire::Game::GameRoot::Instance();
  return root != nullptr ? root->GetController<T>() : nullptr;
}

}  // namespace

void ControllerHandOff::SetVipLevelsAndInGamePrices(const decltype(Result::VipLevels)& vipLevels,
                                                    const decltype(Result::InGamePrices)& inGamePrices) {
  if (auto* shop = Find<ShopController>()) shop->SetVipLevelsAndInGamePrices(vipLevels, inGamePrices);
}

void ControllerHandOff::SetQuestInfo(const decltype(Result::UserQuestInfo)& questInfo) {
  if (auto* quests = Find<QuestsController>()) quests->SetQuestInfo(questInfo);
}

void ControllerHandOff::SetFreePackInfo(const decltype(Result::FreePack)& freePack) {
  if (auto* eps = Find<EPSController>()) eps->SetFreePackInfo(freePack);
}

void ControllerHandOff::SetAllHistories(const decltype(Result::AllChatsHistories)& histories) {
  if (auto* chat = Find<ChatController>()) chat->SetAllHistories(histories);
}

void ControllerHandOff::SetDailyTasksModel(const decltype(Result::UserDailyQuestsDto)& dailyQuests) {
  if (auto* tasks = Find<DailyTasksController>()) tasks->SetModel(dailyQuests);
}

void ControllerHandOff::SetParty(const decltype(Result::Party)& party) {
  if (auto* parties = Find<PartyController>()) parties->SetParty(party);
}

void ControllerHandOff::SetCaptainPartyRewards(const decltype(Result::CaptainPartyCupsRewards)& rewards) {
  if (auto* captain = Find<CaptainPartyController>()) captain->SetRewards(rewards);
}

void ControllerHandOff::SetCaptainParty(const decltype(Result::CaptainParty)& captainParty) {
  if (auto* captain = Find<CaptainPartyController>()) captain->SetParty(captainParty);
}

void ControllerHandOff::UpdateEnergyValue(int energy) {
  if (auto* team = Find<TeamController>()) team->UpdateEnergyValue(energy);
}

// Unlike SetQuestInfo, which hands over data the caller already has, this asks the controller to
// get it and passes no callback, so the caller is not told when it is done.
void ControllerHandOff::GetQuestInfo() {
  if (auto* quests = Find<QuestsController>()) quests->GetQuestInfo(nullptr, false);
}

void ControllerHandOff::GetFreePackInfo() {
  if (auto* eps = Find<EPSController>()) eps->GetFreePackInfo(nullptr);
}

void ControllerHandOff::UpdateEnergy() {
  if (auto* team = Find<TeamController>()) team->UpdateEnergy(0, nullptr);
}

// With no team controller onLoaded is never run, so a caller that waits for it would wait forever.
void ControllerHandOff::LoadTeamInfo(std::function<void()> onLoaded) {
  // Battle and building information on, not immediate, from load, in the foreground.
  if (auto* team = Find<TeamController>()) {
    // The wrapper takes ownership of onLoaded, which keeps the callback alive after this method
    // returns, and drops the argument the controller passes, since onLoaded takes none.
    team->LoadTeamInfo(
        [onLoaded = std::move(onLoaded)](const auto&) {
          // Calling an empty std::function throws std::bad_function_call, so this test lets a
          // caller pass no callback.
          if (onLoaded) onLoaded();
        },
        true, true, false, true, false);
  }
}

void ControllerHandOff::GetSeasonData() {
  // No bots, no team, from start, in the background.
  if (auto* season = Find<SeasonController>()) season->GetSeasonData(false, false, true, true, nullptr);
}

void ControllerHandOff::RefreshTrainings() {
  // Not for gold, the current trainings, in the foreground.
  if (auto* trainings = Find<TrainingsController>()) trainings->RefreshTrainings(false, true, nullptr, false);
}

// A static call that needs neither a root nor a page instance; an empty count is passed on as it
// is.
void ControllerHandOff::SetTutorialCount(std::optional<int> count) { TutorialTasksPage::UpdateData(count); }

void ControllerHandOff::SetRewardsCount(int count) {
  if (auto* rewards = Find<RewardsAchievementsController>()) rewards->SetRewardsCount(count);
}

void ControllerHandOff::LoadRewards() {
  // Forced, the count only.
  if (auto* rewards = Find<RewardsAchievementsController>()) rewards->LoadRewards([] {}, true, true);
}

void ControllerHandOff::GetTasksData() {
  if (auto* tasks = Find<DailyTasksController>()) tasks->GetTasksData(nullptr, true);
}

// Works on the page instance, unlike SetTutorialCount, so nothing happens while there is none.
void ControllerHandOff::UpdateTutorialTasks() {
  if (TutorialTasksPage* page = TutorialTasksPage::Instance()) page->UpdateData(true);
}

// Hands over the whole result instead of one field, which leaves it to the controller to pick what
// it reads.
void ControllerHandOff::ReadAdminConfiguration(const Result& result) {
  if (auto* admin = Find<GSAdminController>()) admin->ReadConfiguration(result);
}

void ControllerHandOff::ReadRegularCupsConfiguration(const Result& result) {
  if (auto* cups = Find<RegularCupsController>()) cups->ReadConfiguration(result);
}

}  // namespace app

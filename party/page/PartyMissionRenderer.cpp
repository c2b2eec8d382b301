/*
 * Draws party missions, their tasks and the members' progress on them.
 * PartyMissionRenderer::SetData fills a card from the mission, raises the rewards by the party's
 * boosts and hands each task to a task renderer. The selected card also counts down to the party's
 * MissionEnd on every second event, and at zero asks PartyController to reload the party. Taps on
 * cards and members leave as events, so these classes do not call the receivers directly.
 */
#include "party/page/PartyMissionRenderer.h"

#include <algorithm>
#include <cstdio>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/text/TextFormat.h"
#include "engine/events/Delegate.h"
#include "engine/ui/RichText.h"
#include "game/party/PartyController.h"
#include "shell/popups/IPopup.h"
#include "shell/popups/PopupsManager.h"
#include "shell/root/GameRoot.h"
#include "shell/session/GameData.h"
#include "toolkit/sound/SoundManager.h"
#include "toolkit/events/EventsManager.h"
#include "toolkit/locale/LocaleManager.h"
#include "toolkit/timer/GameTimer.h"

namespace Tamvire::Game::Views::Renderers {

using ZRTools::EventsSystem::EventsManager;
using ZRTools::Localization::LocaleManager;

// The first positive amount in table order decides, so a task with Goals 5 and MatchWins 2 counts
// as 5 goals. A task with no positive amount has no goal, and both SetData forms then leave their
// labels as they were.
std::optional<PartyMissionTaskRenderer::Goal> PartyMissionTaskRenderer::GoalOf(const PartyMissionTaskDto& task) {
  const Goal goals[] = {{"party.campaign.requireActivities", task.Activities},
                        {"party.campaign.requireGoals", task.Goals},
                        {"party.campaign.requireMatchesPlay", task.MatchPlays},
                        {"party.campaign.requireMatchesWin", task.MatchWins},
                        {"party.campaign.requireCupsPlay", task.TournamentPlays},
                        {"party.campaign.requireCupsWin", task.TournamentWins},
                        {"party.campaign.requireRatingPlay", task.RatingMatchPlays},
                        {"party.campaign.requireRatingWin", task.RatingMatchWins}};
  for (const Goal& goal : goals) {
    if (goal.amount > 0) return goal;
  }
  return std::nullopt;
}

void PartyMissionTaskRenderer::SetData(const PartyMissionTaskDto& task) {
  const auto goal = GoalOf(task);
  if (!goal || !_name) return;
  _name->text(LocaleManager::Instance().GetText(goal->key, {engine::FormatArg(goal->amount)}));
}

void PartyMissionTaskRenderer::SetData(const PartyMemberDto& member, const PartyMissionTaskDto& task) {
  const auto goal = GoalOf(task);
  if (!goal) return;
  // The member's counter for the same goal, in the goal table's order.
  const std::pair<std::string_view, int> counters[] = {
      {"party.campaign.requireActivities", member.Activities}, {"party.campaign.requireGoals", member.Goals},
      {"party.campaign.requireMatchesPlay", member.MatchPlays}, {"party.campaign.requireMatchesWin", member.MatchWins},
      {"party.campaign.requireCupsPlay", member.TournamentPlays},
      {"party.campaign.requireCupsWin", member.TournamentWins},
      {"party.campaign.requireRatingPlay", member.RatingMatchPlays},
      {"party.campaign.requireRatingWin", member.RatingMatchWins}};
  // Stays 0 when no key matches, so a goal added to GoalOf needs its counter in this table as
  // well.
  int counter = 0;
  for (const auto& [key, value] : counters) {
    if (key == goal->key) counter = value;
  }
  // The progress form's key is the goal form's under "game." instead of "party.".
  const std::string key = "game." + std::string(goal->key.substr(std::string_view("party.").size()));
  if (_name) _name->text(LocaleManager::Instance().GetText(key, {engine::FormatArg(goal->amount)}));
  // The counter is capped at the goal: 14 out of 10 is shown as 10 out of 10.
  if (_progress) _progress->text(engine::TextFormat::Format(ProgressFormat, std::min(counter, goal->amount), goal->amount).text);
}

void PartyMemberProgress::Awake() {
  if (_open) _open->onClick().AddListener([this] { OnTap(); });
}

void PartyMemberProgress::SetData(const PartyMemberDto& member, const PartyMissionTaskDto* task) {
  _userId = member.UserId;
  // Club names are other players' text.
  if (_teamName) _teamName->text(engine::EscapeRichText(member.TeamName));
  // A null task means there is nothing to measure the member against, so the task part is hidden
  // while the name remains.
  if (_task) {
    _task->gameObject().SetActive(task != nullptr);
    if (task != nullptr) _task->SetData(member, *task);
  }
}

void PartyMemberProgress::OnTap() {
  // Real time is used, so the guard does not depend on the game's time scale. After an accepted
  // tap, further ones are ignored for TapGuard seconds. A tap on the player's own entry returns
  // before the guard is set, and so does not start it.
  const float now = engine::Time::realtimeSinceStartup();
  if (now < _nextTap || !_userId) return;
  if (Tamvire::Game::GameData::IsMyUserId(*_userId)) return;
  _nextTap = now + TapGuard;
  if (auto* sounds = ZRTools::SoundManager::SoundManager::Instance()) sounds->OnPlaySFX("click");
  EventsManager::Instance().Call<engine::Guid, bool, bool>("LeaderBoardItemRenderer.OnLeaderItemSelectedEvent",
                                                          *_userId, true, false);
}

// Adds percent for each boosted member and rounds up to a whole number. For value 15 with one
// member at 10 percent, 110 * 15 = 1650 gives 16 with remainder 50, hence 17; with two members,
// 120 * 15 = 1800 gives exactly 18. With no boosted members the value comes back unchanged.
int PartyMissionRenderer::Boosted(int value, int boosted, int percent) {
  // Exact integers: a product in doubles comes out a little above a whole
  // number (110 * 100 / 100) and rounds up one too high.
  const long long scaled = static_cast<long long>(100 + boosted * percent) * value;
  const long long whole = scaled / 100;
  return static_cast<int>(scaled % 100 > 0 ? whole + 1 : whole);
}

// The days and their dot appear only from one full day on: 90 minutes gives 01:30:00 and 1500
// minutes gives 1.01:00:00. The seconds are 00 because the input is in whole minutes.
std::string PartyMissionRenderer::DurationText(int minutes) {
  const long long total = static_cast<long long>(minutes) * 60;
  const long long days = total / 86400;
  const long long hours = total % 86400 / 3600;
  const long long mins = total % 3600 / 60;
  const long long secs = total % 60;
  char text[48];
  if (days > 0) {
    std::snprintf(text, sizeof text, "%lld.%02lld:%02lld:%02lld", days, hours, mins, secs);
  } else {
    std::snprintf(text, sizeof text, "%02lld:%02lld:%02lld", hours, mins, secs);
  }
  return text;
}

// A flag that is not set counts as not boosted, and a party without a member list counts as 0.
int PartyMissionRenderer::BoostedMembers(const PartyDto& party, bool experience) {
  int count = 0;
  if (!party.Members) return 0;
  for (const auto& member : *party.Members) {
    const auto& flag = experience ? member.BoostExpUnlocked : member.BoostUnlocked;
    if (flag.value_or(false)) ++count;
  }
  return count;
}

// Lists the rewards in two columns, at 25 and 50 percent of the width. Kinds with no amount are
// skipped without using up a column: with Money 100, Gold 0 and LeagueCurrency 5, money stands on
// the left and league beside it on the right.
std::string PartyMissionRenderer::RewardsInfoText(const MissionDto& mission) {
  const std::pair<int, std::string_view> kinds[] = {
      {mission.Money, "money"},          {mission.Gold, "gold"},           {mission.LeagueCurrency, "league"},
      {mission.SoloTokens, "soloToken"}, {mission.CityTokens, "cityToken"}, {mission.CityVouchers, "check"},
      {mission.CityOlymp, "olympCur"},   {mission.CityFans, "fans"},        {mission.CityBucks, "cityBucks"}};
  std::string text = "<size=130%><align=\"center\">";
  text += LocaleManager::Instance().GetText("party.help.rewards");
  text += "<align=\"left\">\n\n";
  bool second = false;
  for (const auto& [amount, sprite] : kinds) {
    if (amount <= 0) continue;
    text += engine::TextFormat::Format(second ? "<pos=50%><sprite name=\"{1}\">{0}\n" : "<pos=25%><sprite name=\"{1}\">{0}",
                                       amount, sprite)
                .text;
    // Right-hand entries end the line and left-hand ones do not, so the flag must flip for printed
    // entries alone; the skip above comes before it.
    second = !second;
  }
  return text;
}

void PartyMissionRenderer::Awake() {
  if (_select) {
    _select->onClick().AddListener([this] {
      // The running mission's card takes no selection.
      if (!_isSelected) EventsManager::Instance().Call<int>(SelectEvent, _mission.Id);
    });
  }
  if (_help) _help->onClick().AddListener([this] { ShowRewardsInfo(); });
}

// The flag keeps the card to one subscription, and OnDisable removes the same pair of object and
// method that was added.
void PartyMissionRenderer::OnEnable() {
  if (_subscribed) return;
  GameTimer::OnSecondsChanged().Add(engine::MakeDelegate(this, &PartyMissionRenderer::OnSecondsTick));
  _subscribed = true;
}

void PartyMissionRenderer::OnDisable() {
  if (!_subscribed) return;
  GameTimer::OnSecondsChanged().Remove(engine::MakeDelegate(this, &PartyMissionRenderer::OnSecondsTick));
  _subscribed = false;
}

// The text is built from _mission at the tap, so it matches the latest SetData. The whole reward
// list goes into the popup's title.
void PartyMissionRenderer::ShowRewardsInfo() {
  auto* popups = Popups::PopupsManager::Instance();
  Popups::IPopup* popup = popups != nullptr ? popups->AddPopup(PopupType::BigAlertPopup) : nullptr;
  if (popup == nullptr) return;
  popup->SetTitle(RewardsInfoText(_mission), false)
      .HideButtons(true, false)
      .SetButtonLabels({}, "game.common.closebutton", true);
}

void PartyMissionRenderer::OnSecondsTick() {
  // Cards of other missions show a fixed length set by SetData, so the tick must not overwrite it.
  if (!_isSelected) return;
  auto* root = GameRoot::Instance();
  auto* controller = root != nullptr ? root->GetController<Controllers::PartyController>() : nullptr;
  // Without a party or a mission end there is nothing to count down to, and the last text stays.
  if (controller == nullptr || !controller->Party || !controller->Party->MissionEnd) return;
  std::int64_t left = GameTimer::TimeLeftSeconds(GameTimer::ToUnixTimeStamp(*controller->Party->MissionEnd));
  // An end already past and one further away than CountdownBound are both treated as 0, which
  // shows zero and goes on to the reload below.
  if (left < 0 || left > CountdownBound) left = 0;
  if (_duration) _duration->text(GameTimer::GetGameTimeStringLong(left));
  if (left != 0) {
    // While time remains the backoff is cleared, so the next expiry starts without waits built up
    // by an earlier one.
    _backoff.Reset();
    return;
  }
  const std::int64_t now = GameTimer::TimeStamp();
  // One reload at a time; one left unanswered for too long no longer counts.
  if (_manualUpdateSent && now - _sentAt < ReloadTimeout) return;
  _manualUpdateSent = false;
  // The backoff is asked only when no reload is pending. On None nothing is sent this second, and
  // the next tick asks again.
  if (_backoff.Decide(now) == Views::ExpiryBackoff::Decision::None) return;
  // Flag and time are set before LoadParty, so a callback that runs at once can clear the flag
  // without it being set again afterwards.
  _manualUpdateSent = true;
  _sentAt = now;
  // The answer may come after the card is gone. The callbacks hold a handle and test it, where a
  // plain pointer would dangle.
  engine::Handle<PartyMissionRenderer> self(this);
  controller->LoadParty(
      [self] {
        if (!self) return;
        self->_manualUpdateSent = false;
        // Success clears the flag and announces the new data. Failure merely clears the flag,
        // which lets a later tick try again when the backoff allows.
        EventsManager::Instance().Call(Controllers::PartyController::kUiEvent);
      },
      [self] {
        if (self) self->_manualUpdateSent = false;
      });
}

void PartyMissionRenderer::SetData(const MissionDto& mission, const PartyDto& party, bool isSelected) {
  _mission = mission;
  // Compared before _isSelected is overwritten. Refilling the same running card after a reload
  // keeps its backoff, so a mission that remains expired does not restart the waits with every
  // answer.
  if (_isSelected != isSelected) _backoff.Reset();
  _isSelected = isSelected;
  if (_tasksBlock) _tasksBlock->SetActive(!isSelected);
  if (_selectedBlock) _selectedBlock->SetActive(isSelected);
  auto& locale = LocaleManager::Instance();
  if (_name) _name->text(locale.GetText(engine::TextFormat::Format("party.mission.{0}", mission.Id).text));
  if (isSelected) {
    // Shows the countdown at once instead of at the next second. It relies on _isSelected being
    // set above, and can itself start a reload if the mission has ended.
    OnSecondsTick();
  } else if (_duration) {
    _duration->text(DurationText(mission.DurationMinutes));
  }
  if (_points) _points->text(std::to_string(mission.RewardPoints));
  // Numeral picks one of the three plural keys from the count; the count is then put into the
  // translated text.
  const std::string rewardsKey = LocaleManager::Numeral(mission.RewardsCount, "party.mission.rndReward.1",
                                                        "party.mission.rndReward.234", "party.mission.rndReward.5n");
  if (_randomRewards) _randomRewards->text(locale.GetText(rewardsKey, {engine::FormatArg(mission.RewardsCount)}));
  // Material and experience boosts are separate flags on a member, so the two counts can differ.
  // This one serves both ends of the material range and its chance.
  const int material = BoostedMembers(party, false);
  const int low = Boosted(mission.RewardMaterialMin, material, party.MetaBoostRevenue);
  const int high = Boosted(mission.RewardMaterialMax, material, party.MetaBoostRevenue);
  // The chance grows by added points, not by a share of itself: 30 with two boosted members at 5
  // each gives 40, where scaling by 10 percent would give 33.
  const int chance = mission.RewardMaterialChance + material * party.MetaBoostChance;
  if (_material) {
    _material->text(
        engine::TextFormat::Format("{0} - {1} ({2} {3}%)", low, high, locale.GetText("party.mission.chance"), chance)
            .text);
  }
  if (_experience) {
    _experience->text(
        std::to_string(Boosted(mission.RewardExp, BoostedMembers(party, true), party.MetaBoostExpChance)));
  }
  // A mission without a task list counts as having no tasks, which hides all the rows.
  const std::size_t tasks = mission.AvailableTasks ? mission.AvailableTasks->size() : 0;
  // The loop runs over the card's rows, not the tasks: rows past the last task are hidden, and
  // tasks beyond the last row are not shown.
  for (std::size_t i = 0; i < _tasks.size(); ++i) {
    if (!_tasks[i]) continue;
    _tasks[i]->gameObject().SetActive(i < tasks);
    if (i < tasks) _tasks[i]->SetData((*mission.AvailableTasks)[i]);
  }
}

}  // namespace Tamvire::Game::Views::Renderers

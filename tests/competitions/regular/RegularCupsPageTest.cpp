#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <numeric>
#include <string>
#include <vector>

#include "app/ScreenOpenStep.h"
#include "app/composition/ClientComposition.h"
#include "competitions/regular/RegularCupTeamItemRendererCalendar.h"
#include "competitions/regular/RegularCupsPage.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Input.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RecyclingListView.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiSystem.h"
#include "game/competitions/RegularCupsController.h"
#include "matches/renderers/RoomRenderer.h"
#include "competitions/regular/HelpButtonRegularka.h"
#include "home/main/MainScreen.h"
#include "shell/navigation/PageNavigatorManager.h"
#include "shell/popups/BasePopup.h"
#include "shell/popups/PopupsManager.h"
#include "tests/harness/ShellHarness.h"
#include "tests/harness/SignedInClientTest.h"
#include "toolkit/events/EventsManager.h"
#include "toolkit/locale/LocaleManager.h"
#include "toolkit/locale/UITextLocalizator.h"
#include "toolkit/timer/GameTimer.h"
#include "toolkit/utils/MathUtils.h"

// The weekly regular cup page in the signed-in client against the stand-in
// server: registration by the pointer and the hub, the details replayed on
// the server clock, the reloads, and the previous week.
namespace regular_test {
namespace {

using peer::ScriptedAnswer;
using Tamvire::Game::NavigationPageTypes;
using Tamvire::Game::Controllers::RegularCupsController;
using Tamvire::Game::Navigation::PageNavigatorManager;
using Tamvire::Game::Views::Pages::RegularCupsPage;
using Row = Tamvire::Game::Views::Renderers::RegularCupTeamItemRendererCalendar;
using State = Network::Data::ResultModels::Dtos::RegularCupState;
using Participant = RegularCupsPage::Participant;
using Bus = ZRTools::EventsSystem::EventsManager;

std::string Loc(std::string_view key) { return ZRTools::Localization::LocaleManager::Instance().GetText(key); }
// A missing label gives a text of its own, so a failed comparison tells a lost reference from an
// empty label.
std::string Text(const engine::Handle<engine::Label>& label) { return label ? label->text() : "<none>"; }
// Returns the values the localizer puts into the label's text, so tests can check them without
// depending on the language. Without a label, a localizer or arguments the list is empty.
std::vector<std::string> Args(const engine::Handle<engine::Label>& label) {
  auto* localizer = label ? label->GetComponent<ZRTools::Helpers::UITextLocalizator>() : nullptr;
  return localizer != nullptr && localizer->Args() ? *localizer->Args() : std::vector<std::string>{};
}
// Accepts a handle to an object or to one of its components. The hierarchy flag is used, so a part
// inside a hidden block counts as hidden too, and an empty handle is simply not shown.
template <class T>
bool Shown(const engine::Handle<T>& part) {
  if constexpr (std::is_same_v<T, engine::GameObject>) {
    return part && part->activeInHierarchy();
  } else {
    return part && part->gameObject().activeInHierarchy();
  }
}

// Common ground of the scenario fixtures: opening the page, tapping, waiting for answers and
// counting round events. The helpers that assert return void, as fatal assertions need, and a
// failure in one ends that helper only.
class RegularCupsPageTest : public hockey_test::SignedInClientTest {
 protected:
  explicit RegularCupsPageTest(std::string scenario) : SignedInClientTest(std::move(scenario)) {}
  void SetUp() override {
    SignedInClientTest::SetUp();
    // A fatal failure in the base SetUp only returns from that function, so it has to be checked
    // here before going on.
    if (HasFatalFailure()) return;
    // Counts each raise of the event, which lets a test prove that one was raised once or not at
    // all.
    Bus::Instance().Add(Row::RoundChangedEvent, [this] { ++roundEvents; });
  }
  // Shows the page and waits for the answer to the week it asks for.
  void Open() {
    // Taken before the page change: the week may have been asked for earlier, and only a request
    // beyond this count belongs to this opening.
    const std::size_t asked = Sent("RegularCup/GetCurrent");
    PageNavigatorManager::Instance()->GotoPage(NavigationPageTypes::Regularka);
    ASSERT_TRUE(Run([&] { return Sent("RegularCup/GetCurrent") > asked; }, 600));
    ASSERT_TRUE(client.RunUntilSettled(hockey_test::ShellHarness::kRealTimeBound, [this] { SyncClock(); }));
    // The argument includes inactive objects, so the page is found even while hidden; the wait
    // below then requires it to be active and to hold a week.
    page = engine::GameObject::FindObjectOfType<RegularCupsPage>(true);
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(Run([&] { return page->Week() != nullptr && page->gameObject().activeInHierarchy(); }, 600));
    RunSeconds(0.6);
  }
  void Click(const engine::GameObject& object) {
    // A tap on a hidden part would land on whatever lies at that spot, so the part has to be on
    // screen first.
    ASSERT_TRUE(object.activeInHierarchy()) << object.name() << " is not shown";
    RunSeconds(0.5);
    Tap(object);
  }
  template <class T>
  void Click(const engine::Handle<T>& part) {
    ASSERT_TRUE(part);
    Click(part->gameObject());
  }
  // Waits for the answer to one more request of `path` than `before`.
  void AwaitAnswer(const std::string& path, std::size_t before) {
    ASSERT_TRUE(Run([&] { return Sent(path) > before; }, 1200)) << path;
    ASSERT_TRUE(client.RunUntilSettled(hockey_test::ShellHarness::kRealTimeBound, [this] { SyncClock(); }));
  }
  std::vector<std::string> Names(const std::vector<Participant>& rows) {
    std::vector<std::string> names;
    for (const Participant& row : rows) names.push_back(row.TeamName);
    return names;
  }
  // The controller that holds the week, the rewards and the end of registration behind the page.
  RegularCupsController& Cups() { return *client.Root()->GetController<RegularCupsController>(); }

  RegularCupsPage* page = nullptr;
  int roundEvents = 0;
};

// Each of these fixtures only names a scenario, so the name given to TEST_F decides the week the
// client signs in to.
struct Registration : RegularCupsPageTest {
  Registration() : RegularCupsPageTest("regular-registration") {}
};
struct Running : RegularCupsPageTest {
  Running() : RegularCupsPageTest("regular-running") {}
};
struct Finished : RegularCupsPageTest {
  Finished() : RegularCupsPageTest("regular-finished") {}
};

TEST_F(Registration, RegisteringFramesTheChosenRoomAndTheHubAddsTheTeam) {
  Open();
  ASSERT_EQ(page->Rooms().size(), 5u);
  // Rooms run from the highest number down, so room N sits at index size - N: with five rooms,
  // room 5 is at 0 and room 1 at 4.
  EXPECT_EQ(page->Rooms().front()->WeekDto()->RoomNumber, 5) << "the highest room is page 0";
  EXPECT_EQ(page->GlobalTableRoomN(), 4) << "the band of the team's power";
  EXPECT_TRUE(Shown(page->_blockCommon));
  EXPECT_EQ(Text(page->_comonTimerDescription), Loc("regularka.timer.wStart"));
  EXPECT_EQ(Text(page->_day), ZRTools::Localization::LocaleManager::Instance().GetText("regularka.day", {3, 7}));
  EXPECT_NE(Text(page->_timerCommon), "") << "a minute is left";

  Click(page->_participate);
  AwaitAnswer("RegularCup/Participate", 0);
  // The table moves from room 4, preselected by power, to room 2, the one the server put the team
  // in.
  EXPECT_EQ(page->GlobalTableRoomN(), 2);
  for (const auto& card : page->Rooms()) {
    EXPECT_EQ(card->_frame->activeSelf(), card->WeekDto()->RoomNumber == 2) << card->WeekDto()->RoomNumber;
  }
  ASSERT_EQ(page->GlobalTable().size(), 3u);

  // The hub announces the team in room 2, twice: it is added once.
  ASSERT_TRUE(client.Peer().Hub().PushFixture("NewRegularCupParticipant"));
  // The new row can be waited for here. The repeated message below should change nothing, so there
  // a fixed half second has to pass before the count is checked.
  ASSERT_TRUE(Run([&] { return page->GlobalTable().size() == 4u; }, 300));
  ASSERT_TRUE(client.Peer().Hub().PushFixture("NewRegularCupParticipant"));
  RunSeconds(0.5);
  EXPECT_EQ(page->GlobalTable().size(), 4u);
  EXPECT_EQ(Names(page->GlobalTable()).back(), "Ice Wolves") << "no points: last";
  EXPECT_TRUE(Shown(page->_blockSelf));
  EXPECT_FALSE(Shown(page->_participate));
  EXPECT_EQ(Text(page->_selfStatus), Loc("regularka.tip.youRegistered"));
  EXPECT_EQ(Args(page->_teamsCount).front(), "4");
  EXPECT_EQ(Text(page->_courage), "2.2") << "2.25 rounds half to even";
}

TEST_F(Registration, AStepInThePastPollsAndTheStartOfMatchesReloadsOnTheServerClock) {
  // A next step 30 s in the past means the server is late with the new state, and the page has to
  // keep asking until a later step arrives.
  client.Peer().Route("RegularCup/GetCurrent",
                      ScriptedAnswer::Json(200, R"({"State": 2, "CurrentDay": 1, "NextStepAt": "@utc-30", "Cups": []})"));
  Open();
  const std::size_t first = Sent("RegularCup/GetCurrent");
  // At 2 to 5 s between reloads, 11 s hold at least two (5 + 5) and at most five (5 times 2). The
  // upper limit of six below leaves room for one more during the wait.
  RunSeconds(11);
  EXPECT_TRUE(client.StepUntilRequested("RegularCup/GetCurrent", first + 2, hockey_test::ShellHarness::kRealTimeBound,
                                        [&] { SyncClock(); }))
      << "one reload every 2 to 5 s";
  EXPECT_LE(Sent("RegularCup/GetCurrent"), first + 6);
  // The overdue step is shown as zero time left, not as a negative one.
  EXPECT_EQ(Text(page->_timerCommon), ZRTools::Utils::MathUtils::SecondsToTimeString(0));

  // A future step stops the polling; the start of the matches makes it past
  // by the server clock, even with the device clock a day ahead.
  client.Peer().Route("RegularCup/GetCurrent",
                      ScriptedAnswer::Json(200, R"({"State": 2, "CurrentDay": 1, "NextStepAt": "@utc+3000", "Cups": []})"));
  // A poll the stand-in answered before the new answer, and the one it
  // schedules, may still be on their way.
  ASSERT_TRUE(client.RunUntilSettled(hockey_test::ShellHarness::kRealTimeBound, [this] { SyncClock(); }));
  // Longer than the longest gap of 5 s, so a reload that was already scheduled has gone out before
  // the count is taken.
  RunSeconds(6);
  ASSERT_TRUE(client.RunUntilSettled(hockey_test::ShellHarness::kRealTimeBound, [this] { SyncClock(); }));
  const std::size_t settled = Sent("RegularCup/GetCurrent");
  // Another 6 s would hold at least one reload if the polling still ran.
  RunSeconds(6);
  EXPECT_EQ(Sent("RegularCup/GetCurrent"), settled);
  // Puts the device a day ahead of the server. If the page stamped the step with device time, it
  // would lie 86400 s in the server's future and no reload would follow.
  engine::DateTime::SetClock([] { return engine::DateTime::FromUnixTimeSeconds(GameTimer::TimeStamp() + 86400).Ticks(); });
  ASSERT_TRUE(client.Peer().Hub().PushFixture("MatchesRegularCup"));
  AwaitAnswer("RegularCup/GetCurrent", settled);
  // An empty function gives the device its normal clock back; the clock is static and would
  // otherwise stay shifted.
  engine::DateTime::SetClock({});
  // Once the matches have started, the controller holds no end of registration.
  EXPECT_FALSE(Cups().EndRegistrationDT().has_value());
}

TEST_F(Running, DetailsReplayTheRoomRoundByRoundOnTheClock) {
  Open();
  EXPECT_EQ(Text(page->_selfStatus), Loc("regularka.tip.youPlaing"));
  EXPECT_EQ(page->GlobalTableRoomN(), 2);
  ASSERT_TRUE(Shown(page->_details));
  // Read before the details open, so that the first step's silence can be checked further down.
  const int before = roundEvents;
  Click(page->_details);
  AwaitAnswer("RegularCup/GetCupDetails", 0);
  ASSERT_TRUE(Run([] { return RegularCupsPage::DetailsRoundNum > 0; }, 10)) << "the first step, a frame later";
  // The request carries the number of the selected room, here the team's own room 2.
  EXPECT_EQ(client.Peer().Requests("RegularCup/GetCupDetails").front().body, "2");
  ASSERT_TRUE(Shown(page->_blockDetails));
  EXPECT_FALSE(Shown(page->_header));
  // The round in play and the number of rounds: "3 of 5".
  EXPECT_EQ(Args(page->_detailsRoundNum), (std::vector<std::string>{"3", "5"}));
  EXPECT_EQ(RegularCupsPage::DetailsRoundNum, 3);
  // Adds up the goals of the whole table, a missing total counting as zero. The sum grows whenever
  // another round's results are applied, so it shows the replay moving on without naming single
  // teams.
  const auto goals = [&] {
    int sum = 0;
    for (const Participant& row : page->DetailsTable()) sum += row.TotalGoals.value_or(0);
    return sum;
  };
  // Rounds 1 and 2 of the fixture: 3 battles each.
  const auto& rounds = page->DetailsCalendar();
  ASSERT_EQ(rounds.size(), 5u) << "one calendar row per round";
  // Round 3 is still in play, so the table holds the results of rounds 1 and 2 alone.
  const int afterTwo = goals();
  EXPECT_GT(afterTwo, 0);
  // Strictly greater as the order: teams with equal points may stand either way round, but none
  // may stand above a team with more.
  EXPECT_TRUE(std::is_sorted(page->DetailsTable().begin(), page->DetailsTable().end(),
                             [](const Participant& a, const Participant& b) { return a.Points > b.Points; }));
  RunSeconds(1);
  EXPECT_EQ(roundEvents, before) << "the first step raises no event";
  // The calendar counts from zero, so index 1 is round 2; the row lookup below uses the same
  // indexes.
  EXPECT_EQ(rounds[1]->Round(), 2);
  EXPECT_TRUE(rounds[1]->IsBullites()) << "round 2 of the team went to a shoot-out";
  // The calendar rows on screen: rounds 1 and 2 with their scores, round 3 in play.
  const auto row = [&](int index) {
    engine::GameObject* object = page->_calendar->RowAt(index);
    return object != nullptr ? object->GetComponent<Row>() : nullptr;
  };
  ASSERT_NE(row(0), nullptr);
  ASSERT_NE(row(2), nullptr);
  EXPECT_TRUE(row(0)->scoreLabel->gameObject().activeSelf());
  EXPECT_NE(row(1)->scoreLabel->text().find("Б"), std::string::npos);
  EXPECT_FALSE(row(2)->scoreLabel->gameObject().activeSelf());
  EXPECT_TRUE(row(2)->_animButton._animGo->activeSelf()) << "the bar of the round in play";

  // One round later: one event, round 3's results in.
  GameTimer::TimeStamp(GameTimer::TimeStamp() + 180);
  RunSeconds(0.5);
  EXPECT_EQ(roundEvents, before + 1);
  EXPECT_EQ(Args(page->_detailsRoundNum), (std::vector<std::string>{"4", "5"}));
  EXPECT_GT(goals(), afterTwo);

  // Past the last round: "5 of 5" and nothing more.
  GameTimer::TimeStamp(GameTimer::TimeStamp() + 600);
  // The jump passes the end of round 4 and of round 5 at once. It still raises a single event,
  // hence before + 2 at the end and not one for each round skipped.
  RunSeconds(0.5);
  const int all = goals();
  EXPECT_EQ(Args(page->_detailsRoundNum), (std::vector<std::string>{"5", "5"}));
  // With the last round over, more time changes neither the table nor the event count.
  GameTimer::TimeStamp(GameTimer::TimeStamp() + 600);
  RunSeconds(0.5);
  EXPECT_EQ(goals(), all);
  EXPECT_EQ(roundEvents, before + 2);

  // Closing brings the header and the standings back.
  Click(page->_closeDetails);
  EXPECT_TRUE(Shown(page->_header));
  EXPECT_TRUE(Shown(page->_blockTable));
  EXPECT_EQ(Text(page->_selfTimerDescr), Loc("game.common.whiletournamentsWaitOther"));
}

TEST_F(Running, RoomsWithoutTheTeamShowNoCalendarAndOneTeamNoDetails) {
  Open();
  // Room 1 holds one team: no details button.
  page->OnRoomSelect(static_cast<int>(page->Rooms().size()) - 1);
  EXPECT_FALSE(Shown(page->_details));
  EXPECT_TRUE(Shown(page->_blockCommon));
  // Room 3 without the team: the details standings over the whole block.
  page->OnRoomSelect(static_cast<int>(page->Rooms().size()) - 3);
  ASSERT_TRUE(Shown(page->_detailsOther));
  // Round 2 names player number 9, which no participant has, so that battle cannot be booked for
  // either side.
  client.Peer().Route("RegularCup/GetCupDetails", ScriptedAnswer::Json(200, R"({"Day": 3, "RoomNumber": 3,
    "Participants": [{"m": 1, "o": "A", "b": 0, "h": 0}, {"m": 2, "o": "B", "b": 0, "h": 0}],
    "ResultsBattles": {"1": [{"GoalsPlayer1": 2, "GoalsPlayer2": 1, "NumberPlayer1": 1, "NumberPlayer2": 2}],
                       "2": [{"GoalsPlayer1": 1, "GoalsPlayer2": 1, "NumberPlayer1": 9, "NumberPlayer2": 2}]}})"));
  Click(page->_detailsOther);
  AwaitAnswer("RegularCup/GetCupDetails", 0);
  ASSERT_TRUE(Run([] { return RegularCupsPage::DetailsRoundNum > 0; }, 10));
  EXPECT_EQ(client.Peer().Requests("RegularCup/GetCupDetails").back().body, "3");
  // The calendar lists the team's own battles, so it is switched off in a room where the team does
  // not play.
  EXPECT_FALSE(page->_calendar->gameObject().activeSelf());
  EXPECT_TRUE(page->DetailsCalendar().empty());
  const auto* table = engine::RectTransform::Of(&page->_detailsTable->gameObject());
  // With no calendar beside it, the standings are anchored up to the right and top edges of the
  // block.
  EXPECT_EQ(table->anchorMax(), (engine::Vector2{1, 1}));
  EXPECT_EQ(table->anchoredPosition(), (engine::Vector2{0, -100}));
  // Round 3 is due: round 1 applied, round 2's unknown team skipped.
  EXPECT_EQ(Names(page->DetailsTable()), (std::vector<std::string>{"A", "B"}));
  // A won round 1 by 2:1, which gives 3 points. B has the one goal of that battle; had round 2
  // been applied as well, B would have two.
  EXPECT_EQ(page->DetailsTable().front().Points, 3);
  EXPECT_EQ(page->DetailsTable().back().TotalGoals, 1);
}

TEST_F(Running, ThePreviousWeekReplacesTheHeaderAndLeavingSwitchesBack) {
  Open();
  ASSERT_TRUE(Shown(page->_prevWeek));
  // Script hands out the listed answer to the next request, which the tap on the toggle sends; its
  // past step would make a running week poll.
  client.Peer().Script("RegularCup/GetCurrent",
                       {ScriptedAnswer::Json(200, R"({"State": 4, "CurrentDay": 7, "NextStepAt": "@utc-100",
                          "Cups": [{"Day": -1, "RoomNumber": 1, "Participants": []},
                                   {"Day": 7, "RoomNumber": 1, "Participants": []}]})")});
  const std::size_t before = Sent("RegularCup/GetCurrent");
  Click(page->_prevWeek);
  AwaitAnswer("RegularCup/GetCurrent", before);
  // The body tells the server which week is meant: "true" for the previous one, and "false" for
  // the current one when the page is left.
  EXPECT_EQ(client.Peer().Requests("RegularCup/GetCurrent").back().body, "true");
  EXPECT_TRUE(page->Week()->IsPrev);
  EXPECT_EQ(Text(page->_prevWeekLoc), Loc("regularka.current"));
  EXPECT_FALSE(page->_day->enabled());
  EXPECT_EQ(Text(page->_timerCommon), "");
  EXPECT_TRUE(Shown(page->_blockFinished));
  // Longer than the 3 s after which a finished current week is asked for again, so a repeat would
  // show up in the count.
  RunSeconds(4);
  EXPECT_EQ(Sent("RegularCup/GetCurrent"), before + 1) << "a finished previous week is not asked again";
  EXPECT_TRUE(page->Week()->IsPrev);

  // An empty list drops the scripted answers, so the next request gets the scenario's own week
  // again.
  client.Peer().Script("RegularCup/GetCurrent", {});
  const std::size_t shown = Sent("RegularCup/GetCurrent");
  PageNavigatorManager::Instance()->GotoPage(NavigationPageTypes::Home);
  // Leaving the page itself asks for the current week; the test waits for that answer before it
  // checks that the toggle and labels are back.
  AwaitAnswer("RegularCup/GetCurrent", shown);
  EXPECT_EQ(client.Peer().Requests("RegularCup/GetCurrent").back().body, "false");
  EXPECT_FALSE(page->_prevWeek->isOn());
  EXPECT_FALSE(page->Week()->IsPrev);
  EXPECT_EQ(Text(page->_prevWeekLoc), Loc("regularka.previous"));
  EXPECT_TRUE(page->_day->enabled());
}

TEST_F(Finished, AFinishedWeekIsAskedAgainOnlyWhileThePageIsShown) {
  Open();
  EXPECT_FALSE(Shown(page->_header));
  EXPECT_FALSE(Shown(page->_blockTable));
  const std::size_t first = Sent("RegularCup/GetCurrent");
  // Just over one interval of 3 s, so exactly one repeat is expected, not two.
  RunSeconds(3.5);
  // After these quick frames the request may still be on its way to the stand-in.
  EXPECT_TRUE(client.StepUntilRequested("RegularCup/GetCurrent", first + 1, hockey_test::ShellHarness::kRealTimeBound,
                                        [&] { SyncClock(); }));
  EXPECT_EQ(Sent("RegularCup/GetCurrent"), first + 1) << "again after 3 s";
  PageNavigatorManager::Instance()->GotoPage(NavigationPageTypes::Home);
  RunSeconds(4);
  // A request the page sent before it went may still be on its way.
  ASSERT_TRUE(client.RunUntilSettled(hockey_test::ShellHarness::kRealTimeBound, [this] { SyncClock(); }));
  const std::size_t left = Sent("RegularCup/GetCurrent");
  // Two full intervals of 3 s fit into 7 s, so a timer still running would have sent at least two
  // requests.
  RunSeconds(7);
  EXPECT_EQ(Sent("RegularCup/GetCurrent"), left) << "not once the page is left";

  client.Peer().Route("RegularCup/GetCurrent", ScriptedAnswer::Json(200, R"({"State": 1, "CurrentDay": 2,
    "NextStepAt": "@utc+600", "Cups": [{"Day": -1, "RoomNumber": 1, "Participants": []},
                                       {"Day": 2, "RoomNumber": 1, "MinFootballPower": 0, "Participants": []}]})"));
  // The week is asked for anew on each showing, so the second opening gets the answer routed above
  // and changes from finished to registration.
  Open();
  EXPECT_TRUE(Shown(page->_blockCommon));
  EXPECT_EQ(Text(page->_comonTimerDescription), Loc("regularka.timer.wReg"));
  EXPECT_TRUE(Shown(page->_globalTableNoTeams));
}

// Needs no client, since the sort is a static function on plain rows. The input is deliberately
// out of order, and the names say which rule each row is there for.
TEST(RegularCupsStandings, OrderByPointsGoalsDifferenceAndPowerStably) {
  const auto row = [](std::string name, std::optional<int> points, std::optional<int> goals,
                      std::optional<int> passed, double power) {
    Participant p;
    p.TeamName = std::move(name);
    p.Points = points;
    p.TotalGoals = goals;
    p.PassedGoals = passed;
    p.FootballPower = power;
    return p;
  };
  std::vector<Participant> rows = {
      row("absent points", std::nullopt, 9, 0, 900), row("fewer goals, better difference", 6, 4, 0, 100),
      row("more goals", 6, 8, 7, 100), row("tie 1", 3, 2, 2, 50), row("tie 2", 3, 2, 2, 50),
      row("more power", 3, 2, 2, 60),
  };
  // The two tied rows agree in every compared value, so their expected order rests on the sort
  // keeping the input order.
  RegularCupsPage::SortStandings(rows);
  std::vector<std::string> names;
  for (const auto& p : rows) names.push_back(p.TeamName);
  EXPECT_EQ(names, (std::vector<std::string>{"more goals", "fewer goals, better difference", "more power", "tie 1",
                                             "tie 2", "absent points"}));
}

}  // namespace
}  // namespace regular_test

namespace regular_test {
namespace {

using Tamvire::Game::Views::HelpButtonRegularka;

// `count` cells of their own, as the children of a table holder.
std::vector<engine::Label*> Cells(engine::RectTransform& holder, int count) {
  for (int i = 0; i < count; ++i) {
    engine::RectTransform* cell = engine::RectTransform::Create("Cell", &holder.gameObject());
    // A marker text: a cell that still reads "layout" afterwards was left alone, while an empty
    // one was cleared.
    cell->gameObject().AddComponent<engine::Label>()->text("layout");
  }
  // Collected by the button's own function, so the indexes used in the tests follow the same order
  // as in the popup.
  return HelpButtonRegularka::Cells(&holder);
}
std::string Gold(int v) { return "<sprite name=\"gold\">" + std::to_string(v); }

TEST_F(Running, TheHelpButtonWritesTheRewardTables) {
  Open();
  // The tables are filled from the controller's rewards, so both lists have to be there before the
  // button is tapped.
  ASSERT_TRUE(Run([&] { return Cups().Rewards() && Cups().RewardsWeek(); }, 300)) << "loaded with the week";
  Click(page->_help->gameObject());
  ASSERT_TRUE(Run([&] { return !Tamvire::Game::Popups::PopupsManager::Instance()->Stack().empty(); }, 100));
  auto* popup = Tamvire::Game::Popups::PopupsManager::Instance()->Stack().front()->As<Tamvire::Game::Popups::BasePopup>();
  ASSERT_EQ(popup->Type(), Tamvire::Game::PopupType::HelpRegularkaPopup);
  // Titled in the player's language, not with the popup's internal name.
  EXPECT_TRUE(Run([&] { return popup->_basePopupControls.title->text() == Loc("regularka.help.title"); }, 50))
      << popup->_basePopupControls.title->text();
  const auto week = HelpButtonRegularka::Cells(popup->GetHolder("Table2"));
  // One header row and ten rows of a number and twelve values: 120 values, here 121 to 240. The
  // first cell after the header is index 13, and its first value is at 14.
  ASSERT_EQ(week.size(), 11u * 13u);
  EXPECT_EQ(week[13]->text(), "1");
  EXPECT_EQ(week[14]->text(), Gold(121)) << "the week list starts at value 121";
  EXPECT_EQ(week.back()->text(), Gold(240));

  // 120 values in 11 rows of 13: the header stays, row r holds values 12(r-1)+1 to 12r.
  engine::RectTransform* holder = engine::RectTransform::Create("Holder", &page->gameObject());
  auto cells = Cells(*holder, 11 * 13);
  std::vector<int> values(120);
  std::iota(values.begin(), values.end(), 1);
  HelpButtonRegularka::FillRegular(cells, &values);
  EXPECT_EQ(cells[12]->text(), "layout");
  EXPECT_EQ(cells[13 * 2]->text(), "2");
  // Row 2 starts at index 26 with its number; its first value is 12 * (2 - 1) + 1 = 13.
  EXPECT_EQ(cells[13 * 2 + 1]->text(), Gold(13));
  EXPECT_EQ(cells.back()->text(), Gold(120));
  // A short list leaves the cells after its last value empty.
  values.resize(5);
  HelpButtonRegularka::FillRegular(cells, &values);
  EXPECT_EQ(cells[13 + 5]->text(), Gold(5));
  EXPECT_EQ(cells[13 + 6]->text(), "");
  EXPECT_EQ(cells[13 * 3]->text(), "3") << "row numbers are written all the same";
  // A null list is allowed and works like an empty one: the value cells are cleared.
  HelpButtonRegularka::FillRegular(cells, nullptr);
  EXPECT_EQ(cells[14]->text(), "");
}

TEST_F(Running, TheCaptainsTableWritesTheRoomBands) {
  Open();
  engine::RectTransform* holder = engine::RectTransform::Create("Holder", &page->gameObject());
  // A header and two rows, each of one leading cell and six room columns.
  auto cells = Cells(*holder, 3 * 7);
  HelpButtonRegularka::CaptainPartyCupDto low, top;
  low.AvgCapLevelMin = 1;
  low.AvgCapLevelMax = 4;
  top.AvgCapLevelMin = 5;
  // The rooms are passed by pointer, so both have to live until the call returns. Two rooms and
  // three values leave columns over, which shows how the gaps are filled.
  HelpButtonRegularka::FillCaptains(cells, {&low, &top}, {7, 8, 9}, HelpButtonRegularka::FormatDiamond);
  EXPECT_EQ(cells[0]->text(), "layout");
  EXPECT_EQ(cells[1]->text(), "1-4");
  EXPECT_EQ(cells[2]->text(), "5-") << "no upper bound";
  // Empty and not "layout": unused header columns are cleared, while the corner cell 0 is never
  // written.
  EXPECT_EQ(cells[3]->text(), "") << "fewer than six rooms";
  EXPECT_EQ(cells[7]->text(), "1");
  EXPECT_EQ(cells[8]->text(), "<sprite name=\"diamond\">7");
  // The values 7, 8 and 9 fill cells 8 to 10, so cell 11 is the first without one. Row 2 starts at
  // 14 and gets its number although it has no values.
  EXPECT_EQ(cells[11]->text(), "");
  EXPECT_EQ(cells[14]->text(), "2");
}

}  // namespace
}  // namespace regular_test

namespace regular_test {
namespace {

struct Processing : RegularCupsPageTest {
  Processing() : RegularCupsPageTest("regular-processing") {}
};

TEST_F(Processing, AProcessingAnswerShowsTheWaitingMarkerAndRetries) {
  client.Peer().Script("RegularCup/GetCurrent", {ScriptedAnswer::BadRequest({{"", {"processing"}}}),
                                                 ScriptedAnswer::BadRequest({{"", {"processing"}}})});
  // Open cannot be used here: it waits for a week, and a "processing" answer brings none.
  PageNavigatorManager::Instance()->GotoPage(NavigationPageTypes::Regularka);
  ASSERT_TRUE(Run([&] { return Sent("RegularCup/GetCurrent") > 0; }, 600));
  page = engine::GameObject::FindObjectOfType<RegularCupsPage>(true);
  ASSERT_NE(page, nullptr);
  ASSERT_TRUE(Run([&] { return Shown(page->_resultsWait); }, 300));
  // No week is held while the server is processing, so code reading the page has to expect null at
  // this point.
  EXPECT_EQ(page->Week(), nullptr);
  // The fixture's week after the second "processing", 2 to 5 s apart.
  client.Peer().Script("RegularCup/GetCurrent", {ScriptedAnswer::BadRequest({{"", {"processing"}}}),
                                                 ScriptedAnswer::Json(200, R"({"State": 2, "CurrentDay": 2,
    "NextStepAt": "@utc+600", "Cups": [{"Day": -1, "RoomNumber": 1, "Participants": []},
                                       {"Day": 2, "RoomNumber": 1, "MinFootballPower": 0, "Participants": []}]})")});
  const std::size_t before = Sent("RegularCup/GetCurrent");
  // Longer than the longest pause of 5 s, so at least one retry is due by then.
  RunSeconds(5.5);
  EXPECT_TRUE(client.StepUntilRequested("RegularCup/GetCurrent", before + 1, hockey_test::ShellHarness::kRealTimeBound,
                                        [&] { SyncClock(); }))
      << "retried within 5 s";
  ASSERT_TRUE(Run([&] { return page->Week() != nullptr; }, 600));
  RunSeconds(0.5);
  EXPECT_FALSE(Shown(page->_resultsWait));
  EXPECT_TRUE(Shown(page->_participate));
}

}  // namespace
}  // namespace regular_test

namespace regular_test {
namespace {

TEST_F(Registration, TheMainScreenTimerOpensThePage) {
  auto* main = Tamvire::Game::Views::MainScreen::Instance();
  ASSERT_NE(main, nullptr);
  ASSERT_TRUE(main->_regularkaTimer);
  // The tap target is the timer's parent object, which holds the label and is the part shown or
  // hidden.
  engine::GameObject* timer = main->_regularkaTimer->gameObject().parent();
  ASSERT_NE(timer, nullptr);
  ASSERT_TRUE(Run([&] { return timer->activeInHierarchy(); }, 200)) << "registration is open at the sign-in";
  Click(*timer);
  ASSERT_TRUE(Run([] { return PageNavigatorManager::Instance()->SelectedPage() == NavigationPageTypes::Regularka; },
                  300));
  ASSERT_TRUE(Run([&] { return Sent("RegularCup/GetCurrent") > 0; }, 300));
}

}  // namespace
}  // namespace regular_test

namespace regular_test {
namespace {

TEST_F(Running, TheHubMovesTheHeldWeekThroughItsSteps) {
  Open();
  // The end of the day's cups: the week is finished, the waiting marker shown.
  ASSERT_TRUE(client.Peer().Hub().PushFixture("EndOfRegularCup"));
  // The hub message alone changes the state; no request has to be answered first.
  ASSERT_TRUE(Run([&] { return page->Week()->State == State::Finished; }, 300));
  EXPECT_TRUE(Shown(page->_resultsWait2));

  // The start of registration: the end goes to the controller, the same week
  // object is filled in registration.
  ASSERT_TRUE(client.Peer().Hub().PushFixture("StartRegistrationRegularCup"));
  ASSERT_TRUE(Run([&] { return page->Week()->State == State::Registration; }, 300));
  // The fixture's end of registration, noon on that day. Both sides are compared as Unix seconds,
  // so fractions of a second play no part.
  const engine::DateTime end = *engine::DateTime::TryCreate(2026, 12, 31, 12);
  ASSERT_TRUE(Cups().EndRegistrationDT().has_value());
  EXPECT_EQ(GameTimer::ToUnixTimeStamp(*Cups().EndRegistrationDT()), GameTimer::ToUnixTimeStamp(end));
  // Compares pointers: page and controller share one week object, so a hub message that updates it
  // reaches both.
  EXPECT_EQ(page->Week(), Cups().Week());
  EXPECT_EQ(Text(page->_selfStatus), Loc("regularka.tip.youRegistered"));
}

}  // namespace
}  // namespace regular_test

/*
 * Runs the captains' cup view inside a signed-in client and checks what it shows after clicks, hub
 * messages, server answers and clock changes. OpenCup brings the client to a loaded week and sets
 * the page and view pointers that the tests then use; the processing test takes the same path by
 * hand, because its week is not there at first. Each scenario has its own small fixture class that
 * passes the name on to the harness. Tests change the situation through the scripted server, or by
 * editing the live week and calling FillPage or ShowDetails. Round numbers, round length and time
 * zone outlive a single test, so they are reset or put back.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/ScreenOpenStep.h"
#include "app/composition/ClientComposition.h"
#include "competitions/cups/renderers/CupTeamItemRenderer.h"
#include "competitions/regular/RegularCupTeamItemRendererCalendar.h"
#include "data/json/Json.h"
#include "engine/core/GameObject.h"
#include "engine/events/LifetimeToken.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Input.h"
#include "engine/ui/Label.h"
#include "engine/ui/RecyclingListView.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiSystem.h"
#include "engine/util/Random.h"
#include "game/party/CaptainPartyController.h"
#include "party/captain/CaptainPartyPage.h"
#include "party/captain/CaptainsPartyRegularkaView.h"
#include "party/captain/CaptainsWeekHistoryPage.h"
#include "shell/popups/BasePopup.h"
#include "shell/popups/PopupsManager.h"
#include "shell/root/GameRoot.h"
#include "shell/session/GameData.h"
#include "tests/harness/ShellHarness.h"
#include "toolkit/events/EventsManager.h"
#include "toolkit/locale/LocaleManager.h"
#include "toolkit/locale/UITextLocalizator.h"
#include "toolkit/timer/GameTimer.h"
#include "toolkit/widgets/CustomDropDown.h"

// The captains' weekly cup view on the captain party page's missions tab,
// in the signed-in client against the stand-in server, driven by pointer
// events and the hub.
namespace captains_cup_view_test {
namespace {

using Tamvire::Game::NavigationPageTypes;
using Tamvire::Game::ScreenName;
using Tamvire::Game::Controllers::CaptainPartyController;
using Tamvire::Game::Views::Pages::CaptainPartyPage;
using Tamvire::Game::Views::Pages::CaptainsPartyRegularkaView;
using Tamvire::Game::Views::Renderers::CupTeamItemRenderer;
using Tamvire::Game::Views::Renderers::RegularCupTeamItemRendererCalendar;
using View = CaptainsPartyRegularkaView;
using Participant = View::Participant;
using CupState = Network::Data::ResultModels::Dtos::RegularCupState;

// A participant with this party id makes a room the captain's own, and a member with the user id
// below makes him registered. The two are separate: a party can be listed without him among its
// members.
constexpr const char* kOwnParty = "c2000000-0000-4000-8000-000000000001";
constexpr const char* kMe = "5d6e7f80-91a2-4b3c-8d4e-5f60718293a4";

std::string Text(std::string_view key) { return ZRTools::Localization::LocaleManager::Instance().GetText(key); }
std::string Text(std::string_view key, std::initializer_list<engine::FormatArg> args) {
  return ZRTools::Localization::LocaleManager::Instance().GetText(key, args);
}
// The text must be a well-formed id, since the parsed result is dereferenced at once.
engine::Guid Id(const char* text) { return *engine::Guid::TryParse(text); }

class CaptainsCupViewTest : public ::testing::Test {
 protected:
  // The harness is built first, from the options of the scenario; the UI system and the templates
  // follow in the body, before any test signs in.
  explicit CaptainsCupViewTest(std::string scenario) : client(Options(std::move(scenario))) {
    engine::UiSystem::Install();
    app::ClientComposition::RegisterTemplates();
    // The round values are class-wide: every test starts from none.
    View::DetailsRoundNum = 0;
    View::DetailsRoundNumDesired = 0;
  }
  static hockey_test::HarnessOptions Options(std::string scenario) {
    hockey_test::HarnessOptions options;
    options.composition = std::make_shared<app::ClientComposition>();
    options.scenario = std::move(scenario);
    return options;
  }
  // Signs in, opens the page as --open does and goes to the missions tab,
  // whose cup view loads the week.
  void OpenCup() {
    ASSERT_TRUE(client.StartSignedIn());
    // The page is opened only after the main screen is ready, and the step is then driven frame by
    // frame until it ends one way or the other.
    ASSERT_TRUE(client.StepUntil([] { return app::ScreenOpenStep::MainReady(); }, 600));
    app::ScreenOpenStep step(ScreenName::Page(NavigationPageTypes::PartyCaptains));
    ASSERT_TRUE(client.StepUntil([&step] {
      step.AfterFrame();
      return !step.Pending();
    }, 400));
    ASSERT_EQ(step.state(), app::ScreenOpenStep::State::Shown) << step.Error();
    page = CaptainPartyPage::Instance();
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(client.StepUntil([] { return !CaptainPartyPage::LoopLockIsLoading; }, 400)) << "the party answered";
    view = page->_regularka.Get();
    ASSERT_NE(view, nullptr);
    // Earlier requests are dropped before the click, so the GetCurrent awaited below is one that
    // opening the tab caused.
    client.Peer().ClearRequests();
    Click(page->_toggleMission);
    ASSERT_TRUE(page->_regularkaView->activeSelf()) << "the cup takes the missions tab";
    ASSERT_TRUE(client.StepUntilRequested("CaptainParty/GetCurrent"));
    // The room number stays -1 until a week has filled the table, which makes it the sign that the
    // load is done. The request alone would only show that the question was sent.
    ASSERT_TRUE(client.StepUntil([&] { return view->GlobalTableRoomN() != -1; }, 400)) << "the week is shown";
  }
  // Clicks as a player would, with a press and a release at the middle of the object. The object
  // must be visible together with all its parents. The middle is taken after five frames, so that
  // a layout change from an earlier step has been applied, and the frames after the release let
  // the click take effect.
  void Click(const engine::GameObject& object) {
    ASSERT_TRUE(object.activeInHierarchy()) << object.name() << " is not shown";
    client.Driver().Step(5);
    const engine::Vector2 at = engine::RectTransform::Of(&object)->WorldRect().center();
    engine::Input::FeedPointerDown(at);
    client.Driver().Step(1);
    engine::Input::FeedPointerUp(at);
    client.Driver().Step(2);
  }
  template <class T>
  void Click(const engine::Handle<T>& part) {
    ASSERT_TRUE(part);
    Click(part->gameObject());
  }
  // Looks at the part's own flag only: a button inside a hidden block still counts as shown, and
  // an empty handle counts as hidden.
  static bool Shown(const engine::Handle<engine::Button>& button) { return button && button->gameObject().activeSelf(); }
  static bool Shown(const engine::Handle<engine::GameObject>& object) { return object && object->activeSelf(); }
  // Reads the arguments given to the label's localizer and not the translated text, so the checks
  // hold in any language. The arguments "2" and "3" come out as "2 of 3", and a label without
  // arguments gives an empty text.
  static std::string Args(const engine::Handle<engine::Label>& label) {
    const auto& args = label->GetComponent<ZRTools::Helpers::UITextLocalizator>()->Args();
    std::string joined;
    if (!args) return joined;
    for (const auto& arg : *args) joined += (joined.empty() ? "" : " of ") + arg;
    return joined;
  }
  // The names the table's shown rows draw, top to bottom.
  static std::vector<std::string> RowNames(engine::RecyclingListView& list) {
    std::vector<std::string> names;
    for (int i = 0; i < list.RowCount(); ++i) {
      engine::GameObject* row = list.RowAt(i);
      // A row without an object is not drawn at the moment and is left out, so the result can be
      // shorter than the list.
      if (row == nullptr) continue;
      if (auto* renderer = row->GetComponent<CupTeamItemRenderer>()) names.push_back(renderer->_name->text());
    }
    return names;
  }
  static CaptainPartyController& Controller() {
    return *Tamvire::Game::GameRoot::Instance()->GetController<CaptainPartyController>();
  }
  // Builds the hub payload for one member, an array with a single object. The texts are pasted in
  // as they are, so a name must not hold quotes or backslashes.
  static std::string MemberEvent(const char* user, const char* party, const char* name, int room) {
    return std::string("[{\"UserId\": \"") + user + "\", \"PartyId\": \"" + party +
           "\", \"FootballPower\": 500, \"PartyName\": \"" + name + "\", \"RoomN\": " + std::to_string(room) + "}]";
  }
  // The pointer leads into the cup's own list. It must be fetched again after a message or a load
  // that may have changed the list.
  const Participant* Find(const View::CaptainPartyCupDto& cup, const char* party) const {
    for (const auto& p : *cup.Participants) {
      if (p.PartyId == Id(party)) return &p;
    }
    return nullptr;
  }
  // A weekly cup is marked by day -1, and any other day makes it a daily one. With several daily
  // cups for a room the first in the list is returned.
  View::CaptainPartyCupDto* CupOf(int room, bool weekly) const {
    for (auto& cup : *view->Week()->Cups) {
      if (cup.RoomNumber == room && (cup.Day == -1) == weekly) return &cup;
    }
    return nullptr;
  }

  hockey_test::ShellHarness client;
  // Both stay null until the page has been opened, and neither is owned by the fixture.
  CaptainPartyPage* page = nullptr;
  View* view = nullptr;
};

class CapPartyCup : public CaptainsCupViewTest {
 protected:
  CapPartyCup() : CaptainsCupViewTest("cap-party-cup") {}
};
class CapCupRunning : public CaptainsCupViewTest {
 protected:
  CapCupRunning() : CaptainsCupViewTest("cap-cup-running") {}
};
class CapCupWait : public CaptainsCupViewTest {
 protected:
  CapCupWait() : CaptainsCupViewTest("cap-cup-wait") {}
};
class CapCupProcessing : public CaptainsCupViewTest {
 protected:
  CapCupProcessing() : CaptainsCupViewTest("cap-cup-processing") {}
};
class CapCupRooms : public CaptainsCupViewTest {
 protected:
  CapCupRooms() : CaptainsCupViewTest("cap-cup-rooms") {}
};

// The scenario's week after the signed-in captain registered: the party in
// room 2's daily and weekly cups with his one member.
std::string RegisteredWeek() {
  // Needs a loaded week in the controller, because the answer is built from it.
  auto& week = *Tamvire::Game::GameRoot::Instance()->GetController<CaptainPartyController>()->Week;
  Network::Data::DataModels::Party::CaptainPartyCupWeekDto copy = week;
  // Copying the week copies only the pointer to its cups. Without a list of its own the push below
  // would add the daily cup to the live week, and the view would know of the registration before
  // the server told it.
  copy.Cups = std::make_shared<std::vector<View::CaptainPartyCupDto>>(*week.Cups);
  Participant own;
  own.PartyId = Id(kOwnParty);
  own.PartyName = "Ice Captains";
  Participant::Member me;
  me.UserId = Id(kMe);
  me.FootballPower = 1000;
  own.MemberUsers = std::make_shared<std::vector<Participant::Member>>(1, me);
  own.Points = 0;
  own.TotalGoals = 0;
  own.PassedGoals = 0;
  View::CaptainPartyCupDto daily;
  daily.Day = copy.CurrentDay;
  daily.RoomNumber = 2;
  // The party's average level of 20 lies outside this range. If the view opens room 2 all the
  // same, it does so because the party is listed there and not because of its level.
  daily.AvgCapLevelMin = 21;
  daily.AvgCapLevelMax = 40;
  daily.Participants = std::make_shared<std::vector<Participant>>(1, own);
  copy.Cups->push_back(daily);
  for (auto& cup : *copy.Cups) {
    // The weekly cup gets a new list instead of a changed one, as the copied cup still shares its
    // participants with the live week.
    if (cup.Day == -1 && cup.RoomNumber == 2) cup.Participants = std::make_shared<std::vector<Participant>>(1, own);
  }
  return data::json::Serialize(copy);
}

// Registration open, the party not registered: the common header offers the
// registration; a click registers, reloads and shows room 2's own header;
// the hub's registrations and leaves patch the room.
TEST_F(CapPartyCup, ParticipateShowsTheOwnRoomAndTheHubPatchesIt) {
  OpenCup();
  EXPECT_EQ(view->_headTimerMode->text(), Text(View::LocTimerWaitStart));
  EXPECT_EQ(view->_headPower->text(), "-");
  // Without a registered member the attendance is 0 of 6 and the penalty is already at its highest
  // value, 75.
  EXPECT_EQ(view->_headAttendance->text(), Text(View::LocAttendance) + ": 0/6");
  EXPECT_EQ(view->_headDebuf->text(), Text(View::LocPenalty, {75}));
  EXPECT_EQ(view->_rooms->options().size(), 3u);
  EXPECT_EQ(view->GlobalTableRoomN(), 1) << "average level 20: room 1 by its range";
  EXPECT_TRUE(Shown(view->_globalTableNoTeams));
  ASSERT_TRUE(Shown(view->_btnParticipate));
  EXPECT_FALSE(Shown(view->_btnLeave));

  // The answer is set before the click, so the reload that follows the registration already finds
  // the party in room 2.
  client.Peer().Route("CaptainParty/GetCurrent", peer::ScriptedAnswer::Json(200, RegisteredWeek()));
  client.Peer().ClearRequests();
  Click(view->_btnParticipate);
  ASSERT_TRUE(client.StepUntilRequested("CaptainParty/Participate"));
  ASSERT_TRUE(client.StepUntilRequested("CaptainParty/GetCurrent"));
  // The new header text is awaited because the answer is handled some time after the request was
  // seen.
  ASSERT_TRUE(client.StepUntil([&] { return view->_headTimerMode->text() == Text(View::LocSelfTitleCupWaiting); }, 400));
  // Options count from 0 and rooms from 1, so option 1 is room 2.
  EXPECT_EQ(view->_rooms->value(), 1) << "room 2 selected";
  EXPECT_EQ(view->GlobalTableRoomN(), 2);
  EXPECT_FALSE(Shown(view->_btnParticipate));
  EXPECT_TRUE(Shown(view->_btnLeave)) << "the signed-in captain is registered";
  EXPECT_EQ(view->_headAttendance->text(), Text(View::LocAttendance) + ": 1/6");
  EXPECT_EQ(view->_headDebuf->text(), Text(View::LocPenalty, {75}));
  // One member with 1000 power and a penalty of 75 percent leaves 1000 × 0.25 = 250.
  EXPECT_EQ(view->_headPower->text(), "250");

  // A party not listed yet: added to both cups of the room with zero
  // counters and no number; the table keeps its scroll position.
  const float scroll = view->_scroll->ScrollPosition();
  // The party's id is new to the week, so the message has to create a row and not just add a
  // member to one.
  const char* newParty = "c2000000-0000-4000-8000-0000000000aa";
  const char* user = "d0000000-0000-4000-8000-0000000000aa";
  ASSERT_TRUE(client.Peer().Hub().Push("NewRegularCupCapParticipant", MemberEvent(user, newParty, "<i>New</i> Party", 2)));
  ASSERT_TRUE(client.StepUntil([&] { return view->GlobalTable().size() == 2u; }, 400));
  client.Driver().Step(3);
  // The markup in the name must be drawn as plain text, so the expected row holds the escaped
  // form.
  EXPECT_EQ(RowNames(*view->_scroll), (std::vector<std::string>{"Ice Captains", engine::EscapeRichText("<i>New</i> Party")}));
  EXPECT_FLOAT_EQ(view->_scroll->ScrollPosition(), scroll);
  // One message has to reach two cups, the weekly and the daily one of the same room. Both are
  // searched, since updating only one would leave the other table behind.
  for (bool weekly : {true, false}) {
    const Participant* added = Find(*CupOf(2, weekly), newParty);
    ASSERT_NE(added, nullptr);
    EXPECT_EQ(added->Points, 0);
    EXPECT_EQ(added->Wins, 0);
    // No number is different from number 0: the party has not been given a place in the draw by
    // this message.
    EXPECT_FALSE(added->Number.has_value());
    EXPECT_EQ(added->MemberUsers->size(), 1u);
  }
  // The same user again adds nobody; an unknown room changes nothing.
  ASSERT_TRUE(client.Peer().Hub().Push("NewRegularCupCapParticipant", MemberEvent(user, newParty, "New Party", 2)));
  // Neither this message nor the one before may change anything. The counts at the end of the test
  // cover both.
  ASSERT_TRUE(client.Peer().Hub().PushFixture("NewRegularCupCapParticipant"));
  // The last member leaving keeps the row, with no member.
  ASSERT_TRUE(client.Peer().Hub().Push("NewRegularCupCapLeave", MemberEvent(user, newParty, "New Party", 2)));
  ASSERT_TRUE(client.StepUntil([&] { return Find(*CupOf(2, false), newParty)->MemberUsers->empty(); }, 400));
  EXPECT_EQ(Find(*CupOf(2, true), newParty)->MemberUsers->size(), 0u);
  EXPECT_EQ(CupOf(2, false)->Participants->size(), 2u) << "the row stays";
  // The scenario's three cups and the daily one added by RegisteredWeek make four. A cup created
  // for the unknown room would make it five.
  EXPECT_EQ(view->Week()->Cups->size(), 4u) << "room 58 of the fixture is not in the week";
}

// The own-party header over the number of registered members.
TEST_F(CapPartyCup, TheHeaderPenaltyAndPowerByAttendance) {
  OpenCup();
  // This copy keeps the week as it was loaded. Every case starts from it with a new list of cups,
  // so the daily cup of one case does not stay for the next.
  const View::CaptainPartyCupWeekDto base = *view->Week();
  struct Case {
    int members;
    int penalty;
    std::string power;
  };
  // Each missing member costs 25 percent, up to 75. Six members give 6000 in full, five give 5000
  // × 0.75 = 3750, four give 4000 × 0.5 = 2000, three give 3000 × 0.25 = 750. Two would reach 100
  // percent without the limit but still keep a quarter, 500. Thousands are set apart with a space.
  for (const Case& c : {Case{6, 0, "6 000"}, Case{5, 25, "3 750"}, Case{4, 50, "2 000"}, Case{3, 75, "750"},
                        Case{2, 75, "500"}}) {
    auto week = std::make_shared<View::CaptainPartyCupWeekDto>(base);
    week->Cups = std::make_shared<std::vector<View::CaptainPartyCupDto>>(*week->Cups);
    Participant own;
    own.PartyId = Id(kOwnParty);
    own.MemberUsers = std::make_shared<std::vector<Participant::Member>>();
    for (int i = 0; i < c.members; ++i) own.MemberUsers->push_back(Participant::Member{});
    for (auto& m : *own.MemberUsers) m.FootballPower = 1000;
    View::CaptainPartyCupDto daily;
    daily.Day = week->CurrentDay;
    // Room 3 is neither the first room nor the one for the party's level, so the check on the room
    // below can only pass through the party's place in it.
    daily.RoomNumber = 3;
    daily.Participants = std::make_shared<std::vector<Participant>>(1, own);
    week->Cups->push_back(daily);
    // The week is handed to the view directly, so no server answer has to be awaited and the texts
    // can be read at once.
    view->FillPage(week);
    EXPECT_EQ(view->_headDebuf->text(), Text(View::LocPenalty, {c.penalty})) << c.members;
    EXPECT_EQ(view->_headPower->text(), c.power) << c.members;
    EXPECT_EQ(view->_headAttendance->text(), Text(View::LocAttendance) + ": " + std::to_string(c.members) + "/6");
    EXPECT_EQ(view->GlobalTableRoomN(), 3) << "the room holding the party comes first";
  }
}

// The countdown labels and the registration buttons by situation.
TEST_F(CapPartyCup, TheCountdownLabelsAndButtons) {
  OpenCup();
  const View::CaptainPartyCupWeekDto base = *view->Week();
  struct Case {
    CupState state;
    // The first flag puts the party into the daily cup, and the second puts the signed-in captain
    // among its members. Listed without him, the party has its own header but is still offered the
    // registration.
    bool own;
    bool registered;
    bool skipped;
    // This becomes the view's desired round number. With three participants, one due round leaves
    // the party playing, while three make it wait for the others. A skipped cup waits from the
    // start.
    int roundsDue;
    std::string_view label;
    bool participate;
    bool leave;
  };
  const Case cases[] = {
      {CupState::WaitRegistration, false, false, false, 0, View::LocTimerWaitRegistration, false, false},
      {CupState::Registration, false, false, false, 0, View::LocTimerWaitStart, true, false},
      {CupState::Registration, true, true, false, 0, View::LocSelfTitleCupWaiting, false, true},
      {CupState::Registration, true, false, false, 0, View::LocSelfTitleCupWaiting, true, false},
      {CupState::CupsRunning, false, false, false, 0, View::LocTimerCupRunning, false, false},
      {CupState::CupsRunning, true, true, false, 1, View::LocSelfTitleCupRunning, false, false},
      {CupState::CupsRunning, true, true, false, 3, View::LocSelfTitleWaitOther, false, false},
      {CupState::CupsRunning, true, true, true, 0, View::LocSelfTitleWaitOther, false, false},
  };
  for (const Case& c : cases) {
    // Each case works on its own copy of the week and its own list of cups. State and cups are
    // changed here without touching the copy the next case starts from.
    auto week = std::make_shared<View::CaptainPartyCupWeekDto>(base);
    week->State = c.state;
    week->Cups = std::make_shared<std::vector<View::CaptainPartyCupDto>>(*week->Cups);
    View::CaptainPartyCupDto daily;
    daily.Day = week->CurrentDay;
    daily.RoomNumber = 1;
    daily.AvgCapLevelMin = 1;
    daily.Skipped = c.skipped;
    // All three participants are blank at first. For an own party the front one is given the
    // party's id; otherwise nobody in the room is recognised.
    daily.Participants = std::make_shared<std::vector<Participant>>(3);
    if (c.own) {
      Participant& own = daily.Participants->front();
      own.PartyId = Id(kOwnParty);
      own.MemberUsers = std::make_shared<std::vector<Participant::Member>>(1);
      if (c.registered) own.MemberUsers->front().UserId = Id(kMe);
    }
    week->Cups->push_back(daily);
    // Must be set before FillPage, because the label checked below is chosen during that call.
    View::DetailsRoundNumDesired = c.roundsDue;
    view->FillPage(week);
    EXPECT_EQ(view->_headTimerMode->text(), Text(c.label)) << static_cast<int>(c.state) << c.own << c.roundsDue;
    EXPECT_EQ(Shown(view->_btnParticipate), c.participate) << static_cast<int>(c.state) << c.own << c.registered;
    EXPECT_EQ(Shown(view->_btnLeave), c.leave) << static_cast<int>(c.state) << c.own << c.registered;
    EXPECT_EQ(Shown(view->_headBlockWaitRight), c.state == CupState::WaitRegistration);
  }
  // The value belongs to the class and not to this view, so it is put back to zero.
  View::DetailsRoundNumDesired = 0;
}

TEST(CaptainsCupStandings, PointsGoalsDifferenceAbsentLastStable) {
  // Points, goals and goals against can each be absent, which is not the same as zero for the
  // order.
  const auto row = [](const char* name, std::optional<int> points, std::optional<int> goals, std::optional<int> passed) {
    Participant p;
    p.PartyName = name;
    p.Points = points;
    p.TotalGoals = goals;
    p.PassedGoals = passed;
    return p;
  };
  std::vector<Participant> rows{row("absent", std::nullopt, 9, 0), row("tie1", 3, 4, 4), row("goals", 3, 6, 9),
                                row("tie2", 3, 4, 4), row("diff", 3, 4, 1), row("top", 6, 0, 0),
                                row("noDiff", 3, 4, std::nullopt)};
  // Points decide first, so "top" leads without a goal. Among those with 3 points the 6 goals of
  // "goals" win although its difference is 6 - 9 = -3. With 4 goals each, the difference puts
  // "diff" (3) before the ties (0), and an absent one comes after them. "absent" has the most
  // goals but no points, so it ends last. The two ties keep the order they came in.
  View::SortStandings(rows);
  std::vector<std::string> names;
  for (const auto& p : rows) names.push_back(p.PartyName);
  EXPECT_EQ(names, (std::vector<std::string>{"top", "goals", "diff", "tie1", "tie2", "noDiff", "absent"}));
}

// Waiting for registration: the weekly table, the wait block, the countdown.
TEST_F(CapCupWait, TheWaitingWeekCountsDown) {
  OpenCup();
  EXPECT_EQ(view->_headTimerMode->text(), Text(View::LocTimerWaitRegistration));
  EXPECT_TRUE(Shown(view->_headBlockWaitRight));
  EXPECT_FALSE(Shown(view->_btnParticipate));
  // The text is empty until the countdown has been drawn for the first time, so it is awaited.
  ASSERT_TRUE(client.StepUntil([&] { return !view->_headTimer->text().empty(); }, 200));
  // The seconds run on during the test, so only the hours and minutes are compared.
  EXPECT_EQ(view->_headTimer->text().substr(0, 6), "00:00:") << view->_headTimer->text();
}

// The hub opens the registration (the week turns to it, counting to the
// payload's end), then starts the cups: the overlay and a reload at once.
TEST_F(CapCupWait, TheHubOpensTheRegistrationThenStartsTheCups) {
  OpenCup();
  ASSERT_TRUE(client.Peer().Hub().PushFixture("StartRegistrationRegularCupCap"));
  // The week object changes in place through the message; no answer from the server is involved
  // here.
  ASSERT_TRUE(client.StepUntil([&] { return view->Week()->State == CupState::Registration; }, 400));
  ASSERT_TRUE(Controller().EndRegistrationDT.has_value());
  // The controller's end of registration and the week's next step must be the same moment, or the
  // countdown would run to another time than the one the hub announced.
  EXPECT_EQ(Controller().EndRegistrationDT->ToUnixTimeSeconds(), view->Week()->NextStepAt.ToUnixTimeSeconds());
  EXPECT_EQ(view->_headTimerMode->text(), Text(View::LocTimerWaitStart));
  EXPECT_TRUE(Shown(view->_btnParticipate)) << "the common header offers it";
  // Cleared so that the request awaited below comes from the start of the cups and not from
  // loading the page.
  client.Peer().ClearRequests();
  ASSERT_TRUE(client.Peer().Hub().PushFixture("MatchesRegularCupCap"));
  ASSERT_TRUE(client.StepUntil([&] { return Shown(view->_resultsWait); }, 400));
  // Once the cups start there is no registration left to count down to, so the date must be gone.
  EXPECT_FALSE(Controller().EndRegistrationDT.has_value());
  ASSERT_TRUE(client.StepUntilRequested("CaptainParty/GetCurrent")) << "the countdown ran out: a reload";
}

// "processing" shows the overlay and reloads every 2 to 5 s until a week comes.
TEST_F(CapCupProcessing, ProcessingShowsTheOverlayAndReloadsUntilAWeekComes) {
  // A fixed seed makes the random waits between the reloads the same in every run.
  engine::Random::Seed(7);
  // OpenCup is not used here: it waits until a week is shown, and by then the overlay under test
  // would be gone.
  ASSERT_TRUE(client.StartSignedIn());
  ASSERT_TRUE(client.StepUntil([] { return app::ScreenOpenStep::MainReady(); }, 600));
  app::ScreenOpenStep step(ScreenName::Page(NavigationPageTypes::PartyCaptains));
  ASSERT_TRUE(client.StepUntil([&step] {
    step.AfterFrame();
    return !step.Pending();
  }, 400));
  page = CaptainPartyPage::Instance();
  view = page->_regularka.Get();
  ASSERT_TRUE(client.StepUntil([] { return !CaptainPartyPage::LoopLockIsLoading; }, 400));
  Click(page->_toggleMission);
  ASSERT_TRUE(client.StepUntil([&] { return Shown(view->_resultsWait); }, 400)) << "the overlay while processing";
  // The overlay is up while no room is chosen yet, so the table has not been filled with a
  // half-known week.
  EXPECT_EQ(view->GlobalTableRoomN(), -1);
  const std::int64_t shown = GameTimer::TimeStamp();
  ASSERT_TRUE(client.StepUntil([&] { return view->GlobalTableRoomN() != -1; }, 1200)) << "a later reload fills";
  const std::int64_t waited = GameTimer::TimeStamp() - shown;
  // The stamps are whole seconds, so a wait of 5 seconds can read as 6.
  EXPECT_GE(waited, 2);
  EXPECT_LE(waited, 6);
  EXPECT_FALSE(Shown(view->_resultsWait));
  // The requests were not cleared in this test, so the number covers all that were sent since the
  // client started.
  EXPECT_EQ(client.Peer().Requests("CaptainParty/GetCurrent").size(), 3u);
}

// A step date beyond ten days reloads once, then on the back-off, not per fill.
TEST_F(CapPartyCup, AFarStepDateReloadsOnceThenBacksOff) {
  OpenCup();
  auto far = *view->Week();
  far.NextStepAt = GameTimer::GetUtcDateTime().AddDays(20);
  // The reloaded week carries the same far date. The reload therefore does not cure the situation,
  // and a view that asked again after each fill would never stop.
  client.Peer().Route("CaptainParty/GetCurrent", peer::ScriptedAnswer::Json(200, data::json::Serialize(far)));
  client.Peer().ClearRequests();
  // The date is changed in the live week. The countdown reads it on its own, which starts the
  // first reload.
  view->Week()->NextStepAt = far.NextStepAt;
  ASSERT_TRUE(client.StepUntilRequested("CaptainParty/GetCurrent"));
  const std::int64_t first = GameTimer::TimeStamp();
  // A date this far away is shown as zero and not as 480 hours.
  EXPECT_EQ(view->_headTimer->text(), "00:00:00");
  ASSERT_TRUE(client.StepUntil([&] { return client.Peer().Requests("CaptainParty/GetCurrent").size() == 2u; }, 1500));
  // At one request per fill the second would follow within moments, so a gap of at least 4 seconds
  // shows that the wait is kept.
  EXPECT_GE(GameTimer::TimeStamp() - first, 4) << "the second reload waits for the back-off";
}

// A reload that fails with anything but "processing" is tried again on the
// back-off, and the waiting overlay stays until a fill.
TEST_F(CapPartyCup, AFailedReloadIsRetriedOnTheBackOff) {
  OpenCup();
  client.Peer().Route("CaptainParty/GetCurrent", peer::ScriptedAnswer::Json(500, "{}"));
  client.Peer().ClearRequests();
  // A step date 5 seconds in the past means that the countdown has run out, which makes the view
  // reload.
  view->Week()->NextStepAt = GameTimer::GetUtcDateTime().AddSeconds(-5);
  ASSERT_TRUE(client.StepUntilRequested("CaptainParty/GetCurrent"));
  EXPECT_TRUE(Shown(view->_resultsWait));
  ASSERT_TRUE(client.StepUntil([&] { return client.Peer().Requests("CaptainParty/GetCurrent").size() == 2u; }, 1500))
      << "retried";
  // Nothing has been filled since the first failure, so the overlay must not have gone away
  // between the two attempts.
  EXPECT_TRUE(Shown(view->_resultsWait));
}

// Three rooms, then four: the options follow the count and each option shows
// its room; the same count leaves the options as they are.
TEST_F(CapCupRooms, TheRoomsFollowTheWeeksRoomCount) {
  OpenCup();
  ASSERT_EQ(view->_rooms->options().size(), 3u);
  auto options = view->_rooms->options();
  // The changed text serves as a mark: it is lost when the options are built again and stays when
  // they are left alone.
  options[0].text = "kept";
  view->_rooms->options(options);
  view->LoadAndShow();
  ASSERT_TRUE(client.StepUntil([&] { return view->_rooms->options().size() == 4u; }, 400));
  EXPECT_NE(view->_rooms->options()[0].text, "kept") << "rebuilt for another count";
  options = view->_rooms->options();
  options[0].text = "kept";
  view->_rooms->options(options);
  // The number of requests is remembered before the call, and a larger number later proves that
  // this load was really asked for.
  const std::size_t asked = client.Peer().Requests("CaptainParty/GetCurrent").size();
  view->LoadAndShow();
  ASSERT_TRUE(client.StepUntil([&] { return client.Peer().Requests("CaptainParty/GetCurrent").size() > asked; }, 400));
  // With an equal room count nothing visible changes that could be awaited, so a few frames are
  // given for the answer to be applied.
  client.Driver().Step(10);
  EXPECT_EQ(view->_rooms->options()[0].text, "kept") << "the same count is not rebuilt";
  for (int option = 0; option < 4; ++option) {
    // Setting the option has to switch the table in the same call; no frame is stepped before the
    // check.
    view->_rooms->value(option);
    EXPECT_EQ(view->GlobalTableRoomN(), option + 1);
  }
  // The loop ends on the fourth option, so this is the table of room 4, the room that came with
  // the second load.
  ASSERT_EQ(view->GlobalTable().size(), 1u);
  EXPECT_EQ(view->GlobalTable()[0].PartyName, "Top Party");
}

// The hub's end of day: days 1 to 6 wait for the next load, day 7 leaves the cup.
TEST_F(CapCupRunning, TheEndOfTheDayWaitsOrLeavesTheCup) {
  OpenCup();
  // The day is set in the live week, and the same hub message is sent both times. What the view
  // does therefore depends on the week's day.
  view->Week()->CurrentDay = 6;
  ASSERT_TRUE(client.Peer().Hub().PushFixture("EndOfRegularCupCap"));
  ASSERT_TRUE(client.StepUntil([&] { return Shown(view->_resultsWait2); }, 400));
  EXPECT_EQ(view->Week()->State, CupState::Finished);
  // With the day's cup finished the details are no longer offered, but the cup itself stays on the
  // tab until the last day.
  EXPECT_FALSE(Shown(view->_btnDetails));
  EXPECT_TRUE(page->_regularkaView->activeSelf());
  view->Week()->CurrentDay = 7;
  ASSERT_TRUE(client.Peer().Hub().PushFixture("EndOfRegularCupCap"));
  ASSERT_TRUE(client.StepUntil([&] { return !page->_regularkaView->activeSelf(); }, 400)) << "the week is over";
}

}  // namespace
}  // namespace captains_cup_view_test

namespace captains_cup_view_test {
namespace {

// Counts the round changes the open details raise.
struct RoundEvents : engine::LifetimeToken {
  // The counter is registered under its own address, and the destructor must remove it with the
  // same key, object and method. Otherwise the events manager would keep a counter that no longer
  // exists.
  RoundEvents() { ZRTools::EventsSystem::EventsManager::Instance().Add(View::EventKeyOnRoundChanged, this, &RoundEvents::On); }
  ~RoundEvents() { ZRTools::EventsSystem::EventsManager::Instance().Remove(View::EventKeyOnRoundChanged, this, &RoundEvents::On); }
  // A copy would have an address that was never registered, so copying is ruled out.
  RoundEvents(const RoundEvents&) = delete;
  RoundEvents& operator=(const RoundEvents&) = delete;
  void On() { ++count; }
  int count = 0;
};

// Adds up the points as a gauge of how many rounds the table holds. In the running scenario each
// round brings 6 in total, so 0, 6, 12 and 18 stand for none to three rounds. Absent points count
// as zero.
int PointsSum(const std::vector<Participant>& rows) {
  int sum = 0;
  for (const auto& p : rows) sum += p.Points.value_or(0);
  return sum;
}

// Round 2 of 3 is under way: the details show round 1's results and the own
// calendar, follow the clock into round 3 with one event, and close back to
// the weekly table.
TEST_F(CapCupRunning, TheDetailsReplayTheDayAndFollowTheClock) {
  OpenCup();
  EXPECT_EQ(view->GlobalTableRoomN(), 2) << "the room holding the party";
  EXPECT_EQ(view->_headTimerMode->text(), Text(View::LocSelfTitleCupRunning));
  EXPECT_EQ(view->_headAttendance->text(), Text(View::LocAttendance) + ": 6/6");
  ASSERT_TRUE(Shown(view->_btnDetails));
  client.Peer().ClearRequests();
  Click(view->_btnDetails);
  ASSERT_TRUE(client.StepUntilRequested("CaptainParty/GetCupDetails"));
  // The body is the bare number of the room whose details are wanted.
  EXPECT_EQ(client.Peer().Requests("CaptainParty/GetCupDetails").front().body, "2");
  // The label names the round being played, while the table below holds only the finished ones.
  // That is why 2 of 3 goes with the 6 points of a single round.
  ASSERT_TRUE(client.StepUntil([&] { return Args(view->_detailsRoundNum) == "2 of 3"; }, 400));
  EXPECT_TRUE(Shown(view->_blockDetails));
  EXPECT_FALSE(Shown(view->_blockTable));
  // The group is transparent while the details are open and is back at 1 after they close.
  EXPECT_EQ(view->_detailsCanvasGroup->alpha(), 0);
  EXPECT_EQ(PointsSum(view->DetailsTable()), 6) << "round 1 applied";
  EXPECT_EQ(view->DetailsTable().front().PartyName, "Ice Captains");
  // The own calendar: one row per round, the opponent and the own goals first.
  ASSERT_EQ(view->DetailsCalendar().size(), 3u);
  EXPECT_EQ(view->DetailsCalendar()[0]->Participant()->PartyName, "North Stars");
  EXPECT_EQ(view->DetailsCalendar()[1]->GoalsPlayer1(), 2);
  EXPECT_TRUE(view->DetailsCalendar()[1]->IsBullites());
  // The calendar does not swap the stored goals to put the own party first. In round 3 its 5 goals
  // are those of the second player, and the row shows the opponent's name.
  EXPECT_EQ(view->DetailsCalendar()[2]->GoalsPlayer1(), 0) << "the own party is the second side of round 3";
  EXPECT_EQ(view->DetailsCalendar()[2]->GoalsPlayer2(), 5);
  // The calendar's entries are there already, but the rows that draw them need some frames before
  // their labels can be read.
  client.Driver().Step(3);
  auto* first = view->_detailsCalendar->RowAt(0)->GetComponent<RegularCupTeamItemRendererCalendar>();
  // The score is searched for inside the text, as the label may hold more than the score.
  EXPECT_NE(first->scoreLabel->text().find("3:1"), std::string::npos) << first->scoreLabel->text();
  auto* third = view->_detailsCalendar->RowAt(2)->GetComponent<RegularCupTeamItemRendererCalendar>();
  EXPECT_EQ(third->teamNameLabel->text(), "Bot Party");

  // Created after the details are open, so only the change into round 3 is counted.
  RoundEvents events;
  // One round lasts 180 seconds, so this moves the time exactly one round on. The client's timer
  // and the server's clock are set together to keep them in agreement.
  const std::int64_t later = GameTimer::TimeStamp() + 180;
  GameTimer::TimeStamp(later);
  client.Peer().Clock().Set(later);
  ASSERT_TRUE(client.StepUntil([&] { return Args(view->_detailsRoundNum) == "3 of 3"; }, 400));
  // The extra frames give a second event the time to arrive, so a count of 1 means that it was
  // raised once and not in every frame.
  client.Driver().Step(5);
  EXPECT_EQ(events.count, 1);
  EXPECT_EQ(PointsSum(view->DetailsTable()), 12);
  // The standings are replayed from zero on a copy. If the points were added to the received cup,
  // opening the details again would count the rounds twice.
  for (const auto& p : *view->DetailsCup()->Participants) EXPECT_EQ(p.Points, 0) << "the received cup is unchanged";

  Click(view->_btnCloseDetails);
  EXPECT_FALSE(Shown(view->_blockDetails));
  EXPECT_TRUE(Shown(view->_blockTable));
  EXPECT_EQ(view->_detailsCanvasGroup->alpha(), 1);
  EXPECT_EQ(view->_headTimerMode->text(), Text(View::LocSelfTitleCupRunning)) << "its third round is being played";
}

// The replay over the clock: how many rounds the table holds and the label.
TEST_F(CapCupRunning, TheReplayByElapsedTimeAndRoundLength) {
  OpenCup();
  Click(view->_btnDetails);
  ASSERT_TRUE(client.StepUntil([&] { return view->DetailsCup() != nullptr; }, 400));
  // Kept as the source for all cases, since each ShowDetails call gives the view another cup.
  const auto received = view->DetailsCup();
  struct Case {
    const char* name;
    std::optional<int> elapsed;
    int length;
    bool oneRound;
    int points;
    std::string label;
    std::string firstByNumber;
  };
  // Finished rounds are the elapsed time divided by the length, without the remainder. 90 / 180
  // gives 0 rounds and label 1; 450 / 180 gives 2 rounds, 12 points and label 3. 700 / 180 gives
  // all 3 rounds, and the label stops at 3. With a single round in the cup 270 seconds also stop
  // at "1 of 1". Without a start or a length nothing is replayed and the first round is named.
  const Case cases[] = {
      {"round 1", 90, 180, false, 0, "1 of 3", ""},
      {"round 3", 450, 180, false, 12, "3 of 3", ""},
      {"after the end", 700, 180, false, 18, "3 of 3", ""},
      {"one round, round 2's time", 270, 180, true, 6, "1 of 1", ""},
      {"no start", std::nullopt, 180, false, 0, "1 of 3", "Ice Captains"},
      {"no round length", 450, 0, false, 0, "1 of 3", "Ice Captains"},
  };
  for (const Case& c : cases) {
    auto cup = std::make_shared<View::CaptainPartyCupDto>(*received);
    // Keeps round 1 and removes the later ones. Only the copy's results are cut, so the following
    // cases still find three rounds in the received cup.
    if (c.oneRound) cup->ResultsBattles.erase(cup->ResultsBattles.upper_bound(1), cup->ResultsBattles.end());
    // The length is a setting shared by the whole client, so it is put back to 180 after the loop.
    Tamvire::Game::GameData::GSConstData().RegularCupMatchDurationSec(c.length);
    // The start is cleared first, so a case without an elapsed time does not keep the start of the
    // case before it.
    view->Week()->RoundsStartedAt.reset();
    if (c.elapsed) view->Week()->RoundsStartedAt = GameTimer::GetUtcDateTime().AddSeconds(-*c.elapsed);
    view->ShowDetails(cup);
    ASSERT_TRUE(client.StepUntil([&] { return Args(view->_detailsRoundNum) == c.label; }, 100)) << c.name;
    client.Driver().Step(2);
    EXPECT_EQ(PointsSum(view->DetailsTable()), c.points) << c.name;
    if (!std::string(c.firstByNumber).empty()) {
      EXPECT_EQ(view->DetailsTable().front().PartyName, c.firstByNumber);
    }
    // The arguments are blanked because neighbouring cases can expect the same label. After "round
    // 3" the next case also waits for "3 of 3" and would otherwise accept the old text before the
    // view has updated.
    view->_detailsRoundNum->GetComponent<ZRTools::Helpers::UITextLocalizator>()->Args(std::vector<std::string>{"", ""});
  }
  for (const auto& p : *received->Participants) EXPECT_EQ(p.Points, 0) << "the received cup is unchanged";
  Tamvire::Game::GameData::GSConstData().RegularCupMatchDurationSec(180);
}

// A party outside the opened cup: no calendar, the table takes the whole area.
TEST_F(CapCupRunning, WithoutTheOwnPartyTheCalendarIsHidden) {
  OpenCup();
  Click(view->_btnDetails);
  ASSERT_TRUE(client.StepUntil([&] { return view->DetailsCup() != nullptr; }, 400));
  auto cup = std::make_shared<View::CaptainPartyCupDto>(*view->DetailsCup());
  // The copied cup still shares its participants with the received one, so the list is copied as
  // well before an id in it is changed.
  cup->Participants = std::make_shared<std::vector<Participant>>(*cup->Participants);
  // The front participant is the captain's party. With another id there, nobody in the cup is
  // recognised as his own.
  cup->Participants->front().PartyId = Id("c2000000-0000-4000-8000-0000000000ff");
  view->ShowDetails(cup);
  client.Driver().Step(3);
  EXPECT_FALSE(view->_detailsCalendar->gameObject().activeSelf());
  EXPECT_TRUE(view->DetailsCalendar().empty());
  auto* table = engine::RectTransform::Of(&view->_detailsTable->gameObject());
  // The table's upper edge is now tied to the top of the area, where the calendar would otherwise
  // be.
  EXPECT_EQ(table->anchorMax().y, 1);
  EXPECT_EQ(table->anchoredPosition().y, -100);
}

}  // namespace
}  // namespace captains_cup_view_test

namespace captains_cup_view_test {
namespace {

using Tamvire::Game::Views::Pages::CaptainRegularkaHistoryRenderer;
using Tamvire::Game::Views::Pages::CaptainsWeekHistoryPage;

// Gives null when there is no manager, when nothing is open and when the front entry is of another
// type. This lets it serve as a condition that is asked every frame.
Tamvire::Game::Popups::BasePopup* FrontPopup() {
  auto* popups = Tamvire::Game::Popups::PopupsManager::Instance();
  return popups != nullptr && !popups->Stack().empty()
             ? dynamic_cast<Tamvire::Game::Popups::BasePopup*>(popups->Stack().front())
             : nullptr;
}

// The history button opens the list of weeks; a row opens its week in the
// second view, on the room of today's level; back returns to the list, then
// to the cup.
TEST_F(CapCupRunning, TheHistoryListsTheWeeksAndShowsOne) {
  OpenCup();
  CaptainsWeekHistoryPage* history = view->_history.Get();
  ASSERT_NE(history, nullptr);
  client.Peer().ClearRequests();
  Click(view->_btnHistory);
  ASSERT_TRUE(client.StepUntilRequested("CaptainParty/GetWeeksHistory"));
  ASSERT_TRUE(client.StepUntil([&] { return history->Rows().size() == 3u; }, 400));
  // The notice for an empty list must stay hidden once there are rows.
  EXPECT_FALSE(history->_emptyGo->activeSelf());
  EXPECT_EQ(history->Rows()[0]->_tour->text(), Text(CaptainRegularkaHistoryRenderer::LocName, {12}));
  EXPECT_FALSE(history->Rows()[0]->_winner->activeSelf());
  Click(history->Rows()[0]->gameObject());
  ASSERT_TRUE(client.StepUntilRequested("CaptainParty/GetHistoryWeek"));
  // The body is a JSON text, so the id is expected with its quotes.
  EXPECT_EQ(client.Peer().Requests("CaptainParty/GetHistoryWeek").front().body,
            "\"c4000000-0000-4000-8000-00000000000c\"");
  // The history has a cup view of its own, the same class as the live one but a separate object.
  View* table = history->_tableView.Get();
  ASSERT_TRUE(client.StepUntil([&] { return history->_viewGo->activeSelf(); }, 400));
  EXPECT_FALSE(history->_listGo->activeSelf());
  EXPECT_TRUE(table->IsHistory);
  EXPECT_FALSE(table->enabled()) << "no clock, frame step or hub of its own";
  EXPECT_EQ(table->GlobalTableRoomN(), 1) << "today's level 20, not the room played in";
  client.Driver().Step(3);
  EXPECT_EQ(RowNames(*table->_scroll), std::vector<std::string>{"Old Rivals"});
  auto* row = table->_scroll->RowAt(0)->GetComponent<CupTeamItemRenderer>();
  EXPECT_TRUE(row->IsHistoryMode());
  // A past week can only be looked at, so neither the details nor the registration is offered.
  EXPECT_FALSE(Shown(table->_btnDetails));
  EXPECT_FALSE(Shown(table->_btnParticipate));
  table->_rooms->value(1);
  EXPECT_EQ(table->GlobalTableRoomN(), 2) << "the other rooms stay reachable";
  EXPECT_EQ(view->GlobalTableRoomN(), 2) << "the live view keeps its own room";

  // The same button does both steps: from the opened week it returns to the list, and from the
  // list it leaves the history.
  Click(history->_back);
  EXPECT_TRUE(history->_listGo->activeSelf());
  Click(history->_back);
  EXPECT_FALSE(history->gameObject().activeSelf()) << "back to the cup";
}

TEST_F(CapCupRunning, AnEmptyOrFailedHistory) {
  OpenCup();
  CaptainsWeekHistoryPage* history = view->_history.Get();
  // An empty list is a valid answer and brings up the notice, unlike the failed answers further
  // down.
  client.Peer().Route("CaptainParty/GetWeeksHistory", peer::ScriptedAnswer::Json(200, "[]"));
  Click(view->_btnHistory);
  ASSERT_TRUE(client.StepUntil([&] { return history->_emptyGo->activeSelf(); }, 400));
  EXPECT_TRUE(history->Rows().empty());

  // A loaded list survives a failed reload; a failed week shows the alert
  // and leaves the list.
  client.Peer().Route("CaptainParty/GetWeeksHistory",
                      peer::ScriptedAnswer::Json(200, R"([{"Id": "c4000000-0000-4000-8000-00000000000c",
                                                           "EndDate": "2026-12-27T22:30:00Z", "Num": 12}])"));
  // Calls the page's own entry point again, which reloads the list without closing the history.
  history->OnShow();
  ASSERT_TRUE(client.StepUntil([&] { return history->Rows().size() == 1u; }, 400));
  client.Peer().Route("CaptainParty/GetWeeksHistory", peer::ScriptedAnswer::Json(500, "{}"));
  client.Peer().ClearRequests();
  history->OnShow();
  ASSERT_TRUE(client.StepUntilRequested("CaptainParty/GetWeeksHistory"));
  // A failed reload must change nothing, so there is no sign to wait for. The frames give the
  // failure time to be handled before the rows are counted.
  client.Driver().Step(20);
  ASSERT_EQ(history->Rows().size(), 1u);
  EXPECT_FALSE(history->_emptyGo->activeSelf());
  client.Peer().Route("CaptainParty/GetHistoryWeek", peer::ScriptedAnswer::Json(500, "{}"));
  Click(history->Rows()[0]->gameObject());
  ASSERT_TRUE(client.StepUntil([&] { return FrontPopup() != nullptr; }, 400));
  // The alert is recognised by its localized title, so the check does not depend on the language.
  EXPECT_EQ(FrontPopup()->_basePopupControls.title->text(), Text(CaptainsWeekHistoryPage::LocNetworkError));
  EXPECT_TRUE(history->_listGo->activeSelf());
  EXPECT_FALSE(history->_viewGo->activeSelf());
}

TEST(CaptainsCupHistoryDate, TheLocalDateOfTheWeeksEnd) {
  // The zone is fixed so that the result does not depend on the machine. 22:30 UTC plus three
  // hours is 01:30 on the next day, so the 27th is shown as the 28th.
  engine::DateTime::SetFixedZone(engine::TimeSpan::FromHours(3));
  const auto utc = [](const char* text) { return *engine::DateTime::ParseIso(text); };
  EXPECT_EQ(CaptainRegularkaHistoryRenderer::DateText(utc("2026-12-27T22:30:00Z")), "28.12.26") << "three hours east";
  // Day and month are written without a leading zero, and the year with its last two digits.
  EXPECT_EQ(CaptainRegularkaHistoryRenderer::DateText(utc("2025-03-07T10:00:00Z")), "7.3.25");
  engine::DateTime::SetFixedZone(engine::TimeSpan::FromHours(0));
  EXPECT_EQ(CaptainRegularkaHistoryRenderer::DateText(utc("2026-12-27T22:30:00Z")), "27.12.26");
  // The zone applies beyond this test, so the fixed one is taken away again.
  engine::DateTime::SetZone({});
}

}  // namespace
}  // namespace captains_cup_view_test

/*
 * Checks the standings and calendar rows of the cup tables: the texts they show for a given model,
 * and what a tap on them sets off. The builder functions make clubs, parties and a captains' week
 * with fixed numbers, so that each expected text can be worked out from them. The fixture signs a
 * client in, puts single rows on a canvas of its own, and feeds real pointer input through the UI.
 * Callbacks set up before each test record the ids that taps send out, and the tests compare those
 * lists. A test may refill one row several times, so leftovers of an earlier fill would show up
 * too.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/ScreenOpenStep.h"
#include "app/composition/ClientComposition.h"
#include "competitions/cups/CupsStyle.h"
#include "competitions/cups/renderers/CupTeamItemRenderer.h"
#include "competitions/cups/renderers/CupTeamItemRendererCalendar.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/Input.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/RichText.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiSystem.h"
#include "game/party/CaptainPartyController.h"
#include "shell/root/GameRoot.h"
#include "shell/session/GameData.h"
#include "tests/harness/ShellHarness.h"
#include "toolkit/effects/HSVShaderTuner.h"
#include "toolkit/effects/LogoImage.h"
#include "toolkit/events/EventsManager.h"
#include "toolkit/extensions/ExtensionMethods.h"

namespace competitions_test {
namespace {

using Tamvire::Game::Views::CupsStyle;
using Tamvire::Game::Views::Renderers::CupTeamItemRenderer;
using Tamvire::Game::Views::Renderers::CupTeamItemRendererCalendar;
using Participant = CupTeamItemRenderer::TournamentParticipant;
using CaptainsEntry = CupTeamItemRenderer::CaptainPartyCupParticipant;
using Week = CupTeamItemRenderer::CaptainPartyCupWeekDto;
using Network::Data::ResultModels::Dtos::RegularCupState;
using Bus = ZRTools::EventsSystem::EventsManager;

// Differs from the signed-in user's id, so a row filled with it counts as another player's club.
const engine::Guid kOther = engine::Guid::Parse("0c0c0c0c-0000-4000-8000-000000000001");
const engine::Guid kOwnParty = engine::Guid::Parse("0c0c0c0c-0000-4000-8000-0000000000a1");
// In WeekOf this party stands in the week table and in room 2, but not in room 1 on day 2. It
// serves as the party without an entry for the day.
const engine::Guid kParty = engine::Guid::Parse("0c0c0c0c-0000-4000-8000-0000000000a2");
const engine::Guid kBotParty = engine::Guid::Parse("0c0c0c0c-0000-4000-8000-0000000000a3");

// Builds the expected goals text with its colour markup, so comparing it checks the two colours as
// well as the digits.
std::string Goals(const std::string& scored, const std::string& conceded) {
  return ExtensionMethods::GetUITextColorFormated(scored, CupsStyle::Green) + ":" +
         ExtensionMethods::GetUITextColorFormated(conceded, CupsStyle::Orange);
}

// The numbers give the finished row "4", "1", "1", "0", 17:9 and "13". A test that changes them
// must change its expected totals as well.
Participant Club(std::optional<engine::Guid> id, std::string name) {
  Participant club;
  club.UserId = id;
  club.TeamName = std::move(name);
  club.Wins = 4;
  club.Lost = 1;
  club.WinsBullites = 1;
  club.LostBullites = 0;
  club.TotalGoals = 17;
  club.PassedGoals = 9;
  club.Points = 13;
  club.LogoId = 3;
  club.LogoColor = 0.4f;
  club.LogoSaturation = 0.7f;
  return club;
}

// The member list gets that many default entries, since the tests look at its size and not at who
// is in it. With members = 3 a running week shows "3/6".
CaptainsEntry Party(engine::Guid id, std::string name, int members, bool bot = false) {
  CaptainsEntry party;
  party.PartyId = id;
  party.PartyName = std::move(name);
  party.IsBot = bot;
  party.Wins = 2;
  party.Lost = 3;
  party.TotalGoals = 8;
  party.PassedGoals = 11;
  party.Points = 6;
  party.MemberUsers = std::make_shared<std::vector<CaptainsEntry::Member>>(members);
  return party;
}

// Day 2 in room 1 holds the own party with 3 members and a bot party; room 2
// and the week's table (day -1) hold other entries.
Week WeekOf(RegularCupState state) {
  Week week;
  week.State = state;
  week.CurrentDay = 2;
  week.Cups = std::make_shared<std::vector<Network::Data::DataModels::Party::CaptainPartyCupDto>>();
  // Appends one cup to the week. The order of the calls is the order in which a lookup meets the
  // cups.
  auto cup = [&](int day, int room, std::vector<CaptainsEntry> entries) {
    Network::Data::DataModels::Party::CaptainPartyCupDto dto;
    dto.Day = day;
    dto.RoomNumber = room;
    dto.Participants = std::make_shared<std::vector<CaptainsEntry>>(std::move(entries));
    week.Cups->push_back(dto);
  };
  // The two cups that must not match come first and have other member counts. A lookup that
  // ignored the day would find 5 members or none of the own party, and one that ignored the room
  // would find 4 for kParty, where room 1 on day 2 must give 0.
  cup(-1, 1, {Party(kParty, "week table", 5)});
  cup(2, 2, {Party(kParty, "other room", 4)});
  cup(2, 1, {Party(kOwnParty, "own", 3), Party(kBotParty, "bots", 6, true)});
  return week;
}

// Rows of their own on the signed-in client's screen, tapped by the pointer.
class CupRowsTest : public ::testing::Test {
 protected:
  // The harness is built first, with the composition in its options; the UI system and the row
  // templates follow, and must be there before Row can instantiate a template by name.
  CupRowsTest() : client(Options()) {
    engine::UiSystem::Install();
    app::ClientComposition::RegisterTemplates();
  }

  // Static because it runs while the client member is still being constructed, before the
  // fixture's other members exist.
  static hockey_test::HarnessOptions Options() {
    hockey_test::HarnessOptions options;
    options.composition = std::make_shared<app::ClientComposition>();
    return options;
  }

  // A failed ASSERT here ends the set-up, and the test framework then skips the test body, so the
  // tests can rely on a signed-in client with its main screen ready.
  void SetUp() override {
    ASSERT_TRUE(client.StartSignedIn());
    ASSERT_TRUE(client.StepUntil([] { return app::ScreenOpenStep::MainReady(); }, 600));
    // Read after sign-in, as the id belongs to the session that has just started.
    me = Tamvire::Game::GameData::UserID();
    canvas = engine::RectTransform::Create("TestRows");
    // The high sorting order draws this canvas in front of lower ones, so that the pointer meets
    // the test rows and not the main screen behind them.
    canvas->gameObject().AddComponent<engine::Canvas>()->sortingOrder(900);
    canvas->gameObject().AddComponent<engine::CanvasScaler>();
    canvas->Stretch();
    // The rows stand in a scroll view, as in every cup table: a drag moves the list.
    engine::RectTransform* scroll = engine::RectTransform::Create("Scroll", &canvas->gameObject());
    scroll->Stretch();
    content = engine::RectTransform::Create("Content", &scroll->gameObject());
    content->Stretch();
    auto* scrollRect = scroll->gameObject().AddComponent<engine::ScrollRect>();
    scrollRect->viewport(scroll);
    scrollRect->content(content);
    scrollRect->horizontal(false);
    scrollRect->vertical(true);
    // Replaces the opener in use with a recorder. A test that wants the client's own opener has to
    // register it again.
    CupTeamItemRenderer::SetShowEnemy([this](const engine::Guid& id) { opened.push_back(id); });
    Bus::Instance().Add<engine::Guid>(CupTeamItemRenderer::PartyPopupEvent,
                                      [this](const engine::Guid& id) { partyPopups.push_back(id); });
    Bus::Instance().Add<engine::Guid, CaptainsEntry>(
        CupTeamItemRenderer::PartyCupPopupEvent, [this](const engine::Guid& id, const CaptainsEntry& entry) {
          // Keeps the member count beside the id, because the count tells which entry was sent: 3
          // is the own party's entry in the day's cup, while the row's own model carries 1. A
          // missing member list counts as 0.
          cupPopups.emplace_back(id, static_cast<int>(entry.MemberUsers ? entry.MemberUsers->size() : 0));
        });
  }

  template <class T>
  T* Row(std::string_view templateName, float y) {
    // Gives null when the template yields no object. The check is an EXPECT because an ASSERT
    // cannot be used in a function that returns a value, so the callers assert the result
    // themselves.
    engine::GameObject* row = engine::Resources::Instantiate(templateName, &content->gameObject()).Get();
    EXPECT_NE(row, nullptr);
    if (!row) return nullptr;
    engine::RectTransform* rect = engine::RectTransform::Of(row);
    // Anchors and pivot sit at the top centre, so y is the distance from the content's top edge
    // down to the row's top edge: y = 200 becomes an anchored position of -200.
    rect->anchorMin({0.5f, 1});
    rect->anchorMax({0.5f, 1});
    rect->pivot({0.5f, 1});
    rect->anchoredPosition({0, -y});
    // One frame passes before the row is used, so that it has been through an update when a test
    // fills or taps it.
    client.Driver().Step(1);
    return row->GetComponent<T>();
  }
  CupTeamItemRenderer* Standings(float y = 200) { return Row<CupTeamItemRenderer>(CupsStyle::TeamRowTemplate, y); }
  CupTeamItemRendererCalendar* Calendar(float y = 400) {
    return Row<CupTeamItemRendererCalendar>(CupsStyle::CalendarRowTemplate, y);
  }

  // Press and release fall on the same point with no frame between them, which makes a tap. The
  // steps afterwards let the UI handle the input before the test looks at the recorded ids.
  void Click(const engine::GameObject& object) {
    const engine::Vector2 centre =
        engine::RectTransformUtility::GetScreenRect(*engine::RectTransform::Of(&object)).center();
    engine::Input::FeedPointerDown(centre);
    engine::Input::FeedPointerUp(centre);
    client.Driver().Step(2);
  }
  // Presses the row and drags along it (the list scrolls) before letting go on it.
  void Drag(const engine::GameObject& object) {
    const engine::Rect rect = engine::RectTransformUtility::GetScreenRect(*engine::RectTransform::Of(&object));
    engine::Vector2 point = rect.center();
    engine::Input::FeedPointerDown(point);
    client.Driver().Step(1);
    for (int i = 0; i < 6; ++i) {
      // Three moves up and three back: the offsets are 10, 20, 30, 20, 10 and 0. The release lands
      // where the press was, so the end point alone cannot tell this drag from a tap; the movement
      // between has to count.
      point.y += i < 3 ? 10 : -10;
      engine::Input::FeedPointerMove(point);
      client.Driver().Step(1);
    }
    engine::Input::FeedPointerUp(point);
    client.Driver().Step(2);
  }

  static std::string Text(const engine::Handle<engine::Label>& label) { return label ? label->text() : "<none>"; }
  // The order is wins, losses, shoot-out fields, goals, points; expected lists must follow it.
  static std::vector<std::string> Numbers(const CupTeamItemRenderer& row) {
    return {Text(row._wins), Text(row._losses), Text(row._winsBullites), Text(row._lostBullites), Text(row._goals),
            Text(row._points)};
  }

  Tamvire::Game::Controllers::CaptainPartyController& Captains() {
    auto* captains = Tamvire::Game::GameRoot::Instance()->GetController<Tamvire::Game::Controllers::CaptainPartyController>();
    EXPECT_NE(captains, nullptr);
    return *captains;
  }
  // Sets the state of the signed-in user's own party on the shared controller. Without a week
  // state the party is still known but its week is null. The week given to a row's SetModel is
  // separate from this one.
  void OwnParty(std::optional<RegularCupState> weekState) {
    Captains().CaptainParty = std::make_shared<Network::Data::DataModels::Party::CaptainPartyDto>();
    Captains().CaptainParty->Id = kOwnParty;
    Captains().Week = weekState ? std::make_shared<Week>(WeekOf(*weekState)) : nullptr;
  }

  hockey_test::ShellHarness client;
  engine::Guid me;
  engine::RectTransform* canvas = nullptr;
  engine::RectTransform* content = nullptr;
  std::vector<engine::Guid> opened;
  std::vector<engine::Guid> partyPopups;
  std::vector<std::pair<engine::Guid, int>> cupPopups;
};

// Before the cup's end the numbers are those shown so far, when the server
// sends them; after the end the participant's own totals.
TEST_F(CupRowsTest, ALiveParticipantShowsTheNumbersOfItsMoment) {
  CupTeamItemRenderer* row = Standings();
  ASSERT_NE(row, nullptr);
  Participant club = Club(kOther, "<b>Bears</b>");
  const std::vector<std::string> totals = {"4", "1", "1", "0", Goals("17", "9"), "13"};
  const std::vector<std::string> none(6, "");

  row->SetModel(club, false, 3, false);
  EXPECT_EQ(Text(row->counterLabel), "3");
  EXPECT_EQ(Text(row->_name), engine::EscapeRichText("<b>Bears</b>")) << "another player's name is no markup";
  EXPECT_EQ(Numbers(*row), none) << "nothing shown yet";
  row->SetModel(club, true, 3, false);
  EXPECT_EQ(Numbers(*row), totals);

  // With this result present, an unfinished row shows its numbers in place of the blanks checked
  // above. Fields left unset here read "0".
  club.CurrentViewResult = std::make_shared<JQW::Application::Managers::DTOs::Tournaments::CurrentViewResult>();
  club.CurrentViewResult->Wins = 2;
  club.CurrentViewResult->TotalGoals = 5;
  club.CurrentViewResult->PassedGoals = 4;
  // Points without a value must give an empty text and not "0".
  club.CurrentViewResult->Points = std::nullopt;
  row->SetModel(club, false, 3, false);
  EXPECT_EQ(Numbers(*row), (std::vector<std::string>{"2", "0", "0", "0", Goals("5", "4"), ""}));
  row->SetModel(club, true, 3, false);
  EXPECT_EQ(Numbers(*row), totals) << "the end shows the final totals";

  // The logo rule: the 128 logo, a hue-saturation material, the club's colours.
  ASSERT_TRUE(row->_logo);
  // The expected hue 0.4 and saturation 0.7 come from Club. They are read from the modified
  // material, so the check covers what the image is drawn with and not just the tuner's presence.
  auto* tuner = row->_logo->gameObject().GetComponent<Tamvire::Game::UI::Components::HSVShaderTuner>();
  ASSERT_NE(tuner, nullptr);
  auto material = row->_logo->ModifiedMaterial();
  ASSERT_NE(material, nullptr);
  EXPECT_FLOAT_EQ(material->GetFloat("_Hue"), 0.4f);
  EXPECT_FLOAT_EQ(material->GetFloat("_Saturation"), 0.7f);

  // The check is on the parent object, since the whole points cell is switched off and not merely
  // its text cleared.
  engine::GameObject* points = row->_points->gameObject().parent();
  EXPECT_TRUE(points->activeSelf());
  row->SetModel(club, true, 3, true);
  EXPECT_FALSE(points->activeSelf()) << "the 16-team cups have no points";
}

TEST_F(CupRowsTest, CaptainsRowsShowTheDaysAttendanceAndTheOwnParty) {
  // The own party is known but has no week, so the attendance expected below can only come from
  // the week handed to SetModel.
  OwnParty(std::nullopt);
  CupTeamItemRenderer* row = Standings();
  ASSERT_NE(row, nullptr);
  const struct {
    RegularCupState state;
    engine::Guid party;
    int room;
    bool history;
    const char* attendance;
  } rows[] = {
      {RegularCupState::WaitRegistration, kOwnParty, 1, false, "-"},
      {RegularCupState::CupsRunning, kOwnParty, 1, false, "3/6"},
      {RegularCupState::CupsRunning, kParty, 1, false, "0/6"},  // not in the day's cup of the room
      {RegularCupState::CupsRunning, kOwnParty, 3, false, "0/6"},  // no cup in that room
      {RegularCupState::CupsRunning, kOwnParty, 1, true, ""},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.attendance);
    // The model itself has 2 members, so "2/6" would mean that the row counted them instead of
    // looking up the day's cup.
    row->SetHistoryMode(r.history).SetModel(Party(r.party, "party", 2), 1, WeekOf(r.state), r.room);
    EXPECT_EQ(Text(row->_attendance), r.attendance);
    EXPECT_EQ(row->_selection->gameObject().activeSelf(), r.party == kOwnParty);
  }
  // The last table entry left history mode on, so it is turned off first. The attendance is then
  // blank because this fill passes no week.
  row->SetHistoryMode(false).SetModel(Party(kParty, "p<i>x</i>", 2), 4);
  EXPECT_EQ(Text(row->_name), engine::EscapeRichText("p<i>x</i>"));
  EXPECT_EQ(Text(row->_attendance), "");
  // The third and fourth fields stay blank, as a party entry has no such numbers.
  EXPECT_EQ(Numbers(*row), (std::vector<std::string>{"2", "3", "", "", Goals("8", "11"), "6"}));
}

TEST_F(CupRowsTest, StandingsTapsOpenOtherClubsAndRaiseThePartyPopups) {
  CupTeamItemRenderer* row = Standings();
  ASSERT_NE(row, nullptr);

  row->SetModel(Club(me, "own"), true, 1, false);
  Click(row->gameObject());
  EXPECT_TRUE(opened.empty()) << "one's own standings row does nothing";
  row->SetModel(Club(kOther, "other"), true, 2, false);
  Drag(row->gameObject());
  EXPECT_TRUE(opened.empty()) << "a drag is no tap";
  Click(row->gameObject());
  EXPECT_EQ(opened, std::vector<engine::Guid>{kOther});
  opened.clear();
  RegularCupParticipant regular;
  regular.UserId = kOther;
  regular.TeamName = "regular";
  row->SetModel(regular, 5);
  Click(row->gameObject());
  EXPECT_EQ(opened, std::vector<engine::Guid>{kOther});
  opened.clear();

  // The captains' party: the cup popup only while the own week runs and the
  // party has an entry in the day's cup of the row's room.
  const struct {
    // No value means that the own party has no week at all, which must lead to the plain party
    // popup.
    std::optional<RegularCupState> ownWeek;
    engine::Guid party;
    bool cupPopup;
  } taps[] = {
      {RegularCupState::CupsRunning, kOwnParty, true},
      {RegularCupState::Registration, kOwnParty, true},
      {RegularCupState::Finished, kOwnParty, false},
      {RegularCupState::WaitRegistration, kOwnParty, false},
      {std::nullopt, kOwnParty, false},
      {RegularCupState::CupsRunning, kParty, false},
  };
  for (const auto& tap : taps) {
    SCOPED_TRACE(tap.ownWeek ? static_cast<int>(*tap.ownWeek) : -1);
    OwnParty(tap.ownWeek);
    partyPopups.clear();
    cupPopups.clear();
    // The row's week is running in each case, so the differences between the own-party cases come
    // from the controller's week alone.
    row->SetModel(Party(tap.party, "party", 1), 1, WeekOf(RegularCupState::CupsRunning), 1);
    Click(row->gameObject());
    if (tap.cupPopup) {
      EXPECT_TRUE(partyPopups.empty());
      ASSERT_EQ(cupPopups.size(), 1u);
      // The model has 1 member and the day's entry 3, so the 3 shows that the popup receives the
      // looked-up entry and not the row's model.
      EXPECT_EQ(cupPopups[0], std::make_pair(tap.party, 3)) << "the entry of the day's cup";
    } else {
      EXPECT_TRUE(cupPopups.empty());
      EXPECT_EQ(partyPopups, std::vector<engine::Guid>{tap.party});
    }
  }
  // The last case above left kParty in the list, which would spoil the check for silence.
  partyPopups.clear();
  cupPopups.clear();
  // This party does have an entry in room 1 on day 2, so the silence comes from its bot flag and
  // not from a failed lookup.
  row->SetModel(Party(kBotParty, "bots", 6, true), 2, WeekOf(RegularCupState::CupsRunning), 1);
  Click(row->gameObject());
  row->SetHistoryMode(true).SetModel(Party(kParty, "history", 1), 1, WeekOf(RegularCupState::CupsRunning), 1);
  Click(row->gameObject());
  EXPECT_TRUE(partyPopups.empty() && cupPopups.empty() && opened.empty()) << "bots and history rows stay silent";
}

TEST_F(CupRowsTest, TheCalendarSpinnerStandsInForTheScoreAndATapOpensEvenOneself) {
  CupTeamItemRendererCalendar* row = Calendar();
  ASSERT_NE(row, nullptr);
  row->SetModel(Club(kOther, "rival"), 2, true, "");
  EXPECT_EQ(Text(row->counterLabel), "2");
  EXPECT_EQ(Text(row->_name), "rival");
  EXPECT_TRUE(row->_spinner->activeSelf());
  EXPECT_FALSE(row->_score->enabled());
  client.Driver().Step(60, 0.0175);  // 1.05 s: one and a half half-turns
  const float turned = row->_spinner->localEulerAngles().z;
  // Adding 720 keeps the angle positive before the remainder is taken: -270 becomes 450 and then
  // 90, just as 90 becomes 810 and then 90. The 3 degrees leave room for frame rounding.
  EXPECT_NEAR(std::fmod(turned + 720, 360.0f), 90, 3) << turned;
  EXPECT_TRUE(engine::TweenManager::Instance().IsTweening(row->_spinner->Id()));

  row->SetModel(Club(kOther, "rival"), 2, false, "3:1");
  EXPECT_FALSE(row->_spinner->activeSelf());
  EXPECT_TRUE(row->_score->enabled());
  EXPECT_EQ(Text(row->_score), "3:1");
  EXPECT_FLOAT_EQ(row->_spinner->localEulerAngles().z, 0) << "the turn starts over on every fill";
  // Hiding the spinner is not enough; its tween must be gone too, or it would go on turning the
  // hidden object away from 0.
  EXPECT_FALSE(engine::TweenManager::Instance().IsTweening(row->_spinner->Id()));

  Click(row->gameObject());
  row->SetModel(Club(me, "own"), 1, false, "2:2");
  Click(row->gameObject());
  // Both taps are recorded in order, the rival first. The standings row ignores a tap on oneself,
  // but the calendar row does not.
  EXPECT_EQ(opened, (std::vector<engine::Guid>{kOther, me}));
}

// The composition's opener is the other-team popup, which asks for the club.
TEST_F(CupRowsTest, TheClientOpensTheOtherClubsInformation) {
  // Set-up put a recorder in the opener's place, so the registration runs again to bring back the
  // client's own. Without it the tap would only add an id to the list and no request would be
  // sent.
  app::ClientComposition::RegisterTemplates();
  CupTeamItemRenderer* row = Standings();
  ASSERT_NE(row, nullptr);
  row->SetModel(Club(kOther, "other"), true, 2, false);
  Click(row->gameObject());
  EXPECT_TRUE(client.StepUntilRequested("Club/GetEnemyTeamDetails"));
}

}  // namespace
}  // namespace competitions_test

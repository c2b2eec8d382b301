/*
 * Covers the league info popup on two levels. The LeagueInfoRows tests turn league, party and cup
 * data into rows and totals without a client; the fixture tests then put the popup on a signed-in
 * client's screen and compare its labels and rows with the same figures. The sample builders are
 * shared by both levels, so changing one of their numbers changes expectations in several tests.
 * Live joins and leaves are raised directly on the hub's events, and the last test goes through
 * the real opening path with its server request.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/ScreenOpenStep.h"
#include "app/composition/ClientComposition.h"
#include "common/renderers/RatingItemRenderer.h"
#include "competitions/leagues/LeagueInfoPopup.h"
#include "engine/core/GameObject.h"
#include "engine/text/TextFormat.h"
#include "engine/ui/RichText.h"
#include "engine/ui/UiSystem.h"
#include "net/realtime/hub/WSChat.h"
#include "shell/popups/PopupsManager.h"
#include "shell/scenes/ScreenName.h"
#include "shell/session/GameData.h"
#include "tests/harness/ShellHarness.h"
#include "tests/harness/SignedInClientTest.h"
#include "toolkit/extensions/ExtensionMethods.h"
#include "toolkit/locale/LocaleManager.h"

namespace competitions_test {
namespace {

using Tamvire::Game::PopupType;
using Tamvire::Game::ScreenName;
using Tamvire::Game::Popups::LeagueInfoPopup;
using Tamvire::Game::Popups::LeagueInfoRows;
using Tamvire::Game::Popups::PopupsManager;
using Tamvire::Game::Views::Renderers::RatingItemRenderer;
using State = Network::Data::Enums::UserLeagueState;
using LeagueDto = LeagueInfoPopup::LeagueDto;
using PartyDto = LeagueInfoPopup::PartyDto;
using CaptainPartyDto = LeagueInfoPopup::CaptainPartyDto;
using Participant = LeagueInfoPopup::Participant;
using MemberForEvent = LeagueInfoPopup::MemberForEvent;

// The last group of a Guid needs 12 digits: 10 are in the literal and 10 + n supplies two, so n
// must stay within 0 to 89. Id(0) ends in 10 and Id(8) in 18.
engine::Guid Id(int n) { return engine::Guid::Parse("4d000000-0000-4000-8000-0000000000" + std::to_string(10 + n)); }
// The party that CupEntry belongs to. Events carrying another party id must leave that entry
// alone.
const engine::Guid kParty = engine::Guid::Parse("4f000000-0000-4000-8000-000000000001");

::UserLeagueDto Member(int n, const std::string& name, State state, std::optional<double> power, int rating) {
  ::UserLeagueDto team;
  team.UserId = Id(n);
  team.UserName = name;
  team.State = state;
  team.TotalFootballPower = power;
  team.CallRating = rating;
  return team;
}

// Three members, one without power.
LeagueDto ThreeMembers() {
  LeagueDto league;
  league.Name = "Harbour League";
  league.Prefix = "HL";
  league.BattleWins = 7;
  league.BattlePrize = 3500;
  // Power order (1500, 1200, none) is the exact reverse of call rating order (90, 40, 10), so a
  // test that gets the wrong sort sees the first and last names swapped.
  league.Teams = std::make_shared<std::vector<::UserLeagueDto>>(std::vector<::UserLeagueDto>{
      Member(1, "Bay Sharks", State::Captain, 1200.0, 40), Member(2, "Cold Foxes", State::Participant, std::nullopt, 90),
      Member(3, "Dock Rams", State::Assistant, 1500.0, 10)});
  return league;
}

std::vector<std::string> Names(const std::vector<LeagueInfoRows::TeamLookUpDto>& rows) {
  std::vector<std::string> names;
  for (const auto& row : rows) names.push_back(row.Name);
  return names;
}

// Builds a cup entry whose members are Id(0) up to Id(members - 1) with 100 power each. For 0
// members the list is empty but not null.
Participant CupEntry(int members) {
  Participant participant;
  participant.PartyId = kParty;
  participant.MemberUsers = std::make_shared<std::vector<Participant::Member>>();
  for (int i = 0; i < members; ++i) {
    Participant::Member member;
    member.UserId = Id(i);
    member.FootballPower = 100;
    participant.MemberUsers->push_back(member);
  }
  return participant;
}

TEST(LeagueInfoRowsTest, MembersAreOrderedByPowerOrByCallRating) {
  const auto byPower = LeagueInfoRows::League(ThreeMembers(), false);
  EXPECT_EQ(Names(byPower), (std::vector<std::string>{"Dock Rams", "Bay Sharks", "Cold Foxes"}));
  // A missing power stays missing in the row instead of turning into 0.
  EXPECT_FALSE(byPower[2].TotalFootballPower.has_value()) << "no power, last";
  EXPECT_EQ(byPower[0].State, State::Assistant);
  EXPECT_EQ(byPower[0].LogoSaturation, 0.5f);
  const auto byRating = LeagueInfoRows::League(ThreeMembers(), true);
  EXPECT_EQ(Names(byRating), (std::vector<std::string>{"Cold Foxes", "Bay Sharks", "Dock Rams"}));
  // In rating mode the row's power field carries the call rating, so Cold Foxes show 90 although
  // they have no power at all.
  EXPECT_EQ(byRating[0].TotalFootballPower, 90.0);
  // The member without power adds nothing: 1200 + 1500 = 2700.
  EXPECT_DOUBLE_EQ(LeagueInfoRows::LeaguePower(ThreeMembers()), 2700.0);
}

TEST(LeagueInfoRowsTest, PartyMembersRunFromZToAWithTheLeaderAsCaptain) {
  PartyDto party;
  party.Members = std::make_shared<std::vector<Network::Data::DataModels::Party::PartyMemberDto>>(3);
  (*party.Members)[0].TeamName = "Alpha";
  (*party.Members)[1].TeamName = "Zulu";
  (*party.Members)[1].IsLeader = true;
  (*party.Members)[2].TeamName = "Mike";
  const auto rows = LeagueInfoRows::Party(party);
  // Names run in descending order, and the input order Alpha, Zulu, Mike matches neither direction
  // of the sort.
  EXPECT_EQ(Names(rows), (std::vector<std::string>{"Zulu", "Mike", "Alpha"}));
  EXPECT_EQ(rows[0].State, State::Captain);
  EXPECT_EQ(rows[1].State, State::Participant);
  // Party members come without a power, so the row leaves it empty.
  EXPECT_FALSE(rows[0].TotalFootballPower.has_value());
}

TEST(LeagueInfoRowsTest, TheCaptainsCupPenaltyGrowsWithEachMissingMember) {
  struct Case {
    int members;
    double penalty;
  };
  // Each member short of six costs 0.25, up to a limit of 0.75. Three members reach the limit
  // exactly (3 x 0.25); one member would come to 1.25 and is held at 0.75. The power is what
  // remains of the sum: 5 members give 500 x 0.75 = 375, one gives 25, none gives 0.
  for (const Case& c : {Case{6, 0}, Case{5, 0.25}, Case{4, 0.5}, Case{3, 0.75}, Case{1, 0.75}, Case{0, 0.75}}) {
    const auto block = LeagueInfoRows::Cup(CupEntry(c.members));
    EXPECT_EQ(block.members, c.members);
    EXPECT_DOUBLE_EQ(block.penalty, c.penalty) << c.members;
    EXPECT_DOUBLE_EQ(block.power, c.members * 100 * (1 - c.penalty)) << c.members;
  }
}

// The popup from its template on the signed-in client's screen.
// Leaves the stand-in's clock at its default.
class LeagueInfoPopupTest : public hockey_test::SignedInClientTest {
 protected:
  void SetUp() override {
    SignIn();
  }
  // Opens a popup of the given type and runs two frames before handing it back. The result is null
  // when the popup is of another class. ASSERT macros cannot be used in a function that returns a
  // value, so the callers repeat the null check with ASSERT to stop in time.
  LeagueInfoPopup* Add(PopupType type) {
    auto* popup = dynamic_cast<LeagueInfoPopup*>(PopupsManager::Instance()->AddPopup(type, true, true, true));
    EXPECT_NE(popup, nullptr);
    client.Driver().Step(2);
    return popup;
  }
  // Collects the rows in child order, which the tests read as the order of the list. Inactive
  // children and children without a row renderer are skipped, so the size is the number of rows in
  // use, not the number of objects under the content.
  static std::vector<RatingItemRenderer*> Rows(LeagueInfoPopup& popup) {
    std::vector<RatingItemRenderer*> rows;
    engine::GameObject& content = popup._content->gameObject();
    for (int i = 0; i < content.childCount(); ++i) {
      engine::GameObject* child = content.GetChild(i);
      if (child != nullptr && child->activeSelf()) {
        if (auto* row = child->GetComponent<RatingItemRenderer>()) rows.push_back(row);
      }
    }
    return rows;
  }
  // Builds the expected text with the same locale lookup as the client, so the checks do not
  // depend on the wording of a translation.
  static std::string Text(std::string_view key, std::initializer_list<engine::FormatArg> args) {
    return ZRTools::Localization::LocaleManager::Instance().GetText(key, args);
  }

};

TEST_F(LeagueInfoPopupTest, ALeagueShowsItsStandingAndMembersInBothModes) {
  for (bool rating : {false, true}) {
    SCOPED_TRACE(rating ? "rating mode" : "plain");
    LeagueInfoPopup* popup = Add(rating ? PopupType::LeagueRatingInfoPopup : PopupType::LeagueInfoPopup);
    ASSERT_NE(popup, nullptr);
    // The mode is chosen before the data is given, because the rows are ordered when SetData draws
    // them.
    if (rating) popup->SwitchToRatingMode();
    LeagueDto league = ThreeMembers();
    // A prefix that looks like a rich text tag: it has to appear as typed and not switch the title
    // to bold.
    league.Prefix = "<b>";
    popup->SetData(std::make_shared<LeagueDto>(league));
    EXPECT_EQ(popup->_title->text(), engine::EscapeRichText("[<b>] Harbour League")) << "other players' text";
    // Read from the game's constants, so the expected text follows the configured limit.
    const int max = Tamvire::Game::GameData::GSConstData().LeagueMaxTeams();
    EXPECT_EQ(popup->_participants->text(), Text(LeagueInfoPopup::ParticipantsKey, {3, max}));
    EXPECT_EQ(popup->_power->text(), ExtensionMethods::FormatPower(2700.0));
    EXPECT_EQ(popup->_battles->text(), Text(LeagueInfoPopup::BattlesKey, {7, 3500}));
    EXPECT_EQ(popup->_callsWar->text(), Text(LeagueInfoPopup::CallsKey, {0, 0})) << "absent calls count 0";
    const auto rows = Rows(*popup);
    ASSERT_EQ(rows.size(), 3u);
    ASSERT_TRUE(rows[0]->Model().has_value());
    // Each mode has its own first row: the highest call rating (90) or the highest power (1500).
    EXPECT_EQ(rows[0]->Model()->Name, rating ? "Cold Foxes" : "Dock Rams");
    EXPECT_EQ(rows[0]->_num->text(), "1");
    EXPECT_EQ(rows[2]->Model()->Name, rating ? "Dock Rams" : "Cold Foxes");
    // Giving the data again redraws the same rows, not twice as many.
    popup->SetData(std::make_shared<LeagueDto>(league));
    client.Driver().Step(2);
    EXPECT_EQ(Rows(*popup).size(), 3u);
    // Removed within the loop, so the second mode starts with a new popup and not with the rows of
    // the first.
    PopupsManager::Instance()->RemovePopup(popup, true);
    client.Driver().Step(2);
  }
}

TEST_F(LeagueInfoPopupTest, TheCaptainsCupBlockFollowsOnlyItsOwnPartysJoinsAndLeaves) {
  LeagueInfoPopup* popup = Add(PopupType::CaptainPartyInfoPopup);
  ASSERT_NE(popup, nullptr);
  // Four of six members means two missing: a penalty of 0.5 and a power of 400 x 0.5 = 200. This
  // entry feeds the cup block, while the party given to SetData below feeds the list, so the two
  // may differ in size.
  popup->SwitchToCaptainsRegularkaMode(CupEntry(4));
  CaptainPartyDto party;
  party.Name = "Night Owls";
  party.Members = std::make_shared<std::vector<Network::Data::DataModels::Party::CaptainPartyMemberDto>>(2);
  (*party.Members)[0].TeamName = "Alpha";
  (*party.Members)[0].UserId = Id(0);
  (*party.Members)[1].TeamName = "Zulu";
  (*party.Members)[1].UserId = Id(8);
  popup->SetData(std::make_shared<CaptainPartyDto>(party));
  EXPECT_TRUE(popup->_capCupBlock->activeSelf());
  const std::string attendance = ZRTools::Localization::LocaleManager::Instance().GetText("capReg.attendance");
  EXPECT_EQ(popup->_capCupAttendance->text(), attendance + ": 4/6");
  // The label takes the penalty as a percentage, 50.0, not as the fraction 0.5 that the rows
  // calculation returns.
  EXPECT_EQ(popup->_capCupDebuf->text(), Text(LeagueInfoPopup::PenaltyKey, {50.0}));
  EXPECT_EQ(popup->_capCupPower->text(), engine::TextFormat::ToString(engine::FormatArg(200.0), "### ### ##0"));
  EXPECT_EQ(Rows(*popup).size(), 2u);

  auto event = [](int member, engine::Guid partyId) {
    auto payload = std::make_shared<MemberForEvent>();
    payload->UserId = Id(member);
    payload->PartyId = partyId;
    payload->FootballPower = 100;
    return payload;
  };
  // Invoking the hub's events by hand takes the place of server messages; the handlers have run by
  // the time Invoke returns, so the counts can be checked at once.
  auto& hub = WSChat::Instance();
  hub.OnRegularkaNewParticipantCap.Invoke(event(8, engine::Guid::Parse("4f000000-0000-4000-8000-000000000002")));
  EXPECT_EQ(popup->CupParticipant()->MemberUsers->size(), 4u) << "another party's join";
  // Id(8) is in the party's list but not yet in the cup entry, so the first join takes the entry
  // from 4 to 5. The second carries the same user id and must change nothing.
  hub.OnRegularkaNewParticipantCap.Invoke(event(8, kParty));
  hub.OnRegularkaNewParticipantCap.Invoke(event(8, kParty));
  EXPECT_EQ(popup->CupParticipant()->MemberUsers->size(), 5u) << "a repeated join adds once";
  EXPECT_EQ(popup->_capCupAttendance->text(), attendance + ": 5/6");
  client.Driver().Step(2);
  EXPECT_EQ(Rows(*popup).size(), 2u) << "the list is redrawn, not doubled";
  // Id(0) is one of the original four, so the entry goes from 5 back to 4 while the joined Id(8)
  // stays.
  hub.OnRegularkaLeaveCap.Invoke(event(0, kParty));
  EXPECT_EQ(popup->CupParticipant()->MemberUsers->size(), 4u);

  PopupsManager::Instance()->RemovePopup(popup, true);
  client.Driver().Step(2);
  // Passes when the call simply returns. The popup pointer is no longer used from here on, since
  // the popup has been removed.
  hub.OnRegularkaNewParticipantCap.Invoke(event(9, kParty));  // nothing listens after the hide
}

TEST_F(LeagueInfoPopupTest, OpensOnItsOwnFromTheLeagueInfoFixture) {
  app::ScreenOpenStep step(ScreenName::Popup(PopupType::LeagueInfoPopup));
  // The step moves on only when AfterFrame is called, so the condition drives it as well as
  // testing it. The wait is limited to 400 frames.
  ASSERT_TRUE(client.StepUntil([&step] {
    step.AfterFrame();
    return !step.Pending();
  }, 400));
  // No longer pending does not mean opened, so the final state is checked separately and the
  // step's error is printed if it differs.
  EXPECT_EQ(step.state(), app::ScreenOpenStep::State::Shown) << step.Error();
  auto* popup = dynamic_cast<LeagueInfoPopup*>(PopupsManager::Instance()->Stack().front());
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->_title->text(), "[HL] Harbour League");
  EXPECT_EQ(Rows(*popup).size(), 3u);
  // Opening the popup must ask the server for the league once, not again for each redraw.
  EXPECT_EQ(client.Peer().Requests("League/GetLeagueInfo").size(), 1u);
}

}  // namespace
}  // namespace competitions_test

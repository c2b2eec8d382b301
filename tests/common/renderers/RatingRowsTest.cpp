/*
 * Fills rating rows from each kind of record they accept and checks both what the labels show and
 * what a click sends. The fixture signs in a fixed user, registers the row templates, and turns
 * three bus events into Raised entries that the tests inspect. Clicks go straight to
 * OnPointerClick, with the driver's clock moved by hand because the row ignores a second click
 * that comes too soon. The same row is refilled again and again, so anything left over from an
 * earlier record shows up as a failure. The bus handlers and the enemy card callback outlive a
 * row, so TearDown removes them.
 */
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <tuple>
#include <string>
#include <vector>

#include "common/renderers/RatingCaptainItemRenderer.h"
#include "common/renderers/RatingItemRenderer.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/TestDriver.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RichText.h"
#include "shell/session/GameData.h"
#include "shell/settings/GameSettings.h"
#include "social/rating/RatingStyle.h"
#include "social/rating/RatingTemplates.h"
#include "toolkit/events/EventsManager.h"
#include "toolkit/extensions/ExtensionMethods.h"

namespace common_test {
namespace {

using Tamvire::Game::GameData;
using Tamvire::Game::Views::Pages::RatingStyle;
using Tamvire::Game::Views::Pages::RatingTemplates;
using Tamvire::Game::Views::Renderers::RatingCaptainItemRenderer;
using Tamvire::Game::Views::Renderers::RatingItemRenderer;
using ZRTools::EventsSystem::EventsManager;
using State = Network::Data::Enums::UserLeagueState;
using TeamLookUp = RatingItemRenderer::TeamLookUpDto;

// Signed in as the current user by SetUp, so a team or captain with this id counts as the player's
// own. The other ids all differ, which lets a click show which record it came from.
const engine::Guid kMe = engine::Guid::Parse("5d6e7f80-91a2-4b3c-8d4e-5f60718293a4");
const engine::Guid kOther = engine::Guid::Parse("a1000000-0000-4000-8000-000000000001");
const engine::Guid kLeague = engine::Guid::Parse("b2000000-0000-4000-8000-000000000001");
const engine::Guid kParty = engine::Guid::Parse("c3000000-0000-4000-8000-000000000001");

// A missing label gives a text of its own, so it cannot pass for an empty one.
std::string Text(const engine::Handle<engine::Label>& label) { return label ? label->text() : "<none>"; }

// What a click reported on the bus: the event and its id.
struct Raised {
  // A short tag chosen by the handler in SetUp, not the bus event's own name.
  std::string event;
  engine::Guid id;
  // Only the select event carries these flags; the two party events leave them false.
  bool isTeam = false;
  bool isRating = false;
};

class RatingRowsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    GameData::SetUserID(kMe, false);
    engine::GameObject::Create("Settings")->AddComponent<Tamvire::Game::Settings::GameSettings>();
    // Both templates are registered up front because Instantiate looks them up by name. The
    // captain row is created later, in its own test.
    engine::Resources::RegisterTemplate(std::string(RatingStyle::RowTemplate), RatingTemplates::BuildRow);
    engine::Resources::RegisterTemplate(std::string(RatingStyle::CaptainRowTemplate), RatingTemplates::BuildCaptainRow);
    auto& bus = EventsManager::Instance();
    bus.Add<engine::Guid, bool, bool>(RatingItemRenderer::OnLeaderItemSelectedEvent,
                                      [this](const engine::Guid& id, bool isTeam, bool isRating) {
                                        raised.push_back({"select", id, isTeam, isRating});
                                      });
    bus.Add<engine::Guid>(RatingItemRenderer::PartyPopupEvent,
                          [this](const engine::Guid& id) { raised.push_back({"party", id}); });
    bus.Add<engine::Guid>(RatingItemRenderer::CaptainPartyPopupEvent,
                          [this](const engine::Guid& id) { raised.push_back({"capparty", id}); });
    row = engine::Resources::Instantiate<RatingItemRenderer>(RatingStyle::RowTemplate).Get();
    ASSERT_NE(row, nullptr);
  }

  // The handlers capture this fixture, and the card callback is set through a static function and
  // may refer to a test's locals. Both would dangle if they were left for the next test.
  void TearDown() override {
    auto& bus = EventsManager::Instance();
    bus.RemoveType(RatingItemRenderer::OnLeaderItemSelectedEvent);
    bus.RemoveType(RatingItemRenderer::PartyPopupEvent);
    bus.RemoveType(RatingItemRenderer::CaptainPartyPopupEvent);
    RatingItemRenderer::SetShowEnemyCard({});
  }

  // A click after the half-second guard of the one before.
  template <class Row>
  void Click(Row* target, bool dragging = false) {
    driver.AdvanceRealTime(0.6);
    engine::PointerEventData data;
    data.dragging = dragging;
    target->OnPointerClick(&data);
  }

  // Forgets earlier events first, so the result belongs to this click alone. Nothing raised gives
  // nullopt; more than one event fails the test but still returns the last.
  std::optional<Raised> ClickAndTake() {
    raised.clear();
    Click(row);
    if (raised.empty()) return std::nullopt;
    EXPECT_EQ(raised.size(), 1u);
    return raised.back();
  }

  // The fractions are there to show rounding: media 321.6 has to read 322, and power 1234567.4 has
  // to read 1234567 when shown whole.
  static TeamLookUp Team(const engine::Guid& id, std::string name) {
    TeamLookUp team;
    team.Id = id;
    team.Name = std::move(name);
    team.LogoId = 4;
    team.TotalFootballPower = 1234567.4;
    team.TotalMediaPower = 321.6;
    team.Quantity = 17;
    return team;
  }

  engine::TestDriver driver;
  std::vector<Raised> raised;
  RatingItemRenderer* row = nullptr;
};

// A null handle counts as hidden.
bool Shown(const engine::Handle<engine::GameObject>& object) { return object && object->activeSelf(); }
// Looks at the image's parent, since that is the object switched on and off with the logo.
bool LogoShown(RatingItemRenderer* row) { return row->teamLogo->gameObject().parent()->activeSelf(); }

// Every fill writes what it shows and keeps only its own record, so a click
// reports the record on screen whatever the row showed before.
TEST_F(RatingRowsTest, EachFillShowsItsRecordAndAClickReportsOnlyThatRecord) {
  // Taken from the same formatter the row uses, so the test does not fix the short power format
  // itself.
  const std::string thousands = ExtensionMethods::FormatPower(1234567.4);
  // Shares its league id with the league below, which makes that league the player's own in the
  // "league" case.
  UserLeagueDto mine;
  mine.LeagueId = kLeague;
  LeagueLookUpDto league;
  league.Id = kLeague;
  league.Name = "[ICE] <i>Ice</i> Age";
  league.TotalFootballPower = 2500000;
  league.LastBotPassed = 9;
  RatingItemRenderer::Season3X3RatingDto threes;
  threes.UserId = kOther;
  threes.TeamName = "Three <b>Kings</b>";
  threes.LogoId = 11;
  threes.Rating = 1660;
  RatingItemRenderer::PartyLookup party;
  party.Id = kParty;
  party.Name = "Party";
  party.Points = 2500000;
  RatingItemRenderer::CaptainPartyMemberDto member;
  member.UserId = kOther;
  member.TeamName = "Member";
  member.LogoId = 6;
  member.IsLeader = true;

  struct Case {
    const char* name;
    // Captures the records above by reference and runs inside this test, while they are still
    // alive.
    std::function<void()> fill;
    // Which of these are compared depends on the visible block: power and a non-empty media with
    // the leader columns, followers otherwise. An empty media therefore makes no claim about that
    // label.
    std::string teamName, num, power, media, followers;
    bool leaders;
    bool logo;
    // The league and party cases expect 4, the logo of the team shown just before, because those
    // fills leave the remembered logo id alone.
    int lastLogo;
    bool selected;
    bool captainMark;
    // Empty means the click must stay silent, which holds for the own team only. The own league
    // and own party are marked as selected too, yet their clicks are still reported.
    std::optional<Raised> click;
  };
  // For a team, the third argument picks the leader columns over the follower count, and the
  // fourth prints the power whole instead of through FormatPower. The two party fills differ in
  // the same way: 2500000 is printed plainly for a party and formatted for a captain party.
  const std::vector<Case> cases = {
      {"team", [&] { row->SetModel(Team(kOther, "<b>Bold</b>"), 1, true, false); }, engine::EscapeRichText("<b>Bold</b>"),
       "1", thousands, "322", "", true, true, 4, false, false, Raised{"select", kOther, true, false}},
      {"team, whole power", [&] { row->SetModel(Team(kOther, "Gulls"), 2, true, true); }, "Gulls", "2", "1234567",
       "322", "", true, true, 4, false, false, Raised{"select", kOther, true, false}},
      {"team, followers", [&] { row->SetModel(Team(kOther, "Gulls"), 3, false, false); }, "Gulls", "3", "", "", "17",
       false, true, 4, false, false, Raised{"select", kOther, true, false}},
      {"own team", [&] { row->SetModel(Team(kMe, "Wolves"), 4, true, false); }, "Wolves", "4", thousands, "322", "",
       true, true, 4, true, false, std::nullopt},
      {"3x3", [&] { row->SetModel(threes, 5); }, engine::EscapeRichText("Three <b>Kings</b>"), "5", "1660", "", "",
       true, true, 11, false, false, Raised{"select", kOther, true, false}},
      {"league", [&] { row->SetModel(league, 6, &mine); }, engine::EscapeRichText(league.Name), "6",
       ExtensionMethods::FormatPower(2500000.0), "", "", true, false, 4, true, false, Raised{"select", kLeague, false, false}},
      {"league battle", [&] { row->SetModelLeaderLeague(league, 7, nullptr); }, engine::EscapeRichText(league.Name), "7",
       "9", "", "", true, false, 4, false, false, Raised{"select", kLeague, false, false}},
      {"captain-party member", [&] { row->SetModel(member, 8, true); }, "Member", "8", "", "0", "", true, true, 6,
       false, true, Raised{"select", kOther, true, false}},
      {"party", [&] { row->SetModel(party, 9, true); }, "Party", "9", "", "", "2500000", false, false, 4, true, false,
       Raised{"party", kParty}},
      {"captain party", [&] { row->SetModelCaps(party, 10, false); }, "Party", "10", "", "",
       ExtensionMethods::FormatPower(2500000.0), false, false, 4, false, false, Raised{"capparty", kParty}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each fill lands on a row that showed a team before.
    row->SetModel(Team(kOther, "Before"), 99, false, false);
    c.fill();
    EXPECT_EQ(Text(row->_teamName), c.teamName);
    EXPECT_EQ(Text(row->_num), c.num);
    EXPECT_EQ(Shown(row->_leaderGo), c.leaders);
    // The two blocks exclude each other, so every fill has to switch one on and the other off.
    EXPECT_EQ(Shown(row->_clubsGo), !c.leaders);
    if (c.leaders) {
      EXPECT_EQ(Text(row->_fpower), c.power);
      if (!c.media.empty()) {
        EXPECT_EQ(Text(row->_media), c.media);
      }
    } else {
      EXPECT_EQ(Text(row->_followers), c.followers);
    }
    EXPECT_EQ(row->LastLogo(), c.lastLogo);
    EXPECT_EQ(row->_selection->enabled(), c.selected);
    EXPECT_EQ(Shown(row->_iconCaptain), c.captainMark);
    EXPECT_FALSE(Shown(row->_iconAssist));
    const std::optional<Raised> got = ClickAndTake();
    // Stops on a mismatch, so the expected click is read below only when it exists.
    ASSERT_EQ(got.has_value(), c.click.has_value());
    if (got) {
      EXPECT_EQ(got->event, c.click->event);
      EXPECT_EQ(got->id, c.click->id);
      EXPECT_EQ(got->isTeam, c.click->isTeam);
      EXPECT_EQ(got->isRating, c.click->isRating);
    }
  }
  // The captain party leaves the logo as it was; the party hides it.
  row->SetModel(Team(kOther, "Gulls"), 1, true, false);
  row->SetModel(party, 1, false);
  EXPECT_FALSE(LogoShown(row));
  row->SetModel(Team(kOther, "Gulls"), 1, true, false);
  row->SetModelCaps(party, 1, false);
  EXPECT_TRUE(LogoShown(row));
}

TEST_F(RatingRowsTest, LeagueRolesMarkTheRowAndOwnLeagueNeedsAnEqualId) {
  // One row goes through all four states in turn, so the captain mark has to disappear when the
  // assistant follows, and both marks for a participant or a team without a state.
  for (const auto& [state, captain, assistant] :
       {std::tuple{std::optional<State>(State::Captain), true, false},
        std::tuple{std::optional<State>(State::Assistant), false, true},
        std::tuple{std::optional<State>(State::Participant), false, false},
        std::tuple{std::optional<State>(), false, false}}) {
    TeamLookUp team = Team(kOther, "Gulls");
    team.State = state;
    row->SetModel(team, 1, true, false);
    EXPECT_EQ(Shown(row->_iconCaptain), captain);
    EXPECT_EQ(Shown(row->_iconAssist), assistant);
  }
  TeamLookUp weak = Team(kOther, "Gulls");
  // Without a power value the label has to be empty, not keep the figure from the fill before.
  weak.TotalFootballPower.reset();
  row->SetModel(weak, 1, true, false);
  EXPECT_EQ(Text(row->_fpower), "");

  LeagueLookUpDto league;
  league.Id = kLeague;
  UserLeagueDto none;
  UserLeagueDto other;
  other.LeagueId = kOther;
  // No record, a record whose league id was never set, and a record of another league: none of
  // them may mark the row as the player's own.
  const std::vector<const UserLeagueDto*> userLeagues = {nullptr, &none, &other};
  for (const UserLeagueDto* userLeague : userLeagues) {
    row->SetModel(league, 1, userLeague);
    EXPECT_FALSE(row->_selection->enabled());
  }
}

TEST_F(RatingRowsTest, TheLogoSpriteChangesOnlyWithTheLogoId) {
  TeamLookUp first = Team(kOther, "A");
  first.LogoId = 1;
  row->SetModel(first, 1, true, false);
  // Kept to compare by identity after the later fills.
  const auto sprite = row->teamLogo->sprite();
  const auto material = row->teamLogo->material();
  ASSERT_NE(sprite, nullptr);
  ASSERT_NE(material, nullptr) << "the logo gets the colour-shift material";
  TeamLookUp recoloured = first;
  // Only the colour differs and the logo id stays 1, so the row has to keep both the sprite and
  // the material it already has.
  recoloured.LogoColor = 0.3f;
  row->SetModel(recoloured, 2, true, false);
  EXPECT_EQ(row->teamLogo->sprite(), sprite);
  EXPECT_EQ(row->teamLogo->material(), material);
  TeamLookUp other = Team(kOther, "C");
  other.LogoId = 2;
  row->SetModel(other, 3, true, false);
  EXPECT_EQ(row->LastLogo(), 2);
  EXPECT_NE(row->teamLogo->sprite(), sprite);
  EXPECT_EQ(row->teamLogo->material(), material) << "one material per row";
}

TEST_F(RatingRowsTest, ADragAndASecondClickWithinHalfASecondRaiseNothing) {
  row->SetModel(Team(kOther, "Gulls"), 1, true, false);
  Click(row, true);
  EXPECT_TRUE(raised.empty()) << "a drag";
  Click(row);
  ASSERT_EQ(raised.size(), 1u);
  // Clicks directly from here on, because the Click helper would move the clock by 0.6 s and step
  // past the guard.
  driver.AdvanceRealTime(0.3);
  engine::PointerEventData data;
  row->OnPointerClick(&data);
  EXPECT_EQ(raised.size(), 1u) << "0.3 s after the first";
  driver.AdvanceRealTime(0.3);
  // The ignored click must not restart the guard. This one comes 0.6 s after the accepted click
  // but only 0.3 s after the ignored one, so a restarted guard would swallow it.
  row->OnPointerClick(&data);
  EXPECT_EQ(raised.size(), 2u) << "0.6 s after the first";
}

TEST_F(RatingRowsTest, AdminModeOpensTheCardDirectly) {
  std::vector<engine::Guid> opened;
  // The callback refers to a local vector; TearDown replaces it before another test can run.
  RatingItemRenderer::SetShowEnemyCard([&](const engine::Guid& id) { opened.push_back(id); });
  row->SetAdminMode();
  // The own team is used because its click is silent in normal mode. In admin mode it has to reach
  // the callback, and nothing may go over the bus.
  row->SetModel(Team(kMe, "Own"), 1, true, false);
  Click(row);
  EXPECT_TRUE(raised.empty());
  EXPECT_EQ(opened, std::vector<engine::Guid>{kMe});
}

TEST_F(RatingRowsTest, CaptainRowHidesAbsentBlocksAndReportsOtherCaptains) {
  auto* captain = engine::Resources::Instantiate<RatingCaptainItemRenderer>(RatingStyle::CaptainRowTemplate).Get();
  ASSERT_NE(captain, nullptr);
  // A block is the label's parent, so an absent value hides its surroundings along with the
  // number.
  auto block = [](const engine::Handle<engine::Label>& label) { return label->gameObject().parent()->activeSelf(); };
  RatingCaptainItemRenderer::CaptainsLookUpDto full;
  full.UserId = kOther;
  full.Name = "<color=red>Red</color>";
  full.FootballPower = 1500000;
  // Shown rounded to a whole number, 12346.
  full.CaptainExp = 12345.6;
  full.CaptainLevel = 42;
  captain->SetModel(full, 3);
  EXPECT_EQ(Text(captain->_name), engine::EscapeRichText(full.Name));
  EXPECT_EQ(Text(captain->_num), "3");
  EXPECT_EQ(Text(captain->_level), "42");
  EXPECT_EQ(Text(captain->_power), ExtensionMethods::FormatPower(1500000.0));
  EXPECT_EQ(Text(captain->_exp), "12346");
  EXPECT_TRUE(block(captain->_power));
  EXPECT_TRUE(block(captain->_exp));
  Click(captain);
  ASSERT_EQ(raised.size(), 1u);
  EXPECT_EQ(raised[0].id, kOther);
  EXPECT_TRUE(raised[0].isTeam);

  // Power, experience and level stay unset. The row has just shown all three, so this refill has
  // to hide the two blocks and empty the level.
  RatingCaptainItemRenderer::CaptainsLookUpDto bare;
  bare.UserId = kMe;
  bare.Name = "Me";
  captain->SetModel(bare, 4);
  EXPECT_FALSE(block(captain->_power));
  EXPECT_FALSE(block(captain->_exp));
  EXPECT_EQ(Text(captain->_level), "");
  EXPECT_TRUE(captain->_selection->enabled());
  Click(captain);
  // Still the one event from the first captain, since raised is not cleared in this test.
  EXPECT_EQ(raised.size(), 1u) << "the player's own captain";

  // The same row refilled from the captain party reports that captain only.
  RatingCaptainItemRenderer::CaptainLeaderLookup leader;
  leader.UserId = kOther;
  leader.Name = "Leader";
  leader.Place1 = 3;
  leader.Place2 = 1;
  captain->Set(leader, 1);
  EXPECT_EQ(Text(captain->_place1), "3");
  EXPECT_EQ(Text(captain->_place2), "1");
  // Set drops the captain record kept by SetModel. The row last held the player's own captain,
  // whose click is silent, so the event below can only come from the new leader.
  EXPECT_FALSE(captain->Model().has_value());
  Click(captain);
  ASSERT_EQ(raised.size(), 2u);
  EXPECT_EQ(raised[1].id, kOther);
}

}  // namespace
}  // namespace common_test

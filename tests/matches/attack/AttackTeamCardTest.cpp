/*
 * Tests the enemy club's card without a signed-in client, from its parts up to the whole popup.
 * The league button rules and the text formatting are called as plain functions on hand-made
 * records, while the countdown and the card are built as objects and moved on by a TestDriver.
 * Card tests decode a short JSON record, pass it to SetData and read the resulting views. The UI
 * system and the templates must be in place before a card is instantiated, and the administration
 * gateway and the screen size are static state that a test puts back itself.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/json/Json.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/TestDriver.h"
#include "engine/ui/Screen.h"
#include "engine/ui/UiSystem.h"
#include "matches/attack/AttackCountdown.h"
#include "matches/attack/AttackLeagueBlock.h"
#include "matches/attack/AttackTeamPopup.h"
#include "matches/attack/AttackTeamPopupTemplate.h"
#include "matches/attack/AttackTeamTexts.h"
#include "shell/popups/PopupTemplates.h"
#include "team/renderers/TeamRendererTemplates.h"
#include "tests/admin/RecordingAdminGateway.h"

namespace matches_test {
namespace {

using Tamvire::Game::PopupTemplatePath;
using Tamvire::Game::PopupType;
using Tamvire::Game::Popups::AttackCountdown;
using Tamvire::Game::Popups::AttackLeagueBlock;
using Tamvire::Game::Popups::AttackTeamPopup;
using Tamvire::Game::Popups::AttackTeamPopupTemplate;
using Tamvire::Game::Popups::AttackTeamTexts;
using State = AttackLeagueBlock::State;

const engine::Guid kLeague = engine::Guid::Parse("4c000000-0000-4000-8000-000000000001");
const engine::Guid kOther = engine::Guid::Parse("4c000000-0000-4000-8000-000000000002");

::UserLeagueDto League(State state, std::optional<engine::Guid> league) {
  ::UserLeagueDto dto;
  dto.State = state;
  dto.LeagueId = league;
  return dto;
}

// The enemy's membership decides the label and whether it can be clicked, while the user's own
// role decides who sees an invite. For a free club the captain and the assistant see the invite
// button and a participant does not. Excluding needs the same league and a higher role than the
// club's: an assistant may exclude a participant but not another assistant.
TEST(AttackLeagueBlockTest, ButtonsByTheClubsStateTheUsersStateAndTheLeague) {
  struct Case {
    const char* what;
    State enemy;
    std::optional<engine::Guid> enemyLeague;
    bool invitedByOwn;
    std::optional<State> own;  // empty: the user has no membership yet
    bool inviteVisible;
    std::string_view key;
    bool clickable;
    // Three outcomes, not two: true, false and no value are compared as different results. A free
    // club, a club in another league and a captain give no value, whereas a member of our league
    // whom the user may not exclude gives false.
    std::optional<bool> exclude;
  };
  const auto K = [](std::string_view key) { return key; };
  const Case cases[] = {
      {"free club, captain asks", State::Available, {}, false, State::Captain, true, K(AttackLeagueBlock::InviteKey),
       true, {}},
      {"free club, assistant asks", State::NotAvailable, {}, false, State::Assistant, true,
       K(AttackLeagueBlock::InviteKey), true, {}},
      {"free club, participant asks", State::Available, {}, false, State::Participant, false,
       K(AttackLeagueBlock::InviteKey), true, {}},
      {"penalty club, no membership", State::ExitPenalty, {}, false, std::nullopt, false,
       K(AttackLeagueBlock::InviteKey), true, {}},
      {"already invited", State::Available, {}, true, State::Captain, true, K(AttackLeagueBlock::InviteSentKey), false,
       {}},
      {"participant of ours, assistant asks", State::Participant, kLeague, false, State::Assistant, true,
       K(AttackLeagueBlock::ParticipantKey), false, true},
      {"participant of ours, participant asks", State::Participant, kLeague, false, State::Participant, true,
       K(AttackLeagueBlock::ParticipantKey), false, false},
      {"participant elsewhere", State::Participant, kOther, false, State::Captain, true,
       K(AttackLeagueBlock::ParticipantKey), false, {}},
      {"assistant of ours, captain asks", State::Assistant, kLeague, false, State::Captain, true,
       K(AttackLeagueBlock::AssistantKey), false, true},
      {"assistant of ours, assistant asks", State::Assistant, kLeague, false, State::Assistant, true,
       K(AttackLeagueBlock::AssistantKey), false, false},
      {"captain of ours", State::Captain, kLeague, false, State::Captain, true, K(AttackLeagueBlock::CaptainKey),
       false, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ::UserLeagueDto enemy = League(c.enemy, c.enemyLeague);
    std::optional<::UserLeagueDto> own;
    // The user's record is put in kLeague in every case that has one, so an enemy in kLeague is
    // "ours" and one in kOther is "elsewhere".
    if (c.own) own = League(*c.own, kLeague);
    if (c.invitedByOwn) {
      // Creates one default invite, which the next line ties to the user's league. That match
      // turns the label into InviteSentKey and stops the clicks, though the button stays visible.
      enemy.Invites = std::make_shared<std::vector<Network::Data::DataModels::LeagueInviteDto>>(1);
      enemy.Invites->front().LeagueId = kLeague;
    }
    // A user without a membership is passed as a null pointer. The result then still has the
    // invite label but keeps the button hidden.
    const AttackLeagueBlock block = AttackLeagueBlock::For(&enemy, own ? &*own : nullptr);
    EXPECT_EQ(block.inviteVisible, c.inviteVisible);
    EXPECT_EQ(block.inviteKey, c.key);
    EXPECT_EQ(block.inviteClickable, c.clickable);
    EXPECT_EQ(block.excludeVisible, c.exclude);
  }
}

// Two absent league ids compare as equal. A captain looking at a participant therefore gets the
// exclude button here just as if both records held the same id.
TEST(AttackLeagueBlockTest, TwoClubsWithoutALeagueCountAsTheSameLeague) {
  const ::UserLeagueDto enemy = League(State::Participant, std::nullopt);
  const ::UserLeagueDto own = League(State::Captain, std::nullopt);
  EXPECT_EQ(AttackLeagueBlock::For(&enemy, &own).excludeVisible, std::optional<bool>(true));
  EXPECT_FALSE(AttackLeagueBlock::For(nullptr, &own).inviteVisible) << "no membership record, no invite";
}

TEST(AttackTeamTextsTest, StatisticsFormatsAndAbsentValues) {
  AttackTeamTexts::Statistic s;
  s.TotalPvPMatches = 95;
  s.TotalPvPMatchesWins = 51;
  s.TotalPvPMatchesLosses = 44;
  s.TotalTournaments = 7;
  s.TotalTournamentsWins = 3;
  s.TotalTournamentsLosses = 4;
  s.TotalGoals = 240;
  s.TotalPassedGoals = 231;
  s.TotalClubEvents = 11;
  s.RegularCupWinner = 2;
  const auto lines = AttackTeamTexts::Statistics(&s);
  EXPECT_EQ(lines[0], "<b>95</b> <size=37>(<color=#57D254>51</color>/<color=#FFCA42>44</color>)</size>");
  EXPECT_EQ(lines[1], "<b></b> <size=37>(<color=#57D254></color>/<color=#FFCA42></color>)</size>");
  EXPECT_EQ(lines[2], "<b>7</b> <size=37>(<color=#57D254>3</color>/4)</size>");
  EXPECT_EQ(lines[3], "<color=#57D254>240</color>/<color=#FFCA42>231</color>");
  EXPECT_EQ(lines[4], "11");
  EXPECT_EQ(lines[5], "");
  EXPECT_EQ(lines[6], "<b></b> <size=37>(<color=#57D254>2</color>/<color=#FFCA42></color>)</size>")
      << "one of the two weekly numbers alone gives no total";
  // With both weekly numbers present the total can be formed: 2 + 5 gives the bold 7.
  s.RegularCupPrize = 5;
  EXPECT_EQ(AttackTeamTexts::Statistics(&s)[6],
            "<b>7</b> <size=37>(<color=#57D254>2</color>/<color=#FFCA42>5</color>)</size>");
  // Without a record the line is wholly empty, without even the markup that a record with absent
  // numbers gets.
  EXPECT_EQ(AttackTeamTexts::Statistics(nullptr)[0], "");

  // 47.25 lies exactly between 47.2 and 47.3, and the tie goes to the even last digit, 2. Rounding
  // halves up would give 47.3.
  EXPECT_DOUBLE_EQ(AttackTeamTexts::OneDecimal(47.25), 47.2) << "halves to even";
  EXPECT_DOUBLE_EQ(AttackTeamTexts::OneDecimal(0.04), 0.0);
}

// A waiting view on its own, driven by the fake clock.
TEST(AttackCountdownTest, CountsThreeTwoOneZeroThenShowsTheButtonAtThreePointEight) {
  engine::TestDriver driver;
  engine::UiSystem::Install();
  auto* holder = engine::GameObject::Create("Waiting");
  holder->AddComponent<engine::RectTransform>();
  auto* countdown = holder->AddComponent<AttackCountdown>();
  auto* fill = engine::GameObject::Create("Fill", holder)->AddComponent<engine::Image>();
  auto* number = engine::GameObject::Create("Number", holder)->AddComponent<engine::Label>();
  // No template is used here, so the two parts that the countdown writes to have to be linked by
  // hand before Run.
  countdown->_fill = engine::Handle<engine::Image>(fill);
  countdown->_number = engine::Handle<engine::Label>(number);

  bool done = false;
  countdown->Run([&done] { done = true; });
  constexpr double kStep = 0.05;
  std::vector<std::string> digits;
  double elapsed = 0;
  double doneAt = -1;
  float fillAtTwo = -1;
  // Ends at the callback, or after five seconds of fake time if it never comes; doneAt then stays
  // at -1 and the check below fails instead of the test hanging.
  while (elapsed < 5 && doneAt < 0) {
    driver.Step(1, kStep);
    elapsed += kStep;
    // The last digit is written as the view hides.
    if (digits.empty() || digits.back() != number->text()) digits.push_back(number->text());
    // Taken once, at the first frame from 2.3 s on: 0.8 s of pause plus 1.5 s of the three-second
    // count. The small allowance is there because adding 0.05 repeatedly does not give exactly 2.3
    // in floating point.
    if (fillAtTwo < 0 && elapsed >= 2.3 - 1e-9) fillAtTwo = fill->fillAmount();
    if (done) doneAt = elapsed;
  }
  // A text is stored only when it differs from the last one, so the list shows the order of the
  // digits whatever the number of frames each lasts. The first entry is the empty label during the
  // pause.
  EXPECT_EQ(digits, (std::vector<std::string>{"", "3", "2", "1", "0"}));
  // The end can only be seen at a frame boundary, so two steps, 0.1 s, are allowed either way.
  EXPECT_NEAR(doneAt, 3.8, 2 * kStep);
  EXPECT_NEAR(fillAtTwo, 0.5f, 0.05f) << "halfway through the three seconds after the pause";
  EXPECT_FALSE(holder->activeSelf());
  EXPECT_FALSE(countdown->IsRunning());
  engine::Destroy(holder);
}

// The card built from its template, filled from a record without the client.
class AttackTeamPopupTest : public ::testing::Test {
 protected:
  // The card is found by its template path, so the templates, including the team renderers', are
  // registered before Instantiate.
  void SetUp() override {
    engine::UiSystem::Install();
    Tamvire::Game::Views::Renderers::TeamRendererTemplates::Register();
    AttackTeamPopupTemplate::Register();
    card = engine::Resources::Instantiate<AttackTeamPopup>(PopupTemplatePath(PopupType::AttackTeamPopup)).Get();
    ASSERT_NE(card, nullptr);
  }
  void TearDown() override {
    // GoogleTest runs TearDown even after a fatal failure in SetUp, so the card may be null here.
    if (card != nullptr) engine::Destroy(&card->gameObject());
  }
  static std::shared_ptr<AttackTeamPopup::Record> Record(std::string_view json) {
    auto decoded = data::json::Deserialize<AttackTeamPopup::Record>(json);
    // The function returns a value, so a fatal ASSERT cannot be used in it. A JSON error is
    // reported with its text and the test goes on.
    EXPECT_TRUE(decoded.Ok()) << decoded.Error;
    return std::make_shared<AttackTeamPopup::Record>(std::move(decoded.Value));
  }

  // As a member, the driver exists before SetUp builds the card and is still there when TearDown
  // destroys it.
  engine::TestDriver driver;
  AttackTeamPopup* card = nullptr;
};

// SetData has to sort three cards by owner and kind. The first belongs to the captain and fills
// slot 1, the second goes to the talent place, and the third would fit slot 0 but has another
// owner, so that slot stays empty.
TEST_F(AttackTeamPopupTest, TheCaptainsOpenSlotsShowHisCardsAndTheRestTheirLockLevel) {
  // Captain level 60 opens three slots; his card in slot 1, a talent card,
  // another player's card and an unrelated equipment.
  card->SetData(Record(R"({"t": "<b>Bears</b>", "y": "", "a": 0.04,
    "j": [{"q": "e0000000-0000-4000-8000-000000000001", "r": 0, "y": 60, "t": 2140.0, "z": 3}],
    "r": [{"a": "f2000000-0000-4000-8000-000000000001", "b": "e0000000-0000-4000-8000-000000000001", "c": 1, "d": 4},
          {"a": "f2000000-0000-4000-8000-000000000002", "b": "e0000000-0000-4000-8000-000000000001", "c": 2, "d": 64},
          {"a": "f2000000-0000-4000-8000-000000000003", "b": "e0000000-0000-4000-8000-000000000009", "c": 0, "d": 4}],
    "e": [{"q": "a3000000-0000-4000-8000-000000000001", "w": "e0000000-0000-4000-8000-000000000009", "r": 4}]})"));
  EXPECT_EQ(card->_name->text(), engine::EscapeRichText("<b>Bears</b>")) << "another player's name is no markup";
  EXPECT_FALSE(card->_nickHolder->activeSelf());
  EXPECT_FALSE(card->_courageHolder->activeSelf()) << "0.04 rounds to 0.0";
  EXPECT_FALSE(card->_vipHolder->activeSelf());
  EXPECT_EQ(card->_vip->text(), "0");
  ASSERT_TRUE(card->_captainView->activeSelf());
  EXPECT_EQ(card->_captainLevel->text(), "60");

  // There are ten slot views whatever the level. At level 60 slots 0 to 2 are open and those from
  // 3 on are locked, so 2 and 3 are checked as the border and 9 as the end.
  ASSERT_EQ(card->_captainSlots.size(), 10u);
  const auto model = [&](int i) { return card->_captainSlots[i]->_slotIcon->Model(); };
  EXPECT_EQ(model(0), nullptr);
  ASSERT_NE(model(1), nullptr);
  EXPECT_EQ(model(1)->Id(), engine::Guid::Parse("f2000000-0000-4000-8000-000000000001"));
  // The talent card's "c" is 2, so sorting by that number alone would have placed it here.
  EXPECT_EQ(model(2), nullptr) << "the talent card never stands in a slot";
  const auto locked = [&](int i) { return card->_captainSlots[i]->_slotIcon->_lock->activeSelf(); };
  EXPECT_FALSE(locked(2));
  EXPECT_TRUE(locked(3));
  EXPECT_TRUE(locked(9));
  ASSERT_NE(card->_captainTalent->_slotIcon->Model(), nullptr);
  EXPECT_EQ(card->_captainTalent->_slotIcon->Model()->Id(), engine::Guid::Parse("f2000000-0000-4000-8000-000000000002"));
  EXPECT_EQ(card->_captainEquipment->_slotIcon->Model(), nullptr) << "the equipment is another player's";
}

// A player in the list is not enough for the captain view: the second record has one, but its "z"
// is -1, and it must look the same as an empty list.
TEST_F(AttackTeamPopupTest, NoCaptainOrAFacelessOneShowsTheNoCaptainView) {
  for (const char* players : {R"([])", R"([{"q": "e0000000-0000-4000-8000-000000000001", "z": -1}])"}) {
    SCOPED_TRACE(players);
    card->SetData(Record(std::string(R"({"t": "Bears", "prtC": 3, "j": )") + players + "}"));
    EXPECT_FALSE(card->_captainView->activeSelf());
    EXPECT_TRUE(card->_noCaptainView->activeSelf());
  }
}

TEST_F(AttackTeamPopupTest, TheSixthQuickAdminTapOpensTheShortcutForTwoSeconds) {
  // The shortcut looks the team up through the administration gateway.
  auto gateway = std::make_shared<admin_test::RecordingAdminGateway>();
  // The gateway is static and shared, so it is replaced before the taps and cleared again once the
  // calls have been checked.
  Tamvire::Game::Controllers::AdminGateway::Install(gateway);
  card->SetData(Record(R"({"t": "Bears", "Id": "1a2b0043-0000-4000-8000-000000000043"})"));
  // The gap passes before the tap, so it is the time since the previous one.
  const auto tap = [&](double gap) {
    driver.Step(1, gap);
    card->OnShowUserAdminPage();
  };
  for (int i = 0; i < 5; ++i) tap(0.1);
  EXPECT_FALSE(card->IsShown());
  // This would be the sixth tap, but the 0.5 s gap makes it the first of a new series. The four
  // that follow bring the count to five, and the tap after them is the sixth.
  tap(0.5);
  for (int i = 0; i < 4; ++i) tap(0.1);
  EXPECT_FALSE(card->IsShown()) << "a slow tap starts the series again";
  EXPECT_TRUE(gateway->calls.empty());
  tap(0.1);
  EXPECT_TRUE(card->IsShown());
  ASSERT_EQ(gateway->calls.size(), 1u);
  EXPECT_EQ(gateway->calls[0].operation, "AdminSearchUserById");
  EXPECT_EQ(gateway->Arguments(0).GetString("id"), "1a2b0043-0000-4000-8000-000000000043");
  // An unavailable service must not throw out of the card's answer handler, nor close the
  // shortcut, as the next checks show.
  EXPECT_NO_THROW(gateway->Answer(0, Tamvire::Game::Controllers::AdminStatus::Unavailable));
  // A tap while the shortcut is open neither closes it nor starts a second search.
  tap(0.1);
  EXPECT_TRUE(card->IsShown());
  EXPECT_EQ(gateway->calls.size(), 1u);
  Tamvire::Game::Controllers::AdminGateway::Install(nullptr);
  // Moves the clock past the two seconds, and a further short frame follows before the shortcut is
  // expected to be gone.
  driver.Step(1, 2.1);
  driver.Step(1, 0.05);
  EXPECT_FALSE(card->IsShown());
}

// The designed top inset stays on screens of aspect 0.62 or less.
TEST(AttackTeamPopupInsetTest, OnlyAWideScreenMovesTheCardDown) {
  engine::TestDriver driver;
  engine::UiSystem::Install();
  Tamvire::Game::Views::Renderers::TeamRendererTemplates::Register();
  AttackTeamPopupTemplate::Register();
  struct Case {
    int width, height;
    float top;
  };
  // The widths over the heights are 0.5625, exactly 0.62 and 0.75. The middle case holds the limit
  // itself, which still keeps the inset of 100; only the last moves the card, to 175.
  for (const Case& c : {Case{1080, 1920, 100}, Case{620, 1000, 100}, Case{1200, 1600, 175}}) {
    SCOPED_TRACE(c.width);
    // The size is set before the card is created, so each card is laid out for its own screen.
    engine::Screen::SetSize(c.width, c.height);
    auto* card = engine::Resources::Instantiate<AttackTeamPopup>(PopupTemplatePath(PopupType::AttackTeamPopup)).Get();
    ASSERT_NE(card, nullptr);
    // The inset is measured downwards from the top edge, which makes the offset negative.
    EXPECT_FLOAT_EQ(card->_container->offsetMax().y, -c.top);
    engine::Destroy(&card->gameObject());
  }
  // The size is static and would otherwise stay at 1200 by 1600 for tests that run later in the
  // same process.
  engine::Screen::SetSize(1080, 1920);
}

}  // namespace
}  // namespace matches_test

/*
 * Gives hand-made battles to calendar rows instantiated in a signed-in client, then checks their
 * labels, bar and reaction to taps. The fixture signs in, pins the game clock to a fixed second
 * and puts a canvas of its own on the screen. What a row shows depends on its battle's round
 * against a static round number held by the cup's view, so a test sets that number before it calls
 * SetModel or raises RoundChangedEvent. Those statics are shared by the whole process and are put
 * back to zero after each test.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/ScreenOpenStep.h"
#include "app/composition/ClientComposition.h"
#include "competitions/cups/renderers/CupTeamItemRenderer.h"
#include "competitions/regular/RegularCupTeamItemRendererCalendar.h"
#include "competitions/regular/RegularCupsPage.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Input.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/UiSystem.h"
#include "game/party/CaptainsPartyRegularkaView.h"
#include "shell/session/GameData.h"
#include "shell/settings/UISettings.h"
#include "tests/harness/ShellHarness.h"
#include "toolkit/events/EventsManager.h"
#include "toolkit/extensions/ExtensionMethods.h"
#include "toolkit/timer/GameTimer.h"

// The weekly cup's calendar row on the signed-in client's screen: the score
// and its colour, the countdown bar against the clock, the round change
// event and taps.
namespace regular_test {
namespace {

using Tamvire::Game::UISettings;
using Tamvire::Game::Controllers::CaptainsPartyRegularkaView;
using Tamvire::Game::Views::Pages::RegularCupsPage;
using Tamvire::Game::Views::Renderers::RegularCupTeamItemRendererCalendar;
using Row = RegularCupTeamItemRendererCalendar;
using Opponent = Row::RegularCupOpponent;
using CaptainsOpponent = Row::CaptainPartyCupOpponent;
using Bus = ZRTools::EventsSystem::EventsManager;

const engine::Guid kRival = engine::Guid::Parse("0c0c0c0c-0000-4000-8000-000000000007");
// Fixed server second the clock is set to in SetUp; round ends are given as offsets from it, so
// the bar's expected width does not depend on when the test runs.
constexpr std::int64_t kNow = 1798624800;

// Builds a finished model for SetModel. The rival's name carries markup on purpose, so a name
// label that skipped the escaping would differ from the expected text, and the id is what a tap on
// the row has to report.
std::shared_ptr<Opponent> Battle(int round, int mine, int theirs, bool bullites) {
  auto opponent = std::make_shared<Opponent>();
  opponent->Round(round);
  opponent->GoalsPlayer1(mine);
  opponent->GoalsPlayer2(theirs);
  opponent->IsBullites(bullites);
  auto rival = std::make_shared<::RegularCupParticipant>();
  rival->UserId = kRival;
  rival->TeamName = "<b>Bay</b> Sharks";
  rival->LogoId = 3;
  opponent->Participant(rival);
  return opponent;
}

class RegularCalendarRowTest : public ::testing::Test {
 protected:
  // The client is built from Options first; the UI system and the row templates are then in place
  // before SetUp signs in and NewRow instantiates anything.
  RegularCalendarRowTest() : client(Options()) {
    engine::UiSystem::Install();
    app::ClientComposition::RegisterTemplates();
  }
  // Static because it runs in the initializer of client, when the fixture's other members do not
  // exist yet.
  static hockey_test::HarnessOptions Options() {
    hockey_test::HarnessOptions options;
    options.composition = std::make_shared<app::ClientComposition>();
    return options;
  }
  void SetUp() override {
    ASSERT_TRUE(client.StartSignedIn());
    ASSERT_TRUE(client.StepUntil([] { return app::ScreenOpenStep::MainReady(); }, 600));
    // The full length of a round, against which the time left is measured: 30 s left means half of
    // the bar.
    Tamvire::Game::GameData::GSConstData().RegularCupMatchDurationSec(60);
    GameTimer::TimeStamp(kNow);
    canvas = engine::RectTransform::Create("TestRows");
    // Taps go through the pointer input of the whole screen, so the test rows need an order high
    // enough to lie over the client's own pages.
    canvas->gameObject().AddComponent<engine::Canvas>()->sortingOrder(900);
    canvas->gameObject().AddComponent<engine::CanvasScaler>();
    canvas->Stretch();
    // The handler is set through a static call, not per row, so every SetUp points it at the list
    // of the running test.
    Tamvire::Game::Views::Renderers::CupTeamItemRenderer::SetShowEnemy(
        [this](const engine::Guid& id) { opened.push_back(id); });
  }
  void TearDown() override {
    // Both round numbers are statics and outlive the fixture; left as they are, they would decide
    // what the next test's rows show.
    RegularCupsPage::DetailsRoundNumDesired = 0;
    CaptainsPartyRegularkaView::DetailsRoundNumDesired = 0;
  }
  // Creates a row under the test canvas and runs one frame before handing it out. A fatal ASSERT
  // cannot be used in a function that returns a value, so a failure yields null and the callers
  // assert on it.
  Row* NewRow() {
    engine::GameObject* object = engine::Resources::Instantiate(Row::Template, &canvas->gameObject()).Get();
    EXPECT_NE(object, nullptr);
    client.Driver().Step(1);
    return object ? object->GetComponent<Row>() : nullptr;
  }
  // The regular page's round due by the clock ends `left` seconds from now.
  static void Due(int round, int left) {
    RegularCupsPage::DetailsRoundNumDesired = round;
    RegularCupsPage::DetailsRoundEnd = engine::DateTime::FromUnixTimeSeconds(kNow + left);
  }
  static float Width(const Row& row) { return row._animButton._animMask->sizeDelta().x; }
  // Reads the object's own flag and not that of its parents, so the result tells what the row
  // switched, even while the row itself is inactive.
  static bool Shown(const engine::Handle<engine::GameObject>& object) { return object && object->activeSelf(); }
  static bool ScoreShown(const Row& row) { return row.scoreLabel->gameObject().activeSelf(); }
  // Presses and releases at the centre of the object's screen rectangle, so the tap has to find
  // its target like a player's; the two frames let the UI handle it.
  void Click(const engine::GameObject& object) {
    const engine::Vector2 centre =
        engine::RectTransformUtility::GetScreenRect(*engine::RectTransform::Of(&object)).center();
    engine::Input::FeedPointerDown(centre);
    engine::Input::FeedPointerUp(centre);
    client.Driver().Step(2);
  }

  hockey_test::ShellHarness client;
  engine::RectTransform* canvas = nullptr;
  std::vector<engine::Guid> opened;
};

TEST_F(RegularCalendarRowTest, TheRoundInPlayShrinksItsBarToZeroThenShowsThePlayButton) {
  Due(2, 30);
  Row* row = NewRow();
  ASSERT_NE(row, nullptr);
  row->SetModel(Battle(2, 3, 1, false), 2);
  EXPECT_NEAR(Width(*row), Row::FullWidth / 2, 1) << "30 s left of a 60 s round";
  EXPECT_TRUE(Shown(row->_animButton._animGo));
  EXPECT_FALSE(Shown(row->_animButton._playButtonGo));
  EXPECT_FALSE(ScoreShown(*row));
  EXPECT_EQ(row->counterLabel->text(), "2");
  EXPECT_EQ(row->teamNameLabel->text(), engine::EscapeRichText("<b>Bay</b> Sharks"));

  // 50 steps of 0.3 s are 15 s, which leaves 15 of the 60 s: a quarter of the full width.
  client.Driver().Step(50, 0.3);
  EXPECT_NEAR(Width(*row), Row::FullWidth / 4, 2) << "linear: half of the time, half of the width";
  EXPECT_TRUE(Shown(row->_animButton._animGo));
  // Another 18 s make 33 s in all, past the 30 s the round had left, so the bar has surely ended.
  client.Driver().Step(60, 0.3);
  EXPECT_FALSE(Shown(row->_animButton._animGo)) << "the bar is stopped at its end";
  EXPECT_TRUE(Shown(row->_animButton._playButtonGo));
  EXPECT_FLOAT_EQ(Width(*row), Row::FullWidth) << "and reset for the next start";
  EXPECT_FALSE(ScoreShown(*row)) << "the score waits for the next round change";

  // The next round change shows the score.
  Due(3, 60);
  // The due round has to move to 3 before the event is raised: the row compares its own round 2
  // with it, and only a round already over shows its score.
  Bus::Instance().Call(Row::RoundChangedEvent);
  EXPECT_TRUE(ScoreShown(*row));
  EXPECT_EQ(row->scoreLabel->text(), ExtensionMethods::GetUIRichTextColorFormated("3:1", UISettings::GreenTextColor));

  // An inactive row does not follow the event.
  row->gameObject().SetActive(false);
  // Round 3 is the due one here, so the score starts hidden. With round 4 due, an active row would
  // show it on the event.
  row->SetModel(Battle(3, 1, 0, false), 3);
  Due(4, 60);
  Bus::Instance().Call(Row::RoundChangedEvent);
  // The label's own flag is read, so false means the event did not reach the row, not merely that
  // its parent is hidden.
  EXPECT_FALSE(ScoreShown(*row));
}

TEST_F(RegularCalendarRowTest, ScoresAndRoundsAgainstTheDueRound) {
  struct Case {
    const char* name;
    int round, mine, theirs;
    bool bullites;
    bool scoreShown, barShown;
    std::string score;
  };
  const Case cases[] = {
      {"a won round before the due one", 1, 4, 2, false, true, false,
       ExtensionMethods::GetUIRichTextColorFormated("4:2", UISettings::GreenTextColor)},
      {"an equal shoot-out is red with the letter", 2, 2, 2, true, true, false,
       ExtensionMethods::GetUIRichTextColorFormated("2:2Б", UISettings::BlockTextColor)},
      {"a lost round", 1, 0, 1, false, true, false,
       ExtensionMethods::GetUIRichTextColorFormated("0:1", UISettings::BlockTextColor)},
      {"the due round", 3, 0, 0, false, false, true, ""},
      {"a later round shows neither", 4, 0, 0, false, false, false, ""},
  };
  // With round 3 due, rounds 1 and 2 are over and show a score, round 3 shows the bar, and round 4
  // has not begun.
  Due(3, 20);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Row* row = NewRow();
    ASSERT_NE(row, nullptr);
    row->SetModel(Battle(c.round, c.mine, c.theirs, c.bullites), 1);
    EXPECT_EQ(ScoreShown(*row), c.scoreShown);
    EXPECT_EQ(Shown(row->_animButton._animGo), c.barShown);
    // An empty score stands for a row whose label is hidden; its text is then left unchecked.
    if (!c.score.empty()) { EXPECT_EQ(row->scoreLabel->text(), c.score); }
    // Removes the row at once, so the next case starts with an empty canvas.
    engine::DestroyImmediate(&row->gameObject());
  }
}

TEST_F(RegularCalendarRowTest, ARegularRowOpensTheRivalAndACaptainsRowFollowsItsOwnView) {
  Row* row = NewRow();
  ASSERT_NE(row, nullptr);
  row->SetModel(Battle(1, 1, 0, false), 1);
  Click(row->gameObject());
  EXPECT_EQ(opened, (std::vector<engine::Guid>{kRival}));

  // A captains' row: the party's name, its own view's round values, no tap.
  Row* captains = NewRow();
  ASSERT_NE(captains, nullptr);
  auto model = std::make_shared<CaptainsOpponent>();
  model->Round(2);
  model->GoalsPlayer1(1);
  model->GoalsPlayer2(3);
  auto party = std::make_shared<CaptainsOpponent::ParticipantType>();
  party->PartyName = "Night <i>Owls</i>";
  model->Participant(party);
  // The two views disagree on purpose: by the regular page's round 1, round 2 would still be to
  // come and its score hidden; by the captains' round 3 it is over.
  Due(1, 20);
  CaptainsPartyRegularkaView::DetailsRoundNumDesired = 3;
  captains->SetModel(model, 4);
  EXPECT_EQ(captains->teamNameLabel->text(), engine::EscapeRichText("Night <i>Owls</i>"));
  EXPECT_TRUE(ScoreShown(*captains)) << "round 2 is over in the captains' view";
  Click(captains->gameObject());
  // Still the single entry from the regular row above: the tap on the captains' row added nothing.
  EXPECT_EQ(opened.size(), 1u);
}

}  // namespace
}  // namespace regular_test

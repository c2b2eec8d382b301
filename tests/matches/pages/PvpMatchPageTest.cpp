/*
 * Plays the fixture's full match on the live page and checks the event lines, the rink points, the
 * score and the sounds. Open sets how long ago the match began by moving the peer's clock back,
 * may replace the peer's answer, and steps the client until the page is shown or refused. From
 * then on the tests move time by stepping frames or by setting GameTimer. Pattern turns a column
 * into a short string of lines and spacers, and Count searches the log, where each sound asked for
 * leaves a line.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/ScreenOpenStep.h"
#include "app/composition/ClientComposition.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Rect.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/UiSystem.h"
#include "matches/pages/MatchStyle.h"
#include "matches/pages/PvpMatchPage.h"
#include "matches/renderers/MatchEventRenderer.h"
#include "shell/navigation/PageNavigatorManager.h"
#include "shell/scenes/OpenScreenRegistry.h"
#include "tests/harness/ShellHarness.h"
#include "tests/peer/PeerClock.h"
#include "toolkit/effects/LogoImage.h"
#include "toolkit/timer/GameTimer.h"
#include "engine/ui/UiMaterial.h"

namespace matches_test {
namespace {

using Tamvire::Game::NavigationPageTypes;
using Tamvire::Game::ScreenName;
using Tamvire::Game::Views::Pages::MatchStyle;
using Tamvire::Game::Views::Pages::PvpMatchPage;

// A file that cannot be opened gives an empty text and no error.
std::string Fixture(const std::string& name) {
  std::ifstream file(std::string(HOCKEY_PEER_FIXTURES) + "/Matches/" + name + ".json");
  std::stringstream text;
  text << file.rdbuf();
  return text.str();
}

// Replaces every occurrence and goes on searching behind the inserted text, so the new text may
// contain the old one: "aa" with "a" replaced by "aa" becomes "aaaa". The searched text must not
// be empty, since that is found at every position.
std::string Replaced(std::string text, const std::string& from, const std::string& to) {
  for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
    text.replace(at, from.size(), to);
  }
  return text;
}

// The signed-in client, opening the live page through --open Page:Match.
class PvpMatchPageTest : public ::testing::Test {
 protected:
  // The client is built first, as a member; the interface and the templates are then in place
  // before any test opens a page.
  PvpMatchPageTest() : client(Options()) {
    engine::UiSystem::Install();
    app::ClientComposition::RegisterTemplates();
  }

  // Static, because it is called while the fixture's members are still being built.
  static hockey_test::HarnessOptions Options() {
    hockey_test::HarnessOptions options;
    options.composition = std::make_shared<app::ClientComposition>();
    return options;
  }

  // Opens the full match `late` seconds after it began; the answer may be replaced.
  app::ScreenOpenStep Open(std::int64_t late, std::optional<std::string> body = std::nullopt) {
    // Expectations instead of assertions, since a fatal assertion cannot be used in a function
    // that returns a value. The caller judges the outcome from the returned step.
    EXPECT_TRUE(client.StartSignedIn());
    client.Peer().Clock().Set(GameTimer::TimeStamp() - late);
    // The replaced answer has to be in place before the step below makes the page ask for the
    // match.
    if (body) client.Peer().Route(std::string(MatchStyle::FullMatchFixture), peer::ScriptedAnswer::Json(200, *body));
    app::ScreenOpenStep step(ScreenName::Page(NavigationPageTypes::Match));
    EXPECT_TRUE(client.StepUntil([&step] {
      step.AfterFrame();
      return !step.Pending();
    }, 400));
    // Looked up whatever the outcome, because the page exists even when it refuses the record, and
    // one test reads it then.
    page = engine::GameObject::FindObjectOfType<PvpMatchPage>(true);
    return step;
  }

  // The viewer's events are in the attacker column and the rival's in the other. Destroyed
  // children may still be listed, so callers that count lines skip them.
  std::vector<engine::GameObject*> Column(bool mine) const {
    return page->gameObject().Find(mine ? "Events/Content/AttackerEvents" : "Events/Content/DeffenderEvents")->Children();
  }
  // "L" for an event line, "s" and "B" for the small and big spacers.
  std::string Pattern(bool mine) const {
    std::string out;
    for (engine::GameObject* child : Column(mine)) {
      if (child->IsDestroyed()) continue;
      if (child->GetComponent<Tamvire::Game::Views::Renderers::MatchEventRenderer>()) {
        out += "L";
      } else {
        // Any height other than the small spacer's reads as a big one. Two lines followed by a big
        // spacer give "LLB".
        out += child->GetComponent<engine::LayoutElement>()->preferredHeight() == MatchStyle::SmallSpacer ? "s" : "B";
      }
    }
    return out;
  }
  // Counts log lines that contain the text; a line that contains it twice counts once.
  std::size_t Count(const std::string& line) {
    std::size_t count = 0;
    for (const std::string& text : client.LogLines()) count += text.find(line) != std::string::npos ? 1 : 0;
    return count;
  }

  hockey_test::ShellHarness client;
  // Not owned, and null until Open has run.
  PvpMatchPage* page = nullptr;
};

TEST_F(PvpMatchPageTest, ALateOpeningDrawsEveryPastEventInTheFirstFrameWithItsSound) {
  ASSERT_EQ(Open(100).state(), app::ScreenOpenStep::State::Shown);
  ASSERT_NE(page, nullptr);
  client.Driver().Step(1);
  // Up to 100 s: 9 shots with two events each (the sounds follow the area
  // events) and one random event; the opening event at index 0 is not drawn.
  EXPECT_EQ(Count("sound name not found: throw"), 6u);
  // With the six plain throws these make 6 + 2 + 1 = 9, one sound for each shot. Two goals scored
  // and one let in also agree with the score of 2:1 below.
  EXPECT_EQ(Count("sound name not found: ithrowgoal"), 2u);
  EXPECT_EQ(Count("sound name not found: imissedgoal"), 1u);
  // Two events for each of the 9 shots and the one random event make 19, the same number as the
  // points and the lines.
  EXPECT_EQ(page->MeThrows() + page->EnemyThrows(), 2 * 9 + 1);
  EXPECT_EQ(page->CreatedPoints().size(), 19u);
  // Starts at 1 because each point is compared with the one before it; LerpV may stay equal but
  // must never rise.
  for (std::size_t i = 1; i < page->CreatedPoints().size(); ++i) {
    EXPECT_GE(page->CreatedPoints()[i - 1].LerpV, page->CreatedPoints()[i].LerpV) << "lower points are drawn last";
  }
  const std::string left = Pattern(true);
  const std::string right = Pattern(false);
  EXPECT_EQ(std::count(left.begin(), left.end(), 'L') + std::count(right.begin(), right.end(), 'L'), 19);
  EXPECT_EQ(page->gameObject().Find("Header/Score/Text")->GetComponent<engine::Label>()->text(), "2:1");
}

// A goal line's mark keeps off the line's right end: in the rival's column
// that end is the screen's edge, and a mark there would touch or be cut.
TEST_F(PvpMatchPageTest, TheRivalsGoalMarkKeepsClearOfTheScreenEdge) {
  ASSERT_EQ(Open(100).state(), app::ScreenOpenStep::State::Shown);
  const auto rectOf = [](const engine::GameObject* object) {
    return engine::RectTransformUtility::GetScreenRect(*engine::RectTransform::Of(object));
  };
  // The page's own rectangle stands for the screen.
  const engine::Rect screen = rectOf(&page->gameObject());
  std::vector<engine::GameObject*> marks;
  ASSERT_TRUE(client.StepUntil([&] {
    // Collected anew on every frame, so the list ends up holding only the marks that are visible
    // in the frame that ends the wait.
    marks.clear();
    for (engine::GameObject* child : Column(false)) {
      auto* line = child->IsDestroyed() ? nullptr : child->GetComponent<Tamvire::Game::Views::Renderers::MatchEventRenderer>();
      if (line && line->_goalMark && line->_goalMark->activeInHierarchy()) marks.push_back(line->_goalMark);
    }
    return !marks.empty();
  }, 400)) << "the rival's goal";
  // Once the lines have slid in, each mark stands a margin inside the screen.
  EXPECT_TRUE(client.StepUntil([&] {
    for (engine::GameObject* mark : marks) {
      // The check is repeated over many frames because the lines are still moving; it passes once
      // all marks stand at least 8 units inside the edge.
      if (rectOf(mark).xMax() > screen.xMax() - 8) return false;
    }
    return true;
  }, 400)) << rectOf(marks.front()).xMax() << " of " << screen.xMax();
}

TEST_F(PvpMatchPageTest, ColumnsKeepAlignedWithSpacers) {
  ASSERT_EQ(Open(0).state(), app::ScreenOpenStep::State::Shown);
  // Waits for four lines over both columns together, as the two sides get theirs at different
  // times.
  ASSERT_TRUE(client.StepUntil([&] {
    const std::string both = Pattern(true) + Pattern(false);
    return std::count(both.begin(), both.end(), 'L') >= 4;
  }, 2000));
  // Two events of the viewer at 8 s, then two of the rival at 15 s.
  EXPECT_EQ(Pattern(true), "LLB");
  // The rival's column starts with a small and a big spacer, which hold the place of the viewer's
  // two earlier lines. The viewer's column in turn ends with one big spacer beside the rival's two
  // lines.
  EXPECT_EQ(Pattern(false), "sBLL");
}

// The arrows of the event list stand outside it, so neither covers a line,
// and each shows only while lines lie beyond its edge: none over an empty
// list, the top one once older lines scroll away.
TEST_F(PvpMatchPageTest, TheListArrowsShowOnlyForHiddenLinesAndCoverNone) {
  ASSERT_EQ(Open(0).state(), app::ScreenOpenStep::State::Shown);
  client.Driver().Step(2);
  engine::GameObject* top = page->gameObject().Find("ArrowTop");
  engine::GameObject* bottom = page->gameObject().Find("ArrowBottom");
  engine::GameObject* list = page->gameObject().Find("Events");
  ASSERT_TRUE(top && bottom && list);
  EXPECT_FALSE(top->activeSelf()) << "an empty list";
  EXPECT_FALSE(bottom->activeSelf()) << "an empty list";
  // The list has to fill up first, so this wait is much longer than the others.
  ASSERT_TRUE(client.StepUntil([&] { return top->activeSelf(); }, 3000, 0.1)) << "older lines above the list";
  EXPECT_FALSE(bottom->activeSelf()) << "the list keeps to its newest line";
  const auto rectOf = [](engine::GameObject* object) {
    return engine::RectTransformUtility::GetScreenRect(*engine::RectTransform::Of(object));
  };
  for (engine::GameObject* arrow : {top, bottom}) {
    EXPECT_FALSE(rectOf(arrow).Overlaps(rectOf(list))) << arrow->name();
    EXPECT_EQ(arrow->GetComponent<engine::Image>(), nullptr) << arrow->name() << ": a mark, not a filled box";
  }
  // One unit of tolerance lets the arrow touch the edge of the list without counting as inside it.
  EXPECT_GT(rectOf(top).yMin(), rectOf(list).yMax() - 1) << "above the list";
  EXPECT_LT(rectOf(bottom).yMax(), rectOf(list).yMin() + 1) << "below the list";
  EXPECT_FALSE(rectOf(bottom).Overlaps(rectOf(page->gameObject().Find("CloseCupButton")))) << "beside the close button";
}

TEST_F(PvpMatchPageTest, OffTheMatchPagesNothingIsDrawnButTheStaleRuleCloses) {
  ASSERT_EQ(Open(5).state(), app::ScreenOpenStep::State::Shown);
  client.Driver().Step(1);
  // The bar keeps the columns apart, so a line that moved from one to the other would change the
  // text.
  const std::string before = Pattern(true) + "|" + Pattern(false);
  const std::size_t sounds = Count("sound name not found");
  Tamvire::Game::Navigation::PageNavigatorManager::Instance()->GotoPage(NavigationPageTypes::Home);
  client.Driver().Step(1);
  // A minute of the match passes while another page is shown. Its events must neither add lines
  // nor ask for sounds.
  GameTimer::TimeStamp(GameTimer::TimeStamp() + 60);
  client.Driver().Step(2);
  EXPECT_EQ(Pattern(true) + "|" + Pattern(false), before);
  EXPECT_EQ(Count("sound name not found"), sounds);
  // The match is about 65 s old here and the page still holds it, so the closing below comes from
  // age and not from leaving the page.
  ASSERT_NE(page->CurrentMatch(), nullptr);
  // The record was prepared 30 s before the start.
  GameTimer::TimeStamp(GameTimer::TimeStamp() + 19 * 60);
  client.Driver().Step(50);
  EXPECT_EQ(page->CurrentMatch(), nullptr);
  EXPECT_FALSE(page->gameObject().activeSelf());
  EXPECT_EQ(Tamvire::Game::Navigation::PageNavigatorManager::Instance()->SelectedPage(), NavigationPageTypes::Home)
      << "in cup mode the page only hides";
}

TEST_F(PvpMatchPageTest, ScorePunchesOnlyWhenItsTextChanges) {
  ASSERT_EQ(Open(10).state(), app::ScreenOpenStep::State::Shown);
  engine::GameObject* score = page->gameObject().Find("Header/Score/Text");
  EXPECT_EQ(score->GetComponentsInChildren<engine::Label>()[0]->text(), "0:0");
  // Many frames pass with the score unchanged, so a punch repeated on every refresh would be
  // caught here.
  client.Driver().Step(45);
  EXPECT_EQ(score->localScale().x, 1.0f) << "no goal yet: no punch";
  EXPECT_TRUE(client.StepUntil(
      [&] { return score->GetComponentsInChildren<engine::Label>()[0]->text() == "1:0"; }, 600))
      << "the first goal shows on a second tick";
  // The punch grows and shrinks again, so the largest scale over ten frames is kept; a single
  // reading could miss the peak.
  float widest = 1;
  for (int frame = 0; frame < 10; ++frame) {
    client.Driver().Step(1);
    widest = std::max(widest, score->localScale().x);
  }
  EXPECT_GT(widest, 1.5f) << "the new score punches";
}

TEST_F(PvpMatchPageTest, ALineWithoutItsParticipantLogsAndHides) {
  std::string changed = Fixture("FullMatch");
  const std::string rival = "\"PlayerId\": \"7a1b2c3d-4e5f-4a6b-8c7d-9e0f1a2b3c4d\"";
  // Only the first mention of the rival is changed, so one event points to a player who is not in
  // the match while the participants stay as they were.
  const std::size_t first = changed.find(rival);
  ASSERT_NE(first, std::string::npos);
  changed.replace(first, rival.size(), "\"PlayerId\": \"0badbad0-0000-4000-8000-000000000000\"");
  ASSERT_EQ(Open(20, changed).state(), app::ScreenOpenStep::State::Shown);
  client.Driver().Step(1);
  // The message gives the unknown id, then the number of participants and the ids of both, and it
  // must be logged once, not on every frame.
  EXPECT_EQ(Count("Participant IS NULL (0badbad0-0000-4000-8000-000000000000): 2; "
                  "5d6e7f80-91a2-4b3c-8d4e-5f60718293a4, 7a1b2c3d-4e5f-4a6b-8c7d-9e0f1a2b3c4d"),
            1u);
  // The line stays in its column but is switched off, so it is counted by its active state. No
  // other child may be hidden.
  int hidden = 0;
  for (bool mine : {true, false}) {
    for (engine::GameObject* child : Column(mine)) hidden += child->activeSelf() ? 0 : 1;
  }
  EXPECT_EQ(hidden, 1);
}

TEST_F(PvpMatchPageTest, ARecordWithoutThreePeriodEndsIsRefused) {
  // Two of the period ends become 0, which leaves one positive end, the number the log line names.
  std::string shortEnds = Replaced(Fixture("FullMatch"), "\"@now+120\",", "0,");
  shortEnds = Replaced(shortEnds, "\"@now+60\",", "0,");
  const app::ScreenOpenStep step = Open(20, shortEnds);
  EXPECT_EQ(step.state(), app::ScreenOpenStep::State::Failed);
  EXPECT_EQ(step.Error(), "the match record cannot be replayed");
  EXPECT_EQ(Count("has 1 positive period ends, three are needed"), 1u);
  ASSERT_NE(page, nullptr);
  // The refusal has to come before anything is drawn: no points on the rink and neither lines nor
  // spacers in the columns.
  EXPECT_EQ(page->CreatedPoints().size(), 0u);
  EXPECT_EQ(Pattern(true) + Pattern(false), "");
}

TEST_F(PvpMatchPageTest, EachLogoCarriesItsClubsHueAndSaturation) {
  ASSERT_EQ(Open(10).state(), app::ScreenOpenStep::State::Shown);
  using Tamvire::Game::UI::Components::LogoImage;
  struct Row {
    const char* path;
    float hue, saturation;
  };
  // The two clubs differ in both values, so swapped logos or one material shared by both would
  // fail.
  for (const Row& row : {Row{"Header/AttackerLogo", 0.1f, 0.6f}, Row{"Header/DeffenderLogo", 0.55f, 0.8f}}) {
    auto* logo = page->gameObject().Find(row.path)->GetComponent<LogoImage>();
    ASSERT_NE(logo, nullptr) << row.path;
    // The values are read from the material the logo hands out after its own changes, not from
    // fields of the component.
    const auto material = logo->ModifiedMaterial();
    ASSERT_NE(material, nullptr) << row.path;
    EXPECT_FLOAT_EQ(material->GetFloat("_Hue"), row.hue) << row.path;
    EXPECT_FLOAT_EQ(material->GetFloat("_Saturation"), row.saturation) << row.path;
  }
}

}  // namespace
}  // namespace matches_test

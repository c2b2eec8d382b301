/*
 * Feeds match events, written as JSON, to one line of the older match's event list and checks what
 * the line shows. The fixture builds the renderer by hand from bare labels, images and objects,
 * with two fixed ids for the viewer and the rival. SetData compares the event's player with those
 * ids to pick the side, and the same line is reused within a test, so what an earlier event left
 * behind has to be cleared.
 */
#include <gtest/gtest.h>

#include <string>

#include "data/json/ValueRecord.h"
#include "data/models/AreaDataModel.h"
#include "engine/core/GameObject.h"
#include "engine/core/TestDriver.h"
#include "matches/older/AreaInfoRenderer.h"
#include "shell/settings/UISettings.h"
#include "toolkit/locale/LocaleManager.h"

namespace matches_test {
namespace {

using Tamvire::Game::UISettings;
using Tamvire::Game::Models::Area::AreaDataModel;
using Tamvire::Game::Views::Renderers::AreaInfoRenderer;
using ZRTools::Localization::LocaleManager;

constexpr const char* kMe = "11111111-1111-4111-8111-111111111111";
constexpr const char* kRival = "22222222-2222-4222-8222-222222222222";

// Text that does not parse fails the test with the parser's message and falls back to an empty
// record, so the missing value is never dereferenced.
AreaDataModel Event(const std::string& text) {
  std::string error;
  const auto record = data::json::ValueRecord::Parse(text, &error);
  EXPECT_TRUE(record) << error;
  return AreaDataModel(record.value_or(data::json::ValueRecord{}));
}

class AreaInfoRendererTest : public ::testing::Test {
 protected:
  // The renderer's references are filled in here because no template does it; periodText hangs
  // under periodObject, so hiding the period hides its label too.
  void SetUp() override {
    auto* go = engine::GameObject::Create("Line");
    line = go->AddComponent<AreaInfoRenderer>();
    line->timeText = engine::GameObject::Create("Time", go)->AddComponent<engine::Label>();
    line->myText = engine::GameObject::Create("Mine", go)->AddComponent<engine::Label>();
    line->enemyText = engine::GameObject::Create("Rival", go)->AddComponent<engine::Label>();
    line->oval = engine::GameObject::Create("Oval", go)->AddComponent<engine::Image>();
    line->greenGoal = engine::GameObject::Create("Green", go);
    line->redGoal = engine::GameObject::Create("Red", go);
    line->periodObject = engine::GameObject::Create("Period", go);
    line->periodText = engine::GameObject::Create("PeriodText", line->periodObject.Get())->AddComponent<engine::Label>();
    me = engine::Guid::Parse(kMe);
    rival = engine::Guid::Parse(kRival);
  }

  engine::TestDriver driver;
  AreaInfoRenderer* line = nullptr;
  engine::Guid me, rival;
};

TEST_F(AreaInfoRendererTest, GoalTextsListTheScorerAndTheAssistants) {
  const std::string goal = "<b>" + LocaleManager::Instance().GetText("game.main.areamatch.infotext.puckingate") + "</b> ";
  struct Case {
    const char* players;
    std::string tail;
  };
  // Type 0 is listed as the scorer and type 2 as an assistant. A type 1 player adds no number but
  // still opens the assistants' part, hence the empty "A:" in the second case; with the scorer
  // alone that part is left out.
  const Case cases[] = {
      {R"([{"number":7,"type":0},{"number":9,"type":2},{"number":22,"type":2}])", "(G:7; A:9;22)"},
      {R"([{"number":7,"type":0},{"number":4,"type":1}])", "(G:7; A:)"},
      {R"([{"number":7,"type":0}])", "(G:7)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tail);
    const AreaDataModel event =
        Event(std::string(R"({"playerId":")") + kMe + R"(","type":0,"time":5,"playersOp":)" + c.players + "}");
    line->SetData(&event, me, rival);
    EXPECT_EQ(line->myText->text(), goal + c.tail);
    EXPECT_EQ(line->enemyText->text(), "");
    EXPECT_TRUE(line->greenGoal->activeSelf());
    EXPECT_FALSE(line->redGoal->activeSelf());
    EXPECT_EQ(line->oval->color(), UISettings::GreenInviteColor.ToColor());
  }

  const AreaDataModel theirs =
      Event(std::string(R"({"playerId":")") + kRival + R"(","type":0,"time":5,"playersOp":[{"number":3,"type":0}]})");
  line->SetData(&theirs, me, rival);
  EXPECT_EQ(line->enemyText->text(), goal + "(G:3)");
  EXPECT_EQ(line->myText->text(), "");
  EXPECT_TRUE(line->redGoal->activeSelf());
  EXPECT_FALSE(line->greenGoal->activeSelf());
  EXPECT_EQ(line->enemyText->color(), UISettings::uniqueCardColor.ToColor());
}

TEST_F(AreaInfoRendererTest, ThrowsPeriodsRandomEventsAndNoEntry) {
  const LocaleManager& locale = LocaleManager::Instance();
  // For a shot the type 1 player is the one named, so 15 appears and 2 does not. The indexThrow
  // value of 2 selects the text key ending in throw2.
  const AreaDataModel shot = Event(std::string(R"({"playerId":")") + kRival +
                                   R"(","type":1,"indexThrow":2,"playersOp":[{"number":2,"type":2},{"number":15,"type":1}]})");
  line->SetData(&shot, me, rival);
  EXPECT_EQ(line->enemyText->text(), locale.GetText("game.main.areamatch.title.throw2") + " (15)");
  EXPECT_EQ(line->timeText->color(), AreaInfoRenderer::White);
  EXPECT_EQ(line->enemyText->color(), line->grayColor);
  EXPECT_FALSE(line->redGoal->activeSelf());

  // Here number is the period, 3 selecting the key that ends in period3. The event has no player,
  // so the shot's text on the rival's side must be gone.
  const AreaDataModel period = Event(R"({"type":2,"number":3})");
  line->SetData(&period, me, rival);
  EXPECT_TRUE(line->periodObject->activeSelf());
  EXPECT_EQ(line->periodText->text(), locale.GetText("game.main.matchpage.period3"));
  EXPECT_EQ(line->enemyText->text(), "");

  const AreaDataModel offside = Event(std::string(R"({"playerId":")") + kMe + R"(","type":3,"typeEvt":1})");
  line->SetData(&offside, me, rival);
  EXPECT_FALSE(line->periodObject->activeSelf());
  EXPECT_EQ(line->myText->text(), locale.GetText("game.main.areamatch.title.randomevt1"));

  // A null event is accepted and blanks the line, including the time.
  line->SetData(nullptr, me, rival);
  EXPECT_EQ(line->myText->text(), "");
  EXPECT_EQ(line->timeText->text(), "");

  // Takes no event: it brings back the period object hidden since the offside and gives it its own
  // label.
  line->SetBullites();
  EXPECT_TRUE(line->periodObject->activeSelf());
  EXPECT_EQ(line->periodText->text(), locale.GetText("game.main.matchpage.bullitesmoved"));
}

}  // namespace
}  // namespace matches_test

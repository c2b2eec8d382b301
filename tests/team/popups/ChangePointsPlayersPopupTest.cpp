/*
 * Tests the popup that spends a player's skill points, at two levels. The hint tests build it
 * straight from its template with a player made here and need only the engine. The other test
 * opens it in a signed-in client, reads the skill rows, clicks one row's add button and follows
 * the event that this sends. The yes button appears only after a second event reports the point as
 * spent, so the click and the confirmation are checked apart.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include <memory>
#include <optional>
#include <vector>

#include "app/ScreenOpenStep.h"
#include "data/records/PlayerDto.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/TestDriver.h"
#include "engine/ui/Input.h"
#include "engine/ui/UiSystem.h"
#include "shell/popups/PopupTemplates.h"
#include "shell/popups/PopupsManager.h"
#include "shell/scenes/OpenScreenRegistry.h"
#include "shell/session/GameData.h"
#include "team/popups/ChangePointsPlayersPopup.h"
#include "team/popups/ChangePointsPlayersPopupTemplate.h"
#include "team/renderers/SkillItemRenderer.h"
#include "tests/app/client/ClientFixture.h"
#include "toolkit/events/EventsManager.h"

namespace team_test {
namespace {

using JQW::Application::Managers::DTOs::PlayerDto;
using JQW::Application::Managers::DTOs::SkillDto;
using Tamvire::Game::PopupType;
using Tamvire::Game::ScreenName;
using Tamvire::Game::Models::EPS::PlayerTeamModel;
using Tamvire::Game::Popups::ChangePointsPlayersPopup;
using Tamvire::Game::Popups::ChangePointsPlayersPopupTemplate;
using Tamvire::Game::Popups::PopupsManager;
using Tamvire::Game::Views::Renderers::SkillItemRenderer;
using ZRTools::EventsSystem::EventsManager;

// Only the number is set; it is what the title shows, as №9.
std::shared_ptr<PlayerTeamModel> Player() {
  auto dto = std::make_shared<PlayerDto>();
  dto->Number = 9;
  return std::make_shared<PlayerTeamModel>(dto);
}

class ChangePointsHintTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::UiSystem::Install();
    ChangePointsPlayersPopupTemplate::Register();
  }
  // The step source and the event handlers are shared by the whole process and outlive the
  // fixture, so they are cleared to keep one test from affecting the next.
  void TearDown() override {
    ChangePointsPlayersPopup::SetTutorialStepSource({});
    EventsManager::Instance().Clear();
  }

  // The step is captured by value because the popup may call the source after Fill has returned.
  // The source is set before the popup exists, so it is already there when SetData runs. EXPECT
  // stands here since ASSERT cannot be used in a function that returns a value.
  ChangePointsPlayersPopup* Fill(std::optional<int> step) {
    ChangePointsPlayersPopup::SetTutorialStepSource([step] { return step; });
    auto* popup = engine::Resources::Instantiate<ChangePointsPlayersPopup>(
                      Tamvire::Game::PopupTemplatePath(PopupType::ChangePointsPlayerPopup))
                      .Get();
    EXPECT_NE(popup, nullptr);
    popup->SetData(Player());
    return popup;
  }

  // As a member it is constructed before SetUp and destroyed after TearDown, so both run with the
  // driver alive.
  engine::TestDriver driver;
};

TEST_F(ChangePointsHintTest, TheHintStaysHiddenOnceTheTutorialIsPassed) {
  // This client counts the tutorial as passed, so even an early step shows
  // no hint and the body keeps no padding.
  for (const std::optional<int> step : {std::optional<int>{}, std::optional<int>{3}}) {
    ChangePointsPlayersPopup* popup = Fill(step);
    EXPECT_FALSE(popup->distributeHelperTutorial->gameObject().activeSelf());
    EXPECT_EQ(popup->tutorList->padding().top, 0);
    EXPECT_EQ(popup->tutorList->padding().bottom, 0);
    EXPECT_EQ(popup->titleText->text(), "№9");
    EXPECT_FALSE(popup->_basePopupControls.yesButton->gameObject().activeSelf());
    // Each pass builds its own popup, so this one is destroyed and given a frame to go first.
    engine::Destroy(&popup->gameObject());
    driver.Step(1);
  }
}

// The signed-in client, opening the popup through --open.
TEST(ChangePointsPlayersPopupTest, OpensWithTheStandInPlayerAndShowsYesOnceAPointIsSpent) {
  app_test::ClientFixture fixture;
  hockey_test::ShellHarness& client = fixture.harness;
  ASSERT_TRUE(client.StartSignedIn());
  app::ScreenOpenStep step(ScreenName::Popup(PopupType::ChangePointsPlayerPopup));
  // The step moves on only when AfterFrame is called, so the condition does that once per check,
  // for at most 400 frames.
  ASSERT_TRUE(client.StepUntil([&step] {
    step.AfterFrame();
    return !step.Pending();
  }, 400));
  // No longer pending can also mean failed, so the state is checked separately and the error
  // printed.
  ASSERT_EQ(step.state(), app::ScreenOpenStep::State::Shown) << step.Error();
  auto* popup = dynamic_cast<ChangePointsPlayersPopup*>(PopupsManager::Instance()->Stack().front());
  ASSERT_NE(popup, nullptr);
  client.Driver().Step(20);

  EXPECT_EQ(popup->titleText->text(), "№17");
  EXPECT_FALSE(popup->distributeHelperTutorial->gameObject().activeSelf());
  EXPECT_FALSE(popup->_basePopupControls.yesButton->gameObject().activeSelf());
  std::vector<SkillItemRenderer*> rows;
  for (engine::GameObject* row : popup->pointsContainer->gameObject().Children())
    rows.push_back(row->GetComponent<SkillItemRenderer>());
  // An ASSERT, because rows[1] is used below and must exist.
  ASSERT_EQ(rows.size(), 4u);
  // Each row names its skill and shows its points (the stand-in's first two: Speed 10, Strength 8).
  std::vector<std::string> shown;
  for (SkillItemRenderer* row : rows) shown.push_back(row->nameLabel->text() + " " + row->counterLabel->text());
  // The pairs are searched for, not compared by position, so the order of the rows is left open.
  EXPECT_NE(std::find(shown.begin(), shown.end(), "Speed 10"), shown.end()) << ::testing::PrintToString(shown);
  EXPECT_NE(std::find(shown.begin(), shown.end(), "Strength 8"), shown.end()) << ::testing::PrintToString(shown);

  std::vector<SkillDto> asked;
  EventsManager::Instance().Add<SkillDto>(SkillItemRenderer::OnAddPointClickEvent,
                                [&](const SkillDto& skill) { asked.push_back(skill); });
  // The second row is clicked and the type in the event compared with that row's own, which shows
  // that the button reports its own skill and sends a single event.
  fixture.Click(rows[1]->addButton->gameObject());
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(asked[0].Type, rows[1]->Model()->Type);

  // The squad controller reports the spent point.
  EventsManager::Instance().Call(ChangePointsPlayersPopup::SkillPointsChangedEvent);
  EXPECT_TRUE(popup->_basePopupControls.yesButton->gameObject().activeSelf());

  fixture.Click(popup->_basePopupControls.noButton->gameObject());
  // Closing may take some frames, so the empty stack is waited for instead of being checked at
  // once.
  EXPECT_TRUE(client.StepUntil([] { return PopupsManager::Instance()->Stack().empty(); }, 100));
}

}  // namespace
}  // namespace team_test

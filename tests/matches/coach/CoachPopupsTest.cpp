/*
 * Exercises the coach's two bonus popups, first built straight from their templates and then
 * opened in a signed-in client and driven by pointer events. The first fixture installs the UI
 * system and registers the templates, which Make depends on, and its tests pass data to SetData
 * and read the popup's fields. The second runs a screen-opening step to completion and takes the
 * popup from the front of the stack. The selector spreads a points total over five sliders, and
 * the key popup holds a choice of two skills.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "app/ScreenOpenStep.h"
#include "app/composition/ClientComposition.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/TestDriver.h"
#include "engine/ui/Input.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "matches/coach/CoachPopupTemplates.h"
#include "matches/coach/TacticBonusKeyPopup.h"
#include "matches/coach/TacticBonusSelectorPopup.h"
#include "shell/popups/PopupTemplates.h"
#include "shell/popups/PopupsManager.h"
#include "shell/scenes/OpenScreenRegistry.h"
#include "tests/harness/ShellHarness.h"

namespace matches_test {
namespace {

using Tamvire::Game::PopupType;
using Tamvire::Game::ScreenName;
using Tamvire::Game::Models::EPS::EmployeeModel;
using Tamvire::Game::Popups::CoachPopupTemplates;
using Tamvire::Game::Popups::PopupsManager;
using Tamvire::Game::Popups::TacticBonusKeyPopup;
using Tamvire::Game::Popups::TacticBonusSelectorPopup;
using Tamvire::Game::Views::Renderers::CoachSkillSliderRenderer;
using Skill = EmployeeModel::Skill;

// Skill{} for both arguments gives a coach without key skills; if either differs, both are passed
// on as the pair. The five skill values are all different, so a popup that swaps two of them
// fails: the selector reads back attack 4, defence 3, motivation 2, goalkeeper 1 and physical 6.
std::shared_ptr<EmployeeModel> Coach(int level, Skill first, Skill second) {
  auto info = std::make_shared<EmployeeModel::Info>();
  info->MaxLevel = 10;
  auto data = std::make_shared<EmployeeModel::UserData>();
  data->Level = level;
  auto coach = std::make_shared<EmployeeModel>(info, std::vector<EmployeeModel::LevelInfo>{}, data);
  coach->SetSkills(4, 3, 2, 1, 6);
  if (first != Skill{} || second != Skill{}) coach->SetBonusSkill(first, second);
  return coach;
}

// The popups built from their templates, without the client.
class CoachPopupsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::UiSystem::Install();
    CoachPopupTemplates::Register();
  }
  // Relies on the registration done in SetUp. A failure is recorded with EXPECT, because ASSERT
  // cannot be used in a function that returns a value, so a null pointer would still reach the
  // caller.
  template <class T>
  T* Make(PopupType type) {
    T* popup = engine::Resources::Instantiate<T>(Tamvire::Game::PopupTemplatePath(type)).Get();
    EXPECT_NE(popup, nullptr);
    return popup;
  }

  engine::TestDriver driver;
};

TEST_F(CoachPopupsTest, SelectorTotalsTheCoachLevelAndResetsAndLocks) {
  auto* selector = Make<TacticBonusSelectorPopup>(PopupType::ViewTacticBonusPopup);
  selector->SetData(Coach(3, Skill::Physical, Skill::Attack));
  EXPECT_EQ(selector->TotalPoints, 50);
  EXPECT_EQ(selector->BonusTrain(), 6);
  EXPECT_EQ(selector->BonusMotivation(), 2);
  EXPECT_EQ(selector->BonusAttack(), 4);
  EXPECT_EQ(selector->BonusDefense(), 3);
  EXPECT_EQ(selector->BonusGoalkeeper(), 1);
  // The skills add up to 6 + 2 + 4 + 3 + 1 = 16, and the 50 points of this level 3 coach less 16
  // leave 34.
  EXPECT_EQ(selector->AvailablePoints(), 34);
  EXPECT_EQ(selector->_basePopupControls.title->text(), "34");
  // The marks follow the pair given to Coach: Physical belongs to the train slider, and Defense is
  // not in the pair.
  EXPECT_TRUE(selector->_train->_keySkill->activeSelf());
  EXPECT_FALSE(selector->_defense->_keySkill->activeSelf());

  selector->SetInteractable(false);
  EXPECT_FALSE(selector->_availablePoints->activeSelf());
  EXPECT_FALSE(selector->_goalkeeper->_slider->interactable());
  selector->SetInteractable(true);
  EXPECT_TRUE(selector->_availablePoints->activeSelf());
  EXPECT_TRUE(selector->_goalkeeper->_slider->interactable());

  // With nothing spent the full 50 is available again, while the title is expected to read 0, so
  // the title does not simply mirror AvailablePoints.
  selector->Reset();
  EXPECT_EQ(selector->AvailablePoints(), 50);
  EXPECT_EQ(selector->_basePopupControls.title->text(), "0");
  EXPECT_FALSE(selector->_train->_keySkill->activeSelf());
}

TEST_F(CoachPopupsTest, AMatchViewWithoutACoachShowsZeros) {
  auto* selector = Make<TacticBonusSelectorPopup>(PopupType::ViewTacticBonusPopup);
  // The flag is set before the data arrives. An empty std::any carries no coach, so the total, the
  // points left and the labels must all come out as zero.
  selector->HideKeySkillsFlag = true;
  selector->SetData(std::any{});
  EXPECT_EQ(selector->TotalPoints, 0);
  EXPECT_EQ(selector->AvailablePoints(), 0);
  EXPECT_EQ(selector->_basePopupControls.title->text(), "0");
  EXPECT_EQ(selector->_attack->_value->text(), "0");
}

TEST_F(CoachPopupsTest, KeyPopupTogglesTwoKeysInTheFixedOrder) {
  auto* keys = Make<TacticBonusKeyPopup>(PopupType::ChangeTacticBonusKeyPopup);
  keys->SetData(Coach(1, Skill{}, Skill{}));
  driver.Step(1);
  EXPECT_FALSE(keys->_price->activeSelf());
  EXPECT_FALSE(keys->_basePopupControls.yesButton->interactable());

  // One key is not enough to confirm. The second enables the yes button and locks a toggle that is
  // off, while one that is on stays clickable so that the choice can be undone.
  keys->_goalkeeper->isOn(true);
  EXPECT_FALSE(keys->_basePopupControls.yesButton->interactable());
  keys->_motivation->isOn(true);
  EXPECT_TRUE(keys->_basePopupControls.yesButton->interactable());
  EXPECT_FALSE(keys->_attack->interactable());
  EXPECT_TRUE(keys->_goalkeeper->interactable());
  // Goalkeeper was switched on first, yet Motivation leads: the result follows the skill order,
  // not the order of selection.
  EXPECT_EQ(keys->Keys(), (std::vector<Skill>{Skill::Motivation, Skill::Goalkeeper}));

  // Three on (only data can do that): the first two in order are the keys.
  keys->_train->SetIsOnWithoutNotify(true);
  EXPECT_EQ(keys->AllSelectedKeys(), (std::vector<Skill>{Skill::Physical, Skill::Motivation, Skill::Goalkeeper}));
  EXPECT_EQ(keys->Keys(), (std::vector<Skill>{Skill::Physical, Skill::Motivation}));
}

// The signed-in client, opening each popup through --open with the
// stand-in's coach (level 3; physical 10 and attack 10 as keys, motivation
// 5, goalkeeping 5, defence 0), and driving it through pointer events.
class CoachPopupsClientTest : public ::testing::Test {
 protected:
  CoachPopupsClientTest() : client(Options()) {
    engine::UiSystem::Install();
    app::ClientComposition::RegisterTemplates();
  }
  static hockey_test::HarnessOptions Options() {
    hockey_test::HarnessOptions options;
    options.composition = std::make_shared<app::ClientComposition>();
    return options;
  }
  // Returns null when signing in fails, the stack is empty or its front popup is not a T, so
  // callers must check the result. AfterFrame is called inside the predicate, which is what moves
  // the step on while StepUntil runs; the 20 extra steps let the popup settle before it is read.
  template <class T>
  T* Open(PopupType type) {
    if (!client.StartSignedIn()) return nullptr;
    app::ScreenOpenStep step(ScreenName::Popup(type));
    EXPECT_TRUE(client.StepUntil([&step] {
      step.AfterFrame();
      return !step.Pending();
    }, 400));
    EXPECT_EQ(step.state(), app::ScreenOpenStep::State::Shown) << step.Error();
    client.Driver().Step(20);
    PopupsManager* popups = PopupsManager::Instance();
    return popups != nullptr && !popups->Stack().empty() ? dynamic_cast<T*>(popups->Stack().front()) : nullptr;
  }
  engine::Vector2 Centre(const engine::GameObject& object) const {
    return engine::RectTransform::Of(&object)->WorldRect().center();
  }
  // Press and release come at the same point but in separate frames, so the UI sees a click and
  // not a drag. The last two steps let its effects land before the test looks.
  void Click(const engine::GameObject& object) {
    const engine::Vector2 at = Centre(object);
    engine::Input::FeedPointerDown(at);
    client.Driver().Step(1);
    engine::Input::FeedPointerUp(at);
    client.Driver().Step(2);
  }

  hockey_test::ShellHarness client;
};

TEST_F(CoachPopupsClientTest, ASliderDraggedPastThePointsLeftStopsThere) {
  auto* selector = Open<TacticBonusSelectorPopup>(PopupType::ViewTacticBonusPopup);
  ASSERT_NE(selector, nullptr);
  // The view mode shows the two keys reduced: 9 each.
  EXPECT_EQ(selector->BonusTrain(), 9);
  EXPECT_EQ(selector->BonusAttack(), 9);
  EXPECT_FALSE(selector->_train->_keySkill->activeSelf());
  // The spent points are 9 + 9 + 5 + 5 + 0 = 28, and 50 - 28 leaves 22.
  EXPECT_EQ(selector->_basePopupControls.title->text(), "22");

  // Drag the defence slider from its start to the far end of the track.
  const engine::GameObject& track = selector->_defense->_slider->gameObject();
  const engine::Rect area = engine::RectTransform::Of(&track)->WorldRect();
  const engine::Vector2 from{area.xMin() + 2, area.center().y};
  const engine::Vector2 to{area.xMax() - 2, area.center().y};
  engine::Input::FeedPointerDown(from);
  client.Driver().Step(1);
  for (int i = 1; i <= 5; ++i) {
    engine::Input::FeedPointerMove({from.x + (to.x - from.x) * static_cast<float>(i) / 5, from.y});
    client.Driver().Step(1);
  }
  engine::Input::FeedPointerUp(to);
  client.Driver().Step(2);

  // The pointer went to the far end of the track, but the value is held at the 22 points that were
  // left.
  EXPECT_EQ(selector->BonusDefense(), 22);
  EXPECT_EQ(selector->AvailablePoints(), 0);
  EXPECT_EQ(selector->_defense->_value->text(), "22");
  EXPECT_EQ(selector->_basePopupControls.title->text(), "0");
}

TEST_F(CoachPopupsClientTest, TheKeyPopupLocksTheOtherTogglesAfterTwo) {
  auto* keys = Open<TacticBonusKeyPopup>(PopupType::ChangeTacticBonusKeyPopup);
  ASSERT_NE(keys, nullptr);
  EXPECT_TRUE(keys->_train->isOn());
  EXPECT_TRUE(keys->_attack->isOn());
  EXPECT_TRUE(keys->_price->activeSelf());
  EXPECT_FALSE(keys->_defense->interactable());
  // Two keys are on, yet that alone does not allow confirming: the button stays off here and comes
  // on further down, once Defense has replaced Attack.
  EXPECT_FALSE(keys->_basePopupControls.yesButton->interactable());

  Click(keys->_attack->gameObject());
  EXPECT_FALSE(keys->_attack->isOn());
  EXPECT_TRUE(keys->_defense->interactable());
  EXPECT_FALSE(keys->_basePopupControls.yesButton->interactable());

  Click(keys->_defense->gameObject());
  EXPECT_TRUE(keys->_defense->isOn());
  EXPECT_FALSE(keys->_attack->interactable());
  EXPECT_FALSE(keys->_goalkeeper->interactable());
  EXPECT_TRUE(keys->_basePopupControls.yesButton->interactable());
  // A locked toggle takes no tap.
  Click(keys->_goalkeeper->gameObject());
  EXPECT_FALSE(keys->_goalkeeper->isOn());
  EXPECT_EQ(keys->Keys(), (std::vector<Skill>{Skill::Physical, Skill::Defense}));

  Click(keys->_basePopupControls.yesButton->gameObject());
  EXPECT_TRUE(client.StepUntil([] { return PopupsManager::Instance()->Stack().empty(); }, 100));
}

}  // namespace
}  // namespace matches_test

/*
 * Checks what an employee row shows for a given model and how it behaves while an upgrade runs.
 * The fixture builds the row from bare objects and sets its part pointers by hand; a test then
 * passes a model to SetModel and reads the parts back. The tests share global state: the game
 * clock, the recovery time constant and the event bus. The upgrade test fires the model's tick
 * event itself and moves the clock by hand, so no real time has to pass.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/TestDriver.h"
#include "engine/ui/Label.h"
#include "shell/session/GameData.h"
#include "shell/settings/UISettings.h"
#include "game/team/EmployeeModel.h"
#include "team/renderers/EmployeeItemRenderer.h"
#include "toolkit/events/EventsManager.h"
#include "toolkit/locale/LocaleManager.h"
#include "toolkit/timer/GameTimer.h"

namespace {

using Tamvire::Game::GameData;

using Tamvire::Game::UISettings;
using Tamvire::Game::Models::EPS::EmployeeModel;
using Tamvire::Game::UI::Components::TextIconControl;
using Tamvire::Game::Views::Renderers::EmployeeItemRenderer;
using ZRTools::Localization::LocaleManager;
using Type = EmployeeModel::Type;

template <class T>
T* Part(engine::GameObject* row, const char* name) {
  return engine::GameObject::Create(name, row)->AddComponent<T>();
}

// The label and icon are linked by hand because the objects here are built from nothing, without a
// template that would connect them.
TextIconControl* Counter(engine::GameObject* row, const char* name) {
  auto* control = Part<TextIconControl>(row, name);
  control->_label = Part<engine::Label>(&control->gameObject(), "Label");
  control->_icon = Part<engine::Image>(&control->gameObject(), "Icon");
  return control;
}

class EmployeeItemRendererTest : public ::testing::Test {
 protected:
  // The clock gets a fixed start, so a test can write the end of an upgrade as this value plus a
  // number of seconds.
  void SetUp() override {
    GameTimer::TimeStamp(1'000'000);
    auto* go = engine::GameObject::Create("Row");
    row = go->AddComponent<EmployeeItemRenderer>();
    row->maxLevelReachedLabel = engine::GameObject::Create("MaxLevel", go);
    row->levelPanel = engine::GameObject::Create("LevelPanel", go);
    row->currentUpgradeBox = engine::GameObject::Create("CurrentUpgrade", go);
    row->upgradePriceBox = engine::GameObject::Create("PriceBox", go);
    row->levelLabel = Part<engine::Label>(go, "Level");
    row->effectLabel = Part<engine::Label>(go, "Effect");
    row->requirementLabel = Part<engine::Label>(go, "Requirement");
    row->upgradeLabel = Part<engine::Label>(go, "Upgrade");
    row->energyIcon = Part<engine::Image>(go, "Energy");
    row->upgradePrice = Counter(go, "Price");
    row->effectPanel = Counter(go, "EffectPanel");
    row->timerPanel = Counter(go, "Timer");
    row->upgradeButton = Part<engine::Button>(go, "UpgradeButton");
    row->finishUpgradeButton = Part<engine::Button>(go, "FinishButton");
    row->upgradeSlider = Part<engine::Slider>(go, "Bar");
    row->tacticBonusButton = Part<engine::Button>(go, "TacticBonus");
  }
  // The recovery time and the event bus outlive a single test, so both are reset here. A recovery
  // time of 600 left behind would give a later doctor row a rate that its test did not ask for.
  void TearDown() override {
    ZRTools::EventsSystem::EventsManager::Instance().Clear();
    GameData::GSConstData().EnergyRecoveryTime(0);
  }

  // Level entry n takes 10n seconds, costs 100n and unlocks at 4n, so entry 2 holds 20, 200 and 8.
  // There are three entries whatever maxLevel is; a maxLevel above 3 would name levels that have
  // no data.
  static std::shared_ptr<EmployeeModel> Model(Type type, int bonus, int level, int maxLevel = 3) {
    auto info = std::make_shared<EmployeeModel::Info>();
    info->Id = type;
    info->Bonus = bonus;
    info->MaxLevel = maxLevel;
    std::vector<EmployeeModel::LevelInfo> levels(3);
    for (int i = 0; i < 3; ++i) {
      levels[i].Level = i + 1;
      levels[i].UpgradeTime = 10 * (i + 1);
      levels[i].UpgradePrice = 100 * (i + 1);
      levels[i].UnlockLevel = 4 * (i + 1);
    }
    auto data = std::make_shared<EmployeeModel::UserData>();
    data->Level = level;
    return std::make_shared<EmployeeModel>(info, levels, data);
  }

  engine::TestDriver driver;
  EmployeeItemRenderer* row = nullptr;
};

TEST_F(EmployeeItemRendererTest, EffectTextsByType) {
  const LocaleManager& locale = LocaleManager::Instance();
  GameData::GSConstData().EnergyRecoveryTime(600);
  // With a bonus of 0 the rate comes from the recovery time: the 3600 seconds of an hour divided
  // by 600 give the 6 in the expected text.
  row->SetModel(Model(Type::Doctor, 0, 1), 1);
  EXPECT_TRUE(row->effectPanel->gameObject().activeSelf());
  EXPECT_EQ(row->effectPanel->_label->text(), locale.GetText("game.common.perhour", {6}));
  EXPECT_EQ(row->effectPanel->GetIcon()->sprite(), row->energyIcon->sprite());

  // Neither a bonus nor a recovery time: no rate to show.
  auto* second = engine::GameObject::Create("Second")->AddComponent<EmployeeItemRenderer>();
  // Only the two parts this check needs are linked, so SetModel also has to get by with the rest
  // of the row unset.
  second->effectPanel = Counter(&second->gameObject(), "EffectPanel");
  second->effectLabel = Part<engine::Label>(&second->gameObject(), "Effect");
  GameData::GSConstData().EnergyRecoveryTime(0);
  second->SetModel(Model(Type::Doctor, 0, 1), 1);
  EXPECT_FALSE(second->effectPanel->gameObject().activeSelf());

  auto* coach = engine::GameObject::Create("Coach")->AddComponent<EmployeeItemRenderer>();
  coach->effectLabel = Part<engine::Label>(&coach->gameObject(), "Effect");
  coach->SetModel(Model(Type::SecondCouch, 25, 1), 1);
  EXPECT_EQ(coach->effectLabel->text(), locale.GetText("game.main.personal.effect.secondcouch") + ": +25%");
}

TEST_F(EmployeeItemRendererTest, RequirementColoursAndTheTopLevel) {
  const LocaleManager& locale = LocaleManager::Instance();
  // The 3 passed here is below 4, the unlock level in entry 1, hence the orange requirement. The
  // price of 100 comes from that same entry: the row reads the entry of the current level, not the
  // next one, which would cost 200.
  row->SetModel(Model(Type::MainCouch, 0, 1), 3);
  EXPECT_EQ(row->requirementLabel->text(), locale.GetText("game.main.personal.requirement", {4}));
  EXPECT_EQ(row->requirementLabel->color(), UISettings::BrightOrangeColor.ToColor());
  EXPECT_EQ(row->upgradePrice->_label->text(), "100");
  EXPECT_EQ(row->levelLabel->text(), "1");
  EXPECT_TRUE(row->tacticBonusButton->interactable());

  // Passes no model, only a 4, which just meets the unlock level of the model set above. Reaching
  // the level is enough; it need not be exceeded.
  row->SetModel(nullptr, 4);
  EXPECT_EQ(row->requirementLabel->text(), locale.GetText("game.main.personal.requirementscomplete"));
  EXPECT_EQ(row->requirementLabel->color(), UISettings::GreenTextColor.ToColor());

  auto* top = engine::GameObject::Create("Top")->AddComponent<EmployeeItemRenderer>();
  top->maxLevelReachedLabel = engine::GameObject::Create("MaxLevel", &top->gameObject());
  top->upgradeButton = Part<engine::Button>(&top->gameObject(), "UpgradeButton");
  // Level 3 equals the default maxLevel, so nothing is left to buy and the label takes the place
  // of the button.
  top->SetModel(Model(Type::MainCouch, 0, 3), 1);
  EXPECT_TRUE(top->maxLevelReachedLabel->activeSelf());
  EXPECT_FALSE(top->upgradeButton->gameObject().activeSelf());
}

TEST_F(EmployeeItemRendererTest, ARunningUpgradeShowsItsTimeAndEndsInTheIdleView) {
  auto model = Model(Type::MainCouch, 0, 1);
  auto running = std::make_shared<EmployeeModel::UserData>();
  running->Level = 1;
  // The end lies 90 seconds after the clock value from SetUp, so the upgrade is still running when
  // the row receives the model.
  running->UpgradeTime = GameTimer::ToDateTime(static_cast<std::int64_t>(1'000'000 + 90));
  model->SetUpgrade(running);
  row->SetModel(model, 1);
  EXPECT_TRUE(row->IsUpgradingNow());
  EXPECT_TRUE(row->finishUpgradeButton->gameObject().activeSelf());
  EXPECT_FALSE(row->upgradeButton->gameObject().activeSelf());
  EXPECT_FALSE(row->tacticBonusButton->interactable());

  ASSERT_TRUE(model->StartUpgradeTimer());
  // Stands in for one second of the timer. The row must take the remaining time from the event's
  // argument, as the clock itself has not moved.
  model->OnTimerLeftSecondsEvent().Invoke(89);
  EXPECT_EQ(row->timerPanel->_label->text(), GameTimer::GetGameTimeString(std::int64_t{89}));
  EXPECT_TRUE(row->IsUpgradingNow());
  // The clock reaches the end time before the zero tick is sent, so that clock and tick agree that
  // the upgrade is over.
  GameTimer::TimeStamp(1'000'000 + 90);
  model->OnTimerLeftSecondsEvent().Invoke(0);
  EXPECT_FALSE(row->IsUpgradingNow());
  EXPECT_TRUE(row->upgradeButton->gameObject().activeSelf());
  EXPECT_FALSE(row->finishUpgradeButton->gameObject().activeSelf());

  // A second upgrade shown by the same row ticks it once a second, not twice;
  // the row leaves the model's ticks when it is destroyed.
  auto again = std::make_shared<EmployeeModel::UserData>();
  again->Level = 1;
  // The clock now stands 90 seconds past its start, so the extra 60 are what keeps this second
  // upgrade in the future.
  again->UpgradeTime = GameTimer::ToDateTime(static_cast<std::int64_t>(1'000'000 + 90 + 60));
  model->SetUpgrade(again);
  row->SetModel(model, 1);
  ASSERT_TRUE(row->IsUpgradingNow());
  // The same row was given the same model twice. A subscription kept from the first time would
  // make this 2.
  EXPECT_EQ(model->OnTimerLeftSecondsEvent().Count(), 1u);
  // Destroys the row at once, so the count can be read on the next line without stepping a frame.
  // The row pointer must not be used after this; the model lives on through the test's own shared
  // pointer.
  engine::DestroyImmediate(&row->gameObject());
  EXPECT_EQ(model->OnTimerLeftSecondsEvent().Count(), 0u);
}

}  // namespace

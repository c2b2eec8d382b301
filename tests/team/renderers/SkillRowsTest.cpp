/*
 * Checks the totals that skill rows draw and the event they raise, on rows assembled by hand from
 * bare objects instead of a template. The fixture links a title, a total and a marker to one
 * simple row, and the tests push skills through its SetData overloads and read the total back. The
 * row with an add button reports its clicks over the shared event bus, so TearDown empties that
 * bus before the next test. The last test leaves the rows and covers the skill model's names and
 * change event.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/TestDriver.h"
#include "engine/ui/Label.h"
#include "game/team/SkillModel.h"
#include "team/renderers/SimpleSkillItemRenderer.h"
#include "team/renderers/SkillItemRenderer.h"
#include "toolkit/events/EventsManager.h"

namespace {

using JQW::Application::Managers::DTOs::SkillDto;
using JQW::Application::Managers::DTOs::TrainerBonusDto;
using JQW::Domain::Models::Enums::Skills;
using Tamvire::Game::Models::EPS::SkillModel;
using Tamvire::Game::Views::Renderers::SimpleSkillItemRenderer;
using Tamvire::Game::Views::Renderers::SkillItemRenderer;

class SkillRowsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    auto* go = engine::GameObject::Create("Row");
    row = go->AddComponent<SimpleSkillItemRenderer>();
    row->_title = engine::GameObject::Create("Title", go)->AddComponent<engine::Label>();
    row->_total = engine::GameObject::Create("Total", go)->AddComponent<engine::Label>();
    row->_profSkill = engine::GameObject::Create("Prof", go);
  }
  void TearDown() override { ZRTools::EventsSystem::EventsManager::Instance().Clear(); }

  engine::TestDriver driver;
  SimpleSkillItemRenderer* row = nullptr;
};

TEST_F(SkillRowsTest, TotalsOfTheThreeForms) {
  // The third field is the one drawn, rounded to a whole number: 12.6 gives 13 and 12.4 gives 12,
  // while the 10 before it stays out of the total.
  row->SetData(SkillDto{Skills::Speed, 10, 12.6, 0}, true);
  EXPECT_EQ(row->_total->text(), "13");
  EXPECT_TRUE(row->_profSkill->activeSelf());
  row->SetData(SkillDto{Skills::Speed, 10, 12.4, 0}, false);
  EXPECT_EQ(row->_total->text(), "12");
  EXPECT_FALSE(row->_profSkill->activeSelf());

  row->SetData(TrainerBonusDto{Skills::Speed, 3, 1.2});
  EXPECT_EQ(row->_total->text(), "+4");

  struct Case {
    double bonus;
    Skills skill;
    std::string total;
  };
  // Physical form is a percentage with at most one decimal, so 3.04 rounds to 3.0 and is drawn as
  // 3. Speed is rounded whole: 7.6 gives 8.
  const Case cases[] = {
      {3, Skills::PhysicalForm, "+3%"},
      {3.25, Skills::PhysicalForm, "+3.3%"},
      {3.04, Skills::PhysicalForm, "+3%"},
      {7.6, Skills::Speed, "+8"},
  };
  for (const Case& c : cases) {
    row->SetData(c.bonus, c.skill);
    EXPECT_EQ(row->_total->text(), c.total) << c.bonus;
  }
  // rfind from position 0 can match only at the start, so this demands a total that does not begin
  // with a plus.
  row->SetData(4.6, Skills::EnergyRecovery);
  EXPECT_NE(row->_total->text().rfind('+', 0), 0u);
}

TEST_F(SkillRowsTest, AddButtonRaisesTheFirstSkill) {
  auto* go = engine::GameObject::Create("SkillRow");
  auto* skillRow = go->AddComponent<SkillItemRenderer>();
  std::vector<double> raised;
  ZRTools::EventsSystem::EventsManager::Instance().Add<SkillDto>(
      SkillItemRenderer::OnAddPointClickEvent, [&](const SkillDto& skill) { raised.push_back(*skill.Points); });
  // No model is set yet, so this click must raise nothing. The later click must carry the 5 of the
  // first model and not the 9 of the second.
  skillRow->OnAddClick();
  skillRow->SetModel(SkillDto{Skills::Speed, 5, 5, 0});
  skillRow->SetModel(SkillDto{Skills::Stamina, 9, 9, 0});
  skillRow->OnAddClick();
  EXPECT_EQ(raised, std::vector<double>{5});
}

TEST_F(SkillRowsTest, SkillNamesMatchExactly) {
  EXPECT_EQ(SkillModel::GetSkillName("speed"), "game.main.skills.speed");
  EXPECT_EQ(SkillModel::GetSkillName("reliability"), "game.main.skills.reliability");
  EXPECT_EQ(SkillModel::GetSkillName("Speed"), "");
  EXPECT_EQ(SkillModel::GetSkillName("powerreception"), "");
  EXPECT_EQ(SkillModel::GetSkillName(""), "");
  int changes = 0;
  SkillModel model("throw", 3);
  EXPECT_EQ(model.LocaleKeyName, "game.main.skills.throw");
  model.OnModelChanged.Add([&] { ++changes; });
  // Points called with a value raises the change event once; the plain assignment to AddedPoints
  // raises none.
  model.Points(4);
  model.AddedPoints = 2;
  EXPECT_EQ(changes, 1);
}

}  // namespace

/*
 * Checks the enemy row in two parts: the static reward hint, and a row built by hand from labels
 * and a button. The second test fills the row through SetData, reads the labels back, then clicks
 * the button and catches the rival's id on the event bus. The row is activated only after its
 * parts are assigned, and the listener is added before the click.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/TestDriver.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "matches/renderers/EnemyItemRenderer.h"
#include "toolkit/events/EventsManager.h"
#include "toolkit/locale/LocaleManager.h"

namespace matches_test {
namespace {

using Tamvire::Game::Models::AvailableTeamsToAttack;
using Tamvire::Game::Models::EnemyTeamModel;
using Tamvire::Game::Views::Renderers::EnemyItemRenderer;
using ZRTools::Localization::LocaleManager;

std::string Locale(const char* key) { return LocaleManager::Instance().GetText(key); }

TEST(EnemyItemRendererTest, RewardHintFollowsTheSignOfTheRewardPercent) {
  struct Case {
    int award;
    const char* key;
    const char* percent;
  };
  for (const Case& c : {Case{15, "game.main.matchpage.enemystrong", "+15%"}, Case{0, "game.main.matchpage.enemyequal", "0%"},
                        Case{-10, "game.main.matchpage.enemyweak", "-10%"}}) {
    SCOPED_TRACE(c.award);
    // The hint is two translated texts and the percent, joined by spaces. A plus sign is written
    // for gains only: 15 gives "+15%", 0 gives "0%", and -10 keeps its own minus.
    EXPECT_EQ(EnemyItemRenderer::RewardHint(c.award),
              Locale(c.key) + " " + Locale("game.common.reward") + " " + c.percent);
  }
}

TEST(EnemyItemRendererTest, ShowsTheRivalAndItsAttackButtonRaisesTheRivalsId) {
  engine::TestDriver driver;
  auto* go = engine::GameObject::Create("Row");
  // The row stays inactive while its component has no labels or button yet, and is switched on
  // once all five are assigned.
  go->SetActive(false);
  auto* row = go->AddComponent<EnemyItemRenderer>();
  row->nameText = engine::GameObject::Create("Name", go)->AddComponent<engine::Label>();
  row->stateText = engine::GameObject::Create("State", go)->AddComponent<engine::Label>();
  row->energyText = engine::GameObject::Create("Energy", go)->AddComponent<engine::Label>();
  row->timeText = engine::GameObject::Create("Time", go)->AddComponent<engine::Label>();
  auto* button = engine::GameObject::Create("Attack", go)->AddComponent<engine::Button>();
  row->attackButton = button;
  go->SetActive(true);

  EnemyTeamModel rival;
  rival.UserId = engine::Guid::Parse("7a1b2c3d-4e5f-4a6b-8c7d-9e0f1a2b3c4d");
  rival.Name = "Red Foxes";
  rival.Level = 7;
  AvailableTeamsToAttack offer;
  offer.EnergyCost = 12;
  offer.BattleTimeSeconds = 180;
  row->SetData(rival, offer, false);
  // rfind with position 0 is a prefix test: the name and a space must come first, and what follows
  // is left open.
  EXPECT_EQ(row->nameText->text().rfind("Red Foxes ", 0), 0U);
  EXPECT_EQ(row->stateText->text(), Locale("game.common.offline"));
  EXPECT_EQ(row->energyText->text(), "12");
  // 180 seconds are shown as minutes and seconds, both padded to two digits.
  EXPECT_EQ(row->timeText->text(), "03:00");

  std::optional<engine::Guid> attacked;
  auto& bus = ZRTools::EventsSystem::EventsManager::Instance();
  // The handler writes to a local variable by reference, so it must leave the bus before this test
  // returns. The RemoveType call at the end does that.
  bus.Add<engine::Guid>(EnemyItemRenderer::EnemyTeamAttackEvent, [&](const engine::Guid& id) { attacked = id; });
  button->onClick().Invoke();
  ASSERT_TRUE(attacked.has_value());
  EXPECT_EQ(*attacked, rival.UserId);
  bus.RemoveType(EnemyItemRenderer::EnemyTeamAttackEvent);
}

}  // namespace
}  // namespace matches_test

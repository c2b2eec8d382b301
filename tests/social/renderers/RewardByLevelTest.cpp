/*
 * Feeds one reward row two level and reward pairs and checks the exact label texts against a small
 * locale table set up for the test.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/TestDriver.h"
#include "engine/ui/Label.h"
#include "social/renderers/RewardByLevel.h"
#include "toolkit/locale/LocaleManager.h"

namespace {

using Tamvire::Game::Views::Renderers::RewardByLevel;
using ZRTools::Localization::LocaleManager;

TEST(RewardByLevelTest, ShowsTheShortLevelWithItsDashAndTheRewardAsANumber) {
  engine::TestDriver driver;
  // The level replaces {0}, so 5 gives "Lv. 5", and the row then adds " - " itself.
  LocaleManager::Instance().SetLocalesData("Key,EN,RU\n-\ngame.common.shortlevel,Lv. {0},Ур. {0}\n");
  auto* go = engine::GameObject::Create("Row");
  auto* row = go->AddComponent<RewardByLevel>();
  row->_levelText = engine::GameObject::Create("Level", go)->AddComponent<engine::Label>();
  row->_rewardText = engine::GameObject::Create("Reward", go)->AddComponent<engine::Label>();

  row->SetData(5, 300);
  EXPECT_EQ(row->_levelText->text(), "Lv. 5 - ");
  EXPECT_EQ(row->_rewardText->text(), "300");
  row->SetData(12, 15000);
  EXPECT_EQ(row->_levelText->text(), "Lv. 12 - ");
  EXPECT_EQ(row->_rewardText->text(), "15000") << "no group separators";
  // The locale manager is shared by the process, so the test's entry is replaced by a table
  // without it.
  LocaleManager::Instance().SetLocalesData("Key,EN,RU\n-\n");
}

}  // namespace

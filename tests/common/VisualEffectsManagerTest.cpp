/*
 * Checks how rewards become flying icons: how many icons an amount gives, when the wallet is
 * credited, when completion is signalled and where the icons come to rest. The fixture counts two
 * completion events and the tests step time by hand between starting flights and reading the
 * results. Landed icons stay in the container as an inactive pool, so the icon count does not fall
 * when a flight ends, while the tween count does.
 */
#include "common/VisualEffectsManager.h"

#include "tests/home/main/MainScreenTestSupport.h"
#include "toolkit/events/EventsManager.h"

namespace shell_main_test {
namespace {

using Reward = Tamvire::Game::Views::VisualEffectsManager::RewardData;
using ZRTools::EventsSystem::EventsManager;

// The count does not grow steadily: 99 gives 9 icons, 100 falls back to 1 and 112 gives 2. From
// 1001 on the rows stay at 10. Zero still gives 1, so this function alone does not keep an empty
// reward from flying.
TEST(VisualEffectsFlyCount, IconsPerAmount) {
  struct Row {
    int amount;
    int icons;
  };
  for (const Row& row : {Row{0, 1}, Row{1, 1}, Row{19, 1}, Row{50, 5}, Row{99, 9}, Row{100, 1}, Row{111, 1},
                         Row{112, 2}, Row{200, 5}, Row{1000, 9}, Row{1001, 10}, Row{5000, 10}}) {
    EXPECT_EQ(Tamvire::Game::Views::VisualEffectsManager::GetFlyCount(row.amount), row.icons) << row.amount;
  }
}

class FlightsTest : public MainScreenTest {
 protected:
  void SetUp() override {
    MainScreenTest::SetUp();
    EventsManager::Instance().Add<>(VisualEffectsManager::AllTweensCompleteEvent, [this] { ++completions; });
    Effects().OnFlyRewardCompleteEvent.Add([this] { ++rewardCompletions; });
  }
  std::size_t Icons() const {
    // A missing container counts as no icons.
    engine::GameObject* holder = VisualEffectsManager::Instance()->RewardsContainer();
    return holder != nullptr ? holder->childCount() : 0;
  }
  // Every pooled icon of the type rests where its flight ended.
  void ExpectLandedOn(const std::string& type, const engine::GameObject& target) {
    // Counts the matches, because a loop that found no icon of the type would otherwise pass
    // without checking a position.
    int seen = 0;
    for (engine::GameObject* icon : Effects().RewardsContainer()->Children()) {
      if (icon->name() != type) continue;
      ++seen;
      EXPECT_FALSE(icon->activeSelf()) << type;
      EXPECT_NEAR(icon->position().x, target.position().x, 0.5f) << type;
      EXPECT_NEAR(icon->position().y, target.position().y, 0.5f) << type;
    }
    EXPECT_GT(seen, 0) << type;
  }
  static Reward Coins(int money) {
    Reward reward;
    reward.Money = money;
    return reward;
  }

  int completions = 0;
  int rewardCompletions = 0;
};

TEST_F(FlightsTest, CoinsFlyAsIconsAndCreditTheWalletOnce) {
  Effects().FlyRewards({540, 900}, Coins(99), true);
  EXPECT_EQ(Icons(), 9u);
  EXPECT_EQ(Effects().TotalFlyTweenCount(), 9);
  Seconds(0.5f);
  EXPECT_EQ(Team().TeamData()->coins(), 48250) << "the wallet waits for the first icon";
  Seconds(2.5f);
  EXPECT_EQ(Team().TeamData()->coins(), 48250 + 99);
  EXPECT_EQ(Effects().TotalFlyTweenCount(), 0);
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(rewardCompletions, 1);
  EXPECT_EQ(Effects().PoolSize(), 9u);
  ExpectLandedOn("coin", Screen().coinsPanel->GetIcon()->gameObject());
  Seconds(1.5f);
  EXPECT_EQ(Screen().coinsPanel->_label->text(), "48349");

  // Without the fly count a large amount flies as one icon, from the pool.
  Effects().FlyRewards({540, 900}, Coins(5000), false);
  EXPECT_EQ(Effects().TotalFlyTweenCount(), 1);
  EXPECT_EQ(Icons(), 9u) << "a second reward takes its icons from the pool";
  Seconds(2);
  EXPECT_EQ(Team().TeamData()->coins(), 48349 + 5000);
  EXPECT_EQ(completions, 2);
}

TEST_F(FlightsTest, OverlappingFlightsCompleteOnce) {
  Effects().FlyRewards({300, 900}, Coins(50), true);
  Seconds(0.4f);
  Reward gold;
  gold.Gold = 20;
  gold.CityTokens = 300;
  Effects().FlyRewards({700, 600}, gold, true);
  // 50 coins give 5 icons, 20 gold 2 and 300 city tokens 7. The sum of 14 shows that the first
  // flight is still under way, so both rewards end in a single completion.
  EXPECT_EQ(Effects().TotalFlyTweenCount(), 5 + 2 + 7);
  Seconds(3);
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(rewardCompletions, 1);
  EXPECT_EQ(Team().TeamData()->coins(), 48250 + 50);
  EXPECT_EQ(Team().TeamData()->gold(), 320 + 20);
  ExpectLandedOn("gold", Screen().goldPanel->GetIcon()->gameObject());
  ASSERT_TRUE(Effects().homeButton) << "the home tab is the target of what has no counter";
  ExpectLandedOn("Vfx/CityTokens", Effects().homeButton->gameObject());
}

TEST_F(FlightsTest, EmptyRewardsFlyNothing) {
  Reward material;
  material.PartyMaterial = 0;
  // This overload takes a target in place of the fly count flag. A zero amount must start no
  // flight on either path, and so must signal no completion.
  Effects().FlyRewards({540, 900}, material, Screen().goldPanel.Get());
  Effects().FlyRewards({540, 900}, Reward{}, true);
  Seconds(2);
  EXPECT_EQ(Icons(), 0u);
  EXPECT_EQ(completions, 0);

  material.PartyMaterial = 4;
  Effects().FlyRewards({540, 900}, material, Screen().goldPanel.Get());
  // The same call with 4 flies one icon, so it was the zero amount that stopped it above.
  EXPECT_EQ(Effects().TotalFlyTweenCount(), 1);
  Seconds(2);
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(Team().TeamData()->gold(), 320) << "party material credits no wallet";
}

}  // namespace
}  // namespace shell_main_test

/*
 * Checks that a team model keeps its balances in a user record that other holders can share.
 * Writes made through the model are read from a second holder, then one is made the other way
 * round.
 */
#include <gtest/gtest.h>

#include <vector>

#include "game/team/TeamModel.h"

namespace team_test {
namespace {

using Tamvire::Game::Models::TeamInfoModel;
using Tamvire::Game::Models::TeamModel;

TEST(TeamModelTest, BalancesLiveInTheSharedViewRecord) {
  TeamModel team(engine::Guid::Parse("5d6e7f80-91a2-4b3c-8d4e-5f60718293a4"));
  EXPECT_EQ((std::vector{team.gold(), team.coins(), team.fans(), team.energy(), team.material()}),
            (std::vector{0, 0, 0, 0, 0}));
  // Built before the writes below, so matching values prove sharing rather than a later copy.
  const TeamInfoModel other(team.TeamInfo().UserInfo());
  team.gold(70);
  team.coins(3);
  team.fans(12);
  team.energy(40);
  team.material(5);
  const auto& view = *other.UserInfo();
  EXPECT_EQ((std::vector{view.GoldCount, view.CoinCount, view.Fans, view.Energy, view.PartyMaterialCount}),
            (std::vector{70, 3, 12, 40, 5}));
  other.UserInfo()->GoldCount = 9;
  EXPECT_EQ(team.gold(), 9) << "a write through another holder is seen at once";
  team.TeamInfo().Name("Ice Wolves");
  EXPECT_EQ(team.ToString(), "name: Ice Wolves");
}

}  // namespace
}  // namespace team_test

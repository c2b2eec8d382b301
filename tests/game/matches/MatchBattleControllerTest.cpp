#include <memory>

#include "game/matches/MatchBattleController.h"
#include "tests/game/team/EPSServerFixture.h"

namespace team_test {
namespace {

using Tamvire::Game::Controllers::MatchBattleController;

// Another club's details answered after the controller is gone (a game
// reload replaces the controllers) reach nobody.
TEST_F(EPSServerTest, AnOtherClubsDetailsAfterTheControllerIsGoneReachNobody) {
  client.Peer().Route("Club/GetTeamDetails",
                      peer::ScriptedAnswer::Json(200, ReadPeerFixture("Club/GetEnemyTeamDetails.json")));
  auto battle = std::make_unique<MatchBattleController>();
  battle->Initialize(&root);
  int delivered = 0;
  const std::size_t recorded = client.Peer().RecordedCount();
  battle->LoadAttackTeamInfo(engine::Guid::Parse("c1000000-0000-4000-8000-000000000001"),
                             [&delivered](auto&) { ++delivered; });
  battle.reset();
  ASSERT_TRUE(client.StepUntil([&] { return client.Peer().RecordedCount() > recorded; }));
  Settle();
  EXPECT_EQ(delivered, 0);

  // A live controller still gets its answer.
  battle = std::make_unique<MatchBattleController>();
  battle->Initialize(&root);
  battle->LoadAttackTeamInfo(engine::Guid::Parse("c1000000-0000-4000-8000-000000000001"),
                             [&delivered](auto&) { ++delivered; });
  ASSERT_TRUE(client.StepUntil([&] { return delivered == 1; }, 400));
}

}  // namespace
}  // namespace team_test

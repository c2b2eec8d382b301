#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

#include "tests/net/facade2/EndpointTable.h"

namespace facade2_test {
namespace {

using namespace Assets::Scripts::Network;

// The administration operations send nothing, raise no busy event and never
// call back. A real request made afterwards is the only one the server sees,
// and its delegate is the only one that runs. The operations that take an
// administration request record are left out: that record is only declared
// in this client, so no caller can build one.
TEST_F(FacadeAreaTableTest, AdministrationOperationsAreInert) {
  const Done done = Counter();
  Facade::AdminGetUsersCount(done);
  Facade::AdminRenameParty(kGuid, std::string(), done);
  Facade::AdminSearchPartyByName(std::string(), done);
  Facade::AdminSearchPartyById(kGuid, done);
  Facade::AdminToggleRushPrem(kGuid, true, done);
  Facade::AdminTogglePartyPrem(kGuid, true, done);
  Facade::AdminToggleS3x3Prem(kGuid, true, done);
  Facade::AdminBreakMatchQueued(kGuid, done);
  Facade::AdminBreakTournamentQueued(kGuid, done);
  Facade::AdminMaintenance(true, done);
  Facade::AdminGetAuthToken(kGuid, done);
  Facade::AdminGetTops(Facade::AdminTopBy::CareerTokens5, done);
  Facade::AdminGetFuss(kGuid, true, done);
  Facade::AdminSetFuss(kGuid, 1, done);
  Facade::AdminAddPoints(kGuid, 1, 1, done);
  Facade::AdminVipFix(kGuid, done);
  Facade::AdminVipAdd(kGuid, 1, done);
  Facade::AdminFixRushDoubles(kGuid, done);
  Facade::AdminGetAuthLog(kGuid, done);
  Facade::AdminFixTeamSlots(kGuid, done);
  Facade::AdminGetTutor(kGuid, done);
  Facade::AdminSetTutorAsComplete(kGuid, static_cast<TutorialStepType>(1), done);
  Facade::AdminStartRush(done);
  Facade::AdminStartSeason(done);
  Facade::AdminStart3X3(done);
  Facade::AdminStartFuss(done);
  Facade::AdminBanUser(kGuid, 1, done);
  Facade::AdminUnBanUser(kGuid, done);
  Facade::AdminSearchUserByName(std::string(), done);
  Facade::AdminSearchUserById(kGuid, done);
  Facade::AdminGetRewardsList(kGuid, done);
  Facade::AdminDeleteChatMessage(std::int64_t{1}, done);
  Facade::AdminSaveServerChanges(std::string(), done);
  Facade::AdminGetPlayersLog(kGuid, done);
  Facade::AdminConfirmVerification(kGuid, std::string(), done);
  Facade::AdminUnConfirmVerification(kGuid, done);
  Facade::AdminGetPromocodeSats(std::string(), done);
  Facade::AdminGetRewardPromocodeSats(std::string(), done);
  Facade::AdminGetAuthToken(kGuid, nullptr);
  Facade::AdminSearchUserById(kGuid, nullptr);

  Facade::ChatHistoryAll(Counter());
  ASSERT_TRUE(server.WaitForRequests(1, std::chrono::seconds(10)));
  ASSERT_TRUE(Deliver());
  const auto requests = server.Requests();
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_EQ(peer::NormalizePath(requests.front().path), peer::NormalizePath("Chat/GetMainChatHistory"));
  EXPECT_EQ(*done.calls, 0);
  EXPECT_EQ(*trace, std::vector<std::string>{"callback"});
}

}  // namespace
}  // namespace facade2_test

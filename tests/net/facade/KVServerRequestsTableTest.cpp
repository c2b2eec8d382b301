/*
 * Calls the facade's operations one after another against a local server and checks the request
 * each one sends and the events it raises. Three functions build the tables of expectations, and
 * the test feeds them to CheckRows, which scripts the answer for a row's path, makes the call,
 * waits for delivery and then compares. Each answer is a 400, because an error reply separates the
 * two modes clearly: an announcing call leaves busy and error events in the trace, a silent one
 * leaves at most its callback. The server, the trace and the counter are shared by all rows, so
 * they are reset before every call.
 */
#include <functional>
#include <string>
#include <vector>

#include "tests/net/facade/FacadeFixture.h"
#include "data/records/account/SignInQueryModel.h"
#include "data/records/account/RegisterNotificationQueryModel.h"
#include "data/records/shell/SetTeamDataQueryModel.h"
#include "data/records/SignInResultModel.h"
#include "data/records/team/CaptainRequests.h"
#include "data/records/team/ConsumableRequests.h"

namespace {

using namespace facade_test;
using namespace Assets::Scripts::Network;
using engine::Guid;

// The ids differ in their first group, so an operation that swaps two id arguments produces a
// visibly different body.
const Guid kA = Guid::Parse("0a0a0a0a-1111-4222-8333-444455556666");
const Guid kB = Guid::Parse("0b0b0b0b-1111-4222-8333-444455556666");
const Guid kC = Guid::Parse("0c0c0c0c-1111-4222-8333-444455556666");
// The same three ids as quoted JSON strings. They serve as a whole body or are spliced into an
// object, and must be kept equal to the Guid constants above.
const std::string A = "\"0a0a0a0a-1111-4222-8333-444455556666\"";
const std::string B = "\"0b0b0b0b-1111-4222-8333-444455556666\"";
const std::string C = "\"0c0c0c0c-1111-4222-8333-444455556666\"";

// Announcing calls raise the busy event when sent and the error event on failure. Silent calls
// raise neither, and their failure shows only in the callback.
enum class Sent { Announcing, Silent };

// One operation: how to call it, and the path, exact body ("" for none) and
// mode it must use. Every row is answered with a 400 carrying "row_error".
struct Row {
  // Shown only in failure messages, so it also tells apart rows that call the same operation with
  // different flags.
  std::string name;
  // Receives the counting delegate; a row whose operation takes none ignores it.
  std::function<void(Done)> call;
  // Written without the leading slash, which CheckRows adds when it compares the received path.
  std::string path;
  // Compared as exact text, so key order, spacing and number format all count.
  std::string body;
  Sent mode;
  // False when the operation takes no delegate, as with GetTimestamp, and then no "callback" entry
  // is expected. The default lets the other rows leave it out.
  bool hasCallback = true;
};

// Gives the expected body for operations that send a whole model. Such rows check that the model
// arrives complete and unchanged, while rows with handwritten text also pin down the key names and
// their order.
template <class T>
std::string Json(const T& value) {
  return data::json::Serialize(value);
}

// The models are locals, so the lambdas that use them capture by value: the rows are called after
// this function has returned. The id constants have static storage and need no capture.
std::vector<Row> AccountRows() {
  PasswordSignInQueryModel password;
  password.Email = "a@b.c";
  ExternalSignInQueryModel external;
  external.Token = "provider";
  DeviceSignInQueryModel device;
  device.DeviceId = "device-1";
  ConfirmAccountQueryModel confirm;
  confirm.Code = "1234";
  RegisterNotificationQueryModel push;
  push.Token = "push";
  SetTeamDataQueryModel team;
  // The quotes inside the name check the escaping. CheckTeamName sends only this name, as a JSON
  // string, while SetTeamData sends the whole model.
  team.Name = "Ice \"Wolves\"";
  team.LogoId = 3;
  using F = Facade;
  // The bool given to GetConfirmCode and ConfirmAccount selects the path and leaves the body
  // format alone: true leads to the restore variant. GetTimestamp has no delegate, yet one queued
  // delivery is still awaited for it in CheckRows.
  return {
      {"PasswordSignIn", [=](Done d) { F::PasswordSignIn(password, d); }, "Account/PasswordSignIn",
       Json(password), Sent::Silent},
      {"ExternalSignIn", [=](Done d) { F::ExternalSignIn(external, d); }, "Account/ExternalSignIn",
       Json(external), Sent::Silent},
      {"DeviceSignIn", [=](Done d) { F::DeviceSignIn(device, d); }, "Account/DeviceSignIn", Json(device),
       Sent::Silent},
      {"OnUnpause", [](Done d) { F::OnUnpause(d); }, "Account/OnUnpause", "", Sent::Announcing},
      {"GetTimestamp", [](Done) { F::GetTimestamp(); }, "Account/current-time", "", Sent::Silent, false},
      {"DetachEmail", [](Done d) { F::DetachEmail(kA, d); }, "Account/DetachEmailFromUser",
       "{\"userId\":" + A + "}", Sent::Silent},
      {"GetConfirmCode restore", [](Done d) { F::GetConfirmCode("code\"1", true, d); },
       "Account/GetConfirmCodeForRestoreAccount", "\"code\\\"1\"", Sent::Announcing},
      {"GetConfirmCode", [](Done d) { F::GetConfirmCode("c", false, d); }, "Account/GetConfirmCode", "\"c\"",
       Sent::Announcing},
      {"ConfirmAccount restore", [=](Done d) { F::ConfirmAccount(confirm, true, d); },
       "Account/RestoreAccount", Json(confirm), Sent::Announcing},
      {"ConfirmAccount", [=](Done d) { F::ConfirmAccount(confirm, false, d); }, "Account/ConfirmAccount",
       Json(confirm), Sent::Announcing},
      {"CapchaReset", [](Done d) { F::CapchaReset(d); }, "Game/CapchaReset", "", Sent::Silent},
      {"RegisterNotification", [=](Done d) { F::RegisterNotification(push, d); },
       "Notification/RegisterNotification", Json(push), Sent::Silent},
      {"CheckTeamName", [=](Done d) { F::CheckTeamName(team, d); }, "Account/CheckTeamName",
       "\"Ice \\\"Wolves\\\"\"", Sent::Silent},
      {"SetTeamData", [=](Done d) { F::SetTeamData(team, d); }, "Account/SetTeamData", Json(team),
       Sent::Announcing},
      {"GetUserInfo", [](Done d) { F::GetUserInfo(d); }, "Account/GetUserInfo", "", Sent::Announcing},
      {"DataGetTacticsList", [](Done d) { F::DataGetTacticsList(d); }, "Data/tactics", "", Sent::Silent},
  };
}

// Covers the team, staff, item and platinum operations. Many come in pairs that differ in one
// flag, and both settings are listed so that neither path nor mode can change unnoticed.
std::vector<Row> ClubRows() {
  NewCaptainFaceRequest face;
  face.CapId = kA;
  DistributeCaptainPointsRequest points;
  points.CapId = kB;
  UpgradeConsumableRequest upgrade;
  upgrade.ItemId = kC;
  upgrade.UseItemIds = {kA};
  SellSingleConsumableRequest sellOne;
  sellOne.ItemId = kA;
  // Left at its defaults, so the row checks the body of a request in which nothing was set.
  SellManyConsumablesRequest sellMany;
  MeltPlatinumRequest melt;
  melt.SrcIds = {kA, kB};
  // The role goes out as a bare number: the rows that use it expect the body 4, not a name.
  const Role role = Role::SecondTrainer;
  // Two ids in a fixed order, because the expected text below also depends on the order of the
  // list.
  const std::vector<Guid> ids = {kB, kC};
  // Shared by the four StudyPlatinum rows. The calls pass id, list, level, but the JSON puts level
  // before listIds: kA, {kB, kC}, 3 becomes platinumId A, level 3, listIds [B, C].
  const std::string study = "{\"platinumId\":" + A + ",\"level\":3,\"listIds\":[" + B + "," + C + "]}";
  using F = Facade;
  using S = Sent;
  return {
      {"GetSelfTeamInfo", [](Done d) { F::GetSelfTeamInfo(d, false); }, "Club/GetTeamDetails", "",
       S::Announcing},
      {"GetSelfTeamInfo background", [](Done d) { F::GetSelfTeamInfo(d, true); }, "Club/GetTeamDetails", "",
       S::Silent},
      {"GetTeamInfo", [](Done d) { F::GetTeamInfo(kA, d); }, "Club/GetTeamDetails", A, S::Announcing},
      {"GetSquad", [](Done d) { F::GetSquad(d); }, "Club/get-actual-squad-details", "", S::Silent},
      {"GetQueueInfo", [](Done d) { F::GetQueueInfo(d); }, "Club/get-actual-queue-details", "", S::Silent},
      {"GetSingleTokensInfo", [](Done d) { F::GetSingleTokensInfo(d); }, "Club/GetSingleTokensInfo", "",
       S::Silent},
      {"GetToursList", [](Done d) { F::GetToursList(d, false); }, "Club/GetToursList", "", S::Announcing},
      {"GetToursList background", [](Done d) { F::GetToursList(d, true); }, "Club/GetToursList", "",
       S::Silent},
      {"GetStatistics", [](Done d) { F::GetStatistics(d); }, "Club/get-user-statistic", "", S::Announcing},
      {"GetTeamPlayerDetails", [](Done d) { F::GetTeamPlayerDetails(kA, d); }, "Club/get-playerdetails", A,
       S::Silent},
      {"GetUpdatePlayerDetailsAcademy", [=](Done d) { F::GetUpdatePlayerDetailsAcademy(role, d); },
       "Club/GetPlayerDetailsByRole", "4", S::Silent},
      {"GetPlayerDetailsInTeam", [](Done d) { F::GetPlayerDetailsInTeam(d); }, "Club/GetPlayerDetailsInTeam",
       "", S::Silent},
      {"GetEnemyInfo", [](Done d) { F::GetEnemyInfo(kA, d); }, "Club/GetEnemyTeamDetails", A, S::Announcing},
      {"GetEnemyInfoFull", [](Done d) { F::GetEnemyInfoFull(kA, d); }, "Club/GetEnemyTeamDetailsPlayers", A,
       S::Announcing},
      {"PlayersReplace season", [](Done d) { F::PlayersReplace(kA, kB, true, d); }, "Club/replacement-s",
       "{\"newPlayerId\":" + A + ",\"oldPlayerId\":" + B + "}", S::Announcing},
      {"PlayersReplace", [](Done d) { F::PlayersReplace(kA, kB, false, d); }, "Club/replacement",
       "{\"newPlayerId\":" + A + ",\"oldPlayerId\":" + B + "}", S::Announcing},
      {"SetTactic", [](Done d) { F::SetTactic("t-5", d); }, "Club/set-tactic", "\"t-5\"", S::Announcing},
      {"ActivatePreset", [](Done d) { F::ActivatePreset(2, d); }, "Club/ActivatePreset", "2", S::Announcing},
      {"SetPresident", [](Done d) { F::SetPresident(kA, d); }, "Club/set-president", A, S::Announcing},
      {"SetTrainer", [](Done d) { F::SetTrainer(kA, d); }, "Club/set-trainer", A, S::Announcing},
      {"SellPlayers", [](Done d) { F::SellPlayers(kA, d); }, "Club/sell-player", A, S::Announcing},
      {"SellPresident", [](Done d) { F::SellPresident(kA, d); }, "Club/sell-president", A, S::Announcing},
      {"SellTrainer", [](Done d) { F::SellTrainer(kA, d); }, "Club/sell-trainer", A, S::Announcing},
      {"TeamCaptainSetFace", [=](Done d) { F::TeamCaptainSetFace(face, d); }, "Club/CaptainSetFace",
       Json(face), S::Announcing},
      {"TeamCaptainResetPoints", [](Done d) { F::TeamCaptainResetPoints(kA, d); }, "Club/CaptainResetPoints",
       A, S::Announcing},
      {"TeamCaptainDistributePoints", [=](Done d) { F::TeamCaptainDistributePoints(points, d); },
       "Club/CaptainDistributePoints", Json(points), S::Announcing},
      {"TeamCaptainCreateSecondRole", [=](Done d) { F::TeamCaptainCreateSecondRole(role, d); },
       "Club/CaptainCreateSecondRole", "4", S::Announcing},
      {"TeamSwapCaptainRole", [=](Done d) { F::TeamSwapCaptainRole(role, d); }, "Club/SwapCaptainRole", "4",
       S::Announcing},
      {"ConsumablesSetCard season", [](Done d) { F::ConsumablesSetCard(kA, kB, 2, true, d); },
       "Club/set-card-s", "{\"itemId\":" + A + ",\"playerId\":" + B + ",\"slotId\":2}", S::Announcing},
      {"ConsumablesSetCard", [](Done d) { F::ConsumablesSetCard(kA, kB, 2, false, d); }, "Club/set-card",
       "{\"itemId\":" + A + ",\"playerId\":" + B + ",\"slotId\":2}", S::Announcing},
      {"ConsumablesBreakCard season", [](Done d) { F::ConsumablesBreakCard(kB, 1, true, d); },
       "Club/break-card-s", "{\"playerId\":" + B + ",\"slotId\":1}", S::Announcing},
      {"ConsumablesBreakCard", [](Done d) { F::ConsumablesBreakCard(kB, 1, false, d); }, "Club/break-card",
       "{\"playerId\":" + B + ",\"slotId\":1}", S::Announcing},
      {"ConsumablesSetEquipment season", [](Done d) { F::ConsumablesSetEquipment(kA, kB, true, d); },
       "Club/set-equipment-s", "{\"itemId\":" + A + ",\"playerId\":" + B + "}", S::Announcing},
      {"ConsumablesSetEquipment", [](Done d) { F::ConsumablesSetEquipment(kA, kB, false, d); },
       "Club/set-equipment", "{\"itemId\":" + A + ",\"playerId\":" + B + "}", S::Announcing},
      {"ConsumablesBreakEquipment season", [](Done d) { F::ConsumablesBreakEquipment(kB, true, d); },
       "Club/break-equipment-s", B, S::Announcing},
      {"ConsumablesBreakEquipment", [](Done d) { F::ConsumablesBreakEquipment(kB, false, d); },
       "Club/break-equipment", B, S::Announcing},
      {"ConsumablesSetContract", [](Done d) { F::ConsumablesSetContract(kA, kB, d); }, "Club/set-contract",
       "{\"itemId\":" + A + ",\"playerId\":" + B + "}", S::Announcing},
      {"ConsumablesBreakContract", [](Done d) { F::ConsumablesBreakContract(kB, d); }, "Club/break-contract",
       B, S::Announcing},
      {"UpgradeCard season", [=](Done d) { F::UpgradeCard(upgrade, true, d); }, "Club/UpgradeCardS",
       Json(upgrade), S::Announcing},
      {"UpgradeCard", [=](Done d) { F::UpgradeCard(upgrade, false, d); }, "Club/UpgradeCard", Json(upgrade),
       S::Announcing},
      {"UpgradeEquipment season", [=](Done d) { F::UpgradeEquipment(upgrade, true, d); },
       "Club/UpgradeEquipmentS", Json(upgrade), S::Announcing},
      {"UpgradeEquipment", [=](Done d) { F::UpgradeEquipment(upgrade, false, d); }, "Club/UpgradeEquipment",
       Json(upgrade), S::Announcing},
      {"SellSingleConsumable", [=](Done d) { F::SellSingleConsumable(sellOne, d); },
       "Club/SellSingleConsumable", Json(sellOne), S::Announcing},
      {"SellManyConsumables", [=](Done d) { F::SellManyConsumables(sellMany, d); },
       "Club/SellManyConsumables", Json(sellMany), S::Announcing},
      {"RemeltToPlatinum", [=](Done d) { F::RemeltToPlatinum(melt, d); }, "Club/RemeltToPlatinum", Json(melt),
       S::Announcing},
      {"StudyPlatinum season", [=](Done d) { F::StudyPlatinum(kA, ids, 3, true, d); }, "Club/StudyPlatinum-s",
       study, S::Announcing},
      {"StudyPlatinum", [=](Done d) { F::StudyPlatinum(kA, ids, 3, false, d); }, "Club/StudyPlatinum", study,
       S::Announcing},
      {"StudyPlatinumTrainer", [=](Done d) { F::StudyPlatinumTrainer(kA, ids, 3, d); },
       "Club/StudyPlatinumTrainer", study, S::Announcing},
      {"StudyPlatinumDoc", [=](Done d) { F::StudyPlatinumDoc(kA, ids, 3, d); }, "Club/StudyPlatinumDoc",
       study, S::Announcing},
      {"ChangeTeamLogo", [](Done d) { F::ChangeTeamLogo(12, 0.5f, 0.1f, d); }, "Account/ChangeLogo",
       "{\"logoId\":12,\"logoColor\":0.5,\"logoSaturation\":0.1}", S::Announcing},
      {"ChangeTeamName", [](Done d) { F::ChangeTeamName("Na\u00efve", d); }, "Account/ChangeTeamName",
       "\"Na\u00efve\"", S::Announcing},
  };
}

// Covers the match and tournament operations. The two families look alike but are listed
// separately, since they differ in details: cancelling a match search is silent, while cancelling
// a tournament search is announced.
std::vector<Row> RoomRows() {
  using F = Facade;
  using S = Sent;
  // The optional queue decides the path by being present, not by its value: 0 still goes to the
  // queued path with "queue":0, while nullopt goes to the plain path and drops the key. An absent
  // tactic behaves differently, as its key stays and carries null. In the replacement rows the ids
  // arrive as owner, new, old, so kA, kB, kC must give newPlayerId B and oldPlayerId C. The owner
  // key is matchId for matches and tournamentId for tournaments.
  return {
      {"PvpGetRoomsList", [](Done d) { F::PvpGetRoomsList(d, false); }, "Matches/GetRoomsList", "",
       S::Announcing},
      {"PvpGetRoomsList background", [](Done d) { F::PvpGetRoomsList(d, true); }, "Matches/GetRoomsList", "",
       S::Silent},
      {"PvpFindMatch", [](Done d) { F::PvpFindMatch(4, d); }, "Matches/FindMatch", "{\"roomNumber\":4}",
       S::Silent},
      {"PvpSinglePlayMatch queued", [](Done d) { F::PvpSinglePlayMatch(0, 3, d); },
       "Matches/PlaySingleMatchQueued", "{\"roomNumber\":0,\"queue\":3}", S::Announcing},
      {"PvpSinglePlayMatch queue 0", [](Done d) { F::PvpSinglePlayMatch(2, 0, d); },
       "Matches/PlaySingleMatchQueued", "{\"roomNumber\":2,\"queue\":0}", S::Announcing},
      {"PvpSinglePlayMatch", [](Done d) { F::PvpSinglePlayMatch(2, std::nullopt, d); },
       "Matches/PlaySingleMatch", "{\"roomNumber\":2}", S::Announcing},
      {"PvpCancelSearchingMatch", [](Done d) { F::PvpCancelSearchingMatch(d); },
       "Matches/CancelSearchingMatch", "", S::Silent},
      {"PvpReadyToBattle", [](Done d) { F::PvpReadyToBattle(kA, d); }, "Matches/ReadyToBattle", A, S::Silent},
      {"PvpSetTactic", [](Done d) { F::PvpSetTactic(kA, "t1", d); }, "Matches/SetTempTactic",
       "{\"matchId\":" + A + ",\"tacticId\":\"t1\"}", S::Announcing},
      {"PvpSetTactic null", [](Done d) { F::PvpSetTactic(kA, std::nullopt, d); }, "Matches/SetTempTactic",
       "{\"matchId\":" + A + ",\"tacticId\":null}", S::Announcing},
      {"PvpReplacement", [](Done d) { F::PvpReplacement(kA, kB, kC, d); }, "Matches/TempReplacement",
       "{\"matchId\":" + A + ",\"newPlayerId\":" + B + ",\"oldPlayerId\":" + C + "}", S::Announcing},
      {"PvpCurrentState", [](Done d) { F::PvpCurrentState(d, false); }, "Matches/GetCurrentMatch", "",
       S::Announcing},
      {"PvpCurrentState background", [](Done d) { F::PvpCurrentState(d, true); }, "Matches/GetCurrentMatch",
       "", S::Silent},
      {"PvpGetHistory", [](Done d) { F::PvpGetHistory(d); }, "Matches/GetHistory", "", S::Announcing},
      {"BreakMatchesQueue", [](Done d) { F::BreakMatchesQueue(d); }, "Matches/BreakMatchQueued", "",
       S::Announcing},
      {"CupFindTournament", [](Done d) { F::CupFindTournament(5, d); }, "Tournaments/FindTournament",
       "{\"roomNumber\":5}", S::Silent},
      {"CupPlaySingleTournament queued", [](Done d) { F::CupPlaySingleTournament(0, 0, d); },
       "Tournaments/PlaySingleTournamentQueued", "{\"roomNumber\":0,\"queue\":0}", S::Announcing},
      {"CupPlaySingleTournament", [](Done d) { F::CupPlaySingleTournament(1, std::nullopt, d); },
       "Tournaments/PlaySingleTournament", "{\"roomNumber\":1}", S::Announcing},
      {"CupCancelSearchingTournament", [](Done d) { F::CupCancelSearchingTournament(d); },
       "Tournaments/CancelSearchingTournament", "", S::Announcing},
      {"CupReadyToBattle", [](Done d) { F::CupReadyToBattle(kB, d); }, "Tournaments/ReadyToBattle", B,
       S::Silent},
      {"CupSetTactic", [](Done d) { F::CupSetTactic(kA, "t1", d); }, "Tournaments/SetTempTactic",
       "{\"tournamentId\":" + A + ",\"tacticId\":\"t1\"}", S::Announcing},
      {"CupReplacement", [](Done d) { F::CupReplacement(kA, kB, kC, d); }, "Tournaments/TempReplacement",
       "{\"tournamentId\":" + A + ",\"newPlayerId\":" + B + ",\"oldPlayerId\":" + C + "}", S::Announcing},
      {"CupCurrentState", [](Done d) { F::CupCurrentState(d, false); }, "Tournaments/GetCurrentTournament",
       "", S::Announcing},
      {"CupCurrentState background", [](Done d) { F::CupCurrentState(d, true); },
       "Tournaments/GetCurrentTournament", "", S::Silent},
      {"CupGetHistory", [](Done d) { F::CupGetHistory(d); }, "Tournaments/GetHistory", "", S::Announcing},
      {"CupGetHistoryDetails", [](Done d) { F::CupGetHistoryDetails(kC, d); },
       "Tournaments/GetTournamentHistoryDetails", C, S::Announcing},
      {"BreakCupsQueue", [](Done d) { F::BreakCupsQueue(d); }, "Tournaments/BreakTournamentQueued", "",
       S::Announcing},
  };
}

// Takes the fixture's parts as arguments because they are protected members, which a free function
// cannot reach. The trace must be the vector that the fixture's event handlers write to, or the
// events would be missed. A failed ASSERT leaves only this function, so the remaining rows of that
// table are skipped while the caller goes on with the next table.
void CheckRows(FacadeTest& test, peer::PeerServer& server, const std::vector<Row>& rows,
               const std::function<bool()>& deliver, std::vector<std::string>& trace, Done counter) {
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // Requests and trace entries from the previous row would break the exact counts checked below.
    server.ClearRequests();
    trace.clear();
    *counter.calls = 0;
    // The answer has to be in place before the call, since the request may arrive at once. The
    // code sits under the empty key because the fixture's error handler reads that list, which
    // yields the entry "error row_error".
    server.Route(row.path, peer::ScriptedAnswer::BadRequest({{"", {"row_error"}}}));
    row.call(counter);
    // Callbacks are queued and run only when the queue is drained, so the trace is complete only
    // after this step.
    ASSERT_TRUE(deliver());
    const auto requests = server.Requests();
    // Exactly one request: a repeated send would fail here, and stopping also protects the index 0
    // used below.
    ASSERT_EQ(requests.size(), 1u);
    // Operations that only read and carry no body are posted as well.
    EXPECT_EQ(requests[0].method, "POST");
    EXPECT_EQ(requests[0].path, "/" + row.path);
    EXPECT_EQ(requests[0].body, row.body);
    // An empty text in the row means that no body was sent at all. Comparing strings cannot tell
    // that from a body of length zero, so the shape is checked too.
    if (row.body.empty()) {
      EXPECT_EQ(requests[0].shape, peer::BodyShape::Absent);
    } else {
      // A missing header becomes an empty string and is reported as an ordinary mismatch.
      EXPECT_EQ(requests[0].Header("content-type").value_or(""), "text/json; charset=utf-8");
    }
    // Built in the order in which the entries must occur. An announcing row with a callback gives
    // three entries, a silent one gives one, and GetTimestamp gives none. No "received" entry is
    // listed, so a 400 must raise the error event in its place.
    std::vector<std::string> expected;
    if (row.mode == Sent::Announcing) expected = {"sent", "error row_error"};
    if (row.hasCallback) expected.push_back("callback");
    // Must stop on a wrong size, because the next step reads the first entry.
    ASSERT_EQ(trace.size(), expected.size());
    if (row.mode == Sent::Announcing) {
      // The token after "sent " is not known beforehand, so only the prefix is checked; rfind with
      // position 0 matches at the very start or not at all. The entry is then cut down to "sent",
      // so that the whole trace can be compared in one step.
      EXPECT_EQ(trace[0].rfind("sent ", 0), 0u) << trace[0];
      trace[0] = "sent";
    }
    EXPECT_EQ(trace, expected);
  }
  (void)test;
}

TEST_F(FacadeTest, EveryOperationPostsItsPathBodyAndMode) {
  // Deliver is protected, so the call is wrapped here, inside the fixture's own test, and passed
  // on as a function.
  const auto deliver = [this] { return Deliver(); };
  for (const auto& rows : {AccountRows(), ClubRows(), RoomRows()}) {
    // Counter hands out a delegate that holds the fixture's trace, so "callback" lands in the same
    // vector as the bus events and their relative order can be checked.
    CheckRows(*this, server, rows, deliver, *trace, Counter());
  }
}

}  // namespace

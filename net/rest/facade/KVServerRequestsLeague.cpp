/*
 * Issues one request per method, filling in the mode, the URL constant and the reply type, and
 * passes the outcome to the caller's callback through Send. Where there is a body it is a single
 * bare value or a request record, so no key names are spelled out here. Replies are not cached or
 * combined: a caller that needs fresh league data after a change has to take it from the reply or
 * ask again. The ids are all plain Guids, so the compiler can't catch an invite id passed where a
 * user id belongs.
 */
#include "net/rest/facade/KVServerRequests.h"

#include "net/rest/facade/FacadeReplies.h"

// Records these operations read or write themselves.
#include "data/records/competitions/LeagueInviteDto.h"
#include "data/records/competitions/AcademySkillDto.h"

// League operations, one statement each, in the order of the
// declaration file.

namespace Assets::Scripts::Network {

using B = RequestBody;

void KVServerRequests::LeagueGetInfo(Guid leagueId, OnResult<Ptr<LeagueDto>> onResult) {
  Send<Ptr<LeagueDto>>(Mode::Silent, LeagueGetInfoUrl, std::move(onResult), B::Value(leagueId));
}

// Takes no id and sends no body, whereas LeagueGetInfo names the league it wants; both deliver the
// same LeagueDto type.
void KVServerRequests::LeagueGet(OnResult<Ptr<LeagueDto>> onResult) {
  Send<Ptr<LeagueDto>>(Mode::Silent, LeagueGetUrl, std::move(onResult));
}

void KVServerRequests::LeagueCreate(const CreateLeagueRequest& request, OnResult<Ptr<LeagueDto>> onResult) {
  Send<Ptr<LeagueDto>>(Mode::Announcing, LeagueCreateUrl, std::move(onResult), B::Value(request));
}

// Takes the id of a user, while LeagueAcceptInvite and LeagueCancelInvite take the id of an
// invite.
void KVServerRequests::LeagueInviteUser(Guid invitedUserId, OnResult<Ptr<LeagueInviteDto>> onResult) {
  Send<Ptr<LeagueInviteDto>>(Mode::Announcing, LeagueInviteUserUrl, std::move(onResult),
                             B::Value(invitedUserId));
}

void KVServerRequests::LeagueAcceptInvite(Guid inviteId, OnResult<Ptr<LeagueDto>> onResult) {
  Send<Ptr<LeagueDto>>(Mode::Announcing, LeagueAcceptInviteUrl, std::move(onResult), B::Value(inviteId));
}

// Delivers only a bool, so a caller gets no updated league here, unlike with LeagueAcceptInvite.
void KVServerRequests::LeagueCancelInvite(Guid inviteId, OnResult<bool> onResult) {
  Send<bool>(Mode::Announcing, LeagueCancelInviteUrl, std::move(onResult), B::Value(inviteId));
}

void KVServerRequests::LeagueExclude(Guid participantId, OnResult<Ptr<LeagueDto>> onResult) {
  Send<Ptr<LeagueDto>>(Mode::Announcing, LeagueExcludeUrl, std::move(onResult), B::Value(participantId));
}

void KVServerRequests::LeagueSetAssistant(Guid userId, OnResult<bool> onResult) {
  Send<bool>(Mode::Announcing, LeagueSetAssistantUrl, std::move(onResult), B::Value(userId));
}

void KVServerRequests::LeagueGetBattle(OnResult<Ptr<LeagueBattleDto>> onResult) {
  Send<Ptr<LeagueBattleDto>>(Mode::Silent, LeagueGetBattleUrl, std::move(onResult));
}

void KVServerRequests::LeagueGetBattleLeaderboard(OnResult<List<LeagueLookUpDto>> onResult) {
  Send<List<LeagueLookUpDto>>(Mode::Silent, LeagueGetBattleLeaderboardUrl, std::move(onResult));
}

// Carries no target: the request has no body, so the caller can't choose an opponent as it does in
// LeagueCallsAttackTeam.
void KVServerRequests::LeagueBattleAttack(OnResult<Ptr<LeagueBattleMatchInfoDto>> onResult) {
  Send<Ptr<LeagueBattleMatchInfoDto>>(Mode::Silent, LeagueBattleAttackUrl, std::move(onResult));
}

void KVServerRequests::LeagueBattleGetUserInfo(OnResult<Ptr<UserLeagueDto>> onResult) {
  Send<Ptr<UserLeagueDto>>(Mode::Silent, LeagueBattleGetUserInfoUrl, std::move(onResult));
}

void KVServerRequests::LeagueCallsGet(OnResult<Ptr<LeagueCallDto>> onResult) {
  Send<Ptr<LeagueCallDto>>(Mode::Silent, LeagueCallsGetUrl, std::move(onResult));
}

void KVServerRequests::LeagueCallsGetHistory(OnResult<List<MatchHistoryDto>> onResult) {
  Send<List<MatchHistoryDto>>(Mode::Silent, LeagueCallsGetHistoryUrl, std::move(onResult));
}

// Answers with the same type as LeagueCallsGet, so one handler can serve both replies.
void KVServerRequests::LeagueCallsAttackTeam(Guid enemyId, OnResult<Ptr<LeagueCallDto>> onResult) {
  Send<Ptr<LeagueCallDto>>(Mode::Announcing, LeagueCallsAttackTeamUrl, std::move(onResult),
                           B::Value(enemyId));
}

// The result is optional, so the callback must handle a missing number apart from zero. The count
// itself is sent as given.
void KVServerRequests::BuyCallTokensAsync(int count, OnResult<std::optional<int>> onResult) {
  Send<std::optional<int>>(Mode::Announcing, BuyCallTokensUrl, std::move(onResult), B::Value(count));
}

void KVServerRequests::LeagueUpgradeAcademySkill(const UpgradeAcademySkillRequest& request,
                                                 OnResult<Ptr<AcademySkillDto>> onResult) {
  Send<Ptr<AcademySkillDto>>(Mode::Silent, LeagueUpgradeAcademySkillUrl, std::move(onResult),
                             B::Value(request));
}

}  // namespace Assets::Scripts::Network

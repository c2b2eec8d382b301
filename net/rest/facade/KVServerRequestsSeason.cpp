/*
 * Sends the season and 3x3 season requests: each method hands Send a reply type, a mode, a URL,
 * the callback and any body, and keeps no state. A single argument travels as a bare JSON value or
 * a whole record, and only SeasonGetUserInfo builds an object with named keys. Methods that take
 * isBackground let the caller choose the mode; the others are Silent.
 */
#include "net/rest/facade/KVServerRequests.h"

#include "net/rest/facade/FacadeReplies.h"

// Records these operations read or write themselves.
#include "data/records/team/ReplacementRecords.h"

// Season and 3x3 season operations, one statement each, in the order of the
// declaration file.

namespace Assets::Scripts::Network {

using B = RequestBody;

// For bot 7 the whole body is the text 7, not an object with a key.
void KVServerRequests::SeasonAttack(int botId, OnResult<Ptr<SeasonMatchInfoDto>> onResult) {
  Send<Ptr<SeasonMatchInfoDto>>(Mode::Silent, SeasonAttackUrl, std::move(onResult), B::Value(botId));
}

// The three flags are sent even when false. They are adjacent bools, so swapped arguments would
// compile and only show in the reply.
void KVServerRequests::SeasonGetUserInfo(bool needBots, bool needTeam, bool fromStart,
                                         OnResult<Ptr<SeasonInfoResponse>> onResult, bool isBackground) {
  Send<Ptr<SeasonInfoResponse>>(Background(isBackground), SeasonGetUrl, std::move(onResult),
                                B::Object({B::Key("needBots", needBots), B::Key("needTeam", needTeam),
                                           B::Key("fromStart", fromStart)}));
}

void KVServerRequests::SeasonGetUserResults(OnResult<List<SeasonBotResult>> onResult, bool isBackground) {
  Send<List<SeasonBotResult>>(Background(isBackground), SeasonResultsGetUrl, std::move(onResult));
}

void KVServerRequests::SeasonGetLeaderboard(OnResult<List<TeamLookUpDto>> onResult, bool isBackground) {
  Send<List<TeamLookUpDto>>(Background(isBackground), SeasonLeaderboardUrl, std::move(onResult));
}

// The query is serialised with its own keys before Send is called, so the reference need not
// outlive this call.
void KVServerRequests::Season3X3Swap(const ReplacementPlayerQueryModel& query,
                                     OnResult<Ptr<ReplacementResultModel>> onResult) {
  Send<Ptr<ReplacementResultModel>>(Mode::Silent, Season3X3SwapUrl, std::move(onResult), B::Value(query));
}

void KVServerRequests::Season3X3Attack(Guid enemyId, OnResult<> onResult) {
  Send<>(Mode::Silent, Season3X3AttackUrl, std::move(onResult), B::Value(enemyId));
}

void KVServerRequests::Season3X3History(OnResult<List<MatchHistoryDto>> onResult) {
  Send<List<MatchHistoryDto>>(Mode::Silent, Season3X3HistoryUrl, std::move(onResult));
}

// The optional reply type lets a reply without a number be told apart from 0.
void KVServerRequests::Season3X3BuyTokens(int count, OnResult<std::optional<int>> onResult) {
  Send<std::optional<int>>(Mode::Silent, Season3X3BuyTokensUrl, std::move(onResult), B::Value(count));
}

void KVServerRequests::Season3X3UpgradeSlot(int sloId, OnResult<std::optional<int>> onResult) {
  Send<std::optional<int>>(Mode::Silent, Season3X3UpgradeSlotUrl, std::move(onResult), B::Value(sloId));
}

void KVServerRequests::Season3X3TakeReward(int rewardId, OnResult<Ptr<SeasonRewardDto>> onResult) {
  Send<Ptr<SeasonRewardDto>>(Mode::Silent, Season3X3TakeRewardUrl, std::move(onResult), B::Value(rewardId));
}

void KVServerRequests::Season3X3GetLeaders(OnResult<List<Season3X3RatingDto>> onResult) {
  Send<List<Season3X3RatingDto>>(Mode::Silent, Season3X3GetLeadersUrl, std::move(onResult));
}

// Same row type as Season3X3GetLeaders, but read from its own URL.
void KVServerRequests::Season3X3GetLeadersTable(OnResult<List<Season3X3RatingDto>> onResult) {
  Send<List<Season3X3RatingDto>>(Mode::Silent, Season3X3GetLeadersTUrl, std::move(onResult));
}

void KVServerRequests::Season3X3GetCurrentMatch(OnResult<Ptr<CallMatch>> onResult) {
  Send<Ptr<CallMatch>>(Mode::Silent, Season3X3GetCurrentMatchTUrl, std::move(onResult));
}

}  // namespace Assets::Scripts::Network

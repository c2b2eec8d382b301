/*
 * Sends the rating and leaderboard requests and routes each typed reply to the caller's callback.
 * The Olymp methods use URL constants that start with Rating, so a search for one name misses the
 * other. Lists are delivered as received from Send: no sorting or filtering happens on this side,
 * and any ordering choice travels in the body.
 */
#include "net/rest/facade/KVServerRequests.h"

#include "net/rest/facade/FacadeReplies.h"

// Rating olymp and rating-list operations, one statement each, in the order of the
// declaration file.

namespace Assets::Scripts::Network {

using B = RequestBody;

void KVServerRequests::OlympBuyTokens(int amount, OnResult<Ptr<RatingDto>> onResult) {
  Send<Ptr<RatingDto>>(Mode::Announcing, RatingBuyTokensUrl, std::move(onResult), B::Value(amount));
}

void KVServerRequests::OlympAttack(Guid enemy, OnResult<Ptr<RatingMatchInfoDto>> onResult) {
  Send<Ptr<RatingMatchInfoDto>>(Mode::Silent, RatingAttackUrl, std::move(onResult), B::Value(enemy));
}

// force is the body and background only selects the mode. The order is the reverse of
// RegularkaGetCurrentWeek, where the background flag comes first, so check it at call sites.
void KVServerRequests::OlympGetList(bool force, bool background, OnResult<List<RatingEnemyDto>> onResult) {
  Send<List<RatingEnemyDto>>(Background(background), RatingEnemiesListUrl, std::move(onResult),
                             B::Value(force));
}

void KVServerRequests::OlympGetUserInfo(bool isBackground, OnResult<Ptr<RatingDto>> onResult) {
  Send<Ptr<RatingDto>>(Background(isBackground), RatingGetUserDetailsUrl, std::move(onResult));
}

void KVServerRequests::OlympGetLeaderboard(OnResult<List<RatingMatchTopListItemDto>> onResult) {
  Send<List<RatingMatchTopListItemDto>>(Mode::Silent, RatingGetLeaderboardUrl, std::move(onResult));
}

// Both numbers are plain ints, so the keys carry their meaning: TopGetLeaderboard(3, 1, ...) sends
// field 3 and sortDirection 1.
void KVServerRequests::TopGetLeaderboard(int field, int sortDirection,
                                         OnResult<List<TeamLookUpDto>> onResult) {
  Send<List<TeamLookUpDto>>(Mode::Silent, TopGetLeaderboardUrl, std::move(onResult),
                            B::Object({B::Key("field", field), B::Key("sortDirection", sortDirection)}));
}

void KVServerRequests::TopGetLeaguesLeaderboard(OnResult<List<LeagueLookUpDto>> onResult) {
  Send<List<LeagueLookUpDto>>(Mode::Silent, TopGetLeaguesLeaderboardUrl, std::move(onResult));
}

// The caller chooses only the field; sortDirection is fixed at 2 but still sent, under the same
// two keys as in TopGetLeaderboard.
void KVServerRequests::TopGetTopCaptains(int field, OnResult<List<CaptainsLookUpDto>> onResult) {
  Send<List<CaptainsLookUpDto>>(Mode::Silent, TopGetTopCaptainsUrl, std::move(onResult),
                                B::Object({B::Key("field", field), B::Key("sortDirection", 2)}));
}

void KVServerRequests::TopGetFollowers(OnResult<List<TeamLookUpDto>> onResult) {
  Send<List<TeamLookUpDto>>(Mode::Silent, TopGetFollowersUrl, std::move(onResult));
}

void KVServerRequests::TopSearch(const std::string& name, OnResult<List<TeamLookUpDto>> onResult) {
  Send<List<TeamLookUpDto>>(Mode::Silent, TopSearchUrl, std::move(onResult), B::Value(name));
}

}  // namespace Assets::Scripts::Network

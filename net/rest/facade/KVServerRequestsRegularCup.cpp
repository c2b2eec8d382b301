/*
 * Sends the regular cup requests, passing replies to the callback without keeping them.
 */
#include "net/rest/facade/KVServerRequests.h"

#include "net/rest/facade/FacadeReplies.h"

// Regular cup operations, one statement each, in the order of the
// declaration file.

namespace Assets::Scripts::Network {

using B = RequestBody;

void KVServerRequests::RegularkaGetRewards(OnResult<List<int>> onResult) {
  Send<List<int>>(Mode::Silent, RegularkaRewardsUrl, std::move(onResult));
}

// Only prev is sent, as a bare bool; isBackground is used up in choosing the mode.
void KVServerRequests::RegularkaGetCurrentWeek(bool isBackground, bool prev,
                                               OnResult<Ptr<RegularCupWeekDto>> onResult) {
  Send<Ptr<RegularCupWeekDto>>(Background(isBackground), RegularkaGetCurrentUrl, std::move(onResult),
                               B::Value(prev));
}

// The room number is the whole request, so no week is named along with it.
void KVServerRequests::RegularkaGetCupDetails(int roomN, OnResult<Ptr<RegularCupDto>> onResult) {
  Send<Ptr<RegularCupDto>>(Mode::Announcing, RegularkaGetCupDetailsUrl, std::move(onResult), B::Value(roomN));
}

// No cup or room is passed, and the reply is an int, not a bool.
void KVServerRequests::RegularkaParticipate(OnResult<int> onResult) {
  Send<int>(Mode::Announcing, RegularkaParticipateUrl, std::move(onResult));
}

}  // namespace Assets::Scripts::Network

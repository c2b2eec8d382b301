/*
 * Serves two parallel families of party calls, plain and captain, along with captain cup and union
 * board calls. The two families share method shapes but use separate URL constants and mostly
 * separate reply types, so a change to one does not reach its twin. Control goes straight from the
 * method to Send, which receives the mode, the URL, the moved callback and an optional body.
 * Nothing here remembers which party the user is in: methods without an id send no party id at
 * all.
 */
#include "net/rest/facade/KVServerRequests.h"

#include "net/rest/facade/FacadeReplies.h"

// Party, captain party and union board operations, one statement each, in the order of the
// declaration file.

namespace Assets::Scripts::Network {

using B = RequestBody;

void KVServerRequests::PartyGet(OnResult<Ptr<PartyDto>> onResult) {
  Send<Ptr<PartyDto>>(Mode::Silent, PartyGetUrl, std::move(onResult));
}

// Needs an explicit party id and uses the Announcing mode, while PartyGet sends no id and runs as
// Silent. Both deliver a PartyDto.
void KVServerRequests::PartyOtherGet(Guid partyId, OnResult<Ptr<PartyDto>> onResult) {
  Send<Ptr<PartyDto>>(Mode::Announcing, PartyOtherGetUrl, std::move(onResult), B::Value(partyId));
}

// The name is the whole body, sent as a bare value with no key around it; nothing here trims it or
// rejects an empty one.
void KVServerRequests::PartyCreate(const std::string& partyName, OnResult<Ptr<PartyDto>> onResult) {
  Send<Ptr<PartyDto>>(Mode::Silent, PartyCreateUrl, std::move(onResult), B::Value(partyName));
}

void KVServerRequests::PartyInvite(Guid invitedUserId, OnResult<Ptr<PartyInviteDto>> onResult) {
  Send<Ptr<PartyInviteDto>>(Mode::Silent, PartyInviteUrl, std::move(onResult), B::Value(invitedUserId));
}

void KVServerRequests::PartyAcceptInvite(Guid inviteId, OnResult<Ptr<PartyDto>> onResult) {
  Send<Ptr<PartyDto>>(Mode::Silent, PartyAcceptInviteUrl, std::move(onResult), B::Value(inviteId));
}

// Takes the invite's id, not the invited user's id that PartyInvite was given. Both are Guids, so
// a mix-up compiles.
void KVServerRequests::PartyCancelInvite(Guid inviteId, OnResult<bool> onResult) {
  Send<bool>(Mode::Silent, PartyCancelInviteUrl, std::move(onResult), B::Value(inviteId));
}

void KVServerRequests::PartyExclude(Guid memberId, OnResult<bool> onResult) {
  Send<bool>(Mode::Silent, PartyExcludeUrl, std::move(onResult), B::Value(memberId));
}

// Sends no body, unlike PartyExclude, which must name the member. The reply is a bool, so no party
// data comes back with it.
void KVServerRequests::PartyExit(OnResult<bool> onResult) {
  Send<bool>(Mode::Silent, PartyExitUrl, std::move(onResult));
}

void KVServerRequests::PartySelectMission(int missionId, OnResult<Ptr<PartyDto>> onResult) {
  Send<Ptr<PartyDto>>(Mode::Silent, PartySelectMissionUrl, std::move(onResult), B::Value(missionId));
}

void KVServerRequests::PartyWeekGet(OnResult<Ptr<PartyWeekDto>> onResult) {
  Send<Ptr<PartyWeekDto>>(Mode::Silent, PartyWeekGetUrl, std::move(onResult));
}

// The argument is the id of a reward; PartyGainCard below has no such argument and delivers a card
// instead.
void KVServerRequests::PartyTakeReward(int rewardId, OnResult<Ptr<PartyRushRewardTakenDto>> onResult) {
  Send<Ptr<PartyRushRewardTakenDto>>(Mode::Silent, PartyTakeRewardUrl, std::move(onResult),
                                     B::Value(rewardId));
}

void KVServerRequests::PartyGainCard(OnResult<Ptr<CardDto>> onResult) {
  Send<Ptr<CardDto>>(Mode::Silent, PartyGainCardUrl, std::move(onResult));
}

void KVServerRequests::CapPartyGet(OnResult<Ptr<CaptainPartyDto>> onResult) {
  Send<Ptr<CaptainPartyDto>>(Mode::Silent, CapPartyGetUrl, std::move(onResult));
}

void KVServerRequests::CapPartyOtherGet(Guid partyId, OnResult<Ptr<CaptainPartyDto>> onResult) {
  Send<Ptr<CaptainPartyDto>>(Mode::Announcing, CapPartyOtherGetUrl, std::move(onResult), B::Value(partyId));
}

void KVServerRequests::CapPartyCreate(const std::string& partyName, OnResult<Ptr<CaptainPartyDto>> onResult) {
  Send<Ptr<CaptainPartyDto>>(Mode::Silent, CapPartyCreateUrl, std::move(onResult), B::Value(partyName));
}

// The reply is a PartyInviteDto, the same type PartyInvite uses, so the type alone does not show a
// handler which family an invite came from.
void KVServerRequests::CapPartyInvite(Guid invitedUserId, OnResult<Ptr<PartyInviteDto>> onResult) {
  Send<Ptr<PartyInviteDto>>(Mode::Silent, CapPartyInviteUrl, std::move(onResult), B::Value(invitedUserId));
}

// Yields a CaptainPartyDto, so although an invite has the same type in both families, it has to be
// accepted through the matching method.
void KVServerRequests::CapPartyAcceptInvite(Guid inviteId, OnResult<Ptr<CaptainPartyDto>> onResult) {
  Send<Ptr<CaptainPartyDto>>(Mode::Silent, CapPartyAcceptInviteUrl, std::move(onResult), B::Value(inviteId));
}

void KVServerRequests::CapPartyCancelInvite(Guid inviteId, OnResult<bool> onResult) {
  Send<bool>(Mode::Silent, CapPartyCancelInviteUrl, std::move(onResult), B::Value(inviteId));
}

void KVServerRequests::CapPartyExclude(Guid memberId, OnResult<bool> onResult) {
  Send<bool>(Mode::Silent, CapPartyExcludeUrl, std::move(onResult), B::Value(memberId));
}

void KVServerRequests::CapPartyExit(OnResult<bool> onResult) {
  Send<bool>(Mode::Silent, CapPartyExitUrl, std::move(onResult));
}

void KVServerRequests::CapPartySelectMission(int missionId, OnResult<Ptr<CaptainPartyDto>> onResult) {
  Send<Ptr<CaptainPartyDto>>(Mode::Silent, CapPartySelectMissionUrl, std::move(onResult),
                             B::Value(missionId));
}

// Both slots are ints, and the key names are what tells them apart in the request. For example,
// CapPartySwap(1, 3, ...) sends slotA as 1 and slotB as 3. Equal slots are not filtered out here.
void KVServerRequests::CapPartySwap(int slotA, int slotB, OnResult<Ptr<CaptainPartySwapResult>> onResult) {
  Send<Ptr<CaptainPartySwapResult>>(Mode::Announcing, CapPartySwapUrl, std::move(onResult),
                                    B::Object({B::Key("slotA", slotA), B::Key("slotB", slotB)}));
}

// The bare body is a bot id, and the reply describes a match, not the party, so it doesn't bring a
// new CaptainPartyDto.
void KVServerRequests::CapPartyPlay(int botId, OnResult<Ptr<CaptainPartyMatchInfo>> onResult) {
  Send<Ptr<CaptainPartyMatchInfo>>(Mode::Silent, CapPartyPlayUrl, std::move(onResult), B::Value(botId));
}

void KVServerRequests::CapPartyGetLeaderboard(OnResult<Ptr<PartyLeadersResponse>> onResult) {
  Send<Ptr<PartyLeadersResponse>>(Mode::Silent, CapPartyGetLeaderboardUrl, std::move(onResult));
}

// Of the two neighbouring bools only prev reaches the body; isBackground ends in the mode. Passing
// (true, false) therefore gives a background choice with false as the body, and swapping them
// changes both the mode and the week asked for without a compile error.
void KVServerRequests::CaptainsCupsGetCurrentWeek(bool isBackground, bool prev,
                                                  OnResult<Ptr<CaptainPartyCupWeekDto>> onResult) {
  Send<Ptr<CaptainPartyCupWeekDto>>(Background(isBackground), CaptainsCupsGetCurrentWeekUrl,
                                    std::move(onResult), B::Value(prev));
}

// Only the room number is sent. No week goes with it, so the prev flag of
// CaptainsCupsGetCurrentWeek has no counterpart in this request.
void KVServerRequests::CaptainsCupsGetCupDetails(int roomN, OnResult<Ptr<CaptainPartyCupDto>> onResult) {
  Send<Ptr<CaptainPartyCupDto>>(Mode::Announcing, CaptainsCupsGetCupDetailsUrl, std::move(onResult),
                                B::Value(roomN));
}

// The reply is a plain int, not a bool like most leave and cancel calls here, so a callback should
// not read it as a yes or no by habit. CaptainsCupsLeave has the same shape.
void KVServerRequests::CaptainsCupsParticipate(OnResult<int> onResult) {
  Send<int>(Mode::Announcing, CaptainsCupsParticipateUrl, std::move(onResult));
}

void KVServerRequests::CaptainsCupsLeave(OnResult<int> onResult) {
  Send<int>(Mode::Announcing, CaptainsCupsLeaveUrl, std::move(onResult));
}

void KVServerRequests::CaptainsCupsGetRewards(OnResult<List<int>> onResult) {
  Send<List<int>>(Mode::Silent, CaptainsCupsGetRewardsUrl, std::move(onResult));
}

void KVServerRequests::CapPartyHistoryList(OnResult<List<CaptainPartyCupWeekHistoryItemDto>> onResult) {
  Send<List<CaptainPartyCupWeekHistoryItemDto>>(Mode::Silent, CapPartyHistoryListUrl, std::move(onResult));
}

// Delivers the same week type as CaptainsCupsGetCurrentWeek but picks the week by Guid, so a
// handler for the current week can also take a past one.
void KVServerRequests::CapPartyHistoryWeek(Guid weekId, OnResult<Ptr<CaptainPartyCupWeekDto>> onResult) {
  Send<Ptr<CaptainPartyCupWeekDto>>(Mode::Silent, CapPartyHistoryWeekUrl, std::move(onResult),
                                    B::Value(weekId));
}

void KVServerRequests::FindUnionGet(OnResult<List<GlobalInvite>> onResult) {
  Send<List<GlobalInvite>>(Mode::Announcing, FindUnionGetUrl, std::move(onResult));
}

// The enum is the entire body, and the reply is the single GlobalInvite, where FindUnionGet
// delivers a list of them.
void KVServerRequests::FindUnionAdd(GlobalInviteTypes unionType, OnResult<Ptr<GlobalInvite>> onResult) {
  Send<Ptr<GlobalInvite>>(Mode::Announcing, FindUnionAddUrl, std::move(onResult), B::Value(unionType));
}

// Cancelling is keyed by union type, not by the id of an invite. The optional bool has three
// outcomes, true, false and absent, and testing it directly only checks that a value is present,
// not that it is true.
void KVServerRequests::FindUnionCancel(GlobalInviteTypes unionType, OnResult<std::optional<bool>> onResult) {
  Send<std::optional<bool>>(Mode::Announcing, FindUnionCancelUrl, std::move(onResult), B::Value(unionType));
}

// Here the union is named by Guid, not by type as in the two calls above. sendPM is sent for both
// settings, so false is stated in the body, not left out.
void KVServerRequests::FindUnionInvite(Guid unionId, bool sendPM, OnResult<std::optional<bool>> onResult) {
  Send<std::optional<bool>>(Mode::Announcing, FindUnionInviteUrl, std::move(onResult),
                            B::Object({B::Key("unionId", unionId), B::Key("sendPM", sendPM)}));
}

}  // namespace Assets::Scripts::Network

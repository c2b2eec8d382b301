/*
 * Maps typed arguments onto requests: a method picks a mode, a URL constant and, where it has
 * something to send, a body, then hands them to Send together with the caller's callback. The type
 * given to Send matches the one inside OnResult, so the two have to change together. A lone body
 * argument travels as a bare value through B::Value, while a pair travels as named keys through
 * B::Object. No result is kept here, and the callback is moved away, so it can't be used after the
 * Send call.
 */
#include "net/rest/facade/KVServerRequests.h"

#include "net/rest/facade/FacadeReplies.h"

// Records these operations read or write themselves.
#include "data/records/progression/CinemaUserInfoDto.h"
#include "data/records/development/ExcellenceRecords.h"

// Training, excellence upgrade, cinema, season pass and pack operations, one statement each, in the order of
// the declaration file.

namespace Assets::Scripts::Network {

using B = RequestBody;

// The two flags do separate jobs: refreshForGold becomes the request body, while isBackground only
// feeds Background, which picks the mode. Both are bool, so swapping them at a call site still
// compiles.
void KVServerRequests::RefreshTrainings(bool refreshForGold, OnResult<Ptr<ClubEventsListDto>> onResult,
                                        bool isBackground) {
  Send<Ptr<ClubEventsListDto>>(Background(isBackground), RefreshTrainingsUrl, std::move(onResult),
                               B::Value(refreshForGold));
}

// Two values go out, so both need key names; renaming "id" or "instant" changes the request
// itself, not just this code.
void KVServerRequests::TrainingStart(Guid id, bool instant, OnResult<bool> onResult) {
  Send<bool>(Mode::Announcing, TrainingStartUrl, std::move(onResult),
             B::Object({B::Key("id", id), B::Key("instant", instant)}));
}

void KVServerRequests::TrainingFinish(Guid id, OnResult<bool> onResult) {
  Send<bool>(Mode::Silent, TrainingFinishUrl, std::move(onResult), B::Value(id));
}

void KVServerRequests::TrainingBatch(OnResult<Ptr<ClubEventsListDto>> onResult) {
  Send<Ptr<ClubEventsListDto>>(Mode::Announcing, TrainingBatchUrl, std::move(onResult));
}

// An empty plrId means the player is known only by staticId, so the request goes to a different
// URL with that number as its body. With a filled plrId the Guid is sent and staticId is ignored,
// so a caller that has both gets the lookup by plrId.
void KVServerRequests::ExcGetPlayerData(Guid plrId, int staticId,
                                        OnResult<Ptr<ExcellencePlayerUpgradeData>> onResult) {
  if (plrId.IsEmpty()) {
    Send<Ptr<ExcellencePlayerUpgradeData>>(Mode::Announcing, ExcGetStaticPlayerDataUrl, std::move(onResult),
                                           B::Value(staticId));
  } else {
    Send<Ptr<ExcellencePlayerUpgradeData>>(Mode::Announcing, ExcGetPlayerDataUrl, std::move(onResult),
                                           B::Value(plrId));
  }
}

// There is no fallback to a static id as in ExcGetPlayerData, so an empty plrId goes out as it
// stands.
void KVServerRequests::ExcUpgradeRating(Guid plrId, OnResult<Ptr<ExcellencePlayerUpgradeData>> onResult) {
  Send<Ptr<ExcellencePlayerUpgradeData>>(Mode::Announcing, ExcUpgradeRatingUrl, std::move(onResult),
                                         B::Value(plrId));
}

// Shares its request type with ExcOpenGroup, so only the URL constant tells the two operations
// apart.
void KVServerRequests::ExcOpenBranch(const ExcellenceOpenBranchRequest& data,
                                     OnResult<Ptr<ExcellencePlayerUpgradeData>> onResult) {
  Send<Ptr<ExcellencePlayerUpgradeData>>(Mode::Announcing, ExcOpenBranchUrl, std::move(onResult),
                                         B::Value(data));
}

void KVServerRequests::ExcOpenGroup(const ExcellenceOpenBranchRequest& data,
                                    OnResult<Ptr<ExcellencePlayerUpgradeData>> onResult) {
  Send<Ptr<ExcellencePlayerUpgradeData>>(Mode::Announcing, ExcOpenGroupUrl, std::move(onResult),
                                         B::Value(data));
}

void KVServerRequests::ExcReset(Guid plrId, OnResult<Ptr<ExcellencePlayerUpgradeData>> onResult) {
  Send<Ptr<ExcellencePlayerUpgradeData>>(Mode::Announcing, ExcResetUrl, std::move(onResult), B::Value(plrId));
}

void KVServerRequests::CinemaGetUserInfo(OnResult<Ptr<CinemaUserInfoDto>> onResult) {
  Send<Ptr<CinemaUserInfoDto>>(Mode::Silent, CinemaGetUserInfoUrl, std::move(onResult));
}

void KVServerRequests::CinemaVideoWatched(const CinemaVideoWatchedRequest& request,
                                          OnResult<Ptr<CinemaRewardDto>> onResult) {
  Send<Ptr<CinemaRewardDto>>(Mode::Announcing, CinemaVideoWatchedUrl, std::move(onResult), B::Value(request));
}

// The flag is sent for both settings: false travels as a body too, and is not the same as leaving
// the body out.
void KVServerRequests::FussGet(bool needMeta, OnResult<Ptr<UserFussDto>> onResult) {
  Send<Ptr<UserFussDto>>(Mode::Silent, FussGetUrl, std::move(onResult), B::Value(needMeta));
}

void KVServerRequests::FussTakeReward(int stepId, bool isPrem, OnResult<Ptr<RushTakenRewardDto>> onResult) {
  Send<Ptr<RushTakenRewardDto>>(Mode::Announcing, FussTakeRewardUrl, std::move(onResult),
                                B::Object({B::Key("stepId", stepId), B::Key("isPrem", isPrem)}));
}

void KVServerRequests::GetFreePackInfo(OnResult<Ptr<FreePackDataModel>> onResult) {
  Send<Ptr<FreePackDataModel>>(Mode::Silent, GetFreePackInfoUrl, std::move(onResult));
}

void KVServerRequests::OpenFreePackInfo(OnResult<Ptr<PackDto>> onResult) {
  Send<Ptr<PackDto>>(Mode::Announcing, OpenFreePackInfoUrl, std::move(onResult));
}

// The choice between the two pack variants lies wholly in the URL: x10 is never put in a body.
// With x10 true the request goes to OpenBluePackInfoX10Url, otherwise to OpenBluePackInfoUrl, and
// both replies arrive as one PackDto.
void KVServerRequests::OpenBluePackInfo(bool x10, OnResult<Ptr<PackDto>> onResult) {
  Send<Ptr<PackDto>>(Mode::Announcing, x10 ? OpenBluePackInfoX10Url : OpenBluePackInfoUrl,
                     std::move(onResult));
}

void KVServerRequests::OpenRedPackInfo(bool x10, OnResult<Ptr<PackDto>> onResult) {
  Send<Ptr<PackDto>>(Mode::Announcing, x10 ? OpenRedPackInfoX10Url : OpenRedPackInfoUrl, std::move(onResult));
}

void KVServerRequests::OpenSeasonPackInfo(bool x10, OnResult<Ptr<PackDto>> onResult) {
  Send<Ptr<PackDto>>(Mode::Announcing, x10 ? OpenSeasonPackInfoX10Url : OpenSeasonPackInfoUrl,
                     std::move(onResult));
}

// Unlike the pack calls above, this one delivers a PlayerDto and sends its argument, the season
// number, as the body.
void KVServerRequests::OpenMVP(int season, OnResult<Ptr<PlayerDto>> onResult) {
  Send<Ptr<PlayerDto>>(Mode::Announcing, OpenMVPUrl, std::move(onResult), B::Value(season));
}

}  // namespace Assets::Scripts::Network

/*
 * Sends the city, olymp and career requests, each as one Send that picks the path, the mode and
 * the body. A single argument travels as a bare JSON value, several as an object whose keys are
 * spelled out here, so renaming a C++ parameter changes nothing on the wire but renaming a key
 * does. Where a method takes isBackground, the flag picks the mode and is not sent. Nothing from
 * the replies is kept here; the callback has to apply them.
 */
#include "net/rest/facade/KVServerRequests.h"

#include "net/rest/facade/FacadeReplies.h"

// City, olymp ladder and career ladder operations, one statement each, in the order of the
// declaration file.

namespace Assets::Scripts::Network {

using B = RequestBody;

// includeMeta does two jobs: it is the body, and it picks the mode. True sends true and announces
// the request; false sends false and stays silent.
void KVServerRequests::CityGetMap(bool includeMeta, OnResult<Ptr<CityDto>> onResult) {
  Send<Ptr<CityDto>>(includeMeta ? Mode::Announcing : Mode::Silent, CityGetMapUrl, std::move(onResult),
                     B::Value(includeMeta));
}

void KVServerRequests::CityCollectIncome(BuildingType type, OnResult<Ptr<IncomeCollectResponse>> onResult) {
  Send<Ptr<IncomeCollectResponse>>(Mode::Silent, CityCollectIncomeUrl, std::move(onResult), B::Value(type));
}

void KVServerRequests::CityUpgradeBuilding(BuildingType type, OnResult<Ptr<BuildingDto>> onResult) {
  Send<Ptr<BuildingDto>>(Mode::Announcing, CityUpgradeBuildingUrl, std::move(onResult), B::Value(type));
}

void KVServerRequests::CitySetToSlot(int slotId, std::optional<Guid> playerId,
                                     OnResult<Ptr<PlayerDto>> onResult) {
  // playerId may be empty, yet its key is listed all the same; leaving the key out for an empty
  // value would change the shape of the request.
  Send<Ptr<PlayerDto>>(Mode::Announcing, CitySetToSlotUrl, std::move(onResult),
                       B::Object({B::Key("slotId", slotId), B::Key("playerId", playerId)}));
}

void KVServerRequests::CitySetToEchelon(int echelonId, std::optional<Guid> playerId,
                                        OnResult<Ptr<PlayerDto>> onResult) {
  // The echelon number travels under the key "slotId", as in CitySetToSlot, so echelon 2 is sent
  // as slotId 2. The path alone tells the two requests apart.
  Send<Ptr<PlayerDto>>(Mode::Announcing, CitySetToEchelonUrl, std::move(onResult),
                       B::Object({B::Key("slotId", echelonId), B::Key("playerId", playerId)}));
}

void KVServerRequests::CityUpgradeSlot(int slotId, OnResult<Ptr<CityUpgradeSlotResultModel>> onResult) {
  Send<Ptr<CityUpgradeSlotResultModel>>(Mode::Announcing, CityUpgradeSlotUrl, std::move(onResult),
                                        B::Value(slotId));
}

void KVServerRequests::CityGetRivals(OnResult<List<CityRivalDto>> onResult) {
  Send<List<CityRivalDto>>(Mode::Announcing, CityGetRivalsUrl, std::move(onResult));
}

void KVServerRequests::CityPlayMatch(Guid rivalId, OnResult<Ptr<CityMatchResult>> onResult) {
  // Silent, so no request events are raised around the match; a screen that shows progress by
  // listening to them gets no signal from this call.
  Send<Ptr<CityMatchResult>>(Mode::Silent, CityPlayMatchUrl, std::move(onResult), B::Value(rivalId));
}

void KVServerRequests::CityGainToken(OnResult<Ptr<CityGainTokensResponse>> onResult) {
  Send<Ptr<CityGainTokensResponse>>(Mode::Silent, CityGainTokenUrl, std::move(onResult));
}

void KVServerRequests::CityOpenPack(OnResult<Ptr<PackDto>> onResult) {
  Send<Ptr<PackDto>>(Mode::Silent, CityOpenPackUrl, std::move(onResult));
}

void KVServerRequests::CityExchangeVoucher(Guid voucherId, bool isCurrency,
                                           OnResult<Ptr<VoucherDto>> onResult) {
  // isCurrency is a field of the body here; it affects neither the path nor the mode.
  Send<Ptr<VoucherDto>>(Mode::Announcing, CityExchangeVoucherUrl, std::move(onResult),
                        B::Object({B::Key("voucherId", voucherId), B::Key("isCurrency", isCurrency)}));
}

// The optional keeps a null reply apart from the number 0. The callback checks IsSuccess first,
// then whether there is a value, and only then reads it.
void KVServerRequests::CityBuyInShop(int lotId, OnResult<std::optional<int>> onResult) {
  Send<std::optional<int>>(Mode::Announcing, CityBuyInShopUrl, std::move(onResult), B::Value(lotId));
}

// A successful reply has three outcomes: true, false and no value. Testing the optional itself as
// a condition would take false for true.
void KVServerRequests::CityResetLimits(OnResult<std::optional<bool>> onResult) {
  Send<std::optional<bool>>(Mode::Announcing, CityResetLimitsUrl, std::move(onResult));
}

void KVServerRequests::CityGetExcellencePlayer(Guid srcId, int excId, OnResult<Ptr<PlayerDto>> onResult) {
  Send<Ptr<PlayerDto>>(Mode::Announcing, CityGetExcellencePlayerUrl, std::move(onResult),
                       B::Object({B::Key("srcId", srcId), B::Key("excId", excId)}));
}

void KVServerRequests::CityOlympSetToSlot(Role slotRole, int slotId, Guid playerId,
                                          OnResult<Ptr<PlayerDto>> onResult) {
  Send<Ptr<PlayerDto>>(
      Mode::Announcing, CityOlympSetToSlotUrl, std::move(onResult),
      B::Object({B::Key("slotRole", slotRole), B::Key("slotId", slotId), B::Key("playerId", playerId)}));
}

// Sends the same three keys as CityOlympSetToSlot, so clearing a slot also needs the Guid of a
// player; the path is the one difference.
void KVServerRequests::CityOlympClearSlot(Role slotRole, int slotId, Guid playerId,
                                          OnResult<Ptr<PlayerDto>> onResult) {
  Send<Ptr<PlayerDto>>(
      Mode::Announcing, CityOlympClearSlotUrl, std::move(onResult),
      B::Object({B::Key("slotRole", slotRole), B::Key("slotId", slotId), B::Key("playerId", playerId)}));
}

void KVServerRequests::CityGetBots(OnResult<Ptr<CityOlympInfoResponse>> onResult) {
  Send<Ptr<CityOlympInfoResponse>>(Mode::Announcing, CityGetBotsUrl, std::move(onResult));
}

// Replies with the same record type as CityGetBots, so one handler can serve both callbacks.
void KVServerRequests::CityBuyOlympToken(int count, OnResult<Ptr<CityOlympInfoResponse>> onResult) {
  Send<Ptr<CityOlympInfoResponse>>(Mode::Announcing, CityBuyOlympTokenUrl, std::move(onResult),
                                   B::Value(count));
}

void KVServerRequests::CityPlayOlympMatch(Role role, OnResult<Ptr<CityOlympMatchResult>> onResult) {
  Send<Ptr<CityOlympMatchResult>>(Mode::Silent, CityPlayOlympMatchUrl, std::move(onResult), B::Value(role));
}

void KVServerRequests::CityGetLeaderboard(Role role, OnResult<List<OlympTeamDto>> onResult) {
  Send<List<OlympTeamDto>>(Mode::Announcing, CityGetLeaderboardUrl, std::move(onResult), B::Value(role));
}

// With isBackground true the mode is Silent and listeners to the request events notice nothing;
// with false the request is announced. The callback runs in both cases.
void KVServerRequests::NewOlympGetUserInfo(OnResult<Ptr<NewOlympDto>> onResult, bool isBackground) {
  Send<Ptr<NewOlympDto>>(Background(isBackground), NewOlympGetUserInfoUrl, std::move(onResult));
}

void KVServerRequests::NewOlympGetLeaderboard(OnResult<List<OlympTeamDto>> onResult, bool isBackground) {
  Send<List<OlympTeamDto>>(Background(isBackground), NewOlympGetLeaderboardUrl, std::move(onResult));
}

// The reply is a NewOlympDto like that of NewOlympGetUserInfo, so a caller can refresh its view
// from it without a second request.
void KVServerRequests::NewOlympBuyTokens(int amount, OnResult<Ptr<NewOlympDto>> onResult) {
  Send<Ptr<NewOlympDto>>(Mode::Announcing, NewOlympBuyTokensUrl, std::move(onResult), B::Value(amount));
}

void KVServerRequests::NewOlympAttack(OnResult<Ptr<OlympMatchInfoDto>> onResult) {
  Send<Ptr<OlympMatchInfoDto>>(Mode::Silent, NewOlympAttackUrl, std::move(onResult));
}

// The two flags are independent: needMeta is the body and isBackground picks the mode, unlike
// CityGetMap, where one flag decides both. A silent request with meta is therefore possible here.
void KVServerRequests::CareerGetUserInfo(bool needMeta, OnResult<Ptr<CareerDto>> onResult,
                                         bool isBackground) {
  Send<Ptr<CareerDto>>(Background(isBackground), CareerGetUserInfoUrl, std::move(onResult),
                       B::Value(needMeta));
}

void KVServerRequests::CareerBuyTokens(int amount, OnResult<Ptr<CareerDto>> onResult) {
  Send<Ptr<CareerDto>>(Mode::Announcing, CareerBuyTokensUrl, std::move(onResult), B::Value(amount));
}

// Has no body, like NewOlympAttack, but the records differ: MatchInfoDto here, OlympMatchInfoDto
// there, so their callbacks are not interchangeable.
void KVServerRequests::CareerAttack(OnResult<Ptr<MatchInfoDto>> onResult) {
  Send<Ptr<MatchInfoDto>>(Mode::Silent, CareerAttackUrl, std::move(onResult));
}

}  // namespace Assets::Scripts::Network

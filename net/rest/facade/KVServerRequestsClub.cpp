/*
 * Sends the club's requests: team data, line-up changes, staff, captain, consumables, platinum
 * study and the team's name and logo. Each method is one Send, and the type given to Send must
 * match the type in the callback. A season variant is reached through the path and never through
 * the body: PlayersReplace picks one of two constants, the others append a suffix with WithSuffix.
 * No method stores anything, so after a change the callback has to apply the returned record or
 * ask for the team again.
 */
#include "net/rest/facade/KVServerRequests.h"

#include "net/rest/facade/FacadeReplies.h"

// Records these operations read or write themselves.
#include "data/records/team/CaptainRequests.h"
#include "data/records/team/ConsumableRequests.h"

// Club operations: one statement each, in the order of the declaration file.

namespace Assets::Scripts::Network {

using B = RequestBody;

// Shares its path with GetTeamInfo. Without a body the reply is read as a TeamDto; with an id in
// the body it is read as TeamDetailsDataModel, so adding a body here would turn one request into
// the other.
void KVServerRequests::GetSelfTeamInfo(OnResult<Ptr<TeamDto>> onResult, bool isBackground) {
  Send<Ptr<TeamDto>>(Background(isBackground), TeamInfoUrl, std::move(onResult));
}

void KVServerRequests::GetTeamInfo(Guid id, OnResult<Ptr<TeamDetailsDataModel>> onResult) {
  // The id is turned into text first, while GetEnemyInfo and the other calls with a bare Guid hand
  // it to B::Value directly. The body here is thus a JSON string in whatever form ToString gives.
  Send<Ptr<TeamDetailsDataModel>>(Mode::Announcing, TeamInfoUrl, std::move(onResult),
                                  B::Value(id.ToString()));
}

void KVServerRequests::GetSquad(OnResult<Ptr<TeamDto>> onResult) {
  Send<Ptr<TeamDto>>(Mode::Silent, TeamGetSquadUrl, std::move(onResult));
}

void KVServerRequests::GetQueueInfo(OnResult<Ptr<TeamDto>> onResult) {
  Send<Ptr<TeamDto>>(Mode::Silent, TeamQueueUrl, std::move(onResult));
}

void KVServerRequests::GetSingleTokensInfo(OnResult<Ptr<SoloTokensInfo>> onResult) {
  Send<Ptr<SoloTokensInfo>>(Mode::Silent, TeamGetSingleTokensInfo, std::move(onResult));
}

// isBackground only chooses between a silent and an announced request; the path, the missing body
// and the reply are the same.
void KVServerRequests::GetToursList(OnResult<List<TourDto>> onResult, bool isBackground) {
  Send<List<TourDto>>(Background(isBackground), TeamToursListUrl, std::move(onResult));
}

void KVServerRequests::GetStatistics(OnResult<Ptr<StatisticDto>> onResult) {
  Send<Ptr<StatisticDto>>(Mode::Announcing, TeamGetStatsUrl, std::move(onResult));
}

void KVServerRequests::GetTeamPlayerDetails(Guid playerId, OnResult<Ptr<PlayerDto>> onResult) {
  Send<Ptr<PlayerDto>>(Mode::Silent, TeamGetTeamPlayerDetailsUrl, std::move(onResult), B::Value(playerId));
}

void KVServerRequests::GetUpdatePlayerDetailsAcademy(Role role, OnResult<List<PlayerDto>> onResult) {
  Send<List<PlayerDto>>(Mode::Silent, TeamUpdatePlayerDetailsAcademyUrl, std::move(onResult), B::Value(role));
}

void KVServerRequests::GetPlayerDetailsInTeam(OnResult<List<PlayerDto>> onResult) {
  Send<List<PlayerDto>>(Mode::Silent, TeamGetPlayerDetailsInTeamUrl, std::move(onResult));
}

void KVServerRequests::GetEnemyInfo(Guid id, OnResult<Ptr<EnemyTeamDto>> onResult) {
  Send<Ptr<EnemyTeamDto>>(Mode::Announcing, GetEnemyTeamInfoUrl, std::move(onResult), B::Value(id));
}

// Same body and same reply type as GetEnemyInfo; the path is the one difference, so a callback
// written for one fits the other.
void KVServerRequests::GetEnemyInfoFull(Guid id, OnResult<Ptr<EnemyTeamDto>> onResult) {
  Send<Ptr<EnemyTeamDto>>(Mode::Announcing, GetEnemyTeamInfoFullUrl, std::move(onResult), B::Value(id));
}

void KVServerRequests::PlayersReplace(Guid newPlayerId, Guid oldPlayerId, bool isSeason,
                                      OnResult<Ptr<ReplacementResultModel>> onResult) {
  // Here the season choice is between two whole path constants, not a suffix, so a change to one
  // path does not carry over to the other.
  Send<Ptr<ReplacementResultModel>>(
      Mode::Announcing, isSeason ? TeamReplaceSeasonUrl : TeamReplaceUrl, std::move(onResult),
      B::Object({B::Key("newPlayerId", newPlayerId), B::Key("oldPlayerId", oldPlayerId)}));
}

// The id is a string, like the entries of OpenTactics, whereas ActivatePreset takes a number; the
// two are not interchangeable.
void KVServerRequests::SetTactic(const std::string& id, OnResult<Ptr<TacticDto>> onResult) {
  Send<Ptr<TacticDto>>(Mode::Announcing, SetTacticUrl, std::move(onResult), B::Value(id));
}

void KVServerRequests::ActivatePreset(int id, OnResult<List<PlayerDto>> onResult) {
  Send<List<PlayerDto>>(Mode::Announcing, ActivatePresetUrl, std::move(onResult), B::Value(id));
}

void KVServerRequests::SetPresident(Guid newPlayerId, OnResult<Ptr<PresidentDto>> onResult) {
  Send<Ptr<PresidentDto>>(Mode::Announcing, TeamSetPresidentUrl, std::move(onResult), B::Value(newPlayerId));
}

void KVServerRequests::SetTrainer(Guid newPlayerId, OnResult<Ptr<TrainerDto>> onResult) {
  Send<Ptr<TrainerDto>>(Mode::Announcing, TeamSetTrainerUrl, std::move(onResult), B::Value(newPlayerId));
}

// The outcome has two layers: IsSuccess tells whether the request went through, and the bool in
// Data is the server's answer. A callback that looks at IsSuccess alone misses a false. The same
// holds for the other operations here that reply with a bool.
void KVServerRequests::SellPlayers(Guid plrId, OnResult<bool> onResult) {
  Send<bool>(Mode::Announcing, TeamSellPlayerUrl, std::move(onResult), B::Value(plrId));
}

void KVServerRequests::SellPresident(Guid plrId, OnResult<bool> onResult) {
  Send<bool>(Mode::Announcing, TeamSellPresidentUrl, std::move(onResult), B::Value(plrId));
}

void KVServerRequests::SellTrainer(Guid plrId, OnResult<bool> onResult) {
  Send<bool>(Mode::Announcing, TeamSellTrainerUrl, std::move(onResult), B::Value(plrId));
}

void KVServerRequests::TeamCaptainSetFace(const NewCaptainFaceRequest& request,
                                          OnResult<Ptr<PlayerDto>> onResult) {
  Send<Ptr<PlayerDto>>(Mode::Announcing, TeamCaptainSetFaceUrl, std::move(onResult), B::Value(request));
}

// The reply is a plain int, not an optional, so the callback has no separate value for "no number"
// as it has in CityBuyInShop.
void KVServerRequests::TeamCaptainResetPoints(Guid captainId, OnResult<int> onResult) {
  Send<int>(Mode::Announcing, TeamCaptainResetPointsUrl, std::move(onResult), B::Value(captainId));
}

// The reply has the same type as the request but is a new object read from the server's answer.
// The callback should use that one, since request is only a reference to the caller's record.
void KVServerRequests::TeamCaptainDistributePoints(const DistributeCaptainPointsRequest& request,
                                                   OnResult<Ptr<DistributeCaptainPointsRequest>> onResult) {
  Send<Ptr<DistributeCaptainPointsRequest>>(Mode::Announcing, TeamCaptainDistributePointsUrl,
                                            std::move(onResult), B::Value(request));
}

void KVServerRequests::TeamCaptainCreateSecondRole(Role role, OnResult<Ptr<PlayerDto>> onResult) {
  Send<Ptr<PlayerDto>>(Mode::Announcing, TeamCaptainCreateSecondRoleUrl, std::move(onResult), B::Value(role));
}

// Sends the same bare role and gets the same record type as TeamCaptainCreateSecondRole, so
// passing the wrong path constant would still compile.
void KVServerRequests::TeamSwapCaptainRole(Role role, OnResult<Ptr<PlayerDto>> onResult) {
  Send<Ptr<PlayerDto>>(Mode::Announcing, TeamSwapCaptainRoleUrl, std::move(onResult), B::Value(role));
}

void KVServerRequests::ConsumablesSetCard(Guid itemId, Guid playerId, int slotId, bool isSeason,
                                          OnResult<> onResult) {
  // With isSeason the path gains "-s", otherwise it is used unchanged. WithSuffix returns a
  // temporary string that Send takes by reference; it lives only until this statement ends.
  Send<>(Mode::Announcing, WithSuffix(TeamConsumableCardSetUrl, isSeason, "-s"), std::move(onResult),
         B::Object({B::Key("itemId", itemId), B::Key("playerId", playerId), B::Key("slotId", slotId)}));
}

// No item id is needed: the player and the slot together name the card to break.
void KVServerRequests::ConsumablesBreakCard(Guid playerId, int slotId, bool isSeason, OnResult<> onResult) {
  Send<>(Mode::Announcing, WithSuffix(TeamConsumableCardBreakUrl, isSeason, "-s"), std::move(onResult),
         B::Object({B::Key("playerId", playerId), B::Key("slotId", slotId)}));
}

void KVServerRequests::ConsumablesSetEquipment(Guid itemId, Guid playerId, bool isSeason,
                                               OnResult<> onResult) {
  Send<>(Mode::Announcing, WithSuffix(TeamConsumableEquipmentSetUrl, isSeason, "-s"), std::move(onResult),
         B::Object({B::Key("itemId", itemId), B::Key("playerId", playerId)}));
}

// Equipment calls carry no slot, so the player alone says whose equipment to break, and the body
// is a bare Guid instead of an object.
void KVServerRequests::ConsumablesBreakEquipment(Guid playerId, bool isSeason, OnResult<> onResult) {
  Send<>(Mode::Announcing, WithSuffix(TeamConsumableEquipmentBreakUrl, isSeason, "-s"), std::move(onResult),
         B::Value(playerId));
}

// Contract calls take no isSeason and use their path as it stands; the body has the same two keys
// as ConsumablesSetEquipment.
void KVServerRequests::ConsumablesSetContract(Guid itemId, Guid playerId, OnResult<> onResult) {
  Send<>(Mode::Announcing, TeamConsumableContractSetUrl, std::move(onResult),
         B::Object({B::Key("itemId", itemId), B::Key("playerId", playerId)}));
}

void KVServerRequests::ConsumablesBreakContract(Guid playerId, OnResult<> onResult) {
  Send<>(Mode::Announcing, TeamConsumableContractBreakUrl, std::move(onResult), B::Value(playerId));
}

void KVServerRequests::UpgradeCard(const UpgradeConsumableRequest& request, bool isSeason,
                                   OnResult<Ptr<CardDto>> onResult) {
  // The suffix is "S" for the two upgrade calls but "-s" for setting, breaking and studying: a
  // path ending in "card" would become "cardS" here and "card-s" there. It is part of the
  // endpoint's address, so the two spellings must not be merged.
  Send<Ptr<CardDto>>(Mode::Announcing, WithSuffix(TeamUpgradeCardUrl, isSeason, "S"), std::move(onResult),
                     B::Value(request));
}

void KVServerRequests::UpgradeEquipment(const UpgradeConsumableRequest& request, bool isSeason,
                                        OnResult<Ptr<EquipmentDto>> onResult) {
  Send<Ptr<EquipmentDto>>(Mode::Announcing, WithSuffix(TeamUpgradeEquipmentUrl, isSeason, "S"),
                          std::move(onResult), B::Value(request));
}

void KVServerRequests::SellSingleConsumable(const SellSingleConsumableRequest& request,
                                            OnResult<bool> onResult) {
  Send<bool>(Mode::Announcing, TeamSellSingleConsumableUrl, std::move(onResult), B::Value(request));
}

// Takes its own request type, apart from that of SellSingleConsumable, and answers with one bool
// for the whole batch, so the reply does not tell which items were sold.
void KVServerRequests::SellManyConsumables(const SellManyConsumablesRequest& request,
                                           OnResult<bool> onResult) {
  Send<bool>(Mode::Announcing, TeamSellManyConsumablesUrl, std::move(onResult), B::Value(request));
}

void KVServerRequests::RemeltToPlatinum(const MeltPlatinumRequest& request, OnResult<Ptr<PackDto>> onResult) {
  Send<Ptr<PackDto>>(Mode::Announcing, TeamRemeltToPlatinumUrl, std::move(onResult), B::Value(request));
}

// The study bodies carry "level" before "listIds", whatever the parameter order.
void KVServerRequests::StudyPlatinum(Guid platinumId, const std::vector<Guid>& listIds, int level,
                                     bool isSeason, OnResult<Ptr<PlayerDto>> onResult) {
  // With level 3 and the ids a and b the body holds platinumId, then level 3, then listIds with a
  // and b in the vector's order.
  Send<Ptr<PlayerDto>>(
      Mode::Announcing, WithSuffix(TeamStudyPlatinumUrl, isSeason, "-s"), std::move(onResult),
      B::Object({B::Key("platinumId", platinumId), B::Key("level", level), B::Key("listIds", listIds)}));
}

// Has no season variant, unlike StudyPlatinum, so the path is used as it stands. The trainer's id
// still goes under the key "platinumId".
void KVServerRequests::StudyPlatinumTrainer(Guid platinumId, const std::vector<Guid>& listIds, int level,
                                            OnResult<Ptr<TrainerDto>> onResult) {
  Send<Ptr<TrainerDto>>(
      Mode::Announcing, TeamStudyPlatinumTrainerUrl, std::move(onResult),
      B::Object({B::Key("platinumId", platinumId), B::Key("level", level), B::Key("listIds", listIds)}));
}

void KVServerRequests::StudyPlatinumDoc(Guid platinumId, const std::vector<Guid>& listIds, int level,
                                        OnResult<Ptr<PresidentDto>> onResult) {
  // The three study calls share their keys and the key order; the path and the reply type differ,
  // so a change to the body's shape has to be made in all three.
  Send<Ptr<PresidentDto>>(
      Mode::Announcing, TeamStudyPlatinumDocUrl, std::move(onResult),
      B::Object({B::Key("platinumId", platinumId), B::Key("level", level), B::Key("listIds", listIds)}));
}

// Colour and saturation are both floats next to each other, so swapping them compiles without a
// warning. The values are written to the body as given, with no clamping on the way.
void KVServerRequests::ChangeTeamLogo(int logoId, float logoColor, float logoSaturation,
                                      OnResult<bool> onResult) {
  Send<bool>(Mode::Announcing, TeamChangeLogoUrl, std::move(onResult),
             B::Object({B::Key("logoId", logoId), B::Key("logoColor", logoColor),
                        B::Key("logoSaturation", logoSaturation)}));
}

// The name is sent exactly as given, without trimming or a prior check; CheckTeamName is a
// separate request that the caller has to make itself.
void KVServerRequests::ChangeTeamName(const std::string& newName, OnResult<bool> onResult) {
  Send<bool>(Mode::Announcing, TeamChangeNameUrl, std::move(onResult), B::Value(newName));
}

}  // namespace Assets::Scripts::Network

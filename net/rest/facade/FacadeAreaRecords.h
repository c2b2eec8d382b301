/*
 * Reads the headers of a wide set of records into the including source file, then lifts each
 * record into Assets::Scripts::Network with a using-declaration. Nothing here runs or holds state:
 * the effect is on name lookup and on which types are complete. The includes come first because a
 * using-declaration can only name something already declared. The records live in several
 * unrelated namespaces, some in the global one, so each using-declaration starts with a leading
 * ::, without which Network would be looked up as the enclosing facade namespace. The
 * administration records differ from the rest: they are only declared, not defined.
 */
#pragma once

// The records of the rating, cup, season, progression, league, party, city,
// chat, development and administration operations, made visible under their
// short names inside the facade's namespace. Included by the facade's header
// next to FacadeRecords.h.

#include "data/records/city/CareerDto.h"
#include "data/records/city/CityDto.h"
#include "data/records/city/CityOlympInfoResponse.h"
#include "data/records/city/CityReplies.h"
#include "data/records/city/CityRivalDto.h"
#include "data/records/city/CityUpgradeSlotResultModel.h"
#include "data/records/city/NewOlympDto.h"
#include "data/records/city/RatingDto.h"
#include "data/records/competitions/AcademySkillDto.h"
#include "data/records/competitions/LeagueBattleDto.h"
#include "data/records/competitions/LeagueCallDto.h"
#include "data/records/competitions/LeagueDto.h"
#include "data/records/competitions/LeagueInviteDto.h"
#include "data/records/competitions/RegularCupWeekDto.h"
#include "data/records/competitions/UserLeagueDto.h"
#include "data/enums/DataEnums.h"
#include "data/enums/DtoEnums.h"
#include "data/enums/NetworkEnums.h"
#include "data/records/CupRecords.h"
#include "data/records/RewardRecords.h"
#include "data/records/RoomRecords.h"
#include "data/records/SmallNetworkRecords.h"
#include "data/records/TeamParts.h"
#include "data/records/development/ClubEventsListDto.h"
#include "data/records/development/ExcellenceRecords.h"
#include "data/records/matches/CallMatch.h"
#include "data/records/matches/SeasonInfoResponse.h"
#include "data/records/matches/SeasonRecords.h"
#include "data/records/party/CaptainPartyCupWeekDto.h"
#include "data/records/party/CaptainPartyDto.h"
#include "data/records/party/GlobalInvite.h"
#include "data/records/party/PartyDto.h"
#include "data/records/party/PartyInviteDto.h"
#include "data/records/party/PartyLeadersResponse.h"
#include "data/records/party/PartyRushRewardTakenDto.h"
#include "data/records/party/PartyWeekDto.h"
#include "data/records/progression/AchievementResultModel.h"
#include "data/records/progression/CinemaRewardDto.h"
#include "data/records/progression/CinemaUserInfoDto.h"
#include "data/records/progression/MarketPromotionsDto.h"
#include "data/records/progression/TakeCampaignRewardQueryModel.h"
#include "data/records/progression/TakedRewardResultModel.h"
#include "data/records/progression/TutorialDto.h"
#include "data/records/progression/UserDailyQuestsDto.h"
#include "data/records/progression/UserFussDto.h"
#include "data/records/progression/UserRegularQuestDataModel.h"
#include "data/records/progression/UserRewardDataModel.h"
#include "data/records/progression/UserRushDto.h"
#include "data/records/progression/VipLevelDto.h"
#include "data/records/social/AllHistories.h"
#include "data/records/social/BlackListUserDataModel.h"
#include "data/records/social/CaptainsLookUpDto.h"
#include "data/records/social/ChatMessageDto.h"
#include "data/records/social/PrivateChatRoomDataModel.h"
#include "data/records/team/FreePackDataModel.h"
#include "data/records/team/ReplacementRecords.h"

// The administration records. The administration operations never read or
// build them, so their declarations are enough here.
namespace Network::Admin {
struct AdminAddPersonToUserTeamRequest;
// The same fourteen records are also declared through the Network::Admin entries of
// FacadeRecordNames.h. C++ allows a struct to be declared any number of times, before or after its
// definition, so the two headers may be read in either order, and reading the real definition as
// well does no harm.
struct AdminChangeCurrencyRequest;
// After this line the type is incomplete. A source file may name it, take it by reference or
// pointer, and declare a function that has it as a parameter or result. Creating one, copying one,
// reading a field or taking its size does not compile until the file also reads the record's
// definition.
struct AdminCompensationRequest;
struct AdminCreatePromocodeRequest;
// A std::shared_ptr to a record that is only declared can still be passed on, copied and
// destroyed, because its deleter is fixed when the pointer is first created. A std::unique_ptr
// with the default deleter differs: it needs the full definition at the place where it destroys
// the record.
struct AdminCurrencyOperationDto;
struct AdminMarketTransactionsRequest;
struct AdminPersonOperationDto;
// None of the fourteen records appears in the reply lists of FacadeReplies.h, so that header
// declares no reader for them. An operation that begins to decode one needs the full definition
// where its reader is compiled, since a reader covers the record's fields, and a list entry there
// if the reader belongs in a reply unit.
struct AdminPromocodeUsageStatisticsDto;
struct AdminRewardDto;
struct AdminSearchUserDto;
struct AdminSummaryTransactionsDto;
struct AdminUserMarketTransactionsRequest;
// The short name drops the namespace that told the record apart: ::Network::Admin::AuthLogItem
// becomes plain AuthLogItem beside the rating, chat and city records. It therefore has to be
// unique among all the names lifted into the facade's namespace, not just within Network::Admin. A
// different type lifted under the same name would be a compile error, not a silent choice of one
// of them.
struct AuthLogItem;
// A further administration record needs a declaration here, a using-declaration in the last group
// below and an entry in the list of FacadeRecordNames.h. VipStatusDto stands in that last group
// too but is not part of this block: it belongs to JQW::Application::Managers::DTOs, so its
// declaration has to come from a header read earlier.
struct CreateRewardPromocodeRequest;
}  // namespace Network::Admin

namespace Assets::Scripts::Network {

using ::BrelloqDraskel::Data::Enums::CurrencyTypeEnum;
using ::BrelloqDraskel::Data::Enums::DailyTaskType;
using ::Network::Data::Enums::BuildingType;
using ::Network::Data::Enums::GlobalInviteTypes;
using ::Network::Data::ResultModels::Dtos::TutorialStepType;

// Rating, regular cup and season.
using ::LeagueLookUpDto;
using ::JQW::Application::Managers::DTOs::ReplacementPlayerQueryModel;
using ::Network::Data::ResultModels::Dtos::CallMatch;
using ::Network::Data::ResultModels::Dtos::CaptainsLookUpDto;
using ::Network::Data::ResultModels::Dtos::RatingDto;
using ::Network::Data::ResultModels::Dtos::RatingEnemyDto;
using ::Network::Data::ResultModels::Dtos::RatingMatchInfoDto;
using ::Network::Data::ResultModels::Dtos::RatingMatchTopListItemDto;
using ::Network::Data::ResultModels::Dtos::RegularCupDto;
using ::Network::Data::ResultModels::Dtos::RegularCupWeekDto;
using ::Network::Data::ResultModels::Dtos::Season3X3RatingDto;
using ::Network::Data::ResultModels::Dtos::SeasonBotResult;
using ::Network::Data::ResultModels::Dtos::SeasonInfoResponse;
using ::Network::Data::ResultModels::Dtos::SeasonMatchInfoDto;
using ::Network::Data::ResultModels::Dtos::SeasonRewardDto;
using ::Network::Data::ResultModels::Dtos::TeamLookUpDto;

// Rewards, quests, events, shop data, energy and tutorial.
using ::BrelloqDraskel::Data::DataModels::RegularQuestDataModel;
using ::BrelloqDraskel::Data::DataModels::UserRegularQuestDataModel;
using ::BrelloqDraskel::Data::DataModels::UserRewardDataModel;
using ::BrelloqDraskel::Data::QueryModels::TakeCampaignRewardQueryModel;
using ::BrelloqDraskel::Data::ResultModels::AchievementResultModel;
using ::BrelloqDraskel::Data::ResultModels::TakeCampaignRewardResultModel;
using ::BrelloqDraskel::Data::ResultModels::TakedRewardResultModel;
using ::JQW::Application::Managers::DTOs::ChangeCurrencyDto;
using ::Network::Data::ResultModels::Dtos::MarketPromotionsDto;
using ::Network::Data::ResultModels::Dtos::ProductPriceDto;
using ::Network::Data::ResultModels::Dtos::RushTakenRewardDto;
using ::Network::Data::ResultModels::Dtos::TutorialDto;
using ::Network::Data::ResultModels::Dtos::UserDailyQuestsDto;
using ::Network::Data::ResultModels::Dtos::UserRushDto;
using ::Network::Data::ResultModels::Dtos::VipLevelDto;

// League.
using ::UserLeagueDto;
using ::Network::Data::DataModels::AcademySkillDto;
using ::Network::Data::DataModels::LeagueBattleDto;
using ::Network::Data::DataModels::LeagueBattleMatchInfoDto;
using ::Network::Data::DataModels::LeagueCallDto;
using ::Network::Data::DataModels::LeagueDto;
using ::Network::Data::DataModels::LeagueInviteDto;
using ::Network::Data::QueryModels::CreateLeagueRequest;
using ::Network::Data::ResultModels::Dtos::UpgradeAcademySkillRequest;

// Party and union.
using ::Network::Data::DataModels::GlobalInvite;
using ::Network::Data::DataModels::Party::CaptainPartyCupDto;
using ::Network::Data::DataModels::Party::CaptainPartyCupWeekDto;
using ::Network::Data::DataModels::Party::CaptainPartyDto;
using ::Network::Data::DataModels::Party::CaptainPartyMatchInfo;
using ::Network::Data::DataModels::Party::CaptainPartySwapResult;
using ::Network::Data::DataModels::Party::PartyDto;
using ::Network::Data::DataModels::Party::PartyInviteDto;
using ::Network::Data::DataModels::Party::PartyRushRewardTakenDto;
using ::Network::Data::DataModels::Party::PartyWeekDto;
using ::Network::Data::ResultModels::Dtos::CaptainPartyCupWeekHistoryItemDto;
using ::Network::Data::ResultModels::Dtos::PartyLeadersResponse;

// City, olymp and career.
using ::Network::Data::CityOlympInfoResponse;
using ::Network::Data::CityOlympMatchResult;
using ::Network::Data::DataModels::BuildingDto;
using ::Network::Data::DataModels::CityDto;
using ::Network::Data::DataModels::CityGainTokensResponse;
using ::Network::Data::DataModels::CityMatchResult;
using ::Network::Data::DataModels::CityRivalDto;
using ::Network::Data::DataModels::IncomeCollectResponse;
using ::Network::Data::DataModels::VoucherDto;
using ::Network::Data::DataModels::Career::CareerDto;
using ::Network::Data::DataModels::Career::MatchInfoDto;
using ::Network::Data::ResultModels::CityUpgradeSlotResultModel;
using ::Network::Data::ResultModels::Dtos::NewOlympDto;
using ::Network::Data::ResultModels::Dtos::OlympMatchInfoDto;
using ::Network::Data::ResultModels::Dtos::OlympTeamDto;

// Chat.
using ::BrelloqDraskel::Data::DataModels::BlackListUserDataModel;
using ::BrelloqDraskel::Data::DataModels::PrivateChatRoomDataModel;
using ::Network::Data::DataModels::AllHistories;
using ::Network::Data::DataModels::ChatMessageDto;

// Development, rewards and packs.
using ::BrelloqDraskel::Data::DataModels::ClubEventsListDto;
using ::BrelloqDraskel::Data::DataModels::FreePackDataModel;
using ::Network::Data::DataModels::Career::ExcellencePlayerUpgradeData;
using ::Network::Data::ResultModels::Dtos::CinemaRewardDto;
using ::Network::Data::ResultModels::Dtos::CinemaUserInfoDto;
using ::Network::Data::ResultModels::Dtos::CinemaVideoWatchedRequest;
using ::Network::Data::ResultModels::Dtos::ExcellenceOpenBranchRequest;
using ::Network::Data::ResultModels::Dtos::UserFussDto;

// Administration.
using ::JQW::Application::Managers::DTOs::VipStatusDto;
using ::Network::Admin::AdminAddPersonToUserTeamRequest;
using ::Network::Admin::AdminChangeCurrencyRequest;
using ::Network::Admin::AdminCompensationRequest;
using ::Network::Admin::AdminCreatePromocodeRequest;
using ::Network::Admin::AdminCurrencyOperationDto;
using ::Network::Admin::AdminMarketTransactionsRequest;
using ::Network::Admin::AdminPersonOperationDto;
using ::Network::Admin::AdminPromocodeUsageStatisticsDto;
using ::Network::Admin::AdminRewardDto;
using ::Network::Admin::AdminSearchUserDto;
using ::Network::Admin::AdminSummaryTransactionsDto;
using ::Network::Admin::AdminUserMarketTransactionsRequest;
using ::Network::Admin::AuthLogItem;
using ::Network::Admin::CreateRewardPromocodeRequest;

}  // namespace Assets::Scripts::Network

#pragma once

// The names of the records the facade's operations carry, declared without
// their definitions, under the same short names as FacadeRecords.h and
// FacadeAreaRecords.h give them. The facade's class is declared with these
// alone, so that each of its source files reads the full definitions of its
// own area's records only: the record headers are what makes a translation
// unit large (each field table is a long tuple of distinct types).
//
// A record added to FacadeRecords.h or FacadeAreaRecords.h for a new operation
// is declared here too; the enumerations are complete, since operations take
// them by value.

#include "data/enums/DataEnums.h"
#include "data/enums/DomainEnums.h"
#include "data/enums/DtoEnums.h"
#include "data/enums/NetworkEnums.h"
#include "engine/types/Guid.h"

struct LeagueLookUpDto;
struct UserLeagueDto;

namespace BrelloqDraskel::Data::DataModels {
struct BlackListUserDataModel;
struct ClubEventsListDto;
struct FreePackDataModel;
struct PrivateChatRoomDataModel;
struct RegularQuestDataModel;
struct ReplacementResultModel;
struct TeamDetailsDataModel;
struct UserDataModel;
struct UserRegularQuestDataModel;
struct UserRewardDataModel;
}  // namespace BrelloqDraskel::Data::DataModels

namespace BrelloqDraskel::Data::QueryModels {
struct ConfirmAccountQueryModel;
struct DeviceSignInQueryModel;
struct ExternalSignInQueryModel;
struct PasswordSignInQueryModel;
struct RegisterNotificationQueryModel;
struct SetTeamDataQueryModel;
struct TakeCampaignRewardQueryModel;
}  // namespace BrelloqDraskel::Data::QueryModels

namespace BrelloqDraskel::Data::ResultModels {
struct AchievementResultModel;
struct CapchaResetResultModel;
struct SignInResultModel;
struct TakeCampaignRewardResultModel;
struct TakedRewardResultModel;
}  // namespace BrelloqDraskel::Data::ResultModels

namespace JQW::Application::Managers::DTOs {
struct CardDto;
struct ChangeCurrencyDto;
struct EquipmentDto;
struct PlayerDto;
struct PresidentDto;
struct ReplacementPlayerQueryModel;
struct TeamDto;
struct TrainerDto;
struct VipStatusDto;
}  // namespace JQW::Application::Managers::DTOs

namespace JQW::Application::Managers::DTOs::Battles {
struct Match;
}  // namespace JQW::Application::Managers::DTOs::Battles

namespace JQW::Application::Managers::DTOs::Tournaments {
struct Tournament;
}  // namespace JQW::Application::Managers::DTOs::Tournaments

namespace Network::Data {
struct CityOlympInfoResponse;
struct CityOlympMatchResult;
}  // namespace Network::Data

namespace Network::Data::DataModels {
struct AcademySkillDto;
struct AllHistories;
struct BuildingDto;
struct ChatMessageDto;
struct CityDto;
struct CityGainTokensResponse;
struct CityMatchResult;
struct CityRivalDto;
struct GlobalInvite;
struct IncomeCollectResponse;
struct LeagueBattleDto;
struct LeagueBattleMatchInfoDto;
struct LeagueCallDto;
struct LeagueDto;
struct LeagueInviteDto;
struct UnpauseDto;
struct VoucherDto;
}  // namespace Network::Data::DataModels

namespace Network::Data::DataModels::Career {
struct CareerDto;
struct ExcellencePlayerUpgradeData;
struct MatchInfoDto;
}  // namespace Network::Data::DataModels::Career

namespace Network::Data::DataModels::Party {
struct CaptainPartyCupDto;
struct CaptainPartyCupWeekDto;
struct CaptainPartyDto;
struct CaptainPartyMatchInfo;
struct CaptainPartySwapResult;
struct PartyDto;
struct PartyInviteDto;
struct PartyRushRewardTakenDto;
struct PartyWeekDto;
}  // namespace Network::Data::DataModels::Party

namespace Network::Data::QueryModels {
struct CreateLeagueRequest;
struct DistributeCaptainPointsRequest;
struct MeltPlatinumRequest;
struct NewCaptainFaceRequest;
struct SellManyConsumablesRequest;
struct SellSingleConsumableRequest;
struct UpgradeConsumableRequest;
}  // namespace Network::Data::QueryModels

namespace Network::Data::ResultModels {
struct CityUpgradeSlotResultModel;
struct TacticDto;
}  // namespace Network::Data::ResultModels

namespace Network::Data::ResultModels::Dtos {
struct BattleRoomDto;
struct BreakQueueResponse;
struct CallMatch;
struct CaptainPartyCupWeekHistoryItemDto;
struct CaptainsLookUpDto;
struct CinemaRewardDto;
struct CinemaUserInfoDto;
struct CinemaVideoWatchedRequest;
struct EnemyTeamDto;
struct ExcellenceOpenBranchRequest;
struct MarketPromotionsDto;
struct MatchHistoryDto;
struct NewOlympDto;
struct OlympMatchInfoDto;
struct OlympTeamDto;
struct PackDto;
struct PartyLeadersResponse;
struct ProductPriceDto;
struct RatingDto;
struct RatingEnemyDto;
struct RatingMatchInfoDto;
struct RatingMatchTopListItemDto;
struct RegularCupDto;
struct RegularCupWeekDto;
struct RushTakenRewardDto;
struct Season3X3RatingDto;
struct SeasonBotResult;
struct SeasonInfoResponse;
struct SeasonMatchInfoDto;
struct SeasonRewardDto;
struct SoloTokensInfo;
struct StatisticDto;
struct TeamLookUpDto;
struct TourDto;
struct TournamentHistoryDto;
struct TutorialDto;
struct UpgradeAcademySkillRequest;
struct UserDailyQuestsDto;
struct UserFussDto;
struct UserRushDto;
struct VipLevelDto;
}  // namespace Network::Data::ResultModels::Dtos

namespace Network::Admin {
struct AdminAddPersonToUserTeamRequest;
struct AdminChangeCurrencyRequest;
struct AdminCompensationRequest;
struct AdminCreatePromocodeRequest;
struct AdminCurrencyOperationDto;
struct AdminMarketTransactionsRequest;
struct AdminPersonOperationDto;
struct AdminPromocodeUsageStatisticsDto;
struct AdminRewardDto;
struct AdminSearchUserDto;
struct AdminSummaryTransactionsDto;
struct AdminUserMarketTransactionsRequest;
struct AuthLogItem;
struct CreateRewardPromocodeRequest;
}  // namespace Network::Admin

namespace Assets::Scripts::Network {

using engine::Guid;
using ::JQW::Domain::Models::Enums::Role;
using ::Network::Data::ResultModels::TacticDto;
using ::BrelloqDraskel::Data::DataModels::UserDataModel;
using ::BrelloqDraskel::Data::QueryModels::ConfirmAccountQueryModel;
using ::BrelloqDraskel::Data::QueryModels::DeviceSignInQueryModel;
using ::BrelloqDraskel::Data::QueryModels::ExternalSignInQueryModel;
using ::BrelloqDraskel::Data::QueryModels::PasswordSignInQueryModel;
using ::BrelloqDraskel::Data::QueryModels::RegisterNotificationQueryModel;
using ::BrelloqDraskel::Data::QueryModels::SetTeamDataQueryModel;
using ::BrelloqDraskel::Data::ResultModels::CapchaResetResultModel;
using ::BrelloqDraskel::Data::ResultModels::SignInResultModel;
using ::Network::Data::DataModels::UnpauseDto;
using ::BrelloqDraskel::Data::DataModels::ReplacementResultModel;
using ::BrelloqDraskel::Data::DataModels::TeamDetailsDataModel;
using ::JQW::Application::Managers::DTOs::CardDto;
using ::JQW::Application::Managers::DTOs::EquipmentDto;
using ::JQW::Application::Managers::DTOs::PlayerDto;
using ::JQW::Application::Managers::DTOs::PresidentDto;
using ::JQW::Application::Managers::DTOs::TeamDto;
using ::JQW::Application::Managers::DTOs::TrainerDto;
using ::Network::Data::QueryModels::DistributeCaptainPointsRequest;
using ::Network::Data::QueryModels::MeltPlatinumRequest;
using ::Network::Data::QueryModels::NewCaptainFaceRequest;
using ::Network::Data::QueryModels::SellManyConsumablesRequest;
using ::Network::Data::QueryModels::SellSingleConsumableRequest;
using ::Network::Data::QueryModels::UpgradeConsumableRequest;
using ::Network::Data::ResultModels::Dtos::EnemyTeamDto;
using ::Network::Data::ResultModels::Dtos::PackDto;
using ::Network::Data::ResultModels::Dtos::SoloTokensInfo;
using ::Network::Data::ResultModels::Dtos::StatisticDto;
using ::Network::Data::ResultModels::Dtos::TourDto;
using ::JQW::Application::Managers::DTOs::Battles::Match;
using ::JQW::Application::Managers::DTOs::Tournaments::Tournament;
using ::Network::Data::ResultModels::Dtos::BattleRoomDto;
using ::Network::Data::ResultModels::Dtos::BreakQueueResponse;
using ::Network::Data::ResultModels::Dtos::MatchHistoryDto;
using ::Network::Data::ResultModels::Dtos::TournamentHistoryDto;
using ::BrelloqDraskel::Data::Enums::CurrencyTypeEnum;
using ::BrelloqDraskel::Data::Enums::DailyTaskType;
using ::Network::Data::Enums::BuildingType;
using ::Network::Data::Enums::GlobalInviteTypes;
using ::Network::Data::ResultModels::Dtos::TutorialStepType;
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
using ::UserLeagueDto;
using ::Network::Data::DataModels::AcademySkillDto;
using ::Network::Data::DataModels::LeagueBattleDto;
using ::Network::Data::DataModels::LeagueBattleMatchInfoDto;
using ::Network::Data::DataModels::LeagueCallDto;
using ::Network::Data::DataModels::LeagueDto;
using ::Network::Data::DataModels::LeagueInviteDto;
using ::Network::Data::QueryModels::CreateLeagueRequest;
using ::Network::Data::ResultModels::Dtos::UpgradeAcademySkillRequest;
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
using ::BrelloqDraskel::Data::DataModels::BlackListUserDataModel;
using ::BrelloqDraskel::Data::DataModels::PrivateChatRoomDataModel;
using ::Network::Data::DataModels::AllHistories;
using ::Network::Data::DataModels::ChatMessageDto;
using ::BrelloqDraskel::Data::DataModels::ClubEventsListDto;
using ::BrelloqDraskel::Data::DataModels::FreePackDataModel;
using ::Network::Data::DataModels::Career::ExcellencePlayerUpgradeData;
using ::Network::Data::ResultModels::Dtos::CinemaRewardDto;
using ::Network::Data::ResultModels::Dtos::CinemaUserInfoDto;
using ::Network::Data::ResultModels::Dtos::CinemaVideoWatchedRequest;
using ::Network::Data::ResultModels::Dtos::ExcellenceOpenBranchRequest;
using ::Network::Data::ResultModels::Dtos::UserFussDto;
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

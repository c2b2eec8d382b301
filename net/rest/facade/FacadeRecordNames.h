/*
 * Turns lists of names into C++ declarations by handing each list a macro to apply to its entries.
 * The record lists are expanded twice: first at global scope, where each entry becomes a struct
 * declaration in its home namespace, then inside Assets::Scripts::Network, where the same entry
 * becomes a using-declaration. That order is required, since a using-declaration needs a name that
 * already exists. The enumeration list is expanded only the second time, because the included
 * headers define those types. The small helper macros are undefined after use, while the lists
 * stay defined for whoever includes this header.
 */
#pragma once

// The records the facade's operations carry: one list, from which this header
// declares each record (without its definition) in its own namespace and
// makes it visible under its short name inside the facade's namespace. The
// facade's class is declared with these alone, and FacadeRecords.h and
// FacadeAreaRecords.h add the definitions under the same names, so that a
// source file reads the full definitions of the records it uses only: the
// record headers are what makes a translation unit large (each field table is
// a long tuple of distinct types, built wherever its header is read).
//
// A record a new operation carries is added to the list once, under its
// namespace; its header goes into FacadeRecords.h or FacadeAreaRecords.h. The
// enumerations are complete, since operations take them by value.

#include "data/enums/DataEnums.h"
#include "data/enums/DomainEnums.h"
#include "data/enums/DtoEnums.h"
#include "data/enums/NetworkEnums.h"
#include "engine/types/Guid.h"

// X(namespace, record) for each record that lives in a namespace.
#define HOCKEY_FACADE_RECORDS(X) \
  X(BrelloqDraskel::Data::DataModels, BlackListUserDataModel) \
  X(BrelloqDraskel::Data::DataModels, ClubEventsListDto) \
  X(BrelloqDraskel::Data::DataModels, FreePackDataModel) \
  X(BrelloqDraskel::Data::DataModels, PrivateChatRoomDataModel) \
  X(BrelloqDraskel::Data::DataModels, RegularQuestDataModel) \
  X(BrelloqDraskel::Data::DataModels, ReplacementResultModel) \
  X(BrelloqDraskel::Data::DataModels, TeamDetailsDataModel) \
  X(BrelloqDraskel::Data::DataModels, UserDataModel) \
  X(BrelloqDraskel::Data::DataModels, UserRegularQuestDataModel) \
  X(BrelloqDraskel::Data::DataModels, UserRewardDataModel) \
  X(BrelloqDraskel::Data::QueryModels, ConfirmAccountQueryModel) \
  X(BrelloqDraskel::Data::QueryModels, DeviceSignInQueryModel) \
  X(BrelloqDraskel::Data::QueryModels, ExternalSignInQueryModel) \
  X(BrelloqDraskel::Data::QueryModels, PasswordSignInQueryModel) \
  X(BrelloqDraskel::Data::QueryModels, RegisterNotificationQueryModel) \
  X(BrelloqDraskel::Data::QueryModels, SetTeamDataQueryModel) \
  X(BrelloqDraskel::Data::QueryModels, TakeCampaignRewardQueryModel) \
  X(BrelloqDraskel::Data::ResultModels, AchievementResultModel) \
  X(BrelloqDraskel::Data::ResultModels, CapchaResetResultModel) \
  X(BrelloqDraskel::Data::ResultModels, SignInResultModel) \
  X(BrelloqDraskel::Data::ResultModels, TakeCampaignRewardResultModel) \
  X(BrelloqDraskel::Data::ResultModels, TakedRewardResultModel) \
  X(JQW::Application::Managers::DTOs::Battles, Match) \
  X(JQW::Application::Managers::DTOs, CardDto) \
  X(JQW::Application::Managers::DTOs, ChangeCurrencyDto) \
  X(JQW::Application::Managers::DTOs, EquipmentDto) \
  X(JQW::Application::Managers::DTOs, PlayerDto) \
  X(JQW::Application::Managers::DTOs, PresidentDto) \
  X(JQW::Application::Managers::DTOs, ReplacementPlayerQueryModel) \
  X(JQW::Application::Managers::DTOs, TeamDto) \
  X(JQW::Application::Managers::DTOs, TrainerDto) \
  X(JQW::Application::Managers::DTOs, VipStatusDto) \
  X(JQW::Application::Managers::DTOs::Tournaments, Tournament) \
  X(Network::Admin, AdminAddPersonToUserTeamRequest) \
  X(Network::Admin, AdminChangeCurrencyRequest) \
  X(Network::Admin, AdminCompensationRequest) \
  X(Network::Admin, AdminCreatePromocodeRequest) \
  X(Network::Admin, AdminCurrencyOperationDto) \
  X(Network::Admin, AdminMarketTransactionsRequest) \
  X(Network::Admin, AdminPersonOperationDto) \
  X(Network::Admin, AdminPromocodeUsageStatisticsDto) \
  X(Network::Admin, AdminRewardDto) \
  X(Network::Admin, AdminSearchUserDto) \
  X(Network::Admin, AdminSummaryTransactionsDto) \
  X(Network::Admin, AdminUserMarketTransactionsRequest) \
  X(Network::Admin, AuthLogItem) \
  X(Network::Admin, CreateRewardPromocodeRequest) \
  X(Network::Data, CityOlympInfoResponse) \
  X(Network::Data, CityOlympMatchResult) \
  X(Network::Data::DataModels, AcademySkillDto) \
  X(Network::Data::DataModels, AllHistories) \
  X(Network::Data::DataModels, BuildingDto) \
  X(Network::Data::DataModels, ChatMessageDto) \
  X(Network::Data::DataModels, CityDto) \
  X(Network::Data::DataModels, CityGainTokensResponse) \
  X(Network::Data::DataModels, CityMatchResult) \
  X(Network::Data::DataModels, CityRivalDto) \
  X(Network::Data::DataModels, GlobalInvite) \
  X(Network::Data::DataModels, IncomeCollectResponse) \
  X(Network::Data::DataModels, LeagueBattleDto) \
  X(Network::Data::DataModels, LeagueBattleMatchInfoDto) \
  X(Network::Data::DataModels, LeagueCallDto) \
  X(Network::Data::DataModels, LeagueDto) \
  X(Network::Data::DataModels, LeagueInviteDto) \
  X(Network::Data::DataModels, UnpauseDto) \
  X(Network::Data::DataModels, VoucherDto) \
  X(Network::Data::DataModels::Career, CareerDto) \
  X(Network::Data::DataModels::Career, ExcellencePlayerUpgradeData) \
  X(Network::Data::DataModels::Career, MatchInfoDto) \
  X(Network::Data::DataModels::Party, CaptainPartyCupDto) \
  X(Network::Data::DataModels::Party, CaptainPartyCupWeekDto) \
  X(Network::Data::DataModels::Party, CaptainPartyDto) \
  X(Network::Data::DataModels::Party, CaptainPartyMatchInfo) \
  X(Network::Data::DataModels::Party, CaptainPartySwapResult) \
  X(Network::Data::DataModels::Party, PartyDto) \
  X(Network::Data::DataModels::Party, PartyInviteDto) \
  X(Network::Data::DataModels::Party, PartyRushRewardTakenDto) \
  X(Network::Data::DataModels::Party, PartyWeekDto) \
  X(Network::Data::QueryModels, CreateLeagueRequest) \
  X(Network::Data::QueryModels, DistributeCaptainPointsRequest) \
  X(Network::Data::QueryModels, MeltPlatinumRequest) \
  X(Network::Data::QueryModels, NewCaptainFaceRequest) \
  X(Network::Data::QueryModels, SellManyConsumablesRequest) \
  X(Network::Data::QueryModels, SellSingleConsumableRequest) \
  X(Network::Data::QueryModels, UpgradeConsumableRequest) \
  X(Network::Data::ResultModels, CityUpgradeSlotResultModel) \
  X(Network::Data::ResultModels, TacticDto) \
  X(Network::Data::ResultModels::Dtos, BattleRoomDto) \
  X(Network::Data::ResultModels::Dtos, BreakQueueResponse) \
  X(Network::Data::ResultModels::Dtos, CallMatch) \
  X(Network::Data::ResultModels::Dtos, CaptainPartyCupWeekHistoryItemDto) \
  X(Network::Data::ResultModels::Dtos, CaptainsLookUpDto) \
  X(Network::Data::ResultModels::Dtos, CinemaRewardDto) \
  X(Network::Data::ResultModels::Dtos, CinemaUserInfoDto) \
  X(Network::Data::ResultModels::Dtos, CinemaVideoWatchedRequest) \
  X(Network::Data::ResultModels::Dtos, EnemyTeamDto) \
  X(Network::Data::ResultModels::Dtos, ExcellenceOpenBranchRequest) \
  X(Network::Data::ResultModels::Dtos, MarketPromotionsDto) \
  X(Network::Data::ResultModels::Dtos, MatchHistoryDto) \
  X(Network::Data::ResultModels::Dtos, NewOlympDto) \
  X(Network::Data::ResultModels::Dtos, OlympMatchInfoDto) \
  X(Network::Data::ResultModels::Dtos, OlympTeamDto) \
  X(Network::Data::ResultModels::Dtos, PackDto) \
  X(Network::Data::ResultModels::Dtos, PartyLeadersResponse) \
  X(Network::Data::ResultModels::Dtos, ProductPriceDto) \
  X(Network::Data::ResultModels::Dtos, RatingDto) \
  X(Network::Data::ResultModels::Dtos, RatingEnemyDto) \
  X(Network::Data::ResultModels::Dtos, RatingMatchInfoDto) \
  X(Network::Data::ResultModels::Dtos, RatingMatchTopListItemDto) \
  X(Network::Data::ResultModels::Dtos, RegularCupDto) \
  X(Network::Data::ResultModels::Dtos, RegularCupWeekDto) \
  X(Network::Data::ResultModels::Dtos, RushTakenRewardDto) \
  X(Network::Data::ResultModels::Dtos, Season3X3RatingDto) \
  X(Network::Data::ResultModels::Dtos, SeasonBotResult) \
  X(Network::Data::ResultModels::Dtos, SeasonInfoResponse) \
  X(Network::Data::ResultModels::Dtos, SeasonMatchInfoDto) \
  X(Network::Data::ResultModels::Dtos, SeasonRewardDto) \
  X(Network::Data::ResultModels::Dtos, SoloTokensInfo) \
  X(Network::Data::ResultModels::Dtos, StatisticDto) \
  X(Network::Data::ResultModels::Dtos, TeamLookUpDto) \
  X(Network::Data::ResultModels::Dtos, TourDto) \
  X(Network::Data::ResultModels::Dtos, TournamentHistoryDto) \
  X(Network::Data::ResultModels::Dtos, TutorialDto) \
  X(Network::Data::ResultModels::Dtos, UpgradeAcademySkillRequest) \
  X(Network::Data::ResultModels::Dtos, UserDailyQuestsDto) \
  X(Network::Data::ResultModels::Dtos, UserFussDto) \
  X(Network::Data::ResultModels::Dtos, UserRushDto) \
  X(Network::Data::ResultModels::Dtos, VipLevelDto) \

// X(record) for each record of the global namespace.
#define HOCKEY_FACADE_GLOBAL_RECORDS(X) \
  X(LeagueLookUpDto) \
  X(UserLeagueDto) \

// X(namespace, enumeration): complete types, only made visible.
#define HOCKEY_FACADE_ENUMS(X) \
  X(BrelloqDraskel::Data::Enums, CurrencyTypeEnum) \
  X(BrelloqDraskel::Data::Enums, DailyTaskType) \
  X(JQW::Domain::Models::Enums, Role) \
  X(Network::Data::Enums, BuildingType) \
  X(Network::Data::Enums, GlobalInviteTypes) \
  X(Network::Data::ResultModels::Dtos, TutorialStepType) \

// Reopens the record's namespace, declares the record and closes it again: X(Network::Admin,
// AuthLogItem) becomes namespace Network::Admin { struct AuthLogItem; }. A path with :: is still
// one macro argument because it holds no comma, and opening it in one step needs C++17. An entry
// has to be a real struct; an alias or an enumeration of that name would conflict with this
// declaration. In the lists above even the last entry ends in a backslash, so the empty line after
// it closes the macro; without that line the next one would be drawn into the list.
#define HOCKEY_FACADE_DECLARE_RECORD(space, record) \
  namespace space {                                \
  struct record;                                   \
  }
// Global records need a list and a macro of their own. With an empty namespace argument the macro
// above would open an unnamed namespace, and the record declared there would be a different type,
// private to each source file. Here X(UserLeagueDto) simply becomes struct UserLeagueDto; and the
// semicolon is part of the macro because the list entries have no separator between them.
#define HOCKEY_FACADE_DECLARE_GLOBAL_RECORD(record) struct record;
// This has to be expanded outside any namespace. Inside Assets::Scripts::Network the same entries
// would declare new types such as Assets::Scripts::Network::Network::Admin::AuthLogItem, unrelated
// to the ones the record headers define. A record whose definition was read earlier is merely
// declared again, which is allowed. As the whole list expands on one line, a compile error caused
// by a single entry is reported here, with the entry shown only in the macro notes.
HOCKEY_FACADE_RECORDS(HOCKEY_FACADE_DECLARE_RECORD)
HOCKEY_FACADE_GLOBAL_RECORDS(HOCKEY_FACADE_DECLARE_GLOBAL_RECORD)
#undef HOCKEY_FACADE_DECLARE_RECORD
#undef HOCKEY_FACADE_DECLARE_GLOBAL_RECORD

namespace Assets::Scripts::Network {

using engine::Guid;
// The leading :: is essential: X(Network::Data::DataModels, CityDto) becomes using
// ::Network::Data::DataModels::CityDto; and is looked up from the global scope. Without it,
// Network would be found as the enclosing Assets::Scripts::Network, which has no such Data inside.
// The macro does not care what kind of type it names, so the enumeration list can use it as well.
#define HOCKEY_FACADE_SHORT_NAME(space, name) using ::space::name;
// Code inside the facade's namespace would find a global record without this, but a qualified name
// would not. FacadeReplies.h spells its records as ::Assets::Scripts::Network::record, so X(List,
// LeagueLookUpDto) there compiles only because using ::LeagueLookUpDto; has made the name a member
// of this namespace.
#define HOCKEY_FACADE_GLOBAL_SHORT_NAME(name) using ::name;
// Two entries with the same short name from different namespaces would pass the first expansion
// and fail in this one, where both claim one name: a second MatchInfoDto beside the Career one,
// for example. Repeating a using-declaration for the same type is allowed at namespace scope,
// which is why FacadeAreaRecords.h can list these names again.
HOCKEY_FACADE_RECORDS(HOCKEY_FACADE_SHORT_NAME)
HOCKEY_FACADE_GLOBAL_RECORDS(HOCKEY_FACADE_GLOBAL_SHORT_NAME)
HOCKEY_FACADE_ENUMS(HOCKEY_FACADE_SHORT_NAME)
#undef HOCKEY_FACADE_SHORT_NAME
#undef HOCKEY_FACADE_GLOBAL_SHORT_NAME

}  // namespace Assets::Scripts::Network

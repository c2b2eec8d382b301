#pragma once

// The readers of the facade's record replies, compiled once each in the
// reply units (KVServerRequests<Area>Replies.cpp) instead of in every source
// file that sends such a request. A reader covers the whole tree of records
// under its reply, which is most of what compiling an operation costs; the
// operations' source files then need the replies' records declared only.
//
// An operation with a new record reply adds it (kind Ptr or List, record) to
// the list of the area that sends it first (a list whose unit compiles above
// 1 GB is split in two); each reply is listed once. A reply whose record
// header declares its reader elsewhere (HOCKEY_RECORD_CODEC_ELSEWHERE, as the
// sign-in reply's does) is compiled in the data library and not listed here.

#include <memory>

#include "data/json/RecordType.h"
#include "data/records/RecordSupport.h"
#include "net/rest/facade/FacadeRecordNames.h"

// The same types as KVServerRequests::Ptr and KVServerRequests::List, named
// without the facade's class so that the reply units need not read it.
#define HOCKEY_FACADE_REPLY_Ptr(record) ::std::shared_ptr<::Assets::Scripts::Network::record>
#define HOCKEY_FACADE_REPLY_List(record) ::Network::Data::SharedList<::Assets::Scripts::Network::record>
#define HOCKEY_FACADE_REPLY_TYPE(kind, record) HOCKEY_FACADE_REPLY_##kind(record)
// In the operations' files: the reader is compiled elsewhere.
#define HOCKEY_FACADE_REPLY_DECLARE(kind, record) \
  extern template const ::data::json::ValueType& ::data::json::TypeOf<HOCKEY_FACADE_REPLY_TYPE(kind, record)>();
// In the reply units: the one place the reader is compiled.
#define HOCKEY_FACADE_REPLY_DEFINE(kind, record) \
  template const ::data::json::ValueType& ::data::json::TypeOf<HOCKEY_FACADE_REPLY_TYPE(kind, record)>();

#define HOCKEY_FACADE_REPLIES_CLUB(X) \
  X(List, TourDto) \
  X(Ptr, EnemyTeamDto) \
  X(Ptr, ReplacementResultModel) \
  X(Ptr, SoloTokensInfo) \
  X(Ptr, StatisticDto) \
  X(Ptr, TeamDetailsDataModel) \

#define HOCKEY_FACADE_REPLIES_CLUBCARDS(X) \
  X(List, PlayerDto) \
  X(Ptr, CardDto) \
  X(Ptr, DistributeCaptainPointsRequest) \
  X(Ptr, EquipmentDto) \
  X(Ptr, PlayerDto) \
  X(Ptr, PresidentDto) \
  X(Ptr, TacticDto) \
  X(Ptr, TrainerDto) \

#define HOCKEY_FACADE_REPLIES_TEAM(X) \
  X(Ptr, PackDto) \
  X(Ptr, TeamDto) \


#define HOCKEY_FACADE_REPLIES_ACCOUNT(X) \
  X(List, TacticDto) \
  X(Ptr, CapchaResetResultModel) \
  X(Ptr, UnpauseDto) \
  X(Ptr, UserDataModel) \

#define HOCKEY_FACADE_REPLIES_CHAT(X) \
  X(List, BlackListUserDataModel) \
  X(List, ChatMessageDto) \
  X(List, PrivateChatRoomDataModel) \
  X(Ptr, AllHistories) \
  X(Ptr, PrivateChatRoomDataModel) \

#define HOCKEY_FACADE_REPLIES_CITY(X) \
  X(List, CityRivalDto) \
  X(List, OlympTeamDto) \
  X(Ptr, BuildingDto) \
  X(Ptr, CareerDto) \
  X(Ptr, CityDto) \
  X(Ptr, CityGainTokensResponse) \
  X(Ptr, CityMatchResult) \
  X(Ptr, CityOlympInfoResponse) \
  X(Ptr, CityOlympMatchResult) \
  X(Ptr, CityUpgradeSlotResultModel) \
  X(Ptr, IncomeCollectResponse) \
  X(Ptr, MatchInfoDto) \
  X(Ptr, NewOlympDto) \
  X(Ptr, OlympMatchInfoDto) \
  X(Ptr, VoucherDto) \

#define HOCKEY_FACADE_REPLIES_DEVELOPMENT(X) \
  X(Ptr, CinemaRewardDto) \
  X(Ptr, CinemaUserInfoDto) \
  X(Ptr, ClubEventsListDto) \
  X(Ptr, ExcellencePlayerUpgradeData) \
  X(Ptr, FreePackDataModel) \
  X(Ptr, RushTakenRewardDto) \
  X(Ptr, UserFussDto) \

#define HOCKEY_FACADE_REPLIES_LEAGUE(X) \
  X(List, LeagueLookUpDto) \
  X(List, MatchHistoryDto) \
  X(Ptr, AcademySkillDto) \
  X(Ptr, LeagueBattleDto) \
  X(Ptr, LeagueBattleMatchInfoDto) \
  X(Ptr, LeagueCallDto) \
  X(Ptr, LeagueDto) \
  X(Ptr, LeagueInviteDto) \
  X(Ptr, UserLeagueDto) \

#define HOCKEY_FACADE_REPLIES_PARTY(X) \
  X(List, GlobalInvite) \
  X(Ptr, GlobalInvite) \
  X(Ptr, PartyDto) \
  X(Ptr, PartyInviteDto) \
  X(Ptr, PartyLeadersResponse) \
  X(Ptr, PartyRushRewardTakenDto) \
  X(Ptr, PartyWeekDto) \

#define HOCKEY_FACADE_REPLIES_CAPTAINPARTY(X) \
  X(List, CaptainPartyCupWeekHistoryItemDto) \
  X(Ptr, CaptainPartyCupDto) \
  X(Ptr, CaptainPartyCupWeekDto) \
  X(Ptr, CaptainPartyDto) \
  X(Ptr, CaptainPartyMatchInfo) \
  X(Ptr, CaptainPartySwapResult) \

#define HOCKEY_FACADE_REPLIES_RATING(X) \
  X(List, CaptainsLookUpDto) \
  X(List, RatingEnemyDto) \
  X(List, RatingMatchTopListItemDto) \
  X(List, TeamLookUpDto) \
  X(Ptr, RatingDto) \
  X(Ptr, RatingMatchInfoDto) \

#define HOCKEY_FACADE_REPLIES_REGULARCUP(X) \
  X(Ptr, RegularCupDto) \
  X(Ptr, RegularCupWeekDto) \

#define HOCKEY_FACADE_REPLIES_REWARDS(X) \
  X(List, AchievementResultModel) \
  X(List, ProductPriceDto) \
  X(List, UserRewardDataModel) \
  X(List, VipLevelDto) \
  X(Ptr, ChangeCurrencyDto) \
  X(Ptr, MarketPromotionsDto) \

#define HOCKEY_FACADE_REPLIES_QUESTS(X) \
  X(Ptr, RegularQuestDataModel) \
  X(Ptr, TakeCampaignRewardResultModel) \
  X(Ptr, TakedRewardResultModel) \
  X(Ptr, TutorialDto) \
  X(Ptr, UserDailyQuestsDto) \
  X(Ptr, UserRegularQuestDataModel) \
  X(Ptr, UserRushDto) \

#define HOCKEY_FACADE_REPLIES_ROOMS(X) \
  X(List, BattleRoomDto) \
  X(List, TournamentHistoryDto) \
  X(Ptr, BreakQueueResponse) \
  X(Ptr, Match) \
  X(Ptr, Tournament) \

#define HOCKEY_FACADE_REPLIES_SEASON(X) \
  X(Ptr, CallMatch) \
  X(Ptr, SeasonInfoResponse) \

#define HOCKEY_FACADE_REPLIES_SEASONRATING(X) \
  X(List, Season3X3RatingDto) \
  X(List, SeasonBotResult) \
  X(Ptr, SeasonMatchInfoDto) \
  X(Ptr, SeasonRewardDto) \

#define HOCKEY_FACADE_REPLIES(X) \
  HOCKEY_FACADE_REPLIES_CLUB(X) \
  HOCKEY_FACADE_REPLIES_CLUBCARDS(X) \
  HOCKEY_FACADE_REPLIES_TEAM(X) \
  HOCKEY_FACADE_REPLIES_ACCOUNT(X) \
  HOCKEY_FACADE_REPLIES_CHAT(X) \
  HOCKEY_FACADE_REPLIES_CITY(X) \
  HOCKEY_FACADE_REPLIES_DEVELOPMENT(X) \
  HOCKEY_FACADE_REPLIES_LEAGUE(X) \
  HOCKEY_FACADE_REPLIES_PARTY(X) \
  HOCKEY_FACADE_REPLIES_CAPTAINPARTY(X) \
  HOCKEY_FACADE_REPLIES_RATING(X) \
  HOCKEY_FACADE_REPLIES_REGULARCUP(X) \
  HOCKEY_FACADE_REPLIES_REWARDS(X) \
  HOCKEY_FACADE_REPLIES_QUESTS(X) \
  HOCKEY_FACADE_REPLIES_ROOMS(X) \
  HOCKEY_FACADE_REPLIES_SEASON(X) \
  HOCKEY_FACADE_REPLIES_SEASONRATING(X) \

HOCKEY_FACADE_REPLIES(HOCKEY_FACADE_REPLY_DECLARE)

#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "data/records/account/SignInQueryModel.h"
#include "data/records/competitions/TournamentInfoModel.h"
#include "data/records/competitions/UserLeagueDto.h"
#include "data/json/Fields.h"
#include "data/json/Json.h"
#include "data/records/ConfigurationRecords.h"
#include "data/records/RecordCodecs.h"
#include "data/records/RecordSupport.h"
#include "data/records/RoomRecords.h"
#include "data/records/UserRecords.h"
#include "data/records/development/PlatinumStudyMetaModel.h"
#include "data/records/development/SkillInfoModel.h"
#include "data/records/development/UpgradeLevelTables.h"
#include "engine/types/DateTime.h"
#include "engine/types/Guid.h"
#include "data/records/matches/TacticVariantInfoModel.h"
#include "data/records/party/CaptainPartyDto.h"
#include "data/records/party/PartyDto.h"
#include "data/records/progression/AchievementResultModel.h"
#include "data/records/progression/UserDailyQuestsDto.h"
#include "data/records/progression/UserRegularQuestDataModel.h"
#include "data/records/progression/VipLevelDto.h"
#include "data/records/social/AllHistories.h"
#include "data/records/team/FreePackDataModel.h"
#include "data/records/team/UserTeamPlayerCardDataModel.h"
#include "data/records/team/UserTeamPlayerDataModel.h"

namespace Network::Data::ResultModels {

// One energy offer that can be bought for gold.
struct UserEnergyLot {
  int Limit = 0;
  int LimitUsed = 0;
  int Price = 0;
  int Amount = 0;

  static constexpr auto JsonFields() {
    using namespace data::json;
    return Fields(Field<&UserEnergyLot::Limit>("Limit"), Field<&UserEnergyLot::LimitUsed>("LimitUsed"),
                  Field<&UserEnergyLot::Price>("Price"), Field<&UserEnergyLot::Amount>("Amount"));
  }
};

}  // namespace Network::Data::ResultModels

namespace BrelloqDraskel::Data::QueryModels {

// The body of "Account/ExternalSignIn": its own keys, then the device facts.
// Token is the provider's credential and never reaches the log.
struct ExternalSignInQueryModel : SignInQueryModel {
  std::optional<std::string> Provider;
  std::optional<std::string> UserId;
  std::optional<std::string> Token;

  static constexpr auto JsonFields() {
    using namespace data::json;
    using T = ExternalSignInQueryModel;
    return Join(
        Fields(Field<&T::Provider>("Provider"), Field<&T::UserId>("UserId"), Field<&T::Token>("Token")),
        SignInQueryModel::JsonFields());
  }
};

}  // namespace BrelloqDraskel::Data::QueryModels

namespace BrelloqDraskel::Data::ResultModels {

// The reply of the sign-in endpoints. Token is the bearer secret: it stays in
// memory and never reaches the log.
struct SignInResultModel {
  template <class T>
  using List = Network::Data::SharedList<T>;
  template <class T>
  using Records = Network::Data::SharedList<std::shared_ptr<T>>;
  using EPS = Tamvire::Game::Models::EPS::PlatinumStudyMetaModel;

  engine::Guid Id;
  std::string Token;
  std::string TeamName;
  bool New = false;
  bool PasswordSignAttached = false;
  std::string UserName;
  bool EmailConfirmed = false;
  bool Blocked = false;
  bool PushAttached = false;
  std::optional<int> NextLevelExp;
  int Gold = 0;
  int Money = 0;
  int PartyMaterial = 0;
  int Energy = 0;
  List<Network::Data::ResultModels::UserEnergyLot> EnergyLots;
  int LotsRestorePrice = 0;
  std::optional<int> LogoId;
  std::optional<engine::DateTime> RegularkaEndRegistration;
  std::shared_ptr<::UserLeagueDto> UserLeague;
  // Must be present (it may be empty).
  List<InfoModels::ConfigurationInfoModel> ConfigurationInfo;
  // Must be present.
  Records<EPS> PlatinumStudyItems;
  Records<EPS> PlatinumStaffStudyItems;
  Records<Tamvire::Game::Models::EPS::CardUpgradeLevel> CardUpgradeLevels;
  Records<Tamvire::Game::Models::EPS::TalentCardUpgradeLevel> TalentCardUpgradeLevels;
  List<InfoModels::RankInfoModel> RankInfo;
  std::shared_ptr<InfoModels::SaleOfferLegendaryInfoModel> SaleOfferLegendaryInfo;
  std::shared_ptr<InfoModels::SkillInfoModel> SkillInfo;
  Records<InfoModels::TournamentInfoModel> TournamentInfo;
  // The tourney prize table: "0"-"4" the five prize columns (entries 0 and 1
  // the two regular lines), and the play-off lines "0" to N - 1.
  std::optional<std::map<std::string, std::vector<int>>> PrizesTourney;
  std::optional<std::map<std::string, std::vector<int>>> PrizesPo;
  // Must be present whenever SkillInfo is.
  List<InfoModels::CostRareCardInfoModel> CostRareCardInfo;
  List<InfoModels::EquipmentRareInfoModel> EquipmentRareInfo;
  Records<InfoModels::RewardAgentInfoModel> RewardAgentInfo;
  List<InfoModels::EquipmentViewInfoModel> EquipmentViewInfo;
  std::shared_ptr<DataModels::UserDataModel> Player;
  Records<DataModels::UserTeamPlayerCardDataModel> PlayerCards;
  Records<InfoModels::TacticVariantInfoModel> TacticVariants;
  Records<DataModels::CardEffectDataModel> PlayerCardEffects;
  Records<DataModels::UserTeamPlayerDataModel> PlayerTeams;
  std::int64_t CurrentTime = 0;
  int RewardsCount = 0;
  std::optional<int> TutorialCount;
  std::shared_ptr<DataModels::FreePackDataModel> FreePack;
  std::shared_ptr<DataModels::RegularQuestDataModel> QuestInfo;
  std::shared_ptr<DataModels::UserRegularQuestDataModel> UserQuestInfo;
  Records<Network::Data::ResultModels::Dtos::VipLevelDto> VipLevels;
  List<int> CaptainPartyCupsRewards;
  std::shared_ptr<Network::Data::DataModels::AllHistories> AllChatsHistories;
  std::shared_ptr<Network::Data::ResultModels::Dtos::UserDailyQuestsDto> UserDailyQuestsDto;
  List<Network::Data::ResultModels::Dtos::ProductPriceDto> InGamePrices;
  std::shared_ptr<Network::Data::DataModels::Party::CaptainPartyDto> CaptainParty;
  std::shared_ptr<Network::Data::DataModels::Party::PartyDto> Party;

  // The name of the first key that must be present and is not, if any.
  std::optional<std::string_view> MissingRequiredKey() const;

  // Reads a sign-in reply. A reply that does not read, or lacks a key that
  // must be present, is a failed sign-in: the error names the cause and is
  // logged, and the caller retries as for any failure.
  static data::json::DecodeResult<std::shared_ptr<SignInResultModel>> Decode(std::string_view body);

  static constexpr auto JsonFields() {
    using namespace data::json;
    using T = SignInResultModel;
    return Join(
        Fields(Field<&T::Id>("Id"), Field<&T::Token>("Token"), Field<&T::TeamName>("TeamName"),
               Field<&T::New>("New"), Field<&T::PasswordSignAttached>("PasswordSignAttached"),
               Field<&T::UserName>("UserName"), Field<&T::EmailConfirmed>("EmailConfirmed"),
               Field<&T::Blocked>("Blocked"), Field<&T::PushAttached>("PushAttached"),
               Field<&T::NextLevelExp>("NextLevelExp"), Field<&T::Gold>("Gold"), Field<&T::Money>("Money"),
               Field<&T::PartyMaterial>("PartyMaterial"), Field<&T::Energy>("Energy"),
               Field<&T::EnergyLots>("EnergyLots"), Field<&T::LotsRestorePrice>("LotsRestorePrice"),
               Field<&T::LogoId>("LogoId"), Field<&T::RegularkaEndRegistration>("RegularkaEndRegistration"),
               Field<&T::UserLeague>("UserLeague"), Field<&T::ConfigurationInfo>("ConfigurationInfo"),
               Field<&T::PlatinumStudyItems>("PlatinumStudyItems"),
               Field<&T::PlatinumStaffStudyItems>("PlatinumStaffStudyItems"),
               Field<&T::CardUpgradeLevels>("CardUpgradeLevels"),
               Field<&T::TalentCardUpgradeLevels>("TalentCardUpgradeLevels"), Field<&T::RankInfo>("RankInfo"),
               Field<&T::SaleOfferLegendaryInfo>("SaleOfferLegendaryInfo"), Field<&T::SkillInfo>("SkillInfo"),
               Field<&T::TournamentInfo>("TournamentInfo")),
        Fields(Field<&T::CostRareCardInfo>("CostRareCardInfo"),
               Field<&T::EquipmentRareInfo>("EquipmentRareInfo"),
               Field<&T::RewardAgentInfo>("RewardAgentInfo"),
               Field<&T::EquipmentViewInfo>("EquipmentViewInfo"), Field<&T::Player>("Player"),
               Field<&T::PlayerCards>("PlayerCards"), Field<&T::TacticVariants>("TacticVariants"),
               Field<&T::PlayerCardEffects>("PlayerCardEffects"), Field<&T::PlayerTeams>("PlayerTeams"),
               Field<&T::CurrentTime>("CurrentTime"), Field<&T::RewardsCount>("rc"),
               Field<&T::TutorialCount>("tc"), Field<&T::FreePack>("fpd"), Field<&T::QuestInfo>("rqi"),
               Field<&T::UserQuestInfo>("uqi"), Field<&T::VipLevels>("vip"),
               Field<&T::CaptainPartyCupsRewards>("cprw"), Field<&T::AllChatsHistories>("chst"),
               Field<&T::UserDailyQuestsDto>("day"), Field<&T::InGamePrices>("igp"),
               Field<&T::CaptainParty>("pc"), Field<&T::Party>("p"),
               Field<&T::PrizesTourney>("PrizesTourney"), Field<&T::PrizesPo>("PrizesPo")));
  }
};

}  // namespace BrelloqDraskel::Data::ResultModels

// The sign-in reply carries the whole configuration, so its reader and writer
// alone are as large to compile as a whole area. They are compiled in
// SignInResultModel.cpp (the reply and its other members) and in
// SignInResultModelParts.cpp (the members listed here, each type once).
#define HOCKEY_SIGNIN_PART_TYPE(member) decltype(::BrelloqDraskel::Data::ResultModels::SignInResultModel::member)
#define HOCKEY_SIGNIN_PARTS(X) \
  X(ConfigurationInfo)         \
  X(PlatinumStudyItems)        \
  X(CardUpgradeLevels)         \
  X(TalentCardUpgradeLevels)   \
  X(RankInfo)                  \
  X(SaleOfferLegendaryInfo)    \
  X(SkillInfo)                 \
  X(TournamentInfo)            \
  X(CostRareCardInfo)          \
  X(EquipmentRareInfo)         \
  X(RewardAgentInfo)           \
  X(EquipmentViewInfo)         \
  X(TacticVariants)
#define HOCKEY_SIGNIN_PART_ELSEWHERE(member) HOCKEY_RECORD_CODEC_ELSEWHERE(HOCKEY_SIGNIN_PART_TYPE(member))
HOCKEY_SIGNIN_PARTS(HOCKEY_SIGNIN_PART_ELSEWHERE)
HOCKEY_RECORD_CODEC_ELSEWHERE(::BrelloqDraskel::Data::ResultModels::SignInResultModel)
HOCKEY_RECORD_CODEC_ELSEWHERE(::std::shared_ptr<::BrelloqDraskel::Data::ResultModels::SignInResultModel>)

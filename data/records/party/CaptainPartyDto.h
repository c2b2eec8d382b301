#pragma once

#include <memory>
#include <optional>
#include <string>

#include "data/enums/DomainEnums.h"
#include "data/enums/DtoEnums.h"
#include "data/json/Fields.h"
#include "data/records/RecordSupport.h"
#include "engine/types/DateTime.h"
#include "engine/types/Guid.h"
#include "data/records/party/PartyEnums.h"
#include "data/records/party/PartyInviteDto.h"

namespace Network::Data::DataModels::Party {

namespace DomainEnums = JQW::Domain::Models::Enums;

// The captain of a member club. PartySlot is the member's seat on the
// party's field, from 0; Face is the packed face code.
struct CaptainPartyPlayerDto {
  int StaticId = 0;
  DomainEnums::State State{};
  std::optional<int> CaptainLevel;
  engine::Guid Id;
  DomainEnums::Rarity Rarity{};
  DomainEnums::Role Role{};
  std::optional<int> PartySlot;
  std::optional<int> PlatinumStudy;
  std::optional<int> TalentCardLevel;
  int Face = 0;

  static constexpr auto JsonFields() {
    using namespace data::json;
    using T = CaptainPartyPlayerDto;
    return Fields(Field<&T::StaticId>("StaticId"), Field<&T::State>("State"),
                  Field<&T::CaptainLevel>("CaptainLevel"), Field<&T::Id>("Id"), Field<&T::Rarity>("Rarity"),
                  Field<&T::Role>("Role"), Field<&T::PartySlot>("PartySlot"),
                  Field<&T::PlatinumStudy>("PlatinumStudy"), Field<&T::TalentCardLevel>("TalentCardLevel"),
                  Field<&T::Face>("Face"));
  }
};

// One member's match against one bot of the selected mission.
struct CaptainPartyResult {
  int BotId = 0;
  int Goals = 0;
  int GoalsPassed = 0;
  bool IsBullites = false;

  static constexpr auto JsonFields() {
    using namespace data::json;
    using T = CaptainPartyResult;
    return Fields(Field<&T::BotId>("BotId"), Field<&T::Goals>("Goals"), Field<&T::GoalsPassed>("GoalsPassed"),
                  Field<&T::IsBullites>("IsBullites"));
  }
};

struct CaptainPartyMemberDto {
  bool IsLeader = false;
  std::optional<engine::Guid> UserId;
  std::string TeamName;
  std::optional<double> FootballPower;
  int LogoId = 0;
  Network::Data::SharedList<CaptainPartyResult> Results;
  std::shared_ptr<CaptainPartyPlayerDto> CaptainModel;

  static constexpr auto JsonFields() {
    using namespace data::json;
    using T = CaptainPartyMemberDto;
    return Fields(Field<&T::IsLeader>("IsLeader"), Field<&T::UserId>("UserId"),
                  Field<&T::TeamName>("TeamName"), Field<&T::FootballPower>("FootballPower"),
                  Field<&T::LogoId>("LogoId"), Field<&T::Results>("Results"),
                  Field<&T::CaptainModel>("CaptainModel"));
  }
};

// A mission offered to the captain party; bot i of PowerOfBots is named by
// its index.
struct CaptainPartyMissionDto {
  int Id = 0;
  int DurationMinutes = 0;
  int AvgCapLevelMin = 0;
  int AvgCapLevelMax = 0;
  Network::Data::SharedList<int> PowerOfBots;
  int RewardMoney = 0;
  int RewardGold = 0;
  int RewardSoloTokens = 0;
  int RewardCityOlymp = 0;
  int RewardPartyMaterial = 0;
  int RewardCaptainExp = 0;
  int RewardCaptainExpCommon = 0;
  double RewardFactorPerGoal = 0;

  static constexpr auto JsonFields() {
    using namespace data::json;
    using T = CaptainPartyMissionDto;
    return Fields(Field<&T::Id>("Id"), Field<&T::DurationMinutes>("DurationMinutes"),
                  Field<&T::AvgCapLevelMin>("AvgCapLevelMin"), Field<&T::AvgCapLevelMax>("AvgCapLevelMax"),
                  Field<&T::PowerOfBots>("PowerOfBots"), Field<&T::RewardMoney>("RewardMoney"),
                  Field<&T::RewardGold>("RewardGold"), Field<&T::RewardSoloTokens>("RewardSoloTokens"),
                  Field<&T::RewardCityOlymp>("RewardCityOlymp"),
                  Field<&T::RewardPartyMaterial>("RewardPartyMaterial"),
                  Field<&T::RewardCaptainExp>("RewardCaptainExp"),
                  Field<&T::RewardCaptainExpCommon>("RewardCaptainExpCommon"),
                  Field<&T::RewardFactorPerGoal>("RewardFactorPerGoal"));
  }
};

// A role of the day and the reward currency it raises.
struct CaptainRoleOfDay {
  DomainEnums::Role Role{};
  CurrencyType Currency{};

  static constexpr auto JsonFields() {
    using namespace data::json;
    return Fields(Field<&CaptainRoleOfDay::Role>("Role"), Field<&CaptainRoleOfDay::Currency>("Currency"));
  }
};

// The signed-in player's captain party. No Name and an Invites list means the
// player is in no captain party; Invites then holds the invitations received.
struct CaptainPartyDto {
  engine::Guid Id;
  std::string Name;
  Network::Data::SharedList<CaptainPartyMemberDto> Members;
  Network::Data::SharedList<PartyInviteDto> Invites;
  PartyWeekModes WeekMode{};
  // A value before 2020 means no end is known.
  engine::DateTime EndAt;
  std::optional<Network::Data::ResultModels::Dtos::RegularCupState> RegularState;
  std::optional<int> MissionId;
  std::optional<engine::DateTime> MissionEnd;
  Network::Data::SharedList<CaptainPartyMissionDto> AllMissions;
  engine::DateTime NewRoleOfDayAt;
  std::shared_ptr<CaptainRoleOfDay> PrimaryRole;
  std::shared_ptr<CaptainRoleOfDay> SecondaryRole;
  std::shared_ptr<CaptainRoleOfDay> ActivePrimaryRole;
  std::shared_ptr<CaptainRoleOfDay> ActiveSecondaryRole;
  // Computed by CalcPowerAndLevels.
  int AverageLevel = 0;
  int SumPower = 0;

  // Recomputes AverageLevel and SumPower from Members. A member without a
  // captain level or a power counts as 0 but still counts as a member; both
  // results round halves to the even neighbour.
  void CalcPowerAndLevels();

  static constexpr auto JsonFields() {
    using namespace data::json;
    using T = CaptainPartyDto;
    return Fields(Field<&T::Id>("Id"), Field<&T::Name>("Name"), Field<&T::Members>("Members"),
                  Field<&T::Invites>("Invites"), Field<&T::WeekMode>("WeekMode"), Field<&T::EndAt>("EndAt"),
                  Field<&T::RegularState>("RegularState"), Field<&T::MissionId>("MissionId"),
                  Field<&T::MissionEnd>("MissionEnd"), Field<&T::AllMissions>("AllMissions"),
                  Field<&T::NewRoleOfDayAt>("NewRoleOfDayAt"), Field<&T::PrimaryRole>("PrimaryRole"),
                  Field<&T::SecondaryRole>("SecondaryRole"),
                  Field<&T::ActivePrimaryRole>("ActivePrimaryRole"),
                  Field<&T::ActiveSecondaryRole>("ActiveSecondaryRole"),
                  Field<&T::AverageLevel>("AverageLevel"), Field<&T::SumPower>("SumPower"));
  }
};

// The answer of a mission bot match.
struct CaptainPartyMatchInfo {
  bool IsWin = false;
  int Goals = 0;
  int GoalsPassed = 0;
  bool IsBullites = false;
  std::optional<int> Exp;

  static constexpr auto JsonFields() {
    using namespace data::json;
    using T = CaptainPartyMatchInfo;
    return Fields(Field<&T::IsWin>("IsWin"), Field<&T::Goals>("Goals"), Field<&T::GoalsPassed>("GoalsPassed"),
                  Field<&T::IsBullites>("IsBullites"), Field<&T::Exp>("Exp"));
  }
};

// The members of two seats after a swap; a seat left empty has no member.
struct CaptainPartySwapResult {
  std::shared_ptr<CaptainPartyMemberDto> MemberA;
  std::shared_ptr<CaptainPartyMemberDto> MemberB;

  static constexpr auto JsonFields() {
    using namespace data::json;
    return Fields(Field<&CaptainPartySwapResult::MemberA>("MemberA"),
                  Field<&CaptainPartySwapResult::MemberB>("MemberB"));
  }
};

}  // namespace Network::Data::DataModels::Party

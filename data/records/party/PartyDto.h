/*
 * Holds the state of one player's party as plain records that nest: the party lists its members,
 * invitations and missions, and each mission lists the tasks it offers. The records compute
 * nothing; readers interpret the counters, flags and absent values themselves. Each struct pairs
 * its members with JSON keys in a static JsonFields, so a nested record is described by its own
 * table and not by its parent's.
 */
#pragma once

#include <optional>
#include <string>

#include "data/json/Fields.h"
#include "data/records/RecordSupport.h"
#include "engine/types/DateTime.h"
#include "engine/types/Guid.h"
#include "data/records/party/PartyEnums.h"
#include "data/records/party/PartyInviteDto.h"

namespace Network::Data::DataModels::Party {

// One task of a mission; the goal is its first counter above zero.
struct PartyMissionTaskDto {
  // The order of the counters below matters, because the goal is the first one above zero. With
  // MatchWins = 3 and Goals = 5 and the rest 0, the task asks for 3 match wins and the 5 is not
  // reached. With every counter at 0 the task names no goal.
  int Id = 0;
  int Activities = 0;
  int MatchPlays = 0;
  int MatchWins = 0;
  int RatingMatchPlays = 0;
  int RatingMatchWins = 0;
  int TournamentPlays = 0;
  int TournamentWins = 0;
  int Goals = 0;

  // Being static and constexpr, the table needs no instance and can be read at compile time. A new
  // member needs its own entry here to get a JSON key, and the key is a separate string, so
  // renaming the member leaves the key as it was.
  static constexpr auto JsonFields() {
    using namespace data::json;
    using T = PartyMissionTaskDto;
    return Fields(
        Field<&T::Id>("Id"), Field<&T::Activities>("Activities"), Field<&T::MatchPlays>("MatchPlays"),
        Field<&T::MatchWins>("MatchWins"), Field<&T::RatingMatchPlays>("RatingMatchPlays"),
        Field<&T::RatingMatchWins>("RatingMatchWins"), Field<&T::TournamentPlays>("TournamentPlays"),
        Field<&T::TournamentWins>("TournamentWins"), Field<&T::Goals>("Goals"));
  }
};

// A mission the leader can select, with its rewards before boosters.
struct MissionDto {
  int Id = 0;
  int DurationMinutes = 0;
  int RewardPoints = 0;
  int RewardExp = 0;
  int RewardsCount = 0;
  int RewardMaterialChance = 0;
  // The two bounds are stored as given; nothing in the record orders or clamps them.
  int RewardMaterialMin = 0;
  int RewardMaterialMax = 0;
  int Money = 0;
  int Gold = 0;
  int LeagueCurrency = 0;
  int SoloTokens = 0;
  int CityTokens = 0;
  int CityVouchers = 0;
  int CityOlymp = 0;
  int CityFans = 0;
  int CityBucks = 0;
  Network::Data::SharedList<PartyMissionTaskDto> AvailableTasks;

  static constexpr auto JsonFields() {
    using namespace data::json;
    using T = MissionDto;
    return Fields(
        Field<&T::Id>("Id"), Field<&T::DurationMinutes>("DurationMinutes"),
        Field<&T::RewardPoints>("RewardPoints"), Field<&T::RewardExp>("RewardExp"),
        Field<&T::RewardsCount>("RewardsCount"), Field<&T::RewardMaterialChance>("RewardMaterialChance"),
        Field<&T::RewardMaterialMin>("RewardMaterialMin"), Field<&T::RewardMaterialMax>("RewardMaterialMax"),
        Field<&T::Money>("Money"), Field<&T::Gold>("Gold"), Field<&T::LeagueCurrency>("LeagueCurrency"),
        Field<&T::SoloTokens>("SoloTokens"), Field<&T::CityTokens>("CityTokens"),
        Field<&T::CityVouchers>("CityVouchers"), Field<&T::CityOlymp>("CityOlymp"),
        Field<&T::CityFans>("CityFans"), Field<&T::CityBucks>("CityBucks"),
        Field<&T::AvailableTasks>("AvailableTasks"));
  }
};

// One member club with its current task and counters. The nullable flags
// count only when present and true.
struct PartyMemberDto {
  bool IsLeader = false;
  std::optional<engine::Guid> UserId;
  std::string TeamName;
  int LogoId = 0;
  float LogoColor = 0;
  float LogoSaturation = 0;
  // These flags have three states, and absent and false both mean locked. Testing only has_value()
  // would treat a present false as unlocked, while value_or(false) gives the intended reading.
  std::optional<bool> BoostUnlocked;
  std::optional<bool> BoostExpUnlocked;
  std::optional<bool> Stage2Unlocked;
  std::optional<bool> Stage3Unlocked;
  // An absent TaskId differs from an id of 0, so test for presence before comparing ids.
  // IsTaskCompleted is stored separately and is not derived from the counters below.
  std::optional<int> TaskId;
  bool IsTaskCompleted = false;
  // The eight counters have the names and order of those in PartyMissionTaskDto, but here they
  // hold the member's own counts. If the task has MatchWins = 3 and the member has MatchWins = 2,
  // one win is still missing.
  int Activities = 0;
  int MatchPlays = 0;
  int MatchWins = 0;
  int RatingMatchPlays = 0;
  int RatingMatchWins = 0;
  int TournamentPlays = 0;
  int TournamentWins = 0;
  int Goals = 0;

  static constexpr auto JsonFields() {
    using namespace data::json;
    using T = PartyMemberDto;
    return Fields(Field<&T::IsLeader>("IsLeader"), Field<&T::UserId>("UserId"),
                  Field<&T::TeamName>("TeamName"), Field<&T::LogoId>("LogoId"),
                  Field<&T::LogoColor>("LogoColor"), Field<&T::LogoSaturation>("LogoSaturation"),
                  Field<&T::BoostUnlocked>("BoostUnlocked"), Field<&T::BoostExpUnlocked>("BoostExpUnlocked"),
                  Field<&T::Stage2Unlocked>("Stage2Unlocked"), Field<&T::Stage3Unlocked>("Stage3Unlocked"),
                  Field<&T::TaskId>("TaskId"), Field<&T::IsTaskCompleted>("IsTaskCompleted"),
                  Field<&T::Activities>("Activities"), Field<&T::MatchPlays>("MatchPlays"),
                  Field<&T::MatchWins>("MatchWins"), Field<&T::RatingMatchPlays>("RatingMatchPlays"),
                  Field<&T::RatingMatchWins>("RatingMatchWins"),
                  Field<&T::TournamentPlays>("TournamentPlays"), Field<&T::TournamentWins>("TournamentWins"),
                  Field<&T::Goals>("Goals"));
  }
};

// The signed-in player's party. A record with no Name and an Invites list
// means the player is in no party; Invites then holds the invitations the
// player has received.
struct PartyDto {
  engine::Guid Id;
  int Points = 0;
  // A default record has an empty Name, so an absent name and an empty one look alike here.
  std::string Name;
  Network::Data::SharedList<PartyMemberDto> Members;
  // Uses the same invitation record as the captain party.
  Network::Data::SharedList<PartyInviteDto> Invites;
  // Value-initialised to 0, which is Leaderboard, so a record whose mode was never set reads as a
  // leaderboard week.
  PartyWeekModes WeekMode{};
  engine::DateTime EndAt;
  int MetaBoostChance = 0;
  int MetaBoostRevenue = 0;
  int MetaBoostReward = 0;
  int MetaBoostExpChance = 0;
  int MetaBoostExpReward = 0;
  std::optional<int> MissionId;
  // Unlike EndAt, which always holds some value, this can be absent and has to be checked before
  // use.
  std::optional<engine::DateTime> MissionEnd;
  Network::Data::SharedList<MissionDto> AllMissions;

  static constexpr auto JsonFields() {
    using namespace data::json;
    using T = PartyDto;
    return Fields(
        Field<&T::Id>("Id"), Field<&T::Points>("Points"), Field<&T::Name>("Name"),
        Field<&T::Members>("Members"), Field<&T::Invites>("Invites"), Field<&T::WeekMode>("WeekMode"),
        Field<&T::EndAt>("EndAt"), Field<&T::MetaBoostChance>("MetaBoostChance"),
        Field<&T::MetaBoostRevenue>("MetaBoostRevenue"), Field<&T::MetaBoostReward>("MetaBoostReward"),
        Field<&T::MetaBoostExpChance>("MetaBoostExpChance"),
        Field<&T::MetaBoostExpReward>("MetaBoostExpReward"), Field<&T::MissionId>("MissionId"),
        Field<&T::MissionEnd>("MissionEnd"), Field<&T::AllMissions>("AllMissions"));
  }
};

}  // namespace Network::Data::DataModels::Party

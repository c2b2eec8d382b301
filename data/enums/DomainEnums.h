/*
 * Gives each domain enum a fixed 32-bit number, a table pairing the numbers with text names, and
 * an EnumNames overload that hands out the table. Code that holds just an enum type calls
 * EnumNames with a value of it; the argument is not read, its type picks the overload, and lookup
 * finds the function through the enum's own namespace. HOCKEY_FLAG_SET comes after each enum
 * because it takes the declared type. Enum and table must change together: an enumerator added
 * without a row has a number but no name.
 */
#pragma once

#include <cstdint>
#include <span>

#include "data/enums/EnumFlags.h"
#include "data/json/EnumTable.h"

// Rarity, role, fit and skill vocabulary shared by the player, staff and
// consumable records. Rarity, Role, State, Skills, RewardType and
// EquipmentType are bit sets: a test for a member needs all of its bits.
namespace JQW::Domain::Models::Enums {

// The colour grades fill bits 0 to 6 and three markers sit at bits 29 to 31, so bits 7 to 28 have
// no name. Combining Blue and Violet gives 4 + 16 = 20, which no single grade uses.
enum class Rarity : std::int32_t {
  Gray = 1,
  Green = 2,
  Blue = 4,
  Yellow = 8,
  Violet = 16,
  Platinum = 32,
  Excellence = 64,
  Lvl15 = 536870912,
  EmptyEchelone = 1073741824,
  // Only the sign bit is set. The subtraction keeps the whole expression in a 32-bit int, since
  // 2147483648 does not fit one. The value is negative, so an ordered comparison puts Empty below
  // Gray although its bit is the highest.
  Empty = -2147483647 - 1,
};
// Rows are kept by hand in enumerator order. The array is inline constexpr, so the program shares
// one copy with static lifetime and a span over it never dangles.
inline constexpr data::json::EnumEntry<Rarity> kRarityNames[] = {{Rarity::Gray, "Gray"},
                                                                 {Rarity::Green, "Green"},
                                                                 {Rarity::Blue, "Blue"},
                                                                 {Rarity::Yellow, "Yellow"},
                                                                 {Rarity::Violet, "Violet"},
                                                                 {Rarity::Platinum, "Platinum"},
                                                                 {Rarity::Excellence, "Excellence"},
                                                                 {Rarity::Lvl15, "Lvl15"},
                                                                 {Rarity::EmptyEchelone, "EmptyEchelone"},
                                                                 {Rarity::Empty, "Empty"}};
constexpr std::span<const data::json::EnumEntry<Rarity>> EnumNames(Rarity) { return kRarityNames; }
HOCKEY_FLAG_SET(Rarity)

enum class Role : std::int32_t {
  MainTrainer = 1,
  GoalkeeperTrainer = 2,
  SecondTrainer = 4,
  Doctor = 8,
  GoalKeeper = 16,
  RightDefender = 32,
  LeftDefender = 64,
  CentralAttacker = 128,
  RightAttacker = 256,
  LeftAttacker = 512,
  // The union of the five skater positions: 32 + 64 + 128 + 256 + 512 = 992. GoalKeeper (16) is
  // left out, so code that wants everyone on the ice must add it.
  FieldPlayers = 992,
  // The union of the trainers and the doctor: 1 + 2 + 4 + 8 = 15. Direction matters in a member
  // test: Staff holds all bits of Doctor, but Doctor (8) does not hold all bits of Staff.
  Staff = 15,
  // In two's complement -1 has every bit set, so as a bit set this value contains all the roles
  // above, the two unions included.
  StudyAny = -1,
  // The next three values are also nearly full masks: -2 clears only bit 0, -3 only bit 1, and -4
  // both. They therefore overlap the ordinary roles, and telling one Study value from another
  // takes a comparison of the whole number.
  StudyAsPlayer = -2,
  StudyStaff = -3,
  StudyPlayer = -4,
};
inline constexpr data::json::EnumEntry<Role> kRoleNames[] = {
    {Role::MainTrainer, "MainTrainer"},     {Role::GoalkeeperTrainer, "GoalkeeperTrainer"},
    {Role::SecondTrainer, "SecondTrainer"}, {Role::Doctor, "Doctor"},
    {Role::GoalKeeper, "GoalKeeper"},       {Role::RightDefender, "RightDefender"},
    {Role::LeftDefender, "LeftDefender"},   {Role::CentralAttacker, "CentralAttacker"},
    {Role::RightAttacker, "RightAttacker"}, {Role::LeftAttacker, "LeftAttacker"},
    {Role::FieldPlayers, "FieldPlayers"},   {Role::Staff, "Staff"},
    {Role::StudyAny, "StudyAny"},           {Role::StudyAsPlayer, "StudyAsPlayer"},
    {Role::StudyStaff, "StudyStaff"},       {Role::StudyPlayer, "StudyPlayer"}};
constexpr std::span<const data::json::EnumEntry<Role>> EnumNames(Role) { return kRoleNames; }
HOCKEY_FLAG_SET(Role)

enum class State : std::int32_t {
  // Zero carries no bit, so masking cannot reveal it; None is recognised by comparing the whole
  // value with zero. It is also what a value-initialised State holds.
  None = 0,
  Reserve = 1,
  Own = 2,
  Suitable = 4,
  Unsuitable = 8,
};
inline constexpr data::json::EnumEntry<State> kStateNames[] = {{State::None, "None"},
                                                               {State::Reserve, "Reserve"},
                                                               {State::Own, "Own"},
                                                               {State::Suitable, "Suitable"},
                                                               {State::Unsuitable, "Unsuitable"}};
constexpr std::span<const data::json::EnumEntry<State>> EnumNames(State) { return kStateNames; }
HOCKEY_FLAG_SET(State)

enum class Skills : std::int32_t {
  Strength = 1,
  Stamina = 2,
  Agility = 4,
  Speed = 8,
  Balance = 16,
  PositionSelection = 32,
  Dribbling = 64,
  Control = 128,
  Pass = 256,
  FaceOff = 512,
  TouchThrow = 1024,
  WristThrow = 2048,
  PowerReception = 4096,
  PuckSelection = 8192,
  Discipline = 16384,
  StickPlay = 32768,
  TrapGame = 65536,
  ShieldsPlay = 131072,
  Reaction = 262144,
  Reliability = 524288,
  PhysicalForm = 1048576,
  // This bit and Attendance lie outside both unions below, so a loop or mask over FieldSkills or
  // GoalkeeperSkills passes them by.
  EnergyRecovery = 1073741824,
  Attendance = -2147483647 - 1,
  // Bits 0 to 14, Strength to Discipline, add up to 32767; PhysicalForm adds 1048576, giving
  // 1081343. The number is a literal, so a new field skill has to be added into it by hand.
  FieldSkills = 1081343,
  // StickPlay to Reliability are bits 15 to 19 and add up to 1015808; with PhysicalForm that makes
  // 2064384. PhysicalForm is the one skill in both unions, so adding their totals would count it
  // twice.
  GoalkeeperSkills = 2064384,
};
// The two unions have rows of their own after the single skills, so a combined number such as
// 1081343 also has an exact name.
inline constexpr data::json::EnumEntry<Skills> kSkillsNames[] = {
    {Skills::Strength, "Strength"},
    {Skills::Stamina, "Stamina"},
    {Skills::Agility, "Agility"},
    {Skills::Speed, "Speed"},
    {Skills::Balance, "Balance"},
    {Skills::PositionSelection, "PositionSelection"},
    {Skills::Dribbling, "Dribbling"},
    {Skills::Control, "Control"},
    {Skills::Pass, "Pass"},
    {Skills::FaceOff, "FaceOff"},
    {Skills::TouchThrow, "TouchThrow"},
    {Skills::WristThrow, "WristThrow"},
    {Skills::PowerReception, "PowerReception"},
    {Skills::PuckSelection, "PuckSelection"},
    {Skills::Discipline, "Discipline"},
    {Skills::StickPlay, "StickPlay"},
    {Skills::TrapGame, "TrapGame"},
    {Skills::ShieldsPlay, "ShieldsPlay"},
    {Skills::Reaction, "Reaction"},
    {Skills::Reliability, "Reliability"},
    {Skills::PhysicalForm, "PhysicalForm"},
    {Skills::EnergyRecovery, "EnergyRecovery"},
    {Skills::Attendance, "Attendance"},
    {Skills::FieldSkills, "FieldSkills"},
    {Skills::GoalkeeperSkills, "GoalkeeperSkills"}};
constexpr std::span<const data::json::EnumEntry<Skills>> EnumNames(Skills) { return kSkillsNames; }
HOCKEY_FLAG_SET(Skills)

enum class RewardType : std::int32_t {
  Achievement = 1,
  ClubEvent = 2,
  MatchWin = 4,
  MatchLost = 8,
  TournamentWin = 16,
  TournamentLost = 32,
  Rating = 64,
  VipLevel = 128,
  LeagueBattleBotWin = 256,
  LeagueBattlePlace = 512,
  RegularCups = 1024,
  RegularCupsWeek = 2048,
  LeagueCallTopLeagues = 4096,
  LeagueCallTopTeams = 8192,
  Promocode = 16384,
  Party = 32768,
  PartyWeek = 65536,
  PartyExpBoost = 131072,
  CapParty = 262144,
  // Sits alone on the sign bit, away from the run of bits 0 to 18, and is negative when read as a
  // plain integer.
  AdminCompensation = -2147483647 - 1,
};
inline constexpr data::json::EnumEntry<RewardType> kRewardTypeNames[] = {
    {RewardType::Achievement, "Achievement"},
    {RewardType::ClubEvent, "ClubEvent"},
    {RewardType::MatchWin, "MatchWin"},
    {RewardType::MatchLost, "MatchLost"},
    {RewardType::TournamentWin, "TournamentWin"},
    {RewardType::TournamentLost, "TournamentLost"},
    {RewardType::Rating, "Rating"},
    {RewardType::VipLevel, "VipLevel"},
    {RewardType::LeagueBattleBotWin, "LeagueBattleBotWin"},
    {RewardType::LeagueBattlePlace, "LeagueBattlePlace"},
    {RewardType::RegularCups, "RegularCups"},
    {RewardType::RegularCupsWeek, "RegularCupsWeek"},
    {RewardType::LeagueCallTopLeagues, "LeagueCallTopLeagues"},
    {RewardType::LeagueCallTopTeams, "LeagueCallTopTeams"},
    {RewardType::Promocode, "Promocode"},
    {RewardType::Party, "Party"},
    {RewardType::PartyWeek, "PartyWeek"},
    {RewardType::PartyExpBoost, "PartyExpBoost"},
    {RewardType::CapParty, "CapParty"},
    {RewardType::AdminCompensation, "AdminCompensation"}};
constexpr std::span<const data::json::EnumEntry<RewardType>> EnumNames(RewardType) {
  return kRewardTypeNames;
}
HOCKEY_FLAG_SET(RewardType)

enum class EquipmentType : std::int32_t {
  // Both kinds together make 3, which has no row in the table below.
  Boots = 1,
  Gloves = 2,
};
inline constexpr data::json::EnumEntry<EquipmentType> kEquipmentTypeNames[] = {
    {EquipmentType::Boots, "Boots"}, {EquipmentType::Gloves, "Gloves"}};
constexpr std::span<const data::json::EnumEntry<EquipmentType>> EnumNames(EquipmentType) {
  return kEquipmentTypeNames;
}
HOCKEY_FLAG_SET(EquipmentType)

}  // namespace JQW::Domain::Models::Enums

/*
 * Pairs each enumeration with a constexpr table of its names and an EnumNames overload that
 * returns the table as a span. The overload uses only the type of its argument, not the value, so
 * generic code can reach the right table by overload resolution. Nothing ties a table to its
 * enumeration at compile time: a new enumerator needs its own row as well.
 */
#pragma once

#include <cstdint>
#include <span>

#include "data/enums/EnumFlags.h"
#include "data/json/EnumTable.h"

// City buildings, union kinds, promo-code rewards and the league standing.
namespace Network::Data::Enums {

// Numbering starts at 1, so a value-initialised BuildingType is none of the named buildings.
enum class BuildingType : std::int32_t {
  Arena = 1,
  Shop = 2,
  CashBox = 3,
  Bank = 4,
  Headquarter = 5,
  HallOfFame = 6,
  Olymp = 7,
};
inline constexpr data::json::EnumEntry<BuildingType> kBuildingTypeNames[] = {
    {BuildingType::Arena, "Arena"},
    {BuildingType::Shop, "Shop"},
    {BuildingType::CashBox, "CashBox"},
    {BuildingType::Bank, "Bank"},
    {BuildingType::Headquarter, "Headquarter"},
    {BuildingType::HallOfFame, "HallOfFame"},
    {BuildingType::Olymp, "Olymp"}};
// The span refers to a namespace-scope constant, so it stays valid for the whole run.
constexpr std::span<const data::json::EnumEntry<BuildingType>> EnumNames(BuildingType) {
  return kBuildingTypeNames;
}

enum class GlobalInviteTypes : std::int32_t {
  League = 0,
  Party = 1,
  CaptainParty = 2,
};
inline constexpr data::json::EnumEntry<GlobalInviteTypes> kGlobalInviteTypesNames[] = {
    {GlobalInviteTypes::League, "League"},
    {GlobalInviteTypes::Party, "Party"},
    {GlobalInviteTypes::CaptainParty, "CaptainParty"}};
constexpr std::span<const data::json::EnumEntry<GlobalInviteTypes>> EnumNames(GlobalInviteTypes) {
  return kGlobalInviteTypesNames;
}

// Zero is a real kind here: a value-initialised reward type reads as Player, not as "none".
enum class RewardPromocodeRewardType : std::int32_t {
  Player = 0,
  Money = 1,
  Gold = 2,
  CityTokens = 3,
  SoloTokens = 4,
  CityVouchers = 5,
  PartyMaterial = 6,
};
inline constexpr data::json::EnumEntry<RewardPromocodeRewardType> kRewardPromocodeRewardTypeNames[] = {
    {RewardPromocodeRewardType::Player, "Player"},
    {RewardPromocodeRewardType::Money, "Money"},
    {RewardPromocodeRewardType::Gold, "Gold"},
    {RewardPromocodeRewardType::CityTokens, "CityTokens"},
    {RewardPromocodeRewardType::SoloTokens, "SoloTokens"},
    {RewardPromocodeRewardType::CityVouchers, "CityVouchers"},
    {RewardPromocodeRewardType::PartyMaterial, "PartyMaterial"}};
constexpr std::span<const data::json::EnumEntry<RewardPromocodeRewardType>> EnumNames(
    RewardPromocodeRewardType) {
  return kRewardPromocodeRewardTypeNames;
}

// Six single bits and three unions of them: IsStaff is 16 + 32 = 48, InLeague is 8 + 16 + 32 = 56
// and NotInLeague is 1 + 2 + 4 = 7. InLeague and NotInLeague share no bit, so a single-bit state
// falls in exactly one of them.
enum class UserLeagueState : std::int32_t {
  NotAvailable = 1,
  ExitPenalty = 2,
  Available = 4,
  Participant = 8,
  Assistant = 16,
  Captain = 32,
  // HasFlag(Captain, IsStaff) is false, because 32 & 48 gives 32 and not 48. Whether a state is
  // one of the staff is asked the other way round, HasFlag(IsStaff, state), or by checking that
  // state & IsStaff is not zero.
  IsStaff = 48,
  InLeague = 56,
  NotInLeague = 7,
};
inline constexpr data::json::EnumEntry<UserLeagueState> kUserLeagueStateNames[] = {
    {UserLeagueState::NotAvailable, "NotAvailable"}, {UserLeagueState::ExitPenalty, "ExitPenalty"},
    {UserLeagueState::Available, "Available"},       {UserLeagueState::Participant, "Participant"},
    {UserLeagueState::Assistant, "Assistant"},       {UserLeagueState::Captain, "Captain"},
    {UserLeagueState::IsStaff, "IsStaff"},           {UserLeagueState::InLeague, "InLeague"},
    {UserLeagueState::NotInLeague, "NotInLeague"}};
constexpr std::span<const data::json::EnumEntry<UserLeagueState>> EnumNames(UserLeagueState) {
  return kUserLeagueStateNames;
}
// Stands in the enumeration's own namespace so that argument-dependent lookup finds the operators
// and HasFlag from other namespaces.
HOCKEY_FLAG_SET(UserLeagueState)

}  // namespace Network::Data::Enums

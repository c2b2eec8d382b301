/*
 * Defines the week modes and reward currencies that the party records share with the shop lots,
 * each with a table that ties its values to their text names. An EnumNames overload per enum hands
 * out the matching table, chosen by argument type.
 */
#pragma once

#include <cstdint>
#include <span>

#include "data/enums/EnumFlags.h"
#include "data/json/EnumTable.h"

namespace Network::Data::DataModels::Party {

// What the current week of a party or captain party is about.
enum class PartyWeekModes : std::uint8_t {
  // The numbers are explicit and leave a gap after 1, so the values cannot be used as array
  // indexes.
  Leaderboard = 0,
  RushLike = 1,
  CapParty = 10,
  CapRegularka = 11,
};
inline constexpr data::json::EnumEntry<PartyWeekModes> kPartyWeekModesNames[] = {
    {PartyWeekModes::Leaderboard, "Leaderboard"},
    {PartyWeekModes::RushLike, "RushLike"},
    {PartyWeekModes::CapParty, "CapParty"},
    {PartyWeekModes::CapRegularka, "CapRegularka"}};
// The unnamed parameter only selects the overload. The span refers to an array with static
// storage, so it stays valid for the whole run.
constexpr std::span<const data::json::EnumEntry<PartyWeekModes>> EnumNames(PartyWeekModes) {
  return kPartyWeekModesNames;
}

// The currencies of a reward, as bits.
enum class CurrencyType : std::int32_t {
  // Each value is a separate bit, so Money and League combine to 9 without loss. A new currency
  // takes the next free power of two, 8192, and needs a row in the name table, which lists single
  // bits only.
  Money = 1,
  Gold = 2,
  Real = 4,
  League = 8,
  Season = 16,
  CityCurrency = 32,
  CityTokens = 64,
  CityFans = 128,
  CityOlymp = 256,
  PartyMaterial = 512,
  CaptainExp = 1024,
  SoloTokens = 2048,
  CareerCurrency = 4096,
};
inline constexpr data::json::EnumEntry<CurrencyType> kCurrencyTypeNames[] = {
    {CurrencyType::Money, "Money"},
    {CurrencyType::Gold, "Gold"},
    {CurrencyType::Real, "Real"},
    {CurrencyType::League, "League"},
    {CurrencyType::Season, "Season"},
    {CurrencyType::CityCurrency, "CityCurrency"},
    {CurrencyType::CityTokens, "CityTokens"},
    {CurrencyType::CityFans, "CityFans"},
    {CurrencyType::CityOlymp, "CityOlymp"},
    {CurrencyType::PartyMaterial, "PartyMaterial"},
    {CurrencyType::CaptainExp, "CaptainExp"},
    {CurrencyType::SoloTokens, "SoloTokens"},
    {CurrencyType::CareerCurrency, "CareerCurrency"}};
constexpr std::span<const data::json::EnumEntry<CurrencyType>> EnumNames(CurrencyType) {
  return kCurrencyTypeNames;
}
HOCKEY_FLAG_SET(CurrencyType)

}  // namespace Network::Data::DataModels::Party

/*
 * Carries the olymp state of the city and, in a derived record, the same state together with a
 * match outcome. The derived record inherits the state members, so code that takes the state by
 * reference can be handed a match answer directly. Each struct binds its members to JSON names in
 * its own JsonFields list.
 */
#pragma once

#include <optional>

#include "data/records/city/CityDto.h"
#include "data/json/Fields.h"
#include "data/records/RecordSupport.h"
#include "engine/types/DateTime.h"

namespace Network::Data {

// The city olymp state.
struct CityOlympInfoResponse {
  int OlympTokens = 0;
  // Both lists are shared pointers and start out null, which is different from an empty list; test
  // the pointer before walking one.
  Network::Data::SharedList<int> OlympLastBot;
  Network::Data::SharedList<Network::Data::DataModels::CityOlympBot> CityOlympBots;
  int MaxBot = 0;
  // The new level of the olymp building, when it changed.
  std::optional<int> BuildingLevel;
  std::optional<engine::DateTime> OlympNextTokenTime;

  static constexpr auto JsonFields() {
    using namespace data::json;
    using T = CityOlympInfoResponse;
    return Fields(Field<&T::OlympTokens>("OlympTokens"), Field<&T::OlympLastBot>("OlympLastBot"),
                  Field<&T::CityOlympBots>("CityOlympBots"), Field<&T::MaxBot>("MaxBot"),
                  Field<&T::BuildingLevel>("BuildingLevel"),
                  Field<&T::OlympNextTokenTime>("OlympNextTokenTime"));
  }
};

// The answer of a city olymp match: the olymp state first, then the match.
struct CityOlympMatchResult : CityOlympInfoResponse {
  bool IsWin = false;
  int Goals = 0;
  int GoalsPassed = 0;
  bool IsBullites = false;
  int GainedReward = 0;
  double TeamPower = 0;
  double BotPower = 0;

  static constexpr auto JsonFields() {
    using namespace data::json;
    using T = CityOlympMatchResult;
    using B = CityOlympInfoResponse;
    // This function hides the base's JsonFields instead of extending it, so the six state fields
    // are listed again. A field added to the base has to be added here too, or the match answer
    // will not carry it.
    return Fields(Field<&B::OlympTokens>("OlympTokens"), Field<&B::OlympLastBot>("OlympLastBot"),
                  Field<&B::CityOlympBots>("CityOlympBots"), Field<&B::MaxBot>("MaxBot"),
                  Field<&B::BuildingLevel>("BuildingLevel"),
                  Field<&B::OlympNextTokenTime>("OlympNextTokenTime"), Field<&T::IsWin>("IsWin"),
                  Field<&T::Goals>("Goals"), Field<&T::GoalsPassed>("GoalsPassed"),
                  Field<&T::IsBullites>("IsBullites"), Field<&T::GainedReward>("GainedReward"),
                  Field<&T::TeamPower>("TeamPower"), Field<&T::BotPower>("BotPower"));
  }
};

}  // namespace Network::Data

/*
 * Defines plain value records for city answers and binds their members to JSON names through
 * JsonFields. The records have no behaviour of their own; a member that is not listed in
 * JsonFields stays out of the JSON mapping.
 */
#pragma once

#include "data/json/Fields.h"
#include "engine/types/DateTime.h"

// The small answers of the city's arena, token and income requests.
namespace Network::Data::DataModels {

struct CityGainTokensResponse {
  int CurValue = 0;
  // Not optional, so the record itself cannot express a missing time; a default DateTime is all
  // that marks an unfilled one.
  engine::DateTime NextAt;

  static constexpr auto JsonFields() {
    using namespace data::json;
    return Fields(Field<&CityGainTokensResponse::CurValue>("CurValue"),
                  Field<&CityGainTokensResponse::NextAt>("NextAt"));
  }
};

struct CityMatchResult {
  int Goals = 0;
  int GoalsPassed = 0;

  static constexpr auto JsonFields() {
    using namespace data::json;
    return Fields(Field<&CityMatchResult::Goals>("Goals"),
                  Field<&CityMatchResult::GoalsPassed>("GoalsPassed"));
  }
};

struct IncomeCollectResponse {
  int CityCurrency = 0;
  int CityFans = 0;
  int OlympCurrency = 0;
  // The building's uncollected income after the collection.
  int NewIncome = 0;
  int CareerCurrency = 0;
  int IncomeCollected = 0;

  static constexpr auto JsonFields() {
    using namespace data::json;
    using T = IncomeCollectResponse;
    // The quoted strings are the names in the JSON, so renaming a member must leave its string
    // alone.
    return Fields(Field<&T::CityCurrency>("CityCurrency"), Field<&T::CityFans>("CityFans"),
                  Field<&T::OlympCurrency>("OlympCurrency"), Field<&T::NewIncome>("NewIncome"),
                  Field<&T::CareerCurrency>("CareerCurrency"), Field<&T::IncomeCollected>("IncomeCollected"));
  }
};

}  // namespace Network::Data::DataModels

#pragma once

#include <optional>

#include "data/json/Fields.h"
#include "data/records/RewardRecords.h"
#include "engine/types/DateTime.h"

namespace Network::Admin {

// A compensation for every team active in a period: only the count of its
// receivers (JustCount), or the grant itself. An absent bound leaves that
// side of the period open.
struct AdminCompensationRequest {
  bool JustCount = false;
  std::optional<engine::DateTime> ActiveSince;
  std::optional<engine::DateTime> ActiveBefore;
  JQW::Application::Managers::DTOs::ChangeCurrencyDto ChangeCurrency;

  static constexpr auto JsonFields() {
    using namespace data::json;
    using T = AdminCompensationRequest;
    return Fields(Field<&T::JustCount>("JustCount"), Field<&T::ActiveSince>("ActiveSince"),
                  Field<&T::ActiveBefore>("ActiveBefore"), Field<&T::ChangeCurrency>("ChangeCurrency"));
  }
};

}  // namespace Network::Admin

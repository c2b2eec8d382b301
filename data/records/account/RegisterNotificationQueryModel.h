#pragma once

#include <string>

#include "data/json/Fields.h"

namespace BrelloqDraskel::Data::QueryModels {

// The device's push token; IsRus when the system language is Russian or Belarusian.
struct RegisterNotificationQueryModel {
  std::string Token;
  bool IsRus = false;

  static constexpr auto JsonFields() {
    using namespace data::json;
    using T = RegisterNotificationQueryModel;
    return Fields(Field<&T::Token>("Token"), Field<&T::IsRus>("IsRus"));
  }
};

}  // namespace BrelloqDraskel::Data::QueryModels

/*
 * Carries a VIP level and its experience figures as optional numbers tied to JSON keys.
 */
#pragma once

#include <optional>

#include "data/json/Fields.h"

namespace Network::Data {

// The payload of the hub message "UpdateVipStatus".
struct UpdateVipStatusMessage {
  // An empty value means the level was not given, which differs from level 0.
  std::optional<int> CurrentLevel;
  std::optional<int> Experience;
  std::optional<int> NextLevelExp;

  static constexpr auto JsonFields() {
    using namespace data::json;
    using T = UpdateVipStatusMessage;
    return Fields(Field<&T::CurrentLevel>("CurrentLevel"), Field<&T::Experience>("Experience"),
                  Field<&T::NextLevelExp>("NextLevelExp"));
  }
};

}  // namespace Network::Data

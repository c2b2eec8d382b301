/*
 * Holds the token counts and the next token time as optionals, listed for JSON in JsonFields().
 */
#pragma once

#include <optional>

#include "data/json/Fields.h"
#include "engine/types/DateTime.h"

namespace Network::Data::ResultModels::Dtos {

// The reply of the solo-token refresh.
struct SoloTokensInfo {
  // Empty is distinct from 0: test the optional before use, or a missing count would pass for
  // having no tokens.
  std::optional<int> CurrentSingleModeTokens;
  std::optional<int> CurrentSingleModeTokensPayed;
  std::optional<engine::DateTime> SingleModeNextTokenTime;

  static constexpr auto JsonFields() {
    using namespace data::json;
    using T = SoloTokensInfo;
    return Fields(Field<&T::CurrentSingleModeTokens>("CurrentSingleModeTokens"),
                  Field<&T::CurrentSingleModeTokensPayed>("CurrentSingleModeTokensPayed"),
                  Field<&T::SingleModeNextTokenTime>("SingleModeNextTokenTime"));
  }
};

}  // namespace Network::Data::ResultModels::Dtos

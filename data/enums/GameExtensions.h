#pragma once

#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "data/enums/DomainEnums.h"
#include "engine/text/FormatArg.h"

namespace engine {
class Component;
}

// Localised texts from any component and the index of a rarity.
class GameExtensions {
 public:
  // `holder` is not used; the call reads as a member of the component.
  static std::string GetLocaleText(const engine::Component& holder, std::string_view localeKey);
  static std::string GetLocaleText(const engine::Component& holder, std::string_view localeKey,
                                   std::span<const engine::FormatArg> args);
  static std::string GetLocaleText(const engine::Component& holder, std::string_view localeKey,
                                   std::initializer_list<engine::FormatArg> args) {
    return GetLocaleText(holder, localeKey, std::span<const engine::FormatArg>(args.begin(), args.size()));
  }

  // Gray 0, Green 1 ... Excellence 6. Anything else, combinations of flags
  // included, throws std::out_of_range naming the parameter "rarity" and the value.
  static int ToIdx(JQW::Domain::Models::Enums::Rarity rarity);
  // The same index, or nothing for a value outside the table: for rarities
  // that come from the server.
  static std::optional<int> TryToIdx(JQW::Domain::Models::Enums::Rarity rarity);
};

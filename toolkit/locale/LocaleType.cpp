#include "toolkit/locale/LocaleType.h"

#include <array>

namespace ZRTools::Localization {
namespace {
constexpr std::array<std::string_view, 9> kNames = {"EN", "RU", "DE", "CS", "SV", "FR", "FI", "ZH", "None"};
}  // namespace

std::string_view ToString(LocaleType type) {
  const auto index = static_cast<std::size_t>(type);
  return index < kNames.size() ? kNames[index] : std::string_view();
}

std::optional<LocaleType> LocaleTypeFromName(std::string_view name) {
  for (std::size_t i = 0; i < kNames.size(); ++i) {
    if (kNames[i] == name) return static_cast<LocaleType>(i);
  }
  return std::nullopt;
}

}  // namespace ZRTools::Localization

/*
 * Forwards text lookups to the shared LocaleManager instance and turns a rarity into a zero-based
 * index. The index table lives in TryToIdx alone; ToIdx calls it and turns an empty result into an
 * exception, so the two cannot disagree.
 */
#include "data/enums/GameExtensions.h"

#include <stdexcept>
#include <string>

#include "toolkit/locale/LocaleManager.h"

using ZRTools::Localization::LocaleManager;
using Rarity = JQW::Domain::Models::Enums::Rarity;

std::string GameExtensions::GetLocaleText(const engine::Component&, std::string_view localeKey) {
  return LocaleManager::Instance().GetText(localeKey);
}

std::string GameExtensions::GetLocaleText(const engine::Component&, std::string_view localeKey,
                                          std::span<const engine::FormatArg> args) {
  return LocaleManager::Instance().GetText(localeKey, args);
}

std::optional<int> GameExtensions::TryToIdx(Rarity rarity) {
  switch (rarity) {
    case Rarity::Gray: return 0;
    case Rarity::Green: return 1;
    case Rarity::Blue: return 2;
    case Rarity::Yellow: return 3;
    case Rarity::Violet: return 4;
    case Rarity::Platinum: return 5;
    case Rarity::Excellence: return 6;
    default: return std::nullopt;
  }
}

int GameExtensions::ToIdx(Rarity rarity) {
  // The test is on the optional, not on the number in it, so Gray with index 0 is returned and
  // does not reach the throw.
  if (auto index = TryToIdx(rarity)) return *index;
  throw std::out_of_range(
      "Specified argument was out of the range of valid values. (Parameter 'rarity')"
      " Actual value was " +
      std::to_string(static_cast<int>(rarity)) + ".");
}

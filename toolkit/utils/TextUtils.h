#pragma once

#include <cstdint>
#include <string>

namespace ZRTools::Localization {
class LocaleManager;
}

namespace ZRTools::Utils {

class TextUtils {
 public:
  // Below a million the plain number; otherwise the localised million text,
  // followed by the thousand text when a thousand or more remains
  // ("game.common.million", "game.common.thousand").
  static std::string GetFormatedPrice(std::int32_t size);
  static std::string GetFormatedPrice(std::int32_t size, const Localization::LocaleManager& locale);
};

}  // namespace ZRTools::Utils

#pragma once

#include <cstdint>
#include <string_view>

#include "toolkit/utils/Color32.h"

namespace ZRTools::Utils {

class ColorUtils {
 public:
  // "#RRGGBB", "0xRRGGBBAA" and the like: every "0x" and "#" is removed, the
  // first three digit pairs are red, green and blue, and a fourth pair is alpha
  // when exactly eight characters remain. A text without six hexadecimal
  // digits gives white and a warning.
  static Color32 ConvertHexToColor(std::string_view hex);
  // 0xAARRGGBB.
  static Color32 ConvertUintToColor(std::uint32_t aCol);
};

}  // namespace ZRTools::Utils

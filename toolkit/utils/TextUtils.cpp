/*
 * Writes a price in full below a million and as localised million and thousand texts from there
 * on.
 */
#include "toolkit/utils/TextUtils.h"

#include "toolkit/locale/LocaleManager.h"

namespace ZRTools::Utils {

std::string TextUtils::GetFormatedPrice(std::int32_t size) {
  return GetFormatedPrice(size, Localization::LocaleManager::Instance());
}

std::string TextUtils::GetFormatedPrice(std::int32_t size, const Localization::LocaleManager& locale) {
  if (size < 1'000'000) return std::to_string(size);
  // 2'345'678 passes 2 here and 345 to the thousand text; the last 678 is dropped.
  std::string text = locale.GetText("game.common.million", {size / 1'000'000});
  const std::int32_t remainder = size % 1'000'000;
  if (remainder < 1'000) return text;
  return text + " " + locale.GetText("game.common.thousand", {remainder / 1'000});
}

}  // namespace ZRTools::Utils

/*
 * Turns hexadecimal text or a packed integer into a four-channel colour; text is stripped of its
 * prefixes first and then read pair by pair.
 */
#include "toolkit/utils/ColorUtils.h"

#include <optional>
#include <string>

#include "engine/log/Log.h"

namespace ZRTools::Utils {
namespace {

// Reads text[at] and text[at + 1] unchecked, so the caller must ensure both exist. "1f" gives 1 *
// 16 + 15 = 31.
std::optional<std::uint8_t> HexPair(std::string_view text, std::size_t at) {
  auto digit = [](char c) -> int {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
  };
  const int high = digit(text[at]);
  const int low = digit(text[at + 1]);
  if (high < 0 || low < 0) return std::nullopt;
  return static_cast<std::uint8_t>(high * 16 + low);
}

std::string WithoutPrefixes(std::string_view hex) {
  std::string text(hex);
  // The search restarts after each removal, so a "0x" formed by joining the rest goes too: "00xx"
  // ends up empty.
  for (std::size_t at; (at = text.find("0x")) != std::string::npos;) text.erase(at, 2);
  std::erase(text, '#');
  return text;
}

}  // namespace

Color32 ColorUtils::ConvertHexToColor(std::string_view hex) {
  const std::string text = WithoutPrefixes(hex);
  if (text.size() >= 6) {
    const auto r = HexPair(text, 0);
    const auto g = HexPair(text, 2);
    const auto b = HexPair(text, 4);
    std::optional<std::uint8_t> a = std::uint8_t{255};
    // With seven characters, or more than eight, the extra ones are ignored and alpha stays 255.
    if (text.size() == 8) a = HexPair(text, 6);
    if (r && g && b && a) return Color32{*r, *g, *b, *a};
  }
  engine::Log::Warning(fmt::format("ColorUtils: \"{}\" is not a hexadecimal colour; white is used", hex));
  return Color32{};
}

Color32 ColorUtils::ConvertUintToColor(std::uint32_t aCol) {
  // Each cast keeps the low eight bits: 0x80FF0000 gives alpha 128, red 255, green and blue 0.
  return Color32{static_cast<std::uint8_t>(aCol >> 16), static_cast<std::uint8_t>(aCol >> 8),
                 static_cast<std::uint8_t>(aCol), static_cast<std::uint8_t>(aCol >> 24)};
}

}  // namespace ZRTools::Utils

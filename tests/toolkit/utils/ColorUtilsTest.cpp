/*
 * Checks hex texts and packed values against the colours they must become, with unreadable text
 * giving opaque white and one warning each.
 */
#include <gtest/gtest.h>

#include <string>

#include "tests/toolkit/LogCapture.h"
#include "toolkit/utils/ColorUtils.h"

namespace ZRTools::Utils {
namespace {

// Six digits leave alpha at 255, a seventh digit is dropped, and stacked # and 0x prefixes are
// skipped.
TEST(ColorUtils, HexTexts) {
  const std::pair<const char*, Color32> cases[] = {
      {"#FF000080", {255, 0, 0, 128}},      {"0x00FF00", {0, 255, 0, 255}},
      {"1a2B3c", {0x1a, 0x2b, 0x3c, 255}},  {"#0x#12345678", {0x12, 0x34, 0x56, 0x78}},
      {"1234567", {0x12, 0x34, 0x56, 255}},
  };
  for (const auto& [text, expected] : cases) EXPECT_EQ(ColorUtils::ConvertHexToColor(text), expected) << text;
}

TEST(ColorUtils, BadHexGivesWhiteAndWarns) {
  toolkit_test::LogCapture log;
  for (const char* text : {"", "#FFF", "GG0000", "#12345Z78"}) {
    EXPECT_EQ(ColorUtils::ConvertHexToColor(text), (Color32{255, 255, 255, 255})) << text;
  }
  EXPECT_EQ(log.Warnings().size(), 4u);
}

TEST(ColorUtils, PackedArgb) {
  // Alpha is the top byte: 80, then FF, 20, 10.
  EXPECT_EQ(ColorUtils::ConvertUintToColor(0x80FF2010u), (Color32{0xFF, 0x20, 0x10, 0x80}));
}

}  // namespace
}  // namespace ZRTools::Utils

/*
 * Tests the chat text filter and the choice of an equipment state from level thresholds. Both are
 * reached through static methods: the filter tests need no setup, whereas the state tables outlast
 * a test and have to be reset.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/TestDriver.h"
#include "shell/settings/UISettings.h"

namespace {

using Tamvire::Game::UISettings;
using BrelloqDraskel::Data::InfoModels::EquipmentViewInfoModel;
using BrelloqDraskel::Data::InfoModels::EquipmentViewRangeInfoModel;

TEST(UISettings, RemoveEmojiKeepsSingleUnitsAndSupportedEmoji) {
  struct Case {
    const char* name;
    std::string input, output;
  };
  // Text is judged by whole user-perceived characters: one that is a single UTF-16 unit or a
  // supported emoji stays, anything else goes whole. So e with a combining accent is two units and
  // vanishes with its letter, as does CR LF. Removing something can bring neighbours together into
  // a new pair, as when CR, a bad byte and LF leave just LF. The invalid-bytes literal is split
  // because b and c would otherwise be read as further hex digits.
  const std::vector<Case> cases = {
      {"letters and blanks", "Hello world", "Hello world"},
      {"Cyrillic", "\u041f\u0440\u0438\u0432\u0435\u0442", "\u041f\u0440\u0438\u0432\u0435\u0442"},
      {"digits and punctuation", "12:30, ok?!", "12:30, ok?!"},
      {"one-unit symbol", "sad \u2639", "sad \u2639"},
      {"unsupported emoji", "a\U0001F680b", "ab"},
      {"astral letter", "x\U0001D400y", "xy"},
      {"combining mark", "e\u0301a", "a"},
      {"skin tone on a supported emoji", "\U0001F602\U0001F3FD!", "!"},
      {"joined sequence", "\U0001F468\u200D\U0001F469\u200D\U0001F467.", "."},
      {"flag", "\U0001F1F7\U0001F1FA-", "-"},
      {"variation selector", "\u2639\uFE0F", ""},
      {"empty", "", ""},
      {"invalid bytes", "a\xff\xfe" "b\xe2\x82" "c", "abc"},
      {"a real replacement character", "\xEF\xBF\xBD", "\xEF\xBF\xBD"},
      {"CR LF", "a\r\nb", "ab"},
      {"lone line feed", "a\nb", "a\nb"},
      {"CR and LF joined by a dropped invalid byte", "\r\xff\n", "\n"},
      {"CR and LF joined by a dropped emoji", "\r\U0001F680\n", "\n"},
      {"CR, CR LF, LF", "ok\r\r\n\nok", "ok\nok"},
      {"two CRs and an LF joined by a dropped byte", "\r\r\xff\n!", "\n!"},
      {"jamo joined by a dropped emoji", "\u1100\U0001F680\u1161", "\u1100"},
      {"lone combining mark after a line feed", "\n\u0301", "\n\u0301"},
      {"supported emoji and a joiner", "\U0001F60A\r\n\u200D!", "\U0001F60A!"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(UISettings::RemoveEmoji(c.input), c.output) << c.name;
    // The output must already be a fixed point, which fails if a removal leaves behind a newly
    // joined pair.
    EXPECT_EQ(UISettings::RemoveEmoji(c.output), c.output) << c.name << ", second pass";
  }

  std::string all;
  for (auto emoji : UISettings::SupportedEmoji()) all += emoji;
  EXPECT_EQ(UISettings::RemoveEmoji(all), all);
  EXPECT_EQ(UISettings::RemoveEmoji("hi \U0001F60A\U0001F923 \U0001F641"), "hi \U0001F60A\U0001F923 \U0001F641");
  EXPECT_EQ(UISettings::RemoveNonChat("\U0001F680 as is"), "\U0001F680 as is");
}

EquipmentViewInfoModel View(int maxLevel, std::string op, std::vector<int> thresholds) {
  EquipmentViewInfoModel info;
  info.MaxLevel = maxLevel;
  info.OP = std::move(op);
  info.Range = std::make_shared<std::vector<EquipmentViewRangeInfoModel>>();
  for (int t : thresholds) info.Range->push_back({{t}});
  return info;
}

TEST(UISettings, EquipmentStatesComeFromTheSignInTables) {
  engine::TestDriver driver;
  UISettings::ResetForTests();
  EXPECT_EQ(UISettings::GetEquipmentState(12, 10), 0) << "before sign-in";
  // Both entries have maximum level 10 and the first one wins. For level 5, "gte" with 1, 5, 10
  // last matches at index 1, the expected state; "gt" with 0, 1, 2 would have given 2. Level 12
  // passes all three and gives 2.
  UISettings::SetViewDataEquipment({View(10, "gte", {1, 5, 10}), View(10, "gt", {0, 1, 2})});
  EXPECT_EQ(UISettings::GetEquipmentState(5, 10), 1);
  EXPECT_EQ(UISettings::GetEquipmentState(12, 10), 2);
  EXPECT_EQ(UISettings::GetEquipmentState(12, 20), 0) << "a maximum level the server did not list";
  // The equipment table does not feed the building look-up, which stays at 0.
  EXPECT_EQ(UISettings::GetBuildingState(12, 10), 0);
  // A later table replaces the whole earlier one.
  UISettings::SetViewDataEquipment({View(20, "gt", {1, 5})});
  EXPECT_EQ(UISettings::GetEquipmentState(12, 10), 0);
  EXPECT_EQ(UISettings::GetEquipmentState(12, 20), 1);
  UISettings::ResetForTests();
}

}  // namespace

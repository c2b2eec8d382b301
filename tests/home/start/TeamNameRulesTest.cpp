/*
 * Checks the character rules for club names in two forms: the filter that judges one typed
 * character against the text so far, and the list that a finished name is compared with. The two
 * do not agree on everything: a Greek letter or a tab passes the filter but fails AllValid.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/ui/TextClasses.h"
#include "home/start/TeamNameRules.h"

namespace {

using Tamvire::Game::Start::TeamNameRules;

// One typed character, the text it meets and the insertion index, with the verdict for each
// setting of the filter's last argument. Only rows that type a blank differ between the two.
struct FilterRow {
  char32_t c;
  std::string text;
  int index;
  bool kept;        // with the blank rules (team creation)
  bool keptRename;  // without them (the rename popup)
};

TEST(TeamNameRules, TypingFilterOfBothScreens) {
  const FilterRow rows[] = {
      {U'W', "", 0, true, true},
      {U'ж', "Ак", 2, true, true},
      {U'Ё', "", 0, true, true},
      {U'λ', "Ome", 3, true, true},  // any script's letter passes the filter
      {U'7', "Club", 4, true, true},
      {U'!', "Go", 2, true, true},
      {U'-', "Ice", 3, true, true},
      {U'|', "Ice", 3, true, true},
      {U'[', "Ice", 3, false, false},
      {U']', "Ice", 3, false, false},
      {U',', "Ice", 3, false, false},
      {U'?', "Ice", 3, false, false},
      {U'+', "Ice", 3, false, false},
      {U'@', "Ice", 3, false, false},
      {U'😀', "Ice", 3, false, false},
      {U' ', "", 0, false, true},
      {U' ', "Ice", 3, true, true},
      {U' ', "Ice ", 4, false, true},
      // The whole text's last character counts, not the one before the insertion point.
      {U' ', "Ice W", 3, true, true},
      {U' ', "Ice ", 1, false, true},
      {U'\t', "Ice", 3, true, true},
  };
  for (const FilterRow& row : rows) {
    const std::string label = engine::EncodeUtf8(row.c) + " after \"" + row.text + "\" at " + std::to_string(row.index);
    // A kept character comes back unchanged and a refused one comes back as U'\0'.
    EXPECT_EQ(TeamNameRules::Filter(row.text, row.index, row.c, true), row.kept ? row.c : U'\0') << label;
    EXPECT_EQ(TeamNameRules::Filter(row.text, row.index, row.c, false), row.keptRename ? row.c : U'\0') << label;
  }
}

TEST(TeamNameRules, ValidListHoldsTheNamedCharactersInOrder) {
  const std::u32string& list = TeamNameRules::ValidList();
  ASSERT_EQ(list.size(), 33u + 33u + 9u + 26u + 26u + 2u + 10u);
  // Ё stands between Е and Ж, its place in the alphabet, although its code point lies outside the
  // run from А to Я. Each Russian case therefore takes 33 places, and the small letters start at
  // index 33.
  EXPECT_EQ(list.substr(5, 3), U"ЕЁЖ");
  EXPECT_EQ(list.substr(33 + 5, 3), U"еёж");
  EXPECT_EQ(list.substr(66, 9), U"!-()[]:.|");
  EXPECT_EQ(list.substr(list.size() - 12), U" \n1234567890");
  EXPECT_TRUE(TeamNameRules::AllValid("Лёд Ice-1 (Club)"));
  EXPECT_FALSE(TeamNameRules::AllValid("Ωmega"));
  EXPECT_FALSE(TeamNameRules::AllValid("Ice\tClub"));
  // The length counts characters, not bytes: these three letters take six bytes in UTF-8.
  EXPECT_EQ(TeamNameRules::Length("Лёд"), 3);
}

}  // namespace

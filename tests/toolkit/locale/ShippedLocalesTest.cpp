#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <set>
#include <string>

#include "toolkit/locale/CsvParser2.h"

namespace ZRTools::Localization {
namespace {

// The table the client ships: header EN, RU; from row 2 on every row has a
// key of its own and a text in both languages.
TEST(ShippedLocales, EveryKeyIsUniqueAndHasBothLanguages) {
  std::ifstream file(HOCKEY_LOCALES_FILE, std::ios::binary);
  ASSERT_TRUE(file) << HOCKEY_LOCALES_FILE;
  const std::string text{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
  const CsvTable rows = CsvParser2::Parse(text);
  ASSERT_GE(rows.size(), 3u);
  ASSERT_GE(rows[0].size(), 3u);
  EXPECT_EQ(rows[0][1], "EN");
  EXPECT_EQ(rows[0][2], "RU");

  std::set<std::string> keys;
  for (std::size_t r = 2; r < rows.size(); ++r) {
    const CsvRow& row = rows[r];
    ASSERT_GE(row.size(), 3u) << "row " << r;
    EXPECT_FALSE(row[0].empty()) << "row " << r;
    EXPECT_TRUE(keys.insert(row[0]).second) << "duplicate key " << row[0];
    EXPECT_FALSE(row[1].empty()) << row[0] << " has no EN text";
    EXPECT_FALSE(row[2].empty()) << row[0] << " has no RU text";
  }
  for (const char* key : {"game.common.closebutton", "game.common.million", "game.common.thousand"}) {
    EXPECT_EQ(keys.count(key), 1u) << key;
  }
}

}  // namespace
}  // namespace ZRTools::Localization

/*
 * Feeds CsvParser2::Parse short texts and compares the whole table of rows and cells it returns.
 * The first test fixes the parsing rules, badly quoted input included, and the second the warning
 * for a quoted cell that never closes. Such text still yields rows.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/toolkit/LogCapture.h"
#include "toolkit/locale/CsvParser2.h"

namespace ZRTools::Localization {
namespace {

// A \n inside quotes is stored as \r\n, and a cell still open at the end of the text gets a \r\n
// too. In "ab"c,d the c reopens the cell, so the comma belongs to it and one cell remains.
TEST(CsvParser2, SplitsCellsAndRows) {
  struct Case {
    const char* what;
    std::string text;
    CsvTable rows;
  };
  const Case cases[] = {
      {"plain cells, each line break form", "a,b\r\nc\rd\ne", {{"a", "b"}, {"c"}, {"d"}, {"e"}}},
      {"quoted comma, doubled quote and line break",
       "k,\"x, \"\"y\"\"\nz\",w",
       {{"k", "x, \"y\"\r\nz", "w"}}},
      {"a quote inside an unquoted cell is kept", "ab\"c,d", {{"ab\"c", "d"}}},
      {"a character after a closing quote reopens the quoted cell", "\"ab\"c,d", {{"abc,d\r\n"}}},
      {"an empty line is a row with no cells", "a\n\nb", {{"a"}, {}, {"b"}}},
      {"a trailing comma gives an empty cell", "a,", {{"a", ""}}},
      {"empty cells between separators", ",,x", {{"", "", "x"}}},
      {"an empty quoted cell", "\"\",a", {{"", "a"}}},
      {"no text, no rows", "", {}},
      {"a final line break adds no row", "a\n", {{"a"}}},
      {"an unterminated quote keeps what it read", "a,\"bc", {{"a", "bc\r\n"}}},
  };
  for (const Case& c : cases) EXPECT_EQ(CsvParser2::Parse(c.text), c.rows) << c.what;
}

// In the first case the space after "Hello" reopens the cell, which then takes in all that
// follows, leaving two rows. The warning gives the line where the quote opened, counted from 1.
TEST(CsvParser2, QuotedCellStillOpenAtTheEndIsWarnedWithItsLine) {
  struct Case {
    const char* what;
    std::string text;
    std::vector<std::string> warnings;
  };
  const Case cases[] = {
      {"a stray quote swallows the later lines",
       "a,b\nk,\"Hello\" world,next\nc,d\ne,f",
       {"CsvParser: the quoted cell opened on line 2 is still open at the end of the text"}},
      {"a closed cell over two lines", "k,\"one\ntwo\"\nc,d", {}},
      {"a doubled quote inside a closed cell", "k,\"say \"\"hi\"\"\"\n", {}},
  };
  for (const Case& c : cases) {
    toolkit_test::LogCapture log;
    const CsvTable rows = CsvParser2::Parse(c.text);
    EXPECT_EQ(log.Warnings(), c.warnings) << c.what;
    if (!c.warnings.empty()) {
      // The rows stay as the table reads them: the open cell holds the rest of the text.
      ASSERT_EQ(rows.size(), 2u) << c.what;
      EXPECT_EQ(rows[1].size(), 2u) << c.what;
    }
  }
}

}  // namespace
}  // namespace ZRTools::Localization

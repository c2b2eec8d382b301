#include <gtest/gtest.h>

#include <string>

#include "toolkit/locale/CsvParser2.h"

namespace ZRTools::Localization {
namespace {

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

}  // namespace
}  // namespace ZRTools::Localization

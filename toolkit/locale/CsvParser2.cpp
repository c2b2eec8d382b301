/*
 * Cuts a text into lines and feeds them to one CsvParser, so quoted cells can span them.
 */
#include "toolkit/locale/CsvParser2.h"

namespace ZRTools::Localization {

CsvTable CsvParser2::Parse(std::string_view text) {
  CsvParser parser;
  std::size_t pos = 0;
  while (pos < text.size()) {
    const std::size_t end = text.find_first_of("\r\n", pos);
    if (end == std::string_view::npos) {
      parser.FeedLine(text.substr(pos));
      break;
    }
    parser.FeedLine(text.substr(pos, end - pos));
    pos = end + 1;
    // Without this skip, each "\r\n" would add a blank line, and so an empty row, to the table.
    if (text[end] == '\r' && pos < text.size() && text[pos] == '\n') ++pos;
  }
  return parser.Finish();
}

}  // namespace ZRTools::Localization

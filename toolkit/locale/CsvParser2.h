#pragma once

#include <string_view>

#include "toolkit/locale/CsvParser.h"

namespace ZRTools::Localization {

// Reads a whole table text: splits it into lines (a line ends at a carriage
// return, a line feed or the pair of them) and runs CsvParser over them.
class CsvParser2 {
 public:
  static CsvTable Parse(std::string_view text);
};

}  // namespace ZRTools::Localization

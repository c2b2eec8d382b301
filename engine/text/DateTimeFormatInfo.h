#pragma once

#include <array>
#include <string>

namespace engine {

// The calendar texts and patterns of a culture, indexed from Sunday and
// January. Genitive month names are used when a pattern also writes the day
// number ("d MMMM"), as Russian requires.
struct DateTimeFormatInfo {
  std::array<std::string, 7> DayNames;
  std::array<std::string, 7> AbbreviatedDayNames;
  std::array<std::string, 12> MonthNames;
  std::array<std::string, 12> AbbreviatedMonthNames;
  std::array<std::string, 12> MonthGenitiveNames;
  std::array<std::string, 12> AbbreviatedMonthGenitiveNames;
  std::string AMDesignator;
  std::string PMDesignator;
  std::string DateSeparator = "/";
  std::string TimeSeparator = ":";
  std::string ShortDatePattern;
  std::string LongDatePattern;
  std::string ShortTimePattern;
  std::string LongTimePattern;
  std::string FullDateTimePattern;
  std::string MonthDayPattern;
  std::string YearMonthPattern;
  // Two-digit years are read into the century that ends with this year.
  int TwoDigitYearMax = 2029;
};

}  // namespace engine

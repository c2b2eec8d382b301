#pragma once

#include <string>
#include <vector>

namespace engine {

// The number conventions of a culture. A plain copyable record, so a caller
// can take a culture's conventions and change a field for a format of its own
// (for example apostrophes between digit groups).
struct NumberFormatInfo {
  std::string NumberDecimalSeparator = ".";
  std::string NumberGroupSeparator = ",";
  std::vector<int> NumberGroupSizes = {3};
  int NumberDecimalDigits = 2;
  std::string PercentDecimalSeparator = ".";
  std::string PercentGroupSeparator = ",";
  std::vector<int> PercentGroupSizes = {3};
  int PercentDecimalDigits = 2;
  // 0: "n %", 1: "n%", 2: "%n", 3: "% n" (negative values put the sign first).
  int PercentPositivePattern = 0;
  std::string NegativeSign = "-";
  std::string PositiveSign = "+";
  std::string PercentSymbol = "%";
  std::string PerMilleSymbol = "\u2030";
  std::string NaNSymbol = "NaN";
  std::string PositiveInfinitySymbol = "Infinity";
  std::string NegativeInfinitySymbol = "-Infinity";
};

}  // namespace engine

/*
 * Checks how numbers become text, with standard format letters and with custom digit patterns, in
 * English and Russian conventions. The two large tables pass through Check, which formats a value
 * once per culture into a fresh string. The remaining tests cover a culture with changed
 * separators, formats that must be refused, and trimming of leading blanks. Append signals a bad
 * format with false and an error text, whereas TextFormat::ToString falls back to the value's
 * default text.
 */
#include <cmath>
#include <cstdint>

#include "engine/text/CultureInfo.h"
#include "engine/text/TextFormat.h"
#include "tests/engine/text/CultureFixture.h"

namespace engine {
namespace {

using NumberFormatTest = text_test::CultureFixture;

struct Case {
  // Holds the number with its own type, which affects the result: -1 as an int gives eight hex
  // digits, and as a 64-bit integer sixteen.
  FormatArg value;
  const char* itemFormat;
  const char* enUs;
  const char* ruRu;
};

void Check(const Case& c) {
  for (const auto* culture : {&CultureInfo::EnUs(), &CultureInfo::RuRu()}) {
    std::string out;
    std::string error;
    // A failed ASSERT leaves only this function, so the caller's loop still goes on to the next
    // case.
    ASSERT_TRUE(c.value.Append(out, c.itemFormat, *culture, &error)) << c.itemFormat << ": " << error;
    // The culture is recognised by address, which relies on EnUs() returning the same object at
    // each call.
    EXPECT_EQ(out, culture == &CultureInfo::EnUs() ? c.enUs : c.ruRu)
        << "itemFormat \"" << c.itemFormat << "\" in " << culture->Name();
  }
}

TEST_F(NumberFormatTest, StandardFormats) {
  // Halves round away from zero, so 0.5 gives 1 and -0.5 gives -1, and a result of zero loses its
  // minus sign. Default text switches to an exponent at 1e15 for doubles but already at 1e7 for
  // floats. The smallest 64-bit integer is included because its magnitude does not fit the signed
  // type.
  const Case cases[] = {
      {1234.5, "F0", "1235", "1235"},
      {0.5, "F0", "1", "1"},
      {-0.5, "f0", "-1", "-1"},
      {2.25, "F1", "2.3", "2,3"},
      {-0.04, "F1", "0.0", "0,0"},
      {999999.0, "F0", "999999", "999999"},
      {12, "F2", "12.00", "12,00"},
      {3.14159, "F", "3.14", "3,14"},
      {1.0f / 3.0f, "F9", "0.333333300", "0,333333300"},
      {1234567.891, "N", "1,234,567.89", "1\u00A0234\u00A0567,89"},
      {-1234, "N0", "-1,234", "-1\u00A0234"},
      {42, "D5", "00042", "00042"},
      {-42, "D", "-42", "-42"},
      {255, "X", "FF", "FF"},
      {-1, "x", "ffffffff", "ffffffff"},
      {std::int64_t{-1}, "X", "FFFFFFFFFFFFFFFF", "FFFFFFFFFFFFFFFF"},
      {1234.5678, "G", "1234.5678", "1234,5678"},
      {1234.5678, "G3", "1.23E+03", "1,23E+03"},
      {0.1 + 0.2, "", "0.30000000000000004", "0,30000000000000004"},
      {1e15, "", "1E+15", "1E+15"},
      {1e14, "", "100000000000000", "100000000000000"},
      {0.0001, "", "0.0001", "0,0001"},
      {0.00001, "", "1E-05", "1E-05"},
      {0.1f, "", "0.1", "0,1"},
      {1e7f, "", "1E+07", "1E+07"},
      {-0.0, "", "0", "0"},
      {std::nan(""), "F2", "NaN", "NaN"},
      {12345.678, "E2", "1.23E+004", "1,23E+004"},
      {0.256, "P1", "25.6%", "25,6 %"},
      {std::uint64_t{18446744073709551615ULL}, "", "18446744073709551615", "18446744073709551615"},
      {std::int64_t{INT64_MIN}, "N0", "-9,223,372,036,854,775,808",
       "-9\u00A0223\u00A0372\u00A0036\u00A0854\u00A0775\u00A0808"},
  };
  for (const auto& c : cases) Check(c);
}

TEST_F(NumberFormatTest, CustomPatternsSectionsAndLiterals) {
  // The nearest double to 1.005 lies slightly below it, so reaching 1.01 means rounding its
  // decimal digits and not the exact binary value. A trailing comma divides by 1000: 1234567
  // becomes 1,235. A negative section replaces the minus sign, giving (5), but an empty one falls
  // back to the first section with a minus. Surplus digits go in front of the first placeholder,
  // as in 123456 789 012.
  const Case cases[] = {
      {2.56, "0.#", "2.6", "2,6"},
      {3.0, "0.#", "3", "3"},
      {0.25, "0.##", "0.25", "0,25"},
      {1.005, "0.##", "1.01", "1,01"},
      {7.0, "0.0#", "7.0", "7,0"},
      {7.125, "0.0#", "7.13", "7,13"},
      {12.5, "###0.##", "12.5", "12,5"},
      {0.4, "###0.##", "0.4", "0,4"},
      {5.0, "0.", "5", "5"},
      {0.5, "0%", "50%", "50%"},
      {-0.004, "0.0", "0.0", "0,0"},
      // Three sections: positive; negative; zero. A value rounding to zero takes the third.
      {5, "+0;-0;0", "+5", "+5"},
      {-5, "+0;-0;0", "-5", "-5"},
      {0, "+0;-0;0", "0", "0"},
      {0.3, "+0;-0;0", "0", "0"},
      {-0.3, "+0;-0;0", "0", "0"},
      {-5, "0;(0)", "(5)", "(5)"},
      {-0.3, "0;(0)", "0", "0"},
      {-5, "0;", "-5", "-5"},
      // Blanks in the pattern are literals and are written even with no digit beside them.
      {500, "### ### ##0", "  500", "  500"},
      {1234567, "### ### ##0", "1 234 567", "1 234 567"},
      {123456789012, "### ### ##0", "123456 789 012", "123456 789 012"},
      {0, "# ### ##0", "  0", "  0"},
      {98765, "### ##0", "98 765", "98 765"},
      {1234567, "#,#", "1,234,567", "1\u00A0234\u00A0567"},
      {1234567, "#,##0,", "1,235", "1\u00A0235"},
      {12, "#'\u043a'", "12\u043a", "12\u043a"},
      {12, "\"[\"0\"]\"", "[12]", "[12]"},
      {12, "\\#0", "#12", "#12"},
      {1234.5, "0.00E+00", "1.23E+03", "1,23E+03"},
      {0, "#", "", ""},
      {0.5, "#.##", ".5", ",5"},
  };
  for (const auto& c : cases) Check(c);
}

TEST_F(NumberFormatTest, ApostropheGroupsWithAChangedNumberFormat) {
  // A culture's conventions copied and changed, as a feature's own number format.
  NumberFormatInfo power = CultureInfo::EnUs().NumberFormat();
  power.NumberGroupSeparator = "'";
  power.NumberDecimalDigits = 0;
  const CultureInfo culture("en-US", power, CultureInfo::EnUs().DateTimeFormat());
  // Apostrophes in the pattern only enclose the literal suffix. Those in the result come from the
  // comma, which stands for the culture's group separator.
  EXPECT_EQ(TextFormat::ToString(std::int64_t{1234567}, "#,#'\u043a'", culture), "1'234'567\u043a");
  EXPECT_EQ(TextFormat::ToString(std::int64_t{1000}, "#,#'\u043a'", culture), "1'000\u043a");
  EXPECT_EQ(TextFormat::ToString(std::int64_t{999}, "#,#'\u043a'", culture), "999\u043a");
}

TEST_F(NumberFormatTest, IntegerOnlyFormatsRejectDoublesAndUnknownLettersFail) {
  std::string out;
  std::string error;
  // "D" and "X" accept integers only, and "Q" is no known format even for an integer.
  EXPECT_FALSE(FormatArg(1.5).Append(out, "D2", CultureInfo::EnUs(), &error));
  EXPECT_FALSE(error.empty());
  EXPECT_FALSE(FormatArg(1.5).Append(out, "X", CultureInfo::EnUs(), &error));
  EXPECT_FALSE(FormatArg(15).Append(out, "Q", CultureInfo::EnUs(), &error));
  // The failed calls have left nothing behind in the output string.
  EXPECT_EQ(out, "");
  // The value's own ToString keeps going with its default text.
  EXPECT_EQ(TextFormat::ToString(1.5, "D2"), "1.5");
}

TEST_F(NumberFormatTest, TrimmedGroupedNumbersLoseOnlyTheirLeadingBlanks) {
  // Untrimmed, 500 comes out with two leading blanks from the unused groups. The next line shows
  // that blanks between digits survive.
  EXPECT_EQ(TextFormat::ToStringTrimmed(FormatArg(500), "### ### ##0"), "500");
  EXPECT_EQ(TextFormat::ToStringTrimmed(FormatArg(1234567), "### ### ##0"), "1 234 567");
  EXPECT_EQ(TextFormat::ToStringTrimmed(FormatArg(0), "# ### ##0"), "0");
  // "#" writes no digit for zero, so the result is empty and trimming has to cope with that.
  EXPECT_EQ(TextFormat::ToStringTrimmed(FormatArg(0), "#"), "");
}

}  // namespace
}  // namespace engine

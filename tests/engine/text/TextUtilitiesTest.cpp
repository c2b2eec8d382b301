/*
 * Checks number parsing, case mapping, URL escaping, splitting into text elements, rounding, enum
 * name tables and the choice of culture from a device locale. Larger sets of inputs sit in tables
 * next to their expected results, and the input is streamed into the message so that a failing row
 * can be found. Parsers answer bad input with an empty optional, which lets good and bad rows
 * share one table. The locale test at the end runs without the culture fixture.
 */
#include <limits>

#include "engine/text/EnumTable.h"
#include "engine/text/NumberParser.h"
#include "engine/text/Rounding.h"
#include "engine/text/TextCase.h"
#include "engine/text/TextElements.h"
#include "engine/text/UrlEscape.h"
#include "engine/text/Utf8.h"
#include "tests/engine/text/CultureFixture.h"

namespace engine {
namespace {

using TextUtilitiesTest = text_test::CultureFixture;

TEST_F(TextUtilitiesTest, ParsesNumbersPerCultureWithoutThrowing) {
  struct Case {
    const char* text;
    const CultureInfo* culture;
    std::optional<double> expected;
  };
  // The culture decides what a comma means. In the invariant culture it separates groups and is
  // skipped without checking group length, so "1,5" is 15; in Russian it is the decimal mark, so
  // ",5" is 0.5 and "1.5" is refused. Russian groups may be split by a plain or a no-break space.
  // "1e999" is beyond the range of double and gives no value instead of infinity.
  const Case decimals[] = {
      {"1,234.5", &CultureInfo::EnUs(), 1234.5},
      {" -0.25 ", &CultureInfo::EnUs(), -0.25},
      {"1 234,5", &CultureInfo::RuRu(), 1234.5},
      {"1\u00A0234,5", &CultureInfo::RuRu(), 1234.5},
      {"2.5e3", &CultureInfo::InvariantCulture(), 2500.0},
      {"7", &CultureInfo::RuRu(), 7.0},
      {"1.5", &CultureInfo::RuRu(), std::nullopt},
      {"1,5", &CultureInfo::InvariantCulture(), 15.0},
      {",5", &CultureInfo::RuRu(), 0.5},
      {"", &CultureInfo::EnUs(), std::nullopt},
      {"abc", &CultureInfo::EnUs(), std::nullopt},
      {"1e", &CultureInfo::EnUs(), std::nullopt},
      {"1e999", &CultureInfo::EnUs(), std::nullopt},
      {"12abc", &CultureInfo::EnUs(), std::nullopt},
  };
  for (const auto& c : decimals) {
    // Compares optionals, so a row expecting std::nullopt fails if the parser returns any number,
    // even 0.
    EXPECT_EQ(NumberParser::ParseDouble(c.text, *c.culture), c.expected)
        << c.text << " in " << c.culture->Name();
  }
  EXPECT_EQ(NumberParser::ParseFloat("0,1", CultureInfo::RuRu()), 0.1F);

  struct IntCase {
    const char* text;
    std::optional<std::int64_t> expected;
  };
  // Spaces around the number are accepted but not inside it. The last two rows sit on the limits:
  // the lowest 64-bit value parses, and one more than the highest, 9223372036854775807, does not.
  const IntCase integers[] = {
      {" 42 ", 42},
      {"-7", -7},
      {"+7", 7},
      {"4.2", std::nullopt},
      {"", std::nullopt},
      {"-", std::nullopt},
      {"1 000", std::nullopt},
      {"-9223372036854775808", std::numeric_limits<std::int64_t>::min()},
      {"9223372036854775808", std::nullopt},
  };
  for (const auto& c : integers) EXPECT_EQ(NumberParser::ParseInt64(c.text), c.expected) << c.text;
  EXPECT_EQ(NumberParser::ParseInt32("2147483647"), 2147483647);
  // One above the 32-bit maximum still fits in 64 bits, so it must be refused and not cut down to
  // a negative number.
  EXPECT_EQ(NumberParser::ParseInt32("2147483648"), std::nullopt);
}

TEST_F(TextUtilitiesTest, UpperAndLowerCase) {
  struct Case {
    const char* text;
    const char* upper;
  };
  // The sharp s stays as it is instead of growing into "SS", and the final sigma maps to the
  // ordinary capital sigma. U+00FF has its capital at U+0178, outside the Latin-1 block, so a
  // fixed offset would not find it.
  const Case cases[] = {
      {"\u043f\u0440\u0438\u0432\u0435\u0442, world", "\u041f\u0420\u0418\u0412\u0415\u0422, WORLD"},
      {"\u0451\u0436\u0438\u043a", "\u0401\u0416\u0418\u041a"},
      {"caf\u00e9 \u00ff", "CAF\u00c9 \u0178"},
      {"stra\u00dfe", "STRA\u00dfE"},
      {"\u03b1\u03b2\u03c2", "\u0391\u0392\u03a3"},
      {"\u0491\u0457", "\u0490\u0407"},
      {"123 !?", "123 !?"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(TextCase::ToUpper(c.text, CultureInfo::RuRu()), c.upper) << c.text;
    EXPECT_EQ(TextCase::ToUpperInvariant(c.text), c.upper) << c.text;
  }
  EXPECT_EQ(TextCase::ToLower("\u041f\u0420\u0418\u0412\u0415\u0422 \u0401"),
            "\u043f\u0440\u0438\u0432\u0435\u0442 \u0451");
  // Bytes that are not UTF-8 pass through unchanged.
  EXPECT_EQ(TextCase::ToUpperInvariant("a\xff"
                                       "b"),
            "A\xff"
            "B");
  // Case differs in all three letters and in both directions, so neither side is already in one
  // case.
  EXPECT_TRUE(TextCase::EqualsIgnoreCase("\u041c\u0430\u0439", "\u043c\u0410\u0419"));
}

TEST_F(TextUtilitiesTest, UrlEscaping) {
  const char* text = "a b+c@d/\u00e9~";
  // The form style writes a space as a plus, so a real plus has to become %2B to stay distinct.
  // The accented letter is escaped byte by byte from its UTF-8 form, C3 A9.
  EXPECT_EQ(UrlEscape::EscapeForm(text), "a+b%2Bc%40d%2F%C3%A9%7E");
  EXPECT_EQ(UrlEscape::EscapeSpacesAsPercent20(text), "a%20b%2Bc%40d%2F%C3%A9%7E");
  EXPECT_EQ(UrlEscape::Unescape(UrlEscape::EscapeForm(text)), text);
  // A percent sign not followed by two hex digits is kept as text, so malformed input comes back
  // unchanged.
  EXPECT_EQ(UrlEscape::Unescape("100%"), "100%");
  EXPECT_EQ(UrlEscape::Unescape("%zz%4"), "%zz%4");
}

TEST_F(TextUtilitiesTest, TextElementsAndEmoji) {
  struct Case {
    const char* text;
    std::vector<std::string_view> elements;
  };
  // An element can span several code points: a letter with its combining accent, an emoji with a
  // skin tone, or a family held together by zero-width joiners. Four regional indicators pair up
  // from the left into two flags. A carriage return takes the line feed after it, and the next
  // line feed stands alone. Bytes that are not UTF-8 become one element apiece.
  const Case cases[] = {
      {"ab", {"a", "b"}},
      {"e\u0301x", {"e\u0301", "x"}},
      {"\U0001F44D\U0001F3FD!", {"\U0001F44D\U0001F3FD", "!"}},
      {"\U0001F468\u200D\U0001F469\u200D\U0001F467", {"\U0001F468\u200D\U0001F469\u200D\U0001F467"}},
      {"\U0001F1F7\U0001F1FA\U0001F1FA\U0001F1F8", {"\U0001F1F7\U0001F1FA", "\U0001F1FA\U0001F1F8"}},
      {"\r\n\n", {"\r\n", "\n"}},
      {"\u2764\uFE0F", {"\u2764\uFE0F"}},
      {"\xff\xfe", {"\xff", "\xfe"}},
      {"", {}},
  };
  for (const auto& c : cases) EXPECT_EQ(TextElements::Split(c.text), c.elements) << c.text;

  for (const char* emoji :
       {"\U0001F60A", "\u2639", "1\uFE0F\u20E3", "\U0001F1F7\U0001F1FA", "\U0001F44D\U0001F3FD"}) {
    EXPECT_TRUE(TextElements::IsEmoji(emoji)) << emoji;
  }
  // The letter with a combining accent has two code points, so length alone must not make an
  // element an emoji.
  for (const char* plain : {"a", "\u0416", "e\u0301", "", "\u00e9"})
    EXPECT_FALSE(TextElements::IsEmoji(plain)) << plain;
  EXPECT_TRUE(TextElements::ContainsEmoji("hi \U0001F923"));
  // The first emoji lies above U+FFFF and needs a surrogate pair, so the sum is 2 + 1 + 1 = 4.
  EXPECT_EQ(Utf8::Utf16Length("\U0001F60A\u2639a"), 4u);
}

TEST_F(TextUtilitiesTest, RoundingModes) {
  struct Case {
    double value;
    int digits;
    double even;
    double away;
  };
  // 1.125 is exact in binary, so at two digits it is a true tie: 112.5 hundredths go to 112 or to
  // 113. 1e17 has no fraction to round and must come back unchanged; scaled by 100 it would exceed
  // a 64-bit integer.
  const Case cases[] = {
      {2.5, 0, 2.0, 3.0},     {3.5, 0, 4.0, 4.0},        {-2.5, 0, -2.0, -3.0}, {2.4, 0, 2.0, 2.0},
      {1.125, 2, 1.12, 1.13}, {-1.125, 2, -1.12, -1.13}, {1e17, 2, 1e17, 1e17},
  };
  for (const auto& c : cases) {
    EXPECT_DOUBLE_EQ(Rounding::HalfToEven(c.value, c.digits), c.even) << c.value;
    EXPECT_DOUBLE_EQ(Rounding::HalfAwayFromZero(c.value, c.digits), c.away) << c.value;
  }
  EXPECT_FLOAT_EQ(Rounding::HalfToEven(0.5F), 0.0F);
  EXPECT_FLOAT_EQ(Rounding::HalfAwayFromZero(0.125F, 2), 0.13F);
  EXPECT_FLOAT_EQ(Rounding::HalfToEven(0.125F, 2), 0.12F);
}

enum class Locale { EN = 0, RU = 1 };
constexpr EnumTable<Locale, 2> kLocales({{{Locale::EN, "EN"}, {Locale::RU, "RU"}}});

TEST_F(TextUtilitiesTest, EnumerationNameTables) {
  EXPECT_EQ(kLocales.Name(Locale::RU), "RU");
  // A value outside the table is named by its number, so Name has an answer here too.
  EXPECT_EQ(kLocales.Name(static_cast<Locale>(9)), "9");
  EXPECT_EQ(kLocales.Parse("RU"), Locale::RU);
  // Parsing is case-sensitive unless the second argument is true.
  EXPECT_EQ(kLocales.Parse("ru"), std::nullopt);
  EXPECT_EQ(kLocales.Parse("ru", true), Locale::RU);
  EXPECT_EQ(kLocales.Names(), (std::vector<std::string>{"EN", "RU"}));
  EXPECT_FALSE(kLocales.IsDefined(static_cast<Locale>(9)));
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

TEST(CultureInfoTest, DeviceLocaleChoosesRussianOrEnglish) {
  struct Case {
    const char* locale;
    const char* culture;
  };
  // The language is matched without regard to case and as a whole word: "RU-ru" is Russian, but
  // "rus" is not. Other locales fall back to en-US, even en_GB and de_DE.
  const Case cases[] = {{"ru_RU.UTF-8", "ru-RU"}, {"ru", "ru-RU"}, {"RU-ru", "ru-RU"},
                        {"en_GB.UTF-8", "en-US"}, {"C", "en-US"},  {"de_DE", "en-US"},
                        {"rus", "en-US"},         {"", "en-US"}};
  for (const auto& c : cases)
    EXPECT_EQ(CultureInfo::FromSystemLocale(c.locale).Name(), c.culture) << c.locale;
  // Find returns a pointer, null for a culture it does not know. The next check compares
  // addresses, so it wants the shared invariant object itself and not an equal copy.
  EXPECT_EQ(CultureInfo::Find("fr-FR"), nullptr);
  EXPECT_EQ(CultureInfo::Find(""), &CultureInfo::InvariantCulture());
}

}  // namespace
}  // namespace engine

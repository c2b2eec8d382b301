/*
 * Turns format strings with numbered items into text and compares the result, or the reported
 * error, with a literal. A call hands back a FormatResult, so a bad format is seen through ok()
 * and error, not through an exception. Two helper types, one with a free ToString and one with a
 * member ToString, stand beside a plain enum to cover the ways an argument can supply its text.
 * Number output depends on the current culture, which one test switches halfway.
 */
#include <optional>
#include <string>
#include <vector>

#include "engine/text/TextFormat.h"
#include "engine/types/Guid.h"
#include "tests/engine/text/CultureFixture.h"

namespace engine::text_test {

// Found by argument-dependent lookup, so it has to live in a named namespace.
enum class Rank { Rookie = 1, Veteran = 2 };
std::string ToString(Rank rank) { return rank == Rank::Rookie ? "Rookie" : "Veteran"; }

}  // namespace engine::text_test

namespace engine {
namespace {

using text_test::CultureFixture;
using text_test::Rank;

// Has no ToString of its own, so item {7} expects the underlying number 7, while Rank prints
// "Rookie".
enum class Plain { A = 7 };

struct Score {
  int home = 0;
  int away = 0;
  std::string ToString() const { return std::to_string(home) + ":" + std::to_string(away); }
};

using TextFormatTest = CultureFixture;

TEST_F(TextFormatTest, ComposesItemsWithAlignmentFormatsAndEscapedBraces) {
  struct Case {
    const char* format;
    const char* expected;
  };
  const DateTime date(2024, 5, 1, 14, 5, 9);
  // "{{{0}}}" reads as an escaped brace, item 0 and another escaped brace, giving "{12}". A
  // positive width pads on the left and a negative one on the right.
  const Case cases[] = {
      {"{0} of {1}", "12 of 2.5"},
      {"{1:F1}/{0:F0}", "2.5/12"},
      {"+{0:F0}%", "+12%"},
      {"{{{0}}}", "{12}"},
      {"[{0,5}][{0,-5}]", "[   12][12   ]"},
      {"[{2,3}]", "[\u0444\u0438\u0432]"},
      {"{0 , 5 :F1}", " 12.0"},
      {"{3:dd.MM.yy}\n{3:h:mm:ss}", "01.05.24\n2:05:09"},
      {"{4}", "1.01:00:00"},
      {"{5}|{6}|{7}|{8}|{9}", "|True|Rookie|7|3:1"},
      {"{0:#,#}{{}}", "12{}"},
  };
  for (const auto& c : cases) {
    // An argument's position is its item number: 12 is {0} and Score is {9}. The 1500 minutes are
    // 25 hours, hence "1.01:00:00", and the unset optional at {5} prints nothing.
    const FormatResult result =
        TextFormat::Format(c.format, 12, 2.5, "\u0444\u0438\u0432", date, TimeSpan::FromMinutes(1500),
                           std::optional<int>(), true, Rank::Rookie, Plain::A, Score{3, 1});
    EXPECT_TRUE(result.ok()) << c.format << ": " << result.error;
    EXPECT_EQ(result.text, c.expected) << c.format;
  }
}

TEST_F(TextFormatTest, ReportsBadFormatsInsteadOfThrowing) {
  // "{1}" is well formed but fails because 1.5 is the only argument, at index 0.
  const char* bad[] = {"{",    "{ 0}",  "}",     "{0",         "{1}",   "{-1}", "{a}",
                       "{0,}", "{0,x}", "{0:F1", "text {0} }", "{0:{}", "{0:Q}"};
  for (const char* format : bad) {
    const FormatResult result = TextFormat::Format(format, 1.5);
    EXPECT_FALSE(result.ok()) << format;
  }
  EXPECT_EQ(TextFormat::Format("{1}", 1).error,
            "Index (zero based) must be greater than or equal to zero and less than the size of the argument "
            "list.");
  EXPECT_EQ(TextFormat::Format("{0", 1).error, "Input string was not in a correct format.");
  EXPECT_TRUE(TextFormat::Format("no items").ok());
}

TEST_F(TextFormatTest, FollowsTheCurrentCultureOrTheGivenOne) {
  EXPECT_EQ(TextFormat::Format("{0:F1} {0}", 2.5).text, "2.5 2.5");
  // Stays in force for the calls below, so the last two show that a given culture and
  // ToStringInvariant both override it.
  CultureInfo::Current(CultureInfo::RuRu());
  EXPECT_EQ(TextFormat::Format("{0:F1} {0}", 2.5).text, "2,5 2,5");
  EXPECT_EQ(TextFormat::Format(CultureInfo::InvariantCulture(), "{0:0.##}", 2.5).text, "2.5");
  EXPECT_EQ(TextFormat::ToStringInvariant(DateTime(2024, 5, 1, 14, 5, 9), "G"), "05/01/2024 14:05:09");
}

TEST_F(TextFormatTest, FormatsGuidsAsLowerCaseText) {
  const auto guid = Guid::TryParse("0F8FAD5B-D9CB-469F-A165-70867728950E");
  ASSERT_TRUE(guid.has_value());
  EXPECT_EQ(TextFormat::Format("id={0}", *guid).text, "id=0f8fad5b-d9cb-469f-a165-70867728950e");
}

TEST_F(TextFormatTest, FormatsAListOfTexts) {
  const std::vector<std::string> texts = {"a", "b"};
  // The items name the arguments in reverse, so "ba" shows that the index decides the order.
  const std::vector<FormatArg> args(texts.begin(), texts.end());
  EXPECT_EQ(TextFormat::FormatList("{1}{0}", args).text, "ba");
}

}  // namespace
}  // namespace engine

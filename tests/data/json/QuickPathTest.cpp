#include <gtest/gtest.h>

#include <bit>
#include <cctype>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <optional>
#include <random>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "WireRecords.h"
#include "data/json/Json.h"

namespace wire_test {
namespace {

using data::json::ReadOptions;

// The quick path alone, and the full reader alone, on the same text.
struct BothPaths {
  bool quickTook = false;
  std::string quick;  // the value the quick path read, written back
  std::string full;   // the same from the full reader, or its error
  std::string fullError;
};

template <class T>
BothPaths ReadBoth(std::string_view text, const ReadOptions& options = {}) {
  BothPaths both;
  T quick{};
  both.quickTook = data::json::ReadQuickly(text, data::json::Slot{&data::json::TypeOf<T>(), &quick, {}}, options);
  if (both.quickTook) both.quick = data::json::Serialize(quick);
  T full{};
  both.fullError = data::json::Populate(text, full, options);
  both.full = data::json::Serialize(full);
  return both;
}

struct Case {
  const char* name;
  std::string json;
  bool quick;  // whether the quick path takes it
};

// The quick path takes `c` or not as the case says; where it takes it, it
// reads the full reader's value; and Deserialize gives the full reader's
// value or error.
template <class T>
void ExpectBothPathsAgree(const Case& c) {
  SCOPED_TRACE(c.name);
  const BothPaths both = ReadBoth<T>(c.json);
  EXPECT_EQ(both.quickTook, c.quick);
  if (both.quickTook) {
    EXPECT_EQ(both.fullError, "");
    EXPECT_EQ(both.quick, both.full);
  }
  const auto decoded = data::json::Deserialize<T>(c.json);
  EXPECT_EQ(decoded.Error, both.fullError);
  if (decoded.Ok()) {
    EXPECT_EQ(data::json::Serialize(decoded.Value), both.full);
  }
}

// Documents the quick path takes give the full reader's value; those it
// gives up on are read by the full reader, and Deserialize gives the full
// reader's value or error for every one.
TEST(QuickPathTest, TakesWhatFitsExactlyAndGivesTheFullReadersValue) {
  const Case cases[] = {
      {"every kind of member",
       R"({"c":3,"Big":-9223372036854775808,"Flag":true,"Ratio":0.1,"Single":3.4028234e38,"Text":"hi",)"
       R"("Maybe":null,"Shade":"Blue","Level":1,"Id":"c1000000-0000-4000-8000-000000000001",)"
       R"("OwnerId":"C1000000-0000-4000-8000-0000000000FF","When":"2026-12-30T19:00:00.1234567Z",)"
       R"("Numbers":[1,-2,0],"Bits":[true,false],"ByLevel":{"2":"b","-1":"a"},"ByName":{"x":1,"y":2},)"
       R"("Child":{"v":5,"Label":"in"},"Shared":{"v":6},"Children":[{"v":1},{"Label":"two"}]})",
       true},
      {"blanks everywhere", " \r\n\t{ \"c\" : 1 , \"Numbers\" : [ 1 , 2 ] } \n", true},
      {"keys in another order and case, repeated", R"({"text":"a","C":2,"c":3,"TEXT":"b"})", true},
      {"unknown keys with nested values are dropped", R"({"zz":{"a":[1,{"b":null}],"c":"\u00e9"},"c":4})", true},
      {"escapes", R"({"Text":"a\"b\\c\/d\b\f\n\r\t\u0041\u00e9\u20ac\u0000"})", true},
      {"UTF-8 text", "{\"Text\":\"\xc3\xa9t\xc3\xa9 \xf0\x9f\x8f\x92\"}", true},
      {"numbers", R"({"Ratio":-0.0,"Single":1e-3,"Big":0,"c":-0})", true},
      {"long digits round once", R"({"Ratio":0.30000000000000004441,"Single":1.00000005960464477539})", true},
      {"a whole number into a fraction member", R"({"Ratio":9007199254740993,"Single":16777217})", true},
      {"the enumeration by value", R"({"Shade":-2147483648,"Level":"High"})", true},
      {"null clears", R"({"Text":null,"Shared":null,"Numbers":null,"ByName":null,"Child":null})", true},
      // Forms the full reader converts: the quick path leaves them to it.
      {"a number in a string", R"({"c":"12"})", false},
      {"a string from a number", R"({"Text":12})", false},
      {"true/false from a string", R"({"Flag":"true"})", false},
      {"a whole integer written as a fraction", R"({"c":2.0})", false},
      {"an integer beyond 64 bits", R"({"Big":18446744073709551616})", false},
      {"a surrogate pair", R"({"Text":"\ud83c\udfd2"})", false},
      {"a document that is not an object or array", R"("text")", false},
      {"a byte-order mark", "\xEF\xBB\xBF{\"c\":1}", false},
      // Faults: the full reader says what is wrong.
      {"out of range", R"({"Level":300})", false},
      {"a fraction for an integer", R"({"c":1.5})", false},
      {"an unknown enumeration name", R"({"Shade":"Pink"})", false},
      {"a malformed GUID", R"({"Id":"nope"})", false},
      {"a trailing comma", R"({"c":1,})", false},
      {"a missing colon", R"({"c" 1})", false},
      {"a leading zero", R"({"c":01})", false},
      {"a word run on", R"({"Flag":truex})", false},
      {"a malformed value under an unknown key", R"({"zz":[1,,2],"c":1})", false},
      {"a control character in a string", "{\"Text\":\"a\tb\"}", false},
      {"not UTF-8", "{\"Text\":\"\xff\"}", false},
      {"a second value", R"({"c":1}{"c":2})", false},
      {"not closed", R"({"c":1)", false},
      // Maps filled at their end first, records read through their tables.
      {"map keys out of order and repeated", R"({"ByLevel":{"3":"c","1":"a","3":"d","2":"b"},"ByName":{"b":2,"a":1,"b":3}})",
       true},
      {"a map value out of range", R"({"ByName":{"a":2147483648}})", false},
      {"a map value with a fraction", R"({"ByName":{"a":1.5}})", false},
      {"records with null among them, a record twice", R"({"Children":[{"v":1},null,{"Label":"x"}],"Child":{"v":1},"Child":{"Label":"y"},"Shared":{"v":2}})",
       true},
      {"a record element that is not an object", R"({"Children":[{"v":1},2]})", false},
  };
  for (const Case& c : cases) ExpectBothPathsAgree<Sample>(c);
}

// The quick path's in-place reads: keys matched where they are expected,
// strings scanned in wide steps, numbers converted in one pass, canonical
// GUIDs and the server's ISO times read without the general parsers. Each
// must give the full reader's value, or give up where the full reader
// converts or refuses.
TEST(QuickPathTest, InPlaceReadsGiveTheFullReadersValue) {
  const std::string sixteen = "0123456789abcdef";
  const Case cases[] = {
      // Keys: a prefix or an extension of the expected key is another key.
      {"a key that is a prefix of the expected one", R"({"Tex":"x","Text":"y","c":1})", true},
      {"a key that extends the expected one", R"({"cc":5,"c":2,"Bigger":1,"Big":3})", true},
      {"keys of eight and more bytes out of order", R"({"Children":[],"OwnerId":null,"Numbers":[4]})", true},
      {"an escaped key", R"({"\u0063":9,"T\u0065xt":"e"})", true},
      {"a key split by blanks before its colon", "{\"c\"\n:\t4,\"Text\" :\"t\"}", true},
      // Strings past the first sixteen bytes.
      {"a long plain string", "{\"Text\":\"" + sixteen + sixteen + "xyz\"}", true},
      {"an escape after sixteen bytes", "{\"Text\":\"" + sixteen + "\\u00e9" + sixteen + "\\n\"}", true},
      {"a quote right after sixteen bytes", "{\"Text\":\"" + sixteen + "\",\"c\":1}", true},
      {"a control character after sixteen bytes", "{\"Text\":\"" + sixteen + "\x01\"}", false},
      {"a string not closed after sixteen bytes", "{\"Text\":\"" + sixteen + sixteen, false},
      {"empty text, null text, short text with an escape", R"({"Text":"","c":1,"Text":null,"Text":"a\"b"})", true},
      {"short text not closed", R"({"Text":"abc)", false},
      {"short text with a control character", "{\"Text\":\"a\tb\"}", false},
      // Numbers.
      {"seventeen digits", R"({"Ratio":1234.5678571428571,"Single":0.33333334})", true},
      {"exponents", R"({"Ratio":1E+15,"Single":2.5e-3})", true},
      {"a long exponent", R"({"Ratio":1e0021,"Single":1E-0005})", true},
      {"fractions past the exact powers", R"({"Ratio":1.5e-300,"Single":1.17549435e-38})", true},
      {"negative zero", R"({"Ratio":-0.0,"Single":-0e0})", true},
      {"whole numbers of 18 to 19 digits", R"({"Ratio":-999999999999999999,"Big":1234567890123456789})", true},
      {"a whole number past 64 bits into a double", R"({"Ratio":98765432109876543210})", false},
      {"a double too large", R"({"Ratio":1e400})", false},
      {"a float too large", R"({"Single":1e39})", false},
      {"an optional integer and an enumeration by number", R"({"Maybe":-5,"Shade":4,"Level":1})", true},
      {"an optional integer out of range", R"({"Maybe":2147483648})", false},
      {"an enumeration out of range", R"({"Shade":2147483648})", false},
      // GUIDs.
      {"a GUID in capitals", R"({"Id":"ABCDEF01-2345-4789-ABCD-EF0123456789"})", true},
      {"a GUID in braces", R"({"Id":"{abcdef01-2345-4789-abcd-ef0123456789}"})", true},
      {"a GUID with an escaped digit", R"({"Id":"abcdef01-2345-4789-abcd-ef012345678\u0039"})", true},
      {"a GUID with a misplaced hyphen", R"({"Id":"abcdef0-12345-4789-abcd-ef0123456789"})", false},
      {"a GUID with a bad digit", R"({"Id":"abcdef01-2345-4789-abcd-ef012345678g"})", false},
      {"a GUID not closed", R"({"Id":"abcdef01-2345-4789-abcd-ef0123456789)", false},
      {"a GUID then more text in its string", R"({"Id":"abcdef01-2345-4789-abcd-ef0123456789x"})", false},
      // Date-times: the server's form, the forms left to the general parser, faults.
      {"a UTC time", R"({"When":"2026-12-30T19:00:00Z"})", true},
      {"fractions of one to seven digits",
       R"({"When":"2024-02-29T23:59:59.1Z","Children":[{"v":1}],"When":"9999-12-31T23:59:59.9999999Z"})", true},
      {"an unspecified time", R"({"When":"2026-01-01T00:00:00.25"})", true},
      {"eight fraction digits", R"({"When":"2026-01-01T00:00:00.123456789Z"})", true},
      {"a lower-case zone and a date alone", R"({"When":"2026-01-01t10:00:00z","When":"2026-05-01"})", true},
      {"an offset", R"({"When":"2026-06-01T10:00:00+03:00"})", true},
      {"a day the month has not", R"({"When":"2023-02-29T00:00:00Z"})", false},
      {"year zero", R"({"When":"0000-01-01T00:00:00Z"})", false},
      {"an hour past the day", R"({"When":"2026-01-01T24:00:00Z"})", false},
      {"a fraction without digits", R"({"When":"2026-01-01T00:00:00.Z"})", false},
      {"a date-time with an escaped digit", R"({"When":"2026-01-01T00:00:0\u0030Z"})", true},
      {"a null date-time", R"({"When":null})", false},
  };
  for (const Case& c : cases) ExpectBothPathsAgree<Sample>(c);
}

// Narrow integers and optional GUIDs and date-times, read by the member
// loop itself.
struct Narrow {
  std::int16_t Small = 0;
  std::uint8_t Byte = 0;
  std::optional<engine::Guid> Owner;
  std::optional<engine::DateTime> Until;
  static constexpr auto JsonFields() {
    using namespace data::json;
    return Fields(Field<&Narrow::Small>("s"), Field<&Narrow::Byte>("b"), Field<&Narrow::Owner>("o"),
                  Field<&Narrow::Until>("u"));
  }
};

TEST(QuickPathTest, NarrowIntegersAndOptionalGuidsAndTimesGiveTheFullReadersValue) {
  const Case cases[] = {
      {"the edges of both ranges", R"({"s":-32768,"b":255,"s":32767,"b":0})", true},
      {"a 16-bit integer out of range", R"({"s":32768})", false},
      {"an 8-bit integer out of range", R"({"b":256})", false},
      {"a negative 8-bit integer", R"({"b":-1})", false},
      {"a GUID and a time, then null for both",
       R"({"o":"abcdef01-2345-4789-abcd-ef0123456789","u":"2026-12-30T19:00:00Z","o":null,"u":null})", true},
      {"null, then a GUID and a time", R"({"o":null,"u":null,"o":"ABCDEF01-2345-4789-ABCD-EF0123456789","u":"2026-01-01T00:00:00.5"})", true},
      {"a GUID in braces and a time with an escape",
       R"({"o":"{abcdef01-2345-4789-abcd-ef0123456789}","u":"2026-01-01T00:00:0\u0030Z"})", true},
      {"a bad GUID", R"({"o":"abcdef01-2345-4789-abcd-ef012345678g"})", false},
      {"a day the month has not", R"({"u":"2023-02-29T00:00:00Z"})", false},
      {"a number for a GUID", R"({"o":5})", false},
      {"null written wrong", R"({"o":nul})", false},
  };
  for (const Case& c : cases) ExpectBothPathsAgree<Narrow>(c);
}

// Every digit place of a GUID in its canonical form, with the edges of the
// digit and letter ranges in it and the bytes just past them.
TEST(QuickPathTest, GuidDigitsAreCheckedInEveryPlace) {
  const std::string base = "0123abcd-4567-89ef-ABCD-0123456789ef";
  for (std::size_t place = 0; place < base.size(); ++place) {
    if (base[place] == '-') continue;
    for (const char digit : std::string("09afAF/:@G`g ")) {
      std::string guid = base;
      guid[place] = digit;
      const bool valid = std::isxdigit(static_cast<unsigned char>(digit)) != 0;
      ExpectBothPathsAgree<Sample>({"a digit place", R"({"Id":")" + guid + R"("})", valid});
    }
    if (place + 1 < base.size() && base[place + 1] != '-') {
      // Two bytes past ASCII in place of two digits.
      std::string guid = base;
      guid.replace(place, 2, "\xC3\xA9");
      ExpectBothPathsAgree<Sample>({"a letter past ASCII", R"({"Id":")" + guid + R"("})", false});
    }
  }
}

enum class Mood : std::int32_t { Calm = 1, Loud = 2, Edge = 3 };
// A name that differs from an earlier one only in letter case, and one with
// blanks at its edges, which a name in a reply (trimmed first) never matches.
inline constexpr data::json::EnumEntry<Mood> kMoodNames[] = {
    {Mood::Calm, "Calm"}, {Mood::Loud, "CALM"}, {Mood::Loud, "Loud"}, {Mood::Edge, " Edge "}};
constexpr std::span<const data::json::EnumEntry<Mood>> EnumNames(Mood) { return kMoodNames; }

struct Moods {
  Mood First = Mood::Edge;
  std::vector<Mood> Later;
  static constexpr auto JsonFields() {
    using namespace data::json;
    return Fields(Field<&Moods::First>("m"), Field<&Moods::Later>("l"));
  }
};

// Lists of integers, enumerations by name and runs of blanks, each read in
// place: the full reader's value, or the full reader where it converts or refuses.
TEST(QuickPathTest, IntegerListsNamesAndBlankRunsGiveTheFullReadersValue) {
  const std::string blanks40 = " \n\t\r \n  \t\t   \n\n\r\n    \t \n      \n\t \n  ";
  const Case sampleCases[] = {
      // Lists of integers.
      {"integers with blanks, an empty list, a repeated key",
       R"({"Numbers":[ 7 ,-2147483648, 2147483647 ],"Numbers":[],"Numbers":[0,3]})", true},
      {"many integers", R"({"Numbers":[1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20,21,22]})", true},
      {"a null list", R"({"Numbers":[1],"Numbers":null})", true},
      {"an integer list element out of range", R"({"Numbers":[1,2147483648]})", false},
      {"an integer list element with a fraction", R"({"Numbers":[1.5]})", false},
      {"an integer list element in a string", R"({"Numbers":["3"]})", false},
      {"an integer list not closed", R"({"Numbers":[1,2)", false},
      // Enumerations by name.
      {"names as declared, another case, a number in text", R"({"Shade":"Green","Shade":"blue","Level":"1"})", true},
      {"a bit set's names", R"({"Shade":"Red, Blue"})", true},
      {"a name with blanks around it", R"({"Shade":" Green "})", true},
      {"a name that is a prefix of one", R"({"Shade":"Gree"})", false},
      // Runs of blanks, shorter and longer than sixteen bytes and ending on
      // either side of the sixteenth.
      {"a long run of every blank", "{" + blanks40 + "\"c\"" + blanks40 + ":" + blanks40 + "5" + blanks40 + "}", true},
      {"a run of fifteen", "{\"c\":" + std::string(15, ' ') + "1}", true},
      {"a run of sixteen", "{\"c\":" + std::string(16, ' ') + "1}", true},
      {"a run of seventeen", "{\"c\":" + std::string(17, '\n') + "1}", true},
      {"a run up to the end", "{\"c\":1}" + std::string(20, ' '), true},
      {"a run of sixteen up to the end", "{\"c\":1}" + std::string(16, '\t'), true},
      {"a form feed inside a run", "{\"c\":" + std::string(5, ' ') + "\f" + std::string(20, ' ') + "1}", false},
      {"a vertical tab after sixteen blanks", "{\"c\":" + std::string(16, ' ') + "\v1}", false},
      {"a control character at the end of a run", "{\"c\":1}" + std::string(17, ' ') + "\x01", false},
      // A line break and its indentation, measured in one step when the
      // indentation is up to fifteen spaces and a value or key follows.
      {"line breaks and indentations of one to fifteen spaces",
       "{\n \"c\":\n" + std::string(15, ' ') + "1,\n" + std::string(7, ' ') + "\"Numbers\":[\n  4,\n   5\n ]\n}" +
           std::string(20, ' '),
       true},
      {"an indentation of sixteen spaces", "{\n" + std::string(16, ' ') + "\"c\":2" + std::string(20, ' ') + "}", true},
      {"an indentation followed by another line break or a tab",
       "{\n  \n\"c\":\n \t3,\n\r\n\"Numbers\":[]" + std::string(20, ' ') + "}", true},
      {"an indentation followed by a form feed", "{\n   \f\"c\":1" + std::string(20, ' ') + "}", false},
      {"a line break near the end", "{\"c\":1\n }", true},
      // The run last met before a member or element of a level is tried
      // first; runs that differ from it (one byte longer or shorter, with a
      // tab, a carriage return or a blank line in it, sixteen spaces and
      // more) are measured, and a level's run does not leak into another's.
      {"indentations that change within one level",
       "{\n  \"c\":1,\n   \"Big\":2,\n \"Flag\":true,\n \t\"Maybe\":null,\r\n \"Text\":\"x\",\n\n \"Shade\":2,\n" +
           std::string(16, ' ') + "\"Level\":1,\n" + std::string(17, ' ') + "\"c\":3,\n \"c\":4\n}" +
           std::string(20, ' '),
       true},
      {"nested levels with their own indentations",
       "{\n \"Numbers\":[\n   1,\n   2,\n  3,\n    4\n ],\n \"Children\":[\n  {\n   \"v\":1,\n   \"Label\":\"a\"\n  },\n"
       "  {\n    \"v\":2,\n   \"Label\":\"b\"\n  }\n ],\n \"Child\":{\n\"v\":5,\n  \"Label\":\"c\"\n },\n \"c\":6\n}" +
           std::string(20, ' '),
       true},
      {"a form feed where the level's indentation ends",
       "{\n  \"c\":1,\n  \"c\":2,\n \f\"c\":3\n}" + std::string(20, ' '), false},
      {"a member after the level's indentation that is not one",
       "{\n  \"c\":1,\n  \"c\":2,\n  x\n}" + std::string(20, ' '), false},
  };
  for (const Case& c : sampleCases) ExpectBothPathsAgree<Sample>(c);
  // A name matched as written gives what the case-blind look-up gives.
  const Case moodCases[] = {
      {"names as declared", R"({"m":"Loud","l":["Calm","Loud"]})", true},
      {"a name that another one shadows", R"({"m":"CALM","l":["CALM","calm"]})", true},
      {"a declared name with blanks around it", R"({"m":" Edge "})", false},
  };
  for (const Case& c : moodCases) ExpectBothPathsAgree<Moods>(c);
  const auto shadowed = data::json::Deserialize<Moods>(R"({"m":"CALM"})");
  ASSERT_TRUE(shadowed.Ok()) << shadowed.Error;
  EXPECT_EQ(shadowed.Value.First, Mood::Calm);
}

// Decimals of 16 to 19 digits, the width a double is written with, each read
// quickly to the very double the full reader's conversion gives, midpoints
// between two doubles included.
TEST(QuickPathTest, LongDecimalsRoundAsTheFullReaderRounds) {
  std::vector<std::string> numbers = {
      "9007199254740993.0",     // halfway between two doubles: ties to even
      "9007199254740993.5",     // just above halfway
      "9007199254740992.9999",  // just below
      "1234.5678571428571",     "0.1000000000000000055511151231257827",
      "123456789012345678.9e-27", "-9999999999999999999e8", "1.7976931348623157e10",
      // Within one unit of the last of 64 bits of a midpoint: rounding the
      // 64-bit value again to a double would go the wrong way.
      "1695849150850.904419", "5526984145942658679e3", "-908065355031.1823120", "6594589726715518596E4",
  };
  std::mt19937_64 random(54);
  for (int i = 0; i < 3000; ++i) {
    const int digits = 16 + static_cast<int>(random() % 4);
    std::string number = random() % 2 ? "-" : "";
    std::string mantissa = std::to_string(1 + random() % 9);
    while (static_cast<int>(mantissa.size()) < digits) mantissa += static_cast<char>('0' + random() % 10);
    // Always a fraction: whole numbers past 64 bits are left to the full reader.
    const std::size_t point = 1 + random() % (mantissa.size() - 1);
    number += mantissa.substr(0, point) + "." + mantissa.substr(point);
    if (random() % 2) number += "e" + std::to_string(static_cast<int>(random() % 61) - 30);
    numbers.push_back(number);
  }
  for (const std::string& number : numbers) {
    SCOPED_TRACE(number);
    const std::string text = "{\"Ratio\":" + number + "}";
    Sample quick;
    ASSERT_TRUE(data::json::ReadQuickly(text, data::json::Slot{&data::json::TypeOf<Sample>(), &quick, {}}, {}));
    Sample full;
    ASSERT_EQ(data::json::Populate(text, full), "");
    EXPECT_EQ(std::bit_cast<std::uint64_t>(quick.Ratio), std::bit_cast<std::uint64_t>(full.Ratio));
  }
}

// The server's date-time form is counted into ticks in place: every month's
// first and last days, leap days of the century rules, days and times past
// their ranges and year 0 give the full reader's value, or its refusal.
TEST(QuickPathTest, DateTimesInTheServersFormGiveTheFullReadersValue) {
  const char* const years[] = {"0000", "0001", "0003", "0004", "0100", "0400", "1600", "1700", "1900",
                               "1970", "2000", "2023", "2024", "2100", "9999"};
  const char* const times[] = {"T00:00:00", "T23:59:59.9999999Z", "T12:34:56.5", "T24:00:00", "T12:60:00",
                               "T00:00:60Z"};
  for (const char* year : years) {
    for (int month = 0; month <= 13; ++month) {
      for (const int day : {0, 1, 28, 29, 30, 31, 32}) {
        for (const char* time : times) {
          char text[64];
          std::snprintf(text, sizeof text, R"({"When":"%s-%02d-%02d%s"})", year, month, day, time);
          SCOPED_TRACE(text);
          const BothPaths both = ReadBoth<Sample>(text);
          EXPECT_EQ(both.quickTook, both.fullError.empty());
          if (both.quickTook) {
            EXPECT_EQ(both.quick, both.full);
          }
        }
      }
    }
  }
  // A leap day of a year of four hundred is a date, one of a plain century is not.
  EXPECT_TRUE(ReadBoth<Sample>(R"({"When":"2000-02-29T00:00:00"})").quickTook);
  EXPECT_FALSE(ReadBoth<Sample>(R"({"When":"1900-02-29T00:00:00"})").quickTook);
}

// Zeros that end a fraction are dropped before the division: the value, its
// sign (-0.0) and its rounding stay those of the full reader, for a double
// and for a float.
TEST(QuickPathTest, FractionsEndingInZerosGiveTheFullReadersBits) {
  const char* const numbers[] = {"21.0",    "-0.0",     "0.000",   "-3.000",  "0.50",     "1.500", "100.00",
                                 "7.10e1",  "2.50e-10", "1.0e0",   "1.5e0",   "-2.5e10",  "0.10",  "999999.9990",
                                 "1e0",     "10.0e-3",  "3.40e38", "1.00e-7", "-12.3400", "0.0e5", "123456789012340.0"};
  for (const char* number : numbers) {
    SCOPED_TRACE(number);
    const std::string text = std::string("{\"Ratio\":") + number + ",\"Single\":" + number + "}";
    Sample quick;
    ASSERT_TRUE(data::json::ReadQuickly(text, data::json::Slot{&data::json::TypeOf<Sample>(), &quick, {}}, {}));
    Sample full;
    ASSERT_EQ(data::json::Populate(text, full), "");
    EXPECT_EQ(std::bit_cast<std::uint64_t>(quick.Ratio), std::bit_cast<std::uint64_t>(full.Ratio));
    EXPECT_EQ(std::bit_cast<std::uint32_t>(quick.Single), std::bit_cast<std::uint32_t>(full.Single));
  }
}

// The cursor walks the offsets of the tokens a vector pass found: where a
// scalar ends, where a string closes and whether it holds an escape are
// judged from them. Each case gives the full reader's value, or is left to it.
TEST(QuickPathTest, TokenEdgesGiveTheFullReadersValue) {
  const std::string sixteen(16, 'x');
  const Case cases[] = {
      {"escaped keys", R"({"\u0063":1,"Te\u0078t":"a","\"":2})", true},
      {"a key in another script", "{\"\xc3\xa9t\xc3\xa9\":1,\"c\":2}", true},
      {"an escape after the sixteenth byte", R"({"Text":")" + sixteen + R"(\n"})", true},
      {"an escape at the sixteenth byte", R"({"Text":")" + sixteen.substr(1) + R"(\""})", true},
      {"an escape in a long string", R"({"Text":")" + sixteen + sixteen + sixteen + R"(\t)" + sixteen + R"("})", true},
      {"a backslash just before the closing quote", R"({"Text":"ab\\"})", true},
      {"an escaped quote then a comma and a colon inside", R"({"Text":"a\",\"c\":9"})", true},
      {"empty strings, lists and objects", R"({"Text":"","Numbers":[],"ByName":{},"Children":[{},{}],"zz":[[],{}]})",
       true},
      {"blanks before a closing quote's next token", "{\"Text\":\"a\"  \n\t,\"c\" \r: 1}", true},
      {"numbers at their limits",
       R"({"Big":9223372036854775807,"c":-2147483648,"Ratio":1.7976931348623157e308,"Single":-1E-45})", true},
      {"an exponent with a sign", R"({"Ratio":-2.5E+3,"Single":4e-2})", true},
      {"a number run into a string", R"({"c":1"x"})", false},
      {"a number run into a bracket", R"({"Numbers":[1[]]})", false},
      {"a word run into a quote", R"({"Flag":true"x"})", false},
      {"a word cut short", R"({"Flag":tru})", false},
      {"null run on", R"({"Maybe":nulll})", false},
      {"a minus alone", R"({"c":-})", false},
      {"a fraction point alone", R"({"Ratio":1.})", false},
      {"an exponent without digits", R"({"Ratio":1e})", false},
      {"a string run into a word", R"({"Text":"a"b})", false},
      {"a zero byte after the document", std::string("{\"c\":1}\0", 8), false},
      {"a zero byte between tokens", std::string("{\"c\":1\0}", 8), false},
      {"an escape that is not one", R"({"Text":"a\x"})", false},
      {"a control character in a key", "{\"c\x01\":1}", false},
      {"a string not closed", R"({"Text":"abc})", false},
      {"a key not closed", R"({"Text)", false},
  };
  for (const Case& c : cases) ExpectBothPathsAgree<Sample>(c);
  // Every prefix of a document is refused by both, with the full reader's words.
  const std::string whole = R"({"c":12,"Text":"a\"b","Flag":false,"Numbers":[3,4],"Ratio":-1.5e3,"Maybe":null})";
  for (std::size_t size = 0; size < whole.size(); ++size) {
    const std::string cut = whole.substr(0, size);
    SCOPED_TRACE(cut);
    const BothPaths both = ReadBoth<Sample>(cut);
    EXPECT_FALSE(both.quickTook);
    EXPECT_EQ(data::json::Deserialize<Sample>(cut).Error, both.fullError);
  }
  EXPECT_TRUE(ReadBoth<Sample>(whole).quickTook);
  // A number as the last token before the closing bracket, and as the
  // document's last bytes (not a list: left to the full reader).
  for (const char* list : {"[1,-0,2]", "[ 7 ]\n", "[3]"}) {
    SCOPED_TRACE(list);
    const BothPaths numbers = ReadBoth<std::vector<int>>(list);
    EXPECT_TRUE(numbers.quickTook);
    EXPECT_EQ(numbers.quick, numbers.full);
  }
  EXPECT_FALSE(ReadBoth<std::vector<int>>("5").quickTook);
}

// A compact document with blanks put between its tokens: runs of every
// blank kind after each structural byte outside strings, seeded.
std::string WithBlanks(const std::string& compact, std::mt19937& random) {
  static const char kBlanks[] = {' ', '\t', '\n', '\r'};
  std::string out;
  bool inString = false;
  bool escaped = false;
  const auto blankRun = [&] {
    const unsigned length = random() % 20;
    for (unsigned i = 0; i < length; ++i) out += kBlanks[random() % 4];
  };
  blankRun();
  for (const char c : compact) {
    out += c;
    if (inString) {
      if (escaped) {
        escaped = false;
      } else if (c == '\\') {
        escaped = true;
      } else if (c == '"') {
        inString = false;
        blankRun();
      }
    } else if (c == '"') {
      inString = true;
    } else if (std::string_view("{}[]:,").find(c) != std::string_view::npos) {
      blankRun();
    }
  }
  return out;
}

// Pretty text is squeezed back to exactly the compact text it came from:
// blanks inside strings and escaped quotes and backslashes stay, wherever
// they fall against the 64-byte blocks the squeeze works in.
TEST(QuickPathTest, PrettyTextSqueezesToItsCompactText) {
  std::mt19937 random(20270101);
  const std::string pieces[] = {
      R"({"Text":"a  b\t\"c\" \\","c":1,"Numbers":[1,-2,30],"Flag":true,"Maybe":null})",
      R"({"Text":"\\\\\" , : [ ] { }","Children":[{"v":1,"Label":" x "},{}],"Ratio":-1.5e-3})",
      R"({"Text":"\u00e9\"\\","ByName":{"a b":1,"\"":2},"Bits":[false,true]})",
      R"(["\\",[],{},"",1,"a\"",2])",
  };
  std::vector<char> out;
  for (const std::string& piece : pieces) {
    for (std::size_t shift = 0; shift < 130; ++shift) {
      // A long string first moves the rest across the block edges.
      std::string compact = piece;
      if (compact[0] == '{') compact.insert(1, R"("zz":")" + std::string(shift, 'q') + R"(",)");
      const std::string pretty = WithBlanks(compact, random);
      SCOPED_TRACE(pretty);
      out.assign(pretty.size() + 128, '\0');
      const std::size_t size = data::json::SqueezeBlanks(pretty, out.data());
      ASSERT_NE(size, data::json::kNotSqueezed);
      EXPECT_EQ(std::string(out.data(), size), compact);
      const BothPaths both = ReadBoth<Sample>(pretty);
      if (piece[0] == '{') {
        EXPECT_TRUE(both.quickTook);
        EXPECT_EQ(both.quick, both.full);
      }
    }
  }
}

// Blanks that split a scalar would join it in a squeezed copy: the squeeze
// refuses them wherever they fall, and the full reader words the error.
TEST(QuickPathTest, ScalarsSplitByBlanksAreNotJoined) {
  const char* splits[] = {"1 2", "1\n\n  2", "tr ue", "nu\tll", "fal\r\nse", "1 .5", "- 1", "1e 5", "1 e5", "2. 5",
                          "true false", "null 1"};
  std::vector<char> out;
  for (const char* split : splits) {
    for (std::size_t shift = 0; shift < 80; ++shift) {
      const std::string text = "{\n  \"zz\": \"" + std::string(shift, 'q') + "\",\n  \"Numbers\": [\n    " + split +
                               "\n  ]\n}\n";
      SCOPED_TRACE(text);
      out.assign(text.size() + 128, '\0');
      EXPECT_EQ(data::json::SqueezeBlanks(text, out.data()), data::json::kNotSqueezed);
      ExpectBothPathsAgree<Sample>({"split", text, false});
    }
  }
  // Blanks between a scalar and a string, or between two strings, are no
  // split: the copy keeps the two tokens apart, and the cursor refuses it.
  for (const char* text : {"[\n 1 \"a\"]", "[\n \"a\" \"b\"]", "[\n \"a\" 1]", "{\n \"c\" 1}"}) {
    SCOPED_TRACE(text);
    out.assign(std::strlen(text) + 128, '\0');
    EXPECT_NE(data::json::SqueezeBlanks(text, out.data()), data::json::kNotSqueezed);
    ExpectBothPathsAgree<std::vector<std::string>>({"tokens apart", text, false});
  }
}

// The squeeze works in 64-byte blocks, two at a time, and the last bytes
// one block at a time: a string put before each piece moves it across
// every block edge, and the document's end through both halves of a pair,
// so escapes, blank runs and split scalars all meet the edges.
TEST(QuickPathTest, BlockEdgesNeitherJoinNorCutTokens) {
  struct Piece {
    const char* pretty;
    const char* compact;  // null where the squeeze refuses
  };
  const Piece pieces[] = {
      {R"("a\"b")", R"("a\"b")"},
      {R"("\\")", R"("\\")"},
      {"\"\\\\\\\"\\\\\" ,  \"\"", R"("\\\"\\","")"},
      {"12345678 ,\t-0.5e+7", "12345678,-0.5e+7"},
      {"{ \"k \\\" \" :\r\n[ true ,false ] }", R"({"k \" ":[true,false]})"},
      {"1 2", nullptr},
      {"tr\n\n   ue", nullptr},
      {"-1e5 \t 7", nullptr},
  };
  // Without a string after the piece the document ends right behind it;
  // with one, the piece also meets the edge inside a pair.
  const std::string trail = "\"" + std::string(100, 'z') + "\"";
  std::vector<char> out;
  for (const Piece& piece : pieces) {
    for (const bool trailed : {false, true}) {
      for (std::size_t shift = 0; shift < 270; ++shift) {
        const std::string lead = "\"" + std::string(shift, 'q') + "\"";
        const std::string text =
            "[\n  " + lead + ",\n  " + piece.pretty + (trailed ? ",\n  " + trail : std::string()) + "\n]";
        SCOPED_TRACE(text);
        out.assign(text.size() + 128, '\0');
        const std::size_t size = data::json::SqueezeBlanks(text, out.data());
        if (piece.compact == nullptr) {
          EXPECT_EQ(size, data::json::kNotSqueezed);
        } else {
          ASSERT_NE(size, data::json::kNotSqueezed);
          EXPECT_EQ(std::string(out.data(), size),
                    "[" + lead + "," + piece.compact + (trailed ? "," + trail : std::string()) + "]");
        }
      }
    }
  }
  // Text all in ASCII skips the UTF-8 check: a byte above ASCII in either
  // block of a pair, or in the last bytes, still has the copy checked.
  const Case strings[] = {{"a bad byte", "\"\xc3\"", false}, {"a two-byte letter", "\"\xc3\xa9\"", true}};
  for (const Case& c : strings) {
    for (std::size_t shift = 0; shift < 270; ++shift) {
      const std::string text = "[\n  \"" + std::string(shift, 'q') + "\",\n  " + c.json + "\n]";
      ExpectBothPathsAgree<std::vector<std::string>>({c.name, text, c.quick});
    }
  }
}

// Pretty documents read quickly give the full reader's value; where the
// quick path gives up the full reader words the error on the text as given.
TEST(QuickPathTest, PrettyDocumentsGiveTheFullReadersValue) {
  const std::string pretty =
      "{\r\n\t\"c\" :\t12,\n  \"Text\": \"a \\\"b\\\" \\\\\",\n  \"Numbers\": [\n    3,\n    4\n  ],\n"
      "  \"Children\": [\n    {\n      \"v\": 1,\n      \"Label\": \"one\\ttwo  three\"\n    },\n    { }\n  ],\n"
      "  \"Ratio\": -1.5e3,\n  \"Maybe\": null,\n  \"Flag\": false\n}\n";
  const Case cases[] = {
      {"blanks of every kind between tokens", pretty, true},
      {"a backslash closing a string before a line break", "{\n  \"Text\": \"\\\\\"\n}", true},
      {"an empty object and list", "{\n}", true},
      {"a form feed between tokens", "{\n  \"c\":\f1\n}", false},
      {"a raw tab inside a string", "{\n  \"Text\": \"a\tb\"\n}", false},
      {"a raw line break inside a string", "{\n  \"Text\": \"a\nb\"\n}", false},
      {"a blank inside a key", "{\n  \"c \": 1\n}", true},
      {"a string not closed", "{\n  \"Text\": \"abc\n}", false},
      {"an escaped quote not closing", "{\n  \"Text\": \"abc\\\"\n}", false},
      {"a bad byte between tokens", "{\n  \"c\": 1,\xff\n}", false},
      {"a bad byte in a string", "{\n  \"Text\": \"a\xc3\"\n}", false},
  };
  for (const Case& c : cases) ExpectBothPathsAgree<Sample>(c);
  // Every prefix of the pretty document is refused by both, with the full
  // reader's words.
  for (std::size_t size = 0; size < pretty.size(); ++size) {
    const std::string cut = pretty.substr(0, size);
    SCOPED_TRACE(cut);
    const BothPaths both = ReadBoth<Sample>(cut);
    EXPECT_FALSE(both.quickTook && size + 1 < pretty.size());
    EXPECT_EQ(data::json::Deserialize<Sample>(cut).Error, both.fullError);
  }
}

// Nesting hundreds of levels deep is read quickly under a limit above it.
TEST(QuickPathTest, DeepNestingUnderTheLimitIsReadQuickly) {
  ReadOptions options;
  options.MaxDepth = 1000;
  std::string deep;
  for (int i = 0; i < 400; ++i) deep += R"({"Next":[)";
  deep += R"({"Id":1})";
  for (int i = 0; i < 400; ++i) deep += "]}";
  const BothPaths both = ReadBoth<Node>(deep, options);
  EXPECT_TRUE(both.quickTook);
  EXPECT_EQ(both.quick, both.full);
}

// Nesting: what fits is read quickly, what reaches the limit is left to the full reader.
TEST(QuickPathTest, NestingNearTheLimitIsLeftToTheFullReader) {
  ReadOptions options;
  options.MaxDepth = 4;
  const std::string shallow = R"({"Next":[{"Id":1}]})";
  const std::string deep = R"({"Next":[{"Next":[{"Next":[{"Id":1}]}]}]})";
  const BothPaths fits = ReadBoth<Node>(shallow, options);
  EXPECT_TRUE(fits.quickTook);
  EXPECT_EQ(fits.quick, fits.full);
  const BothPaths beyond = ReadBoth<Node>(deep, options);
  EXPECT_FALSE(beyond.quickTook);
  EXPECT_NE(beyond.fullError, "");
  EXPECT_EQ(data::json::Deserialize<Node>(deep, options).Error, beyond.fullError);
}

// The quick path gives up part-way through a value; Deserialize hands back
// the full reader's value, not a mix of both.
TEST(QuickPathTest, AValueTheQuickPathLeftHalfReadIsReadAgainFromScratch) {
  const std::string text = R"({"Numbers":[1,2],"Children":[{"v":1}],"c":"7"})";
  const auto decoded = data::json::Deserialize<Sample>(text);
  ASSERT_TRUE(decoded.Ok()) << decoded.Error;
  EXPECT_EQ(decoded.Value.Numbers, (std::vector<int>{1, 2}));
  EXPECT_EQ(decoded.Value.Children.size(), 1u);
  EXPECT_EQ(decoded.Value.Count, 7);
}

}  // namespace
}  // namespace wire_test

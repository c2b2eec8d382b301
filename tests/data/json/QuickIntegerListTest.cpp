#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "data/json/FastCursor.h"
#include "data/json/Json.h"
#include "data/json/ScalarTypes.h"

namespace {

using List = std::vector<std::int32_t>;

struct QuickRead {
  bool took = false;
  List values;
};

// The list read from text (a whole document) by the quick list read, the
// machine's best way or the portable one.
QuickRead ReadQuick(std::string_view text, bool portable) {
  data::json::FastCursor cursor(text, 64);
  QuickRead read;
  read.took = (portable ? data::json::detail::QuickInt32ListPortable(cursor, read.values)
                        : data::json::detail::QuickInt32List(cursor, read.values)) &&
              cursor.AtEnd();
  return read;
}

// Both quick reads take text exactly when expected (what they give up goes
// to the full reader, which refuses it or reads it its own way), and what
// they take is the full reader's list.
void ExpectSameAsFullReader(const std::string& text, bool taken) {
  List full;
  const std::string fullError = data::json::Populate(text, full);
  for (const bool portable : {false, true}) {
    SCOPED_TRACE(portable ? "portable" : "best");
    const QuickRead quick = ReadQuick(text, portable);
    EXPECT_EQ(quick.took, taken) << text;
    if (quick.took) {
      EXPECT_EQ(fullError, "") << text;
      EXPECT_EQ(quick.values, full) << text;
    }
  }
}

// Short numbers the runs take, so the element under test stands among
// elements read many at a time.
std::string Filler(std::size_t bytes) {
  std::string text;
  for (int i = 0; text.size() < bytes; ++i) text += std::to_string(100 + i % 900) + ",";
  return text;
}

struct Element {
  const char* text;
  bool taken;  // whether a list holding it is read
};

// One unusual element at every place of a 64-byte run and across the next,
// among short numbers; each is read as the general way reads it or refused.
TEST(QuickIntegerListTest, UnusualElementsAnywhereGiveTheFullReadersList) {
  const Element elements[] = {
      {"0", true},
      {"-0", true},
      {"-7", true},
      {"1234567", true},
      {"12345678", true},
      {"-12345678", true},
      {"123456789", true},
      {"2147483647", true},
      {"-2147483648", true},
      {"2147483648", false},
      {"-2147483649", false},
      {"999999999999999999", false},
      {"-999999999999999999", false},
      {"1000000000000000000", false},
      {"00", false},
      {"01", false},
      {"-01", false},
      {"-00", false},
      {"-", false},
      {"--1", false},
      {"1-2", false},
      {"+1", false},
      {"1.5", false},
      {"1.0", false},
      {"1e2", false},
      {"1E2", false},
      {"", false},
      {" 5", true},
      {"5 ", true},
      {"\n\t5\r", true},
      {"\"5\"", false},
      {"null", false},
      {"[1]", false},
      {"1 2", false},
      {"0x1", false},
  };
  for (const Element& element : elements) {
    SCOPED_TRACE(element.text);
    for (std::size_t before = 0; before < 80; ++before) {
      // The filler is cut to the byte, its last number shortened: the
      // element starts at every offset.
      std::string head = Filler(before);
      head.resize(before);
      if (!head.empty() && head.back() != ',') head += ',';
      ExpectSameAsFullReader("[" + head + element.text + "," + Filler(100) + "7]", element.taken);
      // ("[]", the empty element alone, is the empty list.)
      if (!head.empty() || *element.text != '\0') {
        ExpectSameAsFullReader("[" + head + element.text + "]", element.taken);
      }
    }
  }
}

// Lists of every length up to a few runs, of one- to eight-digit numbers,
// positive and negative, end where their bracket is, with more text after.
TEST(QuickIntegerListTest, ListsOfEveryLengthEndAtTheirBracket) {
  for (const std::int32_t magnitude : {1, 12, 123, 1234, 12345678}) {
    for (std::size_t count = 0; count <= 70; ++count) {
      std::string text = "[";
      List expected;
      for (std::size_t i = 0; i < count; ++i) {
        const std::int32_t value = (i % 3 == 2 ? -1 : 1) * (magnitude - static_cast<std::int32_t>(i % 2));
        text += (i ? "," : "") + std::to_string(value);
        expected.push_back(value);
      }
      text += "]";
      ExpectSameAsFullReader(text, true);
      // Commas and brackets after the list belong to other values.
      const std::string after = text + ",[9,9],\"1,2]\"," + Filler(80) + "0]";
      for (const bool portable : {false, true}) {
        data::json::FastCursor cursor(after, 64);
        List values;
        ASSERT_TRUE(portable ? data::json::detail::QuickInt32ListPortable(cursor, values)
                             : data::json::detail::QuickInt32List(cursor, values));
        EXPECT_EQ(values, expected) << text;
        EXPECT_EQ(cursor.Peek(), ',') << text;
      }
    }
  }
}

// A list cut off anywhere, or with a comma turned blank or doubled, is
// given up wherever the fault stands.
TEST(QuickIntegerListTest, CutOrMalformedListsAreGivenUp) {
  const std::string whole = "[" + Filler(150) + "-12345,7]";
  for (std::size_t size = 1; size < whole.size(); ++size) {
    ExpectSameAsFullReader(whole.substr(0, size), false);
  }
  for (std::size_t at = 1; at + 1 < whole.size(); ++at) {
    if (whole[at] != ',') continue;
    std::string missing = whole;
    missing[at] = ' ';
    ExpectSameAsFullReader(missing, false);
    std::string doubled = whole;
    doubled.insert(at, ",");
    ExpectSameAsFullReader(doubled, false);
  }
  // A string or another value after a run's numbers.
  ExpectSameAsFullReader("[" + Filler(70) + "\"1,2\"," + Filler(70) + "1]", false);
  ExpectSameAsFullReader("[" + Filler(70) + "{}," + Filler(70) + "1]", false);
  ExpectSameAsFullReader("[" + Filler(70) + "1],", false);
}

// Random compact lists mixing the forms above give the full reader's list,
// in both ways, whatever the elements' places.
TEST(QuickIntegerListTest, RandomListsGiveTheFullReadersList) {
  const char* const forms[] = {"0",  "-0", "5",   "-5",  "42", "-42", "999", "1000", "-65536", "9999999",
                               "12345678", "-99999999", "100000000", "2147483647", "-2147483648", " 3", "4 "};
  std::mt19937 random(12345);
  for (int round = 0; round < 2000; ++round) {
    const std::size_t count = random() % 120;
    std::string text = "[";
    for (std::size_t i = 0; i < count; ++i) {
      text += (i ? "," : "");
      text += random() % 8 == 0 ? forms[random() % std::size(forms)] : std::to_string(static_cast<int>(random() % 2000) - 300);
    }
    text += "]";
    ExpectSameAsFullReader(text, true);
  }
}

}  // namespace

/*
 * Feeds JSON texts to Deserialize and Populate and compares the typed result, or the error text,
 * with what is expected. Most tests are tables of bodies run through one loop, and ReadAs turns an
 * outcome into a single string so that rows for different types can share a table. Deserialize
 * starts from a fresh value and reports through Ok, Value and Error, while Populate writes into an
 * existing object and returns an error that is empty on success. The page-end test reads its
 * bodies twice, the second time from memory that ends at an unreadable page.
 */
#include <gtest/gtest.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include "data/json/Json.h"
#include "tests/data/json/WireRecords.h"

namespace {

using data::json::Deserialize;
using data::json::Populate;
using wire_test::CaseTwins;
using wire_test::Inner;
using wire_test::Sample;
using wire_test::Tier;
using wire_test::Tint;

// One body and the values the two fields must hold afterwards; 0 stands for a field that was not
// set.
struct KeyCase {
  const char* json;
  int lower;
  int upper;
};

// CaseTwins has keys that differ in letter case alone, so {"X":2,"x":1} must fill both fields
// without either taking the other's value. Where there is no such twin, a key in the wrong case
// still finds its field: "C" sets Count, whose key is "c".
TEST(WireReaderTest, ExactKeyWinsThenLetterCaseIsIgnored) {
  const KeyCase cases[] = {
      {R"({"x":1})", 1, 0},
      {R"({"X":2})", 0, 2},
      {R"({"X":2,"x":1})", 1, 2},
      {R"({"y":5})", 0, 0},
  };
  for (const auto& c : cases) {
    auto result = Deserialize<CaseTwins>(c.json);
    ASSERT_TRUE(result.Ok()) << c.json << ": " << result.Error;
    EXPECT_EQ(result.Value.Lower, c.lower) << c.json;
    EXPECT_EQ(result.Value.Upper, c.upper) << c.json;
  }
  auto sample = Deserialize<Sample>(R"({"C":3,"TEXT":"t","shade":2,"child":{"V":9}})");
  ASSERT_TRUE(sample.Ok()) << sample.Error;
  EXPECT_EQ(sample.Value.Count, 3);
  EXPECT_EQ(sample.Value.Text, "t");
  EXPECT_EQ(sample.Value.Shade, Tint::Green);
  EXPECT_EQ(sample.Value.Child.Value, 9);
}

TEST(WireReaderTest, SkipsUnknownComputedAndUnlistedKeys) {
  // Count must end as 4. The 99 sits inside the skipped "zzz" object, and "Count" is the member's
  // name, not its key, so the 8 is skipped as well. The nested arrays and objects show that a
  // skipped value is passed over whole and reading resumes at the next key.
  auto result = Deserialize<Sample>(
      R"({"zzz":{"a":[1,{"b":[null,"x"]}],"c":99},"Doubled":40,"Hidden":1,"Count":8,"c":4,"more":[[[]]]})");
  ASSERT_TRUE(result.Ok()) << result.Error;
  EXPECT_EQ(result.Value.Count, 4);
  // The 1 in the text is not stored; 7 is the value Hidden has from construction.
  EXPECT_EQ(result.Value.Hidden, 7);
}

TEST(WireReaderTest, MissingKeysKeepTheConstructionAndNullClearsOptionals) {
  Sample sample;
  // Each member gets a value that differs from its empty state, so that a cleared member can be
  // told from one that was left alone. Count has no key in the text and must stay 11. For a
  // string, null means empty text, whereas an integer, a flag or a double refuses null.
  sample.Count = 11;
  sample.Maybe = 5;
  sample.OwnerId = engine::Guid::NewGuid();
  sample.Shared = std::make_shared<Inner>();
  sample.Text = "kept";
  ASSERT_EQ(Populate(R"({"Maybe":null,"OwnerId":null,"Shared":null,"Text":null})", sample), "");
  EXPECT_EQ(sample.Count, 11);
  EXPECT_FALSE(sample.Maybe.has_value());
  EXPECT_FALSE(sample.OwnerId.has_value());
  EXPECT_EQ(sample.Shared, nullptr);
  EXPECT_EQ(sample.Text, "");

  // Both members were cleared above. The 0 must arrive as a present value, not as an empty
  // optional, and the reader has to create a new Inner for the null pointer before it can fill it.
  ASSERT_EQ(Populate(R"({"Maybe":0,"Shared":{"v":3}})", sample), "");
  EXPECT_EQ(sample.Maybe, 0);
  ASSERT_NE(sample.Shared, nullptr);
  EXPECT_EQ(sample.Shared->Value, 3);
}

TEST(WireReaderTest, FillsConstructedListsAndMapsInPlace) {
  Sample sample;
  // Lists are appended to and maps are merged by key. Numbers goes from {1,2} to {1,2,3,4}; in
  // ByLevel the text key "2" becomes the integer 2 and replaces "two", -3 is added and 1 stays.
  // Callers that want a replacement must therefore clear the container before calling Populate.
  sample.Numbers = {1, 2};
  sample.Bits = {true};
  sample.ByLevel = {{1, "one"}, {2, "two"}};
  sample.Children = {Inner{1, "a"}};
  ASSERT_EQ(Populate(R"({"Numbers":[3,4],"Bits":[false,true],"ByLevel":{"2":"TWO","-3":"minus"},)"
                     R"("Children":[{"v":2,"Label":"b"}]})",
                     sample),
            "");
  EXPECT_EQ(sample.Numbers, (std::vector<int>{1, 2, 3, 4}));
  EXPECT_EQ(sample.Bits, (std::vector<bool>{true, false, true}));
  EXPECT_EQ(sample.ByLevel, (std::map<int, std::string>{{-3, "minus"}, {1, "one"}, {2, "TWO"}}));
  ASSERT_EQ(sample.Children.size(), 2u);
  EXPECT_EQ(sample.Children[1].Label, "b");
}

// For a failing row, shade is the value that a reset Sample holds, Tint::Red.
struct EnumCase {
  const char* json;
  bool ok;
  Tint shade;
};

// A number needs no matching name: 99 is stored as it is, provided the underlying type can hold
// it, so 2147483648 is refused. Names ignore letter case, and a comma-separated list combines its
// values, so "Red, Blue" gives 5. Digits inside a string are read as a number.
TEST(WireReaderTest, EnumerationsFromNumbersAndNames) {
  const EnumCase cases[] = {
      {R"({"Shade":4})", true, Tint::Blue},
      {R"({"Shade":"Blue"})", true, Tint::Blue},
      {R"({"Shade":"bLUE"})", true, Tint::Blue},
      {R"({"Shade":"Red, Blue"})", true, static_cast<Tint>(5)},
      {R"({"Shade":"6"})", true, static_cast<Tint>(6)},
      {R"({"Shade":-2147483648})", true, Tint::Sign},
      {R"({"Shade":99})", true, static_cast<Tint>(99)},
      {R"({"Shade":2147483648})", false, Tint::Red},
      {R"({"Shade":"Purple"})", false, Tint::Red},
      {R"({"Shade":null})", false, Tint::Red},
      {R"({"Shade":1.5})", false, Tint::Red},
  };
  for (const auto& c : cases) {
    auto result = Deserialize<Sample>(c.json);
    EXPECT_EQ(result.Ok(), c.ok) << c.json << ": " << result.Error;
    EXPECT_EQ(result.Value.Shade, c.shade) << c.json;
  }
  // 256 is one more than eight unsigned bits can hold, so here too the range of the underlying
  // type decides, not the list of names.
  EXPECT_FALSE(Deserialize<Sample>(R"({"Level":256})").Ok());
  EXPECT_EQ(Deserialize<Sample>(R"({"Level":"high"})").Value.Level, Tier::High);
}

// Checks acceptance only; the values themselves are compared in other tests.
struct NumberCase {
  const char* json;
  bool ok;
};

// Rows come in pairs around a limit: 2147483647 fits an int and 2147483648 does not, 3.0 is whole
// and 3.5 is not. Conversions between kinds are limited: an integer takes "12" and a string takes
// 12, but a flag takes the text "True" and refuses 1. A bad element or map key fails the whole
// document.
TEST(WireReaderTest, NumbersAndFlagsAreCheckedAgainstTheirType) {
  const NumberCase cases[] = {
      {R"({"c":2147483647})", true},
      {R"({"c":2147483648})", false},
      {R"({"c":-2147483649})", false},
      {R"({"c":3.0})", true},
      {R"({"c":3.5})", false},
      {R"({"c":"12"})", true},
      {R"({"c":"twelve"})", false},
      {R"({"c":null})", false},
      {R"({"c":true})", false},
      {R"({"c":[]})", false},
      {R"({"c":{}})", false},
      {R"({"Big":9223372036854775807})", true},
      {R"({"Big":9223372036854775808})", false},
      {R"({"Flag":null})", false},
      {R"({"Flag":1})", false},
      {R"({"Flag":"True"})", true},
      {R"({"Ratio":"NaN"})", true},
      {R"({"Ratio":null})", false},
      {R"({"Text":12})", true},
      {R"({"Text":[]})", false},
      {R"({"Child":5})", false},
      {R"({"Numbers":{}})", false},
      {R"({"ByLevel":{"x":"y"}})", false},
      {R"({"Numbers":[1,"a"]})", false},
  };
  for (const auto& c : cases) {
    auto result = Deserialize<Sample>(c.json);
    EXPECT_EQ(result.Ok(), c.ok) << c.json << ": " << result.Error;
  }
}

// Reads a bare body as T; gives the value written back, or "error: " and the error.
struct EdgeCase {
  const char* body;
  // A pointer to a ReadAs instance, which hides the type so that rows for integers, doubles,
  // enumerations and maps fit in one table.
  std::string (*read)(std::string_view body);
  const char* expected;  // the value written back, or a part of the error
  // Selects how expected is used: as the complete output when true, as a fragment of the error
  // when false.
  bool ok;
};

// Success goes through Serialize, so a row checks writing together with reading. For example, 1e39
// read as a double comes back as "1E+39", and the non-finite values come back as quoted strings.
template <class T>
std::string ReadAs(std::string_view body) {
  auto result = Deserialize<T>(body);
  return result.Ok() ? data::json::Serialize(result.Value) : "error: " + result.Error;
}

TEST(WireReaderTest, NumbersAtTheEdgesOfTheirTypeAndLenientReadings) {
  // 9223372036854774784 is 2^63 - 1024, the largest double below 2^63, and 18446744073709549568 is
  // 2^64 - 2048, the largest below 2^64; the next double up is out of range in both cases. For
  // float, 3.40282356e38 is slightly above the maximum but still rounds to it, while 3.4028236e38
  // lies past the halfway point and is refused. Too small is not an error: 1e-50 becomes 0.0.
  const EdgeCase cases[] = {
      // Whole doubles at the 64-bit edges: the maximum has no double, 2^63 and 2^64 are outside.
      {"9223372036854775807", ReadAs<std::int64_t>, "9223372036854775807", true},
      {"-9223372036854775808.0", ReadAs<std::int64_t>, "-9223372036854775808", true},
      {"9223372036854774784.0", ReadAs<std::int64_t>, "9223372036854774784", true},
      {"9223372036854775808.0", ReadAs<std::int64_t>, "integer out of range", false},
      {"-9223372036854777856.0", ReadAs<std::int64_t>, "integer out of range", false},
      {"1e19", ReadAs<std::int64_t>, "integer out of range", false},
      {"-9223372036854775809", ReadAs<std::int64_t>, "integer out of range", false},
      {"18446744073709551615", ReadAs<std::uint64_t>, "18446744073709551615", true},
      {"18446744073709549568.0", ReadAs<std::uint64_t>, "18446744073709549568", true},
      {"18446744073709551616", ReadAs<std::uint64_t>, "integer out of range", false},
      {"18446744073709551616.0", ReadAs<std::uint64_t>, "integer out of range", false},
      {"-1.0", ReadAs<std::uint64_t>, "integer out of range", false},
      {"2147483648.0", ReadAs<std::int32_t>, "integer out of range", false},
      {"-2147483648.0", ReadAs<std::int32_t>, "-2147483648", true},
      {"2.5", ReadAs<std::int64_t>, "found a fraction", false},
      // A '+' is read before digits only; the sign is not doubled.
      {R"("+5")", ReadAs<int>, "5", true},
      {R"("+-5")", ReadAs<int>, "expected integer, found string", false},
      {R"("+-5")", ReadAs<std::uint64_t>, "expected integer, found string", false},
      {R"("+-5")", ReadAs<double>, "expected number, found string", false},
      {R"("+4")", ReadAs<Tint>, "4", true},
      {R"("+-5")", ReadAs<Tint>, "unknown enumeration name", false},
      {R"({"+-5":"x"})", ReadAs<std::map<int, std::string>>, "map key is not an integer", false},
      {R"("+2.5")", ReadAs<double>, "2.5", true},
      // Non-finite values have exactly three spellings.
      {R"("NaN")", ReadAs<double>, R"("NaN")", true},
      {R"("Infinity")", ReadAs<float>, R"("Infinity")", true},
      {R"("-Infinity")", ReadAs<double>, R"("-Infinity")", true},
      {R"("inf")", ReadAs<double>, "expected number, found string", false},
      {R"("-inf")", ReadAs<double>, "expected number, found string", false},
      {R"("+inf")", ReadAs<double>, "expected number, found string", false},
      {R"("nan")", ReadAs<float>, "expected number, found string", false},
      {R"("-nan")", ReadAs<double>, "expected number, found string", false},
      {R"("infinity")", ReadAs<double>, "expected number, found string", false},
      // A float takes what it can hold; beyond that the value is refused, not made infinite.
      {"3.4028235e38", ReadAs<float>, "3.4028235E+38", true},
      {"3.40282356e38", ReadAs<float>, "3.4028235E+38", true},
      {"3.4028236e38", ReadAs<float>, "number out of range", false},
      {"1e39", ReadAs<float>, "number out of range", false},
      {"-1e39", ReadAs<float>, "number out of range", false},
      {R"("1e39")", ReadAs<float>, "number out of range", false},
      {"1e39", ReadAs<double>, "1E+39", true},
      {"1e-50", ReadAs<float>, "0.0", true},
  };
  for (const auto& c : cases) {
    const std::string outcome = c.read(c.body);
    const bool ok = c.ok ? outcome == c.expected : outcome.find(c.expected) != std::string::npos;
    EXPECT_TRUE(ok) << c.body << " gave " << outcome << ", expected " << (c.ok ? "" : "an error with ")
                    << c.expected;
  }
}

// Bytes placed so that their last one is the last byte of a readable page
// with an unreadable page after it: a read one byte past the end faults.
class PageEndBytes {
 public:
  // On any failure the constructor returns early and view_ keeps its null pointer, so callers must
  // check Placed before they use View.
  explicit PageEndBytes(std::string_view bytes) {
    const auto page = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
    // The division rounds down, so one extra page makes room for the text and another becomes the
    // unreadable one. With 4096-byte pages, 10 bytes map 8192 and the text starts at offset 4086.
    size_ = (bytes.size() / page + 2) * page;
    void* mapped = mmap(nullptr, size_, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    // mmap reports failure with MAP_FAILED, which is not null; turning it into null lets the
    // destructor test a single value.
    base_ = mapped == MAP_FAILED ? nullptr : static_cast<char*>(mapped);
    if (base_ == nullptr || mprotect(base_ + size_ - page, page, PROT_NONE) != 0) return;
    char* start = base_ + size_ - page - bytes.size();
    // memcpy must not be given a null pointer even for zero bytes, and an empty string_view may
    // hold one.
    if (!bytes.empty()) std::memcpy(start, bytes.data(), bytes.size());
    view_ = std::string_view(start, bytes.size());
  }
  // Also runs its unmapping when mprotect failed, since base_ is set by then.
  ~PageEndBytes() {
    if (base_ != nullptr) munmap(base_, size_);
  }
  // A copy would unmap the same range a second time.
  PageEndBytes(const PageEndBytes&) = delete;
  PageEndBytes& operator=(const PageEndBytes&) = delete;

  // Tests the pointer and not the length, because an empty text that was placed also has length
  // zero.
  bool Placed() const { return view_.data() != nullptr; }
  // The view points into the mapping and must not be used after this object is destroyed.
  std::string_view View() const { return view_; }

 private:
  char* base_ = nullptr;
  // Length of the whole mapping, the unreadable page included, as munmap needs it.
  std::size_t size_ = 0;
  std::string_view view_;
};

struct FrontCase {
  // Owns its text, since many bodies are put together at run time from pieces or cut from a longer
  // document.
  std::string body;
  std::string (*read)(std::string_view body);
  std::string expected;  // the value written back (when given), or a part of the error
  bool ok;
};

// The decimal text one step further from zero: "127" gives "128", "-128"
// gives "-129" and "0" gives "-1".
std::string AwayFromZero(std::string text) {
  // Zero is the lowest value of the unsigned types, where the step away must go below the range;
  // the general path would give "1".
  if (text == "0") return "-1";
  // Adds one to the digits as text, so it also works past the 64-bit limits where arithmetic would
  // overflow. Trailing nines turn to zeros and carry left: "199" becomes "200".
  std::size_t i = text.size();
  while (i > 0 && text[i - 1] == '9') text[--i] = '0';
  // The carry ran past the first digit, so a new one goes in front, after the sign if there is
  // one: "-99" becomes "-100".
  if (i == 0 || text[i - 1] == '-') {
    text.insert(i, "1");
  } else {
    ++text[i - 1];
  }
  return text;
}

// Adds four rows for T: both limits, which must come back unchanged, and the number just outside
// each. For int8_t those are -128 and 127, then -129 and 128.
template <class T>
void AddIntegerEdges(std::vector<FrontCase>& cases) {
  // The unary plus promotes the 8-bit and 16-bit types to int before to_string is called.
  const std::string lowest = std::to_string(+std::numeric_limits<T>::min());
  const std::string highest = std::to_string(+std::numeric_limits<T>::max());
  cases.push_back({lowest, ReadAs<T>, lowest, true});
  cases.push_back({highest, ReadAs<T>, highest, true});
  // The values outside the range are put in an array, so the check is also exercised for a list
  // element, not just for a bare body.
  cases.push_back({"[" + AwayFromZero(lowest) + "]", ReadAs<std::vector<T>>, "integer out of range", false});
  cases.push_back({"[" + AwayFromZero(highest) + "]", ReadAs<std::vector<T>>, "integer out of range", false});
}

// Has the same signature as ReadAs so that it can stand in the table, but returns an empty string
// on success instead of the written value.
std::string ReadWithoutADepthLimit(std::string_view body) {
  data::json::ReadOptions options;
  // Far above the 1024 levels named in the error that the 5000-array row expects: raising the
  // option does not lift that bound.
  options.MaxDepth = 1'000'000;
  auto result = Deserialize<Sample>(body, options);
  return result.Ok() ? std::string() : "error: " + result.Error;
}

// Each link opens an object and an array, and the innermost object adds one more level, so n links
// nest 2n + 1 deep. 31 links give 63 levels, within the default of 64, and 32 links give 65.
std::string NodeChain(int links) {
  std::string text;
  for (int i = 0; i < links; ++i) text += R"({"Next":[)";
  text += "{}";
  for (int i = 0; i < links; ++i) text += "]}";
  return text;
}

// What the parser's front end can get wrong: reading past the reply's end,
// numbers at the edges of each integer type, the nesting bound, UTF-8 and
// truncated documents. Every case is also read from the end of a memory page.
TEST(WireReaderTest, DocumentEdgesReadTheSameAtTheEndOfAMemoryPage) {
  // An empty expected text on a succeeding row means that success alone is checked. 1e400 shows
  // that a number is judged by its destination: skipped under an unknown key, kept as written for
  // a string, refused for a double or an integer. The long fraction has its 1 in decimal place
  // 1101, so the exponent 1105 brings it to 10^4. UTF-8 errors give the offset where the bad
  // sequence starts: the quote and "ab" come first in the third such row, hence 3.
  std::vector<FrontCase> cases = {
      {R"({"c":1})", ReadAs<Sample>, "", true},
      {R"("text")", ReadAs<std::string>, R"("text")", true},
      {"12", ReadAs<int>, "12", true},
      {"-2.5e3", ReadAs<double>, "-2500.0", true},
      {"true", ReadAs<bool>, "true", true},
      {"null", ReadAs<std::optional<int>>, "null", true},
      {"nullx", ReadAs<std::optional<int>>, "not valid JSON", false},
      {"falsey", ReadAs<bool>, "not valid JSON", false},
      {"[tru]", ReadAs<std::vector<bool>>, "not valid JSON", false},
      {"-", ReadAs<int>, "not valid JSON", false},
      {R"({"c":-})", ReadAs<Sample>, "not valid JSON", false},
      {R"({"c":01})", ReadAs<Sample>, "not valid JSON", false},
      {R"({"c":1.5e})", ReadAs<Sample>, "not valid JSON", false},
      {R"({"Text":"a"b})", ReadAs<Sample>, "not valid JSON", false},
      {R"({"Text"x:1})", ReadAs<Sample>, "not valid JSON", false},
      {R"({"zzz":[1,2},"c":3])", ReadAs<Sample>, "not valid JSON", false},
      {R"({"zzz":-1e400,"c":1})", ReadAs<Sample>, "", true},
      {R"({"Ratio":1e400})", ReadAs<Sample>, "Ratio: number out of range: 1e400", false},
      {R"({"c":-1e400})", ReadAs<Sample>, "c: integer out of range", false},
      {"1e400", ReadAs<std::string>, R"("1e400")", true},
      {"12" + std::string(40, ' '), ReadAs<int>, "12", true},
      {"false\t\n\n", ReadAs<bool>, "false", true},
      {"0." + std::string(1100, '0') + "1e1105", ReadAs<double>, "10000.0", true},
      {"[0." + std::string(1100, '0') + "1e1105]", ReadAs<std::vector<double>>, "[10000.0]", true},
      {"1e400 1", ReadAs<std::string>, "extra data at offset 6", false},
      {R"({"zzz":"b":"c"}})", ReadAs<Sample>, "not valid JSON", false},
      {R"({"zzz":1:"c"})", ReadAs<Sample>, "not valid JSON", false},
      {R"({"zzz":"\q"})", ReadAs<Sample>, "not valid JSON", false},
      {R"("a\"b\u00e9")", ReadAs<std::string>, "\"a\\\"b\xC3\xA9\"", true},
      {R"({"T\u0065xt":"k"})", ReadAs<std::map<std::string, std::string>>, R"({"Text":"k"})", true},
      {"\"h\xC3\xA9\xF0\x9F\x98\x80\"", ReadAs<std::string>, "\"h\xC3\xA9\xF0\x9F\x98\x80\"", true},
      {"\"\xC3\x28\"", ReadAs<std::string>, "not UTF-8 at offset 1", false},
      {"\"ab\xE2\x82\"", ReadAs<std::string>, "not UTF-8 at offset 3", false},
      {"\"\xC0\xAF\"", ReadAs<std::string>, "not UTF-8 at offset 1", false},
      {"\"\xED\xA0\x80\"", ReadAs<std::string>, "not UTF-8 at offset 1", false},
      {"{\"\xFF\":1}", ReadAs<Sample>, "not UTF-8 at offset 2", false},
      {"{\"zzz\":\"\xF5\x80\x80\x80\",\"c\":1}", ReadAs<Sample>, "not UTF-8 at offset 8", false},
      {"\"ab\"\xC3", ReadAs<std::string>, "not UTF-8 at offset 4", false},
      {R"({"zzz":)" + std::string(63, '[') + std::string(63, ']') + "}", ReadAs<Sample>, "", true},
      {R"({"zzz":)" + std::string(64, '[') + std::string(64, ']') + "}", ReadAs<Sample>,
       "nesting deeper than 64 levels", false},
      {NodeChain(31), ReadAs<wire_test::Node>, "", true},
      {NodeChain(32), ReadAs<wire_test::Node>, "nesting deeper than 64 levels", false},
      {R"({"zzz":)" + std::string(5000, '[') + std::string(5000, ']') + "}", ReadWithoutADepthLimit,
       "nesting deeper than 1024 levels", false},
  };
  AddIntegerEdges<std::int8_t>(cases);
  AddIntegerEdges<std::uint8_t>(cases);
  AddIntegerEdges<std::int16_t>(cases);
  AddIntegerEdges<std::uint16_t>(cases);
  AddIntegerEdges<std::int32_t>(cases);
  AddIntegerEdges<std::uint32_t>(cases);
  AddIntegerEdges<std::int64_t>(cases);
  AddIntegerEdges<std::uint64_t>(cases);
  // Every cut of a document fails, wherever it falls: inside a key, a
  // string, an escape, a number or a word, or between them.
  const std::string whole = R"({"c":12,"Text":"a\u00e9b","Numbers":[1,-2.5e3],"Flag":true,"Maybe":null})";
  // Starts at 1 because an empty body follows its own rules, and stops short of the full length
  // because the complete document is valid.
  for (std::size_t length = 1; length < whole.size(); ++length) {
    cases.push_back({whole.substr(0, length), ReadAs<Sample>, "not valid JSON", false});
  }
  for (const std::string& root : {std::string(R"("text")"), std::string("true"), std::string("null")}) {
    for (std::size_t length = 1; length < root.size(); ++length) {
      // An optional accepts null, so a cut such as "nul" would pass here if the parser settled for
      // the beginning of the word.
      cases.push_back({root.substr(0, length), ReadAs<std::optional<std::string>>, "not valid JSON", false});
    }
  }

  for (const auto& c : cases) {
    // Built anew for each case and kept until both reads are finished, since the second view
    // points into it.
    PageEndBytes atPageEnd(c.body);
    // Without this check a failed mapping would hand the reader a null view, which is an empty
    // body and not the case in hand.
    ASSERT_TRUE(atPageEnd.Placed());
    // The ordinary copy goes first: if it gives the right outcome and the second read does not,
    // the position in memory is the cause.
    for (const std::string_view body : {std::string_view(c.body), atPageEnd.View()}) {
      const std::string outcome = c.read(body);
      // rfind with position 0 can match at the very start only, so a value that merely contains
      // "error: " is not taken for a failure.
      const bool failed = outcome.rfind("error: ", 0) == 0;
      const bool ok = c.ok ? !failed && (c.expected.empty() || outcome == c.expected)
                           : failed && outcome.find(c.expected) != std::string::npos;
      // Some bodies run to more than 10000 characters, so the message shows just the beginning of
      // the body and of the outcome.
      EXPECT_TRUE(ok) << c.body.substr(0, 80) << " gave " << outcome.substr(0, 200) << ", expected "
                      << (c.ok ? "" : "an error with ") << c.expected;
    }
  }
}

TEST(WireReaderTest, FloatingPointReadsRoundOnce) {
  auto result = Deserialize<Sample>(R"({"Ratio":0.1,"Single":0.1,"c":1})");
  ASSERT_TRUE(result.Ok()) << result.Error;
  EXPECT_EQ(result.Value.Ratio, 0.1);
  // Compared with the float literal, because 0.1 as a float and 0.1 as a double are different
  // numbers.
  EXPECT_EQ(result.Value.Single, 0.1f);
  EXPECT_EQ(Deserialize<double>("1E-07").Value, 1e-7);
  EXPECT_EQ(Deserialize<float>("3").Value, 3.0f);
}

TEST(WireReaderTest, GuidsInAnyCaseAndWithBraces) {
  // Whatever form was read, ToString gives lower case without braces.
  const char* canonical = "0f8fad5b-d9cb-469f-a165-70867728950e";
  for (const char* json :
       {R"("0f8fad5b-d9cb-469f-a165-70867728950e")", R"("0F8FAD5B-D9CB-469F-A165-70867728950E")",
        R"("{0f8fad5b-d9cb-469f-a165-70867728950e}")"}) {
    auto result = Deserialize<engine::Guid>(json);
    ASSERT_TRUE(result.Ok()) << json << ": " << result.Error;
    EXPECT_EQ(result.Value.ToString(), canonical);
  }
  // A Guid has no absent state, so null and the empty body fail along with the short text, the
  // number and the object.
  for (const char* json : {R"("0f8fad5b")", "12", "null", R"({"a":1})", ""}) {
    EXPECT_FALSE(Deserialize<engine::Guid>(json).Ok()) << json;
  }
}

TEST(WireReaderTest, BareBodiesAndEmptyBodies) {
  EXPECT_EQ(Deserialize<int>(" 42 ").Value, 42);
  EXPECT_EQ(Deserialize<bool>("true").Value, true);
  EXPECT_EQ(Deserialize<std::optional<int>>("null").Value, std::nullopt);
  EXPECT_EQ(Deserialize<std::optional<int>>("7").Value, 7);
  // This is -(2^53 + 1), which a double cannot represent; a reader that went through double would
  // return a neighbouring value.
  EXPECT_EQ(Deserialize<std::int64_t>("-9007199254740993").Value, -9007199254740993LL);

  // An empty body is "no object" for what can be absent and a failure for the rest.
  EXPECT_TRUE(Deserialize<std::shared_ptr<Sample>>("").Ok());
  EXPECT_EQ(Deserialize<std::shared_ptr<Sample>>("").Value, nullptr);
  EXPECT_TRUE(Deserialize<std::optional<bool>>("").Ok());
  EXPECT_TRUE(Deserialize<std::vector<Sample>>(" \r\n").Ok());
  // Plain scalars have no way to say "absent", so both spellings of nothing are errors for them.
  for (const char* body : {"", "null"}) {
    EXPECT_FALSE(Deserialize<int>(body).Ok()) << body;
    EXPECT_FALSE(Deserialize<bool>(body).Ok()) << body;
    EXPECT_FALSE(Deserialize<double>(body).Ok()) << body;
  }
  auto list = Deserialize<std::vector<std::shared_ptr<Inner>>>(R"([{"v":1},null,{"v":3}])");
  ASSERT_TRUE(list.Ok()) << list.Error;
  ASSERT_EQ(list.Value.size(), 3u);
  // A null element keeps its place as a null pointer; dropping it would shift the elements after
  // it.
  EXPECT_EQ(list.Value[1], nullptr);
  EXPECT_EQ(list.Value[2]->Value, 3);
}

TEST(WireReaderTest, MalformedDocumentsFailWithAReasonAndResetTheValue) {
  const char* bodies[] = {
      "{",   R"({"c":1)",   R"({"c":1}})", R"({"c":1} {"c":2})",      "[1,2]",       "\"text\"",
      "nul", R"({"c":01})", R"({'c':1})",  "{\"Text\":\"\xC3\x28\"}", R"({"c":1,})", "\xEF\xBB\xBF"};
  for (const char* body : bodies) {
    auto result = Deserialize<Sample>(body);
    // The one body in the list that must succeed, so it leaves the loop before the failure checks.
    if (std::string_view(body) == "\xEF\xBB\xBF") {
      EXPECT_TRUE(result.Ok()) << "a byte-order mark alone is an empty body";
      continue;
    }
    EXPECT_FALSE(result.Ok()) << body;
    EXPECT_FALSE(result.Error.empty());
    // Several bodies contain a complete "c":1 before the fault. Count must still be 0, so a caller
    // never sees a half-read value.
    EXPECT_EQ(result.Value.Count, 0) << body;
  }
}

TEST(WireReaderTest, ErrorsNameThePathOfTheBadValue) {
  auto result = Deserialize<Sample>(R"({"Children":[{"v":1},{"v":"x"}]})");
  ASSERT_FALSE(result.Ok());
  // The path uses the zero-based index and the JSON key "v", not the member name Value, so it can
  // be followed in the text that was received.
  EXPECT_NE(result.Error.find("Children[1].v"), std::string::npos) << result.Error;
}

TEST(WireReaderTest, NestingAndSizeAreBounded) {
  std::string deep;
  // 100 links nest 201 levels deep, over the default limit and under the 256 set below.
  for (int i = 0; i < 100; ++i) deep += R"({"Next":[)";
  deep += "{}";
  for (int i = 0; i < 100; ++i) deep += "]}";
  auto tooDeep = Deserialize<wire_test::Node>(deep);
  EXPECT_FALSE(tooDeep.Ok());
  EXPECT_NE(tooDeep.Error.find("nesting deeper"), std::string::npos) << tooDeep.Error;
  data::json::ReadOptions roomy;
  roomy.MaxDepth = 256;
  EXPECT_TRUE(Deserialize<wire_test::Node>(deep, roomy).Ok());

  // Skipped values count towards the depth as well.
  std::string deepUnknown = R"({"zzz":)" + std::string(200, '[') + std::string(200, ']') + "}";
  EXPECT_FALSE(Deserialize<Sample>(deepUnknown).Ok());

  data::json::ReadOptions small;
  // The body that follows is 12 bytes long. Its content is valid for Sample, so the size limit is
  // what makes it fail.
  small.MaxDocumentBytes = 8;
  auto tooBig = Deserialize<Sample>(R"({"c":123456})", small);
  EXPECT_FALSE(tooBig.Ok());
  EXPECT_NE(tooBig.Error.find("exceeds"), std::string::npos);
}

TEST(WireReaderTest, DerivedRecordsReadTheirBaseFields) {
  auto result = Deserialize<wire_test::Derived>(R"({"b":1,"o":2})");
  ASSERT_TRUE(result.Ok()) << result.Error;
  EXPECT_EQ(result.Value.BaseValue, 1);
  EXPECT_EQ(result.Value.Own, 2);
  // The base record's field is written ahead of the derived record's own.
  EXPECT_EQ(data::json::Serialize(result.Value), R"({"b":1,"o":2})");
}

}  // namespace

// Feeds arbitrary bytes to the reader for a few representative records and to
// the dictionary-of-values view. Whatever decodes must write back out and read
// again to the same text, and the reader and the view, which stand on two
// different parsers, must agree on which texts are JSON.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "data/json/Json.h"
#include "tests/data/json/WireRecords.h"

namespace {

template <class T>
void RoundTrip(std::string_view text) {
  auto first = data::json::Deserialize<T>(text);
  if (!first.Ok()) return;
  const std::string written = data::json::Serialize(first.Value);
  auto second = data::json::Deserialize<T>(written);
  if (!second.Ok() || data::json::Serialize(second.Value) != written) std::abort();
}

// A record that skips whatever object it is given (but for one unlikely key).
struct Anything {
  int Unused = 0;
  static constexpr auto JsonFields() {
    using namespace data::json;
    return Fields(Field<&Anything::Unused>("\x01"));
  }
};

bool IsBlank(std::string_view text) {
  if (text.size() >= 3 && text.compare(0, 3, "\xEF\xBB\xBF") == 0) text.remove_prefix(3);
  return text.find_first_not_of(" \t\r\n") == std::string_view::npos;
}

// The reader refuses as malformed no text the view parses, and reads no text
// the view refuses. (It may fail a text the view parses for other reasons: a
// root that is not an object, a value of the wrong type.) The view's parser
// refuses numbers whose exponent overflows its counter, which are JSON all the
// same; the reader takes them as out of range.
void SameVerdict(std::string_view text, bool viewParsed, const std::string& viewError) {
  if (IsBlank(text) || viewError.find("exponent overflow") != std::string::npos) return;
  const auto record = data::json::Deserialize<Anything>(text);
  const bool malformed = record.Error.rfind("not valid JSON", 0) == 0 ||
                         record.Error.find("nesting deeper") != std::string::npos;
  if (viewParsed && malformed) std::abort();
  if (!viewParsed && record.Ok()) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  engine::DateTime::SetFixedZone(engine::TimeSpan(2, 0, 0));
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  RoundTrip<wire_test::Sample>(text);
  RoundTrip<std::vector<std::shared_ptr<wire_test::Sample>>>(text);
  RoundTrip<wire_test::Node>(text);
  RoundTrip<std::map<std::string, std::vector<std::string>>>(text);
  RoundTrip<std::optional<engine::Guid>>(text);
  std::string viewError;
  auto record = data::json::ValueRecord::Parse(text, &viewError);
  SameVerdict(text, record.has_value(), viewError);
  if (record) {
    wire_test::Sample sample;
    (void)data::json::Populate(*record, sample);
    (void)record->GetInt("c");
    (void)record->ToJson();
  }
  return 0;
}

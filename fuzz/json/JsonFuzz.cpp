// Feeds arbitrary bytes to the reader for a few representative records and to
// the dictionary-of-values view. Whatever decodes must write back out and read
// again to the same text.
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
  if (auto record = data::json::ValueRecord::Parse(text)) {
    wire_test::Sample sample;
    (void)data::json::Populate(*record, sample);
    (void)record->GetInt("c");
    (void)record->ToJson();
  }
  return 0;
}

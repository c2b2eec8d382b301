/*
 * Holds the default answers of a value type, which refuse nearly every event, so a concrete type
 * overrides just the events it accepts. Refusals go through Expected into the ReadContext, which
 * keeps one error message and later puts the path in front of it.
 */
#include "data/json/ValueType.h"

#include <string>

namespace data::json {

// The first error wins, since later ones tend to be consequences. Empty text stands for no error,
// so an empty message is replaced. The constant false lets handlers return the call directly.
bool ReadContext::Fail(std::string message) {
  if (error_.empty()) error_ = message.empty() ? std::string("read failed") : std::move(message);
  return false;
}

void ReadContext::PrefixPath(const std::string& path) {
  // Only the first call after a failure counts, even with an empty path, so callers further out
  // cannot stack a second prefix.
  if (pathAdded_ || error_.empty()) return;
  pathAdded_ = true;
  if (!path.empty()) error_ = path + ": " + error_;
}

bool ValueType::Expected(std::string_view found, ReadContext& context) const {
  return context.Fail("expected " + std::string(Name()) + ", found " + std::string(found));
}

// Records no error, because giving up here only hands the read to the full reader.
bool ValueType::FastRead(void*, FastCursor&) const { return false; }

bool ValueType::Null(void*, ReadContext& context) const { return Expected("null", context); }
bool ValueType::Bool(void*, bool, ReadContext& context) const { return Expected("true/false", context); }
bool ValueType::Int(void*, std::int64_t, ReadContext& context) const { return Expected("integer", context); }
bool ValueType::Uint(void*, std::uint64_t, ReadContext& context) const {
  return Expected("integer", context);
}
bool ValueType::Double(void*, double, std::string_view, ReadContext& context) const {
  return Expected("number", context);
}
bool ValueType::String(void*, std::string_view, ReadContext& context) const {
  return Expected("string", context);
}

bool ValueType::BeginObject(void*, Slot&, ReadContext& context) const { return Expected("object", context); }

bool ValueType::Key(void*, std::string_view, Slot& slot, std::size_t&, ReadContext&) const {
  slot = Slot{};
  return true;
}

bool ValueType::BeginArray(void*, Slot&, ReadContext& context) const { return Expected("array", context); }

bool ValueType::Element(void*, Slot& slot, ReadContext&) const {
  slot = Slot{};
  return true;
}

bool ValueType::EmptyBody(void*, ReadContext& context) const { return Expected("an empty body", context); }

}  // namespace data::json

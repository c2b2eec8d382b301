#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "data/json/ReadContext.h"
#include "data/json/ValueType.h"

namespace data::json {

// Turns the events of one document into calls on the value types: it keeps
// the stack of open objects and arrays, the slot of the coming value, and the
// path for error messages. Values under unknown keys are skipped whole.
// Both the streaming parser and the walk over a parsed tree drive it.
class EventSink {
 public:
  EventSink(const Slot& root, ReadContext& context) : root_(root), context_(context) {}

  bool Null();
  bool Bool(bool value);
  bool Int(std::int64_t value);
  bool Uint(std::uint64_t value);
  bool Double(double value, std::string_view text);
  bool String(std::string_view value);
  bool BeginObject();
  bool Key(std::string_view key);
  bool EndObject();
  bool BeginArray();
  bool EndArray();

  ReadContext& Context() { return context_; }

 private:
  struct Frame {
    const ValueType* Type;  // null while skipping
    void* Object;
    bool IsArray;
    // The element count of an array, the key cursor of an object.
    std::int64_t Index;
    std::size_t Cursor;
  };

  // The slot of the value that starts now.
  bool Next(Slot& slot);
  bool Open(bool isArray);
  bool Close();

  Slot root_;
  ReadContext& context_;
  std::vector<Frame> stack_;
  Slot pending_;
  bool rootTaken_ = false;
};

}  // namespace data::json

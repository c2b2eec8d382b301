#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "data/json/FieldTable.h"
#include "data/json/ReadContext.h"
#include "data/json/ValueType.h"

namespace data::json {

// Turns the events of one document into calls on the value types: it keeps
// the stack of open objects and arrays and the slot of the coming value.
// Values under unknown keys are skipped whole. Both the streaming parser and
// the walk over a parsed tree drive it. When a value type fails, the path of
// members that led there is put in front of the message.
class EventSink {
 public:
  EventSink(const Slot& root, ReadContext& context) : root_(root), context_(context) { stack_.reserve(16); }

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
    // The key table when the open object is a record, found once per object.
    const FieldTable* Fields;
    // The element count of an array.
    std::int64_t Index;
    // The key cursor of an object (see ValueType::Key).
    std::size_t Cursor;
    // The wire name of the member whose value is being read.
    std::string_view Name;
    bool IsArray;
  };

  // The slot of the value that starts now.
  bool Next(Slot& slot) {
    if (stack_.empty()) return NextRoot(slot);
    Frame& frame = stack_.back();
    if (frame.IsArray && frame.Type != nullptr) return NextElement(frame, slot);
    // Inside a skipped value the pending type is always null.
    slot.Type = pendingType_;
    slot.Object = pendingObject_;
    pendingType_ = nullptr;
    return true;
  }
  bool NextRoot(Slot& slot);
  bool NextElement(Frame& frame, Slot& slot);
  bool Open(bool isArray);
  bool Close();
  // Adds the path to the failure and returns false.
  bool Failed();
  std::string PathText() const;

  Slot root_;
  ReadContext& context_;
  std::vector<Frame> stack_;
  // Where the value after the last key goes; no type skips it.
  const ValueType* pendingType_ = nullptr;
  void* pendingObject_ = nullptr;
  bool rootTaken_ = false;
};

}  // namespace data::json

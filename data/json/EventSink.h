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

  // The value events are defined here so that the parser's handler can take
  // them in without a call each.
  bool Null() {
    return Value([&](const Slot& slot) { return slot.Type->Null(slot.Object, context_); });
  }
  bool Bool(bool value) {
    return Value([&](const Slot& slot) { return slot.Type->Bool(slot.Object, value, context_); });
  }
  bool Int(std::int64_t value) {
    return Value([&](const Slot& slot) { return slot.Type->Int(slot.Object, value, context_); });
  }
  bool Uint(std::uint64_t value) {
    return Value([&](const Slot& slot) { return slot.Type->Uint(slot.Object, value, context_); });
  }
  bool Double(double value, std::string_view text) {
    return Value([&](const Slot& slot) { return slot.Type->Double(slot.Object, value, text, context_); });
  }
  bool String(std::string_view value) {
    return Value([&](const Slot& slot) { return slot.Type->String(slot.Object, value, context_); });
  }
  bool BeginObject() { return Open(false); }
  bool BeginArray() { return Open(true); }
  bool EndObject() { return Close(); }
  bool EndArray() { return Close(); }

  bool Key(std::string_view key) {
    Frame& frame = stack_.back();
    if (frame.Fields == nullptr) return KeyThroughType(frame, key);
    // The object's type is a record: its table is searched here, saving the
    // call through the type.
    if (const FieldEntry* field = frame.Fields->Find(key, frame.Cursor)) {
      pendingType_ = field->Type;
      pendingObject_ = field->Locate(frame.Object);
      frame.Name = field->Key;
    } else {
      pendingType_ = nullptr;
      frame.Name = {};
    }
    return true;
  }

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
  // Hands the coming value to its slot's type; a slot without a type skips it.
  template <class Deliver>
  bool Value(const Deliver& deliver) {
    Slot slot;
    if (!Next(slot)) return false;
    return slot.Type == nullptr || deliver(slot) || Failed();
  }
  bool NextRoot(Slot& slot);
  bool NextElement(Frame& frame, Slot& slot);
  bool KeyThroughType(Frame& frame, std::string_view key);
  bool Open(bool isArray);
  bool Close() {
    stack_.pop_back();
    pendingType_ = nullptr;
    return true;
  }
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

/*
 * Opens containers, finds the slot for a root value or array element, and puts the path in front
 * of failures. Each opened container pushes a frame that its end event pops; a key leaves its slot
 * pending until the next value takes it.
 */
#include "data/json/EventSink.h"

namespace data::json {

bool EventSink::Failed() {
  context_.PrefixPath(PathText());
  return false;
}

std::string EventSink::PathText() const {
  std::string text;
  for (const Frame& frame : stack_) {
    if (frame.Type == nullptr) break;
    if (frame.IsArray) {
      text += '[';
      // Index already counts the element being read: Name "items", then Index 3, then Name "id"
      // gives items[2].id.
      text += std::to_string(frame.Index - 1);
      text += ']';
    } else if (!frame.Name.empty()) {
      if (!text.empty()) text += '.';
      text += frame.Name;
    }
  }
  return text;
}

bool EventSink::NextRoot(Slot& slot) {
  if (rootTaken_) return context_.Fail("more than one value in the document");
  rootTaken_ = true;
  slot = root_;
  return true;
}

bool EventSink::NextElement(Frame& frame, Slot& slot) {
  ++frame.Index;
  return frame.Type->Element(frame.Object, slot, context_) || Failed();
}

bool EventSink::Open(bool isArray) {
  if (stack_.size() >= context_.Options().MaxDepth) {
    context_.Fail("nesting deeper than " + std::to_string(context_.Options().MaxDepth) + " levels");
    return Failed();
  }
  Slot slot;
  // A failed element already carries its path; calling Failed here would add it twice.
  if (!Next(slot)) return false;
  if (slot.Type == nullptr) {
    // A skipped container still needs a frame, or its end event would pop the parent's.
    stack_.push_back(Frame{nullptr, nullptr, nullptr, 0, 0, {}, isArray});
    return true;
  }
  // A wrapper (optional, shared pointer) hands back the type and object inside
  // it: the keys or elements that follow belong to them.
  Slot content;
  const bool opened = isArray ? slot.Type->BeginArray(slot.Object, content, context_)
                              : slot.Type->BeginObject(slot.Object, content, context_);
  if (!opened) return Failed();
  const FieldTable* fields = isArray || content.Type == nullptr ? nullptr : content.Type->RecordFields();
  stack_.push_back(Frame{content.Type, content.Object, fields, 0, 0, {}, isArray});
  return true;
}

bool EventSink::KeyThroughType(Frame& frame, std::string_view key) {
  pendingType_ = nullptr;
  if (frame.Type == nullptr) return true;
  // Cleared before the look-up, so a failure there isn't reported under the previous member.
  frame.Name = {};
  Slot slot;
  if (!frame.Type->Key(frame.Object, key, slot, frame.Cursor, context_)) return Failed();
  pendingType_ = slot.Type;
  pendingObject_ = slot.Object;
  frame.Name = slot.Name;
  return true;
}

}  // namespace data::json

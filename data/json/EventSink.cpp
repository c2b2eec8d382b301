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
      text += std::to_string(frame.Index - 1);
      text += ']';
    } else if (!frame.Name.empty()) {
      if (!text.empty()) text += '.';
      text += frame.Name;
    }
  }
  return text;
}

bool EventSink::Next(Slot& slot) {
  if (stack_.empty()) {
    if (rootTaken_) return context_.Fail("more than one value in the document");
    rootTaken_ = true;
    slot = root_;
    return true;
  }
  Frame& frame = stack_.back();
  if (frame.Type == nullptr) {
    slot = Slot{};
    return true;
  }
  if (frame.IsArray) {
    ++frame.Index;
    return frame.Type->Element(frame.Object, slot, context_) || Failed();
  }
  slot = pending_;
  pending_ = Slot{};
  return true;
}

bool EventSink::Null() {
  Slot slot;
  if (!Next(slot)) return false;
  return slot.Type == nullptr || slot.Type->Null(slot.Object, context_) || Failed();
}

bool EventSink::Bool(bool value) {
  Slot slot;
  if (!Next(slot)) return false;
  return slot.Type == nullptr || slot.Type->Bool(slot.Object, value, context_) || Failed();
}

bool EventSink::Int(std::int64_t value) {
  Slot slot;
  if (!Next(slot)) return false;
  return slot.Type == nullptr || slot.Type->Int(slot.Object, value, context_) || Failed();
}

bool EventSink::Uint(std::uint64_t value) {
  Slot slot;
  if (!Next(slot)) return false;
  return slot.Type == nullptr || slot.Type->Uint(slot.Object, value, context_) || Failed();
}

bool EventSink::Double(double value, std::string_view text) {
  Slot slot;
  if (!Next(slot)) return false;
  return slot.Type == nullptr || slot.Type->Double(slot.Object, value, text, context_) || Failed();
}

bool EventSink::String(std::string_view value) {
  Slot slot;
  if (!Next(slot)) return false;
  return slot.Type == nullptr || slot.Type->String(slot.Object, value, context_) || Failed();
}

bool EventSink::Open(bool isArray) {
  if (stack_.size() >= context_.Options().MaxDepth) {
    context_.Fail("nesting deeper than " + std::to_string(context_.Options().MaxDepth) + " levels");
    return Failed();
  }
  Slot slot;
  if (!Next(slot)) return false;
  if (slot.Type == nullptr) {
    stack_.push_back(Frame{nullptr, nullptr, isArray, 0, 0, {}});
    return true;
  }
  // A wrapper (optional, shared pointer) hands back the type and object inside
  // it: the keys or elements that follow belong to them.
  Slot content;
  const bool opened = isArray ? slot.Type->BeginArray(slot.Object, content, context_)
                              : slot.Type->BeginObject(slot.Object, content, context_);
  if (!opened) return Failed();
  stack_.push_back(Frame{content.Type, content.Object, isArray, 0, 0, {}});
  return true;
}

bool EventSink::Close() {
  stack_.pop_back();
  pending_ = Slot{};
  return true;
}

bool EventSink::BeginObject() { return Open(false); }
bool EventSink::BeginArray() { return Open(true); }
bool EventSink::EndObject() { return Close(); }
bool EventSink::EndArray() { return Close(); }

bool EventSink::Key(std::string_view key) {
  Frame& frame = stack_.back();
  if (frame.Type == nullptr) {
    pending_ = Slot{};
    return true;
  }
  frame.Name = {};
  if (!frame.Type->Key(frame.Object, key, pending_, frame.Cursor, context_)) return Failed();
  frame.Name = pending_.Name;
  return true;
}

}  // namespace data::json

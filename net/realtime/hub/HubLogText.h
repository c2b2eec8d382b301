#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "data/json/Json.h"
#include "engine/text/FormatArg.h"
#include "engine/text/TextFormat.h"

namespace Network::Hub::LogText {

// The unqualified name of a type, as a record without a text form of its own
// shows itself in a log line.
template <class T>
constexpr std::string_view TypeName() {
  std::string_view name = __PRETTY_FUNCTION__;
  const std::size_t begin = name.find("T = ") + 4;
  name = name.substr(begin, name.find_first_of(";]", begin) - begin);
  const std::size_t scope = name.rfind("::");
  return scope == std::string_view::npos ? name : name.substr(scope + 2);
}

// A composite format with the device's culture, as the hub's lines are written.
template <class... Args>
std::string Format(std::string_view format, const Args&... args) {
  return engine::TextFormat::Format(format, args...).text;
}

// A member of a record that may be absent; an absent record shows nothing.
template <class R, class M>
engine::FormatArg Of(const std::shared_ptr<R>& record, M R::*member) {
  return record ? engine::FormatArg((*record).*member) : engine::FormatArg();
}

// The record's own text form, else its type name; nothing for an absent record.
template <class R>
std::string TextForm(const std::shared_ptr<R>& record) {
  if (!record) return {};
  if constexpr (requires { record->ToString(); }) {
    return record->ToString();
  } else {
    return std::string(TypeName<R>());
  }
}

// The record as JSON text, "null" when absent.
template <class R>
std::string Json(const std::shared_ptr<R>& record) {
  return data::json::Serialize(record);
}

}  // namespace Network::Hub::LogText

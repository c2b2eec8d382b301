/*
 * Parses JSON text once into a Boost.JSON tree and answers questions about it through small views,
 * each pairing a shared pointer to the whole tree with a raw pointer to one node in it. Parse
 * makes the root view; Get, At and AsList hand the same shared pointer to child views, so a child
 * can outlive its parent view. A missing or mismatched node gives an empty result instead of an
 * error. ReadParsed replays the tree as events into a sink, which fills the object named by the
 * root slot.
 */
#include "data/json/ValueRecord.h"

#include <boost/json/parse.hpp>
#include <boost/json/serialize.hpp>
#include <boost/json/value.hpp>
#include <cmath>
#include <limits>
#include <utility>

#include "data/json/EventSink.h"
#include "data/json/Reader.h"
#include "data/json/ValueType.h"
#include "data/json/Writer.h"

namespace data::json {
namespace {

// Hands a parsed value to the sink as the events of its text would.
bool Walk(const boost::json::value& value, EventSink& sink) {
  // A false from the sink ends the walk at once through all levels of recursion, so no event
  // follows a failure. The recursion goes as deep as the tree is nested, which Parse bounds with
  // MaxDepth.
  switch (value.kind()) {
    case boost::json::kind::null: return sink.Null();
    case boost::json::kind::bool_: return sink.Bool(value.get_bool());
    case boost::json::kind::int64: return sink.Int(value.get_int64());
    case boost::json::kind::uint64: return sink.Uint(value.get_uint64());
    case boost::json::kind::double_: {
      // The tree keeps no digits; the shortest form reads back to the same value.
      std::string text;
      write::Double(text, value.get_double());
      return sink.Double(value.get_double(), text);
    }
    case boost::json::kind::string: {
      const auto& text = value.get_string();
      return sink.String(std::string_view(text.data(), text.size()));
    }
    case boost::json::kind::array:
      if (!sink.BeginArray()) return false;
      for (const auto& element : value.get_array()) {
        if (!Walk(element, sink)) return false;
      }
      return sink.EndArray();
    case boost::json::kind::object:
      // The sink needs each key before its value: {"a":[1]} arrives as BeginObject, Key a,
      // BeginArray, Int 1, EndArray, EndObject.
      if (!sink.BeginObject()) return false;
      for (const auto& entry : value.get_object()) {
        if (!sink.Key(std::string_view(entry.key().data(), entry.key().size()))) return false;
        if (!Walk(entry.value(), sink)) return false;
      }
      return sink.EndObject();
  }
  return false;
}

}  // namespace

std::string ReadParsed(const ValueRecord& value, const Slot& root, const ReadOptions& options) {
  ReadContext context(options);
  EventSink sink(root, context);
  // A view of nothing counts as an empty body, unlike a parsed null, which has a node and reaches
  // the sink as a Null event. The type decides whether absence is acceptable.
  if (value.Native() == nullptr) {
    if (!root.Type->EmptyBody(root.Object, context)) return context.Error();
    return {};
  }
  // An empty return string means success, so a walk that stops without a recorded error still has
  // to return some text.
  if (!Walk(*value.Native(), sink)) return context.Failed() ? context.Error() : "read failed";
  return {};
}

std::optional<ValueRecord> ValueRecord::Parse(std::string_view text, std::string* error,
                                              const ReadOptions& options) {
  auto fail = [&](std::string message) -> std::optional<ValueRecord> {
    if (error != nullptr) *error = std::move(message);
    return std::nullopt;
  };
  // The size is checked before any parsing, so an oversized text costs no tree allocation. A
  // leading byte order mark still counts towards the limit.
  if (text.size() > options.MaxDocumentBytes) {
    return fail("document of " + std::to_string(text.size()) + " bytes exceeds the limit of " +
                std::to_string(options.MaxDocumentBytes));
  }
  // JSON grammar has no place for a UTF-8 byte order mark, so the parser would reject a text that
  // starts with one.
  if (text.size() >= 3 && text.compare(0, 3, "\xEF\xBB\xBF") == 0) text.remove_prefix(3);
  boost::json::parse_options parseOptions;
  parseOptions.max_depth = options.MaxDepth;
  boost::json::error_code ec;
  auto document = std::make_shared<boost::json::value>(
      boost::json::parse(boost::json::string_view(text.data(), text.size()), ec, {}, parseOptions));
  if (ec) {
    if (ec == boost::json::error::too_deep) {
      return fail("nesting deeper than " + std::to_string(options.MaxDepth) + " levels");
    }
    return fail("not valid JSON: " + ec.message());
  }
  // The root pointer is taken before the move, because document is null afterwards. Moving the
  // shared pointer does not move the tree, so root stays valid.
  const boost::json::value* root = document.get();
  return ValueRecord(std::move(document), root);
}

ValueRecord::Kind ValueRecord::GetKind() const {
  if (value_ == nullptr) return Kind::Null;
  switch (value_->kind()) {
    case boost::json::kind::null: return Kind::Null;
    case boost::json::kind::bool_: return Kind::Bool;
    // The parser uses uint64 only for whole numbers above the int64 range, so both are one kind
    // here. A number written 3.0 is a Double, though AsLong still reads it as 3.
    case boost::json::kind::int64:
    case boost::json::kind::uint64: return Kind::Integer;
    case boost::json::kind::double_: return Kind::Double;
    case boost::json::kind::string: return Kind::String;
    case boost::json::kind::array: return Kind::List;
    case boost::json::kind::object: return Kind::Record;
  }
  return Kind::Null;
}

bool ValueRecord::ContainsKey(std::string_view key) const {
  const auto* object = value_ != nullptr ? value_->if_object() : nullptr;
  return object != nullptr && object->contains(boost::json::string_view(key.data(), key.size()));
}

std::vector<std::string> ValueRecord::Keys() const {
  std::vector<std::string> keys;
  if (const auto* object = value_ != nullptr ? value_->if_object() : nullptr) {
    for (const auto& entry : *object) keys.emplace_back(entry.key());
  }
  return keys;
}

// A missing key and a key holding null both give a view whose kind is Null; only ContainsKey tells
// them apart.
ValueRecord ValueRecord::Get(std::string_view key) const {
  const auto* object = value_ != nullptr ? value_->if_object() : nullptr;
  if (object == nullptr) return {};
  const auto* found = object->if_contains(boost::json::string_view(key.data(), key.size()));
  return found != nullptr ? ValueRecord(document_, found) : ValueRecord();
}

std::size_t ValueRecord::Size() const {
  const auto* array = value_ != nullptr ? value_->if_array() : nullptr;
  return array != nullptr ? array->size() : 0;
}

ValueRecord ValueRecord::At(std::size_t index) const {
  const auto* array = value_ != nullptr ? value_->if_array() : nullptr;
  if (array == nullptr || index >= array->size()) return {};
  return ValueRecord(document_, &(*array)[index]);
}

std::optional<std::int64_t> ValueRecord::AsLong() const {
  if (value_ == nullptr) return std::nullopt;
  if (const auto* number = value_->if_int64()) return *number;
  if (const auto* number = value_->if_uint64()) {
    if (*number <= static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) {
      return static_cast<std::int64_t>(*number);
    }
    return std::nullopt;
  }
  if (const auto* number = value_->if_double()) {
    // Accepts doubles without a fraction: 1e3 gives 1000, 2.5 gives nothing. The bounds are -2^63,
    // included, and 2^63, excluded, because the largest int64 has no exact double and the cast is
    // undefined outside the range. The bounds must be tested before the cast.
    if (std::trunc(*number) == *number && *number >= -9.2233720368547758e18 &&
        *number < 9.2233720368547758e18) {
      return static_cast<std::int64_t>(*number);
    }
  }
  return std::nullopt;
}

std::optional<int> ValueRecord::AsInt() const {
  const auto number = AsLong();
  // Values beyond int give nothing instead of wrapping: with a 32-bit int, 3000000000 is readable
  // through AsLong but not here.
  if (!number || !std::in_range<int>(*number)) return std::nullopt;
  return static_cast<int>(*number);
}

std::optional<double> ValueRecord::AsDouble() const {
  if (value_ == nullptr) return std::nullopt;
  if (const auto* number = value_->if_double()) return *number;
  // Integers beyond 2^53 may round to a neighbouring double: 9007199254740993 reads as
  // 9007199254740992. Use AsLong where exact digits matter.
  if (const auto* number = value_->if_int64()) return static_cast<double>(*number);
  if (const auto* number = value_->if_uint64()) return static_cast<double>(*number);
  return std::nullopt;
}

std::optional<bool> ValueRecord::AsBool() const {
  if (value_ == nullptr) return std::nullopt;
  if (const auto* flag = value_->if_bool()) return *flag;
  return std::nullopt;
}

std::optional<std::string> ValueRecord::AsString() const {
  if (value_ == nullptr) return std::nullopt;
  if (const auto* text = value_->if_string()) return std::string(text->data(), text->size());
  return std::nullopt;
}

std::optional<std::vector<ValueRecord>> ValueRecord::AsList() const {
  const auto* array = value_ != nullptr ? value_->if_array() : nullptr;
  if (array == nullptr) return std::nullopt;
  std::vector<ValueRecord> elements;
  elements.reserve(array->size());
  // Pointers into the array stay valid because the tree is held as const and each element shares
  // its ownership. An empty array gives an empty vector, not nullopt.
  for (const auto& element : *array) elements.push_back(ValueRecord(document_, &element));
  return elements;
}

std::string ValueRecord::ToJson() const {
  if (value_ == nullptr) return "null";
  return boost::json::serialize(*value_);
}

}  // namespace data::json

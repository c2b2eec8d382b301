#include "data/json/ScalarTypes.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace data::json {
namespace detail {
namespace {

template <class T>
std::optional<T> ParseWhole(std::string_view text) {
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  T value{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
  return value;
}

template <class F>
std::optional<F> ParseFloating(std::string_view text) {
  if (text == "NaN") return std::numeric_limits<F>::quiet_NaN();
  if (text == "Infinity") return std::numeric_limits<F>::infinity();
  if (text == "-Infinity") return -std::numeric_limits<F>::infinity();
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  F value{};
  const auto [end, error] =
      std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::general);
  if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
  return value;
}

}  // namespace

std::optional<std::int64_t> ParseInt64(std::string_view text) { return ParseWhole<std::int64_t>(text); }
std::optional<std::uint64_t> ParseUint64(std::string_view text) { return ParseWhole<std::uint64_t>(text); }
std::optional<double> ParseDouble(std::string_view text) { return ParseFloating<double>(text); }
std::optional<float> ParseFloat(std::string_view text) { return ParseFloating<float>(text); }

bool ParseBool(std::string_view text, bool& value) {
  if (EqualsIgnoreCase(text, "true")) {
    value = true;
    return true;
  }
  if (EqualsIgnoreCase(text, "false")) {
    value = false;
    return true;
  }
  return false;
}

}  // namespace detail

bool BoolType::Bool(void* object, bool value, ReadContext&) const {
  *static_cast<bool*>(object) = value;
  return true;
}

bool BoolType::String(void* object, std::string_view value, ReadContext& context) const {
  if (detail::ParseBool(value, *static_cast<bool*>(object))) return true;
  return context.Fail("expected true/false, found string");
}

bool StringType::Null(void* object, ReadContext&) const {
  static_cast<std::string*>(object)->clear();
  return true;
}

bool StringType::Int(void* object, std::int64_t value, ReadContext&) const {
  *static_cast<std::string*>(object) = std::to_string(value);
  return true;
}

bool StringType::Uint(void* object, std::uint64_t value, ReadContext&) const {
  *static_cast<std::string*>(object) = std::to_string(value);
  return true;
}

bool StringType::Double(void* object, double, std::string_view text, ReadContext&) const {
  static_cast<std::string*>(object)->assign(text);
  return true;
}

bool StringType::String(void* object, std::string_view value, ReadContext&) const {
  static_cast<std::string*>(object)->assign(value);
  return true;
}

bool StringType::EmptyBody(void* object, ReadContext& context) const { return Null(object, context); }

bool GuidType::String(void* object, std::string_view value, ReadContext& context) const {
  if (auto guid = engine::Guid::TryParse(value)) {
    *static_cast<engine::Guid*>(object) = *guid;
    return true;
  }
  return context.Fail("expected GUID, found \"" + std::string(value.substr(0, 64)) + "\"");
}

bool DateTimeType::String(void* object, std::string_view value, ReadContext& context) const {
  if (auto time = engine::DateTime::ParseIso(value)) {
    *static_cast<engine::DateTime*>(object) = *time;
    return true;
  }
  return context.Fail("expected date-time, found \"" + std::string(value.substr(0, 64)) + "\"");
}

}  // namespace data::json

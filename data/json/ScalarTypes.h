#pragma once

#include <charconv>
#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "data/json/EnumTable.h"
#include "data/json/ValueType.h"
#include "engine/types/DateTime.h"
#include "engine/types/Guid.h"

// How numbers, true/false, text, GUIDs, date-times and enumerations are read.
namespace data::json {

namespace detail {

template <class T>
concept Integer = std::is_integral_v<T> && !std::is_same_v<T, bool>;

std::optional<std::int64_t> ParseInt64(std::string_view text);
std::optional<std::uint64_t> ParseUint64(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);
bool ParseBool(std::string_view text, bool& value);

// Whole doubles are accepted for integers; anything with a fraction is not.
template <class T>
bool WholeDouble(double value, T& out) {
  if (!std::isfinite(value) || std::trunc(value) != value) return false;
  if (value < static_cast<double>(std::numeric_limits<T>::min()) ||
      value > static_cast<double>(std::numeric_limits<T>::max())) {
    return false;
  }
  out = static_cast<T>(value);
  return true;
}

}  // namespace detail

class BoolType final : public ValueType {
 public:
  std::string_view Name() const override { return "true/false"; }
  bool Bool(void* object, bool value, ReadContext&) const override;
  bool String(void* object, std::string_view value, ReadContext& context) const override;
};

class StringType final : public ValueType {
 public:
  std::string_view Name() const override { return "string"; }
  bool Null(void* object, ReadContext&) const override;
  bool Int(void* object, std::int64_t value, ReadContext&) const override;
  bool Uint(void* object, std::uint64_t value, ReadContext&) const override;
  bool Double(void* object, double, std::string_view text, ReadContext&) const override;
  bool String(void* object, std::string_view value, ReadContext&) const override;
  bool EmptyBody(void* object, ReadContext&) const override;
};

class GuidType final : public ValueType {
 public:
  std::string_view Name() const override { return "GUID"; }
  bool String(void* object, std::string_view value, ReadContext& context) const override;
};

class DateTimeType final : public ValueType {
 public:
  std::string_view Name() const override { return "date-time"; }
  bool String(void* object, std::string_view value, ReadContext& context) const override;
};

template <detail::Integer T>
class IntegerType final : public ValueType {
 public:
  std::string_view Name() const override { return "integer"; }
  bool Int(void* object, std::int64_t value, ReadContext& context) const override {
    return Store(object, value, context);
  }
  bool Uint(void* object, std::uint64_t value, ReadContext& context) const override {
    return Store(object, value, context);
  }
  bool Double(void* object, double value, std::string_view, ReadContext& context) const override {
    T result{};
    if (!detail::WholeDouble(value, result))
      return context.Fail("expected integer, found a fraction or out of range");
    *static_cast<T*>(object) = result;
    return true;
  }
  bool String(void* object, std::string_view value, ReadContext& context) const override {
    if (auto number = detail::ParseInt64(value)) return Store(object, *number, context);
    if (auto number = detail::ParseUint64(value)) return Store(object, *number, context);
    return context.Fail("expected integer, found string");
  }

 private:
  template <class V>
  static bool Store(void* object, V value, ReadContext& context) {
    if (!std::in_range<T>(value)) return context.Fail("integer out of range: " + std::to_string(value));
    *static_cast<T*>(object) = static_cast<T>(value);
    return true;
  }
};

template <std::floating_point T>
class FloatType final : public ValueType {
 public:
  std::string_view Name() const override { return "number"; }
  bool Int(void* object, std::int64_t value, ReadContext&) const override {
    *static_cast<T*>(object) = static_cast<T>(value);
    return true;
  }
  bool Uint(void* object, std::uint64_t value, ReadContext&) const override {
    *static_cast<T*>(object) = static_cast<T>(value);
    return true;
  }
  bool Double(void* object, double value, std::string_view text, ReadContext&) const override {
    // Re-reading the digits rounds once, straight to the target's precision.
    std::optional<T> exact;
    if constexpr (std::is_same_v<T, float>) {
      exact = detail::ParseFloat(text);
    } else {
      exact = detail::ParseDouble(text);
    }
    *static_cast<T*>(object) = exact ? *exact : static_cast<T>(value);
    return true;
  }
  bool String(void* object, std::string_view value, ReadContext& context) const override {
    // Non-finite values travel as the strings "NaN", "Infinity" and "-Infinity".
    if (auto number = detail::ParseDouble(value)) {
      if constexpr (std::is_same_v<T, float>) {
        if (std::isfinite(*number)) {
          if (auto single = detail::ParseFloat(value)) number = *single;
        }
      }
      *static_cast<T*>(object) = static_cast<T>(*number);
      return true;
    }
    return context.Fail("expected number, found string");
  }
};

template <class E>
class EnumType final : public ValueType {
  using U = std::underlying_type_t<E>;

 public:
  std::string_view Name() const override { return "enumeration value"; }
  bool Int(void* object, std::int64_t value, ReadContext& context) const override {
    return Store(object, value, context);
  }
  bool Uint(void* object, std::uint64_t value, ReadContext& context) const override {
    return Store(object, value, context);
  }
  bool String(void* object, std::string_view value, ReadContext& context) const override {
    auto parsed = EnumTryParse<E>(value);
    if (!parsed) return context.Fail("unknown enumeration name \"" + std::string(value.substr(0, 64)) + "\"");
    *static_cast<E*>(object) = *parsed;
    return true;
  }

 private:
  template <class V>
  static bool Store(void* object, V value, ReadContext& context) {
    if (!std::in_range<U>(value))
      return context.Fail("enumeration value out of range: " + std::to_string(value));
    *static_cast<E*>(object) = static_cast<E>(static_cast<U>(value));
    return true;
  }
};

}  // namespace data::json

#pragma once

#include <charconv>
#include <cmath>
#include <cstddef>
#include <concepts>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "data/json/EnumTable.h"
#include "data/json/FastCursor.h"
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

// The quick path's reads of text, a GUID and a date-time at the cursor
// (see FastCursor.h); false gives the read up.
bool QuickString(FastCursor& cursor, std::string& text);
bool QuickGuid(FastCursor& cursor, engine::Guid& guid);
bool QuickDateTime(FastCursor& cursor, engine::DateTime& time);
// A date-time from the text of its string, as the date-time type reads it.
bool DateTimeText(std::string_view text, engine::DateTime& time);
// The hyphenated 36-character form of a GUID at text, in any letter case, as
// engine::Guid::TryParse reads it; false for anything else.
bool CanonicalGuid(const char* text, engine::Guid& guid);

// How a double fits an integer type: whole doubles are accepted, anything with
// a fraction is not.
enum class Whole { Fits, Fraction, OutOfRange };

template <class T>
Whole WholeDouble(double value, T& out) {
  if (!std::isfinite(value)) return Whole::OutOfRange;
  if (std::trunc(value) != value) return Whole::Fraction;
  // The maximum of a 64-bit type has no double: converted, it rounds up to
  // 2^63 or 2^64, which is already outside. The exclusive bound 2^digits and
  // the minimum (zero or a power of two) are exact.
  const double limit = std::ldexp(1.0, std::numeric_limits<T>::digits);
  if (value < static_cast<double>(std::numeric_limits<T>::min()) || value >= limit) return Whole::OutOfRange;
  out = static_cast<T>(value);
  return Whole::Fits;
}

// Reads a finite number into T from its text, rounding once, straight to T's
// precision. parsed is the same number as a double, used where the text
// cannot be converted directly (a value too small for T becomes zero or the
// nearest tiny value). A value beyond T's range is refused, never made infinite.
template <std::floating_point T>
bool FiniteNumber(std::string_view text, double parsed, T& out) {
  std::optional<T> exact;
  if constexpr (std::is_same_v<T, float>) {
    exact = ParseFloat(text);
  } else {
    exact = ParseDouble(text);
  }
  if (exact && std::isfinite(*exact)) {
    out = *exact;
    return true;
  }
  if (!std::isfinite(parsed) || std::fabs(parsed) > static_cast<double>(std::numeric_limits<T>::max())) {
    return false;
  }
  out = static_cast<T>(parsed);
  return true;
}

// Reads an array of whole numbers of type Item and appends them to list.
// The numbers are gathered on the stack first, a block at a time, and the
// list grows by whole blocks: a list of up to a block's numbers costs one
// allocation of its exact size, and a longer one grows as insert grows it
// (to at least twice its size), never one element at a time. Before each
// element, run(at, next, limit) may take a run of elements at once into the
// block from next on, up to limit (kSpare places past the block's 2 KiB);
// it gives whether it read the list's closing bracket. Any element it
// leaves is read here.
struct NoIntegerRun {
  template <class Item>
  bool operator()(FastCursor::Local&, Item*&, const Item*) const {
    return false;
  }
};
template <class Item, std::size_t kSpare = 0, class List, class Run = NoIntegerRun>
bool QuickIntegerList(FastCursor& cursor, List& list, Run&& run = {}) {
  static constexpr std::size_t kBlock = 2048 / sizeof(Item);
  if (!cursor.Take('[') || !cursor.Enter()) return false;
  Item block[kBlock + kSpare];
  Item* next = block;
  {
    // The elements at a position kept in registers (see FastCursor::Local),
    // the block's end in one too.
    FastCursor::Local at(cursor);
    if (!at.Take(']')) {
      for (;;) {
        if (next >= block + kBlock) [[unlikely]] {
          list.insert(list.end(), block, next);
          next = block;
        }
        if (run(at, next, block + kBlock + kSpare)) break;
        if (next >= block + kBlock) [[unlikely]] {
          list.insert(list.end(), block, next);
          next = block;
        }
        at.SkipIndent();
        std::int64_t number = 0;
        if (!at.Integer(number) || !std::in_range<Item>(number)) return false;
        *next++ = static_cast<Item>(number);
        if (at.Take(',')) continue;
        if (at.Take(']')) break;
        return false;
      }
    }
  }
  cursor.Leave();
  list.insert(list.end(), block, next);
  return true;
}

// The list of 32-bit integers, the common kind, shared by the member loop
// and the list type: read as the above reads it, with runs of short numbers
// in compact text taken many at a time.
bool QuickInt32List(FastCursor& cursor, std::vector<std::int32_t>& list);
// The same with the portable steps only, as on a machine without 64-byte
// vector registers; both give the same lists and give up on the same text.
bool QuickInt32ListPortable(FastCursor& cursor, std::vector<std::int32_t>& list);

}  // namespace detail

class BoolType final : public ValueType {
 public:
  std::string_view Name() const override { return "true/false"; }
  bool Bool(void* object, bool value, ReadContext&) const override;
  bool String(void* object, std::string_view value, ReadContext& context) const override;
  bool FastRead(void* object, FastCursor& cursor) const override;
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
  bool FastRead(void* object, FastCursor& cursor) const override;
};

class GuidType final : public ValueType {
 public:
  std::string_view Name() const override { return "GUID"; }
  bool String(void* object, std::string_view value, ReadContext& context) const override;
  bool FastRead(void* object, FastCursor& cursor) const override;
};

class DateTimeType final : public ValueType {
 public:
  std::string_view Name() const override { return "date-time"; }
  bool String(void* object, std::string_view value, ReadContext& context) const override;
  bool FastRead(void* object, FastCursor& cursor) const override;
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
  bool Double(void* object, double value, std::string_view text, ReadContext& context) const override {
    T result{};
    // Digits without a point or exponent come as a double only when they are
    // too long for 64 bits, and that double may round back into range
    // (-9223372036854775809 becomes -2^63): such digits are out of range.
    const bool wholeDigits = !text.empty() && text.find_first_of(".eE") == std::string_view::npos;
    switch (wholeDigits ? detail::Whole::OutOfRange : detail::WholeDouble(value, result)) {
      case detail::Whole::Fits: *static_cast<T*>(object) = result; return true;
      case detail::Whole::OutOfRange: return context.Fail("integer out of range: " + std::string(text.substr(0, 64)));
      case detail::Whole::Fraction: break;
    }
    return context.Fail("expected integer, found a fraction: " + std::string(text.substr(0, 64)));
  }
  bool String(void* object, std::string_view value, ReadContext& context) const override {
    if (auto number = detail::ParseInt64(value)) return Store(object, *number, context);
    if (auto number = detail::ParseUint64(value)) return Store(object, *number, context);
    return context.Fail("expected integer, found string");
  }
  bool FastRead(void* object, FastCursor& cursor) const override {
    std::int64_t number = 0;
    if (!cursor.Integer(number) || !std::in_range<T>(number)) return false;
    *static_cast<T*>(object) = static_cast<T>(number);
    return true;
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
  bool Double(void* object, double value, std::string_view text, ReadContext& context) const override {
    // The readers hand over the correctly rounded double of the text: a
    // double member takes it as it is, a float re-reads the digits so they
    // are rounded once.
    if constexpr (std::is_same_v<T, double>) {
      if (std::isfinite(value)) {
        *static_cast<T*>(object) = value;
        return true;
      }
    }
    if (detail::FiniteNumber(text, value, *static_cast<T*>(object))) return true;
    return context.Fail("number out of range: " + std::string(text.substr(0, 64)));
  }
  bool String(void* object, std::string_view value, ReadContext& context) const override {
    const auto number = detail::ParseDouble(value);
    if (!number) return context.Fail("expected number, found string");
    // Non-finite values travel as the strings "NaN", "Infinity" and "-Infinity".
    if (!std::isfinite(*number)) {
      *static_cast<T*>(object) = static_cast<T>(*number);
      return true;
    }
    if (detail::FiniteNumber(value, *number, *static_cast<T*>(object))) return true;
    return context.Fail("number out of range: " + std::string(value.substr(0, 64)));
  }
  // Whole numbers convert from their 64-bit value, the rest are rounded once
  // from their digits straight to T, as the full reader does.
  bool FastRead(void* object, FastCursor& cursor) const override {
    if constexpr (std::is_same_v<T, double>) {
      return cursor.Double(*static_cast<T*>(object));
    } else if constexpr (std::is_same_v<T, float>) {
      return cursor.Float(*static_cast<T*>(object));
    } else {
      std::string_view token;
      bool whole = false;
      if (!cursor.Number(token, whole)) return false;
      if (whole) {
        const auto number = detail::ParseInt64(token);
        if (!number) return false;
        *static_cast<T*>(object) = static_cast<T>(*number);
        return true;
      }
      std::optional<T> number;
      if constexpr (std::is_same_v<T, float>) {
        number = detail::ParseFloat(token);
      } else {
        number = detail::ParseDouble(token);
      }
      if (!number || !std::isfinite(*number)) return false;
      *static_cast<T*>(object) = static_cast<T>(*number);
      return true;
    }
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
  bool FastRead(void* object, FastCursor& cursor) const override {
    if (cursor.Peek() == '"') {
      std::string_view name;
      if (!cursor.String(name)) return false;
      const auto parsed = EnumTryParse<E>(name);
      if (!parsed) return false;
      *static_cast<E*>(object) = *parsed;
      return true;
    }
    std::int64_t number = 0;
    if (!cursor.Integer(number) || !std::in_range<U>(number)) return false;
    *static_cast<E*>(object) = static_cast<E>(static_cast<U>(number));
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

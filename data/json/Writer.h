#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "data/json/EnumTable.h"
#include "data/json/Fields.h"
#include "engine/types/DateTime.h"
#include "engine/types/Guid.h"

namespace data::json {

// Low-level output of compact JSON into a string.
namespace write {

void Null(std::string& out);
void Bool(std::string& out, bool value);
void Int(std::string& out, std::int64_t value);
void Uint(std::string& out, std::uint64_t value);
// The shortest text that reads back to the same value, ".0" on whole values,
// an exponent ("1E-07", "1E+15") outside the plain range; non-finite values
// as the strings "NaN", "Infinity", "-Infinity".
void Double(std::string& out, double value);
void Float(std::string& out, float value);
// A quoted string; invalid UTF-8 is replaced by U+FFFD so the output stays valid.
void String(std::string& out, std::string_view value);
void Guid(std::string& out, const engine::Guid& value);
void DateTime(std::string& out, const engine::DateTime& value);

// Length of the valid UTF-8 sequence at text[i] (a lead byte of 0x80 or
// more), or 0 when it is invalid.
std::size_t Utf8SequenceLength(std::string_view text, std::size_t i);

}  // namespace write

template <class T>
void WriteValue(std::string& out, const T& value);

namespace detail {

template <class K>
void WriteKey(std::string& out, const K& key) {
  if constexpr (std::is_same_v<K, std::string>) {
    write::String(out, key);
  } else if constexpr (std::is_enum_v<K>) {
    write::String(out, EnumToString(key));
  } else if constexpr (std::is_same_v<K, engine::Guid>) {
    write::Guid(out, key);
  } else {
    static_assert(std::is_integral_v<K>, "map keys are text, integers, enumerations or GUIDs");
    out += '"';
    if constexpr (std::is_signed_v<K>) {
      write::Int(out, key);
    } else {
      write::Uint(out, key);
    }
    out += '"';
  }
}

template <class T>
struct IsWritableMap : std::false_type {};
template <class K, class V, class C, class A>
struct IsWritableMap<std::map<K, V, C, A>> : std::true_type {};
template <class K, class V, class H, class E, class A>
struct IsWritableMap<std::unordered_map<K, V, H, E, A>> : std::true_type {};

// One field's value, taken from the record (computed ones by their getter).
template <class T, class Descriptor>
void WriteMember(std::string& out, const T& record) {
  if constexpr (Descriptor::IsComputed) {
    WriteValue(out, (record.*Descriptor::Pointer)());
  } else {
    WriteValue(out, record.*Descriptor::Pointer);
  }
}

template <class T, class... Descriptors>
void WriteFields(std::string& out, const T& record, const FieldList<Descriptors...>& list) {
  using WriteOne = void (*)(std::string&, const T&);
  static constexpr std::array<WriteOne, sizeof...(Descriptors)> writers{&WriteMember<T, Descriptors>...};
  out += '{';
  for (std::size_t i = 0; i < writers.size(); ++i) {
    if (i != 0) out += ',';
    write::String(out, list.Keys[i]);
    out += ':';
    writers[i](out, record);
  }
  out += '}';
}

template <class T>
void WriteRecord(std::string& out, const T& record) {
  static constexpr auto fields = T::JsonFields();
  WriteFields(out, record, fields);
}

}  // namespace detail

template <class T>
void WriteValue(std::string& out, const T& value) {
  if constexpr (std::is_same_v<T, bool>) {
    write::Bool(out, value);
  } else if constexpr (std::is_integral_v<T> && std::is_signed_v<T>) {
    write::Int(out, value);
  } else if constexpr (std::is_integral_v<T>) {
    write::Uint(out, value);
  } else if constexpr (std::is_same_v<T, float>) {
    write::Float(out, value);
  } else if constexpr (std::is_same_v<T, double>) {
    write::Double(out, value);
  } else if constexpr (std::is_enum_v<T>) {
    // Enumerations and bit sets travel as their integer value.
    WriteValue(out, static_cast<std::underlying_type_t<T>>(value));
  } else if constexpr (std::is_convertible_v<const T&, std::string_view>) {
    write::String(out, value);
  } else if constexpr (std::is_same_v<T, engine::Guid>) {
    write::Guid(out, value);
  } else if constexpr (std::is_same_v<T, engine::DateTime>) {
    write::DateTime(out, value);
  } else if constexpr (
      requires {
        value.has_value();
        *value;
      } ||
      requires {
        value.get();
        *value;
      }) {
    if (value) {
      WriteValue(out, *value);
    } else {
      write::Null(out);
    }
  } else if constexpr (detail::IsWritableMap<T>::value) {
    out += '{';
    bool first = true;
    for (const auto& [key, item] : value) {
      if (!first) out += ',';
      first = false;
      detail::WriteKey(out, key);
      out += ':';
      WriteValue(out, item);
    }
    out += '}';
  } else if constexpr (requires {
                         value.begin();
                         value.end();
                       }) {
    out += '[';
    bool first = true;
    for (const auto& item : value) {
      if (!first) out += ',';
      first = false;
      WriteValue(out, static_cast<const typename T::value_type&>(item));
    }
    out += ']';
  } else {
    static_assert(Record<T>, "this type has no JSON form: declare JsonFields() or use a supported type");
    detail::WriteRecord(out, value);
  }
}

}  // namespace data::json

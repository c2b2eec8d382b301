#pragma once

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include "data/json/EnumTable.h"
#include "data/json/Fields.h"
#include "data/json/ValueType.h"
#include "engine/types/DateTime.h"
#include "engine/types/Guid.h"

namespace data::json {

template <class T>
const ValueType& TypeOf();

namespace detail {

template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};
template <class T>
struct IsSharedPtr : std::false_type {};
template <class T>
struct IsSharedPtr<std::shared_ptr<T>> : std::true_type {};
template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {};
template <class T>
struct IsMap : std::false_type {};
template <class K, class V, class C, class A>
struct IsMap<std::map<K, V, C, A>> : std::true_type {};
template <class K, class V, class H, class E, class A>
struct IsMap<std::unordered_map<K, V, H, E, A>> : std::true_type {};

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
  bool Int(void* object, std::int64_t value, ReadContext& context) const override { return Store(object, value, context); }
  bool Uint(void* object, std::uint64_t value, ReadContext& context) const override {
    return Store(object, value, context);
  }
  bool Double(void* object, double value, std::string_view, ReadContext& context) const override {
    T result{};
    if (!detail::WholeDouble(value, result)) return context.Fail("expected integer, found a fraction or out of range");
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
  bool Int(void* object, std::int64_t value, ReadContext& context) const override { return Store(object, value, context); }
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
    if (!std::in_range<U>(value)) return context.Fail("enumeration value out of range: " + std::to_string(value));
    *static_cast<E*>(object) = static_cast<E>(static_cast<U>(value));
    return true;
  }
};

// Wrappers that may hold no value: JSON null (and an empty body) clears them;
// any other value creates the content when needed and fills it in place.
template <class Holder, class T>
class NullableType : public ValueType {
 public:
  std::string_view Name() const override { return TypeOf<T>().Name(); }
  bool Null(void* object, ReadContext&) const override {
    static_cast<Holder*>(object)->reset();
    return true;
  }
  bool EmptyBody(void* object, ReadContext& context) const override { return Null(object, context); }
  bool Bool(void* object, bool value, ReadContext& context) const override {
    return TypeOf<T>().Bool(Content(object), value, context);
  }
  bool Int(void* object, std::int64_t value, ReadContext& context) const override {
    return TypeOf<T>().Int(Content(object), value, context);
  }
  bool Uint(void* object, std::uint64_t value, ReadContext& context) const override {
    return TypeOf<T>().Uint(Content(object), value, context);
  }
  bool Double(void* object, double value, std::string_view text, ReadContext& context) const override {
    return TypeOf<T>().Double(Content(object), value, text, context);
  }
  bool String(void* object, std::string_view value, ReadContext& context) const override {
    return TypeOf<T>().String(Content(object), value, context);
  }
  bool BeginObject(void* object, Slot& content, ReadContext& context) const override {
    return TypeOf<T>().BeginObject(Content(object), content, context);
  }
  bool BeginArray(void* object, Slot& content, ReadContext& context) const override {
    return TypeOf<T>().BeginArray(Content(object), content, context);
  }

 private:
  static T* Content(void* object) {
    auto& holder = *static_cast<Holder*>(object);
    if (!holder) {
      if constexpr (detail::IsSharedPtr<Holder>::value) {
        holder = std::make_shared<T>();
      } else {
        holder.emplace();
      }
    }
    return &*holder;
  }
};

// std::vector<bool> has no addressable elements, so a bool is appended when
// its value arrives rather than before.
template <class List>
class AppendBoolType final : public ValueType {
 public:
  std::string_view Name() const override { return "true/false"; }
  bool Bool(void* object, bool value, ReadContext&) const override {
    static_cast<List*>(object)->push_back(value);
    return true;
  }
};

// The container types hand out the elements' slots; the container itself is
// the object between BeginObject/BeginArray and the end.
template <class List>
class ListType final : public ValueType {
  using Item = typename List::value_type;

 public:
  std::string_view Name() const override { return "array"; }
  bool Null(void* object, ReadContext&) const override {
    static_cast<List*>(object)->clear();
    return true;
  }
  bool EmptyBody(void*, ReadContext&) const override { return true; }
  bool BeginArray(void* object, Slot& content, ReadContext&) const override {
    content = Slot{this, object, {}};
    return true;
  }
  bool Element(void* container, Slot& slot, ReadContext&) const override {
    auto& list = *static_cast<List*>(container);
    if constexpr (std::is_same_v<Item, bool>) {
      static const AppendBoolType<List> appendBool;
      slot = Slot{&appendBool, container, {}};
    } else {
      slot = Slot{&TypeOf<Item>(), &list.emplace_back(), {}};
    }
    return true;
  }

};

template <class Map>
class MapType final : public ValueType {
  using KeyType = typename Map::key_type;
  using Mapped = typename Map::mapped_type;

 public:
  std::string_view Name() const override { return "object"; }
  bool Null(void* object, ReadContext&) const override {
    static_cast<Map*>(object)->clear();
    return true;
  }
  bool EmptyBody(void*, ReadContext&) const override { return true; }
  bool BeginObject(void* object, Slot& content, ReadContext&) const override {
    content = Slot{this, object, {}};
    return true;
  }
  bool Key(void* object, std::string_view text, Slot& slot, ReadContext& context) const override {
    auto& map = *static_cast<Map*>(object);
    KeyType key{};
    if constexpr (std::is_same_v<KeyType, std::string>) {
      key = std::string(text);
    } else if constexpr (detail::Integer<KeyType>) {
      auto number = detail::ParseInt64(text);
      if (!number || !std::in_range<KeyType>(*number)) {
        auto unsignedNumber = detail::ParseUint64(text);
        if (!unsignedNumber || !std::in_range<KeyType>(*unsignedNumber)) {
          return context.Fail("map key is not an integer: \"" + std::string(text.substr(0, 64)) + "\"");
        }
        key = static_cast<KeyType>(*unsignedNumber);
      } else {
        key = static_cast<KeyType>(*number);
      }
    } else if constexpr (std::is_enum_v<KeyType>) {
      auto parsed = EnumTryParse<KeyType>(text);
      if (!parsed) return context.Fail("unknown enumeration key \"" + std::string(text.substr(0, 64)) + "\"");
      key = *parsed;
    } else if constexpr (std::is_same_v<KeyType, engine::Guid>) {
      auto parsed = engine::Guid::TryParse(text);
      if (!parsed) return context.Fail("map key is not a GUID");
      key = *parsed;
    } else {
      static_assert(std::is_same_v<KeyType, std::string>, "map keys are text, integers, enumerations or GUIDs");
    }
    // A repeated key replaces the earlier value, as an assignment would.
    Mapped& value = map[key];
    value = Mapped{};
    slot = Slot{&TypeOf<Mapped>(), &value, {}};
    return true;
  }
};

// One entry of a record's runtime table.
struct FieldEntry {
  std::string_view Key;
  const ValueType* Type;
  void* (*Locate)(void* record);
};

// Finds the field of a key: the exact wire name first, then the same name in
// another letter case. Computed fields are absent, so their keys are skipped.
const FieldEntry* FindField(const std::vector<FieldEntry>& fields, std::string_view key);

template <Record T>
class RecordType final : public ValueType {
 public:
  RecordType() {
    std::apply([this](const auto&... descriptors) { (Add(descriptors), ...); }, T::JsonFields());
  }
  std::string_view Name() const override { return "object"; }
  bool Null(void* object, ReadContext&) const override {
    *static_cast<T*>(object) = T{};
    return true;
  }
  bool EmptyBody(void*, ReadContext&) const override { return true; }
  bool BeginObject(void* object, Slot& content, ReadContext&) const override {
    content = Slot{this, object, {}};
    return true;
  }
  bool Key(void* object, std::string_view key, Slot& slot, ReadContext&) const override {
    const FieldEntry* field = FindField(fields_, key);
    slot = field ? Slot{field->Type, field->Locate(object), field->Key} : Slot{};
    return true;
  }

 private:
  template <auto Member>
  static void* LocateMember(void* record) {
    return &(static_cast<T*>(record)->*Member);
  }
  template <auto Member>
  void Add(const FieldDescriptor<Member>& descriptor) {
    using V = typename FieldDescriptor<Member>::Value;
    fields_.push_back(FieldEntry{descriptor.Key, &TypeOf<V>(), &LocateMember<Member>});
  }
  template <auto Getter>
  void Add(const ComputedDescriptor<Getter>&) {}

  std::vector<FieldEntry> fields_;
};

namespace detail {

template <class T>
struct ElementOf {
  using type = typename T::value_type;
};
template <class T>
struct ElementOf<std::shared_ptr<T>> {
  using type = T;
};

template <class T>
auto MakeType() {
  if constexpr (std::is_same_v<T, bool>) {
    return BoolType{};
  } else if constexpr (Integer<T>) {
    return IntegerType<T>{};
  } else if constexpr (std::is_floating_point_v<T>) {
    return FloatType<T>{};
  } else if constexpr (std::is_enum_v<T>) {
    return EnumType<T>{};
  } else if constexpr (std::is_same_v<T, std::string>) {
    return StringType{};
  } else if constexpr (std::is_same_v<T, engine::Guid>) {
    return GuidType{};
  } else if constexpr (std::is_same_v<T, engine::DateTime>) {
    return DateTimeType{};
  } else if constexpr (IsOptional<T>::value || IsSharedPtr<T>::value) {
    return NullableType<T, typename ElementOf<T>::type>{};
  } else if constexpr (IsVector<T>::value) {
    return ListType<T>{};
  } else if constexpr (IsMap<T>::value) {
    return MapType<T>{};
  } else if constexpr (Record<T>) {
    return RecordType<T>{};
  } else {
    static_assert(Record<T>, "this type has no JSON form: declare JsonFields() or use a supported type");
  }
}

}  // namespace detail

// The single reader of T; built on first use and shared by every thread
// (initialisation of a function-local static is thread-safe).
template <class T>
const ValueType& TypeOf() {
  static const auto instance = detail::MakeType<T>();
  return instance;
}

}  // namespace data::json

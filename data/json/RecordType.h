#pragma once

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "data/json/EnumTable.h"
#include "data/json/FastCursor.h"
#include "data/json/FieldTable.h"
#include "data/json/Fields.h"
#include "data/json/ValueType.h"
#include "engine/types/DateTime.h"
#include "engine/types/Guid.h"

// How a record is read: its field table, turned into a runtime table of
// wire keys, value types and member locations once per record type.
namespace data::json {

template <class T>
const ValueType& TypeOf();

namespace detail {

template <class V>
constexpr bool IsEnum32() {
  if constexpr (std::is_enum_v<V>) {
    return std::is_same_v<std::underlying_type_t<V>, std::int32_t>;
  } else {
    return false;
  }
}

}  // namespace detail

template <class V>
constexpr QuickKind QuickKindOf() {
  if constexpr (std::is_same_v<V, std::int32_t>) {
    return QuickKind::Int32;
  } else if constexpr (std::is_same_v<V, std::int64_t>) {
    return QuickKind::Int64;
  } else if constexpr (std::is_same_v<V, bool>) {
    return QuickKind::Bool;
  } else if constexpr (std::is_same_v<V, double>) {
    return QuickKind::Double;
  } else if constexpr (std::is_same_v<V, float>) {
    return QuickKind::Float;
  } else if constexpr (std::is_same_v<V, std::string>) {
    return QuickKind::String;
  } else if constexpr (std::is_same_v<V, engine::Guid>) {
    return QuickKind::Guid;
  } else if constexpr (std::is_same_v<V, engine::DateTime>) {
    return QuickKind::DateTime;
  } else if constexpr (detail::IsEnum32<V>()) {
    return QuickKind::Enum32;
  } else if constexpr (std::is_same_v<V, std::optional<std::int32_t>>) {
    return QuickKind::OptionalInt32;
  } else if constexpr (std::is_same_v<V, std::int16_t>) {
    return QuickKind::Int16;
  } else if constexpr (std::is_same_v<V, std::uint8_t>) {
    return QuickKind::UInt8;
  } else if constexpr (std::is_same_v<V, std::optional<engine::Guid>>) {
    return QuickKind::OptionalGuid;
  } else if constexpr (std::is_same_v<V, std::optional<engine::DateTime>>) {
    return QuickKind::OptionalDateTime;
  } else if constexpr (std::is_same_v<V, std::vector<std::int32_t>>) {
    return QuickKind::Int32List;
  } else {
    return QuickKind::Other;
  }
}

// The quick path's name table of an enumeration over 32 bits (see
// QuickEnumNames), built once per enumeration; null for any other member type.
template <class V>
const QuickEnumNames* QuickEnumNamesOf() {
  if constexpr (detail::IsEnum32<V>()) {
    static const QuickEnumNames table = [] {
      QuickEnumNames names;
      names.Parse = [](std::string_view text, std::int32_t& value) {
        const auto parsed = EnumTryParse<V>(text);
        if (!parsed) return false;
        value = static_cast<std::int32_t>(*parsed);
        return true;
      };
      if constexpr (NamedEnum<V>) {
        const auto entries = EnumNames(V{});
        for (std::size_t i = 0; i < entries.size(); ++i) {
          const std::string_view name = entries[i].Name;
          bool plain = !name.empty() && detail::Trim(name) == name && name.find(',') == std::string_view::npos;
          for (std::size_t j = 0; plain && j < i; ++j) {
            if (detail::EqualsIgnoreCase(entries[j].Name, name)) plain = false;
          }
          if (plain) names.Names.push_back({name, static_cast<std::int32_t>(entries[i].Value)});
        }
      }
      return names;
    }();
    return &table;
  } else {
    return nullptr;
  }
}

template <Record T>
class RecordType final : public ValueType {
 public:
  RecordType() {
    AddAll(T::JsonFields());
    fieldTable_ = &fields_;
  }
  // The base keeps a pointer to the table, so the type never moves.
  RecordType(const RecordType&) = delete;
  RecordType& operator=(const RecordType&) = delete;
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
  bool Key(void* object, std::string_view key, Slot& slot, std::size_t& cursor, ReadContext&) const override {
    const FieldEntry* field = fields_.Find(key, cursor);
    slot = field ? Slot{field->Type, field->Locate(object), field->Key} : Slot{};
    return true;
  }
  // Keys are found as the full reader finds them; unknown keys' values are
  // checked and dropped.
  bool FastRead(void* object, FastCursor& cursor) const override {
    if (cursor.Peek() == 'n') {
      if (!cursor.Null()) return false;
      *static_cast<T*>(object) = T{};
      return true;
    }
    return fields_.ReadQuickly(object, cursor);
  }

 private:
  // A data member pointer, taken as a member of T (which also places members
  // of a base record), is its byte offset in the Itanium C++ ABI that GCC and
  // Clang follow; locating a member is then an addition, not a call.
  template <auto Member>
  static std::ptrdiff_t OffsetOf() {
    using V = typename FieldDescriptor<Member>::Value;
    constexpr V T::*member = Member;
    static_assert(sizeof(member) == sizeof(std::ptrdiff_t), "data member pointers are byte offsets");
    return std::bit_cast<std::ptrdiff_t>(member);
  }
  // The entry of one field under its key; computed fields are written only,
  // so they have none.
  using MakeEntry = FieldEntry (*)(std::string_view key);
  template <auto Member>
  static FieldEntry EntryOf(std::string_view key) {
    using V = typename FieldDescriptor<Member>::Value;
    return FieldEntry{key, &TypeOf<V>(), OffsetOf<Member>(), false, QuickKindOf<V>(), QuickEnumNamesOf<V>()};
  }
  template <class Descriptor>
  static constexpr MakeEntry EntryMaker() {
    if constexpr (Descriptor::IsComputed) {
      return nullptr;
    } else {
      return &EntryOf<Descriptor::Pointer>;
    }
  }
  template <class... Descriptors>
  void AddAll(const FieldList<Descriptors...>& list) {
    static constexpr std::array<MakeEntry, sizeof...(Descriptors)> makers{EntryMaker<Descriptors>()...};
    for (std::size_t i = 0; i < makers.size(); ++i) {
      if (makers[i] != nullptr) fields_.Add(makers[i](list.Keys[i]));
    }
  }

  FieldTable fields_;
};

}  // namespace data::json

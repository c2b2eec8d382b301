#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include "data/json/FastCursor.h"
#include "data/json/FieldTable.h"
#include "data/json/ScalarTypes.h"
#include "data/json/ValueType.h"

// How optionals, shared pointers, lists and maps are read. The element types
// are found through TypeOf, defined in ReadTypes.h.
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

}  // namespace detail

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
  bool FastRead(void* object, FastCursor& cursor) const override {
    if (cursor.Peek() == 'n') {
      if (!cursor.Null()) return false;
      static_cast<Holder*>(object)->reset();
      return true;
    }
    // The common scalars are read here and a record's members through its
    // table, without another call through the content's type.
    if constexpr (std::is_same_v<T, engine::Guid>) {
      return detail::QuickGuid(cursor, *Content(object));
    } else if constexpr (std::is_same_v<T, engine::DateTime>) {
      return detail::QuickDateTime(cursor, *Content(object));
    } else if constexpr (std::is_same_v<T, double>) {
      return cursor.Double(*Content(object));
    } else if constexpr (detail::Integer<T>) {
      std::int64_t number = 0;
      if (!cursor.Integer(number) || !std::in_range<T>(number)) return false;
      *Content(object) = static_cast<T>(number);
      return true;
    }
    const ValueType& type = TypeOf<T>();
    if (const FieldTable* fields = type.RecordFields()) return fields->ReadQuickly(Content(object), cursor);
    return type.FastRead(Content(object), cursor);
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
  static constexpr std::size_t kFirstCapacity = 4;
  // The quick path's growth of a list it appends to: room for a few first,
  // then twice as much each time it is full, and four times as much once it
  // holds kQuickGrowth elements. A long list of records is then moved about
  // a third as often as by doubling (each move of a record with text copies
  // the text); Trimmed gives back what such growth leaves unused.
  static constexpr std::size_t kQuickGrowth = 64;
  static void Grow(List& list) {
    const std::size_t capacity = list.capacity();
    if (list.size() < capacity) return;
    list.reserve(capacity == 0 ? kFirstCapacity : capacity < kQuickGrowth ? 2 * capacity : 4 * capacity);
  }
  // The appending steps of FastRecords: a record at the end of the list to
  // be read into, or an element written null read as the element's type
  // reads it.
  static void* AppendRecord(void* object) {
    auto& list = *static_cast<List*>(object);
    Grow(list);
    return &list.emplace_back();
  }
  static bool AppendNullRecord(void* object, FastCursor& cursor) {
    auto& list = *static_cast<List*>(object);
    Grow(list);
    return TypeOf<Item>().FastRead(&list.emplace_back(), cursor);
  }
  // The same for records behind shared pointers; null leaves the pointer empty.
  static void* AppendShared(void* object) {
    auto& list = *static_cast<List*>(object);
    Grow(list);
    return list.emplace_back(std::make_shared<typename Item::element_type>()).get();
  }
  static bool AppendNullHolder(void* object, FastCursor& cursor) {
    auto& list = *static_cast<List*>(object);
    Grow(list);
    list.emplace_back();
    return cursor.Null();
  }
  // After the quick read of a list: a list grown four times over that is
  // less than half full is fitted to its size, so it never keeps more room
  // unused than doubling would. (The elements are moved over through the
  // calls the read already makes, rather than through shrink_to_fit, whose
  // own instantiation for every list type costs the compiler much more.)
  static bool Trimmed(List& list, bool read) {
    if (read && list.capacity() > kQuickGrowth && list.size() * 2 < list.capacity()) {
      List fitted;
      fitted.reserve(list.size());
      for (Item& element : list) fitted.emplace_back() = std::move(element);
      list.swap(fitted);
    }
    return read;
  }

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
      // Most lists in replies are short: the first element makes room for a
      // few, saving the reallocations of growing one at a time.
      if (list.capacity() == 0) list.reserve(kFirstCapacity);
      slot = Slot{&TypeOf<Item>(), &list.emplace_back(), {}};
    }
    return true;
  }
  bool FastRead(void* object, FastCursor& cursor) const override {
    auto& list = *static_cast<List*>(object);
    if (cursor.Peek() == 'n') {
      if (!cursor.Null()) return false;
      list.clear();
      return true;
    }
    if constexpr (std::is_same_v<Item, bool>) {
      return FastElements(cursor, [&] {
        bool value = false;
        if (!cursor.Bool(value)) return false;
        list.push_back(value);
        return true;
      });
    } else {
      // Integers are read in place and the list grown by whole blocks.
      if constexpr (std::is_same_v<List, std::vector<std::int32_t>>) {
        return detail::QuickInt32List(cursor, list);
      } else if constexpr (detail::Integer<Item>) {
        return detail::QuickIntegerList<Item>(cursor, list);
      }
      // Records, and records behind shared pointers, are read through their
      // table: no call through the element's type per element.
      // The loop over the elements is one function for every list of
      // records (FastRecords); only the appending is this list's own code,
      // so a reply with many kinds of lists runs little code of its own
      // per kind.
      if constexpr (detail::IsSharedPtr<Item>::value) {
        using Held = typename Item::element_type;
        if (const FieldTable* fields = TypeOf<Held>().RecordFields()) {
          static constexpr QuickRecordList kShared{&AppendShared, &AppendNullHolder};
          return Trimmed(list, FastRecords(cursor, &list, kShared, *fields));
        }
      }
      const ValueType& item = TypeOf<Item>();
      if (const FieldTable* fields = item.RecordFields()) {
        static constexpr QuickRecordList kInPlace{&AppendRecord, &AppendNullRecord};
        return Trimmed(list, FastRecords(cursor, &list, kInPlace, *fields));
      }
      return Trimmed(list, FastElements(cursor, [&] {
        Grow(list);
        return item.FastRead(&list.emplace_back(), cursor);
      }));
    }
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
  bool Key(void* object, std::string_view text, Slot& slot, std::size_t&,
           ReadContext& context) const override {
    auto& map = *static_cast<Map*>(object);
    KeyType key{};
    if (!KeyOf(text, key)) {
      if constexpr (detail::Integer<KeyType>) {
        return context.Fail("map key is not an integer: \"" + std::string(text.substr(0, 64)) + "\"");
      } else if constexpr (std::is_enum_v<KeyType>) {
        return context.Fail("unknown enumeration key \"" + std::string(text.substr(0, 64)) + "\"");
      } else {
        return context.Fail("map key is not a GUID");
      }
    }
    // A repeated key replaces the earlier value, as an assignment would.
    Mapped& value = map[key];
    value = Mapped{};
    slot = Slot{&TypeOf<Mapped>(), &value, {}};
    return true;
  }
  bool FastRead(void* object, FastCursor& cursor) const override {
    auto& map = *static_cast<Map*>(object);
    if (cursor.Peek() == 'n') {
      if (!cursor.Null()) return false;
      map.clear();
      return true;
    }
    const ValueType& mapped = TypeOf<Mapped>();
    const auto read = [&](KeyType&& key) {
      // Keys mostly arrive in their order: a sorted map is tried at its end
      // first. A repeated key replaces the earlier value, as above.
      Mapped& value = map.try_emplace(map.end(), std::move(key))->second;
      value = Mapped{};
      if constexpr (std::is_same_v<Mapped, std::int32_t>) {
        std::int64_t number = 0;
        if (!cursor.Integer(number) || !std::in_range<std::int32_t>(number)) return false;
        value = static_cast<std::int32_t>(number);
        return true;
      } else {
        return mapped.FastRead(&value, cursor);
      }
    };
    if constexpr (detail::Integer<KeyType>) {
      // Keys written as plain numbers are read in place; any other key
      // text is read as KeyOf reads it.
      if (!cursor.Take('{') || !cursor.Enter()) return false;
      if (!cursor.Take('}')) {
        for (;;) {
          std::int64_t number = 0;
          if (cursor.IntegerKey(number)) {
            if (!std::in_range<KeyType>(number) || !read(static_cast<KeyType>(number))) return false;
          } else {
            std::string_view text;
            KeyType key{};
            if (!cursor.String(text) || !cursor.Take(':') || !KeyOf(text, key) || !read(std::move(key))) {
              return false;
            }
          }
          if (cursor.Take(',')) continue;
          if (cursor.Take('}')) break;
          return false;
        }
      }
      cursor.Leave();
      return true;
    } else {
      return FastMembers(cursor, [&](std::string_view text) {
        KeyType key{};
        return KeyOf(text, key) && read(std::move(key));
      });
    }
  }

 private:
  // The key of a map from its text: text itself, an integer, an enumeration
  // name or a GUID; false when the text is none of the key type.
  static bool KeyOf(std::string_view text, KeyType& key) {
    if constexpr (std::is_same_v<KeyType, std::string>) {
      key = std::string(text);
    } else if constexpr (detail::Integer<KeyType>) {
      auto number = detail::ParseInt64(text);
      if (!number || !std::in_range<KeyType>(*number)) {
        auto unsignedNumber = detail::ParseUint64(text);
        if (!unsignedNumber || !std::in_range<KeyType>(*unsignedNumber)) return false;
        key = static_cast<KeyType>(*unsignedNumber);
      } else {
        key = static_cast<KeyType>(*number);
      }
    } else if constexpr (std::is_enum_v<KeyType>) {
      auto parsed = EnumTryParse<KeyType>(text);
      if (!parsed) return false;
      key = *parsed;
    } else if constexpr (std::is_same_v<KeyType, engine::Guid>) {
      auto parsed = engine::Guid::TryParse(text);
      if (!parsed) return false;
      key = *parsed;
    } else {
      static_assert(std::is_same_v<KeyType, std::string>,
                    "map keys are text, integers, enumerations or GUIDs");
    }
    return true;
  }
};

}  // namespace data::json

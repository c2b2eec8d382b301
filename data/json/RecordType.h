#pragma once

#include <bit>
#include <cstddef>
#include <string_view>
#include <tuple>

#include "data/json/FastCursor.h"
#include "data/json/FieldTable.h"
#include "data/json/Fields.h"
#include "data/json/ValueType.h"

// How a record is read: its field table, turned into a runtime table of
// wire keys, value types and member locations once per record type.
namespace data::json {

template <class T>
const ValueType& TypeOf();

template <Record T>
class RecordType final : public ValueType {
 public:
  RecordType() {
    std::apply([this](const auto&... descriptors) { (this->Add(descriptors), ...); }, T::JsonFields());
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
    // Keys mostly come in the order of the table: the expected key is
    // matched in place, before any scan of the key's text.
    if (!cursor.Take('{') || !cursor.Enter()) return false;
    if (!cursor.Take('}')) {
      std::size_t next = 0;
      const std::size_t size = fields_.Size();
      for (;;) {
        const FieldEntry* field = nullptr;
        if (next < size && fields_[next].PlainKey && cursor.TakeKey(fields_[next].Key)) {
          field = &fields_[next++];
        } else {
          std::string_view key;
          if (!cursor.String(key) || !cursor.Take(':')) return false;
          field = fields_.Find(key, next);
        }
        if (!(field ? field->Type->FastRead(field->Locate(object), cursor) : cursor.Skip())) return false;
        if (cursor.Take(',')) continue;
        if (cursor.Take('}')) break;
        return false;
      }
    }
    cursor.Leave();
    return true;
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
  template <auto Member>
  void Add(const FieldDescriptor<Member>& descriptor) {
    using V = typename FieldDescriptor<Member>::Value;
    fields_.Add(FieldEntry{descriptor.Key, &TypeOf<V>(), OffsetOf<Member>()});
  }
  template <auto Getter>
  void Add(const ComputedDescriptor<Getter>&) {}

  FieldTable fields_;
};

}  // namespace data::json

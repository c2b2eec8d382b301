#pragma once

#include <cstddef>
#include <string_view>
#include <tuple>
#include <vector>

#include "data/json/Fields.h"
#include "data/json/ValueType.h"

// How a record is read: its field table, turned into a runtime table of
// wire keys, value types and member locations once per record type.
namespace data::json {

template <class T>
const ValueType& TypeOf();

// One entry of a record's runtime table.
struct FieldEntry {
  std::string_view Key;
  const ValueType* Type;
  void* (*Locate)(void* record);
};

// Finds the field of a key: the exact wire name first (trying the field after
// the last match before the others), then the same name in another letter
// case. Computed fields are absent, so their keys are skipped.
const FieldEntry* FindField(const std::vector<FieldEntry>& fields, std::string_view key, std::size_t& cursor);

template <Record T>
class RecordType final : public ValueType {
 public:
  RecordType() {
    std::apply([this](const auto&... descriptors) { (this->Add(descriptors), ...); }, T::JsonFields());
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
  bool Key(void* object, std::string_view key, Slot& slot, std::size_t& cursor, ReadContext&) const override {
    const FieldEntry* field = FindField(fields_, key, cursor);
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

}  // namespace data::json

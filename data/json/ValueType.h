#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "data/json/ReadContext.h"

namespace data::json {

class FastCursor;
class FieldTable;

// How one C++ type takes in JSON values. The reader drives it with the events
// of a document (a value, the start of an object or array, a key, an element,
// the end), so the same types serve a streaming parse and a walk over a parsed
// document. Every handler defaults to a failure naming the expected type.
class ValueType {
 public:
  virtual ~ValueType() = default;

  // What the type expects, for messages ("integer", "GUID", "PlayerDto").
  virtual std::string_view Name() const = 0;

  virtual bool Null(void* object, ReadContext& context) const;
  virtual bool Bool(void* object, bool value, ReadContext& context) const;
  virtual bool Int(void* object, std::int64_t value, ReadContext& context) const;
  virtual bool Uint(void* object, std::uint64_t value, ReadContext& context) const;
  // text is the number as written, for types that need the exact digits.
  virtual bool Double(void* object, double value, std::string_view text, ReadContext& context) const;
  virtual bool String(void* object, std::string_view value, ReadContext& context) const;

  // Starts an object: sets content to the type and object that take its keys
  // (the record itself, or the record inside an optional or shared pointer).
  virtual bool BeginObject(void* object, Slot& content, ReadContext& context) const;
  // Finds where the value of a key goes; a slot without a type skips it.
  // cursor belongs to the open object: a record keeps there where its last
  // key matched, since keys mostly arrive in the order they were declared.
  virtual bool Key(void* object, std::string_view key, Slot& slot, std::size_t& cursor,
                   ReadContext& context) const;

  // Starts an array: sets content to the type and container of its elements.
  virtual bool BeginArray(void* object, Slot& content, ReadContext& context) const;
  // Appends a new element and returns its slot.
  virtual bool Element(void* container, Slot& slot, ReadContext& context) const;

  // A body without any JSON value: types that can be absent take it as absent.
  virtual bool EmptyBody(void* object, ReadContext& context) const;

  // The quick path (see FastCursor.h): reads the value at the cursor into
  // object when it fits the type exactly; false gives the whole read up to
  // the full reader. A type without a quick form always gives up.
  virtual bool FastRead(void* object, FastCursor& cursor) const;

  // The key table of a record type, null for every other type. The reader
  // finds a record's keys through it directly; Key stays the general way.
  const FieldTable* RecordFields() const { return fieldTable_; }

 protected:
  bool Expected(std::string_view found, ReadContext& context) const;

  const FieldTable* fieldTable_ = nullptr;
};

}  // namespace data::json

#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "data/json/FastCursor.h"
#include "data/json/ReadTypes.h"
#include "data/json/Reader.h"
#include "data/json/ValueRecord.h"
#include "data/json/Writer.h"

// The entry points of the JSON wire layer. Any type built from numbers,
// true/false, text, enumerations, GUIDs, date-times, optionals, shared
// pointers, lists, maps and records with a field table can be written and read.
namespace data::json {

// The outcome of a read: the value, or the reason it could not be read.
template <class T>
struct DecodeResult {
  T Value{};
  std::string Error;

  bool Ok() const { return Error.empty(); }
  explicit operator bool() const { return Ok(); }
};

// Compact UTF-8 text of the value.
template <class T>
std::string Serialize(const T& value) {
  std::string out;
  WriteValue(out, value);
  return out;
}

// Reads text into an existing value: members without a key keep their values
// and lists and maps are appended to. On failure the value may hold part of
// the document. Returns the error text, empty on success.
template <class T>
std::string Populate(std::string_view text, T& target, const ReadOptions& options = {}) {
  return ReadDocument(text, Slot{&TypeOf<T>(), &target, {}}, options);
}

template <class T>
std::string Populate(const ValueRecord& value, T& target, const ReadOptions& options = {}) {
  return ReadParsed(value, Slot{&TypeOf<T>(), &target, {}}, options);
}

// Reads text into a newly constructed value; on failure the value is reset to
// its construction. The quick path reads it first; where that gives up, the
// value is constructed again and read by the full reader.
template <class T>
DecodeResult<T> Deserialize(std::string_view text, const ReadOptions& options = {}) {
  DecodeResult<T> result;
  if (ReadQuickly(text, Slot{&TypeOf<T>(), &result.Value, {}}, options)) return result;
  result.Value = T{};
  result.Error = Populate(text, result.Value, options);
  if (!result.Ok()) result.Value = T{};
  return result;
}

}  // namespace data::json

#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/json/ReadContext.h"

namespace boost::json {
class value;
}

namespace data::json {

// The dictionary-of-values record the older model parsers read: a read-only
// view over one value of a parsed document (an object of named values, a
// list, text, a number, true/false or null). Views into the same document
// share it; the document lives as long as any view does.
class ValueRecord {
 public:
  enum class Kind { Null, Bool, Integer, Double, String, List, Record };

  // A view of nothing: reads as null, holds no keys.
  ValueRecord() = default;

  // Parses a whole document; on failure returns nothing and sets error.
  static std::optional<ValueRecord> Parse(std::string_view text, std::string* error = nullptr,
                                          const ReadOptions& options = {});

  Kind GetKind() const;
  bool IsNull() const { return GetKind() == Kind::Null; }
  bool IsRecord() const { return GetKind() == Kind::Record; }
  bool IsList() const { return GetKind() == Kind::List; }

  // Named values of a record.
  bool ContainsKey(std::string_view key) const;
  std::vector<std::string> Keys() const;
  // The value under key; a view of nothing when the key is missing.
  ValueRecord Get(std::string_view key) const;
  // Typed reads: nothing when the key is missing or its value is of another
  // kind (a whole number reads as an integer; an integer as a double).
  std::optional<int> GetInt(std::string_view key) const { return Get(key).AsInt(); }
  std::optional<std::int64_t> GetLong(std::string_view key) const { return Get(key).AsLong(); }
  std::optional<double> GetDouble(std::string_view key) const { return Get(key).AsDouble(); }
  std::optional<bool> GetBool(std::string_view key) const { return Get(key).AsBool(); }
  std::optional<std::string> GetString(std::string_view key) const { return Get(key).AsString(); }
  std::optional<std::vector<ValueRecord>> GetList(std::string_view key) const { return Get(key).AsList(); }

  // Elements of a list (a record or scalar has none).
  std::size_t Size() const;
  ValueRecord At(std::size_t index) const;

  std::optional<int> AsInt() const;
  std::optional<std::int64_t> AsLong() const;
  std::optional<double> AsDouble() const;
  std::optional<bool> AsBool() const;
  std::optional<std::string> AsString() const;
  std::optional<std::vector<ValueRecord>> AsList() const;

  // The compact JSON text of this value.
  std::string ToJson() const;

  // The parsed value itself, for the reader that turns it into a record.
  const boost::json::value* Native() const { return value_; }

 private:
  ValueRecord(std::shared_ptr<const boost::json::value> document, const boost::json::value* value)
      : document_(std::move(document)), value_(value) {}

  std::shared_ptr<const boost::json::value> document_;
  const boost::json::value* value_ = nullptr;
};

}  // namespace data::json

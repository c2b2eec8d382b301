/*
 * Finds a record's field by key, trying the cursor's position first, so keys in table order match
 * at once.
 */
#include "data/json/RecordType.h"

#include "data/json/EnumTable.h"

namespace data::json {

const FieldEntry* FindField(const std::vector<FieldEntry>& fields, std::string_view key,
                            std::size_t& cursor) {
  if (cursor < fields.size() && fields[cursor].Key == key) return &fields[cursor++];
  for (std::size_t i = 0; i < fields.size(); ++i) {
    if (fields[i].Key == key) {
      cursor = i + 1;
      return &fields[i];
    }
  }
  // Runs only after every exact comparison failed; the cursor stays put.
  for (const FieldEntry& field : fields) {
    if (detail::EqualsIgnoreCase(field.Key, key)) return &field;
  }
  return nullptr;
}

}  // namespace data::json

#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace data::json {

class FastCursor;
class FieldTable;
class ValueType;

// How the quick path reads a member: the common scalar kinds in place, every
// other kind through its value type.
enum class QuickKind : std::uint8_t {
  Other,
  Int32,
  Int64,
  Bool,
  Double,
  Float,
  String,
  Guid,
  DateTime,
  // An enumeration over 32 bits, written as its number or its name.
  Enum32,
  // A record held in place: its members are read through its own table.
  Record,
  OptionalInt32,
  Int16,
  UInt8,
  OptionalGuid,
  OptionalDateTime,
  // A list of 32-bit integers.
  Int32List,
};

// The names of an enumeration over 32 bits that the quick path matches in
// place, byte for byte as declared. A name found so gives what the
// enumeration's own reading gives: names that the case-blind look-up would
// find elsewhere (a name the same as an earlier one but for letter case), or
// that it reads another way (blanks at its edges, a comma of a bit set) are
// left out. Any other text goes through Parse, that reading itself.
struct QuickEnumNames {
  struct Name {
    std::string_view Text;
    std::int32_t Value;
  };
  std::vector<Name> Names;
  bool (*Parse)(std::string_view text, std::int32_t& value) = nullptr;
};

// One member of a record: its wire key, how its value is read and where it
// lives inside the record. Aligned to a power-of-two size (64 bytes here), so
// that finding an entry by its index, or the index of an entry, is a shift
// rather than a multiplication or division.
struct alignas(32) FieldEntry {
  std::string_view Key;
  const ValueType* Type;
  // The member's distance from the start of the record, in bytes.
  std::ptrdiff_t Offset;
  // The key holds no quote, backslash or control character, so its JSON
  // string is the key between quotes (set by FieldTable::Add).
  bool PlainKey = false;
  QuickKind Kind = QuickKind::Other;
  // For QuickKind::Enum32: how a name is read.
  const QuickEnumNames* Names = nullptr;
  // For a plain key: where the table keeps the key's text as the quick path
  // expects it, "key": (quotes and colon included), set by FieldTable::Add.
  std::uint32_t QuotedAt = 0;
  void* Locate(void* record) const { return static_cast<char*>(record) + Offset; }
};
static_assert((sizeof(FieldEntry) & (sizeof(FieldEntry) - 1)) == 0, "a power-of-two size");

// What the quick path reads of a member for each key it meets, kept apart
// from FieldEntry in 32 bytes, so that a reply's many keys touch little of
// the tables beyond these.
struct QuickEntry {
  // For a plain key whose quoted form ("key": with its quotes and colon)
  // has at most 16 bytes: its first and its last eight bytes as a load from
  // the text gives them, the last eight starting at KeyTailAt. A shorter
  // form has its bytes in KeyHead and KeyTail alike, zeros after them, and
  // shifting a load left by KeyShift bits drops the bytes past it. The key
  // is then matched with two loads from the text and none from the table's
  // text. QuotedSize is 0 for any other key.
  std::uint64_t KeyHead = 0;
  std::uint64_t KeyTail = 0;
  // For QuickKind::Record: the member record's own table.
  const FieldTable* Fields = nullptr;
  // The member's distance from the start of the record, in bytes;
  // kPastLast for the entry that follows a table's last.
  std::int32_t Offset = 0;
  static constexpr std::int32_t kPastLast = -1;
  std::uint8_t QuotedSize = 0;
  std::uint8_t KeyTailAt = 0;
  std::uint8_t KeyShift = 0;
  QuickKind Kind = QuickKind::Other;

  void* Locate(void* record) const { return static_cast<char*>(record) + Offset; }
};
static_assert((sizeof(QuickEntry) & (sizeof(QuickEntry) - 1)) == 0, "a power-of-two size");

// The runtime key table of one record type, built once when the record type is
// first used. Finding a key tries, in this order: the field after the last
// match (keys mostly arrive in declaration order), the exact wire name, and
// the same name in another letter case. Computed fields are not in the table,
// so their keys are skipped.
class FieldTable {
 public:
  void Add(const FieldEntry& entry);

  const FieldEntry* Find(std::string_view key, std::size_t& cursor) const {
    if (cursor < entries_.size()) {
      const FieldEntry& next = entries_[cursor];
      if (SameKey(next.Key, key)) {
        ++cursor;
        return &next;
      }
    }
    return FindElsewhere(key, cursor);
  }

  std::size_t Size() const { return entries_.size(); }
  // The quick path's read of an object into record (see FastCursor.h): keys
  // expected in table order are matched in place, others found as Find
  // finds them, unknown keys' values checked and dropped.
  bool ReadQuickly(void* record, FastCursor& cursor) const;
  const FieldEntry& operator[](std::size_t index) const { return entries_[index]; }
  // The entry whose quick side is quick, one of this table's.
  const FieldEntry& EntryOf(const QuickEntry& quick) const {
    return entries_[static_cast<std::size_t>(&quick - quick_.data())];
  }
  // A plain key's text as "key": (its size is the key's plus three).
  const char* Quoted(const FieldEntry& entry) const { return quoted_.data() + entry.QuotedAt; }

 private:
  // Wire keys are short: comparing them in place is quicker than a call.
  static bool SameKey(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    if (a.size() > 16) return a == b;
    for (std::size_t i = 0; i < a.size(); ++i) {
      if (a[i] != b[i]) return false;
    }
    return true;
  }
  const FieldEntry* FindElsewhere(std::string_view key, std::size_t& cursor) const;
  // The quick path's read of a key it did not expect, and its colon: found
  // (null for an unknown key) as Find finds it from next.
  bool FindKey(FastCursor& cursor, std::size_t& next, const FieldEntry*& found) const;
  std::size_t FindExact(std::string_view key) const;
  static std::uint32_t Hash(std::string_view key);
  void Rehash();
  // Puts entries_[index] into the buckets, which have room for it.
  void Place(std::size_t index);

  std::vector<FieldEntry> entries_;
  // The quick path's side of each entry, at the same index, and one entry
  // more past the last, marked by kPastLast, so that the member loop meets
  // the table's end where it meets a key that is not short.
  std::vector<QuickEntry> quick_ = std::vector<QuickEntry>(1, QuickEntry{.Offset = QuickEntry::kPastLast});
  // The plain keys one after another, each as "key":.
  std::string quoted_;
  // Open addressing over the exact keys (entry index + 1, 0 for a free
  // place); only built for tables too long for a quick linear scan.
  std::vector<std::uint32_t> buckets_;
};

}  // namespace data::json

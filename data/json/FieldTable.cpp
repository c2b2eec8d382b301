#include "data/json/FieldTable.h"

#include <algorithm>
#include <cstring>

#include "data/json/EnumTable.h"
#include "data/json/ValueType.h"

namespace data::json {
namespace {

// Up to this many fields a linear scan beats hashing the key.
constexpr std::size_t kLinearScanFields = 8;

}  // namespace

void FieldTable::Add(const FieldEntry& entry) {
  entries_.push_back(entry);
  bool plain = true;
  for (const char c : entry.Key) {
    if (c == '"' || c == '\\' || static_cast<unsigned char>(c) < 0x20) plain = false;
  }
  entries_.back().PlainKey = plain;
  // A member that is itself a record is read through its table directly.
  if (entry.Kind == QuickKind::Other && entry.Type != nullptr && entry.Type->RecordFields() != nullptr) {
    entries_.back().Kind = QuickKind::Record;
  }
  if (plain) {
    entries_.back().QuotedAt = static_cast<std::uint32_t>(quoted_.size());
    quoted_ += '"';
    quoted_ += entry.Key;
    quoted_ += "\":";
  }
  const FieldEntry& added = entries_.back();
  QuickEntry quick;
  if (added.Kind == QuickKind::Record) quick.Fields = added.Type->RecordFields();
  quick.Offset = static_cast<std::int32_t>(added.Offset);
  quick.Kind = added.Kind;
  const std::size_t size = added.Key.size() + 3;
  if (plain && size <= 16) {
    const std::string_view text(quoted_.data() + added.QuotedAt, size);
    // The eight bytes from at as a load from the text gives them (the
    // machine's byte order), zeros past the key.
    const auto load = [&](std::size_t at) {
      std::uint64_t value = 0;
      std::memcpy(&value, text.data() + at, std::min<std::size_t>(8, size - at));
      return value;
    };
    quick.QuotedSize = static_cast<std::uint8_t>(size);
    quick.KeyTailAt = static_cast<std::uint8_t>(size >= 8 ? size - 8 : 0);
    quick.KeyShift = static_cast<std::uint8_t>(size >= 8 ? 0 : 8 * (8 - size));
    quick.KeyHead = load(0);
    quick.KeyTail = load(quick.KeyTailAt);
  }
  quick_.insert(quick_.end() - 1, quick);
  if (entries_.size() <= kLinearScanFields) return;
  // The buckets are built once the table outgrows a linear scan and again
  // each time it fills half of them; in between, the new key is only placed.
  // (Rebuilding them for every key made a long table's first use quadratic.)
  if (entries_.size() * 2 > buckets_.size()) {
    Rehash();
  } else {
    Place(entries_.size() - 1);
  }
}

void FieldTable::Place(std::size_t index) {
  // A repeated key keeps its first field, as the linear scan would.
  if (FindExact(entries_[index].Key) != entries_.size()) return;
  const std::size_t mask = buckets_.size() - 1;
  std::size_t place = Hash(entries_[index].Key) & mask;
  while (buckets_[place] != 0) place = (place + 1) & mask;
  buckets_[place] = static_cast<std::uint32_t>(index + 1);
}

std::uint32_t FieldTable::Hash(std::string_view key) {
  std::uint32_t hash = 2166136261u;
  for (char c : key) {
    hash ^= static_cast<unsigned char>(c);
    hash *= 16777619u;
  }
  return hash;
}

void FieldTable::Rehash() {
  std::size_t size = 16;
  while (size < entries_.size() * 2) size *= 2;
  buckets_.assign(size, 0);
  for (std::size_t i = 0; i < entries_.size(); ++i) Place(i);
}

std::size_t FieldTable::FindExact(std::string_view key) const {
  if (buckets_.empty()) {
    for (std::size_t i = 0; i < entries_.size(); ++i) {
      if (SameKey(entries_[i].Key, key)) return i;
    }
    return entries_.size();
  }
  const std::size_t mask = buckets_.size() - 1;
  for (std::size_t place = Hash(key) & mask; buckets_[place] != 0; place = (place + 1) & mask) {
    const std::size_t index = buckets_[place] - 1;
    if (SameKey(entries_[index].Key, key)) return index;
  }
  return entries_.size();
}

const FieldEntry* FieldTable::FindElsewhere(std::string_view key, std::size_t& cursor) const {
  const std::size_t exact = FindExact(key);
  if (exact != entries_.size()) {
    cursor = exact + 1;
    return &entries_[exact];
  }
  for (const FieldEntry& entry : entries_) {
    if (detail::EqualsIgnoreCase(entry.Key, key)) return &entry;
  }
  return nullptr;
}

}  // namespace data::json

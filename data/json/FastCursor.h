#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// The reader's quick path over a whole document. A reply the client decodes
// into a new value is read first by this cursor straight into the value's
// members: no document tree, no events, one call per value. It takes only
// plainly well-formed JSON whose every value fits its member exactly (a
// number for a number, a string for text...); at anything else (a malformed
// document, a string holding a number, a value out of range, nesting near the
// limit) it gives up, and the value is read again from scratch by the full
// reader, which accepts the same documents and words the errors. Both give
// the same value for every document the quick path takes.
namespace data::json {

class FastCursor {
 public:
  FastCursor(std::string_view text, std::size_t maxDepth)
      : p_(text.data()), end_(text.data() + text.size()), maxDepth_(maxDepth) {}

  // The next byte after blanks, or '\0' at the end; it stays unread.
  char Peek() {
    SkipBlanks();
    return p_ < end_ ? *p_ : '\0';
  }
  // Reads c when it comes next (after blanks). Compact documents have none,
  // so the byte itself is tried first.
  bool Take(char c) {
    if (p_ < end_ && *p_ == c) {
      ++p_;
      return true;
    }
    if (Peek() != c) return false;
    ++p_;
    return true;
  }
  bool AtEnd() { return Peek() == '\0' && p_ == end_; }

  // A string; the text stays valid until the next string is read.
  bool String(std::string_view& text);
  // A number as JSON writes it, and whether it has neither a fraction nor an exponent.
  bool Number(std::string_view& token, bool& whole);
  // A whole number that fits 64 bits; false for anything else (the cursor
  // then stands after the number, if it is one).
  bool Integer(std::int64_t& value);
  // true or false.
  bool Bool(bool& value);
  bool Null();
  // Any value, checked and dropped.
  bool Skip();

  // An object or array opens one level deeper; false past the depth limit.
  bool Enter() { return ++depth_ < maxDepth_; }
  void Leave() { --depth_; }

 private:
  void SkipBlanks() {
    // Compact documents have no blanks: the test is one comparison then.
    while (p_ < end_ && (*p_ == ' ' || *p_ == '\n' || *p_ == '\r' || *p_ == '\t')) ++p_;
  }
  bool Word(std::string_view word);
  bool Escaped(const char* begin, std::string_view& text);

  const char* p_;
  const char* end_;
  std::size_t depth_ = 0;
  std::size_t maxDepth_;
  std::string scratch_;
};

// Reads the members of an object: each(key) reads the value after its key.
template <class Each>
bool FastMembers(FastCursor& cursor, Each&& each) {
  if (!cursor.Take('{') || !cursor.Enter()) return false;
  if (!cursor.Take('}')) {
    for (;;) {
      std::string_view key;
      if (!cursor.String(key) || !cursor.Take(':') || !each(key)) return false;
      if (cursor.Take(',')) continue;
      if (cursor.Take('}')) break;
      return false;
    }
  }
  cursor.Leave();
  return true;
}

// Reads the elements of an array: each() reads one element.
template <class Each>
bool FastElements(FastCursor& cursor, Each&& each) {
  if (!cursor.Take('[') || !cursor.Enter()) return false;
  if (!cursor.Take(']')) {
    for (;;) {
      if (!each()) return false;
      if (cursor.Take(',')) continue;
      if (cursor.Take(']')) break;
      return false;
    }
  }
  cursor.Leave();
  return true;
}

struct ReadOptions;
struct Slot;

// Reads a whole document into a newly constructed value the quick way.
// Only an object or array document is taken. False when the quick path gave
// up; the value may then hold part of the document.
bool ReadQuickly(std::string_view text, const Slot& root, const ReadOptions& options);

}  // namespace data::json

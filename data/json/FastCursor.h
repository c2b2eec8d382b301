#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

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
  [[gnu::always_inline]] char Peek() {
    SkipBlanksAt(p_, end_);
    return p_ < end_ ? *p_ : '\0';
  }
  // Reads c when it comes next (after blanks). Compact documents have none,
  // so the byte itself is tried first.
  [[gnu::always_inline]] bool Take(char c) { return TakeAt(p_, end_, c); }
  // Reads a member key and its colon when they come next written exactly as
  // quoted, "key": with no blank inside. The caller guarantees that the key
  // holds no quote, backslash or control character, so those bytes in the
  // text are that one string and its colon.
  [[gnu::always_inline]] bool TakeKey(const char* quoted, std::size_t size) {
    SkipIndent();
    return TakeQuotedAt(p_, end_, quoted, size);
  }
  // The size bytes inside the quotes of a string of exactly that length when
  // one seems to come next, else null; nothing is read. The caller checks
  // that the bytes hold no quote, backslash or control character, then
  // reads the string with Pass(size + 2).
  const char* Quoted(std::size_t size) {
    SkipBlanks();
    if (static_cast<std::size_t>(end_ - p_) < size + 2 || p_[0] != '"' || p_[size + 1] != '"') return nullptr;
    return p_ + 1;
  }
  void Pass(std::size_t size) { p_ += size; }
  // A member key that is a whole number written plainly ("12", up to 18
  // digits) and the colon right after it, when they come next; false, with
  // nothing but blanks read, for a key of any other form.
  [[gnu::always_inline]] bool IntegerKey(std::int64_t& value) {
    SkipBlanksAt(p_, end_);
    if (p_ == end_ || *p_ != '"') return false;
    const char* q = p_ + 1;
    if (!PlainIntegerAt(q, end_, value) || end_ - q < 2 || q[0] != '"' || q[1] != ':') return false;
    p_ = q + 2;
    return true;
  }
  // The blanks before a member's key or an array's element (see SkipIndentAt).
  [[gnu::always_inline]] void SkipIndent() { SkipIndentAt(p_, end_, LevelRun()); }
  bool AtEnd() { return Peek() == '\0' && p_ == end_; }

  // A string; the text stays valid until the next string is read.
  bool String(std::string_view& text);
  // A number as JSON writes it, and whether it has neither a fraction nor an exponent.
  bool Number(std::string_view& token, bool& whole);
  // A whole number that fits 64 bits; false for anything else (the cursor
  // then stands after the number, if it is one).
  [[gnu::always_inline]] bool Integer(std::int64_t& value) {
    SkipBlanksAt(p_, end_);
    return PlainIntegerAt(p_, end_, value) || LongInteger(value);
  }
  // A number into a double: a whole number through its 64-bit value (false
  // beyond 64 bits), any other correctly rounded; false for a value too
  // large for a double.
  bool Double(double& value) { return Advance(DoubleAt(p_, end_, value)); }
  // The same into a float, rounded once from the digits.
  bool Float(float& value) { return Advance(FloatAt(p_, end_, value)); }
  // true or false.
  bool Bool(bool& value);
  bool Null();
  // Any value, checked and dropped.
  bool Skip();

  // An object or array opens one level deeper; false past the depth limit.
  bool Enter() { return ++depth_ < maxDepth_; }
  void Leave() { --depth_; }

  class Local;

 private:
  static bool IsDigit(char c) { return c >= '0' && c <= '9'; }
  // Keys are short: eight bytes, then four, at a time (overlapping at the
  // end) rather than a call to memcmp.
  [[gnu::always_inline]] static bool SameBytes(const char* a, const char* b, std::size_t size) {
    if (size >= 8) {
      // Most keys take two loads, the second overlapping the first.
      if (size <= 16) return ((Load8(a) ^ Load8(b)) | (Load8(a + size - 8) ^ Load8(b + size - 8))) == 0;
#if defined(__SSE2__)
      // A long key: two sixteen-byte loads, the second overlapping the first.
      if (size <= 32) {
        const auto load = [](const char* p) { return _mm_loadu_si128(reinterpret_cast<const __m128i*>(p)); };
        const __m128i same = _mm_and_si128(_mm_cmpeq_epi8(load(a), load(b)),
                                           _mm_cmpeq_epi8(load(a + size - 16), load(b + size - 16)));
        return _mm_movemask_epi8(same) == 0xFFFF;
      }
#endif
      for (std::size_t i = 0; i + 8 <= size; i += 8) {
        if (Load8(a + i) != Load8(b + i)) return false;
      }
      return Load8(a + size - 8) == Load8(b + size - 8);
    }
    if (size >= 4) return Load4(a) == Load4(b) && Load4(a + size - 4) == Load4(b + size - 4);
    for (std::size_t i = 0; i < size; ++i) {
      if (a[i] != b[i]) return false;
    }
    return true;
  }
  static std::uint64_t Load8(const char* p) {
    std::uint64_t value;
    std::memcpy(&value, p, sizeof value);
    return value;
  }
  static std::uint32_t Load4(const char* p) {
    std::uint32_t value;
    std::memcpy(&value, p, sizeof value);
    return value;
  }
  // The number at p (after blanks) into value: where it ends, or null when
  // it does not fit.
  template <class F>
  static const char* FloatingAt(const char* p, const char* end, F& value);
  static const char* DoubleAt(const char* p, const char* end, double& value);
  static const char* FloatAt(const char* p, const char* end, float& value);
  // Moves to after, the end of a read that gives its end, or is false when that
  // read gave up (gave null).
  bool Advance(const char* after) {
    if (after == nullptr) return false;
    p_ = after;
    return true;
  }
  // The blanks before a member's key or an array's element. A pretty-printed
  // document puts the same line break and indentation before every member
  // and element of one level, so run, the length of the run met last at
  // this level, is tried first: it is known before the bytes are read, so
  // the next key or value is read without waiting for them to be measured
  // (they are only checked). Any other run is skipped as SkipBlanksAt skips
  // it, and a line break with up to fifteen spaces becomes the level's run.
  [[gnu::always_inline]] static void SkipIndentAt(const char*& p, const char* end, std::uint8_t& run) {
    if (p < end && static_cast<unsigned char>(*p) <= ' ') {
#if defined(__SSE2__)
      if (*p == '\n' && end - p >= 17) {
        const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 1));
        const auto spaces = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(bytes, _mm_set1_epi8(' '))));
        // The line break, run - 1 spaces, then a byte that is no blank.
        const unsigned expected = run;
        const unsigned indentation = (1u << expected >> 1) - 1;
        if (expected != 0 && (spaces & indentation) == indentation &&
            static_cast<unsigned char>(p[expected]) > ' ') {
          p += expected;
          return;
        }
        const unsigned other = ~spaces & 0xFFFFu;
        if (other != 0) {
          const unsigned length = 1 + static_cast<unsigned>(__builtin_ctz(other));
          if (static_cast<unsigned char>(p[length]) > ' ') {
            run = static_cast<std::uint8_t>(length);
            p += length;
            return;
          }
        }
      }
#endif
      SkipBlanksAt(p, end);
    }
  }
  // The scanning steps work on a position handed to them, the cursor's own
  // or one a Local keeps in the caller's registers.
  [[gnu::always_inline]] static bool TakeAt(const char*& p, const char* end, char c) {
    // Compact documents have no blanks: the byte itself is tried first.
    if (p < end && *p == c) {
      ++p;
      return true;
    }
    SkipBlanksAt(p, end);
    if (p < end && *p == c) {
      ++p;
      return true;
    }
    return false;
  }
  // The size bytes at quoted when they come next, compared in place.
  [[gnu::always_inline]] static bool TakeQuotedAt(const char*& p, const char* end, const char* quoted,
                                                  std::size_t size) {
    if (static_cast<std::size_t>(end - p) < size || !SameBytes(p, quoted, size)) return false;
    p += size;
    return true;
  }

  // A whole number of up to 18 digits, as JSON writes it; false (and p left
  // where it stood) for anything else, which goes the general way.
  [[gnu::always_inline]] static bool PlainIntegerAt(const char*& p, const char* end, std::int64_t& value) {
    const char* q = p;
    const bool negative = q < end && *q == '-';
    if (negative) ++q;
    const char* const digits = q;
    std::uint64_t magnitude = 0;
    for (; q < end; ++q) {
      const unsigned digit = static_cast<unsigned char>(*q) - unsigned{'0'};
      if (digit > 9) break;
      magnitude = magnitude * 10 + digit;
    }
    const std::size_t count = static_cast<std::size_t>(q - digits);
    // Up to 18 digits cannot overflow; longer numbers, leading zeros, fractions
    // and exponents go the general way.
    const bool plain = count > 0 && count <= 18 && !(digits[0] == '0' && count > 1) &&
                       (q == end || (*q != '.' && *q != 'e' && *q != 'E'));
    if (!plain) return false;
    value = negative ? -static_cast<std::int64_t>(magnitude) : static_cast<std::int64_t>(magnitude);
    p = q;
    return true;
  }
  // The word ("true", "false", "null") when it comes next, compared in place.
  [[gnu::always_inline]] static bool WordAt(const char*& p, const char* end, std::string_view word) {
    SkipBlanksAt(p, end);
    if (static_cast<std::size_t>(end - p) < word.size() || !SameBytes(p, word.data(), word.size())) return false;
    p += word.size();
    return true;
  }
  std::uint8_t& LevelRun() { return runs_[depth_ % kLevelRuns]; }
  bool LongInteger(std::int64_t& value);
  [[gnu::always_inline]] void SkipBlanks() { SkipBlanksAt(p_, end_); }
  [[gnu::always_inline]] static void SkipBlanksAt(const char*& p, const char* end) {
    // Compact documents have no blanks: the test is one comparison then. A
    // pretty-printed one has a single space after each colon, taken here;
    // longer runs (a line break and its indentation) go the wide way.
    if (p < end && static_cast<unsigned char>(*p) <= ' ') {
      if (*p == ' ' && end - p >= 2 && static_cast<unsigned char>(p[1]) > ' ') {
        ++p;
        return;
      }
#if defined(__SSE2__)
      // A line break and an indentation of up to fifteen spaces, the run a
      // pretty-printed reply has before each member and element, is measured
      // in one step here rather than in a call.
      if (*p == '\n' && end - p >= 17) {
        const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 1));
        const unsigned other =
            ~static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(bytes, _mm_set1_epi8(' ')))) & 0xFFFFu;
        if (other != 0) {
          const char* const after = p + 1 + __builtin_ctz(other);
          if (static_cast<unsigned char>(*after) > ' ') {
            p = after;
            return;
          }
        }
      }
#endif
      p = BlankRunEnd(p, end);
    }
  }
  // Where the run of blanks from p on ends.
  static const char* BlankRunEnd(const char* p, const char* end);
  // The first byte from q on that ends the plain run of a string: a quote, a
  // backslash or a control character; end when there is none.
  static const char* StringStop(const char* q, const char* end);
  // The same, with the first sixteen bytes (where most strings of a reply
  // end) looked at in place rather than in a call.
  [[gnu::always_inline]] static const char* StringStopAt(const char* q, const char* end) {
#if defined(__SSE2__)
    if (end - q >= 16) {
      const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(q));
      const __m128i control = _mm_cmpeq_epi8(_mm_min_epu8(bytes, _mm_set1_epi8(0x1F)), bytes);
      const __m128i stop = _mm_or_si128(
          _mm_or_si128(_mm_cmpeq_epi8(bytes, _mm_set1_epi8('"')), _mm_cmpeq_epi8(bytes, _mm_set1_epi8('\\'))),
          control);
      const int mask = _mm_movemask_epi8(stop);
      if (mask != 0) return q + __builtin_ctz(static_cast<unsigned>(mask));
      return StringStop(q + 16, end);
    }
#endif
    return StringStop(q, end);
  }
  bool Word(std::string_view word) { return WordAt(p_, end_, word); }
  bool Escaped(const char* begin, std::string_view& text);

  const char* p_;
  const char* end_;
  std::size_t depth_ = 0;
  std::size_t maxDepth_;
  // The length of the line break and indentation last met before a member
  // or element, per level (levels this far apart share one); 0 for none yet.
  static constexpr std::size_t kLevelRuns = 64;
  std::uint8_t runs_[kLevelRuns] = {};
  std::string scratch_;
};

// The cursor's position held in a reader's own locals (so in registers) for
// a run of in-place reads, rather than stored into the cursor and loaded
// again around every step. A read the Local does not make itself goes to the
// cursor through Call, which hands the position over and takes it back; the
// position returns to the cursor when the Local ends.
class FastCursor::Local {
 public:
  explicit Local(FastCursor& cursor) : cursor_(cursor), p_(cursor.p_), end_(cursor.end_) {}
  ~Local() { cursor_.p_ = p_; }
  Local(const Local&) = delete;
  Local& operator=(const Local&) = delete;

  // read(cursor) on the cursor itself, at this position.
  template <class Read>
  [[gnu::always_inline]] bool Call(Read&& read) {
    cursor_.p_ = p_;
    const bool done = read(cursor_);
    p_ = cursor_.p_;
    return done;
  }
  // As the cursor's own Peek, Take, TakeKey, SkipIndent, Integer, Bool and Null.
  [[gnu::always_inline]] char Peek() {
    SkipBlanksAt(p_, end_);
    return p_ < end_ ? *p_ : '\0';
  }
  [[gnu::always_inline]] bool Take(char c) { return TakeAt(p_, end_, c); }
  [[gnu::always_inline]] bool TakeKey(const char* quoted, std::size_t size) {
    SkipIndent();
    return TakeQuotedAt(p_, end_, quoted, size);
  }
  // A key whose quoted form of size bytes (at most 16) begins with the
  // bytes head and ends with tail, starting at tailAt, when it comes next;
  // the bytes past a form shorter than eight are dropped from the loads by
  // shifting them out (by shift bits). False where fewer than 16 bytes are
  // left, which the caller then tries with TakeKey.
  [[gnu::always_inline]] bool TakeShortKey(std::uint64_t head, std::uint64_t tail, unsigned shift, std::size_t tailAt,
                                           std::size_t size) {
    SkipIndent();
    if (end_ - p_ < 16 || (((Load8(p_) ^ head) | (Load8(p_ + tailAt) ^ tail)) << shift) != 0) return false;
    p_ += size;
    return true;
  }
  [[gnu::always_inline]] bool Near16() const { return end_ - p_ < 16; }
  // step(p, end) at this position: a reader's own scanning step, which reads
  // the bytes from p in place and moves p past what it takes.
  template <class Step>
  [[gnu::always_inline]] auto Scan(Step&& step) {
    return step(p_, end_);
  }
  // The level's run is only looked up where a blank comes next, so compact
  // text does not wait for it.
  [[gnu::always_inline]] void SkipIndent() {
    if (p_ < end_ && static_cast<unsigned char>(*p_) <= ' ') SkipIndentAt(p_, end_, cursor_.LevelRun());
  }
  [[gnu::always_inline]] bool Integer(std::int64_t& value) {
    SkipBlanksAt(p_, end_);
    if (PlainIntegerAt(p_, end_, value)) return true;
    // The general read fills a number of its own, so that the caller's
    // stays in a register on the way above.
    std::int64_t number = 0;
    const bool read = Call([&](FastCursor& cursor) { return cursor.LongInteger(number); });
    value = number;
    return read;
  }
  [[gnu::always_inline]] bool Bool(bool& value) {
    if (Peek() == 't') {
      value = true;
      return WordAt(p_, end_, "true");
    }
    value = false;
    return WordAt(p_, end_, "false");
  }
  [[gnu::always_inline]] bool Null() { return WordAt(p_, end_, "null"); }
  bool Double(double& value) { return Advance(DoubleAt(p_, end_, value)); }
  bool Float(float& value) { return Advance(FloatAt(p_, end_, value)); }
  // As the cursor's Quoted and Pass.
  [[gnu::always_inline]] const char* Quoted(std::size_t size) {
    SkipBlanksAt(p_, end_);
    if (static_cast<std::size_t>(end_ - p_) < size + 2 || p_[0] != '"' || p_[size + 1] != '"') return nullptr;
    return p_ + 1;
  }
  void Pass(std::size_t size) { p_ += size; }
  bool Advance(const char* after) {
    if (after == nullptr) return false;
    p_ = after;
    return true;
  }
  // A string without escapes, its text between the quotes; false (nothing
  // read) for any other value, which the cursor's String then reads.
  [[gnu::always_inline]] bool PlainString(std::string_view& text) {
    SkipBlanksAt(p_, end_);
    if (p_ == end_ || *p_ != '"') return false;
    const char* const stop = StringStopAt(p_ + 1, end_);
    if (stop == end_ || *stop != '"') return false;
    text = std::string_view(p_ + 1, static_cast<std::size_t>(stop - p_ - 1));
    p_ = stop + 1;
    return true;
  }

 private:
  FastCursor& cursor_;
  const char* p_;
  const char* const end_;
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
      cursor.SkipIndent();
      if (!each()) return false;
      if (cursor.Take(',')) continue;
      if (cursor.Take(']')) break;
      return false;
    }
  }
  cursor.Leave();
  return true;
}

class FieldTable;

// How one list type appends the records FastRecords reads: Append puts a
// new record at the end of the list and gives it, to be read by the table;
// AppendNull appends an element written null and reads the null.
struct QuickRecordList {
  void* (*Append)(void* list);
  bool (*AppendNull)(void* list, FastCursor& cursor);
};

// Reads an array of records into list, each through fields.
bool FastRecords(FastCursor& cursor, void* list, const QuickRecordList& append, const FieldTable& fields);

struct ReadOptions;
struct Slot;

// Reads a whole document into a newly constructed value the quick way.
// Only an object or array document is taken. False when the quick path gave
// up; the value may then hold part of the document.
bool ReadQuickly(std::string_view text, const Slot& root, const ReadOptions& options);

// The blanks JSON allows between tokens.
constexpr bool IsJsonBlank(char c) { return c == ' ' || c == '\n' || c == '\r' || c == '\t'; }

// Whether text is pretty-printed: its first bracket is followed by a blank.
// Compact text is read in place; pretty text from a squeezed copy.
bool LooksPretty(std::string_view text);

// Copies text to out without the blanks between its tokens, keeping strings
// byte for byte; out has room for text.size() + 128 bytes. Gives the size
// copied, or kNotSqueezed where blanks split what would be one scalar
// (`[1 2]`, `tr ue`), which the copy would join into one.
inline constexpr std::size_t kNotSqueezed = ~std::size_t{0};
std::size_t SqueezeBlanks(std::string_view text, char* out);

}  // namespace data::json

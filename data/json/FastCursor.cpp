#include "data/json/FastCursor.h"

#include <simdjson.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#include <immintrin.h>
#endif

#include "data/json/FieldTable.h"
#include "data/json/ReadContext.h"
#include "data/json/ScalarTypes.h"
#include "data/json/ValueType.h"

namespace data::json {
namespace {

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// The full reader's walk goes no deeper than this either.
constexpr std::size_t kDeepest = 1024;

}  // namespace

namespace {

// The squeezed copy of a pretty-printed document, kept per thread for the
// next read; a buffer grown past this is let go after its read.
constexpr std::size_t kKeptSqueezeBytes = std::size_t{8} << 20;

struct SqueezeBuffer {
  std::unique_ptr<char[]> bytes;
  std::size_t capacity = 0;
  bool busy = false;
};

// Room for the squeezed text: its size and the overshoot of the last
// bytes packed.
constexpr std::size_t kSqueezeSlack = 128;

// Whether this machine squeezes a block at a time (see SqueezeBlanks).
bool SqueezesWide();
// SqueezeBlanks, and whether every byte of text is ASCII (false where not
// known).
std::size_t SqueezeTelling(std::string_view text, char* out, bool& ascii);

}  // namespace

bool ReadQuickly(std::string_view text, const Slot& root, const ReadOptions& options) {
  if (text.size() > options.MaxDocumentBytes || root.Type == nullptr) return false;
  const std::size_t maxDepth = std::min(options.MaxDepth, kDeepest);
  FastCursor cursor(text, maxDepth);
  const char first = cursor.Peek();
  if (first != '{' && first != '[') return false;
  if (LooksPretty(text) && SqueezesWide()) {
    // A pretty-printed document is read from a copy without the blanks
    // between its tokens: the cursor then meets compact text, the form it
    // reads fastest. A scalar split by blanks (`[1 2]`) is refused by the
    // squeeze rather than joined, so the copy is valid JSON only where the
    // text is, and reads to the same value.
    thread_local SqueezeBuffer kept;
    SqueezeBuffer local;
    SqueezeBuffer& buffer = kept.busy ? local : kept;
    if (buffer.capacity < text.size() + kSqueezeSlack) {
      buffer.capacity = text.size() + kSqueezeSlack;
      buffer.bytes.reset(new char[buffer.capacity]);
    }
    bool ascii = false;
    const std::size_t size = SqueezeTelling(text, buffer.bytes.get(), ascii);
    if (size == kNotSqueezed) return false;
    // The buffer is lent to this read, and given back however the read
    // ends (a record's allocation can throw).
    struct Lent {
      SqueezeBuffer& buffer;
      explicit Lent(SqueezeBuffer& lent) : buffer(lent) { buffer.busy = true; }
      Lent(const Lent&) = delete;
      Lent& operator=(const Lent&) = delete;
      ~Lent() {
        buffer.busy = false;
        if (buffer.capacity > kKeptSqueezeBytes) {
          buffer.bytes.reset();
          buffer.capacity = 0;
        }
      }
    } lent(buffer);
    const std::string_view squeezed(buffer.bytes.get(), size);
    // Text all in ASCII is valid UTF-8 as it stands. Otherwise the copy is
    // checked: only blanks between tokens were dropped, all of them ASCII
    // and none inside a string, and a document the cursor takes has every
    // other byte outside its strings in ASCII, so the copy is valid UTF-8
    // exactly when the text is.
    bool read = ascii || simdjson::validate_utf8(squeezed.data(), squeezed.size());
    if (read) {
      FastCursor compact(squeezed, maxDepth);
      read = root.Type->FastRead(root.Object, compact) && compact.AtEnd();
    }
    return read;
  }
  if (!simdjson::validate_utf8(text.data(), text.size())) return false;
  return root.Type->FastRead(root.Object, cursor) && cursor.AtEnd();
}

bool LooksPretty(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size() && IsJsonBlank(text[i])) ++i;
  return i + 1 < text.size() && (text[i] == '{' || text[i] == '[') && IsJsonBlank(text[i + 1]);
}

namespace {

// The squeeze's state between blocks.
struct SqueezeState {
  bool inString = false;
  bool escaped = false;      // inside a string, the last byte began an escape
  bool afterScalar = false;  // the last byte was part of a scalar, outside strings
  bool splitting = false;    // in a blank run that follows a scalar byte
};

[[gnu::always_inline]] inline bool IsStructural(char c) {
  return c == '{' || c == '}' || c == '[' || c == ']' || c == ':' || c == ',' || c == '"';
}

// One block the plain way, byte by byte: used where a backslash makes the
// string bounds depend on the bytes before it. Gives where the copy ends,
// or null at a split scalar. Kept out of line: inlined, it would crowd the
// registers of the wide squeeze's loop.
[[gnu::noinline]] char* SqueezeBytes(const char* p, std::size_t count, char* out, SqueezeState& state) {
  for (std::size_t i = 0; i < count; ++i) {
    const char c = p[i];
    if (state.inString) {
      *out++ = c;
      if (state.escaped) {
        state.escaped = false;
      } else if (c == '\\') {
        state.escaped = true;
      } else if (c == '"') {
        state.inString = false;
      }
    } else if (IsJsonBlank(c)) {
      state.splitting = state.splitting || state.afterScalar;
      state.afterScalar = false;
    } else {
      const bool structural = IsStructural(c);
      if (!structural && state.splitting) return nullptr;
      state.afterScalar = !structural;
      state.splitting = false;
      state.inString = c == '"';
      *out++ = c;
    }
  }
  return out;
}

#if defined(__SSE2__) && defined(__GNUC__)
// The squeeze's byte classes by the low four bits of a byte (see
// SqueezeWide), once for each 16-byte lane.
struct SqueezeTables {
  alignas(64) char blank[64];
  alignas(64) char structural[64];
};
constexpr SqueezeTables MakeSqueezeTables() {
  SqueezeTables tables{};
  for (int i = 0; i < 64; ++i) {
    tables.blank[i] = -1;
    tables.structural[i] = -1;
  }
  for (int lane = 0; lane < 64; lane += 16) {
    for (const char c : {' ', '\t', '\n', '\r'}) tables.blank[lane + (c & 15)] = c;
    for (const char c : {'"', ':', '{', ',', '}'}) tables.structural[lane + (c & 15)] = c;
  }
  return tables;
}
constexpr SqueezeTables kSqueezeTables = MakeSqueezeTables();

#define SQUEEZE_WIDE_TARGET gnu::target("avx512f,avx512bw,avx512vbmi2,popcnt,pclmul,bmi,bmi2")

// What a block's bytes say on their own, before the state carried from the
// blocks before it is applied.
struct BlockClasses {
  std::uint64_t strings;    // prefix xor of the quotes: ones from an opening quote on
  std::uint64_t nonBlank;   // bytes other than blanks, in strings or not
  std::uint64_t scalarish;  // neither blank nor structural, in strings or not
};

// The squeeze's constants, loaded once and kept in registers: left to
// itself the compiler reloads them in every step.
struct WideConstants {
  __m512i blankTable;
  __m512i structuralTable;
  __m512i foldBit;
  __m512i quote;
  __m512i backslash;
  __m128i ones;
};

// Classified by table on the low four bits: a byte is a blank when the
// table's entry for its low bits is the byte itself (the four blanks differ
// there), and likewise structural with its 0x20 bit set ('[' and ']' become
// '{' and '}'). Bytes with the top bit set look up zero and match nothing.
// The fold also makes a few control characters look structural: those are
// never valid outside a string, so the cursor refuses the copy wherever one
// stands there.
[[SQUEEZE_WIDE_TARGET, gnu::always_inline]] inline BlockClasses Classify(__m512i bytes, const WideConstants& c) {
  const __m512i folded = _mm512_or_si512(bytes, c.foldBit);
  const __mmask64 quote = _mm512_cmpeq_epi8_mask(bytes, c.quote);
  const __mmask64 nonBlank = _mm512_cmpneq_epi8_mask(_mm512_shuffle_epi8(c.blankTable, bytes), bytes);
  const __mmask64 scalarish =
      _mm512_mask_cmpneq_epi8_mask(nonBlank, _mm512_shuffle_epi8(c.structuralTable, folded), folded);
  const auto strings = static_cast<std::uint64_t>(
      _mm_cvtsi128_si64(_mm_clmulepi64_si128(_mm_cvtsi64_si128(static_cast<long long>(quote)), c.ones, 0)));
  return {strings, nonBlank, scalarish};
}

// The squeeze's state between blocks, in registers.
struct WideState {
  char* out;
  std::uint64_t inString = 0;     // all ones inside a string
  std::uint64_t afterScalar = 0;  // 1 when the last byte was part of a scalar
  std::uint64_t refused = 0;      // a scalar byte right after a blank run that follows one
  std::uint64_t splitting = 0;    // 1 inside a blank run that follows a scalar byte
  bool escaped = false;
};

// A blank run that starts right after a scalar byte, carried through the
// run by an addition: where the carry lands is the byte after the run,
// which must not be a scalar byte too. A run still open at the end of the
// bytes before comes in as one more carry at the first byte (no run starts
// there then: that byte follows a blank), and the carry out of these bytes
// goes on to the next. Gives the scalar bytes a split lands on.
[[gnu::always_inline]] inline std::uint64_t Splits(std::uint64_t blank, std::uint64_t scalar,
                                                   std::uint64_t afterScalar, std::uint64_t& splitting) {
  const std::uint64_t starts = (((scalar << 1) | afterScalar) & blank) | splitting;
  std::uint64_t landed = 0;
  splitting = __builtin_add_overflow(blank, starts, &landed) ? 1 : 0;
  return landed & scalar;
}

// The bytes of a block (those in valid) that are kept, given where its
// strings are (inside: from an opening quote up to the byte before its
// closing one), packed to state.out.
[[SQUEEZE_WIDE_TARGET, gnu::always_inline]] inline void SqueezeMasked(__m512i bytes, const BlockClasses& classes,
                                                                      std::uint64_t inside, std::uint64_t valid,
                                                                      WideState& state) {
  const std::uint64_t keep = (classes.nonBlank | inside) & valid;
  const std::uint64_t scalar = classes.scalarish & ~inside & valid;
  state.refused |= Splits(~keep & valid, scalar, state.afterScalar, state.splitting);
  state.afterScalar = scalar >> 63;
  _mm512_storeu_si512(state.out, _mm512_maskz_compress_epi8(keep, bytes));
  state.out += __builtin_popcountll(keep);
}

// Splits over a pair of blocks as one 128-bit sum of the blanks and the
// runs' starts, with the open run carried in. The sum is taken as a
// difference, starts - keep - 1 + splitting, so the blanks need not be
// formed: the borrow in is the open run's absence, and no borrow out means
// a run still open.
[[SQUEEZE_WIDE_TARGET, gnu::always_inline]] inline std::uint64_t PairSplits(std::uint64_t keepOne,
                                                                            std::uint64_t keepTwo,
                                                                            std::uint64_t scalarOne,
                                                                            std::uint64_t scalarTwo,
                                                                            WideState& state) {
  std::uint64_t landedOne = ((scalarOne << 1) | state.afterScalar) & ~keepOne;
  std::uint64_t landedTwo = ((scalarTwo << 1) | (scalarOne >> 63)) & ~keepTwo;
  bool open = false;
  asm("cmpq $1, %[splitting]\n\t"
      "sbbq %[keepOne], %[one]\n\t"
      "sbbq %[keepTwo], %[two]"
      : [one] "+r"(landedOne), [two] "+r"(landedTwo), "=@ccnc"(open)
      : [splitting] "r"(state.splitting), [keepOne] "r"(keepOne), [keepTwo] "r"(keepTwo)
      : "cc");
  state.splitting = open ? 1 : 0;
  state.afterScalar = scalarTwo >> 63;
  return (landedOne & scalarOne) | (landedTwo & scalarTwo);
}

// One block of up to 64 bytes (those in valid): by masks, or byte by byte
// where it holds a backslash or starts with an escape pending. False where
// the byte-by-byte form found a split scalar.
[[SQUEEZE_WIDE_TARGET, gnu::always_inline]] inline bool SqueezeBlock(const char* block, std::uint64_t valid,
                                                                     WideState& state, __m512i& seen,
                                                                     const WideConstants& c) {
  const __m512i bytes = _mm512_maskz_loadu_epi8(valid, block);
  seen = _mm512_or_si512(seen, bytes);
  if (_mm512_cmpeq_epi8_mask(bytes, c.backslash) != 0 || state.escaped) {
    SqueezeState plain{state.inString != 0, state.escaped, state.afterScalar != 0, state.splitting != 0};
    state.out = SqueezeBytes(block, static_cast<std::size_t>(__builtin_popcountll(valid)), state.out, plain);
    if (state.out == nullptr) return false;
    state.inString = plain.inString ? ~std::uint64_t{0} : 0;
    state.escaped = plain.escaped;
    state.afterScalar = plain.afterScalar ? 1 : 0;
    state.splitting = plain.splitting ? 1 : 0;
    return true;
  }
  const BlockClasses classes = Classify(bytes, c);
  const std::uint64_t inside = classes.strings ^ state.inString;
  state.inString = static_cast<std::uint64_t>(static_cast<std::int64_t>(inside) >> 63);
  SqueezeMasked(bytes, classes, inside, valid, state);
  return true;
}

// The squeeze on a machine with byte compression in its vector unit, 64
// bytes a block. A block without a backslash, and with no escape pending,
// has its string bounds follow from the quotes alone and is squeezed by
// masks; any other goes byte by byte (and so does the byte after a pending
// escape, so that a step by masks never starts with one). Two blocks make
// a step: what their bytes say is worked out for both before the state
// carried in is applied (one xor for the strings, one borrow for the blank
// runs), so the steps overlap. A split scalar found by masks is noted and
// refused at the end. The last bytes go a block at a time, read by a
// masked load.
[[SQUEEZE_WIDE_TARGET]] std::size_t SqueezeWide(std::string_view text, char* out, bool& ascii) {
  WideState state{out};
  const char* p = text.data();
  const char* const end = p + text.size();
  const char* pairsEnd = p + (text.size() & ~std::size_t{127});
  __m512i blankTable = _mm512_load_si512(kSqueezeTables.blank);
  __m512i structuralTable = _mm512_load_si512(kSqueezeTables.structural);
  __m512i foldBit = _mm512_set1_epi8(0x20);
  __m512i quote = _mm512_set1_epi8('"');
  __m512i backslash = _mm512_set1_epi8('\\');
  __m128i ones = _mm_set1_epi8(-1);
  asm("" : "+v"(blankTable), "+v"(structuralTable), "+v"(foldBit), "+v"(quote), "+v"(backslash), "+v"(ones));
  const WideConstants c{blankTable, structuralTable, foldBit, quote, backslash, ones};
  __m512i seen = _mm512_setzero_si512();  // every byte's bits, or-ed
  for (; p != pairsEnd; p += 128) {
    const __m512i first = _mm512_loadu_si512(p);
    const __m512i second = _mm512_loadu_si512(p + 64);
    if (!_kortestz_mask64_u8(_mm512_cmpeq_epi8_mask(first, c.backslash),
                             _mm512_cmpeq_epi8_mask(second, c.backslash))) {
      if (!SqueezeBlock(p, ~std::uint64_t{0}, state, seen, c) ||
          !SqueezeBlock(p + 64, ~std::uint64_t{0}, state, seen, c)) {
        return kNotSqueezed;
      }
      if (state.escaped && p + 128 != end) {
        // The escaped byte is copied here, so the next pair never starts
        // with an escape pending; the pairs after it start a byte later.
        const __m512i escapedByte = _mm512_maskz_loadu_epi8(1, p + 128);
        seen = _mm512_or_si512(seen, escapedByte);
        *state.out++ = p[128];
        state.escaped = false;
        ++p;
        pairsEnd = p + 128 + (static_cast<std::size_t>(end - (p + 128)) & ~std::size_t{127});
      }
      continue;
    }
    seen = _mm512_ternarylogic_epi64(seen, first, second, 0xFE);
    const BlockClasses one = Classify(first, c);
    const BlockClasses two = Classify(second, c);
    const std::uint64_t insideOne = one.strings ^ state.inString;
    const std::uint64_t insideTwo =
        two.strings ^ static_cast<std::uint64_t>(static_cast<std::int64_t>(one.strings) >> 63) ^ state.inString;
    state.inString ^= static_cast<std::uint64_t>(static_cast<std::int64_t>(one.strings ^ two.strings) >> 63);
    const std::uint64_t keepOne = one.nonBlank | insideOne;
    const std::uint64_t keepTwo = two.nonBlank | insideTwo;
    const std::uint64_t scalarOne = one.scalarish & ~insideOne;
    const std::uint64_t scalarTwo = two.scalarish & ~insideTwo;
    state.refused |= PairSplits(keepOne, keepTwo, scalarOne, scalarTwo, state);
    _mm512_storeu_si512(state.out, _mm512_maskz_compress_epi8(keepOne, first));
    state.out += __builtin_popcountll(keepOne);
    _mm512_storeu_si512(state.out, _mm512_maskz_compress_epi8(keepTwo, second));
    state.out += __builtin_popcountll(keepTwo);
  }
  for (; p < end; p += 64) {
    const std::uint64_t valid =
        end - p >= 64 ? ~std::uint64_t{0} : (std::uint64_t{1} << static_cast<unsigned>(end - p)) - 1;
    if (!SqueezeBlock(p, valid, state, seen, c)) return kNotSqueezed;
  }
  if (state.refused != 0) return kNotSqueezed;
  ascii = _mm512_movepi8_mask(seen) == 0;
  return static_cast<std::size_t>(state.out - out);
}

#undef SQUEEZE_WIDE_TARGET

bool SqueezesWide() {
  static const bool wide = __builtin_cpu_supports("avx512f") && __builtin_cpu_supports("avx512bw") &&
                           __builtin_cpu_supports("avx512vbmi2") && __builtin_cpu_supports("popcnt") &&
                           __builtin_cpu_supports("pclmul") &&
                           __builtin_cpu_supports("bmi") && __builtin_cpu_supports("bmi2");
  return wide;
}
#else
bool SqueezesWide() { return false; }
#endif

std::size_t SqueezeTelling(std::string_view text, char* out, bool& ascii) {
  ascii = false;
#if defined(__SSE2__) && defined(__GNUC__)
  if (SqueezesWide()) return SqueezeWide(text, out, ascii);
#endif
  SqueezeState state;
  const char* const end = SqueezeBytes(text.data(), text.size(), out, state);
  return end == nullptr ? kNotSqueezed : static_cast<std::size_t>(end - out);
}

}  // namespace

std::size_t SqueezeBlanks(std::string_view text, char* out) {
  bool ascii = false;
  return SqueezeTelling(text, out, ascii);
}

namespace {

template <class Cursor, class I>
[[gnu::always_inline]] inline bool QuickInteger(Cursor& cursor, I& out) {
  std::int64_t number = 0;
  if (!cursor.Integer(number) || !std::in_range<I>(number)) return false;
  out = static_cast<I>(number);
  return true;
}

// An enumeration's name: the declared names byte for byte, any other text
// (another letter case, a number, a bit set's names) as the enumeration reads it.
bool QuickEnumName(FastCursor& cursor, const QuickEnumNames& names, std::int32_t& out) {
  std::string_view text;
  if (!cursor.String(text)) return false;
  for (const QuickEnumNames::Name& name : names.Names) {
    if (name.Text.size() == text.size() && std::memcmp(name.Text.data(), text.data(), text.size()) == 0) {
      out = name.Value;
      return true;
    }
  }
  return names.Parse(text, out);
}

// A list of integers, appended to as the list type's own read does.
bool QuickIntegers(FastCursor& cursor, std::vector<std::int32_t>& list) {
  if (cursor.Peek() == 'n') {
    if (!cursor.Null()) return false;
    list.clear();
    return true;
  }
  return detail::QuickInt32List(cursor, list);
}

// A GUID: the canonical form is taken in place, any other as the GUID type reads it.
[[gnu::always_inline]] inline bool QuickGuidAt(FastCursor::Local& at, engine::Guid& guid) {
  if (const char* text = at.Quoted(engine::Guid::kTextLength); text && detail::CanonicalGuid(text, guid)) {
    at.Pass(engine::Guid::kTextLength + 2);
    return true;
  }
  return at.Call([&](FastCursor& cursor) { return detail::QuickGuid(cursor, guid); });
}

// A date-time: text without escapes is read in place, any other as the
// date-time type reads it.
[[gnu::always_inline]] inline bool QuickDateTimeAt(FastCursor::Local& at, engine::DateTime& time) {
  if (std::string_view value; at.PlainString(value)) return detail::DateTimeText(value, time);
  return at.Call([&](FastCursor& cursor) { return detail::QuickDateTime(cursor, time); });
}

// An optional: null empties it, any other value is read into it by read.
template <class T, class Read>
[[gnu::always_inline]] inline bool QuickOptional(FastCursor::Local& at, std::optional<T>& value, Read&& read) {
  if (at.Peek() == 'n') {
    if (!at.Null()) return false;
    value.reset();
    return true;
  }
  return read(value ? *value : value.emplace());
}

// One member's value: the common scalar kinds are read here, without a call
// through the member's value type; their reads are those of the value types.
// Integers, true/false and null are read at the position the Local keeps;
// the other kinds go to the cursor. The member's full entry in table is only
// looked up by the kinds that need it.
[[gnu::always_inline]] inline bool QuickMember(const QuickEntry& quick, const FieldTable& table, void* member,
                                                FastCursor::Local& at) {
  switch (quick.Kind) {
    case QuickKind::Int32: return QuickInteger(at, *static_cast<std::int32_t*>(member));
    case QuickKind::Int64: return at.Integer(*static_cast<std::int64_t*>(member));
    case QuickKind::Bool: return at.Bool(*static_cast<bool*>(member));
    case QuickKind::Double: return at.Double(*static_cast<double*>(member));
    case QuickKind::Float: return at.Float(*static_cast<float*>(member));
    case QuickKind::String: {
      // Text without escapes is taken here; null and escapes as the text type reads them.
      auto& text = *static_cast<std::string*>(member);
      if (std::string_view value; at.PlainString(value)) {
        text.assign(value);
        return true;
      }
      return at.Call([&](FastCursor& cursor) { return detail::QuickString(cursor, text); });
    }
    case QuickKind::Guid: return QuickGuidAt(at, *static_cast<engine::Guid*>(member));
    case QuickKind::DateTime: return QuickDateTimeAt(at, *static_cast<engine::DateTime*>(member));
    case QuickKind::Int16: return QuickInteger(at, *static_cast<std::int16_t*>(member));
    case QuickKind::UInt8: return QuickInteger(at, *static_cast<std::uint8_t*>(member));
    case QuickKind::OptionalGuid:
      return QuickOptional(at, *static_cast<std::optional<engine::Guid>*>(member),
                           [&](engine::Guid& guid) { return QuickGuidAt(at, guid); });
    case QuickKind::OptionalDateTime:
      return QuickOptional(at, *static_cast<std::optional<engine::DateTime>*>(member),
                           [&](engine::DateTime& time) { return QuickDateTimeAt(at, time); });
    case QuickKind::Enum32:
      if (at.Peek() == '"') {
        return at.Call([&](FastCursor& cursor) {
          return QuickEnumName(cursor, *table.EntryOf(quick).Names, *static_cast<std::int32_t*>(member));
        });
      }
      return QuickInteger(at, *static_cast<std::int32_t*>(member));
    case QuickKind::OptionalInt32:
      return QuickOptional(at, *static_cast<std::optional<std::int32_t>*>(member),
                           [&](std::int32_t& number) { return QuickInteger(at, number); });
    case QuickKind::Int32List:
      return at.Call([&](FastCursor& cursor) {
        return QuickIntegers(cursor, *static_cast<std::vector<std::int32_t>*>(member));
      });
    case QuickKind::Record:
      // null resets the record, which only its type knows how to do.
      if (at.Peek() == 'n') break;
      return at.Call([&](FastCursor& cursor) { return quick.Fields->ReadQuickly(member, cursor); });
    case QuickKind::Other: break;
    // Every kind is one of the above: the jump needs no bounds check.
    default: __builtin_unreachable();
  }
  return at.Call([&](FastCursor& cursor) { return table.EntryOf(quick).Type->FastRead(member, cursor); });
}

}  // namespace

bool FieldTable::ReadQuickly(void* record, FastCursor& cursor) const {
  if (!cursor.Take('{') || !cursor.Enter()) return false;
  {
    FastCursor::Local at(cursor);
    if (!at.Take('}')) {
      // The loop walks the quick entries by pointer, the entry expected
      // next, up to the one past the last: little else stays live across a
      // member, so the loop's state keeps to registers.
      const QuickEntry* expected = quick_.data();
      // A key longer than a short key's loads, or near the end of the text,
      // is compared with its quoted text.
      const auto takeQuoted = [&](const QuickEntry& entry) __attribute__((always_inline)) {
        const FieldEntry& field = EntryOf(entry);
        return field.PlainKey && at.TakeKey(quoted_.data() + field.QuotedAt, field.Key.size() + 3);
      };
      for (;;) {
        // Keys mostly come in the order of the table: the expected key is
        // matched in place, before any scan of the key's text.
        const QuickEntry* quick = nullptr;
        const bool taken = expected->QuotedSize != 0
                               ? at.TakeShortKey(expected->KeyHead, expected->KeyTail, expected->KeyShift,
                                                 expected->KeyTailAt, expected->QuotedSize) ||
                                     (at.Near16() && takeQuoted(*expected))
                               : expected->Offset != QuickEntry::kPastLast && takeQuoted(*expected);
        if (taken) quick = expected++;
        if (quick == nullptr) {
          // A key out of order, unknown or not plain: found as Find finds it.
          std::size_t next = static_cast<std::size_t>(expected - quick_.data());
          const FieldEntry* found = nullptr;
          if (!at.Call([&](FastCursor& inner) { return FindKey(inner, next, found); })) return false;
          expected = quick_.data() + next;
          if (found == nullptr) {
            if (!at.Call([](FastCursor& inner) { return inner.Skip(); })) return false;
          } else {
            quick = quick_.data() + (found - entries_.data());
          }
        }
        if (quick != nullptr && !QuickMember(*quick, *this, quick->Locate(record), at)) {
          return false;
        }
        if (at.Take(',')) continue;
        if (at.Take('}')) break;
        return false;
      }
    }
  }
  cursor.Leave();
  return true;
}

bool FieldTable::FindKey(FastCursor& cursor, std::size_t& next, const FieldEntry*& found) const {
  std::string_view key;
  if (!cursor.String(key) || !cursor.Take(':')) return false;
  found = Find(key, next);
  return true;
}

bool FastRecords(FastCursor& cursor, void* list, const QuickRecordList& append, const FieldTable& fields) {
  return FastElements(cursor, [&] {
    if (cursor.Peek() == 'n') return append.AppendNull(list, cursor);
    return fields.ReadQuickly(append.Append(list), cursor);
  });
}

bool FastCursor::Bool(bool& value) {
  if (Peek() == 't') {
    value = true;
    return Word("true");
  }
  value = false;
  return Word("false");
}

bool FastCursor::Null() { return Word("null"); }

const char* FastCursor::BlankRunEnd(const char* p, const char* end) {
#if defined(__SSE2__)
  // Sixteen bytes at a time while they lie inside the text: the first byte
  // that is not a space, line feed, carriage return or tab ends the run.
  const __m128i space = _mm_set1_epi8(' ');
  const __m128i lineFeed = _mm_set1_epi8('\n');
  const __m128i carriageReturn = _mm_set1_epi8('\r');
  const __m128i tab = _mm_set1_epi8('\t');
  while (end - p >= 16) {
    const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
    const __m128i blank = _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(bytes, space), _mm_cmpeq_epi8(bytes, lineFeed)),
                                       _mm_or_si128(_mm_cmpeq_epi8(bytes, carriageReturn), _mm_cmpeq_epi8(bytes, tab)));
    const unsigned other = ~static_cast<unsigned>(_mm_movemask_epi8(blank)) & 0xFFFFu;
    if (other != 0) {
      p += __builtin_ctz(other);
      return p;
    }
    p += 16;
  }
#endif
  while (p < end && (*p == ' ' || *p == '\n' || *p == '\r' || *p == '\t')) ++p;
  return p;
}

const char* FastCursor::StringStop(const char* q, const char* end) {
#if defined(__SSE2__)
  // Sixteen bytes at a time while they lie inside the text.
  const __m128i quote = _mm_set1_epi8('"');
  const __m128i backslash = _mm_set1_epi8('\\');
  const __m128i lastControl = _mm_set1_epi8(0x1F);
  while (end - q >= 16) {
    const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(q));
    const __m128i control = _mm_cmpeq_epi8(_mm_min_epu8(bytes, lastControl), bytes);
    const __m128i stop =
        _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(bytes, quote), _mm_cmpeq_epi8(bytes, backslash)), control);
    const int mask = _mm_movemask_epi8(stop);
    if (mask != 0) return q + __builtin_ctz(static_cast<unsigned>(mask));
    q += 16;
  }
#endif
  for (; q < end; ++q) {
    const auto byte = static_cast<unsigned char>(*q);
    if (byte == '"' || byte == '\\' || byte < 0x20) return q;
  }
  return end;
}

bool FastCursor::String(std::string_view& text) {
  if (!Take('"')) return false;
  const char* const begin = p_;
  const char* const stop = StringStopAt(begin, end_);
  if (stop == end_) return false;
  if (*stop == '"') {
    text = std::string_view(begin, static_cast<std::size_t>(stop - begin));
    p_ = stop + 1;
    return true;
  }
  if (*stop == '\\') return Escaped(begin, text);
  // A control character must be escaped.
  return false;
}

// A string with escapes, unescaped into the scratch buffer. Escapes of
// UTF-16 surrogates are left to the full reader.
bool FastCursor::Escaped(const char* begin, std::string_view& text) {
  scratch_.clear();
  const char* q = begin;
  while (q < end_) {
    const char c = *q;
    if (c == '"') {
      text = scratch_;
      p_ = q + 1;
      return true;
    }
    if (static_cast<unsigned char>(c) < 0x20) return false;
    if (c != '\\') {
      scratch_ += c;
      ++q;
      continue;
    }
    if (end_ - q < 2) return false;
    switch (q[1]) {
      case '"': scratch_ += '"'; break;
      case '\\': scratch_ += '\\'; break;
      case '/': scratch_ += '/'; break;
      case 'b': scratch_ += '\b'; break;
      case 'f': scratch_ += '\f'; break;
      case 'n': scratch_ += '\n'; break;
      case 'r': scratch_ += '\r'; break;
      case 't': scratch_ += '\t'; break;
      case 'u': {
        if (end_ - q < 6) return false;
        std::uint32_t code = 0;
        for (int i = 2; i < 6; ++i) {
          const int digit = HexDigit(q[i]);
          if (digit < 0) return false;
          code = code * 16 + static_cast<std::uint32_t>(digit);
        }
        if (code >= 0xD800 && code <= 0xDFFF) return false;
        if (code < 0x80) {
          scratch_ += static_cast<char>(code);
        } else if (code < 0x800) {
          scratch_ += static_cast<char>(0xC0 | (code >> 6));
          scratch_ += static_cast<char>(0x80 | (code & 0x3F));
        } else {
          scratch_ += static_cast<char>(0xE0 | (code >> 12));
          scratch_ += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
          scratch_ += static_cast<char>(0x80 | (code & 0x3F));
        }
        q += 6;
        continue;
      }
      default: return false;
    }
    q += 2;
  }
  return false;
}

// -?(0|[1-9][0-9]*)(.[0-9]+)?([eE][+-]?[0-9]+)?
bool FastCursor::Number(std::string_view& token, bool& whole) {
  SkipBlanks();
  const char* q = p_;
  if (q < end_ && *q == '-') ++q;
  if (q < end_ && *q == '0') {
    ++q;
  } else {
    if (q == end_ || !IsDigit(*q)) return false;
    while (q < end_ && IsDigit(*q)) ++q;
  }
  whole = true;
  if (q < end_ && *q == '.') {
    whole = false;
    ++q;
    if (q == end_ || !IsDigit(*q)) return false;
    while (q < end_ && IsDigit(*q)) ++q;
  }
  if (q < end_ && (*q == 'e' || *q == 'E')) {
    whole = false;
    ++q;
    if (q < end_ && (*q == '+' || *q == '-')) ++q;
    if (q == end_ || !IsDigit(*q)) return false;
    while (q < end_ && IsDigit(*q)) ++q;
  }
  token = std::string_view(p_, static_cast<std::size_t>(q - p_));
  p_ = q;
  return true;
}

bool FastCursor::LongInteger(std::int64_t& value) {
  std::string_view token;
  bool whole = false;
  if (!Number(token, whole) || !whole) return false;
  std::int64_t parsed = 0;
  const auto [end, error] = std::from_chars(token.data(), token.data() + token.size(), parsed);
  if (error != std::errc() || end != token.data() + token.size()) return false;
  value = parsed;
  return true;
}

template <class F>
const char* FastCursor::FloatingAt(const char* p, const char* end, F& value) {
  SkipBlanksAt(p, end);
  const char* const start = p;
  const char* q = p;
  const bool negative = q < end && *q == '-';
  if (negative) ++q;
  // Digits that a double holds exactly, and a power of ten that is exact in
  // a double: one multiplication or division of the two is then the
  // correctly rounded value, as a full conversion gives.
  constexpr bool kFloat = std::is_same_v<F, float>;
  constexpr int kMaxDigits = kFloat ? 7 : 15;
  constexpr int kMaxPower = kFloat ? 10 : 22;
  static constexpr double kPowers[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                       1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
  std::uint64_t mantissa = 0;
  int digits = 0;
  int power = 0;
  if (q < end && *q == '0') {
    ++q;
    digits = 1;
  } else {
    if (q == end || !IsDigit(*q)) return nullptr;
    for (; q < end && IsDigit(*q); ++q, ++digits) mantissa = mantissa * 10 + static_cast<unsigned>(*q - '0');
  }
  const bool fraction = q < end && *q == '.';
  if (fraction) {
    ++q;
    if (q == end || !IsDigit(*q)) return nullptr;
    for (; q < end && IsDigit(*q); ++q, ++digits, --power) {
      mantissa = mantissa * 10 + static_cast<unsigned>(*q - '0');
    }
  }
  const bool exponent = q < end && (*q == 'e' || *q == 'E');
  bool shortExponent = true;
  if (exponent) {
    ++q;
    const bool negativeExponent = q < end && *q == '-';
    if (q < end && (*q == '+' || *q == '-')) ++q;
    if (q == end || !IsDigit(*q)) return nullptr;
    int written = 0;
    int exponentValue = 0;
    for (; q < end && IsDigit(*q); ++q, ++written) {
      if (written < 4) exponentValue = exponentValue * 10 + (*q - '0');
    }
    shortExponent = written <= 3;
    power += negativeExponent ? -exponentValue : exponentValue;
  }
    const std::string_view token(start, static_cast<std::size_t>(q - start));
  if (!fraction && !exponent) {
    // A whole number converts from its 64-bit value.
    if (digits <= 18) {
      const auto whole = static_cast<std::int64_t>(mantissa);
      value = static_cast<F>(negative ? -whole : whole);
      return q;
    }
    const auto number = detail::ParseInt64(token);
    if (!number) return nullptr;
    value = static_cast<F>(*number);
    return q;
  }
  if (digits <= kMaxDigits && shortExponent && power >= -kMaxPower && power <= kMaxPower) {
    // Zeros that end a fraction ("21.0", "0.50") are dropped, so a whole
    // value needs no division at all; the quotient is the same either way.
    if (fraction && power < 0 && q[-1] == '0') {
      while (power < 0 && mantissa % 10 == 0) {
        mantissa /= 10;
        ++power;
      }
      if (power == 0) {
        // The digits are exact in F; the sign keeps -0.0 negative.
        value = negative ? -static_cast<F>(mantissa) : static_cast<F>(mantissa);
        return q;
      }
    }
    F result = static_cast<F>(mantissa);
    result = power < 0 ? result / static_cast<F>(kPowers[-power]) : result * static_cast<F>(kPowers[power]);
    value = negative ? -result : result;
    return q;
  }
  if constexpr (!kFloat && std::numeric_limits<long double>::digits == 64 && sizeof(long double) >= 10) {
    // Up to 19 digits are exact in the 64 bits of an extended double, and so
    // is a power of ten up to 10^27: one operation gives the value within
    // half a unit of its last bit. Rounded to a double, that is the correctly
    // rounded value unless it lies within one such unit of the midpoint
    // between two doubles (the low 11 of its 64 bits near 0x400); those few
    // go to the full conversion below.
    constexpr int kExtendedPower = 27;
    if (digits <= 19 && shortExponent && power >= -kExtendedPower && power <= kExtendedPower) {
      static constexpr long double kExtendedPowers[] = {
          1e0L,  1e1L,  1e2L,  1e3L,  1e4L,  1e5L,  1e6L,  1e7L,  1e8L,  1e9L,  1e10L, 1e11L, 1e12L, 1e13L,
          1e14L, 1e15L, 1e16L, 1e17L, 1e18L, 1e19L, 1e20L, 1e21L, 1e22L, 1e23L, 1e24L, 1e25L, 1e26L, 1e27L};
      const long double scale = kExtendedPowers[power < 0 ? -power : power];
      const long double extended = power < 0 ? static_cast<long double>(mantissa) / scale
                                             : static_cast<long double>(mantissa) * scale;
      // The x87 extended format keeps its 64-bit significand, leading bit
      // included, in its first eight bytes.
      std::uint64_t bits = 0;
      std::memcpy(&bits, &extended, sizeof bits);
      const std::uint64_t low = bits & 0x7FF;
      if (low < 0x3FF || low > 0x401) {
        const auto result = static_cast<double>(extended);
        value = negative ? -result : result;
        return q;
      }
    }
  }
  // The token is a number as JSON writes it (no sign in front, no names),
  // which std::from_chars rounds correctly as the general parser does.
  F number{};
  const auto [stop, error] = std::from_chars(token.data(), token.data() + token.size(), number,
                                             std::chars_format::general);
  if (error != std::errc() || stop != token.data() + token.size() || !std::isfinite(number)) return nullptr;
  value = number;
  return q;
}

const char* FastCursor::DoubleAt(const char* p, const char* end, double& value) {
  return FloatingAt(p, end, value);
}
const char* FastCursor::FloatAt(const char* p, const char* end, float& value) {
  return FloatingAt(p, end, value);
}

bool FastCursor::Skip() {
  switch (Peek()) {
    case '{':
      return FastMembers(*this, [this](std::string_view) { return Skip(); });
    case '[':
      return FastElements(*this, [this] { return Skip(); });
    case '"': {
      std::string_view text;
      return String(text);
    }
    case 't':
    case 'f': {
      bool value = false;
      return Bool(value);
    }
    case 'n': return Null();
    default: {
      std::string_view token;
      bool whole = false;
      return Number(token, whole);
    }
  }
}

}  // namespace data::json

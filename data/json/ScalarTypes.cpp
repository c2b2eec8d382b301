#include "data/json/ScalarTypes.h"

#include <array>
#include <bit>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <cmath>
#include <limits>
#include <type_traits>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#if defined(__SSE2__) && defined(__GNUC__)
#include <immintrin.h>
#endif

namespace data::json {
namespace detail {
namespace {

template <class T>
std::optional<T> ParseWhole(std::string_view text) {
  // Short plain digits (map keys, numbers in text) are read in place: up to
  // 18 of them cannot overflow 64 bits.
  if (!text.empty() && text.size() <= 18 && text.front() != '+' &&
      (std::is_signed_v<T> || text.front() != '-')) {
    const bool negative = text.front() == '-';
    std::size_t i = negative ? 1 : 0;
    std::uint64_t magnitude = 0;
    for (; i < text.size(); ++i) {
      const unsigned digit = static_cast<unsigned char>(text[i]) - static_cast<unsigned>('0');
      if (digit > 9) break;
      magnitude = magnitude * 10 + digit;
    }
    if (i == text.size() && text.size() > (negative ? 1u : 0u)) {
      if constexpr (std::is_signed_v<T>) {
        return negative ? -static_cast<T>(magnitude) : static_cast<T>(magnitude);
      } else {
        return static_cast<T>(magnitude);
      }
    }
  }
  if (!DropPlus(text)) return std::nullopt;
  T value{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
  return value;
}

// The outcome of the quick conversion below.
enum class Quick { Done, Long, Other };

// Decimal text a mantissa and a power of ten can hold exactly: -?d+(.d+)?([eE][+-]?d+)?
// with few digits. Both factors are then exact in F, and one multiplication or
// division rounds correctly, so the result equals that of a full conversion.
// Long says the text has that form but too many digits for it; Other, that
// it has another form (a sign, NaN...).
template <class F>
Quick ParseShortDecimal(std::string_view text, F& out) {
  constexpr int kMaxDigits = std::is_same_v<F, float> ? 7 : 15;
  constexpr int kMaxPower = std::is_same_v<F, float> ? 10 : 22;
  static constexpr double kPowers[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                       1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
  const char* p = text.data();
  const char* const end = p + text.size();
  const bool negative = p != end && *p == '-';
  if (negative) ++p;
  std::uint64_t mantissa = 0;
  int digits = 0;
  int power = 0;
  const auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
  if (p == end || !isDigit(*p)) return Quick::Other;
  for (; p != end && isDigit(*p); ++p, ++digits) {
    if (digits == kMaxDigits) return Quick::Long;
    mantissa = mantissa * 10 + static_cast<unsigned>(*p - '0');
  }
  if (p != end && *p == '.') {
    ++p;
    if (p == end || !isDigit(*p)) return Quick::Other;
    for (; p != end && isDigit(*p); ++p, ++digits, --power) {
      if (digits == kMaxDigits) return Quick::Long;
      mantissa = mantissa * 10 + static_cast<unsigned>(*p - '0');
    }
  }
  if (p != end && (*p == 'e' || *p == 'E')) {
    ++p;
    const bool negativeExponent = p != end && *p == '-';
    if (p != end && (*p == '-' || *p == '+')) ++p;
    if (p == end || !isDigit(*p)) return Quick::Other;
    if (end - p > 3) return Quick::Long;
    int exponent = 0;
    for (; p != end && isDigit(*p); ++p) exponent = exponent * 10 + (*p - '0');
    power += negativeExponent ? -exponent : exponent;
  }
  if (p != end) return Quick::Other;
  if (power < -kMaxPower || power > kMaxPower) return Quick::Long;
  F value = static_cast<F>(mantissa);
  value = power < 0 ? value / static_cast<F>(kPowers[-power]) : value * static_cast<F>(kPowers[power]);
  out = negative ? -value : value;
  return Quick::Done;
}

template <class F>
std::optional<F> ParseFloating(std::string_view text) {
  F value{};
  const Quick quick = ParseShortDecimal(text, value);
  if (quick == Quick::Done) return value;
  if (quick == Quick::Other) {
    if (text == "NaN") return std::numeric_limits<F>::quiet_NaN();
    if (text == "Infinity") return std::numeric_limits<F>::infinity();
    if (text == "-Infinity") return -std::numeric_limits<F>::infinity();
    // Only the three names above stand for non-finite values: the library's
    // own spellings ("inf", "nan", "-nan") are not numbers here.
    if (!DropPlus(text)) return std::nullopt;
    std::string_view digits = text;
    if (!digits.empty() && digits.front() == '-') digits.remove_prefix(1);
    if (digits.empty() || !((digits.front() >= '0' && digits.front() <= '9') || digits.front() == '.')) {
      return std::nullopt;
    }
  }
  const auto [end, error] =
      std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::general);
  if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
  return value;
}

}  // namespace

std::optional<std::int64_t> ParseInt64(std::string_view text) { return ParseWhole<std::int64_t>(text); }
std::optional<std::uint64_t> ParseUint64(std::string_view text) { return ParseWhole<std::uint64_t>(text); }
std::optional<double> ParseDouble(std::string_view text) { return ParseFloating<double>(text); }
std::optional<float> ParseFloat(std::string_view text) { return ParseFloating<float>(text); }

bool ParseBool(std::string_view text, bool& value) {
  if (EqualsIgnoreCase(text, "true")) {
    value = true;
    return true;
  }
  if (EqualsIgnoreCase(text, "false")) {
    value = false;
    return true;
  }
  return false;
}

namespace {

// A list read this way needs this many bytes from where it stands: the 64
// looked at and the eight bytes read from the last element's start.
constexpr std::ptrdiff_t kRunBytes = 64 + 8;
// At most this many elements end in 64 bytes ("1,1,...").
constexpr std::ptrdiff_t kRunElements = 32;

#if defined(__SSE2__)
// The separators of a compact list of integers, read 64 bytes at a time:
// one bit per byte, the first byte the lowest.
struct ListSeparators {
  std::uint64_t commas;
  std::uint64_t closes;
  std::uint64_t minuses;
};

[[gnu::always_inline]] inline ListSeparators SeparatorsAt(const char* p) {
  ListSeparators found{};
  for (int lane = 0; lane < 64; lane += 16) {
    const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + lane));
    const auto bits = [&](char c) {
      return static_cast<std::uint64_t>(static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(bytes, _mm_set1_epi8(c)))))
             << lane;
    };
    found.commas |= bits(',');
    found.closes |= bits(']');
    found.minuses |= bits('-');
  }
  return found;
}

// Reads, from p (an element's start) on, the elements of a compact list that
// are short plain integers: an optional minus, one to seven digits with no
// leading zero, and right after them the comma or the closing bracket. The
// separators of 64 bytes are found at once, so each element's start is known
// without waiting for the bytes before it to be read, and each number's
// digits are checked and converted in one 64-bit register. True when the
// list closed (p then stands after the bracket); false where p stands at an
// element of any other form, too near the end of the text or with fewer
// than kRunElements places left before limit, which the caller reads the
// general way.
[[gnu::always_inline]] inline bool CompactRun(const char*& p, const char* end, std::int32_t*& next,
                                              const std::int32_t* limit) {
  constexpr std::uint64_t kOnes = 0x0101010101010101u;
  while (end - p >= kRunBytes && limit - next >= kRunElements) {
    const ListSeparators found = SeparatorsAt(p);
    std::uint64_t separators = found.commas | found.closes;
    if (separators == 0) return false;
    std::uint64_t start = 0;
    for (;;) {
      const auto stop = static_cast<std::uint64_t>(std::countr_zero(separators));
      separators &= separators - 1;
      const std::uint64_t negative = (found.minuses >> start) & 1;
      const std::uint64_t count = stop - start - negative;
      // The digits, 0 to 9 each, the first in the lowest byte; those past
      // the number are shifted out, leaving it right-aligned in the top bytes.
      std::uint64_t digits;
      std::memcpy(&digits, p + start + negative, sizeof digits);
      digits ^= kOnes * '0';
      const std::uint64_t aligned = digits << ((64 - 8 * count) & 63);
      const bool plain = count - 1 < 7 && (((aligned + kOnes * 0x76) | aligned) & (kOnes * 0x80)) == 0 &&
                         ((digits & 0xFF) != 0 || count == 1);
      if (!plain) {
        p += start;
        return false;
      }
      std::uint64_t value = (aligned * (1 + (10u << 8))) >> 8;
      value = ((value & 0x00FF00FF00FF00FFu) * (1 + (100u << 16))) >> 16;
      value = ((value & 0x0000FFFF0000FFFFu) * (1 + (10000ull << 32))) >> 32;
      const auto magnitude = static_cast<std::int32_t>(static_cast<std::uint32_t>(value));
      *next++ = negative != 0 ? -magnitude : magnitude;
      start = stop + 1;
      if (((found.closes >> stop) & 1) != 0) {
        p += start;
        return true;
      }
      if (separators == 0) break;
    }
    p += start;
  }
  return false;
}
#else
// Without vector registers every element is read the general way.
inline bool CompactRun(const char*&, const char*, std::int32_t*&, const std::int32_t*) { return false; }
#endif

#if defined(__SSE2__) && defined(__GNUC__)
#if !defined(__clang__)
// GCC takes the undefined registers some of the 64-byte steps start from for
// values used before they are set.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#endif
#define LIST_WIDE_TARGET gnu::target("avx512f,avx512bw,avx512vl,avx512vbmi,avx512vbmi2,bmi,bmi2")

// CompactRun's work with 64-byte registers: the separators of 64 bytes are
// found and their positions gathered into one register, and the numbers of
// up to eight elements at a time are checked and converted together, each
// in its own 8-byte lane with its last digit first: an optional minus, one
// to eight digits with no leading zero, then the comma or the bracket. At
// the first element of any other form it stops there. It reads up to the
// end of the text.
[[LIST_WIDE_TARGET, gnu::noinline]] bool WideRun(const char*& p, const char* end, std::int32_t*& next,
                                                  const std::int32_t* limit) {
  alignas(64) static constexpr std::uint8_t kPositions[64] = {
      0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21,
      22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 33, 34, 35, 36, 37, 38, 39, 40, 41, 42, 43,
      44, 45, 46, 47, 48, 49, 50, 51, 52, 53, 54, 55, 56, 57, 58, 59, 60, 61, 62, 63};
  const __m512i positions = _mm512_load_si512(kPositions);
  // Byte i of each lane: the lane's element (its index among the eight) and
  // the digit's place counted from the last digit.
  const __m512i lanes = _mm512_srli_epi16(_mm512_and_si512(positions, _mm512_set1_epi8(0x38)), 3);
  const __m512i places = _mm512_and_si512(positions, _mm512_set1_epi8(7));
  const __m512i one = _mm512_set1_epi8(1);
  const __m512i tens = _mm512_set1_epi16(0x0A01);  // bytes 1, 10
  const __m512i hundreds = _mm512_set1_epi32(0x00640001);  // words 1, 100
  while (p < end && limit - next >= kRunElements) {
    // Fewer than 64 bytes before the end are read alone, the rest of the
    // register zero: no separator there.
    const __m512i bytes = end - p >= 64 ? _mm512_loadu_si512(p)
                                        : _mm512_maskz_loadu_epi8(_bzhi_u64(~std::uint64_t{0}, static_cast<unsigned>(end - p)), p);
    const std::uint64_t closes = _mm512_cmpeq_epi8_mask(bytes, _mm512_set1_epi8(']'));
    std::uint64_t separators = _mm512_cmpeq_epi8_mask(bytes, _mm512_set1_epi8(',')) | closes;
    // Nothing after the first bracket belongs to the list.
    const std::uint64_t close = closes & (0 - closes);
    if (close != 0) separators &= close | (close - 1);
    if (separators == 0) return false;
    const std::uint64_t starts = (separators << 1) | 1;
    // Element j's separator and start, in byte j.
    const __m512i stops = _mm512_maskz_compress_epi8(separators, positions);
    const __m512i firsts = _mm512_maskz_compress_epi8(starts, positions);
    const std::uint64_t negative =
        _mm512_cmpeq_epi8_mask(_mm512_permutexvar_epi8(firsts, bytes), _mm512_set1_epi8('-'));
    const __m512i digitsFrom = _mm512_mask_add_epi8(firsts, negative, firsts, one);
    const __m512i counts = _mm512_sub_epi8(stops, digitsFrom);
    // Elements with no digit or more than eight, or a leading zero.
    const std::uint64_t leadingZero =
        _mm512_cmpeq_epi8_mask(_mm512_permutexvar_epi8(digitsFrom, bytes), _mm512_set1_epi8('0')) &
        _mm512_cmpgt_epu8_mask(counts, one);
    const std::uint64_t refused =
        _mm512_cmpgt_epu8_mask(_mm512_sub_epi8(counts, one), _mm512_set1_epi8(7)) | leadingZero;
    const __m512i values = _mm512_sub_epi8(bytes, _mm512_set1_epi8('0'));
    const auto elements = static_cast<unsigned>(std::popcount(separators));
    for (unsigned group = 0; group < elements; group += 8) {
      const __m512i which = _mm512_add_epi8(lanes, _mm512_set1_epi8(static_cast<char>(group)));
      const __m512i laneStops = _mm512_permutexvar_epi8(which, stops);
      const __m512i laneCounts = _mm512_permutexvar_epi8(which, counts);
      const __m512i from = _mm512_sub_epi8(_mm512_sub_epi8(laneStops, one), places);
      const std::uint64_t inNumber = _mm512_cmplt_epu8_mask(places, laneCounts);
      const __m512i digits = _mm512_maskz_permutexvar_epi8(inNumber, from, values);
      const __m512i notDigits = _mm512_movm_epi8(_mm512_cmpgt_epu8_mask(digits, _mm512_set1_epi8(9)));
      const unsigned taken = elements - group < 8 ? elements - group : 8;
      const unsigned bad = (static_cast<unsigned>(_mm512_test_epi64_mask(notDigits, notDigits)) |
                            static_cast<unsigned>(refused >> group)) &
                           ((1u << taken) - 1);
      const __m512i pairs = _mm512_maddubs_epi16(digits, tens);
      const __m512i quads = _mm512_madd_epi16(pairs, hundreds);
      const __m512i whole =
          _mm512_add_epi32(quads, _mm512_mul_epu32(_mm512_srli_epi64(quads, 32), _mm512_set1_epi64(10000)));
      __m256i numbers = _mm512_cvtepi64_epi32(whole);
      numbers = _mm256_mask_sub_epi32(numbers, static_cast<__mmask8>(negative >> group), _mm256_setzero_si256(),
                                      numbers);
      // Only the numbers before the first refused element are stored: each
      // takes two bytes at least, so no more than kRunElements come of 64.
      const unsigned good = bad != 0 ? static_cast<unsigned>(std::countr_zero(bad)) : taken;
      _mm256_mask_storeu_epi32(next, static_cast<__mmask8>((1u << good) - 1), numbers);
      if (bad != 0) {
        next += good;
        // The refused element's start: after the separator before it.
        const unsigned index = group + good;
        p += index == 0 ? 0 : std::countr_zero(_pdep_u64(std::uint64_t{1} << (index - 1), separators)) + 1;
        return false;
      }
      next += taken;
    }
    p += 64 - std::countl_zero(separators);
    if (close != 0 && (separators & close) != 0) return true;
  }
  return false;
}

#undef LIST_WIDE_TARGET
#if !defined(__clang__)
#pragma GCC diagnostic pop
#endif

bool ListsWide() {
  static const bool wide = __builtin_cpu_supports("avx512f") && __builtin_cpu_supports("avx512bw") &&
                           __builtin_cpu_supports("avx512vl") && __builtin_cpu_supports("avx512vbmi") &&
                           __builtin_cpu_supports("avx512vbmi2") && __builtin_cpu_supports("bmi") &&
                           __builtin_cpu_supports("bmi2");
  return wide;
}
#else
bool ListsWide() { return false; }
bool WideRun(const char*&, const char*, std::int32_t*&, const std::int32_t*) { return false; }
#endif

// As QuickIntegerList, with runs of short plain numbers in compact text read
// by WideRun where the machine has 64-byte registers, else by CompactRun, and
// every other element as QuickIntegerList reads it. The block has room for
// one run past its 2 KiB, so a list of up to 512 numbers is still appended
// at once.
bool ReadInt32List(FastCursor& cursor, std::vector<std::int32_t>& list, bool wide) {
  int general = 0;
  return QuickIntegerList<std::int32_t, kRunElements>(
      cursor, list, [&](FastCursor::Local& at, std::int32_t*& next, const std::int32_t* limit) {
        if (general != 0) {
          --general;
          return false;
        }
        std::int32_t* const before = next;
        const bool closed = at.Scan([&](const char*& p, const char* end) {
          // An element after a blank is not compact: it goes the general way at once.
          if (p == end || static_cast<unsigned char>(*p) <= ' ') return false;
          return wide ? WideRun(p, end, next, limit) : CompactRun(p, end, next, limit);
        });
        // Where a run took nothing, the next few elements go the general
        // way before a run is tried again, so a list whose elements a run
        // never takes (long numbers, blanks after them) pays for few tries.
        if (!closed && next == before) general = 8;
        return closed;
      });
}

}  // namespace

bool QuickInt32List(FastCursor& cursor, std::vector<std::int32_t>& list) {
  return ReadInt32List(cursor, list, ListsWide());
}

bool QuickInt32ListPortable(FastCursor& cursor, std::vector<std::int32_t>& list) {
  return ReadInt32List(cursor, list, false);
}

}  // namespace detail

bool BoolType::Bool(void* object, bool value, ReadContext&) const {
  *static_cast<bool*>(object) = value;
  return true;
}

bool BoolType::String(void* object, std::string_view value, ReadContext& context) const {
  if (detail::ParseBool(value, *static_cast<bool*>(object))) return true;
  return context.Fail("expected true/false, found string");
}

bool StringType::Null(void* object, ReadContext&) const {
  static_cast<std::string*>(object)->clear();
  return true;
}

bool StringType::Int(void* object, std::int64_t value, ReadContext&) const {
  *static_cast<std::string*>(object) = std::to_string(value);
  return true;
}

bool StringType::Uint(void* object, std::uint64_t value, ReadContext&) const {
  *static_cast<std::string*>(object) = std::to_string(value);
  return true;
}

bool StringType::Double(void* object, double, std::string_view text, ReadContext&) const {
  static_cast<std::string*>(object)->assign(text);
  return true;
}

bool StringType::String(void* object, std::string_view value, ReadContext&) const {
  static_cast<std::string*>(object)->assign(value);
  return true;
}

bool StringType::EmptyBody(void* object, ReadContext& context) const { return Null(object, context); }

bool GuidType::String(void* object, std::string_view value, ReadContext& context) const {
  if (auto guid = engine::Guid::TryParse(value)) {
    *static_cast<engine::Guid*>(object) = *guid;
    return true;
  }
  return context.Fail("expected GUID, found \"" + std::string(value.substr(0, 64)) + "\"");
}

bool DateTimeType::String(void* object, std::string_view value, ReadContext& context) const {
  if (auto time = engine::DateTime::ParseIso(value)) {
    *static_cast<engine::DateTime*>(object) = *time;
    return true;
  }
  return context.Fail("expected date-time, found \"" + std::string(value.substr(0, 64)) + "\"");
}

bool BoolType::FastRead(void* object, FastCursor& cursor) const {
  return cursor.Bool(*static_cast<bool*>(object));
}

namespace {

// Digit values by byte, -1 for a byte that is no hexadecimal digit.
constexpr std::array<signed char, 256> kHexValues = [] {
  std::array<signed char, 256> table{};
  table.fill(-1);
  for (int i = 0; i < 10; ++i) table['0' + i] = static_cast<signed char>(i);
  for (int i = 0; i < 6; ++i) {
    table['a' + i] = static_cast<signed char>(10 + i);
    table['A' + i] = static_cast<signed char>(10 + i);
  }
  return table;
}();

// Two or four decimal digits at text; false when one is no digit.
bool Digits(const char* text, int count, int& value) {
  value = 0;
  for (int i = 0; i < count; ++i) {
    const unsigned digit = static_cast<unsigned char>(text[i]) - static_cast<unsigned>('0');
    if (digit > 9) return false;
    value = value * 10 + static_cast<int>(digit);
  }
  return true;
}

// The form the server writes, "yyyy-MM-ddTHH:mm:ss", then up to seven
// fraction digits and "Z" or nothing, read as DateTime::ParseIso reads it;
// false for any other form (which ParseIso then reads or refuses).
bool PlainIsoTime(std::string_view text, engine::DateTime& time) {
  constexpr std::size_t kSeconds = 19;
  if (text.size() < kSeconds || text.size() > kSeconds + 9) return false;
  const char* p = text.data();
  if (p[4] != '-' || p[7] != '-' || p[10] != 'T' || p[13] != ':' || p[16] != ':') return false;
  int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
  if (!Digits(p, 4, year) || !Digits(p + 5, 2, month) || !Digits(p + 8, 2, day) || !Digits(p + 11, 2, hour) ||
      !Digits(p + 14, 2, minute) || !Digits(p + 17, 2, second)) {
    return false;
  }
  std::size_t pos = kSeconds;
  std::int64_t fraction = 0;
  if (pos < text.size() && text[pos] == '.') {
    ++pos;
    int digits = 0;
    for (; pos < text.size() && text[pos] >= '0' && text[pos] <= '9'; ++pos, ++digits) {
      fraction = fraction * 10 + (text[pos] - '0');
    }
    if (digits == 0 || digits > 7) return false;
    for (int i = digits; i < 7; ++i) fraction *= 10;
  }
  engine::DateTimeKind kind = engine::DateTimeKind::Unspecified;
  if (pos + 1 == text.size() && text[pos] == 'Z') {
    kind = engine::DateTimeKind::Utc;
  } else if (pos != text.size()) {
    return false;
  }
  const auto base = engine::DateTime::TryCreate(year, month, day, hour, minute, second, 0, kind);
  if (!base) return false;
  time = engine::DateTime(base->Ticks() + fraction, kind);
  return true;
}

}  // namespace

bool StringType::FastRead(void* object, FastCursor& cursor) const {
  return detail::QuickString(cursor, *static_cast<std::string*>(object));
}

bool GuidType::FastRead(void* object, FastCursor& cursor) const {
  return detail::QuickGuid(cursor, *static_cast<engine::Guid*>(object));
}

bool DateTimeType::FastRead(void* object, FastCursor& cursor) const {
  return detail::QuickDateTime(cursor, *static_cast<engine::DateTime*>(object));
}

namespace detail {

// The hyphenated 36-character form of a GUID in any letter case, as
// engine::Guid::TryParse reads it; false for anything else.
namespace {

std::uint64_t Load8(const char* p) {
  std::uint64_t value;
  std::memcpy(&value, p, sizeof value);
  return value;
}
std::uint64_t Load4(const char* p) {
  std::uint32_t value;
  std::memcpy(&value, p, sizeof value);
  return value;
}

#if !defined(__SSE2__)
// Eight hexadecimal digits (the first in the lowest byte) into the four bytes
// they spell, the first in the lowest byte; false when one is no digit.
// All eight are checked and converted at once, eight bits per digit.
bool HexBytes(std::uint64_t digits, std::uint32_t& bytes) {
  constexpr std::uint64_t kOnes = 0x0101010101010101u;
  constexpr std::uint64_t kHigh = 0x8080808080808080u;
  // The high bit of each byte: set where the digit's byte is at least k
  // (every byte below 0x80, so no sum carries into the next byte).
  const auto atLeast = [](std::uint64_t v, unsigned k) { return (v + (0x80 - k) * kOnes) & kHigh; };
  if ((digits & kHigh) != 0) return false;
  const std::uint64_t lower = digits | 0x20 * kOnes;
  const std::uint64_t decimal = atLeast(digits, '0') & ~atLeast(digits, '9' + 1);
  const std::uint64_t letter = atLeast(lower, 'a') & ~atLeast(lower, 'f' + 1);
  if ((decimal | letter) != kHigh) return false;
  // '0'-'9' keep their low four bits; 'a'-'f' and 'A'-'F' (bit 6 set) add nine to theirs.
  const std::uint64_t values = (digits & 0x0F * kOnes) + ((digits >> 6) & kOnes) * 9;
  // Each pair of digits into one byte, then the four bytes side by side.
  std::uint64_t pairs = ((values & 0x00FF00FF00FF00FFu) << 4) | ((values >> 8) & 0x00FF00FF00FF00FFu);
  pairs = (pairs | (pairs >> 8)) & 0x0000FFFF0000FFFFu;
  pairs = (pairs | (pairs >> 16)) & 0xFFFFFFFFu;
  bytes = static_cast<std::uint32_t>(pairs);
  return true;
}
#endif

#if defined(__SSE2__)
// Sixteen hexadecimal digits (the first in the lowest byte) into the eight
// bytes they spell, one in the low byte of each 16-bit lane; valid says
// whether every one of them is a hexadecimal digit.
[[gnu::always_inline]] inline __m128i HexPairs(__m128i digits, bool& valid) {
  // Signed compares: bytes from 0x80 on are negative and in no range.
  const auto inRange = [](__m128i v, char low, char high) {
    return _mm_and_si128(_mm_cmpgt_epi8(v, _mm_set1_epi8(static_cast<char>(low - 1))),
                         _mm_cmplt_epi8(v, _mm_set1_epi8(static_cast<char>(high + 1))));
  };
  const __m128i decimal = inRange(digits, '0', '9');
  const __m128i letter = inRange(_mm_or_si128(digits, _mm_set1_epi8(0x20)), 'a', 'f');
  valid = _mm_movemask_epi8(_mm_or_si128(decimal, letter)) == 0xFFFF;
  // '0'-'9' keep their low four bits; 'a'-'f' and 'A'-'F' add nine to theirs.
  const __m128i values =
      _mm_add_epi8(_mm_and_si128(digits, _mm_set1_epi8(0x0F)), _mm_and_si128(letter, _mm_set1_epi8(9)));
  // Each lane holds a pair, the first digit in its low byte: that digit is
  // the byte's high half.
  return _mm_or_si128(_mm_slli_epi16(_mm_and_si128(values, _mm_set1_epi16(0x00FF)), 4),
                      _mm_srli_epi16(values, 8));
}
#endif

}  // namespace

bool CanonicalGuid(const char* text, engine::Guid& guid) {
  if (text[8] != '-' || text[13] != '-' || text[18] != '-' || text[23] != '-') return false;
  engine::Guid::Bytes bytes{};
  if constexpr (std::endian::native == std::endian::little) {
    // The 32 digits as four runs of eight: 8, 4 + 4, 4 + 4 and the last 8 of 12.
    const std::uint64_t runs[4] = {Load8(text), Load4(text + 9) | Load4(text + 14) << 32,
                                   Load4(text + 19) | Load4(text + 24) << 32, Load8(text + 28)};
#if defined(__SSE2__)
    // All 32 digits at once, in two registers of sixteen, and the sixteen
    // bytes stored in one go.
    bool first = false;
    bool second = false;
    const auto pair = [&](std::size_t i) {
      return _mm_set_epi64x(static_cast<long long>(runs[i + 1]), static_cast<long long>(runs[i]));
    };
    const __m128i low = HexPairs(pair(0), first);
    const __m128i high = HexPairs(pair(2), second);
    if (!(first & second)) return false;
    _mm_storeu_si128(reinterpret_cast<__m128i*>(bytes.data()), _mm_packus_epi16(low, high));
#else
    std::uint32_t quarters[4] = {};
    for (std::size_t i = 0; i < 4; ++i) {
      if (!HexBytes(runs[i], quarters[i])) return false;
    }
    std::memcpy(bytes.data(), quarters, sizeof quarters);
#endif
  } else {
    static constexpr std::uint8_t kPairOffsets[16] = {0, 2, 4, 6, 9, 11, 14, 16, 19, 21, 24, 26, 28, 30, 32, 34};
    int invalid = 0;
    for (std::size_t byte = 0; byte < 16; ++byte) {
      const int high = kHexValues[static_cast<unsigned char>(text[kPairOffsets[byte]])];
      const int low = kHexValues[static_cast<unsigned char>(text[kPairOffsets[byte] + 1])];
      invalid |= high | low;
      bytes[byte] = static_cast<std::uint8_t>(high * 16 + low);
    }
    if (invalid < 0) return false;
  }
  guid = engine::Guid(bytes);
  return true;
}

bool QuickString(FastCursor& cursor, std::string& text) {
  if (cursor.Peek() == 'n') {
    if (!cursor.Null()) return false;
    text.clear();
    return true;
  }
  std::string_view value;
  if (!cursor.String(value)) return false;
  text.assign(value);
  return true;
}

bool QuickGuid(FastCursor& cursor, engine::Guid& guid) {
  // The canonical form is read in place; its hexadecimal digits and hyphens
  // cannot hide a quote or an escape.
  if (const char* text = cursor.Quoted(engine::Guid::kTextLength); text && CanonicalGuid(text, guid)) {
    cursor.Pass(engine::Guid::kTextLength + 2);
    return true;
  }
  std::string_view value;
  if (!cursor.String(value)) return false;
  const auto parsed = engine::Guid::TryParse(value);
  if (!parsed) return false;
  guid = *parsed;
  return true;
}

bool DateTimeText(std::string_view text, engine::DateTime& time) {
  if (PlainIsoTime(text, time)) return true;
  const auto parsed = engine::DateTime::ParseIso(text);
  if (!parsed) return false;
  time = *parsed;
  return true;
}

bool QuickDateTime(FastCursor& cursor, engine::DateTime& time) {
  std::string_view value;
  return cursor.String(value) && DateTimeText(value, time);
}

}  // namespace detail

}  // namespace data::json

/*
 * Appends compact JSON tokens to the end of a caller's string, never clearing what is already
 * there. Commas, colons and brackets are left to the caller, so these functions can be chained in
 * document order. Double and Float share one formatter that takes the shortest digits from
 * to_chars and lays them out anew. String copies unchanged runs in bulk and relies on
 * Utf8SequenceLength to keep its output valid UTF-8.
 */
#include "data/json/Writer.h"

#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>

namespace data::json::write {
namespace {

// Formats the shortest round-trip digits the way the server's runtime does:
// plain notation while the decimal exponent lies in [-5, precision), otherwise
// "d.dddE+XX"; a whole plain value gets ".0".
template <class F>
void AppendShortest(std::string& out, F value, int precision) {
  // JSON has no literal for NaN or the infinities, so they go out as quoted strings. They must
  // leave here, since the parsing below expects digits and an exponent.
  if (std::isnan(value)) {
    out += "\"NaN\"";
    return;
  }
  if (std::isinf(value)) {
    out += value > 0 ? "\"Infinity\"" : "\"-Infinity\"";
    return;
  }
  char buffer[64];
  // Without a precision argument to_chars gives the fewest digits that read back to the same F.
  // The scientific form separates digits from exponent: 1234.5 comes as 1.2345e+03, hence digits
  // 12345 and exponent 3.
  const auto result = std::to_chars(buffer, buffer + sizeof(buffer), value, std::chars_format::scientific);
  const std::string_view scientific(buffer, static_cast<std::size_t>(result.ptr - buffer));
  // scientific reads "[-]d[.ddd]e(+|-)XX".
  std::size_t position = 0;
  const bool negative = scientific[0] == '-';
  if (negative) position = 1;
  const std::size_t exponentAt = scientific.find('e');
  std::string digits;
  for (std::size_t i = position; i < exponentAt; ++i) {
    if (scientific[i] != '.') digits += scientific[i];
  }
  int exponent = 0;
  const char* exponentBegin = scientific.data() + exponentAt + 1;
  // from_chars accepts a minus sign but not a plus, so the plus is stepped over.
  if (*exponentBegin == '+') ++exponentBegin;
  std::from_chars(exponentBegin, scientific.data() + scientific.size(), exponent);

  if (negative) out += '-';
  // The sign is already written, so negative zero comes out as -0.0 and keeps its sign when read
  // back.
  if (digits == "0") {
    out += "0.0";
    return;
  }
  // The precision argument only picks the notation and never cuts digits. With 15, exponent 14
  // stays plain and 1e15 becomes 1E+15; at the small end 0.0001 stays plain and 0.00001 becomes
  // 1E-05.
  if (exponent >= precision || exponent < -4) {
    out += digits[0];
    if (digits.size() > 1) {
      out += '.';
      out.append(digits, 1, std::string::npos);
    }
    out += 'E';
    out += exponent < 0 ? '-' : '+';
    const int magnitude = exponent < 0 ? -exponent : exponent;
    if (magnitude < 10) out += '0';
    out += std::to_string(magnitude);
    return;
  }
  if (exponent < 0) {
    out += "0.";
    // The exponent counts the leading zeros: 0.0012 has digits 12 and exponent -3, so two zeros go
    // before the digits.
    out.append(static_cast<std::size_t>(-exponent - 1), '0');
    out += digits;
    return;
  }
  // Number of digits before the point. For 1234.5 it is 4, giving 1234 and 5; for 100 the single
  // digit 1 is padded with two zeros to 100.0.
  const std::size_t whole = static_cast<std::size_t>(exponent) + 1;
  if (digits.size() <= whole) {
    out += digits;
    out.append(whole - digits.size(), '0');
    out += ".0";
  } else {
    out.append(digits, 0, whole);
    out += '.';
    out.append(digits, whole, std::string::npos);
  }
}

}  // namespace

std::size_t Utf8SequenceLength(std::string_view text, std::size_t i) {
  const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
  const unsigned char lead = byte(i);
  std::size_t length = 0;
  unsigned char low = 0x80;
  unsigned char high = 0xBF;
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    // The narrowed second-byte ranges exclude overlong forms (after E0 and F0), surrogates (after
    // ED) and code points above U+10FFFF (after F4). Leads C0 and C1 could only start overlong
    // forms, so they fall through to 0.
    length = 3;
    if (lead == 0xE0) low = 0xA0;
    if (lead == 0xED) high = 0x9F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    if (lead == 0xF0) low = 0x90;
    if (lead == 0xF4) high = 0x8F;
  } else {
    return 0;
  }
  // This check must come before the continuation bytes are read, or a sequence cut off at the end
  // of text would be read past its end.
  if (i + length > text.size()) return 0;
  if (byte(i + 1) < low || byte(i + 1) > high) return 0;
  for (std::size_t k = 2; k < length; ++k) {
    if (byte(i + k) < 0x80 || byte(i + k) > 0xBF) return 0;
  }
  return length;
}

void Null(std::string& out) { out += "null"; }

void Bool(std::string& out, bool value) { out += value ? "true" : "false"; }

void Int(std::string& out, std::int64_t value) {
  char buffer[24];
  const auto result = std::to_chars(buffer, buffer + sizeof(buffer), value);
  out.append(buffer, result.ptr);
}

void Uint(std::string& out, std::uint64_t value) {
  char buffer[24];
  const auto result = std::to_chars(buffer, buffer + sizeof(buffer), value);
  out.append(buffer, result.ptr);
}

void Double(std::string& out, double value) { AppendShortest(out, value, 15); }

// Formatting as float matters: 0.1f gives 0.1, while widened to double it would give
// 0.10000000149011612.
void Float(std::string& out, float value) { AppendShortest(out, value, 7); }

void String(std::string& out, std::string_view value) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  out += '"';
  std::size_t plainFrom = 0;
  std::size_t i = 0;
  // Copies the pending run from plainFrom up to i. Each replacement or escape flushes first, then
  // sets plainFrom past the bytes it consumed, or they would be written twice.
  auto flush = [&] { out.append(value.data() + plainFrom, i - plainFrom); };
  while (i < value.size()) {
    const auto c = static_cast<unsigned char>(value[i]);
    if (c >= 0x20 && c < 0x80 && c != '"' && c != '\\') {
      ++i;
      continue;
    }
    if (c >= 0x80) {
      const std::size_t length = Utf8SequenceLength(value, i);
      if (length == 0) {
        flush();
        out += "\xEF\xBF\xBD";
        // Only one byte is skipped, so the next one is judged afresh: a cut-off E2 82 at the end
        // yields two replacement characters.
        plainFrom = ++i;
        continue;
      }
      // U+2028 and U+2029 end lines in script readers; they go out escaped.
      if (length == 3 && c == 0xE2 && static_cast<unsigned char>(value[i + 1]) == 0x80 &&
          (static_cast<unsigned char>(value[i + 2]) == 0xA8 ||
           static_cast<unsigned char>(value[i + 2]) == 0xA9)) {
        flush();
        out += static_cast<unsigned char>(value[i + 2]) == 0xA8 ? "\\u2028" : "\\u2029";
        i += 3;
        plainFrom = i;
        continue;
      }
      i += length;
      continue;
    }
    flush();
    switch (c) {
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\t': out += "\\t"; break;
      case '\b': out += "\\b"; break;
      case '\f': out += "\\f"; break;
      default:
        out += "\\u00";
        out += kHex[c >> 4];
        out += kHex[c & 0x0F];
    }
    plainFrom = ++i;
  }
  flush();
  out += '"';
}

void Guid(std::string& out, const engine::Guid& value) {
  out += '"';
  // Kept as an offset, because resize may reallocate and would leave an earlier pointer dangling.
  const std::size_t at = out.size();
  out.resize(at + engine::Guid::kTextLength);
  value.WriteTo(out.data() + at);
  out += '"';
}

void DateTime(std::string& out, const engine::DateTime& value) {
  // "yyyy-MM-ddTHH:mm:ss", then up to seven fraction digits without trailing
  // zeros, then the kind: "Z" for UTC, the zone offset for local, nothing else.
  char buffer[48];
  // Fills a fixed width from the right, padding with zeros: 7 in width 2 gives 07.
  const auto put = [&](char* at, int number, int width) {
    for (int i = width - 1; i >= 0; --i) {
      at[i] = static_cast<char>('0' + number % 10);
      number /= 10;
    }
  };
  const engine::DateTime date = value;
  put(buffer, date.Year(), 4);
  buffer[4] = '-';
  put(buffer + 5, date.Month(), 2);
  buffer[7] = '-';
  put(buffer + 8, date.Day(), 2);
  buffer[10] = 'T';
  put(buffer + 11, date.Hour(), 2);
  buffer[13] = ':';
  put(buffer + 14, date.Minute(), 2);
  buffer[16] = ':';
  put(buffer + 17, date.Second(), 2);
  std::size_t length = 19;
  // The ticks within the second, written as seven digits: 1200000 becomes .1200000 and is trimmed
  // to .12. A nonzero fraction guarantees a digit that stops the trimming before the point.
  auto fraction = static_cast<int>(date.Ticks() % engine::TimeSpan::TicksPerSecond);
  if (fraction != 0) {
    buffer[length++] = '.';
    put(buffer + length, fraction, 7);
    length += 7;
    while (buffer[length - 1] == '0') --length;
  }
  if (date.Kind() == engine::DateTimeKind::Utc) {
    buffer[length++] = 'Z';
  } else if (date.Kind() == engine::DateTimeKind::Local) {
    const std::int64_t minutes =
        engine::DateTime::UtcOffsetAt(date).Ticks() / engine::TimeSpan::TicksPerMinute;
    // The sign is split off so that division and remainder work on a positive number: -210 minutes
    // gives -03:30.
    const std::int64_t magnitude = minutes < 0 ? -minutes : minutes;
    buffer[length++] = minutes < 0 ? '-' : '+';
    put(buffer + length, static_cast<int>(magnitude / 60), 2);
    buffer[length + 2] = ':';
    put(buffer + length + 3, static_cast<int>(magnitude % 60), 2);
    length += 5;
  }
  out += '"';
  out.append(buffer, length);
  out += '"';
}

}  // namespace data::json::write

#include "data/json/FastCursor.h"

#include <simdjson.h>

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cstring>

#include "data/json/ReadContext.h"
#include "data/json/ValueType.h"

namespace data::json {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// The full reader's walk goes no deeper than this either.
constexpr std::size_t kDeepest = 1024;

}  // namespace

bool ReadQuickly(std::string_view text, const Slot& root, const ReadOptions& options) {
  if (text.size() > options.MaxDocumentBytes || root.Type == nullptr) return false;
  FastCursor cursor(text, std::min(options.MaxDepth, kDeepest));
  const char first = cursor.Peek();
  if (first != '{' && first != '[') return false;
  if (!simdjson::validate_utf8(text.data(), text.size())) return false;
  return root.Type->FastRead(root.Object, cursor) && cursor.AtEnd();
}

bool FastCursor::Word(std::string_view word) {
  SkipBlanks();
  if (static_cast<std::size_t>(end_ - p_) < word.size() || std::memcmp(p_, word.data(), word.size()) != 0) {
    return false;
  }
  p_ += word.size();
  return true;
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

bool FastCursor::String(std::string_view& text) {
  if (!Take('"')) return false;
  const char* const begin = p_;
  for (const char* q = begin; q < end_; ++q) {
    const auto byte = static_cast<unsigned char>(*q);
    if (byte == '"') {
      text = std::string_view(begin, static_cast<std::size_t>(q - begin));
      p_ = q + 1;
      return true;
    }
    if (byte == '\\') return Escaped(begin, text);
    // A control character must be escaped.
    if (byte < 0x20) return false;
  }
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

bool FastCursor::Integer(std::int64_t& value) {
  SkipBlanks();
  const char* q = p_;
  const bool negative = q < end_ && *q == '-';
  if (negative) ++q;
  const char* const digits = q;
  std::uint64_t magnitude = 0;
  while (q < end_ && IsDigit(*q)) {
    magnitude = magnitude * 10 + static_cast<unsigned>(*q - '0');
    ++q;
  }
  const std::size_t count = static_cast<std::size_t>(q - digits);
  // Up to 18 digits cannot overflow; longer numbers, leading zeros, fractions
  // and exponents go the general way.
  const bool plain = count > 0 && count <= 18 && !(digits[0] == '0' && count > 1) &&
                     (q == end_ || (*q != '.' && *q != 'e' && *q != 'E'));
  if (!plain) {
    std::string_view token;
    bool whole = false;
    if (!Number(token, whole) || !whole) return false;
    std::int64_t parsed = 0;
    const auto [end, error] = std::from_chars(token.data(), token.data() + token.size(), parsed);
    if (error != std::errc() || end != token.data() + token.size()) return false;
    value = parsed;
    return true;
  }
  value = negative ? -static_cast<std::int64_t>(magnitude) : static_cast<std::int64_t>(magnitude);
  p_ = q;
  return true;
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

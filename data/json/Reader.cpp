#include "data/json/Reader.h"

#include <simdjson.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <memory>
#include <mutex>
#include <vector>

#include "data/json/EventSink.h"
#include "data/json/ScalarTypes.h"
#include "data/json/ValueType.h"
#include "data/json/Writer.h"

namespace data::json {
namespace {

namespace od = simdjson::ondemand;

// The walk below recurses once per level, so no options may let a document
// nest deeper than this.
constexpr std::size_t kDeepestWalk = 1024;
constexpr std::size_t kInitialCapacity = 4096;

// A parser with the padded copy of the document it reads. The parser needs
// SIMDJSON_PADDING readable bytes after the text; a reply's own buffer may
// end at the last byte of a memory page, so the text is copied once into a
// buffer that has them.
struct Engine {
  od::parser Parser;
  std::unique_ptr<char[]> Buffer;
  std::size_t Capacity = 0;

  // The parser counts the levels it has entered; the walk stops one level
  // past its limit, before the parser's own bound.
  // A failure here leaves the parser to allocate on its first read.
  Engine() {
    const simdjson::error_code allocated = Parser.allocate(kInitialCapacity, kDeepestWalk + 8);
    static_cast<void>(allocated);
  }

  simdjson::padded_string_view Load(std::string_view text) {
    if (text.size() > Capacity) {
      Capacity = std::max(text.size(), Capacity * 2);
      Buffer.reset(new char[Capacity + simdjson::SIMDJSON_PADDING]);
    }
    std::memcpy(Buffer.get(), text.data(), text.size());
    // The padding of an earlier, longer document must not read as text.
    std::memset(Buffer.get() + text.size(), ' ', simdjson::SIMDJSON_PADDING);
    return simdjson::padded_string_view(Buffer.get(), text.size(), text.size() + simdjson::SIMDJSON_PADDING);
  }
};

// Parsers are costly to set up and keep buffers sized for the largest
// document they have read: a few are kept for the next reads, and those that
// grew past a few megabytes are let go.
class EnginePool {
 public:
  std::unique_ptr<Engine> Take() {
    {
      std::lock_guard lock(mutex_);
      if (!idle_.empty()) {
        auto engine = std::move(idle_.back());
        idle_.pop_back();
        return engine;
      }
    }
    return std::make_unique<Engine>();
  }
  void Give(std::unique_ptr<Engine> engine) {
    if (engine->Capacity > kKeptCapacity) return;
    std::lock_guard lock(mutex_);
    if (idle_.size() < kKeptEngines) idle_.push_back(std::move(engine));
  }

 private:
  static constexpr std::size_t kKeptCapacity = 8u << 20;
  static constexpr std::size_t kKeptEngines = 4;

  std::mutex mutex_;
  std::vector<std::unique_ptr<Engine>> idle_;
};

EnginePool& Engines() {
  static EnginePool pool;
  return pool;
}

bool IsBlank(std::string_view text) {
  for (char c : text) {
    if (c != ' ' && c != '\t' && c != '\r' && c != '\n') return false;
  }
  return true;
}

// A token's text runs to the next token: the blanks after it are not part of it.
std::string_view WithoutBlanks(std::string_view token) {
  while (!token.empty() && (token.back() == ' ' || token.back() == '\t' || token.back() == '\r' ||
                            token.back() == '\n')) {
    token.remove_suffix(1);
  }
  return token;
}

std::string_view TokenOf(od::document& document) {
  std::string_view token;
  return document.raw_json_token().get(token) == simdjson::SUCCESS ? token : std::string_view();
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Whether text is a number as JSON writes it:
// -?(0|[1-9][0-9]*)(.[0-9]+)?([eE][+-]?[0-9]+)?
bool IsJsonNumber(std::string_view text) {
  std::size_t i = 0;
  const auto digits = [&] {
    const std::size_t from = i;
    while (i < text.size() && IsDigit(text[i])) ++i;
    return i > from;
  };
  if (i < text.size() && text[i] == '-') ++i;
  if (i < text.size() && text[i] == '0') {
    ++i;
  } else if (!digits()) {
    return false;
  }
  if (i < text.size() && text[i] == '.') {
    ++i;
    if (!digits()) return false;
  }
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    ++i;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    if (!digits()) return false;
  }
  return i == text.size();
}

// Whether a number's text has neither a fraction nor an exponent.
bool IsWholeNumberText(std::string_view text) {
  for (const char c : text) {
    if (c == '.' || c == 'e' || c == 'E') return false;
  }
  return true;
}

// Whether text inside the padded document holds a backslash. It reads eight
// bytes at a time and so up to seven past the text's end, which the padding
// after the document allows.
bool HasBackslash(std::string_view text) {
  static_assert(std::endian::native == std::endian::little, "the mask of the last word assumes little-endian");
  constexpr std::uint64_t kOnes = 0x0101010101010101ull;
  constexpr std::uint64_t kHighs = 0x8080808080808080ull;
  constexpr std::uint64_t kBackslashes = kOnes * static_cast<unsigned char>('\\');
  for (std::size_t i = 0; i < text.size(); i += 8) {
    std::uint64_t word = 0;
    std::memcpy(&word, text.data() + i, sizeof word);
    const std::size_t left = text.size() - i;
    if (left < 8) word |= ~std::uint64_t{0} << (8 * left);  // bytes past the end read as 0xFF
    const std::uint64_t match = word ^ kBackslashes;
    if (((match - kOnes) & ~match & kHighs) != 0) return true;
  }
  return false;
}

// The value of a well-formed number the parser did not convert: the full
// conversion, or where that is out of range, an infinity or a zero by the
// number's order of magnitude.
double BeyondTheParser(std::string_view text) {
  if (const auto value = detail::ParseDouble(text)) return *value;
  const bool negative = text.front() == '-';
  std::size_t i = negative ? 1 : 0;
  // The power of ten of the first significant digit, before the exponent.
  long magnitude = 0;
  const std::size_t whole = i;
  while (i < text.size() && IsDigit(text[i])) ++i;
  std::size_t first = whole;
  while (first < i && text[first] == '0') ++first;
  if (first < i) {
    magnitude = static_cast<long>(i - first);
  } else if (i < text.size() && text[i] == '.') {
    std::size_t zeros = i + 1;
    while (zeros < text.size() && text[zeros] == '0') ++zeros;
    magnitude = -static_cast<long>(zeros - i - 1);
  }
  const std::size_t e = text.find_first_of("eE");
  long exponent = 0;
  if (e != std::string_view::npos) {
    std::size_t k = e + 1;
    const bool negativeExponent = k < text.size() && text[k] == '-';
    if (k < text.size() && (text[k] == '-' || text[k] == '+')) ++k;
    for (; k < text.size(); ++k) exponent = std::min(exponent * 10 + (text[k] - '0'), 100000L);
    if (negativeExponent) exponent = -exponent;
  }
  const double size = magnitude + exponent > 0 ? std::numeric_limits<double>::infinity() : 0.0;
  return negative ? -size : size;
}

// Walks a document the parser reads on demand and hands its values, keys and
// brackets to the sink in document order. Every value is visited, those the
// sink skips too, so a malformed value fails the read wherever it stands.
//
// Inside objects and arrays the token's first byte says what a value is, and
// strings without escapes are handed over in place. Every value is still
// consumed through the parser: stepping over one left unread takes a string
// followed by a colon for a key, so a malformed object would pass.
class Walker {
 public:
  explicit Walker(EventSink& sink) : sink_(sink) {}

  // The first parser error met; SUCCESS when the walk stopped for the sink.
  simdjson::error_code Error() const { return error_; }
  // Whether the document's single value was handed over without the parser
  // reading it, so the parser still stands at it.
  bool RootLeftUnread() const { return rootLeftUnread_; }

  // A document that is a single value is read through the parser's own
  // conversions, which also find a second value after it.
  bool Root(od::document& document) {
    od::json_type type;
    if (const auto error = document.type().get(type)) return Fail(error);
    const std::string_view token = WithoutBlanks(TokenOf(document));
    switch (type) {
      case od::json_type::object: {
        od::object object;
        if (const auto error = document.get_object().get(object)) return Fail(error);
        return sink_.BeginObject() && Members(object) && sink_.EndObject();
      }
      case od::json_type::array: {
        od::array array;
        if (const auto error = document.get_array().get(array)) return Fail(error);
        return sink_.BeginArray() && Elements(array) && sink_.EndArray();
      }
      case od::json_type::number: return Number(document, token);
      case od::json_type::string: {
        if (ClosingQuote(token) == std::string_view::npos) return Fail(simdjson::STRING_ERROR);
        std::string_view text;
        if (const auto error = document.get_string().get(text)) return Fail(error);
        return sink_.String(text);
      }
      // The parser's own tests of a single word accept "nullx" and "falsey":
      // the token is compared whole.
      case od::json_type::boolean: {
        if (token != "true" && token != "false") return Fail(simdjson::T_ATOM_ERROR);
        bool flag = false;
        if (const auto error = document.get_bool().get(flag)) return Fail(error);
        return sink_.Bool(flag);
      }
      case od::json_type::null: {
        if (token != "null") return Fail(simdjson::N_ATOM_ERROR);
        bool isNull = false;
        if (const auto error = document.is_null().get(isNull)) return Fail(error);
        // The word is null, so the parser saw a second value after it.
        if (!isNull) return Fail(simdjson::TRAILING_CONTENT);
        return sink_.Null();
      }
    }
    return Fail(simdjson::TAPE_ERROR);
  }

 private:
  bool Fail(simdjson::error_code error) {
    error_ = error;
    return false;
  }

  bool Value(od::value& value) {
    const std::string_view raw = value.raw_json_token();
    switch (raw.empty() ? '\0' : raw.front()) {
      case '{': {
        od::object object;
        if (const auto error = value.get_object().get(object)) return Fail(error);
        return sink_.BeginObject() && Members(object) && sink_.EndObject();
      }
      case '[': {
        od::array array;
        if (const auto error = value.get_array().get(array)) return Fail(error);
        return sink_.BeginArray() && Elements(array) && sink_.EndArray();
      }
      case '"': return String(value, WithoutBlanks(raw));
      case 't':
      case 'f': {
        bool flag = false;
        if (value.get_bool().get(flag) != simdjson::SUCCESS) return Fail(simdjson::T_ATOM_ERROR);
        return sink_.Bool(flag);
      }
      case 'n': {
        bool isNull = false;
        if (value.is_null().get(isNull) != simdjson::SUCCESS || !isNull) return Fail(simdjson::N_ATOM_ERROR);
        return sink_.Null();
      }
      case '-':
      case '0': case '1': case '2': case '3': case '4':
      case '5': case '6': case '7': case '8': case '9': return Number(value, WithoutBlanks(raw));
      default: return Fail(simdjson::TAPE_ERROR);
    }
  }

  // The parser calls a lone minus sign a value of another type.
  static simdjson::error_code NumberError(simdjson::error_code error) {
    return error == simdjson::INCORRECT_TYPE ? simdjson::NUMBER_ERROR : error;
  }

  bool Members(od::object& object) {
    for (auto member : object) {
      od::field field;
      if (const auto error = std::move(member).get(field)) return Fail(error);
      std::string_view key;
      if (!Key(field, key) || !sink_.Key(key)) return false;
      if (!Value(field.value())) return false;
    }
    return true;
  }

  bool Elements(od::array& array) {
    for (auto element : array) {
      od::value value;
      if (const auto error = std::move(element).get(value)) return Fail(error);
      if (!Value(value)) return false;
    }
    return true;
  }

  // The position of the quote that closes a string token (which starts with
  // its opening quote), honouring escapes; npos when it is not the token's
  // last byte, as in "text"x.
  static std::size_t ClosingQuote(std::string_view token) {
    std::size_t i = 1;
    while (i < token.size() && token[i] != '"') i += token[i] == '\\' ? 2 : 1;
    return i + 1 == token.size() ? i : std::string_view::npos;
  }

  // A key without escapes is read in place: the parser has checked that the
  // document's strings are closed and its text is UTF-8. Its closing quote
  // must be followed by the colon, as in "key" : value.
  bool Key(od::field& field, std::string_view& key) {
    const char* const begin = field.key().raw();
    const char* end = begin;
    while (*end != '"' && *end != '\\') ++end;
    if (*end == '\\') {
      end = begin;
      while (*end != '"') end += *end == '\\' ? 2 : 1;
      if (const auto error = field.unescaped_key().get(key)) return Fail(error);
    } else {
      key = std::string_view(begin, static_cast<std::size_t>(end - begin));
    }
    const char* after = end + 1;
    while (*after == ' ' || *after == '\t' || *after == '\r' || *after == '\n') ++after;
    return *after == ':' || Fail(simdjson::TAPE_ERROR);
  }

  // A string without escapes is handed over in place, the rest are unescaped
  // into the parser's buffer.
  bool String(od::value& value, std::string_view token) {
    // A token ends at its string's closing quote or at the blanks after it,
    // so without escapes there is no quote inside.
    if (token.size() >= 2 && token.back() == '"') {
      const std::string_view content = token.substr(1, token.size() - 2);
      if (!HasBackslash(content)) {
        od::raw_json_string raw;
        if (const auto error = value.get_raw_json_string().get(raw)) return Fail(error);
        return sink_.String(content);
      }
    }
    if (ClosingQuote(token) == std::string_view::npos) return Fail(simdjson::TAPE_ERROR);
    std::string_view text;
    if (const auto error = value.get_string().get(text)) return Fail(error);
    return sink_.String(text);
  }

  // Whole numbers that fit 64 bits arrive as integers; longer ones, like
  // every number with a fraction or exponent, as a double with their digits.
  template <class V>
  bool Number(V& value, std::string_view token) {
    if (IsWholeNumberText(token)) {
      std::int64_t number = 0;
      if (value.get_int64().get(number) == simdjson::SUCCESS) return sink_.Int(number);
      std::uint64_t unsignedNumber = 0;
      if (value.get_uint64().get(unsignedNumber) == simdjson::SUCCESS) return sink_.Uint(unsignedNumber);
    }
    double real = 0;
    if (const auto error = value.get_double().get(real); error == simdjson::SUCCESS) {
      // The parser's on-demand conversion of a number with more than 19
      // significant digits can be far off (0.30000000000000004441 reads as
      // 0.1155...): the digits are converted again, correctly rounded.
      if (const auto exact = detail::ParseDouble(token); exact && std::isfinite(*exact)) real = *exact;
    } else {
      // The parser also refuses well-formed numbers it has no room for, or
      // that lie beyond the range of a double: they are JSON all the same.
      // One too large reaches the member as an infinity, which every number
      // type refuses as out of range, and a skipped one does no harm.
      if (error != simdjson::NUMBER_ERROR || !IsJsonNumber(token)) return Fail(NumberError(error));
      real = BeyondTheParser(token);
      LeaveUnread(value);
    }
    return sink_.Double(real, token);
  }

  // A value inside an object or array that the parser cannot convert is
  // stepped over when the walk moves on; a document's single value stays
  // where it is.
  static void LeaveUnread(od::value&) {}
  void LeaveUnread(od::document&) { rootLeftUnread_ = true; }

  EventSink& sink_;
  simdjson::error_code error_ = simdjson::SUCCESS;
  bool rootLeftUnread_ = false;
};

// Where the first byte that is not UTF-8 stands.
std::size_t InvalidUtf8At(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size()) {
    if (static_cast<unsigned char>(text[i]) < 0x80) {
      ++i;
      continue;
    }
    const std::size_t length = write::Utf8SequenceLength(text, i);
    if (length == 0) return i;
    i += length;
  }
  return text.size();
}

// The parser's finding in words, with the offset where the walk stood when
// that says more than the finding itself.
std::string ParserError(simdjson::error_code error, std::string_view text, std::size_t offset) {
  std::string message = "not valid JSON: ";
  bool located = true;
  switch (error) {
    case simdjson::UTF8_ERROR:
      message += "not UTF-8";
      offset = InvalidUtf8At(text);
      break;
    case simdjson::UNCLOSED_STRING:
      message += "a string is not closed";
      located = false;
      break;
    case simdjson::UNESCAPED_CHARS:
      message += "a control character inside a string";
      located = false;
      break;
    case simdjson::INCOMPLETE_ARRAY_OR_OBJECT:
      message += "an object or array is not closed where the document ends";
      located = false;
      break;
    case simdjson::TAPE_ERROR: message += "a comma, colon, bracket or key is missing or out of place"; break;
    case simdjson::NUMBER_ERROR: message += "a malformed number, or one beyond the range of a double"; break;
    case simdjson::STRING_ERROR: message += "a malformed escape in a string"; break;
    case simdjson::T_ATOM_ERROR:
    case simdjson::F_ATOM_ERROR:
    case simdjson::N_ATOM_ERROR: message += "a word other than true, false or null"; break;
    case simdjson::TRAILING_CONTENT: message += "extra data"; break;
    default: message += simdjson::error_message(error); break;
  }
  if (located && offset <= text.size()) message += " at offset " + std::to_string(offset);
  return message;
}

}  // namespace

std::string ReadDocument(std::string_view text, const Slot& root, const ReadOptions& options) {
  ReadOptions bounded = options;
  bounded.MaxDepth = std::min(options.MaxDepth, kDeepestWalk);
  ReadContext context(bounded);
  if (text.size() > options.MaxDocumentBytes) {
    return "document of " + std::to_string(text.size()) + " bytes exceeds the limit of " +
           std::to_string(options.MaxDocumentBytes);
  }
  // A byte-order mark is not part of the document.
  if (text.size() >= 3 && text.compare(0, 3, "\xEF\xBB\xBF") == 0) text.remove_prefix(3);
  if (IsBlank(text)) {
    if (!root.Type->EmptyBody(root.Object, context)) return context.Error();
    return {};
  }
  // The parser's conversions of a document that is a single number or word
  // count the blanks after it towards its length and refuse it when they are
  // many; they mean nothing, so they are not read.
  text = WithoutBlanks(text);

  std::unique_ptr<Engine> engine = Engines().Take();
  const simdjson::padded_string_view padded = engine->Load(text);
  const char* const base = padded.data();
  std::string error;
  od::document document;
  if (const auto parseError = engine->Parser.iterate(padded).get(document)) {
    error = ParserError(parseError, text, text.size() + 1);
  } else {
    // A document that is a single scalar reports a second value before it is
    // read; the second one starts where the first token ends.
    const std::string_view first = TokenOf(document);
    EventSink sink(root, context);
    Walker walker(sink);
    const bool walked = walker.Root(document);
    // Past the last token there is no location, so a location after a
    // complete walk is the start of a second value.
    const char* at = nullptr;
    bool located = document.current_location().get(at) == simdjson::SUCCESS;
    std::size_t offset = located ? static_cast<std::size_t>(at - base) : text.size();
    if (walker.RootLeftUnread()) {
      offset = static_cast<std::size_t>(first.data() - base) + first.size();
      located = offset < text.size();
    }
    if (context.Failed()) {
      error = context.Error();
    } else if (!walked) {
      if (walker.Error() == simdjson::TRAILING_CONTENT) offset = static_cast<std::size_t>(first.data() - base) + first.size();
      error = ParserError(walker.Error() ? walker.Error() : simdjson::TAPE_ERROR, text, offset);
    } else if (located) {
      error = ParserError(simdjson::TRAILING_CONTENT, text, offset);
    }
  }
  Engines().Give(std::move(engine));
  return error;
}

}  // namespace data::json

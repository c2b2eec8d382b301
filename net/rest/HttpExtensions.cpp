/*
 * Turns a reply body into UTF-8 text. BodyAsUtf8 takes the character set from the Content-Type
 * header, then hands back the body untouched, converts Latin-1 or UTF-16 into the caller's
 * storage, or sets an error. The returned view points into the response or the storage, so both
 * must stay alive and unchanged while it is used.
 */
#include "net/rest/HttpExtensions.h"

#include <cstdint>

namespace Network {
namespace {

std::string Lower(std::string_view text) {
  std::string out(text);
  for (char& c : out) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return out;
}

// The charset parameter of a content type, lower-cased; empty when absent.
std::string Charset(std::string_view contentType) {
  const std::string lower = Lower(contentType);
  const std::size_t at = lower.find("charset=");
  if (at == std::string::npos) return {};
  std::string value = lower.substr(at + 8);
  const std::size_t end = value.find_first_of("; \t");
  if (end != std::string::npos) value.resize(end);
  // The quotes go last: charset="UTF-8" is lower-cased, cut at the first separator and ends up as
  // utf-8.
  if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
    value = value.substr(1, value.size() - 2);
  return value;
}

// Expects a code of at most 0x10FFFF. For example 0xE9 takes the two-byte form and gives C3 A9.
void AppendUtf8(std::string& out, std::uint32_t code) {
  if (code < 0x80) {
    out += static_cast<char>(code);
  } else if (code < 0x800) {
    out += static_cast<char>(0xC0 | (code >> 6));
    out += static_cast<char>(0x80 | (code & 0x3F));
  } else if (code < 0x10000) {
    out += static_cast<char>(0xE0 | (code >> 12));
    out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (code >> 18));
    out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
  }
}

// UTF-16 in the given byte order; unpaired surrogates become U+FFFD.
std::string FromUtf16(std::string_view bytes, bool bigEndian) {
  std::string out;
  out.reserve(bytes.size());
  auto unit = [&](std::size_t i) {
    const auto a = static_cast<unsigned char>(bytes[i]);
    const auto b = static_cast<unsigned char>(bytes[i + 1]);
    return static_cast<std::uint32_t>(bigEndian ? (a << 8) | b : (b << 8) | a);
  };
  std::size_t i = 0;
  if (bytes.size() >= 2 && unit(0) == 0xFEFF) i = 2;
  // An odd byte at the end is dropped.
  for (; i + 1 < bytes.size(); i += 2) {
    std::uint32_t code = unit(i);
    if (code >= 0xD800 && code <= 0xDBFF && i + 3 < bytes.size()) {
      const std::uint32_t low = unit(i + 2);
      if (low >= 0xDC00 && low <= 0xDFFF) {
        // D83D DE00 gives 0x10000 + 0xF400 + 0x200 = 0x1F600.
        code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
        i += 2;
      } else {
        // Only the high half is replaced; i stays put, so the next unit is decoded on its own.
        code = 0xFFFD;
      }
    } else if (code >= 0xD800 && code <= 0xDFFF) {
      code = 0xFFFD;
    }
    AppendUtf8(out, code);
  }
  return out;
}

}  // namespace

std::string_view HttpExtensions::BodyAsUtf8(const HttpResponse& response, std::string& storage,
                                            std::string& error) {
  const auto contentType = response.Header("Content-Type");
  const std::string charset = contentType ? Charset(*contentType) : std::string();
  if (charset.empty() || charset == "utf-8" || charset == "utf8" || charset == "us-ascii")
    return response.Body;
  if (charset == "iso-8859-1" || charset == "latin1" || charset == "latin-1") {
    storage.clear();
    storage.reserve(response.Body.size());
    // The byte value is the code point in Latin-1; without the cast, a signed char from 0x80 up
    // would widen to a huge code.
    for (char c : response.Body) AppendUtf8(storage, static_cast<unsigned char>(c));
    return storage;
  }
  if (charset == "utf-16" || charset == "utf-16le" || charset == "utf-16be") {
    // Plain utf-16 counts as little-endian unless the body starts with FE, the first byte of a
    // big-endian byte order mark.
    const bool bigEndian = charset == "utf-16be" || (charset == "utf-16" && response.Body.size() >= 2 &&
                                                     static_cast<unsigned char>(response.Body[0]) == 0xFE);
    storage = FromUtf16(response.Body, bigEndian);
    return storage;
  }
  error = "reply in an unsupported character set \"" + charset.substr(0, 32) + "\"";
  return {};
}

}  // namespace Network

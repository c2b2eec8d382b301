/*
 * Parses, prints, generates and hashes 128-bit identifiers. Parsing and printing walk the 16 bytes
 * in text order, so no byte swapping takes place. New identifiers come from an installed source if
 * there is one, otherwise from a generator owned by the calling thread; a mutex guards the
 * installed source.
 */
#include "engine/types/Guid.h"

#include <cstring>
#include <mutex>
#include <random>
#include <stdexcept>

namespace engine {
namespace {

constexpr char kHexDigits[] = "0123456789abcdef";
// Positions of the hyphens in the canonical text.
constexpr bool IsHyphenPosition(std::size_t i) { return i == 8 || i == 13 || i == 18 || i == 23; }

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

// The cast matters where char is signed: a byte above 127 would otherwise give a negative index.
int HexValue(char c) { return kHexValues[static_cast<unsigned char>(c)]; }

// Offsets of the 16 byte pairs in the canonical text.
constexpr std::size_t kPairOffsets[16] = {0, 2, 4, 6, 9, 11, 14, 16, 19, 21, 24, 26, 28, 30, 32, 34};

void DefaultRandomSource(Guid::Bytes& bytes) {
  // One generator per thread, seeded at that thread's first use, so drawing from it needs no lock.
  thread_local std::mt19937_64 generator{[] {
    std::random_device device;
    std::seed_seq seed{device(), device(), device(), device(), device(), device(), device(), device()};
    return std::mt19937_64(seed);
  }()};
  for (std::size_t i = 0; i < bytes.size(); i += 8) {
    const std::uint64_t value = generator();
    std::memcpy(bytes.data() + i, &value, 8);
  }
}

// NewGuid may run on worker threads while a test swaps the source.
std::mutex& SourceMutex() {
  static std::mutex mutex;
  return mutex;
}

Guid::RandomSource& InstalledSource() {
  static Guid::RandomSource source;
  return source;
}

}  // namespace

std::optional<Guid> Guid::TryParse(std::string_view text) {
  // Braces are removed only as a pair around text of the exact length; a single brace fails the
  // length test below.
  if (text.size() == kTextLength + 2 && text.front() == '{' && text.back() == '}') {
    text = text.substr(1, kTextLength);
  }
  if (text.size() != kTextLength) return std::nullopt;
  if (text[8] != '-' || text[13] != '-' || text[18] != '-' || text[23] != '-') return std::nullopt;
  Bytes bytes{};
  int invalid = 0;
  for (std::size_t byte = 0; byte < 16; ++byte) {
    const int high = HexValue(text[kPairOffsets[byte]]);
    const int low = HexValue(text[kPairOffsets[byte] + 1]);
    // Digit values are 0 to 15 and a bad digit is -1, so one bad digit makes the OR negative for
    // good. Bytes built from bad digits are discarded after the loop.
    invalid |= high | low;
    bytes[byte] = static_cast<std::uint8_t>(high * 16 + low);
  }
  if (invalid < 0) return std::nullopt;
  return Guid(bytes);
}

Guid Guid::Parse(std::string_view text) {
  if (auto guid = TryParse(text)) return *guid;
  // Quotes at most 64 characters, so long input cannot bloat the message.
  throw std::invalid_argument("not a GUID: \"" + std::string(text.substr(0, 64)) + "\"");
}

Guid Guid::NewGuid() {
  Bytes bytes{};
  {
    std::lock_guard lock(SourceMutex());
    if (InstalledSource()) {
      // Runs under the lock, so a source must not call NewGuid or SetRandomSource. Its bytes are
      // used as given, without the version and variant bits set below.
      InstalledSource()(bytes);
      return Guid(bytes);
    }
  }
  DefaultRandomSource(bytes);
  // Version 4 (random) in the high nibble of byte 6, the RFC 4122 variant in byte 8.
  bytes[6] = static_cast<std::uint8_t>((bytes[6] & 0x0F) | 0x40);
  // Keeps the low six bits: 0xFF becomes 0xBF.
  bytes[8] = static_cast<std::uint8_t>((bytes[8] & 0x3F) | 0x80);
  return Guid(bytes);
}

void Guid::SetRandomSource(RandomSource source) {
  std::lock_guard lock(SourceMutex());
  InstalledSource() = std::move(source);
}

void Guid::WriteTo(char* out) const {
  std::size_t byte = 0;
  // The loop header has no increment because a hyphen advances `i` by one and a byte by two.
  for (std::size_t i = 0; i < kTextLength;) {
    if (IsHyphenPosition(i)) {
      out[i++] = '-';
      continue;
    }
    out[i++] = kHexDigits[bytes_[byte] >> 4];
    out[i++] = kHexDigits[bytes_[byte] & 0x0F];
    ++byte;
  }
}

std::string Guid::ToString() const {
  std::string text(kTextLength, '\0');
  WriteTo(text.data());
  return text;
}

}  // namespace engine

std::size_t std::hash<engine::Guid>::operator()(const engine::Guid& guid) const noexcept {
  const auto& bytes = guid.ToBytes();
  std::uint64_t high = 0;
  std::uint64_t low = 0;
  std::memcpy(&high, bytes.data(), 8);
  std::memcpy(&low, bytes.data() + 8, 8);
  // Multiplying one half first keeps equal halves from cancelling to zero in the XOR. The halves
  // are read in the machine's byte order, so the hash can differ between platforms.
  return static_cast<std::size_t>(high ^ (low * 0x9E3779B97F4A7C15ULL));
}

#pragma once

#include <cstddef>
#include <cstdint>

// Fixed-width integers on the wire: assembled and taken apart byte by byte in
// little-endian order, so the layout is the same on every processor.
namespace Network::Socket::WireBytes {

template <class T>
void Put(std::uint8_t* out, T value) {
  auto bits = static_cast<std::uint64_t>(value);
  for (std::size_t i = 0; i < sizeof(T); ++i) {
    out[i] = static_cast<std::uint8_t>(bits & 0xFF);
    bits >>= 8;
  }
}

template <class T>
T Get(const std::uint8_t* in) {
  std::uint64_t bits = 0;
  for (std::size_t i = sizeof(T); i > 0; --i) bits = (bits << 8) | in[i - 1];
  return static_cast<T>(bits);
}

}  // namespace Network::Socket::WireBytes

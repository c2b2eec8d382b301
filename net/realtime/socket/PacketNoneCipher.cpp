#include "net/realtime/socket/PacketNoneCipher.h"

#include <stdexcept>

namespace Network::Socket {

namespace {

std::span<const std::uint8_t> Range(std::span<const std::uint8_t> buffer, std::int32_t offset, std::int32_t lenght) {
  if (offset < 0 || lenght < 0 || static_cast<std::size_t>(offset) + static_cast<std::size_t>(lenght) > buffer.size()) {
    throw std::out_of_range("the cipher range lies outside the buffer");
  }
  return buffer.subspan(static_cast<std::size_t>(offset), static_cast<std::size_t>(lenght));
}

}  // namespace

std::unique_ptr<IPacketCipher> PacketNoneCipher::Clone() const { return std::make_unique<PacketNoneCipher>(); }

std::span<const std::uint8_t> PacketNoneCipher::Peek(std::span<const std::uint8_t> buffer) { return buffer; }

std::span<const std::uint8_t> PacketNoneCipher::Encode(std::span<const std::uint8_t> buffer, std::int32_t offset,
                                                       std::int32_t lenght) {
  return Range(buffer, offset, lenght);
}

std::span<const std::uint8_t> PacketNoneCipher::Decode(std::span<const std::uint8_t> buffer, std::int32_t offset,
                                                       std::int32_t lenght) {
  return Range(buffer, offset, lenght);
}

}  // namespace Network::Socket

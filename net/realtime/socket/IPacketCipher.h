#pragma once

#include <cstdint>
#include <memory>
#include <span>

namespace Network::Socket {

// Turns packet bytes into wire bytes and back. A connection clones the
// options' prototype, so each connection has a cipher of its own; a cipher is
// used by one thread at a time (the receive loop for input, the sender
// holding the send lock for output). A returned span stays valid until the
// next call on the same cipher, or as long as the buffer it was given.
class IPacketCipher {
 public:
  virtual ~IPacketCipher() = default;

  virtual std::unique_ptr<IPacketCipher> Clone() const = 0;
  // Bytes whose first 7 are the plain packet header of `buffer`.
  virtual std::span<const std::uint8_t> Peek(std::span<const std::uint8_t> buffer) = 0;
  // The `lenght` bytes to put on the wire, from index 0 of the result.
  virtual std::span<const std::uint8_t> Encode(std::span<const std::uint8_t> buffer, std::int32_t offset,
                                               std::int32_t lenght) = 0;
  // The plain packet of `lenght` bytes, from index 0 of the result.
  virtual std::span<const std::uint8_t> Decode(std::span<const std::uint8_t> buffer, std::int32_t offset,
                                               std::int32_t lenght) = 0;
};

}  // namespace Network::Socket

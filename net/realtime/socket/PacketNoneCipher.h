#pragma once

#include "net/realtime/socket/IPacketCipher.h"

namespace Network::Socket {

// The pass-through cipher: every operation hands back the bytes it was given
// (from the offset on), unchanged and uncopied. It is the only cipher of the
// stack, so nothing on the wire is enciphered.
class PacketNoneCipher final : public IPacketCipher {
 public:
  std::unique_ptr<IPacketCipher> Clone() const override;
  std::span<const std::uint8_t> Peek(std::span<const std::uint8_t> buffer) override;
  std::span<const std::uint8_t> Encode(std::span<const std::uint8_t> buffer, std::int32_t offset,
                                       std::int32_t lenght) override;
  std::span<const std::uint8_t> Decode(std::span<const std::uint8_t> buffer, std::int32_t offset,
                                       std::int32_t lenght) override;
};

}  // namespace Network::Socket

#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace Network::Socket {

struct PacketHeader {
  std::int32_t Lenght = 0;
  std::uint16_t PacketId = 0;
};

// Frames a byte stream into packets with the two-phase read of the transport:
// first the 7 header bytes, then the rest of the packet. The caller receives
// into ReceiveWindow(), which never reaches past the current unit, so one
// receive never spans two packets. The receive array starts at the initial
// size, doubles while a packet needs more and never grows past the maximum
// total length. One receive at a time: not for concurrent use.
class PacketFramer {
 public:
  PacketFramer(std::int32_t initialSize, std::int32_t maxLenght);

  // Where the next received bytes go: the rest of the current unit.
  std::span<std::uint8_t> ReceiveWindow();
  // Accounts for `count` bytes received into the window; true when the
  // current unit (the header, or the whole packet) is complete.
  bool Received(std::size_t count);
  // True while the header of the next packet is read.
  bool ReadingHeader() const { return !data_; }

  // Takes the plain header (the first 7 bytes of `plain`) once the header
  // unit is complete: checks the total length (7 up to the maximum, else
  // PacketProtocolException), grows the array and moves on to the body.
  PacketHeader AcceptHeader(std::span<const std::uint8_t> plain);
  // True when the whole packet is in (at once for an empty payload).
  bool PacketComplete() const { return data_ && offset_ == lenght_; }
  // Starts the next header; the array and its bytes stay as they are.
  void Reset();

  // The whole receive array; a complete packet occupies its first Offset() bytes.
  std::span<std::uint8_t> Buffer() { return buffer_; }
  std::int32_t Offset() const { return offset_; }
  std::size_t Capacity() const { return buffer_.size(); }
  std::int32_t MaxLenght() const { return maxLenght_; }

 private:
  std::vector<std::uint8_t> buffer_;
  std::int32_t offset_ = 0;
  std::int32_t lenght_ = 7;
  bool data_ = false;
  std::int32_t maxLenght_;
};

}  // namespace Network::Socket

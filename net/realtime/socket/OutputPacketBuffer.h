#pragma once

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <limits>
#include <optional>
#include <span>
#include <stdexcept>
#include <string_view>
#include <vector>

#include "engine/types/DateTime.h"

namespace Network::Socket {

// A packet being written. The stream starts with the 7 header bytes reserved
// (total length, packet id, check byte) and the payload follows them; values
// are written back to back, integers little-endian. One writer at a time.
class OutputPacketBuffer {
 public:
  static constexpr std::int32_t HeaderLength = 7;
  // The longest text a String16 count can describe.
  static constexpr std::size_t MaxString16Bytes = std::numeric_limits<std::uint16_t>::max();

  // Pre-allocates `len` zero payload bytes after the header; the stack
  // creates every packet with 32.
  explicit OutputPacketBuffer(std::int32_t len = 32);

  std::uint16_t PacketId() const { return packetId_; }
  void PacketId(std::uint16_t value) { packetId_ = value; }
  // The payload length: the highest payload position written so far.
  std::int32_t Lenght() const { return lenght_; }
  // The number of leading bytes of the compiled array that form the packet.
  std::int32_t PacketLenght() const { return lenght_ + HeaderLength; }
  // The write position inside the payload. Moving it back and writing
  // overwrites bytes without changing Lenght.
  std::int32_t offset() const { return position_ - HeaderLength; }
  void offset(std::int32_t value);
  // Whether CompilePacket writes the check byte; no packet of the stack does.
  bool AppendHash() const { return false; }
  static engine::DateTime MinDatetimeValue();

  void WriteByte(std::uint8_t value);
  void WriteUInt16(std::uint16_t value);
  void WriteInt32(std::int32_t value);
  void WriteInt64(std::int64_t value);
  // `count` bytes of `buffer` from `offset`, without a length prefix.
  void Write(std::span<const std::uint8_t> buffer, std::int32_t offset, std::int32_t count);
  // An unsigned 16-bit count of UTF-8 bytes, then the bytes. No text (nullopt)
  // and the empty text both write the count 0. A text longer than 65,535
  // bytes is refused with std::length_error and nothing is written.
  void WriteString16(std::optional<std::string_view> value);
  // The item count as signed 32-bit, then writeAction(buffer, item) for each item in order.
  template <class Range, class Action>
  void WriteCollection(const Range& arr, Action&& writeAction);

  // Writes the header and hands out the stream. The array is at least
  // PacketLenght long (zero padding up to the pre-allocated size follows a
  // short payload); only its first PacketLenght bytes are sent. The buffer is
  // released: any later write throws std::logic_error.
  std::vector<std::uint8_t> CompilePacket();

 private:
  void WriteBytes(const std::uint8_t* bytes, std::size_t count);
  template <class T>
  void WriteFixed(T value);

  std::vector<std::uint8_t> stream_;
  std::int32_t position_ = HeaderLength;
  std::int32_t lenght_ = 0;
  std::uint16_t packetId_ = 0;
  bool released_ = false;
};

template <class Range, class Action>
void OutputPacketBuffer::WriteCollection(const Range& arr, Action&& writeAction) {
  const auto count = static_cast<std::size_t>(std::size(arr));
  if (count > static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max())) {
    throw std::length_error("a collection holds more items than a signed 32-bit count can describe");
  }
  WriteInt32(static_cast<std::int32_t>(count));
  for (const auto& item : arr) writeAction(*this, item);
}

}  // namespace Network::Socket

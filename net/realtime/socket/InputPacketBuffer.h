#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "engine/types/DateTime.h"

namespace Network::Socket {

// A reader over one received packet. It does not copy the bytes: the array
// belongs to whoever built the reader and must outlive it (the transport's
// reader is valid only until the packet's handler returns).
//
// Every read is bounded by the packet's declared total length as well as by
// the array, so bytes of an earlier, longer packet that still sit in a reused
// array are never parsed; a read past the end throws PacketProtocolException
// and leaves the position where it was.
class InputPacketBuffer {
 public:
  static constexpr std::int32_t HeaderLength = 7;

  // An empty stream that is filled with Write and rewound with offset(0),
  // then reads like any other reader (a copy of a payload to keep after the
  // handler returns). It has no header: PacketId is 0.
  InputPacketBuffer();
  // Reads the header of `buf` and leaves the position at the first payload
  // byte. With checkHash the check byte is verified (InvalidPacketHashException).
  // A header shorter than 7 bytes or declaring fewer than 7 throws
  // PacketProtocolException.
  InputPacketBuffer(std::span<const std::uint8_t> buf, bool checkHash);
  // The reader keeps no copy, so it cannot be built over a temporary array.
  InputPacketBuffer(std::vector<std::uint8_t>&& buf, bool checkHash) = delete;

  std::uint16_t PacketId() const { return packetId_; }
  // The total length read from the header (header included).
  std::int32_t lenght() const { return lenght_; }
  // The absolute read position, header included.
  std::int32_t offset() const { return static_cast<std::int32_t>(position_); }
  void offset(std::int32_t value);
  static engine::DateTime MinDatetimeValue();

  std::uint8_t ReadByte();
  std::uint16_t ReadUInt16();
  std::int32_t ReadInt32();
  std::int64_t ReadInt64();
  std::vector<std::uint8_t> Read(std::int32_t len);
  // An unsigned 16-bit count, then that many UTF-8 bytes; the count 0 reads
  // as the empty text.
  std::string ReadString16();
  // `len` bytes decoded as UTF-8; malformed sequences become U+FFFD.
  std::string ReadString16(std::int32_t len);
  // Signed 64-bit ticks after 1970-01-01 00:00:00 UTC; a count outside the
  // representable dates throws std::out_of_range.
  engine::DateTime ReadDateTime();
  // True when (total length + packet id - 7) mod 14 equals the check byte.
  bool CheckHash() const;

  // The unread bytes up to the end of the packet.
  std::span<const std::uint8_t> Remaining() const;
  // Appends at the position; only for a reader made without arguments.
  void Write(std::span<const std::uint8_t> bytes);

 private:
  const std::uint8_t* Data() const { return owns_ ? owned_.data() : view_.data(); }
  std::size_t End() const { return owns_ ? owned_.size() : end_; }
  const std::uint8_t* Take(std::size_t count);

  std::vector<std::uint8_t> owned_;
  std::span<const std::uint8_t> view_;
  bool owns_ = false;
  std::size_t end_ = 0;
  std::size_t position_ = 0;
  std::int32_t lenght_ = 0;
  std::uint16_t packetId_ = 0;
};

}  // namespace Network::Socket

/*
 * Reads a packet through one cursor, position_, over either a received array it only views or a
 * buffer it owns and Write fills. The view constructor checks the header (length at byte 0, id at
 * 4, hash at 6) and leaves the cursor on the payload. The typed reads go through Take, which
 * checks bounds and advances. A viewed array must outlive the reader.
 */
#include "net/realtime/socket/InputPacketBuffer.h"

#include <algorithm>
#include <stdexcept>
#include <string_view>

#include "engine/text/Utf8.h"
#include "net/realtime/socket/InvalidPacketHashException.h"
#include "net/realtime/socket/PacketProtocolException.h"
#include "net/realtime/socket/WireBytes.h"

namespace Network::Socket {

namespace {

// The text as the runtime's UTF-8 decoder would hand it over: valid input is
// kept byte for byte, malformed sequences are replaced.
std::string DecodeUtf8(std::string_view bytes) {
  std::string text;
  text.reserve(bytes.size());
  std::size_t pos = 0;
  while (pos < bytes.size()) {
    const std::size_t start = pos;
    const char32_t c = engine::Utf8::Decode(bytes, pos);
    // Replacement stands for a malformed sequence but also for a genuine U+FFFD, which the
    // three-byte test recognises and copies as valid text. The bytes 41 FF 42 become 41 EF BF BD
    // 42, so the result can outgrow the reserve.
    if (c == engine::Utf8::Replacement && !(pos - start == 3 && bytes.substr(start, 3) == "\xEF\xBF\xBD")) {
      engine::Utf8::Append(text, c);
    } else {
      text.append(bytes.substr(start, pos - start));
    }
  }
  return text;
}

}  // namespace

InputPacketBuffer::InputPacketBuffer() : owns_(true) {}

InputPacketBuffer::InputPacketBuffer(std::span<const std::uint8_t> buf, bool checkHash) : view_(buf) {
  if (buf.size() < static_cast<std::size_t>(HeaderLength)) {
    throw PacketProtocolException("a packet header needs 7 bytes; the array has " + std::to_string(buf.size()));
  }
  lenght_ = WireBytes::Get<std::int32_t>(buf.data());
  packetId_ = WireBytes::Get<std::uint16_t>(buf.data() + 4);
  if (lenght_ < HeaderLength) {
    throw PacketProtocolException("a packet declares " + std::to_string(lenght_) + " bytes, fewer than its header");
  }
  if (checkHash && !CheckHash()) throw InvalidPacketHashException();
  // The array may be longer than the packet or hold just its header: a declared 20 bytes in an
  // array of 1024 ends at 20, in one of 7 at 7, with no payload to read.
  end_ = std::min(buf.size(), static_cast<std::size_t>(lenght_));
  position_ = HeaderLength;
}

engine::DateTime InputPacketBuffer::MinDatetimeValue() { return engine::DateTime::UnixEpoch(); }

void InputPacketBuffer::offset(std::int32_t value) {
  // End() itself is allowed and means nothing is left to read.
  if (value < 0 || static_cast<std::size_t>(value) > End()) {
    throw std::out_of_range("offset: the position lies outside the packet");
  }
  position_ = static_cast<std::size_t>(value);
}

const std::uint8_t* InputPacketBuffer::Take(std::size_t count) {
  // Subtracting avoids the overflow that position_ + count could meet. A failed read leaves the
  // cursor where it was.
  if (count > End() - position_) {
    throw PacketProtocolException("a read of " + std::to_string(count) + " bytes at offset " +
                                  std::to_string(position_) + " runs past the end of the packet (" +
                                  std::to_string(End()) + " bytes)");
  }
  const std::uint8_t* at = Data() + position_;
  position_ += count;
  return at;
}

std::uint8_t InputPacketBuffer::ReadByte() { return *Take(1); }
std::uint16_t InputPacketBuffer::ReadUInt16() { return WireBytes::Get<std::uint16_t>(Take(2)); }
std::int32_t InputPacketBuffer::ReadInt32() { return WireBytes::Get<std::int32_t>(Take(4)); }
std::int64_t InputPacketBuffer::ReadInt64() { return WireBytes::Get<std::int64_t>(Take(8)); }

std::vector<std::uint8_t> InputPacketBuffer::Read(std::int32_t len) {
  if (len < 0) throw std::out_of_range("len: a read cannot take a negative number of bytes");
  // The bounds are checked before the copy is allocated, so an oversized len throws without
  // reserving memory.
  const std::uint8_t* at = Take(static_cast<std::size_t>(len));
  return std::vector<std::uint8_t>(at, at + len);
}

// The prefix counts bytes, not characters; it stays consumed if the text then runs past the end.
std::string InputPacketBuffer::ReadString16() { return ReadString16(ReadUInt16()); }

std::string InputPacketBuffer::ReadString16(std::int32_t len) {
  if (len < 0) throw std::out_of_range("len: a text cannot have a negative length");
  const std::uint8_t* at = Take(static_cast<std::size_t>(len));
  return DecodeUtf8(std::string_view(reinterpret_cast<const char*>(at), static_cast<std::size_t>(len)));
}

engine::DateTime InputPacketBuffer::ReadDateTime() {
  const std::size_t before = position_;
  const std::int64_t ticks = ReadInt64();
  try {
    return MinDatetimeValue().AddTicks(ticks);
  } catch (const std::out_of_range&) {
    // Steps back over the 8 bytes so that the caller can read them another way.
    position_ = before;
    throw std::out_of_range("ticks: " + std::to_string(ticks) + " lies outside the representable dates");
  }
}

bool InputPacketBuffer::CheckHash() const {
  if (owns_) return false;
  // Signed 32-bit arithmetic, wrapping as the sender's would.
  const auto sum = static_cast<std::int32_t>(static_cast<std::uint32_t>(lenght_) + packetId_ - 7u);
  // Length 7 with id 65535 sums to 65535, and 65535 % 14 gives 1, the expected hash byte.
  return sum % 14 == static_cast<std::int32_t>(view_[6]);
}

std::span<const std::uint8_t> InputPacketBuffer::Remaining() const {
  return std::span<const std::uint8_t>(Data() + position_, End() - position_);
}

void InputPacketBuffer::Write(std::span<const std::uint8_t> bytes) {
  if (!owns_) throw std::logic_error("a reader over a received packet is read-only");
  const std::size_t end = position_ + bytes.size();
  // Writing 4 bytes at position 2 of a 5-byte buffer grows it to 6 and overwrites the rest in
  // place. Growth may move the storage, so bytes must not point into this buffer.
  if (end > owned_.size()) owned_.resize(end);
  std::copy(bytes.begin(), bytes.end(), owned_.begin() + static_cast<std::ptrdiff_t>(position_));
  position_ = end;
}

}  // namespace Network::Socket

#include "net/realtime/socket/OutputPacketBuffer.h"

#include <algorithm>
#include <string>

#include "net/realtime/socket/WireBytes.h"

namespace Network::Socket {

OutputPacketBuffer::OutputPacketBuffer(std::int32_t len) {
  if (len < 0) throw std::out_of_range("len: a packet cannot pre-allocate a negative payload");
  stream_.assign(static_cast<std::size_t>(len) + HeaderLength, 0);
}

engine::DateTime OutputPacketBuffer::MinDatetimeValue() { return engine::DateTime::UnixEpoch(); }

void OutputPacketBuffer::offset(std::int32_t value) {
  if (value < 0 || value > std::numeric_limits<std::int32_t>::max() - HeaderLength) {
    throw std::out_of_range("offset: the payload position lies outside a packet");
  }
  position_ = value + HeaderLength;
}

template <class T>
void OutputPacketBuffer::WriteFixed(T value) {
  std::uint8_t scratch[sizeof(T)];
  WireBytes::Put(scratch, value);
  WriteBytes(scratch, sizeof(T));
}

void OutputPacketBuffer::WriteByte(std::uint8_t value) { WriteBytes(&value, 1); }
void OutputPacketBuffer::WriteUInt16(std::uint16_t value) { WriteFixed(value); }
void OutputPacketBuffer::WriteInt32(std::int32_t value) { WriteFixed(value); }
void OutputPacketBuffer::WriteInt64(std::int64_t value) { WriteFixed(value); }

void OutputPacketBuffer::Write(std::span<const std::uint8_t> buffer, std::int32_t offset, std::int32_t count) {
  if (offset < 0 || count < 0 || static_cast<std::size_t>(offset) + static_cast<std::size_t>(count) > buffer.size()) {
    throw std::out_of_range("Write: the range lies outside the buffer");
  }
  WriteBytes(buffer.data() + offset, static_cast<std::size_t>(count));
}

void OutputPacketBuffer::WriteString16(std::optional<std::string_view> value) {
  if (!value) {
    WriteUInt16(0);
    return;
  }
  if (value->size() > MaxString16Bytes) {
    throw std::length_error("String16 holds at most 65535 bytes; the text has " + std::to_string(value->size()));
  }
  WriteUInt16(static_cast<std::uint16_t>(value->size()));
  WriteBytes(reinterpret_cast<const std::uint8_t*>(value->data()), value->size());
}

void OutputPacketBuffer::WriteBytes(const std::uint8_t* bytes, std::size_t count) {
  if (released_) throw std::logic_error("the packet buffer was released by CompilePacket");
  const std::size_t start = static_cast<std::size_t>(position_);
  const std::size_t end = start + count;
  if (end > static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max())) {
    throw std::length_error("a packet cannot exceed 2147483647 bytes");
  }
  if (end > stream_.size()) stream_.resize(end, 0);
  std::copy(bytes, bytes + count, stream_.begin() + static_cast<std::ptrdiff_t>(start));
  position_ = static_cast<std::int32_t>(end);
  lenght_ = std::max(lenght_, position_ - HeaderLength);
}

std::vector<std::uint8_t> OutputPacketBuffer::CompilePacket() {
  if (released_) throw std::logic_error("the packet buffer was released by CompilePacket");
  WireBytes::Put(stream_.data(), PacketLenght());
  WireBytes::Put(stream_.data() + 4, packetId_);
  if (AppendHash()) stream_[6] = static_cast<std::uint8_t>((lenght_ + packetId_) % 14);
  released_ = true;
  position_ = 0;
  return std::move(stream_);
}

}  // namespace Network::Socket

#include "net/realtime/socket/PacketFramer.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "net/realtime/socket/PacketProtocolException.h"
#include "net/realtime/socket/WireBytes.h"

namespace Network::Socket {

namespace {
constexpr std::int32_t kHeaderLength = 7;
}

PacketFramer::PacketFramer(std::int32_t initialSize, std::int32_t maxLenght) : maxLenght_(maxLenght) {
  if (maxLenght < kHeaderLength) throw std::out_of_range("maxLenght: a packet needs at least 7 bytes");
  // The header must always fit, whatever size the options give.
  buffer_.resize(static_cast<std::size_t>(std::clamp(initialSize, kHeaderLength, maxLenght)));
}

std::span<std::uint8_t> PacketFramer::ReceiveWindow() {
  return std::span<std::uint8_t>(buffer_).subspan(static_cast<std::size_t>(offset_),
                                                  static_cast<std::size_t>(lenght_ - offset_));
}

bool PacketFramer::Received(std::size_t count) {
  if (count > static_cast<std::size_t>(lenght_ - offset_)) {
    throw std::logic_error("more bytes received than the receive window holds");
  }
  offset_ += static_cast<std::int32_t>(count);
  return offset_ == lenght_;
}

PacketHeader PacketFramer::AcceptHeader(std::span<const std::uint8_t> plain) {
  if (data_ || offset_ != kHeaderLength || plain.size() < static_cast<std::size_t>(kHeaderLength)) {
    throw std::logic_error("the header is not complete");
  }
  PacketHeader header;
  header.Lenght = WireBytes::Get<std::int32_t>(plain.data());
  header.PacketId = WireBytes::Get<std::uint16_t>(plain.data() + 4);
  if (header.Lenght < kHeaderLength || header.Lenght > maxLenght_) {
    throw PacketProtocolException("packet " + std::to_string(header.PacketId) + " declares " +
                                  std::to_string(header.Lenght) + " bytes; a packet holds 7 to " +
                                  std::to_string(maxLenght_));
  }
  if (buffer_.size() < static_cast<std::size_t>(header.Lenght)) {
    std::size_t size = buffer_.size();
    while (size < static_cast<std::size_t>(header.Lenght)) size *= 2;
    buffer_.resize(std::min(size, static_cast<std::size_t>(maxLenght_)));
  }
  lenght_ = header.Lenght;
  data_ = true;
  return header;
}

void PacketFramer::Reset() {
  data_ = false;
  offset_ = 0;
  lenght_ = kHeaderLength;
}

}  // namespace Network::Socket

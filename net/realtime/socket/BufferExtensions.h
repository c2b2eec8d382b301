#pragma once

#include <string>

#include "data/json/Json.h"
#include "net/realtime/socket/InputPacketBuffer.h"
#include "net/realtime/socket/OutputPacketBuffer.h"
#include "net/realtime/socket/PacketProtocolException.h"

// Structured values on the wire: the JSON text of the value inside a
// String16, written and read by the data layer's JSON writer and reader with
// their default settings, so records travel under their declared field names.
namespace Network::Socket::BufferExtensions {

template <class T>
void WriteJson16(OutputPacketBuffer& buffer, const T& value) {
  buffer.WriteString16(data::json::Serialize(value));
}

// Throws PacketProtocolException when the text is not the JSON form of a T.
template <class T>
T ReadJson16(InputPacketBuffer& packet) {
  const std::string text = packet.ReadString16();
  auto result = data::json::Deserialize<T>(text);
  if (!result.Ok()) throw PacketProtocolException("Json16 value cannot be read: " + result.Error);
  return std::move(result.Value);
}

}  // namespace Network::Socket::BufferExtensions

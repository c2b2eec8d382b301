// Feeds a byte stream, cut into chunks chosen by the input, through the
// receive framing the transport uses, then hands every complete packet to the
// system packet handlers, to the hub's session and invocation packets (over a
// hub connection with handlers of several shapes) or to a handler that reads
// every encoding. The bytes
// of the receive array past the current packet are poisoned while a packet is
// handled, so a read outside the packet is caught; the array must never grow
// past its cap.
#include <sanitizer/asan_interface.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <exception>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/json/Fields.h"
#include "net/realtime/socket/BufferExtensions.h"
#include "net/realtime/socket/ClientOptions.h"
#include "net/realtime/socket/PacketFramer.h"
#include "net/realtime/socket/PacketProtocolException.h"
#include "net/realtime/sulvane/InvokePacket.h"
#include "net/realtime/sulvane/SessionPacket.h"
#include "net/realtime/sulvane/SulvaneHubConnection.h"

namespace {

using namespace Network::Socket;

constexpr std::int32_t kInitialSize = 64;
constexpr std::int32_t kCap = 64 * 1024;

class FuzzClient : public BaseSocketNetworkClient {};

struct FuzzRecord {
  int A = 0;
  std::string B;
  std::optional<std::vector<double>> C;
  std::map<std::string, bool> D;

  static constexpr auto JsonFields() {
    using namespace data::json;
    return Fields(Field<&FuzzRecord::A>("A"), Field<&FuzzRecord::B>("B"), Field<&FuzzRecord::C>("C"),
                  Field<&FuzzRecord::D>("D"));
  }
};

// Reads values in an order the payload itself chooses, until a read fails.
void ReadEveryEncoding(InputPacketBuffer& reader) {
  try {
    for (;;) {
      switch (reader.ReadByte() % 9) {
        case 0: (void)reader.ReadByte(); break;
        case 1: (void)reader.ReadUInt16(); break;
        case 2: (void)reader.ReadInt32(); break;
        case 3: (void)reader.ReadInt64(); break;
        case 4: (void)reader.Read(reader.ReadByte()); break;
        case 5: (void)reader.ReadString16(); break;
        case 6: (void)reader.ReadDateTime(); break;
        case 7: (void)BufferExtensions::ReadJson16<FuzzRecord>(reader); break;
        default: (void)BufferExtensions::ReadJson16<std::vector<std::int64_t>>(reader); break;
      }
    }
  } catch (const std::exception&) {
  }
}

using Network::Sulvane::SulvaneSocketNetworkClient;

// The hub's packets over a connection that never opens a socket: a forced
// stop only changes its state, so every invocation is read and dispatched.
struct HubHarness {
  std::shared_ptr<Network::Sulvane::SulvaneHubConnection> connection =
      Network::Sulvane::SulvaneHubConnection::Create(std::make_shared<Network::Sulvane::SulvaneConnectionOptions>());
  std::shared_ptr<ClientOptions<SulvaneSocketNetworkClient>> options =
      std::make_shared<ClientOptions<SulvaneSocketNetworkClient>>();
  std::shared_ptr<SulvaneSocketNetworkClient> client = std::make_shared<SulvaneSocketNetworkClient>();
  ClientOptions<SulvaneSocketNetworkClient>::HandleMap handles;

  HubHarness() {
    connection->On<>("a", [] {});
    connection->On<int>("a", [](int) {});
    connection->On<FuzzRecord, std::string>("b", [](const FuzzRecord&, const std::string&) {});
    connection->On<std::vector<std::int64_t>, bool, double>("c", [](const auto&, bool, double) {});
    connection->On<std::string, std::string, std::int64_t, std::optional<int>>(
        "d", [](const std::string&, const std::string&, std::int64_t, std::optional<int>) {});
    options->AddPacket(Network::Sulvane::SessionPacket::PacketId,
                       std::make_shared<Network::Sulvane::SessionPacket>(*options, connection));
    options->AddPacket(Network::Sulvane::InvokePacket::PacketId,
                       std::make_shared<Network::Sulvane::InvokePacket>(*options));
    handles = options->GetHandleMap();
    client->connection(connection);
    options->InitializeClient(client);
  }

  bool Dispatch(InputPacketBuffer& reader) {
    const auto found = handles.find(reader.PacketId());
    if (found == handles.end() || reader.PacketId() > 2) return false;
    try {
      found->second(client, reader);
    } catch (const std::exception&) {
    }
    return true;
  }
};

struct Harness {
  std::shared_ptr<ClientOptions<FuzzClient>> options = std::make_shared<ClientOptions<FuzzClient>>();
  ClientOptions<FuzzClient>::HandleMap handles = options->GetHandleMap();
  HubHarness hub;

  void Dispatch(InputPacketBuffer& reader) {
    if (hub.Dispatch(reader)) return;
    const auto client = std::make_shared<FuzzClient>();
    options->InitializeClient(client);
    const auto found = handles.find(reader.PacketId());
    try {
      if (found != handles.end()) {
        found->second(client, reader);
      } else {
        ReadEveryEncoding(reader);
      }
    } catch (const std::exception&) {
    }
    if (const auto keys = client->RecoverySessionKeyArray()) {
      for (const auto& key : *keys) (void)key.size();
    }
  }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static Harness harness;
  if (size == 0) return 0;
  // The first byte seeds the chunk sizes; the rest is the stream.
  std::uint32_t seed = data[0] | 1u;
  const std::uint8_t* stream = data + 1;
  std::size_t left = size - 1;

  PacketFramer framer(kInitialSize, kCap);
  while (left > 0) {
    seed = seed * 1103515245u + 12345u;
    std::size_t chunk = std::min<std::size_t>(left, 1 + (seed >> 16) % 97);
    while (chunk > 0) {
      const auto window = framer.ReceiveWindow();
      const std::size_t count = std::min(chunk, window.size());
      std::copy(stream, stream + count, window.begin());
      stream += count;
      left -= count;
      chunk -= count;
      if (!framer.Received(count)) continue;
      if (framer.ReadingHeader()) {
        try {
          framer.AcceptHeader(framer.Buffer());
        } catch (const PacketProtocolException&) {
          return 0;  // the transport ends such a connection
        }
        if (framer.Capacity() > static_cast<std::size_t>(kCap)) std::abort();
        if (!framer.PacketComplete()) continue;
      }
      auto buffer = framer.Buffer();
      const auto length = static_cast<std::size_t>(framer.Offset());
      framer.Reset();
      ASAN_POISON_MEMORY_REGION(buffer.data() + length, buffer.size() - length);
      {
        InputPacketBuffer reader(buffer, false);
        harness.Dispatch(reader);
      }
      ASAN_UNPOISON_MEMORY_REGION(buffer.data() + length, buffer.size() - length);
    }
  }
  return 0;
}

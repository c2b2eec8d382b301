#pragma once

#include <atomic>
#include <cstdint>
#include <exception>
#include <memory>
#include <mutex>
#include <thread>
#include <unordered_map>
#include <utility>

#include "net/realtime/socket/IBasicLogger.h"
#include "net/realtime/socket/IPacket.h"
#include "net/realtime/socket/IPacketCipher.h"
#include "net/realtime/socket/SocketDelegates.h"
#include "net/realtime/socket/SubscriberList.h"

namespace Network::Socket {

// Socket address families, numbered as the platform's socket layer numbers them.
enum class SocketAddressFamily : std::int32_t { Unspecified = 0, InterNetwork = 2, InterNetworkV6 = 23 };
// Socket protocols; 0 lets the transport choose TCP.
enum class SocketProtocolType : std::int32_t { Unspecified = 0, Tcp = 6 };

template <class TClient = void>
class CoreOptions;

// The connection-independent settings of a socket connection. An options
// object is built once per connection setup and shared (std::shared_ptr)
// with the transport that uses it. Any thread may read and write them; the
// transport reads them when it connects.
template <>
class CoreOptions<void> : public std::enable_shared_from_this<CoreOptions<void>> {
 public:
  static constexpr std::int32_t DefaultReceiveBufferSize = 1024;
  // Received packets declaring a larger total length end the connection.
  static constexpr std::int32_t DefaultMaxPacketLength = 4 * 1024 * 1024;

  CoreOptions() = default;
  virtual ~CoreOptions() = default;
  CoreOptions(const CoreOptions&) = delete;
  CoreOptions& operator=(const CoreOptions&) = delete;

  // Unspecified: the transport takes the family of the address it connects to.
  SocketAddressFamily AddressFamily() const { return addressFamily_.load(); }
  void AddressFamily(SocketAddressFamily value) { addressFamily_.store(value); }
  SocketProtocolType ProtocolType() const { return protocolType_.load(); }
  void ProtocolType(SocketProtocolType value) { protocolType_.store(value); }
  // The initial size of the receive array and the socket's receive buffer size.
  std::int32_t ReceiveBufferSize() const { return receiveBufferSize_.load(); }
  void ReceiveBufferSize(std::int32_t value) { receiveBufferSize_.store(value); }
  // The largest total length (header included) a received packet may declare.
  std::int32_t MaxPacketLength() const { return maxPacketLength_.load(); }
  void MaxPacketLength(std::int32_t value) { maxPacketLength_.store(value); }

  // Cipher prototypes; each connection takes clones. None means pass-through.
  std::shared_ptr<IPacketCipher> inputCipher() const;
  void inputCipher(std::shared_ptr<IPacketCipher> value);
  std::shared_ptr<IPacketCipher> outputCipher() const;
  void outputCipher(std::shared_ptr<IPacketCipher> value);

  std::shared_ptr<IBasicLogger> HelperLogger() const;
  void HelperLogger(std::shared_ptr<IBasicLogger> value);

 private:
  mutable std::mutex mutex_;
  std::atomic<SocketAddressFamily> addressFamily_{SocketAddressFamily::Unspecified};
  std::atomic<SocketProtocolType> protocolType_{SocketProtocolType::Unspecified};
  std::atomic<std::int32_t> receiveBufferSize_{DefaultReceiveBufferSize};
  std::atomic<std::int32_t> maxPacketLength_{DefaultMaxPacketLength};
  std::shared_ptr<IPacketCipher> inputCipher_;
  std::shared_ptr<IPacketCipher> outputCipher_;
  std::shared_ptr<IBasicLogger> helperLogger_;
};

// The options of a connection whose client data is TClient: the handler
// registry by packet id and the connection events.
template <class TClient>
class CoreOptions : public CoreOptions<> {
 public:
  using PacketMap = std::unordered_map<std::uint16_t, std::shared_ptr<IPacket<TClient>>>;
  using HandleMap = std::unordered_map<std::uint16_t, PacketHandle<TClient>>;

  // False, with nothing changed, when the id already has a handler.
  bool AddPacket(std::uint16_t packetId, std::shared_ptr<IPacket<TClient>> packet) {
    if (!packet) return false;
    std::lock_guard lock(registryMutex_);
    if (packets_.count(packetId) != 0) return false;
    handles_.emplace(packetId, [packet](const std::shared_ptr<TClient>& client, InputPacketBuffer& data) {
      packet->Receive(client, data);
    });
    packets_.emplace(packetId, std::move(packet));
    return true;
  }

  PacketMap Packets() const {
    std::lock_guard lock(registryMutex_);
    return packets_;
  }
  // A copy of the handler map. The transport takes one when its receive loop
  // starts, so handlers added later take effect at the next connection.
  HandleMap GetHandleMap() const {
    std::lock_guard lock(registryMutex_);
    return handles_;
  }

  SubscriberList<void(const std::exception&, const std::shared_ptr<TClient>&)> OnExceptionEvent;
  SubscriberList<void(const std::shared_ptr<TClient>&)> OnClientConnectEvent;
  SubscriberList<void(const std::shared_ptr<TClient>&)> OnClientDisconnectEvent;
  // Optional asynchronous handlers; set before connecting, if at all.
  ClientConnectAsync<TClient> OnClientConnectAsyncEvent;
  ClientDisconnectAsync<TClient> OnClientDisconnectAsyncEvent;

  // Each runs on the caller's thread; a subscriber's error goes to the caller.
  void RunException(const std::exception& ex, const std::shared_ptr<TClient>& client) {
    OnExceptionEvent.Invoke(ex, client);
  }

  // Then waits for the asynchronous connect handler's task to complete.
  void RunClientConnect(const std::shared_ptr<TClient>& client) {
    OnClientConnectEvent.Invoke(client);
    if (OnClientConnectAsyncEvent) {
      auto task = OnClientConnectAsyncEvent(client);
      if (task.valid()) task.get();
    }
  }

  // Then starts the asynchronous disconnect handler on a worker thread and
  // waits only until it has returned its task, not for the task itself.
  void RunClientDisconnect(const std::shared_ptr<TClient>& client) {
    OnClientDisconnectEvent.Invoke(client);
    if (OnClientDisconnectAsyncEvent) {
      std::future<void> task;
      std::exception_ptr error;
      std::thread worker([&] {
        try {
          task = OnClientDisconnectAsyncEvent(client);
        } catch (...) {
          error = std::current_exception();
        }
      });
      worker.join();
      if (error) std::rethrow_exception(error);
    }
  }

 private:
  mutable std::mutex registryMutex_;
  PacketMap packets_;
  HandleMap handles_;
};

}  // namespace Network::Socket

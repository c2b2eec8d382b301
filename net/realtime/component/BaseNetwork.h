#pragma once

#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Handle.h"
#include "engine/log/Log.h"
#include "net/realtime/ThreadHelper.h"
#include "net/realtime/component/AsyncFlag.h"
#include "net/realtime/component/MainThreadClient.h"
#include "net/realtime/component/MainThreadClientOptions.h"
#include "net/realtime/socket/PacketNoneCipher.h"
#include "net/realtime/socket/SubscriberList.h"

namespace Network::Socket {

// A scene component that owns one socket client connection to a game server:
// it configures the connection from its settings, starts it when created and
// delivers everything the stack reports on the main thread. T is the
// connection's client data type. A subclass names itself through ClientType
// and registers its packet handlers in LoadPackets.
template <class T>
class BaseNetwork : public engine::Component {
 public:
  using ClientDisconnectHandler = std::function<void(const std::shared_ptr<T>&)>;
  static constexpr std::int32_t ConnectTimeout = 8000;
  static constexpr std::int32_t DefaultReceiveBufferSize = 81960;
  static constexpr const char* LoopbackAddress = "127.0.0.1";

  bool Enabled = true;
  bool LocalServer = false;
  bool DevServer = false;
  // Deployment settings: the server used when neither flag is set, and the
  // development server.
  std::string IpAddress;
  std::string DevIpAddress;
  std::int32_t Port = 4625;
  // Given to the transport, which sends it and copies it into each new client data.
  std::int64_t Version = 0;
  bool LogEnabled = false;
  bool InitializeOnAwake = true;
  bool ConnectOnAwake = false;
  std::shared_ptr<MainThread::ClientOptions<T>> SocketOptions;
  std::shared_ptr<MainThread::Client<T>> NetworkClient;

  BaseNetwork() : SocketOptions(std::make_shared<MainThread::ClientOptions<T>>()) {
    SocketOptions->ReceiveBufferSize(DefaultReceiveBufferSize);
    SocketOptions->AddressFamily(SocketAddressFamily::InterNetwork);
    SocketOptions->ProtocolType(SocketProtocolType::Tcp);
    SocketOptions->inputCipher(std::make_shared<PacketNoneCipher>());
    SocketOptions->outputCipher(std::make_shared<PacketNoneCipher>());
  }

  virtual std::string ClientType() const { return {}; }

  // Blocks the calling thread for up to 8000 ms; true when connected in time.
  bool Connect() { return NetworkClient && NetworkClient->Connect(ConnectTimeout); }
  AsyncFlag ConnectAsync(std::string ip, std::int32_t port) {
    if (!NetworkClient) return AsyncFlag::FromValue(false);
    return AsyncFlag(NetworkClient->ConnectAsync(std::move(ip), port, ConnectTimeout));
  }
  AsyncFlag ConnectAsync() {
    if (!NetworkClient) return AsyncFlag::FromValue(false);
    return AsyncFlag(NetworkClient->ConnectAsync(ConnectTimeout));
  }
  bool GetConnectionState() const { return NetworkClient && NetworkClient->GetState(); }
  // Does nothing while not connected. The options' listeners hear the
  // disconnect on the main thread; with disconnectEventCall the component's
  // own listeners are called once after them, with the client data.
  void Disconnect(bool disconnectEventCall) {
    if (!GetConnectionState()) return;
    const auto client = SocketOptions->ClientData();
    NetworkClient->Disconnect();
    if (disconnectEventCall) {
      ThreadHelper::InvokeOnMain([self = engine::Handle<BaseNetwork>(this), client] {
        if (self) self->ownDisconnectListeners_.Invoke(client);
      });
    }
  }

  SubscriptionToken AddOnExtensionEvent(ExceptionHandle<T> handler) {
    return SocketOptions->OnExceptionEvent.Subscribe(std::move(handler));
  }
  bool RemoveOnExtensionEvent(SubscriptionToken token) { return SocketOptions->OnExceptionEvent.Unsubscribe(token); }
  SubscriptionToken AddOnClientConnectEvent(ClientConnect<T> handler) {
    return SocketOptions->OnClientConnectEvent.Subscribe(std::move(handler));
  }
  bool RemoveOnClientConnectEvent(SubscriptionToken token) {
    return SocketOptions->OnClientConnectEvent.Unsubscribe(token);
  }
  // The component's own list: only disconnects it was asked for with the event call.
  SubscriptionToken AddOnClientDisconnectEvent(ClientDisconnectHandler handler) {
    return ownDisconnectListeners_.Subscribe(std::move(handler));
  }
  bool RemoveOnClientDisconnectEvent(SubscriptionToken token) { return ownDisconnectListeners_.Unsubscribe(token); }
  SubscriptionToken AddOnRecoverySessionEvent(std::function<void(std::int32_t, bool)> handler) {
    return SocketOptions->OnReconnectEvent.Subscribe(std::move(handler));
  }
  bool RemoveOnRecoverySessionEvent(SubscriptionToken token) { return SocketOptions->OnReconnectEvent.Unsubscribe(token); }

 protected:
  void Awake() override {
    if (InitializeOnAwake) StartCoroutine(StartClient());
  }

  virtual void NetworkClient_OnSendPacket(TCPClient<T>& client, std::uint16_t pid, std::int32_t len,
                                          const std::string& stackTrace) {
    (void)client;
    (void)stackTrace;
    if (LogEnabled) engine::Log::Info("{} packet send pid:{} len:{}", ClientType(), pid, len);
  }
  virtual void NetworkClient_OnReceivePacket(TCPClient<T>& client, std::uint16_t pid, std::int32_t len) {
    (void)client;
    if (LogEnabled) engine::Log::Info("{} packet receive pid:{} len:{}", ClientType(), pid, len);
  }
  virtual void LoadPackets() {}
  virtual void SocketOptions_OnExtensionEvent(const std::exception& ex, const std::shared_ptr<T>& client) {
    (void)client;
    ThreadHelper::InvokeOnMain([text = std::string(ex.what())] { engine::Log::Error(text); });
  }
  virtual void SocketOptions_OnClientConnectEvent(const std::shared_ptr<T>& client) {
    (void)client;
    engine::Log::Info(ClientType() + " server connected");
  }
  virtual void SocketOptions_OnClientDisconnectEvent(const std::shared_ptr<T>& client) {
    (void)client;
    engine::Log::Error(ClientType() + " server connection lost");
  }
  void OnApplicationQuit() override {
    if (const auto transport = SocketOptions->NetworkClient()) {
      transport->Disconnect();
      SocketOptions->InitializeClient(nullptr);
    }
  }

  // Creates the transport on the first call (and connects it with
  // ConnectOnAwake); later calls connect a transport that is not connected.
  engine::Coroutine StartClient() {
    if (NetworkClient) {
      if (!NetworkClient->GetState()) Connect();
      co_return;
    }
    LoadPackets();
    SocketOptions->IpAddress(LocalServer ? std::string(LoopbackAddress) : DevServer ? DevIpAddress : IpAddress);
    SocketOptions->Port(Port);
    const engine::Handle<BaseNetwork> self(this);
    SocketOptions->OnClientConnectEvent.Subscribe([self](const std::shared_ptr<T>& client) {
      if (self) self->SocketOptions_OnClientConnectEvent(client);
    });
    SocketOptions->OnClientDisconnectEvent.Subscribe([self](const std::shared_ptr<T>& client) {
      if (self) self->SocketOptions_OnClientDisconnectEvent(client);
    });
    SocketOptions->OnExceptionEvent.Subscribe([self](const std::exception& ex, const std::shared_ptr<T>& client) {
      if (self) self->SocketOptions_OnExtensionEvent(ex, client);
    });
    NetworkClient = std::make_shared<MainThread::Client<T>>(SocketOptions);
    NetworkClient->Version(Version);
    NetworkClient->OnReceivePacket.Subscribe([self](TCPClient<T>& client, std::uint16_t pid, std::int32_t len) {
      auto parent = std::static_pointer_cast<TCPClient<T>>(client.shared_from_this());
      ThreadHelper::InvokeOnMain([self, parent, pid, len] {
        if (self) self->NetworkClient_OnReceivePacket(*parent, pid, len);
      });
    });
    NetworkClient->OnSendPacket.Subscribe(
        [self](TCPClient<T>& client, std::uint16_t pid, std::int32_t len, const std::string& stackTrace) {
          auto parent = std::static_pointer_cast<TCPClient<T>>(client.shared_from_this());
          ThreadHelper::InvokeOnMain([self, parent, pid, len, stackTrace] {
            if (self) self->NetworkClient_OnSendPacket(*parent, pid, len, stackTrace);
          });
        });
    if (ConnectOnAwake) co_await ConnectAsync();
  }

 private:
  SubscriberList<void(const std::shared_ptr<T>&)> ownDisconnectListeners_;
};

}  // namespace Network::Socket

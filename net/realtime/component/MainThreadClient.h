/*
 * Reposts the transport's send and receive notifications through ThreadHelper, so the packet
 * subscribers are called on the main thread. Each posted action holds a shared pointer to the
 * client, which keeps it alive until the action has run.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "net/realtime/ThreadHelper.h"
#include "net/realtime/component/MainThreadClientOptions.h"
#include "net/realtime/socket/TCPNetworkClient.h"

namespace Network::Socket::MainThread {

// The TCP transport whose packet diagnostics (and the client data's time of
// the last received packet) happen on the main thread.
template <class TClient>
class Client : public TCPNetworkClient<TClient, MainThread::ClientOptions<TClient>> {
  using Base = TCPNetworkClient<TClient, MainThread::ClientOptions<TClient>>;

 public:
  explicit Client(std::shared_ptr<MainThread::ClientOptions<TClient>> options) : Base(std::move(options)) {}

 protected:
  void OnSend(const OutputPacketBuffer& rbuff, const std::string& stackTrace) override {
    // The id and length are read now, so the action doesn't depend on the buffer still existing
    // later.
    ThreadHelper::InvokeOnMain([self = Self(), pid = rbuff.PacketId(), len = rbuff.PacketLenght(), stackTrace] {
      if (self->OnSendPacket.HasSubscribers()) self->OnSendPacket.Invoke(self->GetParent(), pid, len, stackTrace);
    });
  }
  void OnReceive(std::uint16_t pid, std::int32_t len) override {
    ThreadHelper::InvokeOnMain([self = Self(), pid, len] { self->BaseReceive(pid, len); });
  }

 private:
  std::shared_ptr<Client> Self() { return std::static_pointer_cast<Client>(this->shared_from_this()); }
  // The qualified call skips virtual dispatch; calling OnReceive from the posted action would only
  // post again, without end.
  void BaseReceive(std::uint16_t pid, std::int32_t len) { Base::OnReceive(pid, len); }
};

}  // namespace Network::Socket::MainThread

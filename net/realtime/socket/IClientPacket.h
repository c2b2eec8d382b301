#pragma once

#include <memory>

#include "net/realtime/socket/IPacket.h"

namespace Network::Socket {

template <class TClient>
class ClientOptions;

// The base of application packet handlers: a handler belongs to the options
// it was built with (they own it and outlive it) and reads their current
// client data. Override either Receive; the core one calls the short one.
template <class TClient>
class IClientPacket : public IPacket<TClient> {
 public:
  explicit IClientPacket(ClientOptions<TClient>& options) : options_(options) {}

  ClientOptions<TClient>& Options() const { return options_; }
  std::shared_ptr<TClient> Client() const { return options_.ClientData(); }

  void Receive(const std::shared_ptr<TClient>& /*client*/, InputPacketBuffer& data) override { Receive(data); }
  virtual void Receive(InputPacketBuffer& /*data*/) {}

 private:
  ClientOptions<TClient>& options_;
};

}  // namespace Network::Socket

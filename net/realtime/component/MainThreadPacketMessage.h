#pragma once

#include <memory>

#include "net/realtime/ThreadHelper.h"
#include "net/realtime/socket/ClientOptions.h"
#include "net/realtime/socket/IPacketMessage.h"

namespace Network::Socket::MainThread {

template <class TClient, class RDType = void>
class IPacketMessage;

// A packet message whose receive handler runs on the main thread. The
// options own their handlers, so holding the options keeps this alive.
template <class TClient>
class IPacketMessage<TClient, void> : public Socket::IPacketMessage<TClient> {
 public:
  using Socket::IPacketMessage<TClient>::IPacketMessage;

  void InvokeEvent() override {
    ThreadHelper::InvokeOnMain([options = this->Options().shared_from_this(), self = this] {
      (void)options;
      self->Socket::IPacketMessage<TClient>::InvokeEvent();
    });
  }
};

// A packet message whose subscribers get each decoded value on the main thread.
template <class TClient, class RDType>
class IPacketMessage : public Socket::IPacketMessage<TClient, RDType> {
 public:
  using Socket::IPacketMessage<TClient, RDType>::IPacketMessage;

  void InvokeEvent(const RDType& data) override {
    ThreadHelper::InvokeOnMain([options = this->Options().shared_from_this(), self = this, data] {
      (void)options;
      self->Socket::IPacketMessage<TClient, RDType>::InvokeEvent(data);
    });
  }
};

}  // namespace Network::Socket::MainThread

#pragma once

#include <functional>

#include "net/realtime/socket/IClientPacket.h"
#include "net/realtime/socket/SubscriberList.h"

namespace Network::Socket {

template <class TClient, class RDType = void>
class IPacketMessage;

// A packet handler that announces each received message to one optional
// handler without arguments. Set the handler before connecting.
template <class TClient>
class IPacketMessage<TClient, void> : public IClientPacket<TClient> {
 public:
  using IClientPacket<TClient>::IClientPacket;

  std::function<void()> OnReceiveEvent;

  virtual void InvokeEvent() {
    if (OnReceiveEvent) OnReceiveEvent();
  }
};

// A packet handler that hands each decoded value to its subscribers; the
// list may change from any thread.
template <class TClient, class RDType>
class IPacketMessage : public IClientPacket<TClient> {
 public:
  using OnReceiveEventHandle = std::function<void(const RDType& value)>;
  using IClientPacket<TClient>::IClientPacket;

  virtual SubscriptionToken SubscribeReceive(OnReceiveEventHandle handler) {
    return OnReceiveEvent.Subscribe(std::move(handler));
  }
  virtual bool UnsubscribeReceive(SubscriptionToken token) { return OnReceiveEvent.Unsubscribe(token); }
  virtual void InvokeEvent(const RDType& data) { OnReceiveEvent.Invoke(data); }

 protected:
  SubscriberList<void(const RDType&)> OnReceiveEvent;
};

}  // namespace Network::Socket

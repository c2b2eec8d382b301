#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>

#include "net/realtime/socket/CoreOptions.h"
#include "net/realtime/socket/SubscriberList.h"
#include "net/realtime/socket/TcpClientCore.h"

namespace Network::Socket {

// The transport bound to the client data type: dispatch of received packets
// by id through this connection's copy of the handler map, and the
// diagnostic events. TParent is the concrete transport reported to them.
template <class TClient, class TParent>
class BaseTcpClient : public TcpClientCore {
 public:
  using HandleMap = typename CoreOptions<TClient>::HandleMap;

  // Raised for every received header, on the receive thread.
  SubscriberList<void(TParent&, std::uint16_t, std::int32_t)> OnReceivePacket;
  // Raised for every packet handed to Send, on the sender's thread, with its stack trace.
  SubscriberList<void(TParent&, std::uint16_t, std::int32_t, const std::string&)> OnSendPacket;

  virtual TParent& GetParent() = 0;
  virtual std::shared_ptr<TClient> GetUserData() const = 0;

 protected:
  explicit BaseTcpClient(std::shared_ptr<CoreOptions<TClient>> options) : options_(std::move(options)) {}

  const std::shared_ptr<CoreOptions<TClient>>& options() const { return options_; }

  void OnSend(const OutputPacketBuffer& rbuff, const std::string& stackTrace) override {
    if (OnSendPacket.HasSubscribers()) OnSendPacket.Invoke(GetParent(), rbuff.PacketId(), rbuff.PacketLenght(), stackTrace);
  }
  bool WantsSendStackTrace() const override { return OnSendPacket.HasSubscribers(); }
  void OnReceive(std::uint16_t pid, std::int32_t len) override {
    if (OnReceivePacket.HasSubscribers()) OnReceivePacket.Invoke(GetParent(), pid, len);
  }

  void PrepareDispatch() override {
    auto handles = std::make_shared<const HandleMap>(options_->GetHandleMap());
    std::lock_guard lock(handlesMutex_);
    PacketHandles = std::move(handles);
  }

  // A packet id without a handler is an error like any handler's.
  void DispatchPacket(InputPacketBuffer& reader) override {
    std::shared_ptr<const HandleMap> handles;
    {
      std::lock_guard lock(handlesMutex_);
      handles = PacketHandles;
    }
    const auto missing = [&] {
      return std::out_of_range("no handler is registered for packet " + std::to_string(reader.PacketId()));
    };
    if (!handles) throw missing();
    const auto found = handles->find(reader.PacketId());
    if (found == handles->end()) throw missing();
    found->second(GetUserData(), reader);
  }

  // This connection's handler map, copied when its receive loop started.
  std::shared_ptr<const HandleMap> PacketHandles;

 private:
  std::shared_ptr<CoreOptions<TClient>> options_;
  std::mutex handlesMutex_;
};

}  // namespace Network::Socket

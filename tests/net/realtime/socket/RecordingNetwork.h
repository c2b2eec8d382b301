#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <vector>

#include "net/realtime/socket/IClient.h"
#include "net/realtime/socket/OutputPacketBuffer.h"

namespace socket_test {

// A transport that keeps what is sent to it: the bytes a real transport
// would put on the wire. An optional hook runs inside each Send.
class RecordingNetwork : public Network::Socket::IClient {
 public:
  using Bytes = std::vector<std::uint8_t>;

  void Send(Network::Socket::OutputPacketBuffer&& packet) override {
    const auto length = static_cast<std::size_t>(packet.PacketLenght());
    auto compiled = packet.CompilePacket();
    compiled.resize(length);
    std::function<void(const Bytes&)> hook;
    {
      std::lock_guard lock(mutex_);
      sent_.push_back(compiled);
      hook = onSend_;
      changed_.notify_all();
    }
    if (hook) hook(compiled);
  }
  void Disconnect() override {
    std::lock_guard lock(mutex_);
    connected_ = false;
  }
  bool GetState() const override {
    std::lock_guard lock(mutex_);
    return connected_;
  }

  void OnSend(std::function<void(const Bytes&)> hook) {
    std::lock_guard lock(mutex_);
    onSend_ = std::move(hook);
  }
  std::vector<Bytes> Sent() const {
    std::lock_guard lock(mutex_);
    return sent_;
  }
  bool WaitForSent(std::size_t count, std::chrono::milliseconds wait = std::chrono::seconds(20)) const {
    std::unique_lock lock(mutex_);
    return changed_.wait_for(lock, wait, [&] { return sent_.size() >= count; });
  }

 private:
  mutable std::mutex mutex_;
  mutable std::condition_variable changed_;
  std::vector<Bytes> sent_;
  std::function<void(const Bytes&)> onSend_;
  bool connected_ = true;
};

}  // namespace socket_test

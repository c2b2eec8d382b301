#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

#include "engine/threading/ManualResetSignal.h"
#include "engine/types/TimeSpan.h"
#include "net/realtime/socket/INetworkClient.h"

namespace Network::Socket {

// The client data of the client layer: the alive check, the server clock
// offset and the waiting-packet queue. Subclasses must be creatable without
// arguments; a subclass may shorten AliveCheckTimeOut in its constructor.
class BaseSocketNetworkClient : public INetworkClient {
 public:
  static constexpr std::uint16_t PingPacketId = 65535;

  BaseSocketNetworkClient() = default;
  // Stops a running alive checker.
  ~BaseSocketNetworkClient() override;

  // Hands the packet to the transport; dropped when there is none.
  void Send(OutputPacketBuffer&& packet);

  std::vector<std::vector<std::uint8_t>> GetWaitPackets() { return TakeWaitPackets(); }
  void ClearWaitPacketBuffer() { (void)TakeWaitPackets(); }

  // Starts (true) and stops (false) the alive check. Writing the value it
  // already has does nothing; enabling it again replaces a checker that may
  // still be running, so one checker runs at a time.
  bool PingPongEnabled() const { return pingPongEnabled_.load(); }
  void PingPongEnabled(bool value);

  // One pass of the alive check, on the caller's thread. A connection that
  // received a packet within AliveCheckTimeOut counts as alive. Otherwise,
  // unless a ping is outstanding, it sends one (packet 65535, no payload)
  // and waits up to AliveCheckTimeOut for the answer: AliveState tells
  // whether it came. A ping whose wait ran out is given up, so the next
  // quiet pass sends a new one.
  void RequestPing();
  // The answer to the outstanding ping arrived.
  void PongProcess() { aliveLocker_.Set(); }
  // True while a ping waits for its answer.
  bool PingOutstanding() const { return !aliveLocker_.IsSet(); }

  // The client's clock minus the server's, from the last time packet.
  engine::TimeSpan ServerDateTimeOffset() const { return engine::TimeSpan(serverOffsetTicks_.load()); }
  void ServerDateTimeOffset(engine::TimeSpan value) { serverOffsetTicks_.store(value.Ticks()); }

 private:
  static void RunChecker(std::weak_ptr<INetworkClient> self, std::shared_ptr<engine::ManualResetSignal> cancelled);
  bool KeepChecking(const engine::ManualResetSignal& cancelled) const;

  std::mutex pingMutex_;
  std::atomic<bool> pingPongEnabled_{false};
  // Set when the running checker is to end; each checker has its own.
  std::shared_ptr<engine::ManualResetSignal> pingPongTokenSource_;
  // Set while no ping is outstanding.
  engine::ManualResetSignal aliveLocker_{true};
  std::atomic<std::int64_t> serverOffsetTicks_{0};
};

}  // namespace Network::Socket

/*
 * Keeps watch on a connection from a detached thread that waits one period, confirms the check is
 * still wanted and makes one ping pass. That pass blocks until PongProcess, called from another
 * thread, sets aliveLocker_ or the timeout runs out. pingMutex_ covers replacing the cancellation
 * signal and claiming the ping, but is not held while sending or waiting.
 */
#include "net/realtime/socket/BaseSocketNetworkClient.h"

#include <algorithm>
#include <chrono>
#include <exception>
#include <thread>

#include "engine/log/Log.h"

namespace Network::Socket {

namespace {

std::chrono::milliseconds Milliseconds(std::int32_t value) { return std::chrono::milliseconds(std::max(0, value)); }

}  // namespace

BaseSocketNetworkClient::~BaseSocketNetworkClient() {
  std::lock_guard lock(pingMutex_);
  if (pingPongTokenSource_) pingPongTokenSource_->Set();
}

void BaseSocketNetworkClient::Send(OutputPacketBuffer&& packet) {
  if (auto network = Network()) network->Send(std::move(packet));
}

void BaseSocketNetworkClient::PingPongEnabled(bool value) {
  std::lock_guard lock(pingMutex_);
  // Switching off only stores false here; the checker notices in KeepChecking after its current
  // wait.
  if (pingPongEnabled_.exchange(value) == value || !value) return;
  // A checker still waiting after a quick off and on would see the flag true again, so its own
  // signal must end it.
  if (pingPongTokenSource_) pingPongTokenSource_->Set();
  pingPongTokenSource_ = std::make_shared<engine::ManualResetSignal>();
  // The checker holds the client data only during a pass, so dropping the
  // client data ends it; it never outlives its cancellation signal.
  std::thread(&BaseSocketNetworkClient::RunChecker, weak_from_this(), pingPongTokenSource_).detach();
}

bool BaseSocketNetworkClient::KeepChecking(const engine::ManualResetSignal& cancelled) const {
  if (cancelled.IsSet() || !pingPongEnabled_.load()) return false;
  const auto network = Network();
  return network && network->GetState();
}

void BaseSocketNetworkClient::RunChecker(std::weak_ptr<INetworkClient> self,
                                         std::shared_ptr<engine::ManualResetSignal> cancelled) {
  // Read anew for each wait, so a changed timeout applies from the next round; an expired client
  // gives 0.
  const auto period = [&self] {
    const auto client = self.lock();
    return client ? Milliseconds(client->AliveCheckTimeOut()) : std::chrono::milliseconds(0);
  };
  if (cancelled->WaitFor(period())) return;
  for (;;) {
    {
      const auto client = std::static_pointer_cast<BaseSocketNetworkClient>(self.lock());
      if (!client || !client->KeepChecking(*cancelled)) return;
      try {
        client->RequestPing();
      } catch (const std::exception& error) {
        engine::Log::Error("Socket alive check failed: {}", error.what());
        return;
      }
    }
    if (cancelled->WaitFor(period())) return;
  }
}

void BaseSocketNetworkClient::RequestPing() {
  const std::int32_t timeout = AliveCheckTimeOut();
  const auto last = LastReceiveMessage();
  // With a timeout of 5000, a packet received 3 seconds ago is newer than the limit, so no ping is
  // sent.
  if (last && *last > engine::DateTime::UtcNow() - engine::TimeSpan::FromMilliseconds(timeout)) {
    AliveState(true);
    return;
  }
  {
    std::lock_guard lock(pingMutex_);
    // Test and reset share one lock, so two simultaneous callers cannot both send a ping.
    if (!aliveLocker_.IsSet()) return;
    aliveLocker_.Reset();
  }
  try {
    OutputPacketBuffer ping(32);
    ping.PacketId(PingPacketId);
    Send(std::move(ping));
  } catch (...) {
    // Without this, a failed send would leave the ping outstanding and later quiet passes would
    // return early.
    aliveLocker_.Set();
    throw;
  }
  const bool answered = aliveLocker_.WaitFor(Milliseconds(timeout));
  if (!answered) aliveLocker_.Set();
  AliveState(answered);
}

}  // namespace Network::Socket

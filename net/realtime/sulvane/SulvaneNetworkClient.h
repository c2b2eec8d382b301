#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <exception>
#include <memory>
#include <mutex>
#include <string>

#include "net/realtime/socket/ClientOptions.h"
#include "net/realtime/socket/SubscriberList.h"
#include "net/realtime/socket/TCPNetworkClient.h"
#include "net/realtime/sulvane/SulvaneRequestResult.h"
#include "net/realtime/sulvane/SulvaneSocketNetworkClient.h"

namespace Network::Sulvane {

class SulvaneHubConnection;

// The bridge between one hub connection and the TCP transport: at every
// start it resolves the socket endpoint of the handshake reply, builds fresh
// socket options with the hub packets and a transport over them, connects
// and signs in with the session packet; it also runs the automatic
// reconnection cycle. Its handlers run on the transport's threads.
class SulvaneNetworkClient : public std::enable_shared_from_this<SulvaneNetworkClient> {
 public:
  using Options = Socket::ClientOptions<SulvaneSocketNetworkClient>;
  using Transport = Socket::TCPNetworkClient<SulvaneSocketNetworkClient>;

  explicit SulvaneNetworkClient(std::weak_ptr<SulvaneHubConnection> connection);

  // Connects to the endpoint of the reply within the hub connection's
  // ConnectionTimeout; true when the socket connected. Throws when the reply
  // names no host and port, a host other than the handshake's own or an
  // allowed one, or a host without an address ("dns for ... not found").
  bool InitializeClient(const SulvaneRequestResult& data, const std::string& handshakeUrl);
  // A lost connection may be re-established: a socket connection was made,
  // the hub connection was not force-stopped and it has a retry policy.
  bool CanReconnection() const;

  std::shared_ptr<Transport> Client() const;
  std::shared_ptr<Options> ClientOptions() const;
  bool TransportConnected() const;
  std::int32_t RetryCount() const { return retryCount_.load(); }
  void ResetRetryCount() { retryCount_.store(0); }
  bool SuccessConnected() const { return successConnected_.load(); }
  // Ends the wait of a running reconnection cycle early (after a forced stop).
  void WakeCycle();

  Socket::SubscriberList<void(const std::exception&, const std::shared_ptr<SulvaneSocketNetworkClient>&)>
      OnException;

 private:
  void OnConnect(const std::shared_ptr<SulvaneSocketNetworkClient>& client);
  void OnDisconnect(const std::shared_ptr<SulvaneSocketNetworkClient>& client);
  void OnError(const std::exception& ex, const std::shared_ptr<SulvaneSocketNetworkClient>& client);
  void RunCycle(std::chrono::milliseconds delay);
  void EndConnection(SulvaneHubConnection& connection);

  std::weak_ptr<SulvaneHubConnection> connection_;
  mutable std::mutex mutex_;
  std::shared_ptr<Options> clientOptions_;
  std::shared_ptr<Transport> client_;
  std::atomic<std::int32_t> retryCount_{0};
  std::atomic<bool> successConnected_{false};
  std::atomic<bool> cycleRunning_{false};
  std::mutex cycleMutex_;
  std::condition_variable cycleWake_;
  std::uint64_t wakeCount_ = 0;
};

}  // namespace Network::Sulvane

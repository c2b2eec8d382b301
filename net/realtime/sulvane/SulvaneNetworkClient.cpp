/*
 * Opens the socket that a handshake reply names and decides what happens when it is lost.
 * InitializeClient checks the endpoint, builds a transport and connects it; OnConnect then sends
 * the session packet, and OnDisconnect either ends the connection or starts a RunCycle thread,
 * which calls back into StartAsync. successConnected_ records that a loss may be retried, and
 * cycleRunning_ keeps a second cycle from starting. The hub connection owns this object and is
 * therefore held weakly.
 */
#include "net/realtime/sulvane/SulvaneNetworkClient.h"

#include <stdexcept>
#include <thread>

#include "engine/log/Log.h"
#include "net/realtime/sulvane/HostResolver.h"
#include "net/realtime/sulvane/InvokePacket.h"
#include "net/realtime/sulvane/SessionPacket.h"
#include "net/realtime/sulvane/SulvaneHandshake.h"
#include "net/realtime/sulvane/SulvaneHubConnection.h"

namespace Network::Sulvane {

SulvaneNetworkClient::SulvaneNetworkClient(std::weak_ptr<SulvaneHubConnection> connection)
    : connection_(std::move(connection)) {}

std::shared_ptr<SulvaneNetworkClient::Transport> SulvaneNetworkClient::Client() const {
  std::lock_guard lock(mutex_);
  return client_;
}

std::shared_ptr<SulvaneNetworkClient::Options> SulvaneNetworkClient::ClientOptions() const {
  std::lock_guard lock(mutex_);
  return clientOptions_;
}

bool SulvaneNetworkClient::TransportConnected() const {
  const auto transport = Client();
  return transport && transport->GetState();
}

bool SulvaneNetworkClient::CanReconnection() const {
  const auto connection = connection_.lock();
  // A first start that never reached a socket is not retried, because successConnected_ is still
  // false then.
  return successConnected_.load() && connection && !connection->ForceStoppedState() &&
         static_cast<bool>(connection->Options()->RetryPolicy);
}

void SulvaneNetworkClient::WakeCycle() {
  {
    std::lock_guard lock(cycleMutex_);
    // A counter needs no reset: a waiting cycle compares it with the value it saw before.
    ++wakeCount_;
  }
  cycleWake_.notify_all();
}

bool SulvaneNetworkClient::InitializeClient(const SulvaneRequestResult& data, const std::string& handshakeUrl) {
  const auto connection = connection_.lock();
  if (!connection) throw std::logic_error("the hub connection is gone");
  const auto endpoint = SulvaneHandshake::ParseUrl(data.Url);
  if (!endpoint || !endpoint->port) throw std::runtime_error("The hub handshake reply names no socket host and port");
  // Tested before the name is resolved, so a refused host is not even looked up.
  if (!SulvaneHandshake::SocketHostAllowed(endpoint->host, handshakeUrl, connection->Options()->AllowedSocketHosts)) {
    throw std::runtime_error("The hub handshake reply names a socket host that is not allowed");
  }
  const auto address = HostResolver::ChooseAddress(HostResolver::Resolve(endpoint->host));
  if (!address) throw std::runtime_error("dns for " + data.Url + " not found");

  auto options = std::make_shared<Options>();
  // This object keeps the options, which keep the handlers; strong captures would keep all of them
  // alive forever.
  const std::weak_ptr<SulvaneNetworkClient> weak = weak_from_this();
  options->OnClientConnectEvent.Subscribe([weak](const std::shared_ptr<SulvaneSocketNetworkClient>& client) {
    if (const auto self = weak.lock()) self->OnConnect(client);
  });
  options->OnClientDisconnectEvent.Subscribe([weak](const std::shared_ptr<SulvaneSocketNetworkClient>& client) {
    if (const auto self = weak.lock()) self->OnDisconnect(client);
  });
  options->OnExceptionEvent.Subscribe(
      [weak](const std::exception& ex, const std::shared_ptr<SulvaneSocketNetworkClient>& client) {
        if (const auto self = weak.lock()) self->OnError(ex, client);
      });
  // Packets and cipher are set up before connecting, since the server's answer can follow as soon
  // as OnConnect has sent the session packet.
  options->AddPacket(SessionPacket::PacketId, std::make_shared<SessionPacket>(*options, connection_));
  options->AddPacket(InvokePacket::PacketId, std::make_shared<InvokePacket>(*options));
  if (const auto provider = connection->Options()->CipherProvider) provider->SetProvider(*options);

  auto transport = std::make_shared<Transport>(options);
  {
    // Published before the connect, so ForceStop can reach the new transport while the attempt
    // runs.
    std::lock_guard lock(mutex_);
    clientOptions_ = options;
    client_ = transport;
  }
  const bool wasConnected = successConnected_.exchange(false);
  const auto timeout = std::chrono::duration_cast<std::chrono::milliseconds>(connection->ConnectionTimeout());
  bool connected = false;
  try {
    connected = transport->ConnectAsync(*address, *endpoint->port, static_cast<std::int32_t>(timeout.count())).get();
  } catch (const std::exception& error) {
    OnError(error, nullptr);
  }
  if (wasConnected && !connected) {
    // Restores the flag cleared above. Without it CanReconnection would be false and the cycle
    // would end after one failed attempt.
    successConnected_.store(true);
    // A running cycle tries again after its delay; otherwise this starts one.
    if (!cycleRunning_.load()) OnDisconnect(nullptr);
  }
  return connected;
}

void SulvaneNetworkClient::OnConnect(const std::shared_ptr<SulvaneSocketNetworkClient>& client) {
  const auto connection = connection_.lock();
  if (!client || !connection) return;
  client->PingPongEnabled(true);
  successConnected_.store(true);
  client->connection(connection_);
  SessionPacket::Send(*client, connection->Path(), connection->Session());
}

void SulvaneNetworkClient::EndConnection(SulvaneHubConnection& connection) {
  // Cleared first, so a disconnect event raised during the stop finds no retry allowed.
  successConnected_.store(false);
  connection.SetState(HubConnectionState::Disconnected, nullptr);
  connection.ForceStop(nullptr);
}

void SulvaneNetworkClient::OnDisconnect(const std::shared_ptr<SulvaneSocketNetworkClient>& client) {
  const auto connection = connection_.lock();
  if (!connection) return;
  // A reconnection attempt whose socket never connected: the running cycle
  // tries again after its delay.
  if (!client && cycleRunning_.load()) return;
  const bool allowed = CanReconnection();
  successConnected_.store(allowed);
  if (!allowed) {
    EndConnection(*connection);
    return;
  }
  // While a cycle runs, it already handles the loss, so a further disconnect event leaves here.
  if (cycleRunning_.exchange(true)) return;
  std::shared_ptr<IRetryPolicy> policy;
  try {
    // Blocks until the provider answers. If it throws, the policy stays null and the connection
    // ends below.
    if (const auto& provider = connection->Options()->RetryPolicy) policy = provider().get();
  } catch (const std::exception& error) {
    engine::Log::Error("The hub retry policy could not be read: {}", error.what());
  }
  std::optional<std::chrono::milliseconds> delay;
  if (policy) {
    RetryContext context;
    // The first loss passes 0 and the next 1, until a Connected state resets the count. The policy
    // is asked once per cycle.
    context.PreviousRetryCount = retryCount_.load();
    delay = policy->NextRetryDelay(context);
    retryCount_.fetch_add(1);
  }
  if (!delay) {
    // No delay means no policy, or one that gives up. The flag is released, or no later loss could
    // start a cycle.
    cycleRunning_.store(false);
    EndConnection(*connection);
    return;
  }
  connection->SetState(HubConnectionState::Reconnecting, nullptr);
  // A thread of its own keeps the delay off the thread that raised the event, and the captured
  // pointer keeps this object alive meanwhile.
  std::thread([self = shared_from_this(), delay = *delay] { self->RunCycle(delay); }).detach();
}

void SulvaneNetworkClient::RunCycle(std::chrono::milliseconds delay) {
  while (CanReconnection() && !TransportConnected()) {
    {
      std::unique_lock lock(cycleMutex_);
      const std::uint64_t seen = wakeCount_;
      // Ends early when WakeCycle changes the count; otherwise the full delay passes.
      cycleWake_.wait_for(lock, delay, [&] { return wakeCount_ != seen; });
    }
    const auto connection = connection_.lock();
    // Asked again because a stop may have come during the wait.
    if (!connection || !CanReconnection()) break;
    // get() waits for the whole attempt, so the attempts of a cycle do not overlap.
    connection->StartAsync(true).get();
  }
  cycleRunning_.store(false);
  // With a live socket the state is left to the sign-in; in the other cases the retries are over
  // and the connection ends.
  if (TransportConnected()) return;
  if (const auto connection = connection_.lock()) EndConnection(*connection);
}

void SulvaneNetworkClient::OnError(const std::exception& ex,
                                   const std::shared_ptr<SulvaneSocketNetworkClient>& client) {
  OnException.Invoke(ex, client);
}

}  // namespace Network::Sulvane

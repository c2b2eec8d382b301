#pragma once

#include <cstdint>
#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/json/Json.h"
#include "engine/events/Event.h"
#include "engine/events/LifetimeToken.h"
#include "net/realtime/hubclient/HubConnectionOptions.h"
#include "net/realtime/hubclient/HubConnectionState.h"
#include "net/realtime/hubclient/HubHandlerTable.h"

namespace Network::Hub {

class HubTransport;
struct HubTransportEvent;

// A connection to the notifications hub over the JSON hub protocol on a
// WebSocket. The I/O runs on a thread of the transport's own; every event and
// message reaches this object on the main thread, through the main-thread
// queue, in the order it happened, and is decoded and dispatched there. The
// connected event comes before the first message. Once the object is
// destroyed nothing more reaches it or its handlers.
//
// States: never started, Closed. StartConnect: Initial, Authenticating (the
// upgrade), Connected (the handshake reply). After an unexpected loss of a
// Connected connection: Reconnecting and one attempt at once with the same
// address and header; success is Connected again without a connected event,
// the handlers kept; failure raises Error. A loss of the reconnected session
// before it received anything, or a loss within PingInterval of the last one,
// raises Error instead of reconnecting again. StopConnection: CloseInitiated,
// then Closed and the closed event, never an error.
// Main thread only.
class HubConnection : public engine::LifetimeToken {
 public:
  explicit HubConnection(HubConnectionOptions options);
  ~HubConnection();
  HubConnection(const HubConnection&) = delete;
  HubConnection& operator=(const HubConnection&) = delete;

  // The handshake was answered: the first time only, not after a reconnection.
  engine::Event<HubConnection&> Connected;
  // A clean end: our close, or the server's close without an error.
  engine::Event<HubConnection&> Closed;
  // A failed connect, a failed reconnection, the server's close with an
  // error, or a protocol error. The text never holds the token.
  engine::Event<HubConnection&, const std::string&> Error;

  // Starts connecting when Closed (also after an earlier end); otherwise
  // nothing happens. The events report the outcome.
  void StartConnect();
  // Starts a clean close; nothing happens when already Closed or closing.
  void StopConnection();

  HubConnectionState State() const { return state_; }
  const HubConnectionOptions& Options() const { return options_; }
  // A number of this connection for log lines, unique in the process.
  std::uint64_t Id() const { return id_; }

  // Registers a handler of the server method `target` (any letter case) for
  // exactly these argument types: hub.On<int, bool>("PartyNewInvite", fn).
  template <class... Args>
  void On(std::string_view target, std::type_identity_t<std::function<void(Args...)>> handler) {
    handlers_.On<Args...>(target, std::move(handler));
  }
  void Remove(std::string_view target) { handlers_.Remove(target); }
  const HubHandlerTable& Handlers() const { return handlers_; }

  // Invokes the server method with one argument (JSON by its field table);
  // no completion is awaited. Returns whether the connection was Connected:
  // otherwise nothing is sent and a warning names the method only.
  template <class TData>
  bool Send(std::string_view method, const TData& data) {
    return SendInvocation(method, {data::json::Serialize(data)});
  }
  bool Send(std::string_view method) { return SendInvocation(method, {}); }
  bool SendInvocation(std::string_view method, std::vector<std::string> argumentsJson);

 private:
  void OpenTransport();
  void OnTransportEvent(std::uint64_t generation, HubTransportEvent event);
  void Finish(HubTransportEvent& event);
  void ProtocolError(const std::string& error);

  HubConnectionOptions options_;
  HubHandlerTable handlers_;
  HubConnectionState state_ = HubConnectionState::Closed;
  std::unique_ptr<HubTransport> transport_;
  // Tells the current transport's events from those of one replaced earlier.
  std::uint64_t generation_ = 0;
  bool reconnecting_ = false;
  // The current session came from a reconnection.
  bool reconnected_ = false;
  // When the last loss that was reconnected from happened.
  std::optional<std::chrono::steady_clock::time_point> lastLoss_;
  bool everConnected_ = false;
  std::uint64_t id_;
};

}  // namespace Network::Hub

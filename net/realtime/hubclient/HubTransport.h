#pragma once

#include <functional>
#include <memory>
#include <string>

#include "net/realtime/hubclient/HubConnectionOptions.h"
#include "net/realtime/hubclient/HubProtocol.h"

namespace Network::Hub {

// How a transport ended.
enum class HubTransportEnd {
  // Our close finished (or was cut short by its time-out).
  ClosedByUs,
  // The server closed cleanly: a close record without an error, or a bare
  // WebSocket close.
  ClosedByServer,
  // The server closed with an error and did not allow a reconnection.
  ServerError,
  // The transport failed after the handshake: dropped, silent past the
  // server time-out, or closed by the server with a reconnection allowed.
  Lost,
  // The connect failed (address, TLS, upgrade, handshake, time-out) or the
  // server broke the protocol.
  Failed,
};

struct HubTransportEvent {
  enum class Kind { Authenticating, Connected, Message, Finished };
  Kind EventKind = Kind::Finished;
  HubMessage Message;
  HubTransportEnd End = HubTransportEnd::Failed;
  // Why it ended; never holds the token or the upgrade request.
  std::string Error;
};

// One WebSocket connection to the hub, from the connect to its end, on an I/O
// thread of its own. The sink is called on that thread, in the order things
// happen, and last with Finished. The destructor stops the thread; the sink
// is not called after it returns. Start, Send and Close are called from one
// owning thread.
class HubTransport {
 public:
  using Sink = std::function<void(HubTransportEvent)>;

  HubTransport(HubConnectionOptions options, Sink sink);
  ~HubTransport();
  HubTransport(const HubTransport&) = delete;
  HubTransport& operator=(const HubTransport&) = delete;

  void Start();
  // Queues a whole record (separator included); dropped once the transport ends.
  void Send(std::string record);
  // Our clean close: the close record, then a normal WebSocket close; in a
  // connect the attempt is abandoned. Ends with ClosedByUs.
  void Close();

  class Impl;

 private:
  std::shared_ptr<Impl> impl_;
};

}  // namespace Network::Hub

// The WebSocket upgrade and the hub handshake over a plain TCP stream.

#include "net/realtime/hubclient/HubTransportSession.h"

namespace Network::Hub {

template asio::awaitable<bool> HubTransport::Impl::Upgrade<PlainSocket>(PlainSocket&, const engine::WebAddress&);

}  // namespace Network::Hub

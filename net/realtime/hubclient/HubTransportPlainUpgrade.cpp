// The WebSocket upgrade over a plain TCP stream.

#include "net/realtime/hubclient/HubTransportSession.h"

namespace Network::Hub {

extern template asio::awaitable<bool> HubTransport::Impl::SendHandshake<PlainSocket>(PlainSocket&);

template asio::awaitable<bool> HubTransport::Impl::Upgrade<PlainSocket>(PlainSocket&, const engine::WebAddress&);

}  // namespace Network::Hub

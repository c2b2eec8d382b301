// The WebSocket upgrade and the hub handshake over TLS.

#include "net/realtime/hubclient/HubTransportTlsSocket.h"

namespace Network::Hub {

template asio::awaitable<bool> HubTransport::Impl::Upgrade<TlsSocket>(TlsSocket&, const engine::WebAddress&);

}  // namespace Network::Hub

// The WebSocket upgrade over TLS.

#include "net/realtime/hubclient/HubTransportTlsSocket.h"

namespace Network::Hub {

extern template asio::awaitable<bool> HubTransport::Impl::SendHandshake<TlsSocket>(TlsSocket&);

template asio::awaitable<bool> HubTransport::Impl::Upgrade<TlsSocket>(TlsSocket&, const engine::WebAddress&);

}  // namespace Network::Hub

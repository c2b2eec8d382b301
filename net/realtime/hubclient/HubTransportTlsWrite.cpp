// The hub handshake record and the write loop over TLS.

#include "net/realtime/hubclient/HubTransportTlsSocket.h"

namespace Network::Hub {

template asio::awaitable<void> HubTransport::Impl::Writer<TlsSocket>(std::shared_ptr<TlsSocket>);
template asio::awaitable<bool> HubTransport::Impl::SendHandshake<TlsSocket>(TlsSocket&);

}  // namespace Network::Hub

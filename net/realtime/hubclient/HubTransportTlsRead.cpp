// The read loop over TLS.

#include "net/realtime/hubclient/HubTransportTlsSocket.h"

namespace Network::Hub {

template asio::awaitable<void> HubTransport::Impl::ReadLoop<TlsSocket>(TlsSocket&);

}  // namespace Network::Hub

// The write loop over TLS.

#include "net/realtime/hubclient/HubTransportTlsSocket.h"

namespace Network::Hub {

template asio::awaitable<void> HubTransport::Impl::Writer<TlsSocket>(std::shared_ptr<TlsSocket>);

}  // namespace Network::Hub

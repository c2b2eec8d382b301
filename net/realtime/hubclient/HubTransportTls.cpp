// The session over TLS, with the certificate and host checks: connect, TLS,
// upgrade and handshake. Its read and write loops are compiled apart
// (HubTransportTlsRead.cpp, HubTransportTlsWrite.cpp), which keeps each
// file's compile small.

#include "net/realtime/hubclient/HubTransportTlsSocket.h"

namespace Network::Hub {

extern template asio::awaitable<void> HubTransport::Impl::ReadLoop<TlsSocket>(TlsSocket&);
extern template asio::awaitable<void> HubTransport::Impl::Writer<TlsSocket>(std::shared_ptr<TlsSocket>);

asio::awaitable<void> HubTransport::Impl::TlsSession(const engine::WebAddress& address) {
  return Session<true, TlsSocket>(address);
}

}  // namespace Network::Hub

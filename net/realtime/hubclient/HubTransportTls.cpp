// The session over TLS, with the certificate and host checks: connect and TLS.
// The upgrade, the read loop and the write loop are compiled apart
// (HubTransportTlsUpgrade.cpp, HubTransportTlsRead.cpp,
// HubTransportTlsWrite.cpp), which keeps each file's compile small.

#include "net/realtime/hubclient/HubTransportTlsSocket.h"

namespace Network::Hub {

extern template asio::awaitable<bool> HubTransport::Impl::Upgrade<TlsSocket>(TlsSocket&, const engine::WebAddress&);
extern template asio::awaitable<void> HubTransport::Impl::ReadLoop<TlsSocket>(TlsSocket&);
extern template asio::awaitable<void> HubTransport::Impl::Writer<TlsSocket>(std::shared_ptr<TlsSocket>);

asio::awaitable<void> HubTransport::Impl::TlsSession(const engine::WebAddress& address) {
  return Session<true, TlsSocket>(address);
}

}  // namespace Network::Hub

// The session over a plain TCP stream (loopback test servers only): connect.
// The upgrade, the read loop and the write loop are compiled apart
// (HubTransportPlainUpgrade.cpp, HubTransportPlainRead.cpp,
// HubTransportPlainWrite.cpp), which keeps each file's compile small.

#include "net/realtime/hubclient/HubTransportSession.h"

namespace Network::Hub {

extern template asio::awaitable<bool> HubTransport::Impl::Upgrade<PlainSocket>(PlainSocket&, const engine::WebAddress&);
extern template asio::awaitable<void> HubTransport::Impl::ReadLoop<PlainSocket>(PlainSocket&);
extern template asio::awaitable<void> HubTransport::Impl::Writer<PlainSocket>(std::shared_ptr<PlainSocket>);

asio::awaitable<void> HubTransport::Impl::PlainSession(const engine::WebAddress& address) {
  return Session<false, PlainSocket>(address);
}

}  // namespace Network::Hub

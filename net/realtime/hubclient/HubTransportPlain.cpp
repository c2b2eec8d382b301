// The session over a plain TCP stream (loopback test servers only): connect,
// upgrade and handshake. Its read and write loops are compiled apart
// (HubTransportPlainRead.cpp, HubTransportPlainWrite.cpp), which keeps each
// file's compile small.

#include "net/realtime/hubclient/HubTransportSession.h"

namespace Network::Hub {

extern template asio::awaitable<void> HubTransport::Impl::ReadLoop<PlainSocket>(PlainSocket&);
extern template asio::awaitable<void> HubTransport::Impl::Writer<PlainSocket>(std::shared_ptr<PlainSocket>);

asio::awaitable<void> HubTransport::Impl::PlainSession(const engine::WebAddress& address) {
  return Session<false, PlainSocket>(address);
}

}  // namespace Network::Hub

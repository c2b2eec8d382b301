// The hub handshake record and the write loop over a plain TCP stream.

#include "net/realtime/hubclient/HubTransportSession.h"

namespace Network::Hub {

template asio::awaitable<void> HubTransport::Impl::Writer<PlainSocket>(std::shared_ptr<PlainSocket>);
template asio::awaitable<bool> HubTransport::Impl::SendHandshake<PlainSocket>(PlainSocket&);

}  // namespace Network::Hub

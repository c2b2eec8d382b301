// The read loop over a plain TCP stream.

#include "net/realtime/hubclient/HubTransportSession.h"

namespace Network::Hub {

template asio::awaitable<void> HubTransport::Impl::ReadLoop<PlainSocket>(PlainSocket&);

}  // namespace Network::Hub

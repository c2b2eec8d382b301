// The write loop over a plain TCP stream.

#include "net/realtime/hubclient/HubTransportSession.h"

namespace Network::Hub {

template asio::awaitable<void> HubTransport::Impl::Writer<PlainSocket>(std::shared_ptr<PlainSocket>);

}  // namespace Network::Hub

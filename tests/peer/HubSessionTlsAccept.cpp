// The hub session's WebSocket accept over TLS.

#include <boost/beast/websocket/ssl.hpp>

#include "tests/peer/HubSessionStream.h"

namespace peer::hub_session {

template asio::awaitable<bool> Session<TlsStream>::Accept(HubUpgradeRequest);

}  // namespace peer::hub_session

// The hub session's read loop over TLS.

#include <boost/beast/websocket/ssl.hpp>

#include "tests/peer/HubSessionStream.h"

namespace peer::hub_session {

template asio::awaitable<void> Session<TlsStream>::ReadLoop();

}  // namespace peer::hub_session

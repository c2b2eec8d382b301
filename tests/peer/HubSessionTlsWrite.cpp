// The hub session's writer (messages and closes) over TLS.

#include <boost/beast/websocket/ssl.hpp>

#include "tests/peer/HubSessionStream.h"

namespace peer::hub_session {

template asio::awaitable<void> Session<TlsStream>::Writer(std::shared_ptr<Session>);

}  // namespace peer::hub_session

// The hub session's read loop over a plain TCP socket.

#include "tests/peer/HubSessionStream.h"

namespace peer::hub_session {

template asio::awaitable<void> Session<PlainStream>::ReadLoop();

}  // namespace peer::hub_session

// The hub session's WebSocket accept over a plain TCP socket.

#include "tests/peer/HubSessionStream.h"

namespace peer::hub_session {

template asio::awaitable<bool> Session<PlainStream>::Accept(HubUpgradeRequest);

}  // namespace peer::hub_session

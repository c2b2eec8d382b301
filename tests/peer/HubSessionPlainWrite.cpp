// The hub session's writer (messages and closes) over a plain TCP socket.

#include "tests/peer/HubSessionStream.h"

namespace peer::hub_session {

template asio::awaitable<void> Session<PlainStream>::Writer(std::shared_ptr<Session>);

}  // namespace peer::hub_session

// A connection to the stand-in server over plain TCP.

#include "tests/peer/PeerConnectionLoop.h"

namespace peer {

boost::asio::awaitable<void> ServePlainConnection(boost::asio::ip::tcp::socket socket, PeerConnectionHost& host) {
  co_await connection::Serve(socket, host);
  boost::beast::error_code ignored;
  socket.shutdown(boost::asio::ip::tcp::socket::shutdown_send, ignored);
}

}  // namespace peer

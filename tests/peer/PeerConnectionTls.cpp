// A connection to the stand-in server over TLS.

#include "tests/peer/PeerConnectionLoop.h"

namespace peer {

boost::asio::awaitable<void> ServeTlsConnection(boost::asio::ip::tcp::socket socket, boost::asio::ssl::context& tls,
                                                PeerConnectionHost& host) {
  namespace asio = boost::asio;
  asio::ssl::stream<asio::ip::tcp::socket> stream(std::move(socket), tls);
  // A client that refuses the certificate ends here; that is the expected outcome of such a test.
  auto [error] = co_await stream.async_handshake(asio::ssl::stream_base::server, asio::as_tuple(asio::use_awaitable));
  if (error) co_return;
  co_await connection::Serve(stream, host);
  co_await stream.async_shutdown(asio::as_tuple(asio::use_awaitable));
}

}  // namespace peer

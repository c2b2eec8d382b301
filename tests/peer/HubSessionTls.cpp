// The hub's WebSocket session over TLS (its accept, read loop and writer are
// in HubSessionTls{Accept,Read,Write}.cpp).

#include <boost/beast/websocket/ssl.hpp>

#include "tests/peer/HubSessionStream.h"

namespace peer {

namespace hub_session {

extern template asio::awaitable<bool> Session<TlsStream>::Accept(HubUpgradeRequest);
extern template asio::awaitable<void> Session<TlsStream>::ReadLoop();
extern template asio::awaitable<void> Session<TlsStream>::Writer(std::shared_ptr<Session>);

}  // namespace hub_session

boost::asio::awaitable<void> ServeHub(boost::asio::ssl::stream<boost::asio::ip::tcp::socket>& stream,
                                      HubUpgradeRequest request, std::shared_ptr<HubPeer::Impl> hub) {
  co_await hub_session::Serve(stream, std::move(request), std::move(hub));
}

}  // namespace peer

// The hub's WebSocket session over a plain TCP socket (its accept, read loop
// and writer are in HubSessionPlain{Accept,Read,Write}.cpp), and the checks
// of an upgrade request.

#include "tests/peer/HubSessionStream.h"

namespace peer {

namespace hub_session {

extern template asio::awaitable<bool> Session<PlainStream>::Accept(HubUpgradeRequest);
extern template asio::awaitable<void> Session<PlainStream>::ReadLoop();
extern template asio::awaitable<void> Session<PlainStream>::Writer(std::shared_ptr<Session>);

}  // namespace hub_session

namespace http = boost::beast::http;

bool IsHubUpgrade(const HubUpgradeRequest& request) {
  std::string_view target = request.target();
  target = target.substr(0, target.find('?'));
  return target == "/notifications" && boost::beast::websocket::is_upgrade(request);
}

int HubUpgradeStatus(const HubPeer::Impl& hub, const HubUpgradeRequest& request) {
  std::optional<std::string> expected;
  {
    std::lock_guard lock(hub.mutex);
    if (hub.refuseUpgrade != 0) return hub.refuseUpgrade;
    expected = hub.token;
  }
  if (!expected) expected = hub.SignInToken();
  const auto found = request.find(http::field::authorization);
  if (!expected || found == request.end() || found->value() != "Bearer " + *expected) return 401;
  return 0;
}

boost::asio::awaitable<void> ServeHub(boost::asio::ip::tcp::socket& stream, HubUpgradeRequest request,
                                      std::shared_ptr<HubPeer::Impl> hub) {
  co_await hub_session::Serve(stream, std::move(request), std::move(hub));
}

}  // namespace peer

#pragma once

// Private to the stand-in server: the hub's side of one upgraded connection.
// Includes Beast; only the server's .cpp files include it.

#include <boost/asio.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>

#include <memory>

#include "tests/peer/HubPeer.h"

namespace peer {

using HubUpgradeRequest = boost::beast::http::request<boost::beast::http::string_body>;

// Whether the request is an upgrade at the hub's path.
bool IsHubUpgrade(const HubUpgradeRequest& request);
// The status to answer the upgrade with, or 0 to take it (bearer and refusal
// rules of HubPeer).
int HubUpgradeStatus(const HubPeer::Impl& hub, const HubUpgradeRequest& request);

// The connections are bare sockets, not Beast's tcp_stream: the server sets
// no timeouts, and Beast's operations over TLS over a tcp_stream took about
// half a gigabyte more to compile than over a socket.
boost::asio::awaitable<void> ServeHub(boost::asio::ip::tcp::socket& stream, HubUpgradeRequest request,
                                      std::shared_ptr<HubPeer::Impl> hub);
boost::asio::awaitable<void> ServeHub(boost::asio::ssl::stream<boost::asio::ip::tcp::socket>& stream,
                                      HubUpgradeRequest request, std::shared_ptr<HubPeer::Impl> hub);

}  // namespace peer

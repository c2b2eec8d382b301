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

boost::asio::awaitable<void> ServeHub(boost::beast::tcp_stream& stream, HubUpgradeRequest request,
                                      std::shared_ptr<HubPeer::Impl> hub);
boost::asio::awaitable<void> ServeHub(boost::asio::ssl::stream<boost::beast::tcp_stream>& stream,
                                      HubUpgradeRequest request, std::shared_ptr<HubPeer::Impl> hub);

}  // namespace peer

#pragma once

// Private to the transport: the session template and the TLS stream it is
// instantiated for (HubTransportTls*.cpp only).

#include <boost/asio/ssl.hpp>
#include <boost/beast/ssl.hpp>
#include <boost/beast/websocket/ssl.hpp>

#include "net/realtime/hubclient/HubTransportSession.h"

namespace Network::Hub {

using TlsSocket = websocket::stream<beast::ssl_stream<asio::ip::tcp::socket>>;

}  // namespace Network::Hub

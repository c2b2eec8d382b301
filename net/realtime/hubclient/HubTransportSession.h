#pragma once

// Private to the transport: the session templates over a Beast WebSocket
// stream (connect, upgrade and handshake, the read loop, the write loop). Each
// HubTransportPlain*.cpp and HubTransportTls*.cpp file instantiates one of
// them for one stream.

#include <openssl/ssl.h>
#include <openssl/x509v3.h>

#include <boost/asio/co_spawn.hpp>
#include <boost/asio/detached.hpp>
#include <boost/asio/ssl/stream_base.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/core/tcp_stream.hpp>
#include <boost/beast/websocket.hpp>

#include <array>
#include <memory>
#include <string>
#include <type_traits>

#include <fmt/format.h>

#include "net/realtime/hubclient/HubTransportImpl.h"

namespace Network::Hub {

namespace beast = boost::beast;
namespace websocket = beast::websocket;

using PlainSocket = websocket::stream<beast::tcp_stream>;

namespace session_detail {

inline bool IsIpAddress(const std::string& host) {
  beast::error_code error;
  asio::ip::make_address(host, error);
  return !error;
}

}  // namespace session_detail

template <bool Tls, class Socket>
asio::awaitable<void> HubTransport::Impl::Session(const engine::WebAddress& address) {
  std::shared_ptr<Socket> socket;
  if constexpr (Tls) {
    namespace ssl = asio::ssl;
    tls_.emplace(ssl::context::tls_client);
    tls_->set_options(ssl::context::default_workarounds | ssl::context::no_sslv2 | ssl::context::no_sslv3 |
                      ssl::context::no_tlsv1 | ssl::context::no_tlsv1_1);
    tls_->set_verify_mode(ssl::verify_peer);
    beast::error_code error;
    if (options_.CertificateAuthorityFile.empty()) {
      tls_->set_default_verify_paths(error);
    } else {
      tls_->load_verify_file(options_.CertificateAuthorityFile, error);
    }
    if (error) {
      Fail(HubTransportEnd::Failed, "Cannot load the trusted certificate authorities: " + error.message());
      co_return;
    }
    socket = std::make_shared<Socket>(io_, *tls_);
    SSL* handle = socket->next_layer().native_handle();
    const std::string host = address.HostName();
    // The certificate must name the host we asked for: a name, or an address.
    if (session_detail::IsIpAddress(host)) {
      X509_VERIFY_PARAM_set1_ip_asc(SSL_get0_param(handle), host.c_str());
    } else {
      SSL_set_tlsext_host_name(handle, host.c_str());
      SSL_set1_host(handle, host.c_str());
    }
  } else {
    socket = std::make_shared<Socket>(io_);
  }
  Adopt(socket, beast::get_lowest_layer(*socket).socket());
  Socket& ws = *socket;
  if (closing_) co_return;

  auto [resolveError, endpoints] =
      co_await resolver_.async_resolve(address.HostName(), std::to_string(address.Port), kTuple);
  if (Stopped()) co_return;
  if (resolveError) {
    Fail(HubTransportEnd::Failed, "Cannot resolve the hub's host: " + resolveError.message());
    co_return;
  }
  auto [connectError, endpoint] = co_await beast::get_lowest_layer(ws).async_connect(endpoints, kTuple);
  (void)endpoint;
  if (Stopped()) co_return;
  if (connectError) {
    Fail(HubTransportEnd::Failed, "Cannot connect to the hub: " + connectError.message());
    co_return;
  }
  beast::get_lowest_layer(ws).socket().set_option(asio::ip::tcp::no_delay(true));
  if constexpr (Tls) {
    auto [tlsError] = co_await ws.next_layer().async_handshake(asio::ssl::stream_base::client, kTuple);
    if (Stopped()) co_return;
    if (tlsError) {
      Fail(HubTransportEnd::Failed, "TLS with the hub failed: " + tlsError.message());
      co_return;
    }
  }

  if (!co_await Upgrade(ws, address)) co_return;
  lastSend_ = Clock::now();
  asio::co_spawn(io_, Writer(socket), asio::detached);
  co_await ReadLoop(ws);
}

template <class Socket>
asio::awaitable<bool> HubTransport::Impl::Upgrade(Socket& ws, const engine::WebAddress& address) {
  HubTransportEvent authenticating;
  authenticating.EventKind = HubTransportEvent::Kind::Authenticating;
  Emit(std::move(authenticating));
  ws.set_option(websocket::stream_base::decorator([token = options_.Token](websocket::request_type& request) {
    request.set(beast::http::field::user_agent, "hockey-client");
    if (!token.empty()) request.set(beast::http::field::authorization, "Bearer " + token);
  }));
  // The read loop bounds messages itself, without the stream's close handshake.
  ws.read_message_max(0);
  ws.auto_fragment(false);
  websocket::response_type response;
  auto [upgradeError] = co_await ws.async_handshake(response, address.HostHeader(), address.Target, kTuple);
  if (Stopped()) co_return false;
  if (upgradeError) {
    if (upgradeError == websocket::error::upgrade_declined) {
      Fail(HubTransportEnd::Failed, fmt::format("The hub refused the upgrade: HTTP {}", response.result_int()));
    } else if (upgradeError == beast::http::error::end_of_stream ||
               (upgradeError.category() != websocket::make_error_code(websocket::error::no_host).category() &&
                upgradeError.category() != beast::http::make_error_code(beast::http::error::bad_version).category())) {
      // No answer was read (the response holds only the status the stream
      // set before reading, not the server's).
      Fail(HubTransportEnd::Failed,
           "The hub connection was reset before the upgrade answer: " + upgradeError.message());
    } else {
      Fail(HubTransportEnd::Failed, "The hub upgrade failed: " + upgradeError.message());
    }
    co_return false;
  }
  ws.text(true);
  co_return co_await SendHandshake(ws);
}

template <class Socket>
asio::awaitable<bool> HubTransport::Impl::SendHandshake(Socket& ws) {
  const std::string handshake = HubProtocol::HandshakeRequest();
  auto [handshakeError, written] = co_await ws.async_write(asio::buffer(handshake), kTuple);
  (void)written;
  if (Stopped()) co_return false;
  if (handshakeError) {
    Fail(HubTransportEnd::Failed, "Cannot send the hub handshake: " + handshakeError.message());
    co_return false;
  }
  co_return true;
}

template <class Socket>
asio::awaitable<void> HubTransport::Impl::ReadLoop(Socket& ws) {
  // Read in pieces, so neither a message nor a record is held whole beyond
  // the bound; the reader keeps the unfinished record.
  std::array<char, 16 * 1024> piece{};
  std::size_t messageBytes = 0;
  for (;;) {
    // The main thread has not caught up: the server's bytes wait in the
    // socket. That is no silence of the server's.
    while (InFlightFull() && !ended_ && !closing_ && !outcome_) {
      pause_.expires_after(std::chrono::milliseconds(2));
      co_await pause_.async_wait(kTuple);
      lastReceive_ = Clock::now();
    }
    auto [readError, bytes] = co_await ws.async_read_some(asio::buffer(piece), kTuple);
    if (readError) {
      if (readError == websocket::error::closed) {
        if (handshakeDone_) {
          Fail(HubTransportEnd::ClosedByServer, {});
        } else {
          Fail(HubTransportEnd::Failed, "The hub closed the connection before its handshake reply");
        }
      } else if (handshakeDone_) {
        Fail(HubTransportEnd::Lost, "The hub connection was lost: " + readError.message());
      } else {
        Fail(HubTransportEnd::Failed, "The hub connection failed: " + readError.message());
      }
      Abort();
      co_return;
    }
    lastReceive_ = Clock::now();
    messageBytes += bytes;
    if (messageBytes > options_.MaxMessageBytes) {
      Fail(HubTransportEnd::Failed, fmt::format("A hub message is larger than {} bytes", options_.MaxMessageBytes));
      Abort();
      co_return;
    }
    const bool messageDone = ws.is_message_done();
    if (messageDone) messageBytes = 0;
    bool ending = false;
    bool bounded = true;
    Received(std::string_view(piece.data(), bytes), ending, bounded);
    if (ending || !bounded) {
      Abort();
      co_return;
    }
    inMessage_ = !messageDone;
    if (!batch_.Empty()) AfterRead();
  }
}

template <class Socket>
asio::awaitable<void> HubTransport::Impl::Writer(std::shared_ptr<Socket> socket) {
  Socket& ws = *socket;
  for (;;) {
    while (outbox_.empty() && !closing_ && !ended_) {
      wake_.expires_at(Clock::time_point::max());
      co_await wake_.async_wait(kTuple);
    }
    if (ended_) co_return;
    if (!outbox_.empty()) {
      const std::string record = std::move(outbox_.front());
      outbox_.pop_front();
      auto [error, written] = co_await ws.async_write(asio::buffer(record), kTuple);
      (void)written;
      if (error) {
        // Nothing more can be sent: the connection is lost, not just the writer.
        if (!ended_ && !closing_) {
          Fail(handshakeDone_ ? HubTransportEnd::Lost : HubTransportEnd::Failed,
               "Cannot send to the hub: " + error.message());
          Abort();
        }
        co_return;
      }
      lastSend_ = Clock::now();
      continue;
    }
    // Our close: the close record, then the WebSocket close handshake; the
    // read loop sees the end.
    const std::string close = HubProtocol::CloseRecord();
    auto [error, written] = co_await ws.async_write(asio::buffer(close), kTuple);
    (void)written;
    if (!error) co_await ws.async_close(websocket::close_code::normal, kTuple);
    Abort();
    co_return;
  }
}

}  // namespace Network::Hub

#pragma once

// Private to the transport: the session templates over a Beast WebSocket
// stream (connect, upgrade and handshake, the read loop, the write loop). Each
// HubTransportPlain*.cpp and HubTransportTls*.cpp file instantiates one of
// them for one stream.

#include <openssl/ssl.h>
#include <openssl/x509v3.h>

#include <boost/asio/co_spawn.hpp>
#include <boost/asio/connect.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/write.hpp>
#include <boost/asio/detached.hpp>
#include <boost/asio/ssl/stream_base.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/websocket.hpp>

#include <array>
#include <cstdint>
#include <exception>
#include <optional>
#include <string_view>
#include <memory>
#include <string>
#include <type_traits>

#include <fmt/format.h>

#include "net/realtime/hubclient/HubFrameReader.h"
#include "net/realtime/hubclient/HubTransportImpl.h"

namespace Network::Hub {

namespace beast = boost::beast;
namespace websocket = beast::websocket;

// Bare TCP sockets under the WebSocket, not Beast's tcp_stream: the transport
// keeps its own timers, and Beast's operations over TLS over a tcp_stream took
// about half a gigabyte more to compile than over a socket.
using PlainSocket = websocket::stream<asio::ip::tcp::socket>;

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
  Adopt(socket, beast::get_lowest_layer(*socket));
  Socket& ws = *socket;
  if (closing_) co_return;

  auto [resolveError, endpoints] =
      co_await resolver_.async_resolve(address.HostName(), std::to_string(address.Port), kTuple);
  if (Stopped()) co_return;
  if (resolveError) {
    Fail(HubTransportEnd::Failed, "Cannot resolve the hub's host: " + resolveError.message());
    co_return;
  }
  auto [connectError, endpoint] = co_await asio::async_connect(beast::get_lowest_layer(ws), endpoints, kTuple);
  (void)endpoint;
  if (Stopped()) co_return;
  if (connectError) {
    Fail(HubTransportEnd::Failed, "Cannot connect to the hub: " + connectError.message());
    co_return;
  }
  beast::get_lowest_layer(ws).set_option(asio::ip::tcp::no_delay(true));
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
  asio::co_spawn(io_, Writer(socket), [this](const std::exception_ptr&) { writerGone_ = true; });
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

namespace session_detail {

// The frames of one read, handed to the transport as they are found.
struct FrameHandler {
  HubTransport::Impl& transport;
  std::size_t& messageBytes;
  bool stop = false;

  bool Data(std::string_view piece, bool messageDone) {
    return transport.ReceivedData(piece, messageDone, messageBytes, stop);
  }
  bool Ping(std::string_view payload) {
    transport.QueuePong(payload);
    return true;
  }
  bool Pong(std::string_view) { return true; }
  bool Close(std::optional<std::uint16_t> code, std::string_view) {
    transport.ReceivedClose(code);
    stop = true;
    return false;
  }
};

// Closes the secure layer (when there is one) and then our side of the TCP
// connection, and drops what the server still sends until it closes its own.
template <class Stream>
asio::awaitable<void> Teardown(Stream& stream, char* buffer, std::size_t size) {
  if constexpr (!std::is_same_v<Stream, asio::ip::tcp::socket>) {
    auto [shutdownError] = co_await stream.async_shutdown(kTuple);
    (void)shutdownError;
  }
  auto& socket = beast::get_lowest_layer(stream);
  beast::error_code ignored;
  socket.shutdown(asio::ip::tcp::socket::shutdown_send, ignored);
  for (;;) {
    auto [readError, bytes] = co_await socket.async_read_some(asio::buffer(buffer, size), kTuple);
    (void)bytes;
    if (readError) co_return;
  }
}

inline beast::error_code FrameErrorCode(HubFrameError error) {
  switch (error) {
    case HubFrameError::BadOpcode:
      return websocket::error::bad_opcode;
    case HubFrameError::BadReservedBits:
      return websocket::error::bad_reserved_bits;
    case HubFrameError::MaskedFrame:
      return websocket::error::bad_masked_frame;
    case HubFrameError::BadControlSize:
      return websocket::error::bad_control_size;
    case HubFrameError::FragmentedControl:
      return websocket::error::bad_control_fragment;
    case HubFrameError::BadContinuation:
      return websocket::error::bad_continuation;
    case HubFrameError::BadDataFrame:
      return websocket::error::bad_data_frame;
    case HubFrameError::BadSize:
      return websocket::error::bad_size;
    case HubFrameError::BadUtf8:
      return websocket::error::bad_frame_payload;
    case HubFrameError::BadCloseSize:
      return websocket::error::bad_close_size;
    case HubFrameError::BadCloseCode:
      return websocket::error::bad_close_code;
    case HubFrameError::BadClosePayload:
      return websocket::error::bad_close_payload;
    case HubFrameError::None:
      break;
  }
  return {};
}

}  // namespace session_detail

template <class Socket>
asio::awaitable<void> HubTransport::Impl::ReadLoop(Socket& ws) {
  // After the upgrade the frames are read straight off the stream under the
  // WebSocket layer: large reads into one buffer, many messages per read,
  // records handed on as views into it. A record cut between reads is joined
  // by the record reader, which also bounds it.
  auto& stream = ws.next_layer();
  constexpr std::size_t kReadBytes = 64 * 1024;
  const std::unique_ptr<char[]> buffer(new char[kReadBytes]);
  HubFrameReader frames;
  std::size_t messageBytes = 0;
  for (;;) {
    // The main thread has not caught up: the server's bytes wait in the
    // socket. That is no silence of the server's.
    // Delivered wakes the loop once there is room again.
    while (InFlightFull() && !ended_ && !closing_ && !outcome_) {
      waitingForRoom_ = true;
      if (!InFlightFull()) break;
      pause_.expires_after(std::chrono::milliseconds(2));
      co_await pause_.async_wait(kTuple);
      lastReceive_ = Clock::now();
    }
    auto [readError, bytes] = co_await stream.async_read_some(asio::buffer(buffer.get(), kReadBytes), kTuple);
    beast::error_code error = readError;
    session_detail::FrameHandler handler{*this, messageBytes};
    if (!error) {
      lastReceive_ = Clock::now();
      error = session_detail::FrameErrorCode(frames.Feed(std::string_view(buffer.get(), bytes), handler));
    }
    if (error) {
      if (handshakeDone_) {
        Fail(HubTransportEnd::Lost, "The hub connection was lost: " + error.message());
      } else {
        Fail(HubTransportEnd::Failed, "The hub connection failed: " + error.message());
      }
      Abort();
      co_return;
    }
    if (handler.stop) {
      if (closeSent_ || peerClosed_) {
        // The close handshake: the server answered ours, or the writer
        // answers the server's; then the secure and the TCP layer are closed
        // in turn, as the WebSocket layer itself would.
        while (peerClosed_ && !closeReplied_ && !writerGone_) {
          pause_.expires_after(std::chrono::milliseconds(1));
          co_await pause_.async_wait(kTuple);
        }
        co_await session_detail::Teardown(stream, buffer.get(), kReadBytes);
      }
      // Otherwise a bound or a record ended the connection.
      Abort();
      co_return;
    }
    inMessage_ = frames.InMessage();
    if (!batch_.Empty()) AfterRead();
  }
}

template <class Socket>
asio::awaitable<void> HubTransport::Impl::Writer(std::shared_ptr<Socket> socket) {
  // Frames go straight onto the stream under the WebSocket layer, one at a
  // time from this loop only, so a pong or a close never lands inside
  // another frame.
  auto& stream = socket->next_layer();
  for (;;) {
    while (outbox_.empty() && controlFrames_.empty() && !closing_ && !ended_) {
      wake_.expires_at(Clock::time_point::max());
      co_await wake_.async_wait(kTuple);
    }
    if (ended_) co_return;
    if (!controlFrames_.empty()) {
      const std::string frame = std::move(controlFrames_.front());
      controlFrames_.pop_front();
      auto [error, written] = co_await asio::async_write(stream, asio::buffer(frame), kTuple);
      (void)written;
      // The answer to the server's close is the last frame; the read loop
      // ends the connection.
      if (peerClosed_ && controlFrames_.empty()) {
        closeReplied_ = true;
        co_return;
      }
      if (error) {
        if (!ended_ && !closing_) {
          Fail(handshakeDone_ ? HubTransportEnd::Lost : HubTransportEnd::Failed,
               "Cannot send to the hub: " + error.message());
          Abort();
        }
        co_return;
      }
      continue;
    }
    if (peerClosed_) co_return;
    if (!outbox_.empty()) {
      const std::string frame = ClientFrame(kTextOpcode, outbox_.front(), NextMask());
      outbox_.pop_front();
      auto [error, written] = co_await asio::async_write(stream, asio::buffer(frame), kTuple);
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
    // Our close: the close record, then the WebSocket close; the read loop
    // ends the connection when the server answers it (or the close timer does).
    const std::string close = ClientFrame(kTextOpcode, HubProtocol::CloseRecord(), NextMask());
    auto [error, written] = co_await asio::async_write(stream, asio::buffer(close), kTuple);
    (void)written;
    if (!error) {
      const auto normal = static_cast<std::uint16_t>(websocket::close_code::normal);
      const std::string frame = ClientFrame(kCloseOpcode, ClosePayload(normal), NextMask());
      closeSent_ = true;
      auto [closeError, closeWritten] = co_await asio::async_write(stream, asio::buffer(frame), kTuple);
      (void)closeWritten;
      if (!closeError && !peerClosed_) co_return;
    }
    Abort();
    co_return;
  }
}

}  // namespace Network::Hub

#include "net/realtime/hubclient/HubTransport.h"

#include <openssl/ssl.h>
#include <openssl/x509v3.h>

#include <boost/asio.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/ssl.hpp>
#include <boost/beast/websocket.hpp>
#include <boost/beast/websocket/ssl.hpp>

#include <array>
#include <atomic>
#include <deque>
#include <optional>
#include <thread>
#include <variant>

#include <fmt/format.h>

#include "engine/platform/WebAddress.h"
#include "net/realtime/hubclient/HubRecordReader.h"

namespace Network::Hub {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace websocket = beast::websocket;
namespace ssl = asio::ssl;
using tcp = asio::ip::tcp;
using Clock = std::chrono::steady_clock;

namespace {

constexpr auto kTuple = asio::as_tuple(asio::use_awaitable);

using PlainSocket = websocket::stream<beast::tcp_stream>;
using TlsSocket = websocket::stream<beast::ssl_stream<beast::tcp_stream>>;

bool IsIpAddress(const std::string& host) {
  beast::error_code error;
  asio::ip::make_address(host, error);
  return !error;
}

}  // namespace

// Everything below runs on the transport's own thread, except the
// constructor, Start, Post and Stop, which the owner calls.
class HubTransport::Impl {
 public:
  Impl(HubConnectionOptions options, Sink sink)
      : options_(std::move(options)),
        sink_(std::move(sink)),
        reader_(options_.MaxMessageBytes),
        resolver_(io_),
        deadline_(io_),
        pingTimer_(io_),
        idleTimer_(io_),
        wake_(io_),
        closeTimer_(io_),
        pause_(io_),
        flushTimer_(io_) {}

  ~Impl() { Stop(); }

  void Start() {
    asio::co_spawn(io_, Run(), asio::detached);
    thread_ = std::thread([this] { io_.run(); });
  }

  void Stop() {
    io_.stop();
    if (thread_.joinable()) thread_.join();
  }

  void Post(std::function<void()> work) { asio::post(io_, std::move(work)); }

  void Delivered(std::size_t records, std::size_t bytes) {
    recordsInFlight_.fetch_sub(records);
    bytesInFlight_.fetch_sub(bytes);
  }

  void QueueRecord(std::string record) {
    if (ended_ || closing_) return;
    outbox_.push_back(std::move(record));
    wake_.cancel();
  }

  void BeginClose() {
    if (ended_ || closing_) return;
    closing_ = true;
    closeTimer_.expires_after(options_.CloseTimeout);
    closeTimer_.async_wait([this](beast::error_code error) {
      if (!error && !ended_) Abort();
    });
    // Without a finished hub handshake there is nothing to say goodbye to.
    if (!handshakeDone_) {
      Abort();
      return;
    }
    wake_.cancel();
  }

 private:
  // The first outcome is the one reported; later ones only add to the noise.
  void Fail(HubTransportEnd end, std::string error) {
    if (outcome_) return;
    outcome_ = std::make_pair(end, std::move(error));
  }

  // Our close or an outcome ends the connect wherever it stands.
  bool Stopped() const { return closing_ || outcome_.has_value(); }

  void Abort() {
    beast::error_code ignored;
    resolver_.cancel();
    std::visit(
        [&](auto& socket) {
          if constexpr (!std::is_same_v<std::decay_t<decltype(socket)>, std::monostate>) {
            beast::get_lowest_layer(*socket).socket().close(ignored);
          }
        },
        socket_);
  }

  void Emit(HubTransportEvent event) {
    if (sink_) sink_(std::move(event));
  }

  asio::awaitable<void> Run() {
    const std::optional<engine::WebAddress> address = engine::WebAddress::Parse(options_.Url);
    if (!address || !engine::WebAddress::IsAllowed(options_.Url)) {
      Fail(HubTransportEnd::Failed, "The hub address must be https (http only to a loopback host)");
    } else {
      deadline_.expires_after(options_.ConnectTimeout);
      deadline_.async_wait([this](beast::error_code error) {
        if (error || handshakeDone_ || ended_) return;
        Fail(HubTransportEnd::Failed,
             fmt::format("The hub connection was not established within {} ms", options_.ConnectTimeout.count()));
        Abort();
      });
      if (address->Secure()) {
        co_await Session<TlsSocket>(*address);
      } else {
        co_await Session<PlainSocket>(*address);
      }
    }
    // What was read before the end still reaches the owner, before the end.
    Flush();
    ended_ = true;
    deadline_.cancel();
    pingTimer_.cancel();
    idleTimer_.cancel();
    closeTimer_.cancel();
    wake_.cancel();
    pause_.cancel();
    flushTimer_.cancel();
    HubTransportEvent finished;
    finished.EventKind = HubTransportEvent::Kind::Finished;
    finished.Received = receivedAfterHandshake_;
    if (closing_) {
      finished.End = HubTransportEnd::ClosedByUs;
    } else if (outcome_) {
      finished.End = outcome_->first;
      finished.Error = outcome_->second;
    } else {
      finished.End = HubTransportEnd::Lost;
      finished.Error = "The hub connection ended";
    }
    Emit(std::move(finished));
  }

  template <class Socket>
  asio::awaitable<void> Session(const engine::WebAddress& address) {
    std::shared_ptr<Socket> socket;
    if constexpr (std::is_same_v<Socket, TlsSocket>) {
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
      socket = std::make_shared<TlsSocket>(io_, *tls_);
      SSL* handle = socket->next_layer().native_handle();
      const std::string host = address.HostName();
      // The certificate must name the host we asked for: a name, or an address.
      if (IsIpAddress(host)) {
        X509_VERIFY_PARAM_set1_ip_asc(SSL_get0_param(handle), host.c_str());
      } else {
        SSL_set_tlsext_host_name(handle, host.c_str());
        SSL_set1_host(handle, host.c_str());
      }
    } else {
      socket = std::make_shared<PlainSocket>(io_);
    }
    socket_ = socket;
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
    beast::get_lowest_layer(ws).socket().set_option(tcp::no_delay(true));
    if constexpr (std::is_same_v<Socket, TlsSocket>) {
      auto [tlsError] = co_await ws.next_layer().async_handshake(ssl::stream_base::client, kTuple);
      if (Stopped()) co_return;
      if (tlsError) {
        Fail(HubTransportEnd::Failed, "TLS with the hub failed: " + tlsError.message());
        co_return;
      }
    }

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
    if (Stopped()) co_return;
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
      co_return;
    }
    ws.text(true);
    const std::string handshake = HubProtocol::HandshakeRequest();
    auto [handshakeError, written] = co_await ws.async_write(asio::buffer(handshake), kTuple);
    (void)written;
    if (Stopped()) co_return;
    if (handshakeError) {
      Fail(HubTransportEnd::Failed, "Cannot send the hub handshake: " + handshakeError.message());
      co_return;
    }
    lastSend_ = Clock::now();
    asio::co_spawn(io_, Writer(socket), asio::detached);
    co_await ReadLoop(ws);
  }

  template <class Socket>
  asio::awaitable<void> ReadLoop(Socket& ws) {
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
        Fail(HubTransportEnd::Failed,
             fmt::format("A hub message is larger than {} bytes", options_.MaxMessageBytes));
        Abort();
        co_return;
      }
      if (ws.is_message_done()) messageBytes = 0;
      bool ending = false;
      const bool bounded = reader_.Feed(std::string_view(piece.data(), bytes), [&](std::string_view record) {
        ending = !Handle(record);
        return !ending;
      });
      if (ending) {
        Abort();
        co_return;
      }
      if (!bounded) {
        Fail(HubTransportEnd::Failed,
             fmt::format("A hub record is larger than {} bytes", options_.MaxMessageBytes));
        Abort();
        co_return;
      }
      if (batch_.Empty()) continue;
      // While more bytes already wait in the socket the batch grows, so a
      // burst costs the owner one post per batch instead of one per message;
      // the flush timer bounds how long a batch waits for a slow rest.
      if (batch_.Size() >= options_.MaxRecordsInFlight || batch_.Bytes() >= options_.MaxBytesInFlight ||
          !MoreWaiting(ws)) {
        Flush();
      } else {
        ArmFlush();
      }
    }
  }

  template <class Socket>
  static bool MoreWaiting(Socket& ws) {
    beast::error_code error;
    const std::size_t waiting = beast::get_lowest_layer(ws).socket().available(error);
    return !error && waiting > 0;
  }

  void ArmFlush() {
    if (flushArmed_) return;
    flushArmed_ = true;
    flushTimer_.expires_after(std::chrono::milliseconds(1));
    flushTimer_.async_wait([this](beast::error_code error) {
      flushArmed_ = false;
      if (!error && !ended_) Flush();
    });
  }

  bool InFlightFull() const {
    return recordsInFlight_.load() >= options_.MaxRecordsInFlight ||
           bytesInFlight_.load() >= options_.MaxBytesInFlight;
  }

  // The invocation records read so far go to the owner as one event.
  void Flush() {
    if (batch_.Empty()) return;
    HubTransportEvent event;
    event.EventKind = HubTransportEvent::Kind::Messages;
    event.Records = std::move(batch_);
    batch_ = HubRecordBatch();
    recordsInFlight_.fetch_add(event.Records.Size());
    bytesInFlight_.fetch_add(event.Records.Bytes());
    Emit(std::move(event));
  }

  // Returns false when the record ends the connection.
  bool Handle(std::string_view record) {
    if (!handshakeDone_) {
      const HubHandshakeReply reply = HubProtocol::ParseHandshake(record);
      if (!reply.Accepted) {
        Fail(HubTransportEnd::Failed, reply.Error);
        return false;
      }
      handshakeDone_ = true;
      deadline_.cancel();
      HubTransportEvent connected;
      connected.EventKind = HubTransportEvent::Kind::Connected;
      Emit(std::move(connected));
      asio::co_spawn(io_, KeepAlive(), asio::detached);
      asio::co_spawn(io_, WatchSilence(), asio::detached);
      return true;
    }
    // The common invocation goes to the owner unparsed; the owner parses it.
    if (HubProtocol::OpensAsInvocation(record)) {
      receivedAfterHandshake_ = true;
      batch_.Add(record);
      return true;
    }
    HubParseResult parsed = HubProtocol::ParseMessage(record);
    if (!parsed.Message) {
      Fail(HubTransportEnd::Failed, parsed.Error);
      return false;
    }
    HubMessage& message = *parsed.Message;
    if (message.Type != static_cast<int>(HubMessageType::Close)) receivedAfterHandshake_ = true;
    switch (message.Type) {
      case static_cast<int>(HubMessageType::Invocation):
        batch_.Add(record);
        return true;
      case static_cast<int>(HubMessageType::Close):
        if (message.AllowReconnect) {
          Fail(HubTransportEnd::Lost, "The hub closed the connection and allows a reconnection" +
                                          (message.Error ? ": " + *message.Error : std::string()));
        } else if (message.Error) {
          Fail(HubTransportEnd::ServerError, "The hub closed the connection with an error: " + *message.Error);
        } else {
          Fail(HubTransportEnd::ClosedByServer, {});
        }
        return false;
      default:
        // Pings count as something received; completions, stream messages
        // and unknown types are ignored.
        return true;
    }
  }

  template <class Socket>
  asio::awaitable<void> Writer(std::shared_ptr<Socket> socket) {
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

  asio::awaitable<void> KeepAlive() {
    while (!ended_) {
      pingTimer_.expires_at(lastSend_ + options_.PingInterval);
      co_await pingTimer_.async_wait(kTuple);
      if (ended_ || closing_) co_return;
      if (Clock::now() - lastSend_ >= options_.PingInterval) {
        // Counted as sent now, so one silence gives one ping.
        lastSend_ = Clock::now();
        QueueRecord(HubProtocol::PingRecord());
      }
    }
  }

  asio::awaitable<void> WatchSilence() {
    while (!ended_) {
      idleTimer_.expires_at(lastReceive_ + options_.ServerTimeout);
      co_await idleTimer_.async_wait(kTuple);
      if (ended_) co_return;
      if (Clock::now() - lastReceive_ >= options_.ServerTimeout) {
        Fail(HubTransportEnd::Lost,
             fmt::format("Nothing received from the hub for {} ms", options_.ServerTimeout.count()));
        Abort();
        co_return;
      }
    }
  }

  HubConnectionOptions options_;
  Sink sink_;
  HubRecordReader reader_;
  // Before the I/O context: sockets still held by coroutine frames are
  // destroyed with the context and may refer to the TLS context until then.
  std::optional<ssl::context> tls_;
  asio::io_context io_;
  tcp::resolver resolver_;
  std::variant<std::monostate, std::shared_ptr<PlainSocket>, std::shared_ptr<TlsSocket>> socket_;
  asio::steady_timer deadline_;
  asio::steady_timer pingTimer_;
  asio::steady_timer idleTimer_;
  asio::steady_timer wake_;
  asio::steady_timer closeTimer_;
  asio::steady_timer pause_;
  // Flushes a batch left waiting for the rest of a burst.
  asio::steady_timer flushTimer_;
  bool flushArmed_ = false;
  std::deque<std::string> outbox_;
  // Invocation records read but not yet emitted.
  HubRecordBatch batch_;
  // Emitted and not yet Delivered; the owner's thread counts them down.
  std::atomic<std::size_t> recordsInFlight_{0};
  std::atomic<std::size_t> bytesInFlight_{0};
  bool receivedAfterHandshake_ = false;
  Clock::time_point lastSend_ = Clock::now();
  Clock::time_point lastReceive_ = Clock::now();
  std::optional<std::pair<HubTransportEnd, std::string>> outcome_;
  bool handshakeDone_ = false;
  bool closing_ = false;
  bool ended_ = false;
  std::thread thread_;
};

HubTransport::HubTransport(HubConnectionOptions options, Sink sink)
    : impl_(std::make_shared<Impl>(std::move(options), std::move(sink))) {}

HubTransport::~HubTransport() { impl_->Stop(); }

void HubTransport::Start() { impl_->Start(); }

void HubTransport::Send(std::string record) {
  Impl* impl = impl_.get();
  impl->Post([impl, record = std::move(record)]() mutable { impl->QueueRecord(std::move(record)); });
}

void HubTransport::Delivered(std::size_t records, std::size_t bytes) { impl_->Delivered(records, bytes); }

void HubTransport::Close() {
  Impl* impl = impl_.get();
  impl->Post([impl] { impl->BeginClose(); });
}

}  // namespace Network::Hub

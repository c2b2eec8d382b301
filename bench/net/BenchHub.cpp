/*
 * Prepares a fixed run of hub messages as raw bytes, serves them over loopback and reads them back
 * with a plain client that checks every record. The server thread sends the prepared bytes
 * unchanged once a client has upgraded and sent its first message. The reader compares what
 * arrives with the same Stream, which both sides only read after construction.
 */
#include "bench/net/BenchHub.h"

#include <boost/asio.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/websocket.hpp>

#include <atomic>
#include <thread>

namespace bench_hub {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace websocket = beast::websocket;
using tcp = asio::ip::tcp;

namespace {

// Ends every record. JSON does not allow a raw control character inside a string, so splitting on
// this byte cannot cut a record in two.
constexpr char kSeparator = '\x1e';

// The choice by index % 3 must stay in step with Stream::Target: index 4 gives UpdateCurrencies
// with Gold 4 in both.
std::string RecordText(std::size_t index) {
  const std::string number = std::to_string(index);
  switch (index % 3) {
    case 0: return R"({"type":1,"target":"UpdateEnergy","arguments":[)" + number + "]}";
    case 1:
      return R"({"type":1,"target":"UpdateCurrencies","arguments":[{"Gold":)" + number +
             R"(,"Money":36000,"LeagueCurrency":-1,"TransactionId":"tx-36","CityFans":360}]})";
    default:
      return R"({"type":1,"target":"MainChat","arguments":[{"Id":)" + number +
             R"(,"FromId":"1a2b0014-0000-4000-8000-000000000014","ChatName":"main","FromTeamName":"Team 20",)"
             R"("Message":"Good game, see you in the cup final tonight!","Time":"2026-12-30T10:00:00Z",)"
             R"("LeagueId":null}]})";
  }
}

// One unmasked, final text frame, as a server sends it.
void AppendFrame(std::string& wire, std::string_view payload) {
  wire += static_cast<char>(0x81);
  const std::size_t size = payload.size();
  // Sizes below 126 fit in the length byte itself. Longer ones put a marker there and the size
  // after it, high byte first: 300 becomes 126, 0x01, 0x2C.
  if (size < 126) {
    wire += static_cast<char>(size);
  } else if (size <= 0xFFFF) {
    wire += static_cast<char>(126);
    wire += static_cast<char>(size >> 8);
    wire += static_cast<char>(size & 0xFF);
  } else {
    wire += static_cast<char>(127);
    for (int shift = 56; shift >= 0; shift -= 8) wire += static_cast<char>((size >> shift) & 0xFF);
  }
  wire.append(payload);
}

}  // namespace

// perMessage must be at least 1, as it is the step of the framing loop. The last message may be
// shorter: 10 records at 4 per message give 4, 4 and 2.
Stream::Stream(std::size_t records, std::size_t perMessage) {
  offsets.reserve(records);
  for (std::size_t i = 0; i < records; ++i) {
    const std::string text = RecordText(i);
    offsets.emplace_back(texts.size(), text.size());
    texts += text;
    texts += kSeparator;
  }
  // Taken before framing, so it leaves out frame headers and the handshake and close records.
  recordBytes = texts.size();
  AppendFrame(wire, std::string("{}") + kSeparator);
  for (std::size_t first = 0; first < records; first += perMessage) {
    const std::size_t last = std::min(records, first + perMessage);
    const std::size_t begin = offsets[first].first;
    // The extra 1 takes in the last record's separator, which the offsets leave out.
    const std::size_t end = offsets[last - 1].first + offsets[last - 1].second + 1;
    AppendFrame(wire, std::string_view(texts).substr(begin, end - begin));
  }
  AppendFrame(wire, std::string(R"({"type":7})") + kSeparator);
}

// The view points into texts, so it is valid only as long as this Stream is.
std::string_view Stream::Record(std::size_t index) const {
  return std::string_view(texts).substr(offsets[index].first, offsets[index].second);
}

std::string_view Stream::Target(std::size_t index) {
  switch (index % 3) {
    case 0: return "UpdateEnergy";
    case 1: return "UpdateCurrencies";
    default: return "MainChat";
  }
}

class Server::Impl {
 public:
  // Port 0 lets the system pick a free port. The acceptor already listens when the constructor
  // returns, so a client may connect before the thread reaches accept. The thread starts last,
  // when all it uses is ready.
  explicit Impl(std::shared_ptr<const Stream> stream)
      : stream_(std::move(stream)), acceptor_(io_, tcp::endpoint(asio::ip::make_address("127.0.0.1"), 0)) {
    port_ = acceptor_.local_endpoint().port();
    thread_ = std::thread([this] { Run(); });
  }

  ~Impl() {
    // Set before the wake-up connection, so Run sees it as soon as accept returns. The join also
    // waits for a running Serve, so clients must have disconnected by then.
    stop_ = true;
    // Wakes the blocking accept.
    beast::error_code ignored;
    asio::io_context io;
    tcp::socket wake(io);
    wake.connect(tcp::endpoint(asio::ip::make_address("127.0.0.1"), port_), ignored);
    thread_.join();
  }

  std::uint16_t port_ = 0;

 private:
  void Run() {
    while (!stop_) {
      beast::error_code error;
      tcp::socket socket(io_);
      acceptor_.accept(socket, error);
      if (error || stop_) continue;
      socket.set_option(tcp::no_delay(true), error);
      Serve(std::move(socket));
    }
  }

  void Serve(tcp::socket socket) {
    websocket::stream<tcp::socket> ws(std::move(socket));
    beast::error_code error;
    ws.accept(error);
    if (error) return;
    beast::flat_buffer buffer;
    // The client's handshake record; the reply opens the stream's bytes.
    ws.read(buffer, error);
    if (error) return;
    // Written to the TCP socket beneath the WebSocket layer, because the bytes already carry their
    // frame headers and ws.write would frame them again.
    asio::write(ws.next_layer(), asio::buffer(stream_->wire), error);
    if (error) return;
    // Whatever the client still says (a ping, its close) until it goes.
    while (!error) {
      buffer.clear();
      ws.read(buffer, error);
    }
  }

  std::shared_ptr<const Stream> stream_;
  asio::io_context io_;
  tcp::acceptor acceptor_;
  // Atomic because the destructor sets it on one thread while Run reads it on another.
  std::atomic<bool> stop_{false};
  std::thread thread_;
};

Server::Server(std::shared_ptr<const Stream> stream) : impl_(std::make_unique<Impl>(std::move(stream))) {}

// Defined here, where Impl is complete, as the unique_ptr needs to delete it.
Server::~Server() = default;

std::uint16_t Server::Port() const { return impl_->port_; }

std::string Server::Url() const { return "http://127.0.0.1:" + std::to_string(Port()) + "/notifications"; }

std::int64_t BareRead(std::uint16_t port, const Stream& stream) {
  asio::io_context io;
  websocket::stream<tcp::socket> ws(io);
  beast::error_code error;
  ws.next_layer().connect(tcp::endpoint(asio::ip::make_address("127.0.0.1"), port), error);
  if (error) return -1;
  ws.next_layer().set_option(tcp::no_delay(true), error);
  ws.handshake("127.0.0.1:" + std::to_string(port), "/notifications", error);
  if (error) return -1;
  ws.text(true);
  ws.write(asio::buffer(std::string(R"({"protocol":"json","version":1})") + kSeparator), error);
  if (error) return -1;
  beast::flat_buffer buffer;
  bool handshakeDone = false;
  // Counts the matched records and is also the index of the next one expected.
  std::size_t next = 0;
  for (;;) {
    ws.read(buffer, error);
    if (error) return -1;
    const std::string_view data(static_cast<const char*>(buffer.data().data()), buffer.size());
    std::size_t at = 0;
    // Handles complete records only; at ends just past the last separator found, and a message may
    // hold many records or part of one.
    for (std::size_t end; (end = data.find(kSeparator, at)) != std::string_view::npos; at = end + 1) {
      const std::string_view record = data.substr(at, end - at);
      if (!handshakeDone) {
        if (record != "{}") return -1;
        handshakeDone = true;
      } else if (next == stream.Records()) {
        // The close record is accepted only once every invocation has matched, so an early close
        // counts as a mismatch.
        if (record != R"({"type":7})") return -1;
        // Drops the TCP connection without a WebSocket close, which ends the server's read loop
        // and frees it for the next client.
        ws.next_layer().close(error);
        return static_cast<std::int64_t>(next);
      } else if (record != stream.Record(next)) {
        return -1;
      } else {
        ++next;
      }
    }
    // An unfinished record stays for the next message.
    buffer.consume(at);
  }
}

}  // namespace bench_hub

/*
 * Checks how the hub transport replies to and fails on single WebSocket frames. A test hands the
 * server a script; the server completes the upgrade, consumes the client's first message and then
 * runs the script on its own thread with the bare socket. The transport's callback gathers records
 * and the final event in a locked collector, on which the test thread waits. Values the script
 * fills in may be read once the server has been joined.
 */
#include <gtest/gtest.h>

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/read.hpp>
#include <boost/asio/write.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/websocket.hpp>

#include <array>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "net/realtime/hubclient/HubTransport.h"

// The transport against a loopback server that writes its WebSocket frames
// byte by byte as the test gives them and reads the client's frames raw, so
// that fragments, control frames and faults can be put on the wire.

namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace websocket = beast::websocket;
using tcp = asio::ip::tcp;
using Network::Hub::HubConnectionOptions;
using Network::Hub::HubTransport;
using Network::Hub::HubTransportEnd;
using Network::Hub::HubTransportEvent;

constexpr char RS = '\x1e';

// Builds an unmasked frame: `first` holds the FIN bit and opcode, the second byte the length. The
// payload must stay below 126 bytes, since 126 and 127 announce a longer length field.
// ServerFrame(0x89, "p1") gives 89 02 70 31.
std::string ServerFrame(std::uint8_t first, std::string_view payload) {
  std::string frame;
  frame.push_back(static_cast<char>(first));
  frame.push_back(static_cast<char>(payload.size()));
  frame.append(payload);
  return frame;
}

// One client frame read raw off the socket: its first byte and its payload,
// unmasked; empty when the client sent an unmasked frame or nothing.
struct ClientFrame {
  std::uint8_t first = 0;
  std::string payload;
  // WebSocket requires a client to mask its frames, so the tests check this as well as the
  // content.
  bool masked = false;
};

ClientFrame ReadClientFrame(tcp::socket& socket) {
  ClientFrame frame;
  std::array<std::uint8_t, 2> head{};
  beast::error_code error;
  asio::read(socket, asio::buffer(head), error);
  // On a failed read the frame keeps its defaults, and its zero first byte then fails the test's
  // comparison.
  if (error) return frame;
  frame.first = head[0];
  // The top bit of the second byte tells whether a mask follows, and the low seven bits give the
  // length: 0x82 means masked with two bytes.
  frame.masked = (head[1] & 0x80) != 0;
  const std::size_t size = head[1] & 0x7F;  // the test's frames are short
  std::array<std::uint8_t, 4> mask{};
  if (frame.masked) asio::read(socket, asio::buffer(mask), error);
  frame.payload.resize(size);
  asio::read(socket, asio::buffer(frame.payload), error);
  // The four mask bytes repeat over the payload, so byte 5 is combined with mask byte 1. A second
  // XOR with the same mask restores the text.
  for (std::size_t i = 0; i < size && frame.masked; ++i) {
    frame.payload[i] = static_cast<char>(frame.payload[i] ^ mask[i % 4]);
  }
  return frame;
}

class RawHub {
 public:
  // `script` runs on the server's thread once the handshake record is read.
  explicit RawHub(std::function<void(tcp::socket&)> script)
      : acceptor_(io_, tcp::endpoint(asio::ip::make_address("127.0.0.1"), 0)), script_(std::move(script)) {
    // Started in the constructor's body, when the members that Serve() uses have been initialised.
    thread_ = std::thread([this] { Serve(); });
  }
  ~RawHub() { Join(); }

  // Waits until the server's script has run to its end, so what it wrote is
  // safe to read.
  void Join() {
    // The check lets the destructor call this again after a test has already joined; joining a
    // thread twice is an error.
    if (thread_.joinable()) thread_.join();
  }

  std::string Url() const {
    return "http://127.0.0.1:" + std::to_string(acceptor_.local_endpoint().port()) + "/notifications";
  }

 private:
  void Serve() {
    beast::error_code error;
    tcp::socket socket(io_);
    acceptor_.accept(socket, error);
    if (error) return;
    // Wraps the socket by reference, so the script can later write raw bytes to the same
    // connection, past Beast's framing.
    websocket::stream<tcp::socket&> ws(socket);
    ws.accept(error);
    if (error) return;
    beast::flat_buffer buffer;
    ws.read(buffer, error);
    if (error) return;
    script_(socket);
  }

  asio::io_context io_;
  tcp::acceptor acceptor_;
  std::function<void(tcp::socket&)> script_;
  std::thread thread_;
};

// Shared by the thread that runs the transport's callback and the waiting test thread, hence the
// mutex.
struct Events {
  std::mutex mutex;
  std::condition_variable changed;
  std::vector<std::string> records;
  std::optional<HubTransportEvent> finished;

  void Add(HubTransportEvent event) {
    std::lock_guard lock(mutex);
    if (event.EventKind == HubTransportEvent::Kind::Messages) {
      // Copies the text out, because the event and its records go away when this call returns.
      for (std::size_t i = 0; i < event.Records.Size(); ++i) records.emplace_back(event.Records[i]);
    } else if (event.EventKind == HubTransportEvent::Kind::Finished) {
      finished = std::move(event);
    }
    changed.notify_all();
  }
  // The predicate also covers an end that came before the wait began; false means that ten seconds
  // passed. Tests then read the fields without the lock, which relies on the finishing event being
  // the last one.
  bool WaitFinished() {
    std::unique_lock lock(mutex);
    return changed.wait_for(lock, std::chrono::seconds(10), [&] { return finished.has_value(); });
  }
};

// 0x81 is a complete text frame, so the bytes are 81 03 7B 7D 1E: an empty JSON object and its
// separator.
const std::string kHandshakeReply = ServerFrame(0x81, std::string("{}") + RS);

TEST(HubTransportFramesTest, AnswersPingsJoinsFragmentsAndAnswersTheServersClose) {
  ClientFrame pong;
  ClientFrame closeReply;
  const std::string record = R"({"type":1,"target":"Note","arguments":[7]})";
  // 0x01 opens a text message without ending it, 0x89 is a ping and 0x80 the final continuation.
  // The cut after ten bytes leaves {"type":1, in the first fragment.
  RawHub hub([&](tcp::socket& socket) {
    // The record in two fragments with a ping between them, then the close.
    const std::string wire = kHandshakeReply + ServerFrame(0x01, record.substr(0, 10)) + ServerFrame(0x89, "p1") +
                             ServerFrame(0x80, record.substr(10) + RS);
    beast::error_code error;
    asio::write(socket, asio::buffer(wire), error);
    // Read before the close is sent, so the pong and the close reply are told apart by their
    // order.
    pong = ReadClientFrame(socket);
    // The payload is the status code 1000, a normal close, in network byte order.
    asio::write(socket, asio::buffer(ServerFrame(0x88, std::string("\x03\xE8", 2))), error);
    closeReply = ReadClientFrame(socket);
    socket.close(error);
  });
  Events events;
  HubConnectionOptions options;
  options.Url = hub.Url();
  HubTransport transport(options, [&](HubTransportEvent event) { events.Add(std::move(event)); });
  transport.Start();
  ASSERT_TRUE(events.WaitFinished());
  hub.Join();
  EXPECT_EQ(events.finished->End, HubTransportEnd::ClosedByServer);
  EXPECT_EQ(events.records, std::vector<std::string>{record});
  // The final-frame bit with opcode 0xA, a pong, which has to carry the ping's payload back.
  EXPECT_EQ(pong.first, 0x8A);
  EXPECT_TRUE(pong.masked);
  EXPECT_EQ(pong.payload, "p1");
  // The close is answered with its code.
  EXPECT_EQ(closeReply.first, 0x88);
  EXPECT_TRUE(closeReply.masked);
  EXPECT_EQ(closeReply.payload, std::string("\x03\xE8", 2));
}

TEST(HubTransportFramesTest, AFaultyFrameEndsTheConnectionWithTheRecordsBeforeIt) {
  struct Case {
    const char* name;
    std::string frame;
    std::string error;
  };
  // A server must not mask its frames, opcode 3 is reserved, and 0xC3 needs a continuation byte
  // where "(" follows.
  const std::vector<Case> cases = {
      {"masked", std::string("\x81\x82\x01\x02\x03\x04xy", 8), "The hub connection was lost: "},
      {"unknown opcode", ServerFrame(0x83, "x"), "The hub connection was lost: "},
      {"text that is not UTF-8", ServerFrame(0x81, "\xC3("), "The hub connection was lost: "},
  };
  const std::string record = R"({"type":1,"target":"Note","arguments":[1]})";
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    Events events;
    {
      RawHub hub([&](tcp::socket& socket) {
        beast::error_code error;
        // Good record and faulty frame go out in one write, so the transport may find both in one
        // read and must still deliver the record.
        asio::write(socket, asio::buffer(kHandshakeReply + ServerFrame(0x81, record + RS) + test.frame), error);
        // Until the client goes.
        std::array<char, 256> sink{};
        while (!error) socket.read_some(asio::buffer(sink), error);
      });
      HubConnectionOptions options;
      options.Url = hub.Url();
      // Declared after the hub and so destroyed before it. The hub's destructor joins a script
      // that reads until the connection ends, and with the client still there that join could wait
      // on.
      HubTransport transport(options, [&](HubTransportEvent event) { events.Add(std::move(event)); });
      transport.Start();
      ASSERT_TRUE(events.WaitFinished());
    }
    EXPECT_EQ(events.finished->End, HubTransportEnd::Lost);
    // Searching backwards from position 0 can match just at the start, so this tests the prefix;
    // the next check demands a cause after it.
    EXPECT_EQ(events.finished->Error.rfind(test.error, 0), 0u) << events.finished->Error;
    EXPECT_GT(events.finished->Error.size(), test.error.size());
    EXPECT_EQ(events.records, std::vector<std::string>{record});
  }
}

}  // namespace

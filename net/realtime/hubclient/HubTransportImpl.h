#pragma once

// Private to the transport: its implementation class, shared by
// HubTransport.cpp (start, records, timers, end) and the session over each
// kind of socket (HubTransportPlain.cpp, HubTransportTls.cpp), so that no one
// file compiles Asio's coroutines and both Beast WebSocket streams at once.
// Only those files include it.

#include <boost/asio/as_tuple.hpp>
#include <boost/asio/awaitable.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ssl/context.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/use_awaitable.hpp>

#include <array>
#include <atomic>
#include <cstdint>
#include <chrono>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <utility>

#include "engine/platform/WebAddress.h"
#include "net/realtime/hubclient/HubRecordReader.h"
#include "net/realtime/hubclient/HubTransport.h"

namespace Network::Hub {

namespace asio = boost::asio;
using Clock = std::chrono::steady_clock;

inline constexpr auto kTuple = asio::as_tuple(asio::use_awaitable);

// Everything below runs on the transport's own thread, except the
// constructor, Start, Post and Stop, which the owner calls.
class HubTransport::Impl {
 public:
  Impl(HubConnectionOptions options, Sink sink);
  ~Impl() { Stop(); }

  void Start();
  void Stop();
  void Post(std::function<void()> work);
  void Delivered(std::size_t records, std::size_t bytes);
  void QueueRecord(std::string record);
  void BeginClose();

  // From the read loop's frames (HubTransportSession.h).
  // A piece of a data message; false, with `stop`, when it ends the connection.
  bool ReceivedData(std::string_view piece, bool messageDone, std::size_t& messageBytes, bool& stop);
  // The server's close: answered, unless it answers ours.
  void ReceivedClose(std::optional<std::uint16_t> code);
  // A close, written before the records waiting.
  void QueueControl(std::string frame);
  // The answer to a ping. Only the latest ping waiting is answered, so a
  // server that pings without reading cannot pile up pongs.
  void QueuePong(std::string_view payload);
  // A fresh random mask for each frame we send.
  std::array<std::uint8_t, 4> NextMask();

 private:
  // The first outcome is the one reported; later ones only add to the noise.
  void Fail(HubTransportEnd end, std::string error);
  // Our close or an outcome ends the connect wherever it stands.
  bool Stopped() const { return closing_ || outcome_.has_value(); }
  void Abort();
  void Emit(HubTransportEvent event);

  asio::awaitable<void> Run();
  // The connect, the upgrade, the handshake and the read loop over each kind
  // of socket (HubTransportPlain.cpp, HubTransportTls.cpp), both from the
  // template Session (HubTransportSession.h).
  asio::awaitable<void> PlainSession(const engine::WebAddress& address);
  asio::awaitable<void> TlsSession(const engine::WebAddress& address);
  template <bool Tls, class Socket>
  asio::awaitable<void> Session(const engine::WebAddress& address);
  // The WebSocket upgrade, then the hub handshake record; false when either failed.
  template <class Socket>
  asio::awaitable<bool> Upgrade(Socket& ws, const engine::WebAddress& address);
  // The hub handshake record, with the write loop's writes; false when it failed.
  template <class Socket>
  asio::awaitable<bool> SendHandshake(Socket& ws);
  template <class Socket>
  asio::awaitable<void> ReadLoop(Socket& ws);
  template <class Socket>
  asio::awaitable<void> Writer(std::shared_ptr<Socket> socket);
  // Holds the session's socket and the plain socket under it, which Abort closes.
  void Adopt(std::shared_ptr<void> socket, asio::ip::tcp::socket& lowest);
  // The bounds and the flush of the read loop.
  void Received(std::string_view bytes, bool& ending, bool& bounded);
  void AfterRead();
  void ArmFlush();
  bool InFlightFull() const;
  // The invocation records read so far go to the owner as one event.
  void Flush();
  // Returns false when the record ends the connection.
  bool Handle(std::string_view record);
  asio::awaitable<void> KeepAlive();
  asio::awaitable<void> WatchSilence();

  HubConnectionOptions options_;
  Sink sink_;
  HubRecordReader reader_;
  // Before the I/O context: sockets still held by coroutine frames are
  // destroyed with the context and may refer to the TLS context until then.
  std::optional<asio::ssl::context> tls_;
  // One thread runs it: handlers posted from that thread skip the lock.
  asio::io_context io_{1};
  asio::ip::tcp::resolver resolver_;
  std::shared_ptr<void> socket_;
  asio::ip::tcp::socket* lowest_ = nullptr;
  asio::steady_timer deadline_;
  asio::steady_timer pingTimer_;
  asio::steady_timer idleTimer_;
  asio::steady_timer wake_;
  asio::steady_timer closeTimer_;
  asio::steady_timer pause_;
  // Flushes the batch a moment after the read that began it, at the end of
  // a message; inMessage_ while the last read ended inside one.
  asio::steady_timer flushTimer_;
  bool flushArmed_ = false;
  bool inMessage_ = false;
  std::deque<std::string> outbox_;
  // Control frames ready to write (masked), ahead of the outbox.
  std::deque<std::string> controlFrames_;
  // Our WebSocket close is sent; the server's close frame then ends the connection.
  bool closeSent_ = false;
  // The server's close frame arrived; the writer answers it and ends the connection.
  bool peerClosed_ = false;
  // The writer has written its answer to the server's close, or has ended.
  bool closeReplied_ = false;
  bool writerGone_ = false;
  std::array<std::uint8_t, 256> masks_{};
  std::size_t masksUsed_ = masks_.size();
  // Invocation records read but not yet emitted.
  HubRecordBatch batch_;
  // Emitted and not yet Delivered; the owner's thread counts them down.
  std::atomic<std::size_t> recordsInFlight_{0};
  std::atomic<std::size_t> bytesInFlight_{0};
  // The read loop waits for the owner to make room; Delivered wakes it.
  std::atomic<bool> waitingForRoom_{false};
  bool receivedAfterHandshake_ = false;
  Clock::time_point lastSend_ = Clock::now();
  Clock::time_point lastReceive_ = Clock::now();
  std::optional<std::pair<HubTransportEnd, std::string>> outcome_;
  bool handshakeDone_ = false;
  bool closing_ = false;
  bool ended_ = false;
  std::thread thread_;
};

}  // namespace Network::Hub

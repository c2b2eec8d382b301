/*
 * Runs one upgraded connection as three coroutines on the stream's executor: a read loop that
 * splits incoming text into records and answers them, a pinger, and a writer. Answers, pings and
 * the actions tests post go through one queue that the writer alone empties, so no two writes
 * overlap. The queue and the flags have no lock, so the executor must run one handler at a time.
 * The hub settings read here are copied under the hub's mutex. When the read loop ends, Run stops
 * the other two before it returns.
 */
#pragma once

// Private to the stand-in server: the hub's WebSocket session over a stream.
// Its three WebSocket operations (the accept, the read loop and the writer)
// are each compiled once per stream in a unit of their own
// (HubSession{Plain,Tls}{Accept,Read,Write}.cpp): one unit holding all of
// Beast's operations over TLS took about 1.9 GB to compile.

#include <boost/beast/websocket.hpp>

#include <chrono>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "tests/peer/HubPeerImpl.h"
#include "tests/peer/HubSession.h"

namespace peer::hub_session {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace websocket = beast::websocket;

// Completions hand back their error code as a value instead of throwing, so a cancelled timer or a
// dropped connection is an ordinary result here.
inline constexpr auto kTuple = asio::as_tuple(asio::use_awaitable);
inline constexpr auto kPollStep = std::chrono::milliseconds(5);

template <class Stream>
class Session final : public LiveSession, public std::enable_shared_from_this<Session<Stream>> {
 public:
  Session(Stream& stream, std::shared_ptr<HubPeer::Impl> hub)
      : ws_(stream), hub_(std::move(hub)), wake_(stream.get_executor()), pinger_(stream.get_executor()) {}

  // The posted handler holds a reference that keeps the session alive until it has run. A silenced
  // session discards writes but still takes closes and drops.
  void Enqueue(HubAction action) override {
    asio::post(ws_.get_executor(), [self = this->shared_from_this(), action = std::move(action)]() mutable {
      if (self->silent_ && action.kind == HubAction::Kind::Write) return;
      self->queue_.push_back(std::move(action));
      self->wake_.cancel();
    });
  }

  // Empties the queue, closes included; an action the writer has already taken out runs on.
  void Silence() override {
    asio::post(ws_.get_executor(), [self = this->shared_from_this()] {
      self->silent_ = true;
      self->queue_.clear();
    });
  }

  // Registers before the accept, so a failed accept still leaves a session in the hub, marked
  // ended.
  asio::awaitable<void> Run(HubUpgradeRequest request) {
    id_ = hub_->Register(this->weak_from_this());
    if (!co_await Accept(std::move(request))) {
      hub_->Update(id_, [](HubSessionInfo& info) { info.ended = true; });
      co_return;
    }
    {
      std::lock_guard lock(hub_->mutex);
      silent_ = hub_->silenceAll;
    }
    ws_.text(true);
    // Set before either coroutine is spawned, because each completion handler takes one off, also
    // when its coroutine ends by an exception.
    helpers_ = 2;
    asio::co_spawn(ws_.get_executor(), Writer(this->shared_from_this()), [self = this->shared_from_this()](std::exception_ptr) { --self->helpers_; });
    asio::co_spawn(ws_.get_executor(), Pings(this->shared_from_this()), [self = this->shared_from_this()](std::exception_ptr) { --self->helpers_; });
    co_await ReadLoop();
    ended_ = true;
    // The stream belongs to the caller's frame: the helpers end before it goes.
    beast::error_code ignored;
    beast::get_lowest_layer(ws_).close(ignored);
    asio::steady_timer wait(ws_.get_executor());
    // A cancel reaches only a wait that is already pending, so it is repeated every millisecond
    // until both helpers have ended.
    while (helpers_ > 0) {
      wake_.cancel();
      pinger_.cancel();
      wait.expires_after(std::chrono::milliseconds(1));
      co_await wait.async_wait(kTuple);
    }
  }

 private:
  // Takes the upgrade; false when the WebSocket accept failed.
  asio::awaitable<bool> Accept(HubUpgradeRequest request);
  // Records and answers what the client sends until the connection ends.
  asio::awaitable<void> ReadLoop();
  // Runs the queued actions in order until the session ends.
  static asio::awaitable<void> Writer(std::shared_ptr<Session> self);

  void Answer(const std::string& record) {
    if (silent_) return;
    std::optional<std::string> reply = HubReply(record);
    if (!reply) return;
    queue_.push_back(HubAction{HubAction::Kind::Write, std::move(*reply), 0});
    wake_.cancel();
  }

  // A refusal set on the hub goes before the check of the record itself. A silent session sends no
  // reply and its handshakeDone stays false.
  void AnswerHandshake(const std::string& record) {
    std::optional<std::string> refusal;
    HubAfterHandshake after;
    {
      std::lock_guard lock(hub_->mutex);
      refusal = hub_->refuseHandshake;
      after = hub_->afterHandshake;
    }
    if (silent_) return;
    if (!refusal) refusal = HubHandshakeRefusal(record);
    if (refusal) {
      queue_.push_back(HubAction{HubAction::Kind::Write, HubRefusalRecord(*refusal), 0});
      queue_.push_back(HubAction{HubAction::Kind::CloseWebSocket, {}, 0});
    } else {
      // The reply and the scenario's pushes leave as one WebSocket message. handshakeDone is set
      // with the reply already queued, so a push enqueued on seeing it lands behind the reply.
      queue_.push_back(HubAction{HubAction::Kind::Write, std::string("{}") + kHubSeparator + hub_->ScenarioPushes(), 0});
      hub_->Update(id_, [](HubSessionInfo& info) { info.handshakeDone = true; });
      if (after == HubAfterHandshake::CloseAllowingReconnect) {
        queue_.push_back(
            HubAction{HubAction::Kind::Close, std::string(R"({"type":7,"allowReconnect":true})") + kHubSeparator, 0});
      } else if (after == HubAfterHandshake::Drop) {
        queue_.push_back(HubAction{HubAction::Kind::Drop, {}, 0});
      }
    }
    wake_.cancel();
  }

  // Wakes every kPollStep and rereads the interval, so a change takes effect without a restart. A
  // ping goes out at the first wake past the interval: with 12 ms and wakes at 5, 10 and 15 ms, it
  // is queued at 15, and the next interval counts from there. While pings are off, last stands
  // still, so turning them on late can send one at the next wake.
  static asio::awaitable<void> Pings(std::shared_ptr<Session> self) {
    auto last = std::chrono::steady_clock::now();
    while (!self->ended_) {
      self->pinger_.expires_after(kPollStep);
      co_await self->pinger_.async_wait(kTuple);
      std::chrono::milliseconds interval;
      {
        std::lock_guard lock(self->hub_->mutex);
        interval = self->hub_->pingInterval;
      }
      const auto now = std::chrono::steady_clock::now();
      if (interval.count() <= 0 || self->silent_ || now - last < interval) continue;
      last = now;
      self->queue_.push_back(HubAction{HubAction::Kind::Write, std::string("{\"type\":6}") + kHubSeparator, 0});
      self->wake_.cancel();
    }
  }

  websocket::stream<Stream&> ws_;
  std::shared_ptr<HubPeer::Impl> hub_;
  asio::steady_timer wake_;
  asio::steady_timer pinger_;
  std::deque<HubAction> queue_;
  int id_ = 0;
  int helpers_ = 0;
  bool silent_ = false;
  bool ended_ = false;
};

template <class Stream>
asio::awaitable<bool> Session<Stream>::Accept(HubUpgradeRequest request) {
  // A message above 64 MiB fails the read, which ends the session.
  ws_.read_message_max(64 * 1024 * 1024);
  auto [acceptError] = co_await ws_.async_accept(request, kTuple);
  co_return !acceptError;
}

template <class Stream>
asio::awaitable<void> Session<Stream>::ReadLoop() {
  beast::flat_buffer buffer;
  // Carries an unfinished record over to the next message, since records and messages need not
  // line up: "ab\x1ec" followed by "d\x1e" gives the records "ab" and "cd". A rest without a
  // separator is not recorded when the connection ends.
  std::string pending;
  bool handshaken = false;
  for (;;) {
    buffer.clear();
    auto [readError, bytes] = co_await ws_.async_read(buffer, kTuple);
    (void)bytes;
    if (readError) {
      // Only a finished close handshake reads as closed; a reset or a bare end of the connection
      // leaves clientClosed false.
      const bool clean = readError == websocket::error::closed;
      hub_->Update(id_, [clean](HubSessionInfo& info) {
        info.ended = true;
        info.clientClosed = clean;
      });
      co_return;
    }
    pending += beast::buffers_to_string(buffer.cdata());
    for (std::size_t end; (end = pending.find(kHubSeparator)) != std::string::npos;) {
      std::string record = pending.substr(0, end);
      pending.erase(0, end + 1);
      hub_->Record(id_, record);
      // The first record counts as the handshake even if it is refused; later ones go to Answer.
      if (!handshaken) {
        handshaken = true;
        AnswerHandshake(record);
      } else {
        Answer(record);
      }
    }
  }
}

template <class Stream>
asio::awaitable<void> Session<Stream>::Writer(std::shared_ptr<Session> self) {
  auto& ws = self->ws_;
  while (!self->ended_) {
    if (self->queue_.empty()) {
      // Sleeps until someone cancels the timer. Nothing suspends between the empty check and this
      // wait, so an action queued by another handler cannot slip in unnoticed.
      self->wake_.expires_at(std::chrono::steady_clock::time_point::max());
      co_await self->wake_.async_wait(kTuple);
      continue;
    }
    HubAction action = std::move(self->queue_.front());
    self->queue_.pop_front();
    switch (action.kind) {
      case HubAction::Kind::Write: {
        const std::size_t chunk = action.chunk == 0 ? action.bytes.size() : action.chunk;
        // Each piece is a WebSocket message of its own: 10 bytes with a chunk of 4 go out as 4, 4
        // and 2. Empty bytes still send one empty message, and the break below then ends the loop,
        // as a step of 0 would not.
        for (std::size_t at = 0; at < action.bytes.size() || at == 0; at += chunk) {
          const std::string piece = action.bytes.substr(at, chunk);
          auto [error, written] = co_await ws.async_write(asio::buffer(piece), kTuple);
          (void)written;
          if (error) co_return;
          if (action.bytes.empty()) break;
        }
        break;
      }
      case HubAction::Kind::Close: {
        auto [error, written] = co_await ws.async_write(asio::buffer(action.bytes), kTuple);
        (void)written;
        if (error) co_return;
        [[fallthrough]];
      }
      // The writer ends after a close, so actions queued behind it are not run.
      case HubAction::Kind::CloseWebSocket: {
        auto [error] = co_await ws.async_close(websocket::close_code::normal, kTuple);
        (void)error;
        co_return;
      }
      case HubAction::Kind::Drop: {
        beast::error_code ignored;
        // Closes the TCP socket beneath the WebSocket and any TLS layer, so the client gets no
        // close frame; the pending read then fails and ends the session.
        beast::get_lowest_layer(ws).close(ignored);
        co_return;
      }
    }
  }
}

using PlainStream = asio::ip::tcp::socket;
using TlsStream = asio::ssl::stream<asio::ip::tcp::socket>;

// The session must be owned by a shared_ptr, since Run and its helpers take references from it.
template <class Stream>
asio::awaitable<void> Serve(Stream& stream, HubUpgradeRequest request, std::shared_ptr<HubPeer::Impl> hub) {
  auto session = std::make_shared<Session<Stream>>(stream, std::move(hub));
  co_await session->Run(std::move(request));
}

}  // namespace peer::hub_session

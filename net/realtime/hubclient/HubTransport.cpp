#include "net/realtime/hubclient/HubTransport.h"

#include <boost/asio/co_spawn.hpp>
#include <boost/asio/detached.hpp>
#include <boost/asio/post.hpp>

#include <openssl/rand.h>

#include <cstring>
#include <random>

#include <fmt/format.h>

#include "net/realtime/hubclient/HubFrameReader.h"
#include "net/realtime/hubclient/HubTransportImpl.h"

// The transport's start, its handling of records, its timers and its end.
// The sessions over a socket (connect, upgrade, handshake, read and write
// loops), which compile Beast's WebSocket streams, are in
// HubTransportPlain.cpp and HubTransportTls.cpp.

namespace Network::Hub {

using ErrorCode = boost::system::error_code;

HubTransport::Impl::Impl(HubConnectionOptions options, Sink sink)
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

void HubTransport::Impl::Start() {
  asio::co_spawn(io_, Run(), asio::detached);
  thread_ = std::thread([this] { io_.run(); });
}

void HubTransport::Impl::Stop() {
  io_.stop();
  if (thread_.joinable()) thread_.join();
}

void HubTransport::Impl::Post(std::function<void()> work) { asio::post(io_, std::move(work)); }

void HubTransport::Impl::Delivered(std::size_t records, std::size_t bytes) {
  recordsInFlight_.fetch_sub(records);
  bytesInFlight_.fetch_sub(bytes);
  // Waking the read loop at once, not at its next look, keeps the socket
  // drained while the owner keeps up.
  if (waitingForRoom_.exchange(false)) Post([this] { pause_.cancel(); });
}

void HubTransport::Impl::QueueRecord(std::string record) {
  if (ended_ || closing_) return;
  outbox_.push_back(std::move(record));
  wake_.cancel();
}

void HubTransport::Impl::BeginClose() {
  if (ended_ || closing_) return;
  closing_ = true;
  closeTimer_.expires_after(options_.CloseTimeout);
  closeTimer_.async_wait([this](ErrorCode error) {
    if (!error && !ended_) Abort();
  });
  // Without a finished hub handshake there is nothing to say goodbye to.
  if (!handshakeDone_) {
    Abort();
    return;
  }
  wake_.cancel();
}

void HubTransport::Impl::Fail(HubTransportEnd end, std::string error) {
  if (outcome_) return;
  outcome_ = std::make_pair(end, std::move(error));
}

void HubTransport::Impl::Abort() {
  ErrorCode ignored;
  resolver_.cancel();
  if (lowest_ != nullptr) lowest_->close(ignored);
}

void HubTransport::Impl::Adopt(std::shared_ptr<void> socket, asio::ip::tcp::socket& lowest) {
  socket_ = std::move(socket);
  lowest_ = &lowest;
}

void HubTransport::Impl::Emit(HubTransportEvent event) {
  if (sink_) sink_(std::move(event));
}

asio::awaitable<void> HubTransport::Impl::Run() {
  const std::optional<engine::WebAddress> address = engine::WebAddress::Parse(options_.Url);
  if (!address || !engine::WebAddress::IsAllowed(options_.Url)) {
    Fail(HubTransportEnd::Failed, "The hub address must be https (http only to a loopback host)");
  } else {
    deadline_.expires_after(options_.ConnectTimeout);
    deadline_.async_wait([this](ErrorCode error) {
      if (error || handshakeDone_ || ended_) return;
      Fail(HubTransportEnd::Failed,
           fmt::format("The hub connection was not established within {} ms", options_.ConnectTimeout.count()));
      Abort();
    });
    if (address->Secure()) {
      co_await TlsSession(*address);
    } else {
      co_await PlainSession(*address);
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

void HubTransport::Impl::Received(std::string_view bytes, bool& ending, bool& bounded) {
  bounded = reader_.Feed(bytes, [&](std::string_view record) {
    ending = !Handle(record);
    return !ending;
  });
  if (!ending && !bounded) {
    Fail(HubTransportEnd::Failed, fmt::format("A hub record is larger than {} bytes", options_.MaxMessageBytes));
  }
}

// A batch grows over the reads of 1 ms (a whole message, however long it
// takes), so a burst costs the owner one post per batch instead of one per
// message or read, and a lone record waits at most that long: far less than
// the frame the main thread drains the queue at.
void HubTransport::Impl::AfterRead() {
  if (batch_.Size() >= options_.MaxRecordsInFlight || batch_.Bytes() >= options_.MaxBytesInFlight) {
    Flush();
  } else {
    ArmFlush();
  }
}

void HubTransport::Impl::ArmFlush() {
  if (flushArmed_) return;
  flushArmed_ = true;
  flushTimer_.expires_after(std::chrono::milliseconds(1));
  flushTimer_.async_wait([this](ErrorCode error) {
    flushArmed_ = false;
    if (error || ended_) return;
    if (inMessage_) {
      ArmFlush();
    } else {
      Flush();
    }
  });
}

bool HubTransport::Impl::InFlightFull() const {
  return recordsInFlight_.load() >= options_.MaxRecordsInFlight || bytesInFlight_.load() >= options_.MaxBytesInFlight;
}

void HubTransport::Impl::Flush() {
  if (batch_.Empty()) return;
  HubTransportEvent event;
  event.EventKind = HubTransportEvent::Kind::Messages;
  event.Records = std::move(batch_);
  batch_ = HubRecordBatch();
  // Room for a batch like the last one, so a burst does not grow each batch
  // step by step. A batch that filled little of its room gives the rest
  // back before it waits for the owner: what waits stays near its bytes.
  batch_.Reserve(event.Records.Bytes(), event.Records.Size());
  event.Records.Trim();
  recordsInFlight_.fetch_add(event.Records.Size());
  bytesInFlight_.fetch_add(event.Records.Bytes());
  Emit(std::move(event));
}

bool HubTransport::Impl::ReceivedData(std::string_view piece, bool messageDone, std::size_t& messageBytes,
                                      bool& stop) {
  messageBytes += piece.size();
  if (messageBytes > options_.MaxMessageBytes) {
    Fail(HubTransportEnd::Failed, fmt::format("A hub message is larger than {} bytes", options_.MaxMessageBytes));
    stop = true;
    return false;
  }
  if (messageDone) messageBytes = 0;
  bool ending = false;
  bool bounded = true;
  Received(piece, ending, bounded);
  if (ending || !bounded) {
    stop = true;
    return false;
  }
  return true;
}

void HubTransport::Impl::ReceivedClose(std::optional<std::uint16_t> code) {
  if (closeSent_ || peerClosed_) return;
  peerClosed_ = true;
  if (handshakeDone_) {
    Fail(HubTransportEnd::ClosedByServer, {});
  } else {
    Fail(HubTransportEnd::Failed, "The hub closed the connection before its handshake reply");
  }
  QueueControl(ClientFrame(kCloseOpcode, ClosePayload(code), NextMask()));
  // The close handshake and the teardown after it are bounded as our own close is.
  closeTimer_.expires_after(options_.CloseTimeout);
  closeTimer_.async_wait([this](ErrorCode error) {
    if (!error && !ended_) Abort();
  });
}

void HubTransport::Impl::QueueControl(std::string frame) {
  if (ended_) return;
  controlFrames_.push_back(std::move(frame));
  wake_.cancel();
}

void HubTransport::Impl::QueuePong(std::string_view payload) {
  std::string frame = ClientFrame(kPongOpcode, payload, NextMask());
  for (std::string& waiting : controlFrames_) {
    if (!waiting.empty() && static_cast<std::uint8_t>(waiting.front()) == (0x80 | kPongOpcode)) {
      waiting = std::move(frame);
      return;
    }
  }
  QueueControl(std::move(frame));
}

std::array<std::uint8_t, 4> HubTransport::Impl::NextMask() {
  if (masksUsed_ + 4 > masks_.size()) {
    if (RAND_bytes(masks_.data(), static_cast<int>(masks_.size())) != 1) {
      // The generator failed: the masks come from the system's source instead.
      std::random_device device;
      for (std::size_t i = 0; i < masks_.size(); i += 4) {
        const auto value = static_cast<std::uint32_t>(device());
        std::memcpy(masks_.data() + i, &value, 4);
      }
    }
    masksUsed_ = 0;
  }
  std::array<std::uint8_t, 4> mask{};
  std::memcpy(mask.data(), masks_.data() + masksUsed_, 4);
  masksUsed_ += 4;
  return mask;
}

bool HubTransport::Impl::Handle(std::string_view record) {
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
      // Pings count as something received; completions, stream messages and
      // unknown types are ignored.
      return true;
  }
}

asio::awaitable<void> HubTransport::Impl::KeepAlive() {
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

asio::awaitable<void> HubTransport::Impl::WatchSilence() {
  while (!ended_) {
    idleTimer_.expires_at(lastReceive_ + options_.ServerTimeout);
    co_await idleTimer_.async_wait(kTuple);
    if (ended_) co_return;
    if (Clock::now() - lastReceive_ >= options_.ServerTimeout) {
      Fail(HubTransportEnd::Lost, fmt::format("Nothing received from the hub for {} ms", options_.ServerTimeout.count()));
      Abort();
      co_return;
    }
  }
}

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

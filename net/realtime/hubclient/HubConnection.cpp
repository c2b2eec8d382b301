#include "net/realtime/hubclient/HubConnection.h"

#include <atomic>
#include <chrono>
#include <utility>

#include "engine/log/Log.h"
#include "net/realtime/ThreadHelper.h"
#include "net/realtime/hubclient/HubTransport.h"

namespace Network::Hub {
namespace {

std::atomic<std::uint64_t> nextConnectionId{1};

}  // namespace

HubConnection::HubConnection(HubConnectionOptions options)
    : options_(std::move(options)), id_(nextConnectionId.fetch_add(1)) {}

// The transport's destructor stops its thread, and events it posted earlier
// find this object gone: nothing reaches the handlers from here on.
HubConnection::~HubConnection() = default;

void HubConnection::StartConnect() {
  if (state_ != HubConnectionState::Closed) return;
  everConnected_ = false;
  reconnecting_ = false;
  reconnected_ = false;
  lastLoss_.reset();
  state_ = HubConnectionState::Initial;
  OpenTransport();
}

void HubConnection::StopConnection() {
  if (state_ == HubConnectionState::Closed || state_ == HubConnectionState::CloseInitiated) return;
  state_ = HubConnectionState::CloseInitiated;
  if (transport_) transport_->Close();
}

bool HubConnection::SendInvocation(std::string_view method, std::vector<std::string> argumentsJson) {
  if (state_ != HubConnectionState::Connected || !transport_) {
    engine::Log::Warning("HUB: \"{}\" not sent: the connection is not connected", method);
    return false;
  }
  transport_->Send(HubProtocol::InvocationRecord(method, argumentsJson));
  return true;
}

void HubConnection::OpenTransport() {
  const std::uint64_t generation = ++generation_;
  std::weak_ptr<const void> watch = LifetimeWatch();
  // The previous transport has finished; dropping it joins its thread.
  transport_.reset();
  transport_ = std::make_unique<HubTransport>(
      options_, [this, watch, generation](HubTransportEvent event) {
        // Runs on the transport's thread: only the post happens here.
        ThreadHelper::InvokeOnMain([this, watch, generation, event = std::move(event)]() mutable {
          if (watch.expired()) return;
          OnTransportEvent(generation, std::move(event));
        });
      });
  transport_->Start();
}

void HubConnection::OnTransportEvent(std::uint64_t generation, HubTransportEvent event) {
  if (generation != generation_) return;
  switch (event.EventKind) {
    case HubTransportEvent::Kind::Authenticating:
      if (state_ == HubConnectionState::Initial) state_ = HubConnectionState::Authenticating;
      return;
    case HubTransportEvent::Kind::Connected: {
      if (state_ == HubConnectionState::CloseInitiated) return;
      const bool first = !everConnected_;
      everConnected_ = true;
      reconnected_ = reconnecting_;
      reconnecting_ = false;
      state_ = HubConnectionState::Connected;
      if (first) {
        // A copy: a handler may destroy this connection.
        auto handlers = Connected;
        handlers.Invoke(*this);
      }
      return;
    }
    case HubTransportEvent::Kind::Messages: {
      // Taken off the transport's count first: a handler may replace or
      // destroy the transport.
      if (transport_) transport_->Delivered(event.Records.Size(), event.Records.Bytes());
      const std::weak_ptr<const void> watch = LifetimeWatch();
      for (std::size_t i = 0; i < event.Records.Size(); ++i) {
        // A handler may close, restart or destroy this connection.
        if (state_ != HubConnectionState::Connected || generation != generation_) return;
        const HubParseResult parsed = HubProtocol::ParseMessage(event.Records[i]);
        if (!parsed.Message) {
          ProtocolError(parsed.Error);
          return;
        }
        if (parsed.Message->Type == static_cast<int>(HubMessageType::Invocation)) handlers_.Dispatch(*parsed.Message);
        if (watch.expired()) return;
      }
      return;
    }
    case HubTransportEvent::Kind::Finished: Finish(event); return;
  }
}

// A record the transport passed on unparsed is no hub record: the connection
// ends as if the transport had found it, and whatever that transport still
// posts is ignored.
void HubConnection::ProtocolError(const std::string& error) {
  ++generation_;
  HubTransportEvent failed;
  failed.EventKind = HubTransportEvent::Kind::Finished;
  failed.End = HubTransportEnd::Failed;
  failed.Error = error;
  Finish(failed);
}

void HubConnection::Finish(HubTransportEvent& event) {
  const bool closing = state_ == HubConnectionState::CloseInitiated;
  if (!closing && event.End == HubTransportEnd::Lost && state_ == HubConnectionState::Connected &&
      options_.ReconnectOnce) {
    const auto now = std::chrono::steady_clock::now();
    // A server that takes the handshake and then closes or drops would
    // otherwise be reconnected to without end: a reconnected session that
    // ends before anything reached it, or a second loss soon after the
    // first, ends the connection, and the owner's error handling paces what
    // comes next.
    const bool emptyReconnection = reconnected_ && !event.Received;
    const bool soonAgain = lastLoss_ && now - *lastLoss_ < options_.PingInterval;
    if (!emptyReconnection && !soonAgain) {
      engine::Log::Warning("HUB: connection lost ({}); reconnecting", event.Error);
      lastLoss_ = now;
      state_ = HubConnectionState::Reconnecting;
      reconnecting_ = true;
      OpenTransport();
      return;
    }
    event.Error = "The hub connection was lost again soon after a reconnection: " + event.Error;
  }
  state_ = HubConnectionState::Closed;
  reconnecting_ = false;
  transport_.reset();
  const bool clean =
      closing || event.End == HubTransportEnd::ClosedByUs || event.End == HubTransportEnd::ClosedByServer;
  // Copies: a handler may destroy this connection or start it again.
  if (clean) {
    auto handlers = Closed;
    handlers.Invoke(*this);
  } else {
    auto handlers = Error;
    handlers.Invoke(*this, event.Error);
  }
}

}  // namespace Network::Hub

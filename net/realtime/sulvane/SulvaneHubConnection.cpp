/*
 * Drives one hub connection from handshake to sign-in and carries invocations both ways.
 * StartAsync puts RunStart on a worker, which fetches the handshake reply, has the network client
 * open the socket and then waits for the permit that SetState gives on a state change. Incoming
 * packets reach Invoke, which finds a handler by name and argument count; outgoing ones leave
 * through SendJson. mutex_ guards the state, settings and handlers, authMutex_ guards only the
 * permit, and user handlers run with neither held.
 */
#include "net/realtime/sulvane/SulvaneHubConnection.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>
#include <thread>

#include "engine/log/Log.h"
#include "net/realtime/sulvane/InvokePacket.h"
#include "net/realtime/sulvane/SulvaneHandshake.h"
#include "net/realtime/sulvane/SulvaneNetworkClient.h"

namespace Network::Sulvane {

namespace {

std::string Lower(std::string_view text) {
  std::string out(text);
  std::transform(out.begin(), out.end(), out.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return out;
}

// "Move" with two arguments becomes "move_2", so handlers of one name with different argument
// counts can coexist.
std::string Key(std::string_view methodName, std::size_t count) {
  return Lower(methodName) + "_" + std::to_string(count);
}

std::future<void> Done() {
  std::promise<void> promise;
  promise.set_value();
  return promise.get_future();
}

// Runs the work on a thread of its own; the task completes when it returns.
template <class F>
std::future<void> OnWorker(F work) {
  std::promise<void> promise;
  // The future is taken before the promise moves into the thread. It comes from a promise and not
  // from std::async, so a caller may drop it without blocking.
  auto done = promise.get_future();
  std::thread([work = std::move(work), promise = std::move(promise)]() mutable {
    work();
    promise.set_value();
  }).detach();
  return done;
}

}  // namespace

std::shared_ptr<SulvaneHubConnection> SulvaneHubConnection::Create(std::shared_ptr<SulvaneConnectionOptions> options) {
  std::shared_ptr<SulvaneHubConnection> connection(new SulvaneHubConnection(std::move(options)));
  // The network client needs a weak pointer to the connection, which exists only once a shared_ptr
  // owns the object, so this cannot happen in the constructor.
  connection->networkClient_ = std::make_shared<SulvaneNetworkClient>(connection);
  // The connection owns the client, which holds this subscriber; a strong capture would form a
  // cycle and the destructor would never run.
  std::weak_ptr<SulvaneHubConnection> weak = connection;
  connection->networkClient_->OnException.Subscribe(
      [weak](const std::exception& ex, const std::shared_ptr<SulvaneSocketNetworkClient>&) {
        if (const auto self = weak.lock()) self->RaiseException(std::make_exception_ptr(std::runtime_error(ex.what())));
      });
  return connection;
}

SulvaneHubConnection::SulvaneHubConnection(std::shared_ptr<SulvaneConnectionOptions> options)
    : options_(options ? std::move(options) : std::make_shared<SulvaneConnectionOptions>()) {}

SulvaneHubConnection::~SulvaneHubConnection() {
  forceStopped_.store(true);
  if (!networkClient_) return;
  // Weak pointers to this object have already expired here, so a woken retry cycle finds no
  // connection and ends.
  networkClient_->WakeCycle();
  if (const auto transport = networkClient_->Client()) transport->Disconnect();
}

HubConnectionState SulvaneHubConnection::State() const {
  std::lock_guard lock(mutex_);
  return state_;
}

std::string SulvaneHubConnection::Session() const {
  std::lock_guard lock(mutex_);
  return session_;
}

std::string SulvaneHubConnection::Path() const {
  std::lock_guard lock(mutex_);
  return path_;
}

std::chrono::milliseconds SulvaneHubConnection::ConnectionTimeout() const {
  std::lock_guard lock(mutex_);
  return connectionTimeout_;
}

void SulvaneHubConnection::ConnectionTimeout(std::chrono::milliseconds value) {
  std::lock_guard lock(mutex_);
  connectionTimeout_ = value;
}

std::chrono::milliseconds SulvaneHubConnection::HandshakeTimeout() const {
  std::lock_guard lock(mutex_);
  return handshakeTimeout_;
}

void SulvaneHubConnection::HandshakeTimeout(std::chrono::milliseconds value) {
  std::lock_guard lock(mutex_);
  handshakeTimeout_ = value;
}

std::chrono::milliseconds SulvaneHubConnection::KeepAliveInterval() const {
  std::lock_guard lock(mutex_);
  return keepAliveInterval_;
}

void SulvaneHubConnection::KeepAliveInterval(std::chrono::milliseconds value) {
  std::lock_guard lock(mutex_);
  keepAliveInterval_ = value;
}

std::future<std::string> SulvaneHubConnection::GetAccessToken() const {
  if (options_->AccessTokenProvider) return options_->AccessTokenProvider();
  return ReadyProvider(std::string())();
}

std::future<void> SulvaneHubConnection::StartAsync(bool reconnect) {
  if (State() == HubConnectionState::Connected) return Done();
  // The exchange lets one caller through when several start at once; the worker clears the flag
  // after RunStart.
  if (starting_.exchange(true)) return Done();
  forceStopped_.store(false);
  if (!reconnect) {
    std::lock_guard lock(mutex_);
    // Written directly and not through SetState, so StateChanged is not raised for Connecting. A
    // reconnect keeps the state it has.
    state_ = HubConnectionState::Connecting;
  }
  return OnWorker([self = shared_from_this(), reconnect] {
    self->RunStart(reconnect);
    self->starting_.store(false);
  });
}

void SulvaneHubConnection::RunStart(bool reconnect) {
  try {
    // Every state change gives a permit, so one may be left from earlier. It would end the wait
    // below before the server has answered.
    DropAuthPermit();
    std::string token;
    if (options_->AccessTokenProvider) token = options_->AccessTokenProvider().get();
    // The session of the previous handshake goes into the query; on a first start it is empty and
    // Query leaves it out.
    const std::string query = SulvaneHandshake::Query(Session(), token);
    if (!options_->Url) throw std::runtime_error("The hub connection has no handshake address");
    const std::string url = options_->Url().get();
    const SulvaneRequestResult reply = SulvaneHandshake::Request(url, query, HandshakeTimeout());
    {
      // Stored before the socket connects, because the network client's OnConnect reads both to
      // send the session packet.
      std::lock_guard lock(mutex_);
      session_ = reply.Session;
      path_ = reply.Path;
    }
    if (!networkClient_->InitializeClient(reply, url)) return;
    // Any state change ends the wait, a refusal as well as an acceptance; only silence runs into
    // the timeout.
    if (!WaitAuthPermit(ConnectionTimeout())) {
      ForceStop(std::make_exception_ptr(std::runtime_error("The hub server did not answer the session packet in time")));
    }
  } catch (...) {
    GiveAuthPermit();
    // A failed reconnect attempt leaves the state alone, and the network client's cycle decides
    // whether to try again.
    if (!reconnect) SetState(HubConnectionState::Disconnected, std::current_exception());
  }
}

void SulvaneHubConnection::SetState(HubConnectionState state, std::exception_ptr ex) {
  {
    std::lock_guard lock(mutex_);
    // Setting the current state again raises no event, reports no error and gives no permit.
    if (state_ == state) return;
    state_ = state;
  }
  try {
    // Invoked after the lock is released, since a handler may call State(), which takes the same
    // non-recursive mutex.
    StateChanged.Invoke(state);
  } catch (const std::exception& error) {
    engine::Log::Error("A hub state handler failed: {}", error.what());
  }
  if (state == HubConnectionState::Disconnected && ex) {
    RaiseException(ex);
  } else if (state == HubConnectionState::Connected) {
    // The next loss then starts again from a retry count of 0.
    networkClient_->ResetRetryCount();
  }
  // Given last, so a waiting start is released after the StateChanged handlers have run.
  GiveAuthPermit();
}

void SulvaneHubConnection::ForceStop(std::exception_ptr err) {
  // Set before the wake, so that a retry cycle woken by it already sees the stop and ends.
  forceStopped_.store(true);
  networkClient_->WakeCycle();
  const auto transport = networkClient_->Client();
  // With no live transport to disconnect, the state is set here. Otherwise the change is left to
  // the network client's OnDisconnect, which finds the stop flag set and ends the connection.
  if (!transport || !transport->GetState()) {
    SetState(HubConnectionState::Disconnected, err);
    return;
  }
  transport->Disconnect();
  if (err) RaiseException(err);
}

std::future<void> SulvaneHubConnection::StopAsync() {
  ForceStop(nullptr);
  return Done();
}

void SulvaneHubConnection::Dispose() { ForceStop(nullptr); }

std::future<void> SulvaneHubConnection::DisposeAsync() {
  return OnWorker([self = shared_from_this()] { self->ForceStop(nullptr); });
}

void SulvaneHubConnection::AddHandler(std::string_view methodName, std::size_t count, Handler handler) {
  const std::string key = Key(methodName, count);
  std::lock_guard lock(mutex_);
  // emplace does not overwrite, so the handler registered first stays in place when this throws.
  if (!handlers_.emplace(key, std::move(handler)).second) {
    throw std::invalid_argument("A handler for " + key + " is already registered");
  }
}

void SulvaneHubConnection::Invoke(Socket::InputPacketBuffer& packet) {
  // The transport reuses its receive array once the packet handler returns.
  Socket::InputPacketBuffer copy;
  copy.Write(packet.Remaining());
  copy.offset(0);
  try {
    const std::string name = Lower(copy.ReadString16());
    const std::int32_t count = copy.ReadInt32();
    Handler handler;
    {
      std::lock_guard lock(mutex_);
      // The count comes from the wire. A negative one is caught before the cast, which would turn
      // -1 into a huge number, and ends like an unknown method.
      const auto found = count >= 0 ? handlers_.find(Key(name, static_cast<std::size_t>(count))) : handlers_.end();
      // Copied out so that it runs without the lock; a handler may call State or SendJson, which
      // take it.
      if (found != handlers_.end()) handler = found->second;
    }
    if (!handler) throw std::runtime_error("Received method " + name + " not found with args");
    handler(copy);
  } catch (...) {
    ForceStop(std::current_exception());
  }
}

std::future<void> SulvaneHubConnection::SendJson(const std::string& methodName, std::vector<std::string> jsonArguments) {
  const HubConnectionState state = State();
  if (state != HubConnectionState::Connected) {
    std::promise<void> promise;
    promise.set_exception(std::make_exception_ptr(std::runtime_error(
        "Current state is " + std::string(ToString(state)) + ", must be Connected for send")));
    return promise.get_future();
  }
  // Each send has a thread of its own, so a caller that needs two sends in order must wait for the
  // first task.
  return OnWorker([self = shared_from_this(), methodName, arguments = std::move(jsonArguments)] {
    try {
      Socket::OutputPacketBuffer packet(32);
      packet.PacketId(InvokePacket::PacketId);
      packet.WriteString16(methodName);
      packet.WriteCollection(arguments,
                             [](Socket::OutputPacketBuffer& out, const std::string& json) { out.WriteString16(json); });
      const auto options = self->networkClient_->ClientOptions();
      const auto client = options ? options->ClientData() : nullptr;
      // The state was checked on the calling thread, and the socket may have gone before this
      // worker runs.
      if (!client) throw std::runtime_error("The hub connection has no socket to send on");
      client->Send(std::move(packet));
    } catch (...) {
      self->RaiseException(std::current_exception());
    }
  });
}

void SulvaneHubConnection::RaiseException(const std::exception_ptr& error) {
  if (!error) return;
  try {
    // The inner try turns the pointer back into a std::exception for the subscribers. The outer
    // one is needed because an exception thrown inside a catch block is not caught by its sibling
    // blocks.
    try {
      std::rethrow_exception(error);
    } catch (const std::exception& ex) {
      OnException.Invoke(ex);
    } catch (...) {
      OnException.Invoke(std::runtime_error("unknown hub connection error"));
    }
  } catch (const std::exception& handlerError) {
    engine::Log::Error("A hub error handler failed: {}", handlerError.what());
  }
}

void SulvaneHubConnection::GiveAuthPermit() {
  {
    std::lock_guard lock(authMutex_);
    authPermit_ = true;
  }
  authChanged_.notify_all();
}

bool SulvaneHubConnection::WaitAuthPermit(std::chrono::milliseconds timeout) {
  std::unique_lock lock(authMutex_);
  // The predicate lets a permit given before the wait count at once and sends spurious wake-ups
  // back to waiting.
  if (!authChanged_.wait_for(lock, timeout, [this] { return authPermit_; })) return false;
  authPermit_ = false;
  return true;
}

void SulvaneHubConnection::DropAuthPermit() {
  std::lock_guard lock(authMutex_);
  authPermit_ = false;
}

}  // namespace Network::Sulvane

#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <exception>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "data/json/Json.h"
#include "net/realtime/socket/BufferExtensions.h"
#include "net/realtime/socket/InputPacketBuffer.h"
#include "net/realtime/socket/SubscriberList.h"
#include "net/realtime/sulvane/HubConnectionState.h"
#include "net/realtime/sulvane/SulvaneConnectionOptions.h"

namespace Network::Sulvane {

class SulvaneNetworkClient;

// Hub-style remote invocation over the socket stack. A start sends the HTTP
// handshake, connects the socket it names and signs in with the session
// packet; the server then invokes the handlers registered with On, and
// SendAsync invokes the server's methods. Handlers, StateChanged and
// OnException run on the stack's socket and worker threads, never on the
// main thread. Create it with Create (or the builder) and keep the
// std::shared_ptr.
class SulvaneHubConnection : public std::enable_shared_from_this<SulvaneHubConnection> {
 public:
  static constexpr std::chrono::milliseconds DefaultConnectionTimeout{30000};
  static constexpr std::chrono::milliseconds DefaultHandshakeTimeout{15000};
  static constexpr std::chrono::milliseconds DefaultKeepAliveInterval{15000};

  static std::shared_ptr<SulvaneHubConnection> Create(std::shared_ptr<SulvaneConnectionOptions> options);
  ~SulvaneHubConnection();
  SulvaneHubConnection(const SulvaneHubConnection&) = delete;
  SulvaneHubConnection& operator=(const SulvaneHubConnection&) = delete;

  // Starts the connection; the task never fails: the outcome shows in State
  // and OnException. A start while Connected, or while another start runs,
  // returns at once.
  std::future<void> StartAsync() { return StartAsync(false); }
  std::future<void> StartAsync(bool reconnect);
  // Force-stop without an error.
  std::future<void> StopAsync();
  void Dispose();
  std::future<void> DisposeAsync();

  // Registers a handler of 0 to 4 arguments, given as template arguments:
  // On<int, std::string>("Move", handler). It answers invocations of that
  // name in any letter case with that many arguments, each read from its
  // JSON text. An error of reading or of the handler force-stops the
  // connection with that error. A second handler for the same name and
  // count throws std::invalid_argument.
  template <class... Args, class F>
  void On(std::string_view methodName, F&& handle);

  // Invokes the server's method with the JSON texts of the arguments. Fails
  // at once with "Current state is {0}, must be Connected for send" unless
  // Connected; transport errors go to OnException, not to the task.
  template <class... Args>
  std::future<void> SendAsync(const std::string& methodName, const Args&... args) {
    return SendJson(methodName, std::vector<std::string>{ToJson(args)...});
  }
  std::future<void> SendJson(const std::string& methodName, std::vector<std::string> jsonArguments);

  // The token of the provider, or an empty text without one.
  std::future<std::string> GetAccessToken() const;

  HubConnectionState State() const;
  std::string Session() const;
  std::string Path() const;
  bool ForceStoppedState() const { return forceStopped_.load(); }
  std::chrono::milliseconds ConnectionTimeout() const;
  void ConnectionTimeout(std::chrono::milliseconds value);
  std::chrono::milliseconds HandshakeTimeout() const;
  void HandshakeTimeout(std::chrono::milliseconds value);
  std::chrono::milliseconds KeepAliveInterval() const;
  void KeepAliveInterval(std::chrono::milliseconds value);
  const std::shared_ptr<SulvaneConnectionOptions>& Options() const { return options_; }
  const std::shared_ptr<SulvaneNetworkClient>& NetworkClient() const { return networkClient_; }

  Socket::SubscriberList<void(const std::exception&)> OnException;
  Socket::SubscriberList<void(HubConnectionState)> StateChanged;

  // Used by the network client and the hub packets.
  void SetState(HubConnectionState state, std::exception_ptr ex);
  void ForceStop(std::exception_ptr err);
  // An invocation packet, on the transport's receive thread.
  void Invoke(Socket::InputPacketBuffer& packet);

 private:
  using Handler = std::function<void(Socket::InputPacketBuffer&)>;

  explicit SulvaneHubConnection(std::shared_ptr<SulvaneConnectionOptions> options);

  void RunStart(bool reconnect);
  void AddHandler(std::string_view methodName, std::size_t count, Handler handler);
  void RaiseException(const std::exception_ptr& error);
  // One permit at most: a state change gives it, a start waits for it.
  void GiveAuthPermit();
  bool WaitAuthPermit(std::chrono::milliseconds timeout);
  void DropAuthPermit();

  template <class T>
  static std::string ToJson(const T& value) {
    if constexpr (std::is_convertible_v<const T&, std::string_view>) {
      return data::json::Serialize(std::string(std::string_view(value)));
    } else {
      return data::json::Serialize(value);
    }
  }

  std::shared_ptr<SulvaneConnectionOptions> options_;
  std::shared_ptr<SulvaneNetworkClient> networkClient_;
  mutable std::mutex mutex_;
  HubConnectionState state_ = HubConnectionState::Disconnected;
  std::string session_;
  std::string path_;
  std::chrono::milliseconds connectionTimeout_ = DefaultConnectionTimeout;
  std::chrono::milliseconds handshakeTimeout_ = DefaultHandshakeTimeout;
  std::chrono::milliseconds keepAliveInterval_ = DefaultKeepAliveInterval;
  std::unordered_map<std::string, Handler> handlers_;
  std::atomic<bool> forceStopped_{false};
  std::atomic<bool> starting_{false};
  std::mutex authMutex_;
  std::condition_variable authChanged_;
  bool authPermit_ = false;
};

template <class... Args, class F>
void SulvaneHubConnection::On(std::string_view methodName, F&& handle) {
  static_assert(sizeof...(Args) <= 4, "a hub handler takes at most 4 arguments");
  std::function<void(Args...)> typed(std::forward<F>(handle));
  AddHandler(methodName, sizeof...(Args), [typed = std::move(typed)](Socket::InputPacketBuffer& payload) {
    // A braced list reads the arguments in order.
    std::tuple<std::decay_t<Args>...> values{Socket::BufferExtensions::ReadJson16<std::decay_t<Args>>(payload)...};
    std::apply(typed, std::move(values));
  });
}

}  // namespace Network::Sulvane

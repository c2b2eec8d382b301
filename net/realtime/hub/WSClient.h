#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/events/LifetimeToken.h"
#include "net/realtime/hubclient/HubConnection.h"

namespace Network::Hub {

// The base of the client's hub clients. Connect builds, configures and starts
// a new connection to the game server's notifications hub (the JSON hub
// protocol on a WebSocket, the sign-in token as a bearer header) and binds
// the instance's virtual handlers to its events. The process keeps every
// connection built in one list, and adding one closes all older ones, so at
// most one stays open. Main thread only.
class WSClient : public engine::LifetimeToken {
 public:
  using Connection = std::shared_ptr<HubConnection>;

  static constexpr std::string_view UrlPath = "notifications";
  static constexpr auto ConnectTimeout = std::chrono::seconds(900);
  static constexpr auto PingInterval = std::chrono::seconds(15);

  WSClient() = default;
  WSClient(const WSClient&) = delete;
  WSClient& operator=(const WSClient&) = delete;
  virtual ~WSClient() = default;

  // The server's base address followed by UrlPath.
  virtual std::string GetUrl() const;
  // Builds a new connection with the token, stores it as Hub, starts it and
  // adds it to the list. The token goes into the upgrade's header only.
  virtual void Connect(const std::string& token);

  // The current connection, replaced by every Connect; none before the first.
  const Connection& Hub() const { return hub_; }

  // Appends the connection and starts a clean close of every older one.
  static void AddConnection(Connection hubConnection);
  // The newest connection of the list, which may have closed; none when empty.
  static Connection LastConnection();
  static const std::vector<Connection>& Connections();
  // Starts a clean close of every connection of the list and empties it.
  static void CloseAll();

 protected:
  virtual void Hub_OnConnected(HubConnection& hub);
  virtual void Hub_OnClosed(HubConnection& hub);
  virtual void Hub_OnError(HubConnection& hub, const std::string& error);

  // Drops the current connection without closing it.
  void ForgetHub() { hub_.reset(); }

 private:
  Connection hub_;
};

}  // namespace Network::Hub

#include "net/realtime/hub/WSClient.h"

#include <algorithm>
#include <utility>

#include "engine/events/Delegate.h"
#include "engine/log/Log.h"
#include "net/realtime/ThreadHelper.h"
#include "net/rest/facade/KVServerRequests.h"

namespace Network::Hub {

namespace {

std::vector<WSClient::Connection>& List() {
  static std::vector<WSClient::Connection> connections = [] {
    std::vector<WSClient::Connection> list;
    list.reserve(2);
    return list;
  }();
  return connections;
}

// Connections that were asked to close and have not reported it yet. They
// are kept alive here so that their closed event still reaches their owner;
// each is let go, on the main thread after its event, once it has ended.
std::vector<WSClient::Connection>& Closing() {
  static std::vector<WSClient::Connection> closing;
  return closing;
}

void Release(HubConnection& ended) {
  auto& closing = Closing();
  const auto found = std::find_if(closing.begin(), closing.end(),
                                  [&](const WSClient::Connection& c) { return c.get() == &ended; });
  if (found == closing.end()) return;
  // The connection is inside its own event: it is destroyed later.
  ThreadHelper::InvokeOnMain([keep = std::move(*found)] {});
  closing.erase(found);
}

void StartClose(const WSClient::Connection& connection) {
  connection->StopConnection();
  if (connection->State() == HubConnectionState::Closed) return;
  auto& closing = Closing();
  if (std::find(closing.begin(), closing.end(), connection) != closing.end()) return;
  connection->Closed.Add([](HubConnection& hub) { Release(hub); });
  connection->Error.Add([](HubConnection& hub, const std::string&) { Release(hub); });
  closing.push_back(connection);
}

}  // namespace

std::string WSClient::GetUrl() const { return ::Assets::Scripts::Network::KVServerRequests::Host() + std::string(UrlPath); }

void WSClient::Connect(const std::string& token) {
  engine::Log::Info("HUB Connecting...");
  HubConnectionOptions options;
  options.Url = GetUrl();
  options.Token = token;
  options.CertificateAuthorityFile =
      ::Assets::Scripts::Network::KVServerRequests::Instance().ClientPool().CertificateAuthorityFile();
  options.ConnectTimeout = ConnectTimeout;
  options.PingInterval = PingInterval;
  options.ReconnectOnce = true;
  hub_ = std::make_shared<HubConnection>(std::move(options));
  hub_->Connected.Add(engine::MakeDelegate(this, &WSClient::Hub_OnConnected));
  hub_->Error.Add(engine::MakeDelegate(this, &WSClient::Hub_OnError));
  hub_->Closed.Add(engine::MakeDelegate(this, &WSClient::Hub_OnClosed));
  hub_->StartConnect();
  AddConnection(hub_);
  engine::Log::Info("StartConnect called");
}

void WSClient::AddConnection(Connection hubConnection) {
  auto& list = List();
  list.push_back(std::move(hubConnection));
  const std::size_t count = list.size();
  engine::Log::Warning("[HUB] Add new connection. Count: ({}): {}", count, list.back()->Id());
  if (count < 2) return;
  // The older entries leave the list before they close, so a handler that
  // runs during a close sees only the newest connection.
  std::vector<Connection> older(std::make_move_iterator(list.begin()), std::make_move_iterator(list.end() - 1));
  list.erase(list.begin(), list.end() - 1);
  for (std::size_t i = 0; i < older.size(); ++i) {
    engine::Log::Warning("[HUB] Close DOUBLE (!) connection ({}/{}): {}", i + 1, count - 1, older[i]->Id());
    StartClose(older[i]);
  }
}

WSClient::Connection WSClient::LastConnection() {
  const auto& list = List();
  return list.empty() ? nullptr : list.back();
}

const std::vector<WSClient::Connection>& WSClient::Connections() { return List(); }

void WSClient::CloseAll() {
  std::vector<Connection> all = std::move(List());
  List().clear();
  for (std::size_t i = 0; i < all.size(); ++i) {
    engine::Log::Warning("[HUB] Close ALL connections ({}/{}): {}", i + 1, all.size(), all[i]->Id());
    StartClose(all[i]);
  }
}

void WSClient::Hub_OnConnected(HubConnection&) { engine::Log::Info("HUB Connected"); }

void WSClient::Hub_OnClosed(HubConnection&) { engine::Log::Info("HUB Closed"); }

void WSClient::Hub_OnError(HubConnection&, const std::string& error) { engine::Log::Error("HUB ERROR: " + error); }

}  // namespace Network::Hub

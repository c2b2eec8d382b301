/*
 * Chooses the hub the shell talks to: an installed one, or else a client hub that passes its calls
 * on to WSClient and WSChat.
 */
#include "shell/root/GameHub.h"

#include <utility>

#include "net/realtime/hub/WSChat.h"
#include "net/realtime/hub/WSClient.h"

namespace Tamvire::Game {

namespace {

// The client's notifications hub.
class ClientHub final : public IGameHub {
 public:
  // No value means that there is no connection at all, which differs from a connection that
  // reports itself closed.
  std::optional<int> LastConnectionState() const override {
    const Network::Hub::WSClient::Connection connection = Network::Hub::WSClient::LastConnection();
    if (!connection) return std::nullopt;
    return static_cast<int>(connection->State());
  }
  void StartConnect(Callback onConnected, Callback onError) override {
    WSChat::StartConnect(std::move(onConnected), std::move(onError));
  }
  void CloseAll() override { Network::Hub::WSClient::CloseAll(); }
  void Destroy() override { WSChat::Destroy(); }
};

std::shared_ptr<IGameHub>& Installed() {
  static std::shared_ptr<IGameHub> hub;
  return hub;
}

}  // namespace

IGameHub& GameHub::Current() {
  static ClientHub client;
  // Looked up at each call, so Install takes effect at once; a reference kept from before may
  // point to a hub that is gone.
  IGameHub* installed = Installed().get();
  return installed != nullptr ? *installed : client;
}

void GameHub::Install(std::shared_ptr<IGameHub> hub) { Installed() = std::move(hub); }

}  // namespace Tamvire::Game

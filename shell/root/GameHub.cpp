#include "shell/root/GameHub.h"

#include <utility>

#include "net/realtime/hub/WSChat.h"

namespace Tamvire::Game {

namespace {

// The client's notifications hub. The hub client does not report its
// connection's state yet, so the state is what this side saw of it: none
// before a connection was asked for, connected once the success callback
// ran, closed after an error or a close.
class ClientHub final : public IGameHub {
 public:
  std::optional<int> LastConnectionState() const override { return state_; }

  void StartConnect(Callback onConnected, Callback onError) override {
    state_ = Closed;
    const int attempt = ++attempt_;
    WSChat::StartConnect(
        [this, attempt, onConnected = std::move(onConnected)] {
          if (attempt == attempt_) state_ = Connected;
          if (onConnected) onConnected();
        },
        [this, attempt, onError = std::move(onError)] {
          if (attempt == attempt_) state_ = Closed;
          if (onError) onError();
        });
  }

  void CloseAll() override {
    if (state_) state_ = Closed;
  }

  void Destroy() override {
    ++attempt_;
    state_.reset();
    WSChat::Destroy();
  }

 private:
  std::optional<int> state_;
  int attempt_ = 0;
};

std::shared_ptr<IGameHub>& Installed() {
  static std::shared_ptr<IGameHub> hub;
  return hub;
}

}  // namespace

IGameHub& GameHub::Current() {
  static ClientHub client;
  IGameHub* installed = Installed().get();
  return installed != nullptr ? *installed : client;
}

void GameHub::Install(std::shared_ptr<IGameHub> hub) { Installed() = std::move(hub); }

}  // namespace Tamvire::Game

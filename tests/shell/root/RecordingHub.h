#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Time.h"
#include "shell/root/GameHub.h"

namespace shell_test {

// A hub that records what the shell asks of it, with the scene time of each
// call, and connects or fails only when the test says so. Installed for the
// life of the object.
class RecordingHub final : public Tamvire::Game::IGameHub {
 public:
  struct Call {
    std::string what;
    double sceneTime = 0;
  };

  static constexpr int Connecting = 1;

  RecordingHub() = default;
  RecordingHub(const RecordingHub&) = delete;
  RecordingHub& operator=(const RecordingHub&) = delete;

  std::optional<int> state;
  std::vector<Call> calls;

  std::optional<int> LastConnectionState() const override { return state; }
  void StartConnect(Callback onConnected, Callback onError) override {
    Record("StartConnect");
    state = Connecting;
    onConnected_ = std::move(onConnected);
    onError_ = std::move(onError);
  }
  void CloseAll() override {
    Record("CloseAll");
    if (state) state = Closed;
  }
  void Destroy() override {
    Record("Destroy");
    state.reset();
  }

  // The waiting connection connects, or fails with an error.
  void Connect() {
    state = Connected;
    onError_ = nullptr;
    if (auto callback = std::exchange(onConnected_, nullptr)) callback();
  }
  void Fail() {
    state = Closed;
    onConnected_ = nullptr;
    if (auto callback = std::exchange(onError_, nullptr)) callback();
  }
  // The open connection drops.
  void Drop() { state = Closed; }

  int Count(std::string_view what) const {
    int count = 0;
    for (const Call& call : calls) count += call.what == what ? 1 : 0;
    return count;
  }
  const Call* Last(std::string_view what) const {
    for (auto it = calls.rbegin(); it != calls.rend(); ++it) {
      if (it->what == what) return &*it;
    }
    return nullptr;
  }

 private:
  void Record(std::string what) { calls.push_back({std::move(what), engine::Time::timeSinceLevelLoad()}); }

  Callback onConnected_;
  Callback onError_;
};

// Installs a recording hub for its own life.
struct InstalledHub {
  InstalledHub() : hub(std::make_shared<RecordingHub>()) { Tamvire::Game::GameHub::Install(hub); }
  ~InstalledHub() { Tamvire::Game::GameHub::Install(nullptr); }
  InstalledHub(const InstalledHub&) = delete;
  InstalledHub& operator=(const InstalledHub&) = delete;

  RecordingHub* operator->() const { return hub.get(); }
  std::shared_ptr<RecordingHub> hub;
};

}  // namespace shell_test

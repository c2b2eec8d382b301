#pragma once

#include <functional>
#include <optional>

namespace Tamvire::Game {

// What the root and the loading screen need of the notifications hub client:
// the state of its newest connection, a new connection with a success and an
// error callback, closing every connection, and disposing of the client. The
// shell installs the hub client's own (GameHub); tests install a recording
// one. Main thread only.
class IGameHub {
 public:
  using Callback = std::function<void()>;

  // The hub client's connection states that the shell tells apart.
  static constexpr int Connected = 5;
  static constexpr int Closed = 7;

  virtual ~IGameHub() = default;

  // The newest connection's state; none while no connection was ever made.
  virtual std::optional<int> LastConnectionState() const = 0;
  virtual void StartConnect(Callback onConnected, Callback onError) = 0;
  virtual void CloseAll() = 0;
  virtual void Destroy() = 0;

  bool IsConnected() const { return LastConnectionState() == Connected; }
};

}  // namespace Tamvire::Game

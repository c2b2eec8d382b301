#pragma once

#include <functional>

namespace engine {

// The phone system's game-services account (sign-in with the platform).
class IGameServices {
 public:
  virtual ~IGameServices() = default;
  // Answers on a later frame, on the main thread.
  virtual void Authenticate(std::function<void(bool signedIn)> onDone) = 0;
  virtual bool IsAuthenticated() const = 0;
};

// No game services here: Authenticate answers false on the next frame.
class LocalGameServices : public IGameServices {
 public:
  void Authenticate(std::function<void(bool signedIn)> onDone) override;
  bool IsAuthenticated() const override { return false; }
};

}  // namespace engine

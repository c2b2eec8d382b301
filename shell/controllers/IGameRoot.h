#pragma once

#include <string>
#include <typeinfo>
#include <vector>

#include "engine/core/Coroutine.h"
#include "shell/controllers/IGameController.h"

namespace Tamvire::Game {
class IGSManager;
class IGSAuthentication;
}  // namespace Tamvire::Game

namespace Tamvire::Game::Controllers {

// The root's services to controllers, pages and popups.
class IGameRoot {
 public:
  virtual ~IGameRoot() = default;

  virtual bool IsPaused() const = 0;
  // The first registered controller whose run-time class is exactly T; a
  // subclass of T does not match. Null when there is none.
  template <class T>
  T* GetController() const {
    for (IGameController* controller : Controllers()) {
      if (controller != nullptr && typeid(*controller) == typeid(T)) return static_cast<T*>(controller);
    }
    return nullptr;
  }
  // The active scene is "Main".
  virtual bool IsGameScreen() const = 0;
  virtual bool IsGameStarted() const = 0;
  virtual void IsGameStarted(bool value) = 0;
  virtual IGSManager* NetManager() const = 0;
  virtual IGSAuthentication* Authtorization() const = 0;
  // Runs a frame-driven routine on the root, so that it outlives scene changes.
  virtual void StartCoroutine(engine::Coroutine routine) = 0;
  virtual void RestartEvent() = 0;
  virtual const std::string& DeviceId() = 0;

  // The registry in its order; the controllers belong to the root.
  virtual const std::vector<IGameController*>& Controllers() const = 0;
};

}  // namespace Tamvire::Game::Controllers

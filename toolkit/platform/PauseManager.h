#pragma once

#include <functional>

namespace ZRTools::Utils {

// Pauses game time: the engine's time scale 0 while paused, 1 otherwise.
class PauseManager {
 public:
  using Callback = std::function<void(bool paused)>;

  static bool IsPaused();
  // True pauses, false resumes, each raising the callback.
  static void IsPaused(bool value);
  static void Pause(bool raizeEvent = true);
  static void UnPause(bool raizeEvent = true);

  static const Callback& OnPauseCallback();
  static void OnPauseCallback(Callback callback);
};

}  // namespace ZRTools::Utils

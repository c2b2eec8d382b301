#pragma once

namespace engine {

// Master volume and the pause of all sound (the application's pause).
class AudioListener {
 public:
  static float volume();
  static void volume(float value);
  static bool pause();
  static void pause(bool value);
};

}  // namespace engine

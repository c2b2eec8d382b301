#pragma once

namespace engine {

// Reference-counted start and stop of SDL video, SDL_image and SDL_ttf, so
// several render surfaces (tests make many) share one initialisation.
// Main thread only.
class SdlLibraries {
 public:
  static bool Acquire();
  static void Release();
};

}  // namespace engine

#include "engine/platform/ScreenSettings.h"

#include <SDL.h>

#include <atomic>

namespace engine {
namespace {
std::atomic<int> sleepTimeout{ScreenSettings::SystemSetting};
}

int ScreenSettings::SleepTimeout() { return sleepTimeout.load(); }

void ScreenSettings::SleepTimeout(int seconds) {
  sleepTimeout.store(seconds);
  ApplyToDisplay();
}

void ScreenSettings::ApplyToDisplay() {
  if (SDL_WasInit(SDL_INIT_VIDEO) == 0) return;
  if (sleepTimeout.load() == NeverSleep) {
    SDL_DisableScreenSaver();
  } else {
    SDL_EnableScreenSaver();
  }
}

}  // namespace engine

#include "engine/render/SdlLibraries.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include "engine/log/Log.h"

namespace engine {

namespace {
int users = 0;
}

bool SdlLibraries::Acquire() {
  if (users > 0) {
    ++users;
    return true;
  }
  // Touches are delivered as touches; SDL must not also turn them into mouse
  // clicks, or every tap would be routed twice.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    Log::Error("Renderer: SDL video could not start: {}", SDL_GetError());
    return false;
  }
  if ((IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) == 0) {
    Log::Warning("Renderer: PNG support of SDL_image is missing: {}", IMG_GetError());
  }
  if (TTF_Init() != 0) {
    Log::Error("Renderer: SDL_ttf could not start: {}", TTF_GetError());
    IMG_Quit();
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    return false;
  }
  users = 1;
  return true;
}

void SdlLibraries::Release() {
  if (users == 0 || --users > 0) return;
  TTF_Quit();
  IMG_Quit();
  SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

}  // namespace engine

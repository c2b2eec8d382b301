/*
 * Keeps a copied text in the process and, while SDL video runs, on the system clipboard too.
 * Text() prefers the system's text and falls back to the process copy. One mutex covers both.
 */
#include "engine/platform/Clipboard.h"

#include <SDL.h>

#include <mutex>

#include "engine/log/Log.h"

namespace engine {
namespace {

std::mutex& ClipboardMutex() {
  static std::mutex mutex;
  return mutex;
}

std::string& LocalText() {
  static std::string text;
  return text;
}

// Asked on every call, so the system clipboard comes into use once video has started.
bool SystemClipboardUsable() { return SDL_WasInit(SDL_INIT_VIDEO) != 0; }

}  // namespace

void Clipboard::SetText(std::string_view text) {
  std::lock_guard lock(ClipboardMutex());
  LocalText() = std::string(text);
  if (SystemClipboardUsable() && SDL_SetClipboardText(LocalText().c_str()) != 0) {
    Log::Warning("Clipboard: the system clipboard refused the text: {}", SDL_GetError());
  }
}

std::string Clipboard::Text() {
  std::lock_guard lock(ClipboardMutex());
  if (SystemClipboardUsable() && SDL_HasClipboardText()) {
    char* text = SDL_GetClipboardText();
    std::string copy = text ? text : "";
    // SDL allocated this text, so SDL has to free it after the copy.
    SDL_free(text);
    return copy;
  }
  return LocalText();
}

}  // namespace engine

/*
 * Turns SDL events into DeviceEvents in drawable pixels. Poll drains SDL's queue through
 * Translate, which drops what has no counterpart. Some state lasts between events: the held mouse
 * buttons, the pointer id of each finger, whether the window is minimised, and the size and scale
 * given to SetDrawableSize. A Resized event only reports the new size; the stored one changes
 * through SetDrawableSize alone.
 */
#include "engine/render/InputTranslator.h"

#include <SDL.h>

namespace engine {

namespace {

// Buttons other than right and middle, side buttons included, report as pointer -1.
int PointerOfButton(Uint8 button) {
  switch (button) {
    case SDL_BUTTON_RIGHT: return -2;
    case SDL_BUTTON_MIDDLE: return -3;
    default: return -1;
  }
}

// The back key of a phone counts as Escape, so one reaction serves both. Letters go by keycode, so
// they follow the keyboard layout and not the position of the key.
DeviceKey KeyOf(SDL_Keycode code) {
  switch (code) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK: return DeviceKey::Escape;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return DeviceKey::Enter;
    case SDLK_BACKSPACE: return DeviceKey::Backspace;
    case SDLK_DELETE: return DeviceKey::Delete;
    case SDLK_LEFT: return DeviceKey::Left;
    case SDLK_RIGHT: return DeviceKey::Right;
    case SDLK_UP: return DeviceKey::Up;
    case SDLK_DOWN: return DeviceKey::Down;
    case SDLK_TAB: return DeviceKey::Tab;
    case SDLK_w: return DeviceKey::W;
    case SDLK_a: return DeviceKey::A;
    case SDLK_s: return DeviceKey::S;
    case SDLK_d: return DeviceKey::D;
    case SDLK_f: return DeviceKey::F;
    case SDLK_LSHIFT: return DeviceKey::LeftShift;
    case SDLK_LALT: return DeviceKey::LeftAlt;
    default: return DeviceKey::Other;
  }
}

}  // namespace

// The scale turns mouse positions in window units into pixels: 100 at scale 2 becomes 200. A scale
// of zero or less falls back to 1, as zero would move every mouse position to the corner.
void InputTranslator::SetDrawableSize(int width, int height, float pixelScale) {
  width_ = width;
  height_ = height;
  pixelScale_ = pixelScale > 0 ? pixelScale : 1.0f;
}

// A finger keeps its id until it lifts. With fingers 0 and 1 down, lifting the first frees 0; the
// next finger gets 0 while the other stays 1.
int InputTranslator::AssignFinger(std::int64_t fingerId) {
  if (auto it = fingers_.find(fingerId); it != fingers_.end()) return it->second;
  // The lowest pointer id not held by another finger, as touch ids are reused.
  int id = 0;
  const auto taken = [this](int candidate) {
    for (const auto& [finger, pointer] : fingers_) {
      if (pointer == candidate) return true;
    }
    return false;
  };
  while (taken(id)) ++id;
  fingers_[fingerId] = id;
  return id;
}

std::optional<DeviceEvent> InputTranslator::Translate(const SDL_Event& e) {
  DeviceEvent out;
  switch (e.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      // SDL also makes mouse events out of touches. They are dropped here because the finger
      // events already report the same touch, which would otherwise arrive twice.
      if (e.button.which == SDL_TOUCH_MOUSEID) return std::nullopt;
      const bool down = e.type == SDL_MOUSEBUTTONDOWN;
      // One bit per button, so releasing one leaves the others held; the mask keeps the shift
      // within 0..31.
      const int bit = 1 << (e.button.button & 31);
      mouseButtons_ = down ? (mouseButtons_ | bit) : (mouseButtons_ & ~bit);
      out.type = down ? DeviceEventType::PointerDown : DeviceEventType::PointerUp;
      out.pointerId = PointerOfButton(e.button.button);
      out.x = e.button.x * pixelScale_;
      out.y = e.button.y * pixelScale_;
      out.pressed = down;
      return out;
    }
    case SDL_MOUSEMOTION:
      if (e.motion.which == SDL_TOUCH_MOUSEID) return std::nullopt;
      out.type = DeviceEventType::PointerMove;
      out.pointerId = -1;
      out.x = e.motion.x * pixelScale_;
      out.y = e.motion.y * pixelScale_;
      // A move is always pointer -1, whichever button is held; mouseButtons_ makes a drag with the
      // right or middle button count as pressed too.
      out.pressed = (e.motion.state & SDL_BUTTON_LMASK) != 0 || mouseButtons_ != 0;
      return out;
    case SDL_MOUSEWHEEL: {
      if (e.wheel.which == SDL_TOUCH_MOUSEID) return std::nullopt;
      // A flipped wheel reports reversed values; the sign turns them back, so -1 becomes 1.
      const float sign = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
      out.type = DeviceEventType::Scroll;
      out.scrollX = sign * e.wheel.preciseX;
      out.scrollY = sign * e.wheel.preciseY;
      out.x = static_cast<float>(e.wheel.mouseX) * pixelScale_;
      out.y = static_cast<float>(e.wheel.mouseY) * pixelScale_;
      return out;
    }
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      out.type = e.type == SDL_FINGERDOWN ? DeviceEventType::PointerDown
                 : e.type == SDL_FINGERUP ? DeviceEventType::PointerUp
                                          : DeviceEventType::PointerMove;
      // AssignFinger would give an unknown finger a new id, and a move or release would appear
      // without its PointerDown.
      if (e.type != SDL_FINGERDOWN && fingers_.count(e.tfinger.fingerId) == 0) return std::nullopt;
      out.pointerId = AssignFinger(e.tfinger.fingerId);
      // SDL gives finger positions as fractions of the window, so they take the drawable size and
      // not the pixel scale: 0.5 of a width of 1080 is 540.
      out.x = e.tfinger.x * static_cast<float>(width_);
      out.y = e.tfinger.y * static_cast<float>(height_);
      out.pressed = e.type != SDL_FINGERUP;
      // Erased only after the id was read, so the release carries the same id as the press; from
      // here the id is free again.
      if (e.type == SDL_FINGERUP) fingers_.erase(e.tfinger.fingerId);
      return out;
    }
    case SDL_TEXTINPUT:
      out.type = DeviceEventType::TextInput;
      out.text = e.text.text;
      return out;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      out.type = e.type == SDL_KEYDOWN ? DeviceEventType::KeyDown : DeviceEventType::KeyUp;
      out.key = KeyOf(e.key.keysym.sym);
      out.repeat = e.key.repeat != 0;
      return out;
    case SDL_APP_WILLENTERBACKGROUND: out.type = DeviceEventType::Pause; return out;
    case SDL_APP_DIDENTERFOREGROUND: out.type = DeviceEventType::Resume; return out;
    case SDL_QUIT: out.type = DeviceEventType::Quit; return out;
    case SDL_WINDOWEVENT:
      switch (e.window.event) {
        case SDL_WINDOWEVENT_MINIMIZED:
          minimised_ = true;
          out.type = DeviceEventType::Pause;
          return out;
        case SDL_WINDOWEVENT_RESTORED:
          // A window also "restores" from maximised; only a minimised one resumes.
          if (!minimised_) return std::nullopt;
          minimised_ = false;
          out.type = DeviceEventType::Resume;
          return out;
        case SDL_WINDOWEVENT_FOCUS_GAINED: out.type = DeviceEventType::FocusIn; return out;
        case SDL_WINDOWEVENT_FOCUS_LOST: out.type = DeviceEventType::FocusOut; return out;
        case SDL_WINDOWEVENT_SIZE_CHANGED:
          out.type = DeviceEventType::Resized;
          // SDL reports window units: 801 at scale 1.5 gives 1201.5, cut to 1201.
          out.width = static_cast<int>(e.window.data1 * pixelScale_);
          out.height = static_cast<int>(e.window.data2 * pixelScale_);
          return out;
        default: return std::nullopt;
      }
    default: return std::nullopt;
  }
}

void InputTranslator::Poll(std::vector<DeviceEvent>& out) {
  SDL_Event event;
  // Runs until the queue is empty and appends in arrival order; events already in the caller's
  // vector stay.
  while (SDL_PollEvent(&event) != 0) {
    if (auto translated = Translate(event)) out.push_back(std::move(*translated));
  }
}

}  // namespace engine

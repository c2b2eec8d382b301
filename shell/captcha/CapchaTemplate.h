#pragma once

namespace engine {
class GameObject;
}

namespace Tamvire::Game::Popups {

// The layout of the captcha popup: a shade, a panel with the gate on top, the
// 4 x 4 grid of cells with the line container over it, the ball below and
// the hidden reward text with its icon.
class CapchaTemplate {
 public:
  CapchaTemplate() = delete;

  // Registers the builder as the template of the captcha's popup type.
  static void Register();
  static void Build(engine::GameObject& root);
};

}  // namespace Tamvire::Game::Popups

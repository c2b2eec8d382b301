#pragma once

namespace Tamvire::Game::Views {

// The main screen's template (ShellScenes::MainScreenTemplate): the header
// with its counters, energy bar, powers, countdown and decoration, wired into
// a MainScreen, and the reward flights' VisualEffectsManager above it, with
// the templates of the flying icons. The application registers it next to
// the shell's scenes.
class MainScreenTemplate {
 public:
  MainScreenTemplate() = delete;
  static void Register();
};

}  // namespace Tamvire::Game::Views

#pragma once

namespace Tamvire::Game::Start {

// The team creation screen's template (StartScreen::Template): the name and
// agent fields, the logo strip with its page dots and arrows, the hue and
// saturation sliders, the continue and play buttons, the spinner and the
// loader, wired into a StartScreen and a SelectLogoIndicator. The
// application registers it next to the shell's scenes; "StartOnceScene"
// shows it when it is registered.
class StartScreenTemplate {
 public:
  StartScreenTemplate() = delete;
  static void Register();
};

}  // namespace Tamvire::Game::Start

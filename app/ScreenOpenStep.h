#pragma once

#include <memory>
#include <optional>
#include <string>

#include "shell/scenes/ScreenName.h"

namespace app {

// The --open start: waits until "Main" is active after sign-in with its
// navigator started and its popup manager in place, then opens the screen
// once through the screen registry and watches for it to be shown.
class ScreenOpenStep {
 public:
  enum class State { Idle, Waiting, Opening, Opened, Shown, Failed };

  explicit ScreenOpenStep(std::optional<Tamvire::Game::ScreenName> screen);

  // Called after each frame.
  void AfterFrame();

  State state() const { return progress_->state; }
  // A screen was asked for and is neither shown nor failed yet.
  bool Pending() const {
    return state() == State::Waiting || state() == State::Opening || state() == State::Opened;
  }
  bool Failed() const { return state() == State::Failed; }
  const std::string& Error() const { return progress_->error; }
  const std::optional<Tamvire::Game::ScreenName>& Screen() const { return screen_; }

  // Whether the main scene can open screens now: its navigator and popup
  // manager are up and the loading screen has gone.
  static bool MainReady();

 private:
  struct Progress {
    State state = State::Idle;
    std::string error;
  };

  std::optional<Tamvire::Game::ScreenName> screen_;
  // Shared with the opener's answer, which may come after the step is gone.
  std::shared_ptr<Progress> progress_;
};

}  // namespace app

#include "toolkit/platform/PauseManager.h"

#include "engine/core/Time.h"
#include "engine/log/Log.h"

namespace ZRTools::Utils {
namespace {

struct PauseState {
  bool paused = false;
  PauseManager::Callback callback;
};

PauseState& State() {
  static PauseState state;
  return state;
}

void Switch(bool paused, bool raizeEvent) {
  engine::Time::timeScale(paused ? 0.0f : 1.0f);
  State().paused = paused;
  engine::Log::Info(paused ? "PauseManager: paused" : "PauseManager: unpaused");
  // A copy, so a callback that replaces itself finishes its own call.
  PauseManager::Callback callback = State().callback;
  if (callback && raizeEvent) callback(paused);
}

}  // namespace

bool PauseManager::IsPaused() { return State().paused; }

void PauseManager::IsPaused(bool value) {
  if (value) {
    Pause(true);
  } else {
    UnPause(true);
  }
}

void PauseManager::Pause(bool raizeEvent) { Switch(true, raizeEvent); }

void PauseManager::UnPause(bool raizeEvent) { Switch(false, raizeEvent); }

const PauseManager::Callback& PauseManager::OnPauseCallback() { return State().callback; }

void PauseManager::OnPauseCallback(Callback callback) { State().callback = std::move(callback); }

}  // namespace ZRTools::Utils

/*
 * Connects input, tweens and layout to the frame loop through three phase hooks. Install clears
 * old state and registers the hooks, keeping their ids so that Uninstall can remove exactly those.
 * UpdateLayout does the layout work both from its hook and when called directly.
 */
#include "engine/ui/UiSystem.h"

#include <vector>

#include "engine/core/FrameLoop.h"
#include "engine/core/Time.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Input.h"
#include "engine/ui/LayoutRebuilder.h"

namespace engine {

namespace {

std::vector<FrameLoop::HookId>& Hooks() {
  static std::vector<FrameLoop::HookId> hooks;
  return hooks;
}

}  // namespace

void UiSystem::Install() {
  Uninstall();
  // A fresh world: no input, pointers, selection or tweens left from before.
  Input::Reset();
  EventSystem::current().Reset();
  TweenManager::Instance().Clear();
  auto& hooks = Hooks();
  hooks.push_back(FrameLoop::AddPhaseHook(FramePhase::Input, [] {
    // BeginFrame runs before FrameEvents is read, so the event system is handed the events of the
    // frame just begun.
    Input::BeginFrame();
    EventSystem::current().ProcessFrame(Input::FrameEvents());
  }));
  hooks.push_back(FrameLoop::AddPhaseHook(FramePhase::Tweens, [] {
    TweenManager::Instance().Update(Time::deltaTime(), Time::unscaledDeltaTime());
  }));
  hooks.push_back(FrameLoop::AddPhaseHook(FramePhase::Layout, [] { UpdateLayout(); }));
}

void UiSystem::Uninstall() {
  for (FrameLoop::HookId id : Hooks()) FrameLoop::RemovePhaseHook(id);
  // Clearing the ids makes a second Uninstall do nothing.
  Hooks().clear();
}

void UiSystem::UpdateLayout() {
  // Root canvases are placed before the rebuild, so layout runs after their placement is updated.
  for (Canvas* canvas : Canvas::RootCanvases()) canvas->UpdateScreenPlacement();
  LayoutRebuilder::PerformUpdate();
}

}  // namespace engine

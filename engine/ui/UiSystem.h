#pragma once

namespace engine {

// Plugs the toolkit into the frame loop: input and pointer events in the
// input phase, tweens in the tween phase (after delayed calls), canvas
// placement, layout rebuilds and the post-layout step in the layout phase.
// Call once after the engine starts (and again after FrameLoop::ResetForTests,
// which drops every hook); calling it again replaces the hooks, never adds twice.
class UiSystem {
 public:
  static void Install();
  static void Uninstall();
  // The layout phase's work, for callers that need it at once.
  static void UpdateLayout();
};

}  // namespace engine

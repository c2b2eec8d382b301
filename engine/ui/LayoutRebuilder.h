#pragma once

#include <cstddef>
#include <functional>

#include "engine/core/Component.h"
#include "engine/ui/RectTransform.h"

namespace engine {

// Layout rebuilds and the post-layout step. A rebuild of a layout root runs
// four passes over its subtree: sizes bottom-up horizontally, rectangles
// top-down horizontally, then the same vertically (so heights may depend on
// widths, as wrapped text does). The frame's layout phase runs the queued
// rebuilds, then tells every registered ILayoutCompleteHandler.
// Main thread only.
class LayoutRebuilder {
 public:
  // Queues the layout root of `rect`: the highest ancestor reached through
  // parents that carry a layout group (the rect itself when none does).
  static void MarkLayoutForRebuild(RectTransform* rect);
  // Runs the four passes on `rect`'s subtree now.
  static void ForceRebuildLayoutImmediate(RectTransform* rect);

  // Layout controllers register while enabled; each frame their signature
  // (what their result depends on besides explicit marks) is compared with the
  // last one and a change queues a rebuild.
  using Signature = std::function<std::size_t()>;
  static void RegisterController(Component* controller, Signature signature);
  static void UnregisterController(Component* controller);

  static void RegisterLayoutComplete(Component* handler);
  static void UnregisterLayoutComplete(Component* handler);

  // The layout phase: signature checks, queued rebuilds, post-layout step.
  static void PerformUpdate();
  static bool HasPendingRebuilds();
};

}  // namespace engine

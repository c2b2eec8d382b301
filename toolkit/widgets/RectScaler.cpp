/*
 * Sets an element's scale on waking and again on each update until it switches itself off. Awake
 * makes the element transparent, and the first Update rescales it before taking the canvas group
 * away, so it appears already scaled.
 */
#include "toolkit/widgets/RectScaler.h"

#include "engine/core/Time.h"
#include "toolkit/widgets/ShellFacts.h"

void RectScaler::ApplyScale() {
  engine::RectTransform* parent = ParentObj.Get();
  // Without a native height there is no proportion to keep.
  if (parent == nullptr || ParentNativeHeight == 0) return;
  // A parent 1080 high with a native height of 720 gives 1.5.
  const float ratio = parent->rect().height / ParentNativeHeight;
  transform().localScale({ratio, ratio, 1});
}

void RectScaler::Awake() {
  ApplyScale();
  engine::CanvasGroup* group = GetComponent<engine::CanvasGroup>();
  if (group == nullptr) group = gameObject().AddComponent<engine::CanvasGroup>();
  group->alpha(0);
  canvasGroup = group;
  _t = engine::Time::realtimeSinceStartup() + kFollowSeconds;
}

void RectScaler::Update() {
  ApplyScale();
  if (engine::CanvasGroup* group = canvasGroup.Get()) {
    gameObject().RemoveComponent(group);
    canvasGroup = nullptr;
  }
  if (Tamvire::Game::UI::ShellFacts::LoadingScreenGone() && engine::Time::realtimeSinceStartup() > _t) {
    enabled(false);
  }
}

/*
 * Runs a popup's fade and scale as a small state machine over one number, the progress. Show and
 * Hide stop the running tween, set the state and start a new one; each tween step goes through
 * Apply, and the completion callback settles the final state. Instant calls skip the tween and
 * settle directly.
 */
#include "shell/popups/AnimatedPopup.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/tween/ObjectTweens.h"
#include "shell/popups/PopupStyle.h"

namespace Tamvire::Game::Popups {

void AnimatedPopup::Awake() { Group(); }

void AnimatedPopup::OnDestroy() { StopTween(); }

engine::CanvasGroup& AnimatedPopup::Group() {
  if (!group_) {
    engine::CanvasGroup* group = GetComponent<engine::CanvasGroup>();
    group_ = group != nullptr ? group : gameObject().AddComponent<engine::CanvasGroup>();
  }
  return *group_;
}

void AnimatedPopup::StopTween() {
  // The old tween must be stopped before a new one starts, or both would write the progress.
  if (tween_) tween_->Kill();
  tween_.reset();
}

void AnimatedPopup::Apply(float progress) {
  progress_ = progress;
  Group().alpha(std::clamp(progress, 0.0f, 1.0f));
  if (engine::RectTransform* rect = panel.Get()) {
    // Progress 0 gives HiddenScale and 1 gives full size. The scale follows an overshoot past 1,
    // while the alpha above is clamped.
    const float scale = PopupStyle::HiddenScale + (1 - PopupStyle::HiddenScale) * progress;
    rect->gameObject().localScale({scale, scale, 1});
  }
}

void AnimatedPopup::Show(bool instant) {
  if (IsVisible()) return;
  // Read before the state is overwritten; it decides where the animation starts.
  const bool wasHiding = state_ == State::Hiding;
  StopTween();
  state_ = State::Showing;
  Group().interactable(true);
  Group().blocksRaycasts(true);
  if (!gameObject().activeSelf()) gameObject().SetActive(true);
  if (instant) {
    Apply(1);
    state_ = State::Shown;
    return;
  }
  // A turned hide goes back from where it stands, at the show's pace.
  const float from = wasHiding ? progress_ : 0.0f;
  Apply(from);
  // Only the remaining way is timed: from 0.4 the show takes 60 percent of ShowSeconds.
  Animate(1, PopupStyle::ShowSeconds * (1 - std::clamp(from, 0.0f, 1.0f)), true);
}

void AnimatedPopup::Hide(bool instant) {
  // An instant hide passes this check and cuts a running hide short.
  if (state_ == State::Hiding && !instant) return;
  const bool visible = IsVisible() || state_ == State::Hiding;
  StopTween();
  state_ = State::Hiding;
  Group().interactable(false);
  Group().blocksRaycasts(false);
  // An inactive object has nothing to animate, so the hide is settled here.
  if (instant || !visible || !gameObject().activeInHierarchy()) {
    EndHide();
    return;
  }
  const float from = std::clamp(progress_, 0.0f, 1.0f);
  Animate(0, PopupStyle::HideSeconds * from, false);
}

void AnimatedPopup::Animate(float to, float seconds, bool showing) {
  // The handle lets the completion callback notice that the popup is gone.
  engine::Handle<AnimatedPopup> self(this);
  auto tween = engine::TweenProperty<float, AnimatedPopup>(
      this, [](AnimatedPopup& popup) { return popup.progress_; },
      [](AnimatedPopup& popup, const float& value) { popup.Apply(value); }, to, seconds);
  tween->SetEase(showing ? PopupStyle::ShowEase : PopupStyle::HideEase).SetUpdate(true);
  tween->OnComplete([self, showing] {
    AnimatedPopup* popup = self.Get();
    if (popup == nullptr) return;
    popup->tween_.reset();
    if (showing) {
      // Sets the exact end value, whatever the last eased step wrote.
      popup->Apply(1);
      popup->state_ = State::Shown;
    } else {
      popup->EndHide();
    }
  });
  tween_ = tween;
}

void AnimatedPopup::EndHide() {
  tween_.reset();
  Apply(0);
  // The state is final before the object is deactivated or destroyed.
  state_ = State::Hidden;
  if (gameObject().activeSelf()) gameObject().SetActive(false);
  if (destroyAfterHide) engine::Destroy(&gameObject());
}

}  // namespace Tamvire::Game::Popups

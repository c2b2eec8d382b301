#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

namespace Tamvire::Game::Popups {

// The show and hide transition of a popup: the whole popup fades while its
// panel grows or shrinks (PopupStyle). A hide ends with the object inactive
// and, when `destroyAfterHide` is set, destroyed. While a hide runs the popup
// takes no pointer input, so a second press on a closing popup runs nothing.
// The popup manager starts both transitions; features do not.
class AnimatedPopup : public engine::Component {
 public:
  // Template setting: destroy the object once a hide has ended.
  bool destroyAfterHide = false;
  // The rectangle that grows and shrinks; without one only the fade runs.
  engine::Handle<engine::RectTransform> panel;

  // Activates the object and shows it, animated unless `instant`. Showing a
  // popup that is shown or being shown changes nothing; showing one that is
  // being hidden turns the hide back from where it stands.
  void Show(bool instant = false);
  // Hides it, animated unless `instant`. A popup that was never shown, or
  // whose object is inactive, has nothing to animate and ends at once.
  void Hide(bool instant = false);

  // True from a show until the next hide starts.
  bool IsVisible() const { return state_ == State::Showing || state_ == State::Shown; }
  bool IsHiding() const { return state_ == State::Hiding; }

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  enum class State { Hidden, Showing, Shown, Hiding };

  // 0 hidden, 1 shown; the show may overshoot past 1.
  void Apply(float progress);
  void Animate(float to, float seconds, bool showing);
  void EndHide();
  void StopTween();
  engine::CanvasGroup& Group();

  State state_ = State::Hidden;
  float progress_ = 1;
  engine::Handle<engine::CanvasGroup> group_;
  engine::TweenPtr tween_;
};

}  // namespace Tamvire::Game::Popups

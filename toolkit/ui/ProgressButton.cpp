/*
 * Locks a button for a set time and shows the wait as a filling image. StartTimer disables the
 * button and notes the time; LateUpdate then advances the fill until the time is up, restores the
 * button and raises the event. isTimerStarted_ ties the two together. Awake looks up the parts
 * that were not assigned, and an absent fill or label is skipped wherever it is used.
 */
#include "toolkit/ui/ProgressButton.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"

namespace ZRTools::UI {

ProgressButton* ProgressButton::Create(engine::GameObject* parent, std::string name, engine::Vector2 size) {
  engine::RectTransform* rect = engine::RectTransform::Create(std::move(name), parent);
  rect->sizeDelta(size);
  rect->gameObject().AddComponent<engine::Image>();
  rect->gameObject().AddComponent<engine::Button>();
  engine::RectTransform* fill = engine::RectTransform::Create("Progress", &rect->gameObject());
  fill->Stretch();
  fill->gameObject().AddComponent<engine::Image>()->raycastTarget(false);
  engine::RectTransform* count = engine::RectTransform::Create("Count", &rect->gameObject());
  count->Stretch();
  auto* label = count->gameObject().AddComponent<engine::Label>();
  label->alignment(engine::TextAnchor::MiddleCenter);
  label->raycastTarget(false);
  // Added last so that Awake can find the button, the fill and the label already in place.
  return rect->gameObject().AddComponent<ProgressButton>();
}

void ProgressButton::Awake() {
  if (!progressImage) {
    if (engine::GameObject* child = gameObject().Find("Progress"))
      progressImage = child->GetComponent<engine::Image>();
  }
  if (!button) {
    auto* own = GetComponent<engine::Button>();
    if (own == nullptr) own = gameObject().AddComponent<engine::Button>();
    button = own;
  }
  if (!_countText) _countText = GetComponentInChildren<engine::Label>(true);
}

void ProgressButton::Start() {
  if (engine::Button* b = button.Get()) b->interactable(true);
  if (engine::Image* fill = progressImage.Get()) {
    fill->enabled(false);
    fill->type(engine::Image::Type::Filled);
    fill->fillMethod(engine::Image::FillMethod::Radial360);
    fill->fillClockwise(true);
    fill->fillAmount(0);
  }
}

void ProgressButton::StartTimer() {
  if (isTimerStarted_) return;
  if (engine::Button* b = button.Get()) b->interactable(false);
  SetLabelColor(engine::Color::Black());
  if (engine::Image* fill = progressImage.Get()) {
    fill->fillAmount(0);
    fill->enabled(true);
  }
  startTime_ = engine::Time::time();
  isTimerStarted_ = true;
}

void ProgressButton::LateUpdate() {
  if (!isTimerStarted_) return;
  const float elapsed = engine::Time::time() - startTime_;
  // One second into a lock of four fills 0.25. A zero or negative duration never reaches the
  // division and ends the lock at the first LateUpdate. The duration is read every frame, so
  // changing it affects a running lock.
  if (elapsed < progressTime_) {
    if (engine::Image* fill = progressImage.Get()) fill->fillAmount(elapsed / progressTime_);
    return;
  }
  if (engine::Button* b = button.Get()) b->interactable(true);
  if (engine::Image* fill = progressImage.Get()) fill->enabled(false);
  // Cleared before the listeners run, so one of them can call StartTimer to begin the next lock;
  // with the flag still set that call would be ignored.
  isTimerStarted_ = false;
  SetLabelColor(engine::Color::White());
  progressComplete.Invoke();
}

void ProgressButton::ChangeCount(int count) {
  if (engine::Label* label = _countText.Get()) label->text(std::to_string(count));
}

void ProgressButton::SetLabelColor(engine::Color color) {
  if (engine::Label* label = _countText.Get()) label->color(color);
}

}  // namespace ZRTools::UI

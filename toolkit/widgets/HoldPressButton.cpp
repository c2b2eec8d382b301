/*
 * Turns one press into a growing stream of click events. OnPointerDown clicks at once and clears
 * two timers: timer_ paces the bursts, while timerFull_ measures the whole hold and sets their
 * size. Update advances both until a release, a disable or a loss of interactability clears
 * isPressed_.
 */
#include "toolkit/widgets/HoldPressButton.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"

namespace Tamvire::Game::Views::Buttons {

namespace {

// The first repeat comes after kRepeatAfter of holding; each later one once
// the timer, set back to kRepeatFrom, passes kRepeatAfter again.
constexpr float kRepeatAfter = 0.63f;
constexpr float kRepeatFrom = 0.6f;
// Held longer than these, a burst grows by the given clicks.
constexpr float kOneMoreAfter = 2;
constexpr float kThreeMoreAfter = 5;
constexpr float kFiveMoreAfter = 8;

}  // namespace

HoldPressButton* HoldPressButton::Create(engine::GameObject* parent, std::string name, engine::Vector2 size) {
  engine::RectTransform* rect = engine::RectTransform::Create(std::move(name), parent);
  rect->sizeDelta(size);
  rect->gameObject().AddComponent<engine::Image>();
  engine::RectTransform* label = engine::RectTransform::Create("Label", &rect->gameObject());
  label->Stretch();
  auto* text = label->gameObject().AddComponent<engine::Label>();
  text->alignment(engine::TextAnchor::MiddleCenter);
  text->raycastTarget(false);
  return rect->gameObject().AddComponent<HoldPressButton>();
}

void HoldPressButton::Click(int times) {
  for (int i = 0; i < times; ++i) onClick_.Invoke();
}

void HoldPressButton::OnPointerDown(engine::PointerEventData& eventData) {
  Selectable::OnPointerDown(eventData);
  if (eventData.button != engine::PointerEventData::InputButton::Left || !IsInteractable()) return;
  // Set before the click, so a listener that disables the button ends the hold instead of having
  // it switched on again afterwards.
  isPressed_ = true;
  timer_ = 0;
  timerFull_ = 0;
  Click(1);
}

void HoldPressButton::OnPointerUp(engine::PointerEventData& eventData) {
  Selectable::OnPointerUp(eventData);
  isPressed_ = false;
}

void HoldPressButton::OnDisable() {
  // Without this, a button disabled during a hold could go on clicking when enabled again, with no
  // new press.
  isPressed_ = false;
  Selectable::OnDisable();
}

void HoldPressButton::Update() {
  if (!isPressed_) return;
  if (!IsInteractable()) {
    isPressed_ = false;
    return;
  }
  const float delta = engine::Time::deltaTime();
  timer_ += delta;
  timerFull_ += delta;
  if (timer_ <= kRepeatAfter) return;
  int clicks = 1;
  // The checks add up instead of excluding each other: 6 s of holding gives 1 + 3 + 1 = 5 clicks,
  // and 9 s gives 1 + 3 + 5 + 1 = 10.
  if (timerFull_ > kThreeMoreAfter) clicks += 3;
  if (timerFull_ > kFiveMoreAfter) clicks += 5;
  if (timerFull_ > kOneMoreAfter) clicks += 1;
  Click(clicks);
  // Set, not reduced, so time beyond the limit is dropped and a long frame gives one burst, not
  // several.
  timer_ = kRepeatFrom;
}

}  // namespace Tamvire::Game::Views::Buttons

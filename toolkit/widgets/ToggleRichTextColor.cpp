/*
 * Dims or restores a label through its alpha as a toggle changes.
 */
#include "toolkit/widgets/ToggleRichTextColor.h"

#include "engine/core/GameObject.h"

namespace {

constexpr float kOffAlpha = 0.3f;

}  // namespace

void ToggleRichTextColor::Awake() {
  if (!_toggle) _toggle = GetComponentInParent<engine::Toggle>();
  // Must come before the call below, which would find no label and skip the initial state.
  _text = GetComponent<engine::Label>();
  if (engine::Toggle* toggle = _toggle.Get()) OnToggleChanged(toggle->isOn());
}

void ToggleRichTextColor::OnEnable() {
  Listen(_toggle.Get());
}

void ToggleRichTextColor::OnDisable() {
  StopListening(_toggle.Get());
}

void ToggleRichTextColor::OnToggleChanged(bool on) {
  // Replaces the alpha alone, so a colour set elsewhere survives.
  if (engine::Label* label = _text.Get()) label->color(label->color().WithAlpha(on ? 1.0f : kOffAlpha));
}

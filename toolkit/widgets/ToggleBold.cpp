/*
 * Restyles a label from the toggle's new value.
 */
#include "toolkit/widgets/ToggleBold.h"

void ToggleBold::OnToggleChanged(bool on) {
  engine::Label* label = _text.Get();
  if (label == nullptr) return;
  label->bold(_allwaysBold || on);
  if (_affectOnlyAlpha) {
    // Keeps the label's current red, green and blue.
    label->color(label->color().WithAlpha(on ? 1.0f : _alpha));
  } else {
    label->color(on ? engine::Color::White() : _c);
  }
}

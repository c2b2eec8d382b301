/*
 * Sets a label's colour from the toggle's new value.
 */
#include "toolkit/widgets/ToggleColor.h"

void ToggleColor::OnToggleChanged(bool on) {
  if (engine::Label* label = _text.Get()) label->color(on ? _colorOn : _colorOff);
}

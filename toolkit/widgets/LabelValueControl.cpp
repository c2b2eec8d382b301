/*
 * Writes a caption and a number into two labels, skipping an empty handle. The argument's type
 * picks the format: an int 12 reads 12, while a float 12 gets one decimal. Start gives both the
 * same size limit.
 */
#include "toolkit/widgets/LabelValueControl.h"

#include <string>

#include "engine/text/TextFormat.h"

namespace Tamvire::Game::Views::Components {

void LabelValueControl::Start() {
  for (engine::Label* label : {textLabel.Get(), valueLabel.Get()}) {
    if (label != nullptr) label->resizeTextMaxSize(static_cast<float>(fontSize));
  }
}

void LabelValueControl::SetLabel(std::string_view text) {
  if (textLabel) textLabel->text(std::string(text));
}

void LabelValueControl::SetValue(int value) {
  if (valueLabel) valueLabel->text(std::to_string(value));
}

void LabelValueControl::SetValue(float value) {
  if (valueLabel) valueLabel->text(engine::TextFormat::ToString(value, "f1"));
}

}  // namespace Tamvire::Game::Views::Components

#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Label.h"

namespace Tamvire::Gam::UI::Effects {

// Types a text into a label like a typewriter, symbolsPerSecond characters
// (whole code points) per second of game time; a press of the primary
// pointer button or a touch completes it at once and stops the effect.
class TextPrintingEffect : public engine::Component {
 public:
  // Settings as the layouts set them; the label defaults to the one on the
  // same object, the text to the localised text of localeKey.
  engine::Handle<engine::Label> textView;
  std::string localeKey;
  int symbolsPerSecond = 5;

  const std::string& TextPrinting() const { return textPrinting; }
  // The text to type; typing goes on from the characters already shown.
  void TextPrinting(std::string value) { textPrinting = std::move(value); }
  int CurrentSymbol() const { return currentSymbol; }

 protected:
  void Awake() override;
  void Update() override;

 private:
  void Show();

  std::string textPrinting;
  float timeForSymbol = 0;
  float fixedTime = 0;
  int currentSymbol = 0;
};

}  // namespace Tamvire::Gam::UI::Effects

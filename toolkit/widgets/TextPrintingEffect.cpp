/*
 * Reveals a text in a label one code point after another. Awake empties the label and looks up the
 * localised text if none was set before. Update turns elapsed game time into a symbol count, and
 * Show writes the prefix of that length.
 */
#include "toolkit/widgets/TextPrintingEffect.h"

#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/text/Utf8.h"
#include "engine/ui/Input.h"
#include "toolkit/locale/LocaleManager.h"

namespace Tamvire::Gam::UI::Effects {
namespace {

// The bytes of the first `count` code points.
std::string_view Prefix(std::string_view text, int count) {
  // Decode moves pos past one whole code point, so the cut never splits a multi-byte character. A
  // count beyond the end gives the whole text.
  std::size_t pos = 0;
  for (int i = 0; i < count && pos < text.size(); ++i) engine::Utf8::Decode(text, pos);
  return text.substr(0, pos);
}

bool PrimaryPressedThisFrame() {
  if (engine::Input::GetMouseButtonDown(0)) return true;
  for (int i = 0; i < engine::Input::touchCount(); ++i) {
    if (engine::Input::GetTouch(i).phase == engine::TouchPhase::Began) return true;
  }
  return false;
}

}  // namespace

void TextPrintingEffect::Awake() {
  if (!textView) textView = GetComponent<engine::Label>();
  currentSymbol = 0;
  fixedTime = 0;
  if (textView) textView->text("");
  // 5 symbols per second give 0.2 s each. With a rate of 0 or less Update types nothing, and only
  // a press shows the text.
  timeForSymbol = symbolsPerSecond > 0 ? 1.0f / static_cast<float>(symbolsPerSecond) : 0.0f;
  if (textPrinting.empty() && !localeKey.empty()) {
    textPrinting = ZRTools::Localization::LocaleManager::Instance().GetText(localeKey);
  }
}

void TextPrintingEffect::Update() {
  if (textPrinting.empty()) return;
  const int total = static_cast<int>(engine::Utf8::CodePointCount(textPrinting));
  if (currentSymbol < total && symbolsPerSecond > 0) {
    fixedTime += engine::Time::deltaTime();
    bool grew = false;
    // The remainder carries over: at 0.2 s per symbol, a frame of 0.5 s adds two symbols and keeps
    // 0.1 s.
    while (fixedTime > timeForSymbol && currentSymbol < total) {
      fixedTime -= timeForSymbol;
      ++currentSymbol;
      grew = true;
    }
    if (grew) Show();
  }
  if (PrimaryPressedThisFrame()) {
    currentSymbol = total;
    Show();
    enabled(false);
  }
}

void TextPrintingEffect::Show() {
  if (textView) textView->text(std::string(Prefix(textPrinting, currentSymbol)));
}

}  // namespace Tamvire::Gam::UI::Effects

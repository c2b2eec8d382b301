/*
 * Measures a label and resizes a rectangle to match. The setters, Start, enabling and language
 * changes all go through FitToText, which does nothing unless both handles resolve and otherwise
 * calls the static Fit. OnEnable and OnDisable pair the language subscription, and refitPending_
 * limits the deferred refit to one at a time.
 */
#include "toolkit/ui/TextFitter.h"

#include <cmath>

#include "engine/core/Timers.h"

#include "toolkit/locale/LocaleManager.h"

namespace ZRTools::UI {

using Localization::LocaleManager;

void TextFitter::Fit(engine::Label& label, engine::RectTransform& target, float paddingLeftRight,
                     float paddingTopBottom, bool horizontal, bool vertical) {
  label.horizontalOverflow(horizontal ? engine::Label::HorizontalWrapMode::Overflow
                                      : engine::Label::HorizontalWrapMode::Wrap);
  label.verticalOverflow(vertical ? engine::Label::VerticalWrapMode::Overflow
                                  : engine::Label::VerticalWrapMode::Truncate);
  label.resizeTextForBestFit(false);
  // An empty label still measures one line.
  if (label.text().empty()) label.text(" ");
  // Both sizes are worked out before either is applied, so an axis that is not fitted gets back
  // the size it had on entry. A preferred width of 120.6 with padding 10 gives 130.
  const engine::Rect present = target.rect();
  const float width = horizontal ? std::floor(label.preferredWidth() + paddingLeftRight) : present.width;
  const float height = vertical ? std::floor(label.preferredHeight() + paddingTopBottom) : present.height;
  target.SetSizeWithCurrentAnchors(engine::Axis::Horizontal, width);
  target.SetSizeWithCurrentAnchors(engine::Axis::Vertical, height);
}

void TextFitter::FitToText() {
  engine::Label* label = textfield.Get();
  engine::RectTransform* target = fitTarget.Get();
  if (label == nullptr || target == nullptr) return;
  Fit(*label, *target, paddingLeftRight, paddingTopBottom, horizontal, vertical);
}

void TextFitter::SetPaddings(float leftRight, float topBottom) {
  paddingLeftRight = leftRight;
  paddingTopBottom = topBottom;
  FitToText();
}

void TextFitter::SetFontSize(float size) {
  if (engine::Label* label = textfield.Get()) label->fontSize(size);
  FitToText();
}

void TextFitter::SetText(const std::string& value) {
  if (engine::Label* label = textfield.Get()) label->text(value);
  FitToText();
}

void TextFitter::Start() { FitToText(); }

void TextFitter::OnEnable() {
  LocaleManager::Instance().LanguageChanged.Add(engine::Delegate<void()>(this, &TextFitter::OnLanguageChanged));
  if (FitsWhenEnabled()) FitToText();
}

void TextFitter::OnDisable() {
  LocaleManager::Instance().LanguageChanged.Remove(
      engine::Delegate<void()>(this, &TextFitter::OnLanguageChanged));
}

void TextFitter::OnLanguageChanged() {
  FitToText();
  // Several language changes in one frame share a single deferred refit.
  if (refitPending_) return;
  refitPending_ = true;
  engine::Timers::NextFrame(
      1,
      [this] {
        // Cleared before the active check, so a fitter disabled in the meantime can still queue a
        // refit after it is enabled again.
        refitPending_ = false;
        if (isActiveAndEnabled()) FitToText();
      },
      engine::FramePoint::EndOfFrame, Id());
}

}  // namespace ZRTools::UI

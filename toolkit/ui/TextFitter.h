#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"

namespace ZRTools::UI {

// Sizes a rectangle to the preferred size of a label plus paddings, on each
// axis it fits. It fits at start, when enabled, after each setter, and on
// every language change while it is enabled. A language change is fitted
// at once and again at the end of that frame, so that labels localised by
// listeners called after this one are measured with their new text.
class TextFitter : public engine::Component {
 public:
  engine::Handle<engine::Label> textfield;
  engine::Handle<engine::RectTransform> fitTarget;
  float paddingLeftRight = 0;
  float paddingTopBottom = 0;
  bool horizontal = true;
  bool vertical = true;

  // The fitting rule on its own, for fitters of other layers: sets the
  // label's overflow to the fitted axes, turns best fit off, gives an empty
  // label one blank, and sizes `target` to floor(preferred + padding) on the
  // fitted axes, keeping its present size on the others.
  static void Fit(engine::Label& label, engine::RectTransform& target, float paddingLeftRight,
                  float paddingTopBottom, bool horizontal, bool vertical);

  void FitToText();
  void SetPaddings(float leftRight, float topBottom);
  void SetFontSize(float size);
  void SetText(const std::string& value);

 protected:
  // Whether enabling the fitter fits at once; fitters that keep the size an
  // element was shown with until its text changes answer false.
  virtual bool FitsWhenEnabled() const { return true; }

  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnLanguageChanged();

  bool refitPending_ = false;
};

}  // namespace ZRTools::UI

#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"

// Fades a popup's background in each time it is enabled: an image from
// transparent black to half-transparent black, otherwise a canvas group from
// 0 to 1, over 0.3 s. A fade still running from an earlier enabling is
// stopped first.
class BackgroundFader : public engine::Component {
 public:
  static constexpr float kSeconds = 0.3f;
  static constexpr float kImageAlpha = 0.5f;

  engine::Handle<engine::Image> _bkg;
  engine::Handle<engine::CanvasGroup> _cg;

 protected:
  void OnEnable() override;

 private:
  engine::TweenPtr fade_;
};

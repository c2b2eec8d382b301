#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"

// Flips an icon edge-on and back without end while enabled: it turns to
// 90 degrees about y over 0.5 s, linearly, and back. Disabling completes and
// stops the flip and sets the icon upright at once.
class IconRotation : public engine::Component {
 public:
  static constexpr float kHalfFlipSeconds = 0.5f;

  engine::Handle<engine::RectTransform> _transform;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::TweenPtr flip_;
};

#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Camera.h"

namespace ZRTools::Helpers {

// Fits an orthographic camera to a design resolution at start: the design
// height fills the screen, or, on a screen narrower than the design, the
// design width does (PixelsPerUnit is lowered for that).
class ScreenAdjust : public engine::Component {
 public:
  float TargetWidth = 1920;
  float TargetHeight = 1080;
  float PixelsPerUnit = 100;
  // Falls back to the camera on the same object.
  engine::Handle<engine::Camera> currentCamera;

  // The orthographic size for a screen; lowers PixelsPerUnit on a narrower screen.
  float Fit(int screenWidth, int screenHeight);

 protected:
  void Start() override;
};

}  // namespace ZRTools::Helpers

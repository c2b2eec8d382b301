/*
 * Sets the camera's orthographic size once, at start, from the design size and the screen's
 * aspect, leaving the camera alone when a size or PixelsPerUnit is not positive.
 */
#include "toolkit/dev/ScreenAdjust.h"

#include "engine/ui/Screen.h"

namespace ZRTools::Helpers {

float ScreenAdjust::Fit(int screenWidth, int screenHeight) {
  const float targetAspect = TargetWidth / TargetHeight;
  const float screenAspect = static_cast<float>(screenWidth) / static_cast<float>(screenHeight);
  // On a square screen the defaults give 100 / 1.778 = 56.25 and a size of 9.6, so the full 19.2
  // units of design width fit; on 16:9 the size is 5.4.
  if (targetAspect > screenAspect) PixelsPerUnit /= targetAspect / screenAspect;
  return TargetHeight / PixelsPerUnit * 0.5f;
}

void ScreenAdjust::Start() {
  if (!currentCamera) currentCamera = GetComponent<engine::Camera>();
  engine::Camera* camera = currentCamera.Get();
  // Every camera of the engine is orthographic.
  if (camera == nullptr || engine::Screen::width() <= 0 || engine::Screen::height() <= 0) return;
  if (TargetWidth <= 0 || TargetHeight <= 0 || PixelsPerUnit <= 0) return;
  camera->orthographicSize(Fit(engine::Screen::width(), engine::Screen::height()));
}

}  // namespace ZRTools::Helpers

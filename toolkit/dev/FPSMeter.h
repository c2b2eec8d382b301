#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Label.h"

namespace ZRTools::Helpers {

// A frame-time line across the top of the screen: the smoothed frame time,
// the frames per second and the application's version, in white, in a strip
// as high as 2% of the screen. The line is an ordinary label on a canvas of
// its own (a child of the meter, which therefore sits outside other
// canvases) drawn above every other canvas; it catches no pointer.
class FPSMeter : public engine::Component {
 public:
  static constexpr const char* kFormat = "{0:0.0} ms ({1:0.} fps) build.version.{2}";
  static constexpr int kSortingOrder = 32767;

  // The smoothed frame time in seconds.
  float deltaTime = 0;

  // The strip's height and the font size: screen height × 2 ÷ 100, whole pixels.
  static int LineHeight();
  // The line for a smoothed frame time.
  static std::string Text(float smoothedDeltaTime);
  engine::Label* Line() const { return label_.Get(); }

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void Place();

  engine::Handle<engine::GameObject> canvas_;
  engine::Handle<engine::Label> label_;
};

}  // namespace ZRTools::Helpers

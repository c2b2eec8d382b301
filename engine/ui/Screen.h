#pragma once

namespace engine {

// The size of the drawing surface in pixels. The renderer (or a test) sets it;
// the default is the portrait reference resolution, so headless runs lay out
// like a phone. Main thread only.
class Screen {
 public:
  static constexpr int kDefaultWidth = 1080;
  static constexpr int kDefaultHeight = 1920;

  static int width();
  static int height();
  static float dpi();
  static void SetSize(int width, int height);
  static void SetDpi(float dpi);
};

}  // namespace engine

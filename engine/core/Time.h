#pragma once

#include <cstdint>

namespace engine {

// The frame clocks, read-only to features apart from timeScale and
// targetFrameRate. Values change only at the start of a frame (and inside fixed
// steps, where deltaTime reads fixedDeltaTime). Main thread only.
class Time {
 public:
  // Scaled: stops at time scale 0.
  static float deltaTime();
  static float time();
  static float fixedDeltaTime() { return 0.02f; }
  static float fixedTime();
  // Unscaled: frame time as the clock measured it (capped, see maximumDeltaTime).
  static float unscaledDeltaTime();
  static float unscaledTime();
  // Real seconds since start-up; also moves while no frame runs (a pause).
  static float realtimeSinceStartup();
  // Scaled seconds since the active scene was loaded.
  static float timeSinceLevelLoad();
  static std::int64_t frameCount();

  static float timeScale();
  static void timeScale(float value);
  // Longest frame delta taken into account; longer frames are cut to it.
  static float maximumDeltaTime();
  static void maximumDeltaTime(float value);
  // The most fixed steps one frame runs; the rest of the time is dropped.
  static int maximumFixedStepsPerFrame();
  static void maximumFixedStepsPerFrame(int value);
  // Frames per second the real-time loop aims for (default 45).
  static int targetFrameRate();
  static void targetFrameRate(int value);
};

}  // namespace engine

#pragma once

#include <chrono>
#include <functional>

namespace engine {

// Paces the frame loop at a target frame rate. In a window it sleeps until the
// next frame is due and reports the real time since the previous frame
// (capped, so a stall does not become one huge step). Headless it never
// sleeps and reports a fixed simulated delta of one frame at the target rate,
// so a run is as fast as the machine and repeatable.
class FramePacer {
 public:
  using Clock = std::chrono::steady_clock;
  static constexpr int kDefaultFrameRate = 45;
  static constexpr double kMaxDelta = 0.25;

  explicit FramePacer(bool realTime, int targetFrameRate = kDefaultFrameRate);

  // Waits (real time only) and returns the delta of the frame about to run, in seconds.
  double NextFrame();

  int TargetFrameRate() const { return targetFrameRate_; }
  // Values below 1 fall back to the default rate.
  void TargetFrameRate(int fps);
  bool RealTime() const { return realTime_; }

  // Tests replace how time is read and how the pacer sleeps.
  void SetClockForTests(std::function<Clock::time_point()> now, std::function<void(Clock::duration)> sleep);

 private:
  bool realTime_;
  int targetFrameRate_;
  bool started_ = false;
  Clock::time_point last_;
  Clock::time_point due_;
  std::function<Clock::time_point()> now_;
  std::function<void(Clock::duration)> sleep_;
};

}  // namespace engine

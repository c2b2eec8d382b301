#include "engine/render/FramePacer.h"

#include <algorithm>
#include <thread>

namespace engine {

FramePacer::FramePacer(bool realTime, int targetFrameRate)
    : realTime_(realTime),
      targetFrameRate_(targetFrameRate > 0 ? targetFrameRate : kDefaultFrameRate),
      now_([] { return Clock::now(); }),
      sleep_([](Clock::duration d) { std::this_thread::sleep_for(d); }) {}

void FramePacer::TargetFrameRate(int fps) { targetFrameRate_ = fps > 0 ? fps : kDefaultFrameRate; }

void FramePacer::SetClockForTests(std::function<Clock::time_point()> now,
                                  std::function<void(Clock::duration)> sleep) {
  now_ = std::move(now);
  sleep_ = std::move(sleep);
}

double FramePacer::NextFrame() {
  const double period = 1.0 / targetFrameRate_;
  if (!realTime_) return period;
  const auto periodDuration =
      std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(period));
  Clock::time_point now = now_();
  if (!started_) {
    started_ = true;
    last_ = now;
    due_ = now + periodDuration;
    return period;
  }
  if (now < due_) {
    sleep_(due_ - now);
    now = now_();
  }
  // The next deadline follows the schedule, unless the loop fell behind by
  // more than a frame: then it restarts from now instead of racing to catch up.
  due_ += periodDuration;
  if (due_ < now) due_ = now + periodDuration;
  const double delta = std::chrono::duration<double>(now - last_).count();
  last_ = now;
  return std::clamp(delta, 0.0, kMaxDelta);
}

}  // namespace engine

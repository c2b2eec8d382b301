#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/log/Log.h"

namespace engine {

// Runs the engine headless on simulated time, for tests and the headless
// executable. Creating one resets the engine to an empty world (no scenes,
// objects, schedules or hooks), a fake wall clock, random numbers seeded with 0
// and a captured log; destroying it resets the engine again. Only one may exist
// at a time. Nothing sleeps.
class TestDriver {
 public:
  TestDriver();
  ~TestDriver();
  TestDriver(const TestDriver&) = delete;
  TestDriver& operator=(const TestDriver&) = delete;

  // Runs `frames` frames, each with `unscaledDelta` seconds on the unscaled
  // clock (the scaled clock moves by that times Time::timeScale()).
  void Step(int frames = 1, double unscaledDelta = 1.0 / 45.0);
  // Runs frames until `done` is true after a frame, at most `maxFrames`.
  // Returns whether it became true.
  bool StepUntil(const std::function<bool()>& done, int maxFrames = 1000, double unscaledDelta = 1.0 / 45.0);
  // Moves real time (and the wall clock) with no frame, as during a pause.
  void AdvanceRealTime(double seconds);
  // Lifts (or sets) the frame delta cap; by default the cap is lifted.
  void MaximumDeltaTime(float seconds);

  // The fake wall clock: it starts at 2025-01-01T00:00:00Z in zone UTC+0 and
  // moves with every frame's unscaled delta and with AdvanceRealTime.
  void WallClock(std::chrono::system_clock::time_point utc, std::chrono::minutes utcOffset = {});
  std::chrono::system_clock::time_point WallClockNow() const { return wallClock_; }

  // Reseeds engine::Random (and the identifiers drawn from it).
  void Seed(std::uint64_t seed);

  void Pause(bool paused);
  void Focus(bool focused);
  void Quit();

  // Every log message written since the driver was created (or ClearLog).
  const std::vector<LogMessage>& Logs();
  bool LogContains(std::string_view text, LogType type);
  bool LogContains(std::string_view text);
  void ClearLog();

 private:
  std::vector<LogMessage> logs_;
  Log::ListenerId listener_ = 0;
  std::chrono::system_clock::time_point wallClock_;
  std::chrono::minutes utcOffset_{0};
};

}  // namespace engine

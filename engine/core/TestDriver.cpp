/*
 * Runs FrameLoop by hand with chosen frame deltas, keeping a fake wall clock and a copy of the log
 * beside it. The constructor installs a clock callback and a log listener that both capture this
 * driver, and the destructor takes them out again. Frames go through Step, and the log queries
 * deliver pending messages first so that logs_ is up to date.
 */
#include "engine/core/TestDriver.h"

#include "engine/core/FrameLoop.h"
#include "engine/core/Time.h"
#include "engine/core/WallClock.h"
#include "engine/core/World.h"
#include "engine/util/Random.h"

namespace engine {
namespace {

bool& DriverExists() {
  static bool exists = false;
  return exists;
}

}  // namespace

TestDriver::TestDriver() {
  if (DriverExists()) Log::Error("TestDriver: a second driver was created while one exists");
  DriverExists() = true;
  FrameLoop::ResetForTests();
  // Delivered before the listener is added, so messages left from before this driver do not land
  // in logs_.
  Log::DeliverPending();
  Time::maximumDeltaTime(0);
  wallClock_ = std::chrono::sys_days(std::chrono::year(2025) / 1 / 1);
  engine::WallClock::Override([this] { return wallClock_; }, utcOffset_);
  listener_ = Log::AddListener([this](const LogMessage& m) { logs_.push_back(m); });
  Seed(0);
}

TestDriver::~TestDriver() {
  FrameLoop::ResetForTests();
  Log::RemoveListener(listener_);
  engine::WallClock::ClearOverride();
  Random::SetSource(nullptr);
  DriverExists() = false;
}

void TestDriver::Step(int frames, double unscaledDelta) {
  for (int i = 0; i < frames; ++i) {
    // The wall clock moves before the tick, so code in the frame already reads the new time. 45
    // frames of 1/45 s move it by one second, less what the casts truncate.
    wallClock_ += std::chrono::duration_cast<std::chrono::system_clock::duration>(
        std::chrono::duration<double>(unscaledDelta));
    FrameLoop::Tick(unscaledDelta);
  }
}

bool TestDriver::StepUntil(const std::function<bool()>& done, int maxFrames, double unscaledDelta) {
  for (int i = 0; i < maxFrames; ++i) {
    // The frame runs before `done` is asked, so a condition that already holds still costs one
    // frame.
    Step(1, unscaledDelta);
    if (done()) return true;
  }
  return false;
}

void TestDriver::AdvanceRealTime(double seconds) {
  if (seconds <= 0) return;
  // Scaled and unscaled time and the frame count stay put, so no delayed call becomes due through
  // this.
  World::Get().clock.realtime += seconds;
  wallClock_ +=
      std::chrono::duration_cast<std::chrono::system_clock::duration>(std::chrono::duration<double>(seconds));
}

void TestDriver::MaximumDeltaTime(float seconds) { Time::maximumDeltaTime(seconds); }

void TestDriver::WallClock(std::chrono::system_clock::time_point utc, std::chrono::minutes utcOffset) {
  wallClock_ = utc;
  utcOffset_ = utcOffset;
  // Installed again because the offset is handed over by value, while the time is read through
  // `this`.
  engine::WallClock::Override([this] { return wallClock_; }, utcOffset_);
}

void TestDriver::Seed(std::uint64_t seed) {
  Random::Seed(seed);
  Random::UseForGuids();
}

void TestDriver::Pause(bool paused) { FrameLoop::RaisePause(paused); }
void TestDriver::Focus(bool focused) { FrameLoop::RaiseFocus(focused); }
void TestDriver::Quit() { FrameLoop::Quit(); }

const std::vector<LogMessage>& TestDriver::Logs() {
  Log::DeliverPending();
  return logs_;
}

bool TestDriver::LogContains(std::string_view text, LogType type) {
  for (const auto& m : Logs()) {
    if (m.type == type && m.text.find(text) != std::string::npos) return true;
  }
  return false;
}

bool TestDriver::LogContains(std::string_view text) {
  for (const auto& m : Logs()) {
    if (m.text.find(text) != std::string::npos) return true;
  }
  return false;
}

void TestDriver::ClearLog() {
  Log::DeliverPending();
  logs_.clear();
}

}  // namespace engine

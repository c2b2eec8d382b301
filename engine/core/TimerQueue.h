#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/ObjectId.h"
#include "engine/core/Timers.h"

namespace engine {

// The delayed and next-frame calls behind Timers and Component::Invoke
// (engine internal). Main thread only.
class TimerQueue {
 public:
  struct Entry {
    std::uint64_t id = 0;
    std::function<void()> action;
    ObjectId owner;
    std::string name;  // set for a component's Invoke
    FramePoint point = FramePoint::DelayedCalls;
    bool byFrames = false;
    TimeKind kind = TimeKind::Scaled;
    double due = 0;
    double interval = -1;     // repeats when >= 0
    std::int64_t target = 0;  // frame or pass serial for byFrames
    std::int64_t setFrame = 0;
    bool cancelled = false;
  };

  std::uint64_t AddDelay(double seconds, double interval, std::function<void()> action, TimeKind kind,
                         ObjectId owner, std::string name = {});
  std::uint64_t AddFrames(int frames, std::function<void()> action, FramePoint point, ObjectId owner);
  void Cancel(std::uint64_t id);
  void CancelOwned(ObjectId owner);
  void CancelNamed(ObjectId owner, std::string_view name);
  bool IsActive(std::uint64_t id) const;
  bool HasNamed(ObjectId owner, std::string_view name) const;

  // Runs the calls due at `point`; passes for end of frame and fixed steps
  // count passes, the others count frames.
  void RunPass(FramePoint point);
  void Sweep();
  void Clear();

 private:
  bool Due(const Entry& e, FramePoint point) const;

  std::vector<Entry> entries_;
  std::uint64_t nextId_ = 1;
  std::int64_t endPasses_ = 0;
  std::int64_t fixedPasses_ = 0;
  int depth_ = 0;
};

}  // namespace engine

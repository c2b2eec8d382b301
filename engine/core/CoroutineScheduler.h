#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/Coroutine.h"
#include "engine/core/ObjectId.h"

namespace engine {

enum class WaitKind { None, NextFrame, Seconds, Realtime, EndOfFrame, FixedUpdate, Until, While };

// One started coroutine: the stack of nested coroutine frames (innermost last)
// and what it waits for. Owned by the scheduler.
struct Routine {
  std::uint64_t id = 0;
  ObjectId owner;
  std::vector<Coroutine::HandleType> stack;
  WaitKind wait = WaitKind::None;
  double until = 0;
  std::function<bool()> predicate;
  std::int64_t setFrame = 0;
  std::uint64_t setPass = 0;
  bool stopped = false;
};

// Runs the coroutines of every component (engine internal; components use
// StartCoroutine). Main thread only.
class CoroutineScheduler {
 public:
  ~CoroutineScheduler();

  std::uint64_t Start(ObjectId owner, Coroutine routine);
  void Stop(std::uint64_t id);
  void StopOwned(ObjectId owner);
  // Phase 5: next-frame, seconds, real-time and predicate waits.
  void ResumeFramePass();
  void ResumeEndOfFramePass();
  void ResumeFixedPass();
  // Frees the frames of finished and stopped coroutines (outside any pass).
  void Sweep();
  void Clear();
  std::size_t RunningCount() const;

  // Called by the awaitables while a coroutine suspends.
  static void SetWait(Coroutine::HandleType h, WaitKind kind, double until = 0,
                      std::function<bool()> predicate = {});
  static void PushChild(Coroutine::HandleType parent, Coroutine::HandleType child);

 private:
  void Run(Routine& r);
  void Finish(Routine& r);
  bool Ready(Routine& r, std::int64_t frame);

  std::vector<std::unique_ptr<Routine>> routines_;
  // Routines not yet swept, per owner: deactivating a large tree asks every
  // component, and most own none.
  std::unordered_map<ObjectId, int> perOwner_;
  std::uint64_t nextId_ = 1;
  int passDepth_ = 0;
};

}  // namespace engine

/*
 * Advances the World one frame at a time. TickFrame updates the clock, then goes through the
 * phases in a fixed order, ending with the release of destroyed objects and finished coroutines.
 * Run repeats this at the target frame rate until quitting is requested, while Tick runs a single
 * frame with a given duration. Application events go to the components first and then to a copy of
 * the registered listeners.
 */
#include "engine/core/FrameLoop.h"

#include <algorithm>
#include <chrono>
#include <exception>
#include <thread>

#include "engine/core/GameObject.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/core/Resources.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"

namespace engine {
namespace {

constexpr double kFixedStep = 0.02;

// There is no destructor, so the phase holds until the next scope replaces it.
struct PhaseScope {
  explicit PhaseScope(FramePhase p) { World::Get().phase = p; }
};

// Turns the scaled frame time into whole fixed steps and carries the rest over: 0.05 s on an empty
// accumulator gives two steps and leaves 0.01 s.
void RunFixedSteps(World& w) {
  Clock& clock = w.clock;
  clock.fixedAccumulator += clock.deltaTime;
  int steps = 0;
  // A small tolerance keeps exact multiples of the step (0.02 s frames) from
  // losing a step to rounding.
  while (clock.fixedAccumulator >= kFixedStep - 1e-9 && steps < clock.maximumFixedSteps) {
    clock.fixedAccumulator -= kFixedStep;
    clock.fixedTime += kFixedStep;
    ++steps;
    clock.inFixedStep = true;
    w.RunFixedUpdate();
    w.coroutines.ResumeFixedPass();
    w.timers.RunPass(FramePoint::FixedStep);
    w.RunHooks(FramePhase::FixedStep);
    clock.inFixedStep = false;
    // Drained after every step, so work queued during one step is done before the next begins.
    MainThreadQueue::Drain();
  }
  // At the step limit the backlog is cut to one step: 0.2 s still owed becomes 0.02 s, so a slow
  // frame does not burden the following ones.
  if (steps == clock.maximumFixedSteps) clock.fixedAccumulator = std::min(clock.fixedAccumulator, kFixedStep);
  // The loop's tolerance can admit a step slightly early and leave a tiny negative remainder.
  if (clock.fixedAccumulator < 0) clock.fixedAccumulator = 0;
  // The queue must not stall at time scale 0 or in short frames.
  if (steps == 0) MainThreadQueue::Drain();
}

void TickFrame(double unscaledSeconds, double realSeconds) {
  World& w = World::Get();
  // A hook that calls Tick would otherwise start a second frame inside the first.
  if (w.inFrame) {
    Log::Error("FrameLoop::Tick called from inside a frame; ignored");
    return;
  }
  w.inFrame = true;
  Clock& clock = w.clock;
  double delta = std::max(0.0, unscaledSeconds);
  // Limits the game clocks after a stall: with a maximum of 0.1, a 0.5 s frame counts as 0.1 s,
  // and as 0.2 s of scaled time at time scale 2. The realtime clock below takes the uncapped
  // value.
  if (clock.maximumDeltaTime > 0) delta = std::min(delta, static_cast<double>(clock.maximumDeltaTime));
  ++clock.frameCount;
  clock.unscaledDeltaTime = delta;
  clock.unscaledTime += delta;
  clock.deltaTime = delta * clock.timeScale;
  clock.time += clock.deltaTime;
  clock.realtime += std::max(0.0, realSeconds);

  w.ProcessSceneLoads();
  {
    PhaseScope p(FramePhase::Input);
    w.RunHooks(FramePhase::Input);
  }
  {
    PhaseScope p(FramePhase::FixedStep);
    RunFixedSteps(w);
  }
  {
    PhaseScope p(FramePhase::Start);
    w.RunStartPass();
    w.RunHooks(FramePhase::Start);
  }
  {
    PhaseScope p(FramePhase::Update);
    w.RunUpdate();
    w.RunHooks(FramePhase::Update);
  }
  {
    PhaseScope p(FramePhase::Coroutines);
    // Within this phase coroutines resume before timers, and the phase hooks come last, so hooks
    // see the results of both.
    w.coroutines.ResumeFramePass();
    w.timers.RunPass(FramePoint::Coroutines);
    w.RunHooks(FramePhase::Coroutines);
  }
  {
    PhaseScope p(FramePhase::Tweens);
    w.timers.RunPass(FramePoint::DelayedCalls);
    w.RunHooks(FramePhase::Tweens);
  }
  {
    PhaseScope p(FramePhase::LateUpdate);
    w.RunLateUpdate();
    w.RunHooks(FramePhase::LateUpdate);
  }
  {
    PhaseScope p(FramePhase::Layout);
    w.RunHooks(FramePhase::Layout);
  }
  {
    PhaseScope p(FramePhase::Render);
    w.RunHooks(FramePhase::Render);
  }
  {
    PhaseScope p(FramePhase::EndOfFrame);
    w.coroutines.ResumeEndOfFramePass();
    w.timers.RunPass(FramePoint::EndOfFrame);
    w.RunHooks(FramePhase::EndOfFrame);
    Log::DeliverPending();
  }
  {
    PhaseScope p(FramePhase::Destroy);
    w.FlushDestroyed();
    w.RunHooks(FramePhase::Destroy);
    // The second flush handles objects destroyed by the Destroy hooks themselves, which would
    // otherwise stay until the next frame.
    w.FlushDestroyed();
    // No coroutine pass is running at this point; during one, Sweep would return without freeing
    // anything.
    w.coroutines.Sweep();
    w.timers.Sweep();
  }
  w.inFrame = false;
}

template <typename Map, typename... Args>
void NotifyAll(const Map& listeners, const char* what, Args... args) {
  // Listeners may add or remove listeners while being called, so the loop goes over a copy. One
  // removed during the round is still called in it.
  std::vector<typename Map::mapped_type> copy;
  for (const auto& [id, l] : listeners) copy.push_back(l);
  for (auto& l : copy) {
    // Caught for each listener separately, so a failing one does not keep the rest from being
    // told.
    try {
      l(args...);
    } catch (const std::exception& e) {
      Log::Exception(fmt::format("{} listener failed: {}", what, e.what()));
    }
  }
}

}  // namespace

FrameLoop::HookId FrameLoop::AddPhaseHook(FramePhase phase, std::function<void()> hook, int order) {
  World& w = World::Get();
  const HookId id = w.nextListenerId++;
  // Finds the place after all hooks with an equal phase and order, so equal hooks stay in the
  // order they were added, and one with order -1 goes ahead of those with 0.
  auto at = std::upper_bound(w.hooks.begin(), w.hooks.end(), std::make_pair(phase, order),
                             [](const std::pair<FramePhase, int>& key, const World::Hook& h) {
                               return key < std::make_pair(h.phase, h.order);
                             });
  w.hooks.insert(at, World::Hook{id, phase, order, std::move(hook)});
  return id;
}

void FrameLoop::RemovePhaseHook(HookId id) {
  std::erase_if(World::Get().hooks, [id](const World::Hook& h) { return h.id == id; });
}

void FrameLoop::Tick(double unscaledSeconds) { TickFrame(unscaledSeconds, unscaledSeconds); }

void FrameLoop::Run(const std::function<bool()>& keepRunning) {
  using Steady = std::chrono::steady_clock;
  World& w = World::Get();
  auto last = Steady::now();
  while (!w.quitRequested && (!keepRunning || keepRunning())) {
    // A target of 0 or less falls back to 60 frames per second, a budget of about 16.7 ms.
    const int rate = std::max(1, w.clock.targetFrameRate > 0 ? w.clock.targetFrameRate : 60);
    const auto frameStart = Steady::now();
    // Measured from one frame start to the next, so the sleep is included; the first frame
    // measures almost nothing.
    const double measured = std::chrono::duration<double>(frameStart - last).count();
    last = frameStart;
    TickFrame(measured, measured);
    const auto budget = std::chrono::duration<double>(1.0 / rate);
    const auto spent = Steady::now() - frameStart;
    // At 60 frames per second, 5 ms of work leaves about 11.7 ms to sleep; a frame over budget
    // goes straight on.
    if (spent < budget) std::this_thread::sleep_for(budget - spent);
  }
}

void FrameLoop::Quit() {
  World& w = World::Get();
  if (w.quitRequested) return;
  // Raised before the flag is set, so handlers still read QuitRequested() as false. Later calls to
  // Quit return early and do not notify again.
  RaiseQuit();
  w.quitRequested = true;
}

bool FrameLoop::QuitRequested() { return World::Get().quitRequested; }

void FrameLoop::RaisePause(bool paused) {
  World::Get().DeliverApplicationEvent(World::AppEvent::Pause, paused);
  NotifyAll(World::Get().pauseListeners, "pause", paused);
}

void FrameLoop::RaiseFocus(bool focused) {
  World::Get().DeliverApplicationEvent(World::AppEvent::Focus, focused);
  NotifyAll(World::Get().focusListeners, "focus", focused);
}

void FrameLoop::RaiseQuit() {
  World::Get().DeliverApplicationEvent(World::AppEvent::Quit, true);
  NotifyAll(World::Get().quitListeners, "quit");
}

FrameLoop::HookId FrameLoop::AddPauseListener(std::function<void(bool)> listener) {
  World& w = World::Get();
  const HookId id = w.nextListenerId++;
  w.pauseListeners.emplace(id, std::move(listener));
  return id;
}

FrameLoop::HookId FrameLoop::AddFocusListener(std::function<void(bool)> listener) {
  World& w = World::Get();
  const HookId id = w.nextListenerId++;
  w.focusListeners.emplace(id, std::move(listener));
  return id;
}

FrameLoop::HookId FrameLoop::AddQuitListener(std::function<void()> listener) {
  World& w = World::Get();
  const HookId id = w.nextListenerId++;
  w.quitListeners.emplace(id, std::move(listener));
  return id;
}

void FrameLoop::RemoveListener(HookId id) {
  // Hooks and listeners draw their ids from one counter, so an id is in at most one of these maps
  // and erasing it from the others changes nothing.
  World& w = World::Get();
  w.pauseListeners.erase(id);
  w.focusListeners.erase(id);
  w.quitListeners.erase(id);
}

bool FrameLoop::InFrame() { return World::Get().inFrame; }

FramePhase FrameLoop::CurrentPhase() { return World::Get().phase; }

void FrameLoop::ResetForTests() {
  World::Get().Reset();
  Resources::ResetForTests();
}

void FrameLoop::Shutdown() { World::Get().Reset(); }

}  // namespace engine

#pragma once

#include <cstdint>
#include <functional>

namespace engine {

// The phases of one frame, in order (docs/engine.md says what runs in each).
enum class FramePhase {
  Input,       // 1: pointer, key and text input (hooks of the interface toolkit)
  FixedStep,   // 2: each fixed step: fixed updates, then the main-thread queue
  Start,       // 3: start pass
  Update,      // 4
  Coroutines,  // 5
  Tweens,      // 6: delayed calls, then tweens
  LateUpdate,  // 7
  Layout,      // 8: layout rebuild (interface toolkit)
  Render,      // 9: renderer
  EndOfFrame,  // 10: end-of-frame resumes
  Destroy,     // 11: deferred destroys, then memory is freed
};

// Drives frames. The executable runs it against the real clock (Run), tests
// through TestDriver; both go through Tick. Main thread only.
class FrameLoop {
 public:
  using HookId = std::uint64_t;

  // Adds a callback run in `phase` after the engine's own work of that phase
  // (for FixedStep: after each step's fixed updates, before the queue drain).
  // Callbacks of a phase run by ascending `order`, then in the order added.
  static HookId AddPhaseHook(FramePhase phase, std::function<void()> hook, int order = 0);
  static void RemovePhaseHook(HookId id);

  // Runs one frame whose clock moved `unscaledSeconds` (capped by
  // Time::maximumDeltaTime). Real time moves by the same amount unless
  // the real-time loop measures it.
  static void Tick(double unscaledSeconds);
  // Runs frames against the real clock at Time::targetFrameRate until Quit is
  // called or `keepRunning` returns false (checked once per frame).
  static void Run(const std::function<bool()>& keepRunning = {});
  // Asks Run to stop after the current frame; raises the quit hooks first.
  static void Quit();
  static bool QuitRequested();

  // Application events: delivered to every enabled component of every active
  // object, then to listeners. The executable (and the test driver) raise them.
  static void RaisePause(bool paused);
  static void RaiseFocus(bool focused);
  static void RaiseQuit();
  static HookId AddPauseListener(std::function<void(bool)> listener);
  static HookId AddFocusListener(std::function<void(bool)> listener);
  static HookId AddQuitListener(std::function<void()> listener);
  static void RemoveListener(HookId id);

  // Whether a frame is being run and which phase it is in.
  static bool InFrame();
  static FramePhase CurrentPhase();

  // Tests: destroys every scene and object, clears every schedule, queue,
  // hook and clock. Used by TestDriver.
  static void ResetForTests();
  // Destroys every scene and object (their disable and destroy hooks run)
  // and clears every schedule, queue and hook. The executable calls it
  // before it exits, so no object outlives the engine's registries.
  static void Shutdown();
};

}  // namespace engine

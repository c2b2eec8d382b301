#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

namespace engine {

class CoroutineScheduler;
struct Routine;

// A C++20 coroutine run by the engine, the engine's form of a component's
// iterator coroutine:
//
//   engine::Coroutine Blink() {
//     co_await engine::WaitForSeconds(0.5f);
//     co_await engine::WaitForEndOfFrame();
//   }
//   StartCoroutine(Blink());
//
// It does nothing until started. Started, it runs at once up to its first
// co_await; the frame loop resumes it as its wait ends (docs/engine.md, frame
// phases). Awaiting another Coroutine runs it nested and continues when it ends.
// A Coroutine that is never started is destroyed without running.
class Coroutine {
 public:
  struct promise_type {
    Routine* routine = nullptr;
    std::exception_ptr exception;

    Coroutine get_return_object() {
      return Coroutine(std::coroutine_handle<promise_type>::from_promise(*this));
    }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();
  };
  using HandleType = std::coroutine_handle<promise_type>;

  Coroutine() = default;
  explicit Coroutine(HandleType handle) : handle_(handle) {}
  Coroutine(Coroutine&& other) noexcept : handle_(other.handle_) { other.handle_ = nullptr; }
  Coroutine& operator=(Coroutine&& other) noexcept;
  Coroutine(const Coroutine&) = delete;
  Coroutine& operator=(const Coroutine&) = delete;
  ~Coroutine();

  bool Valid() const { return static_cast<bool>(handle_); }
  // Gives the frame up to the scheduler, which destroys it when it ends or stops.
  HandleType Release() {
    auto h = handle_;
    handle_ = nullptr;
    return h;
  }

  // Nesting: `co_await Child();` starts the child at once inside the running
  // routine and resumes the awaiting coroutine right after the child ends.
  bool await_ready() const noexcept { return !handle_; }
  void await_suspend(HandleType awaiting);
  void await_resume() const noexcept {}

 private:
  HandleType handle_;
};

// Identifies a started coroutine for StopCoroutine. Zero means "not started"
// (for example refused because its object was inactive).
struct CoroutineHandle {
  std::uint64_t id = 0;
  explicit operator bool() const { return id != 0; }
  friend bool operator==(CoroutineHandle, CoroutineHandle) = default;
};

// Waits. Each resumes in the frame phase given in docs/engine.md, and never in
// the same frame pass in which it started waiting.
struct WaitForSeconds {
  explicit WaitForSeconds(float seconds) : seconds(seconds) {}
  float seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Coroutine::HandleType h) const;
  void await_resume() const noexcept {}
};

struct WaitForSecondsRealtime {
  explicit WaitForSecondsRealtime(float seconds) : seconds(seconds) {}
  float seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Coroutine::HandleType h) const;
  void await_resume() const noexcept {}
};

struct WaitForEndOfFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Coroutine::HandleType h) const;
  void await_resume() const noexcept {}
};

// The coroutine phase of the next frame (the engine's "yield return null").
struct NextFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Coroutine::HandleType h) const;
  void await_resume() const noexcept {}
};

// Right after the next fixed step's fixed-update hooks.
struct WaitForFixedUpdate {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Coroutine::HandleType h) const;
  void await_resume() const noexcept {}
};

// The predicate is checked once per frame in the coroutine phase, from the
// next frame on.
struct WaitUntil {
  explicit WaitUntil(std::function<bool()> predicate) : predicate(std::move(predicate)) {}
  std::function<bool()> predicate;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Coroutine::HandleType h);
  void await_resume() const noexcept {}
};

struct WaitWhile {
  explicit WaitWhile(std::function<bool()> predicate) : predicate(std::move(predicate)) {}
  std::function<bool()> predicate;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Coroutine::HandleType h);
  void await_resume() const noexcept {}
};

}  // namespace engine

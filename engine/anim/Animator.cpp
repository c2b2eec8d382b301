/*
 * Runs the state machine: Update scales the frame time and passes it to Advance, which takes
 * pending triggers first, then moves the clock and handles the end of the state. Every state
 * change goes through Enter, which runs the exit and enter callbacks. Callbacks may call back into
 * the machine, so they are copied before they run. States must be added before their callbacks,
 * and transitions before their triggers are set, since unknown names are dropped.
 */
#include "engine/anim/Animator.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"

namespace engine {

void Animator::AddState(const std::string& name, float length, bool loop, const std::string& next) {
  // Adding a known name again renews its length, loop flag and follow-up but keeps its callbacks.
  State& state = states_[name];
  state.length = std::max(0.0f, length);
  state.loop = loop;
  state.next = next;
  if (default_.empty()) default_ = name;
}

void Animator::AddTransition(const std::string& from, const std::string& trigger, const std::string& to) {
  transitions_.push_back({from, trigger, to});
  triggers_.insert(trigger);
}

void Animator::SetStateCallbacks(const std::string& state, StateCallbacks callbacks) {
  auto found = states_.find(state);
  if (found != states_.end()) found->second.callbacks = std::move(callbacks);
}

void Animator::defaultState(const std::string& name) {
  if (states_.count(name) > 0) default_ = name;
}

void Animator::SetTrigger(const std::string& name) {
  if (triggers_.count(name) == 0) return;
  set_.insert(name);
  // Outside a frame the trigger is taken at once, so a state change is never a frame late.
  if (isActiveAndEnabled()) TryTransitions();
}

void Animator::ResetTrigger(const std::string& name) { set_.erase(name); }

void Animator::Play(const std::string& state, float normalizedTime) {
  if (states_.count(state) == 0) return;
  Enter(state, normalizedTime);
}

void Animator::Rebind() {
  set_.clear();
  if (!default_.empty()) Enter(default_, 0);
}

float Animator::normalizedTime() const {
  auto found = states_.find(current_);
  // A state without length reports 1, which also avoids dividing by zero.
  if (found == states_.end() || found->second.length <= 0) return 1;
  return time_ / found->second.length;
}

void Animator::Enter(std::string state, float normalizedTime) {
  if (!current_.empty()) {
    auto old = states_.find(current_);
    // Cleared before the exit callback, so a state change made inside it does not run the same
    // exit again.
    current_.clear();
    if (old != states_.end() && old->second.callbacks.onExit) {
      auto exit = old->second.callbacks.onExit;
      exit();
    }
  }
  auto found = states_.find(state);
  if (found == states_.end()) return;
  current_ = state;
  time_ = normalizedTime * found->second.length;
  if (found->second.callbacks.onEnter) {
    auto enter = found->second.callbacks.onEnter;
    enter();
  }
}

bool Animator::TryTransitions() {
  // Bounded so that a ring of transitions on one trigger set cannot spin forever.
  for (int guard = 0; guard < 16; ++guard) {
    bool moved = false;
    // Transitions are tried in the order they were added, and the used trigger is erased, so one
    // trigger pays for one step.
    for (const Transition& t : transitions_) {
      if ((t.from == current_ || t.from == kAnyState) && set_.count(t.trigger) > 0 &&
          states_.count(t.to) > 0) {
        // Copied: the old state's exit callback may add transitions, which moves the list.
        const std::string to = t.to;
        set_.erase(t.trigger);
        Enter(to, 0);
        moved = true;
        break;
      }
    }
    if (!moved) return guard > 0;
  }
  return true;
}

void Animator::OnEnable() {
  if (current_.empty() && !default_.empty()) Enter(default_, 0);
}

void Animator::Update() { Advance((unscaled_ ? Time::unscaledDeltaTime() : Time::deltaTime()) * speed_); }

void Animator::Advance(float seconds) {
  if (current_.empty()) {
    if (default_.empty()) return;
    Enter(default_, 0);
  }
  TryTransitions();
  auto found = states_.find(current_);
  if (found == states_.end()) return;
  time_ += std::max(0.0f, seconds);
  const State& state = found->second;
  if (state.length > 0 && time_ >= state.length) {
    if (state.loop) {
      // Keeps the overshoot: at length 2, 1.75 s plus 0.5 s gives 2.25 and wraps to 0.25.
      time_ = std::fmod(time_, state.length);
    } else if (!state.next.empty() && states_.count(state.next) > 0) {
      const std::string next = state.next;
      // The follow-up starts at 0, so the overshoot is dropped, and its first onUpdate comes no
      // earlier than the next Advance.
      Enter(next, 0);
      return;
    } else {
      time_ = state.length;
    }
  }
  if (state.callbacks.onUpdate) {
    auto update = state.callbacks.onUpdate;
    update(normalizedTime());
  }
}

}  // namespace engine

#pragma once

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace engine {

// A small state machine built by code: named states with a length, an
// optional follow-up state when a non-looping state ends, and transitions
// fired by triggers (from one state or from any state). Callbacks run when
// a state is entered, on every frame in it (with its normalised time) and
// when it is left. Triggers nobody listens to are harmless: an unknown name
// is ignored, a known one stays set until a transition uses it or it is reset.
class Animator : public Component {
 public:
  static constexpr const char* kAnyState = "Any State";

  struct StateCallbacks {
    std::function<void()> onEnter;
    std::function<void(float normalizedTime)> onUpdate;
    std::function<void()> onExit;
  };

  // Adds (or replaces) a state. The first state added is the default one.
  void AddState(const std::string& name, float length = 1.0f, bool loop = true, const std::string& next = {});
  void AddTransition(const std::string& from, const std::string& trigger, const std::string& to);
  void SetStateCallbacks(const std::string& state, StateCallbacks callbacks);
  void defaultState(const std::string& name);
  const std::string& defaultState() const { return default_; }

  void SetTrigger(const std::string& name);
  void ResetTrigger(const std::string& name);
  bool IsTriggerSet(const std::string& name) const { return set_.count(name) > 0; }
  // Jumps to a state (unknown names are ignored) at a normalised time.
  void Play(const std::string& state, float normalizedTime = 0);
  // Back to the default state with no trigger set.
  void Rebind();

  const std::string& currentState() const { return current_; }
  bool IsInState(const std::string& name) const { return current_ == name; }
  float normalizedTime() const;
  float speed() const { return speed_; }
  void speed(float value) { speed_ = value; }
  // True: runs on unscaled time.
  bool unscaledTime() const { return unscaled_; }
  void unscaledTime(bool value) { unscaled_ = value; }

  // Advances the machine; Update calls this with the frame time.
  void Advance(float seconds);

 protected:
  void OnEnable() override;
  void Update() override;

 private:
  struct State {
    float length = 1;
    bool loop = true;
    std::string next;
    StateCallbacks callbacks;
  };
  struct Transition {
    std::string from;
    std::string trigger;
    std::string to;
  };

  // Takes the name by value: the callbacks it runs may change the tables a reference would point into.
  void Enter(std::string state, float normalizedTime);
  bool TryTransitions();

  std::map<std::string, State> states_;
  std::vector<Transition> transitions_;
  std::set<std::string> triggers_;
  std::set<std::string> set_;
  std::string default_;
  std::string current_;
  float time_ = 0;
  float speed_ = 1;
  bool unscaled_ = false;
};

}  // namespace engine

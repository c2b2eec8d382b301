#pragma once

#include <memory>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/events/ListenerEvent.h"

namespace ZRTools::Animator {

// What a state callback knows of the state it runs in. The normalised time
// is the state's progress in updates; enter and exit carry 0.
struct AnimatorStateInfo {
  std::string name;
  float normalizedTime = 0;
};

using StateMachineEvent = engine::ListenerEvent<const AnimatorStateInfo&>;

// Listener events for one state of an engine::Animator: entering, every
// update and leaving the state raise the matching event when it is present.
// The animator keeps the behaviour alive through the state's callbacks.
class StateMachineBehavior {
 public:
  using Listener = StateMachineEvent::Listener;

  bool addEnterStateEvent = false;
  bool addExitStateEvent = false;
  bool addUpdateStateEvent = false;
  std::unique_ptr<StateMachineEvent> EnterStateEvent;
  std::unique_ptr<StateMachineEvent> ExitStateEvent;
  std::unique_ptr<StateMachineEvent> UpdateStateEvent;

  // Makes a behaviour the animator's callbacks of `state` call (they replace
  // the state's earlier callbacks).
  static std::shared_ptr<StateMachineBehavior> AddTo(engine::Animator& animator, const std::string& state);

  // For each flag that is set, a new event replaces the matching one and
  // gets the given listener.
  void AddEvents(Listener enterState, Listener exitState, Listener updateState);
  // Removes every listener of the events present.
  void ClearEvents();

  void OnStateEnter(const AnimatorStateInfo& info);
  void OnStateUpdate(const AnimatorStateInfo& info);
  void OnStateExit(const AnimatorStateInfo& info);
};

}  // namespace ZRTools::Animator

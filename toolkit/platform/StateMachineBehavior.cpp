#include "toolkit/platform/StateMachineBehavior.h"

namespace ZRTools::Animator {
namespace {

void Replace(bool wanted, std::unique_ptr<StateMachineEvent>& event,
             StateMachineBehavior::Listener listener) {
  if (!wanted) return;
  event = std::make_unique<StateMachineEvent>();
  event->AddListener(std::move(listener));
}

void Raise(const std::unique_ptr<StateMachineEvent>& event, const AnimatorStateInfo& info) {
  if (event) event->Invoke(info);
}

}  // namespace

std::shared_ptr<StateMachineBehavior> StateMachineBehavior::AddTo(engine::Animator& animator,
                                                                  const std::string& state) {
  auto behavior = std::make_shared<StateMachineBehavior>();
  engine::Animator::StateCallbacks callbacks;
  callbacks.onEnter = [behavior, state] { behavior->OnStateEnter({state, 0}); };
  callbacks.onUpdate = [behavior, state](float normalizedTime) {
    behavior->OnStateUpdate({state, normalizedTime});
  };
  callbacks.onExit = [behavior, state] { behavior->OnStateExit({state, 0}); };
  animator.SetStateCallbacks(state, std::move(callbacks));
  return behavior;
}

void StateMachineBehavior::AddEvents(Listener enterState, Listener exitState, Listener updateState) {
  Replace(addEnterStateEvent, EnterStateEvent, std::move(enterState));
  Replace(addExitStateEvent, ExitStateEvent, std::move(exitState));
  Replace(addUpdateStateEvent, UpdateStateEvent, std::move(updateState));
}

void StateMachineBehavior::ClearEvents() {
  for (auto* event : {&EnterStateEvent, &ExitStateEvent, &UpdateStateEvent}) {
    if (*event) (*event)->RemoveAllListeners();
  }
}

void StateMachineBehavior::OnStateEnter(const AnimatorStateInfo& info) { Raise(EnterStateEvent, info); }

void StateMachineBehavior::OnStateUpdate(const AnimatorStateInfo& info) { Raise(UpdateStateEvent, info); }

void StateMachineBehavior::OnStateExit(const AnimatorStateInfo& info) { Raise(ExitStateEvent, info); }

}  // namespace ZRTools::Animator

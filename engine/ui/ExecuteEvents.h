#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace engine {

// Calls a handler interface on the enabled components of an object.
class ExecuteEvents {
 public:
  // Calls `call(handler)` on every enabled component of `object` that
  // implements H; true when there was one.
  template <typename H, typename F>
  static bool Execute(GameObject* object, F&& call) {
    if (object == nullptr || object->IsDestroyed() || !object->activeInHierarchy()) return false;
    bool any = false;
    for (H* handler : object->GetComponents<H>()) {
      auto* component = dynamic_cast<Component*>(handler);
      if (component == nullptr || !component->isActiveAndEnabled()) continue;
      any = true;
      call(*handler);
    }
    return any;
  }

  // The first object from `start` up that has an enabled H.
  template <typename H>
  static GameObject* GetEventHandler(GameObject* start) {
    for (GameObject* o = start; o != nullptr; o = o->parent()) {
      if (o->IsDestroyed()) return nullptr;
      for (H* handler : o->GetComponents<H>()) {
        auto* component = dynamic_cast<Component*>(handler);
        if (component != nullptr && component->isActiveAndEnabled()) return o;
      }
    }
    return nullptr;
  }

  // Executes on the first object from `start` up that handles H; returns it.
  template <typename H, typename F>
  static GameObject* ExecuteHierarchy(GameObject* start, F&& call) {
    GameObject* target = GetEventHandler<H>(start);
    if (target != nullptr) Execute<H>(target, call);
    return target;
  }
};

}  // namespace engine

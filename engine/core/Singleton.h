#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {

// Base of a component that exists once. The derived class calls ClaimInstance()
// first thing in Awake: the first instance to wake becomes Instance(); a later
// duplicate destroys its own object and gets false (then it should return).
template <typename T>
class Singleton : public Component {
 public:
  static T* Instance() { return instance_.Get(); }

 protected:
  bool ClaimInstance() {
    T* self = static_cast<T*>(this);
    if (T* current = instance_.Get(); current != nullptr && current != self) {
      Destroy(&gameObject());
      return false;
    }
    instance_ = self;
    return true;
  }

 private:
  static inline Handle<T> instance_;
};

}  // namespace engine

#pragma once

#include <utility>

#include "engine/events/LifetimeToken.h"

namespace engine {

// Wraps `action` so that a late call (a server reply, a timer) does nothing
// once `owner` is gone.
template <class F>
auto WhileAlive(const LifetimeToken& owner, F action) {
  return [watch = owner.LifetimeWatch(), action = std::move(action)](auto&&... args) mutable {
    if (watch.expired()) return;
    action(std::forward<decltype(args)>(args)...);
  };
}

}  // namespace engine

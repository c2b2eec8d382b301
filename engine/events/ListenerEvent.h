#pragma once

#include <utility>

#include "engine/events/Event.h"

namespace engine {

// The interface toolkit's observer object (button clicks, value changes and
// the bus's listener events): zero to two parameters, listeners run in the
// order they were added over a snapshot, like Event. RemoveListener takes out
// every listener equal to the given one.
template <typename... Args>
class ListenerEvent {
  static_assert(sizeof...(Args) <= 2, "a listener event has at most two parameters");

 public:
  using Listener = Delegate<void(Args...)>;

  void AddListener(Listener listener) { event_.Add(std::move(listener)); }
  void RemoveListener(const Listener& listener) {
    while (event_.Remove(listener)) {
    }
  }
  void RemoveAllListeners() { event_.RemoveAll(); }
  bool HasListeners() const { return event_.HasListeners(); }
  void Invoke(Args... args) { event_.Invoke(args...); }

 private:
  Event<Args...> event_;
};

}  // namespace engine

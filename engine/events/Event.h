#pragma once

#include <algorithm>
#include <vector>

#include "engine/events/Delegate.h"

namespace engine {

// A multicast event: handlers run in the order they were added. Invoke walks a
// snapshot, so a handler added during a call first runs at the next call and a
// handler removed during a call still runs in it when it comes later. Handlers
// bound to a destroyed component are skipped and dropped, so a subscription
// ends on both sides when the receiver goes away. Main thread only.
template <typename... Args>
class Event {
 public:
  using Handler = Delegate<void(Args...)>;

  void Add(Handler handler) { handlers_.push_back(std::move(handler)); }

  // Removes the first handler equal to `handler`; returns whether one was found.
  bool Remove(const Handler& handler) {
    auto it = std::find(handlers_.begin(), handlers_.end(), handler);
    if (it == handlers_.end()) return false;
    handlers_.erase(it);
    return true;
  }

  void RemoveAll() { handlers_.clear(); }

  // True while a live handler is present.
  bool HasListeners() const {
    return std::any_of(handlers_.begin(), handlers_.end(), [](const Handler& h) { return h.IsAlive(); });
  }

  std::size_t Count() const { return handlers_.size(); }

  // A failing handler ends the call; the error goes on to the caller.
  void Invoke(Args... args) {
    if (handlers_.empty()) return;
    const std::vector<Handler> snapshot = handlers_;
    bool sawDead = false;
    for (const Handler& handler : snapshot) {
      if (!handler.IsAlive()) {
        sawDead = sawDead || !handler.IsEmpty();
        continue;
      }
      handler.Invoke(args...);
    }
    if (sawDead) DropDead();
  }

  Event& operator+=(Handler handler) {
    Add(std::move(handler));
    return *this;
  }
  Event& operator-=(const Handler& handler) {
    Remove(handler);
    return *this;
  }

 private:
  void DropDead() {
    std::erase_if(handlers_, [](const Handler& h) { return !h.IsEmpty() && !h.IsAlive(); });
  }

  std::vector<Handler> handlers_;
};

}  // namespace engine

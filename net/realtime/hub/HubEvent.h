#pragma once

#include <algorithm>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

#include "engine/events/Delegate.h"

namespace Network::Hub {

// A multicast event of the hub client. Adding or removing a handler builds a
// new list and swaps it in with a compare-and-swap, retried until no other
// change came between, so any thread may subscribe or unsubscribe while the
// main thread raises the event. A short lock guards only the swap and the
// taking of the list (the standard library's atomic shared pointer is not
// race-free under the thread checker here). A raise walks the list as it was when the
// raise began: a handler added meanwhile first runs at the next raise, one
// removed meanwhile still runs in it. Handlers bound to a destroyed component
// or a deleted LifetimeToken holder are skipped and then dropped.
template <class... Args>
class HubEvent {
 public:
  using Handler = engine::Delegate<void(Args...)>;

  HubEvent() = default;
  HubEvent(const HubEvent&) = delete;
  HubEvent& operator=(const HubEvent&) = delete;

  // An empty handler is not added.
  void Add(Handler handler) {
    if (handler.IsEmpty()) return;
    Change([&](List& list) {
      list.push_back(handler);
      return true;
    });
  }

  // Removes the first handler equal to `handler`; returns whether one was found.
  bool Remove(const Handler& handler) {
    return Change([&](List& list) {
      auto it = std::find(list.begin(), list.end(), handler);
      if (it == list.end()) return false;
      list.erase(it);
      return true;
    });
  }

  void RemoveAll() {
    std::lock_guard lock(mutex_);
    list_.reset();
  }

  // True while a live handler is present.
  bool HasListeners() const {
    const auto list = Load();
    return list && std::any_of(list->begin(), list->end(), [](const Handler& h) { return h.IsAlive(); });
  }

  std::size_t Count() const {
    const auto list = Load();
    return list ? list->size() : 0;
  }

  // Main thread. An event without handlers does nothing. A failing handler
  // ends the raise; the error goes on to the caller.
  void Invoke(const Args&... args) {
    const auto list = Load();
    if (!list) return;
    bool sawDead = false;
    for (const Handler& handler : *list) {
      if (!handler.IsAlive()) {
        sawDead = true;
        continue;
      }
      handler.Invoke(args...);
    }
    if (sawDead) DropDead();
  }

  HubEvent& operator+=(Handler handler) {
    Add(std::move(handler));
    return *this;
  }
  HubEvent& operator-=(const Handler& handler) {
    Remove(handler);
    return *this;
  }

 private:
  using List = std::vector<Handler>;

  // Applies `edit` to a copy of the current list and swaps the copy in,
  // starting again from the newer list when another change came between.
  // An edit that changes nothing (returns false) swaps nothing.
  template <class Edit>
  bool Change(Edit&& edit) {
    for (;;) {
      const std::shared_ptr<const List> current = Load();
      auto next = current ? std::make_shared<List>(*current) : std::make_shared<List>();
      if (!edit(*next)) return false;
      std::shared_ptr<const List> replacement = next->empty() ? nullptr : std::move(next);
      if (CompareExchange(current, std::move(replacement))) return true;
    }
  }

  std::shared_ptr<const List> Load() const {
    std::lock_guard lock(mutex_);
    return list_;
  }

  bool CompareExchange(const std::shared_ptr<const List>& expected, std::shared_ptr<const List> next) {
    std::lock_guard lock(mutex_);
    if (list_ != expected) return false;
    list_ = std::move(next);
    return true;
  }

  void DropDead() {
    Change([](List& list) { return std::erase_if(list, [](const Handler& h) { return !h.IsAlive(); }) > 0; });
  }

  mutable std::mutex mutex_;
  std::shared_ptr<const List> list_;
};

}  // namespace Network::Hub

#pragma once

#include <algorithm>
#include <exception>
#include <vector>

#include "engine/events/Delegate.h"
#include "engine/log/Log.h"

namespace ZRTools::EventsSystem {

class IEventDispatcher {
 public:
  virtual ~IEventDispatcher() = default;
  virtual bool HasEventListeners() const = 0;
  virtual void ClearEvents() = 0;
};

// The listener chain of one scene object. A listener that fails is logged and
// taken out of the chain; the failure does not reach the dispatcher's caller.
template <typename T>
class EventDispatcher final : public IEventDispatcher {
 public:
  using Listener = engine::Delegate<void(T)>;

  void AddEventListener(Listener listener) {
    if (std::find(chain_.begin(), chain_.end(), listener) == chain_.end())
      chain_.push_back(std::move(listener));
  }

  void RemoveEventListener(const Listener& listener) {
    auto it = std::find(chain_.begin(), chain_.end(), listener);
    if (it != chain_.end()) chain_.erase(it);
  }

  bool HasEventListeners() const override { return !chain_.empty(); }
  void ClearEvents() override { chain_.clear(); }

  // Runs the chain in order over a snapshot; the listeners after a failing one
  // do not run in this dispatch.
  void DispatchEvent(const T& data) {
    if (chain_.empty()) return;
    const std::vector<Listener> snapshot = chain_;
    for (const Listener& listener : snapshot) {
      try {
        listener.Invoke(data);
      } catch (const std::exception& e) {
        Drop(listener, e.what());
        return;
      } catch (...) {
        Drop(listener, "unknown error");
        return;
      }
    }
  }

 private:
  void Drop(const Listener& failed, const char* error) {
    engine::Log::Error(fmt::format("listener {0} of target {1} not exist anymore",
                                   failed.Identity().OperationName(), failed.Identity().ReceiverName()));
    engine::Log::Error(error);
    RemoveEventListener(failed);
  }

  std::vector<Listener> chain_;
};

}  // namespace ZRTools::EventsSystem

#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/core/Object.h"
#include "engine/events/AnyDelegate.h"
#include "engine/log/Log.h"
#include "toolkit/events/EventDispatcher.h"
#include "toolkit/events/ListenerEvents.h"

namespace ZRTools::EventsSystem {

// The process-wide bus: events named by text, raised with zero to three
// arguments. A raise runs, in the order they were added and over a snapshot of
// the name's list, the handlers whose parameter types are exactly the raised
// arguments' types; other handlers of the name are skipped (one warning per
// name). A raiser passes the declared payload type, upcast where listeners take
// an interface: Call<std::shared_ptr<ISlotPlayer>>("ShowPlayerCards", player).
// A failure inside a handler stops the raise and reaches the raiser.
// Main thread only; no lock.
class EventsManager {
 public:
  using Handler = engine::AnyDelegate;

  static EventsManager& Instance();
  void Initialize() {}

  // Handler table. A handler added twice runs twice; an empty one is kept and skipped.
  void Add(std::string_view type, Handler handler);
  template <typename... T, typename F>
  requires(!std::is_convertible_v<F, Handler> &&
           std::is_invocable_v<F&, const T&...>) void Add(std::string_view type, F&& callable) {
    Add(type, Handler(engine::Delegate<void(T...)>(std::forward<F>(callable))));
  }
  // A raise walks a snapshot, so a handler removed by an earlier handler of the
  // same raise still runs when its receiver lives; a receiver deleted meanwhile
  // is never called. The bus therefore takes receivers whose lifetime it can
  // see: components, and plain objects deriving from engine::LifetimeToken.
  template <typename C, typename M>
  requires std::is_member_function_pointer_v<M>
  void Add(std::string_view type, C* receiver, M method) {
    static_assert(engine::TrackedReceiver<C> || engine::WatchedReceiver<C>,
                  "a bus receiver is a component or derives from engine::LifetimeToken");
    Add(type, Handler(engine::MakeDelegate(receiver, method)));
  }

  // Removes the first handler equal to `handler`; the name goes once its list is empty.
  void Remove(std::string_view type, const Handler& handler);
  template <typename C, typename M>
  requires std::is_member_function_pointer_v<M>
  void Remove(std::string_view type, C* receiver, M method) {
    Remove(type, Handler(engine::MakeDelegate(receiver, method)));
  }

  template <typename... T>
  void Call(std::string_view type, const T&... args) {
    static_assert(sizeof...(T) <= 3, "an event carries at most three arguments");
    auto it = events_.find(type);
    if (it == events_.end()) return;
    const std::vector<Handler> snapshot = it->second;
    bool skipped = false;
    for (const Handler& handler : snapshot) {
      if (handler.IsEmpty()) continue;
      if (!handler.TryInvoke(args...)) skipped = true;
    }
    if (skipped) WarnSkipped(type, typeid(engine::ArgumentList<T...>));
  }

  bool HasEventType(std::string_view type) const { return events_.find(type) != events_.end(); }
  // Empties the list of `type` but keeps the name.
  void RemoveType(std::string_view type);
  // Drops every name of the handler table and every dispatcher; listener events stay.
  void Clear();

  // Listener-event table (no parameter or one).
  template <typename... T>
  void AddEvent(std::string_view type, engine::Delegate<void(T...)> listener) {
    if (auto* event = FindOrCreateEvent<T...>(type, true)) event->AddListener(std::move(listener));
  }
  template <typename... T>
  void RemoveEvent(std::string_view type, const engine::Delegate<void(T...)>& listener) {
    if (auto* event = FindOrCreateEvent<T...>(type, false)) event->RemoveListener(listener);
  }
  void CallEvent(std::string_view type) {
    if (auto* event = FindOrCreateEvent<>(type, false)) event->Invoke();
  }
  template <typename T>
  void CallEvent(std::string_view type, const T& arg) {
    if (auto* event = FindOrCreateEvent<T>(type, false)) event->Invoke(arg);
  }

  // Per-object dispatchers, keyed by the object's 32-bit identity. The first
  // GetDispatcher for an object fixes T; a later one of another T gives null.
  template <typename T>
  std::shared_ptr<EventDispatcher<T>> GetDispatcher(int instanceId) {
    auto& slot = dispatchers_[instanceId];
    if (!slot) slot = std::make_shared<EventDispatcher<T>>();
    return std::dynamic_pointer_cast<EventDispatcher<T>>(slot);
  }
  template <typename T>
  std::shared_ptr<EventDispatcher<T>> GetDispatcher(const engine::Object& go) {
    return GetDispatcher<T>(go.GetInstanceID());
  }
  bool HasDispatcher(int instanceId) const { return dispatchers_.count(instanceId) != 0; }
  bool HasDispatcher(const engine::Object& go) const { return HasDispatcher(go.GetInstanceID()); }
  void RemoveDispatcher(int instanceId);
  void RemoveDispatcher(const engine::Object& go) { RemoveDispatcher(go.GetInstanceID()); }

 private:
  struct TextHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
  };
  template <typename V>
  using TextMap = std::unordered_map<std::string, V, TextHash, std::equal_to<>>;

  template <typename... T>
  struct StoredEventOf {
    using type = engine::ListenerEvent<>;
  };
  template <typename T>
  struct StoredEventOf<T> {
    using type = EventTParam<T>;
  };
  template <typename... T>
  using StoredEvent = typename StoredEventOf<T...>::type;

  struct ListenerEntry {
    const std::type_info* parameters;
    std::shared_ptr<void> event;
  };

  template <typename... T>
  StoredEvent<T...>* FindOrCreateEvent(std::string_view type, bool create) {
    static_assert(sizeof...(T) <= 1, "a listener event of the bus has no parameter or one");
    const std::type_info& parameters = typeid(engine::ArgumentList<T...>);
    auto it = listenerEvents_.find(type);
    if (it == listenerEvents_.end()) {
      if (!create) return nullptr;
      it = listenerEvents_
               .emplace(std::string(type), ListenerEntry{&parameters, std::make_shared<StoredEvent<T...>>()})
               .first;
    }
    if (*it->second.parameters != parameters) {
      ReportEventTypeMismatch(type);
      return nullptr;
    }
    return static_cast<StoredEvent<T...>*>(it->second.event.get());
  }

  void WarnSkipped(std::string_view type, const std::type_info& arguments);
  static void ReportEventTypeMismatch(std::string_view type);

  TextMap<std::vector<Handler>> events_;
  TextMap<ListenerEntry> listenerEvents_;
  std::unordered_map<int, std::shared_ptr<IEventDispatcher>> dispatchers_;
  std::unordered_set<std::string> warnedTypes_;
};

}  // namespace ZRTools::EventsSystem

#pragma once

#include "engine/events/ListenerEvent.h"

namespace ZRTools::EventsSystem {

// The engine's listener event under the names the bus and its users give it;
// they add nothing to it.
template <typename T>
class EventTParam : public engine::ListenerEvent<T> {};

template <typename T, typename U>
class EventTUParam : public engine::ListenerEvent<T, U> {};

template <typename... A>
class GenericEvent : public engine::ListenerEvent<A...> {
  static_assert(sizeof...(A) == 1 || sizeof...(A) == 2, "a generic event has one or two parameters");
};

// An empty record for events that carry no data.
struct GameEventData {};

}  // namespace ZRTools::EventsSystem

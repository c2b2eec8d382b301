/*
 * Maintains the bus's handler lists, keyed by event name, and its dispatchers, keyed by object id;
 * the raising itself is done by templates in the header. Handler lists may be changed from inside
 * a handler, because Call walks its own copy.
 */
#include "toolkit/events/EventsManager.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>

namespace ZRTools::EventsSystem {
namespace {

std::string ReadableTypes(const std::type_info& arguments) {
  int status = 0;
  char* name = abi::__cxa_demangle(arguments.name(), nullptr, nullptr, &status);
  // Falls back to the mangled name when demangling fails.
  std::string text = status == 0 && name != nullptr ? name : arguments.name();
  // The demangler allocates its result with malloc, and free accepts the null of a failure.
  std::free(name);
  return text;
}

}  // namespace

EventsManager& EventsManager::Instance() {
  // Never deleted, so a component that unsubscribes while the program shuts down still finds the
  // bus.
  static EventsManager* instance = new EventsManager();
  return *instance;
}

void EventsManager::Add(std::string_view type, Handler handler) {
  auto it = events_.find(type);
  if (it == events_.end()) it = events_.emplace(std::string(type), std::vector<Handler>{}).first;
  it->second.push_back(std::move(handler));
}

void EventsManager::Remove(std::string_view type, const Handler& handler) {
  auto it = events_.find(type);
  if (it == events_.end()) return;
  auto& list = it->second;
  auto found = std::find(list.begin(), list.end(), handler);
  if (found != list.end()) list.erase(found);
  // Also reached when no handler matched, so a name that RemoveType left with an empty list is
  // erased here.
  if (list.empty()) events_.erase(it);
}

void EventsManager::RemoveType(std::string_view type) {
  auto it = events_.find(type);
  if (it != events_.end()) it->second.clear();
}

void EventsManager::Clear() {
  events_.clear();
  dispatchers_.clear();
}

void EventsManager::RemoveDispatcher(int instanceId) {
  auto it = dispatchers_.find(instanceId);
  if (it == dispatchers_.end()) return;
  // Keeps the dispatcher alive past the erase; clearing it also silences it for callers who still
  // hold it from GetDispatcher.
  const auto dispatcher = it->second;
  dispatchers_.erase(it);
  dispatcher->ClearEvents();
}

void EventsManager::WarnSkipped(std::string_view type, const std::type_info& arguments) {
  // The insertion fails for a name already warned about, so later mismatches stay silent even with
  // other argument types.
  if (!warnedTypes_.emplace(type).second) return;
  engine::Log::Warning(
      fmt::format("EventsManager: \"{}\" raised with {}; its handlers of other parameter types were skipped",
                  type, ReadableTypes(arguments)));
}

void EventsManager::ReportEventTypeMismatch(std::string_view type) {
  engine::Log::Error(
      fmt::format("EventsManager: listener event \"{}\" has other parameter types; ignored", type));
}

}  // namespace ZRTools::EventsSystem

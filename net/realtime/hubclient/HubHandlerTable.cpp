/*
 * Finds the handlers of a received invocation by lower-cased target and runs the ones that fit.
 * Dispatch narrows them by argument count first; each stored call then reads the arguments into
 * its own types and reports failure as text.
 */
#include "net/realtime/hubclient/HubHandlerTable.h"

#include <algorithm>
#include <cctype>

#include "engine/log/Log.h"

namespace Network::Hub {

std::string HubHandlerTable::Key(std::string_view target) {
  std::string key(target);
  // tolower is undefined for negative char values, so each byte goes in as unsigned char;
  // "SendAll" becomes "sendall".
  std::transform(key.begin(), key.end(), key.begin(), [](unsigned char c) { return std::tolower(c); });
  return key;
}

void HubHandlerTable::Remove(std::string_view target) { handlers_.erase(Key(target)); }

bool HubHandlerTable::Has(std::string_view target) const { return handlers_.contains(Key(target)); }

bool HubHandlerTable::Dispatch(const HubMessage& invocation) const {
  const auto found = handlers_.find(Key(invocation.Target));
  if (found == handlers_.end()) {
    engine::Log::Warning("HUB: no handler for \"{}\"; message skipped", invocation.Target);
    return false;
  }
  // A handler may add or remove handlers: the call walks a copy.
  std::vector<const Entry*> matching;
  for (const Entry& entry : found->second) {
    if (entry.arity == invocation.Arguments.size()) matching.push_back(&entry);
  }
  if (matching.empty()) {
    engine::Log::Warning("HUB: \"{}\" has no handler for {} arguments; message skipped", invocation.Target,
                         invocation.Arguments.size());
    return false;
  }
  // The pointers in matching may dangle once a handler changes the table, so every function is
  // copied out before the first call.
  std::vector<std::function<std::string(const std::vector<data::json::ValueRecord>&)>> calls;
  calls.reserve(matching.size());
  for (const Entry* entry : matching) calls.push_back(entry->call);
  bool ran = false;
  for (const auto& call : calls) {
    // A failed read does not stop the rest: if the first of two handlers fails and the second
    // runs, the result is true.
    const std::string error = call(invocation.Arguments);
    if (error.empty()) {
      ran = true;
    } else {
      engine::Log::Warning("HUB: \"{}\" arguments not read ({}); message skipped", invocation.Target, error);
    }
  }
  return ran;
}

}  // namespace Network::Hub

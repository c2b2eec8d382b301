#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include "data/json/Json.h"
#include "net/realtime/hubclient/HubProtocol.h"

namespace Network::Hub {

// Handlers of server invocations, by target in any letter case, each for an
// exact argument list. Dispatch reads the arguments with the data layer's
// JSON reader into the handler's types and runs every handler of the target
// with that many arguments, in the order they were added. An unknown target,
// a count no handler takes, or arguments that do not read give a warning
// (target and reader message, never the payload) and the invocation is
// skipped. Main thread only.
class HubHandlerTable {
 public:
  template <class... Args>
  void On(std::string_view target, std::type_identity_t<std::function<void(Args...)>> handler) {
    Entry entry;
    entry.arity = sizeof...(Args);
    entry.call = [handler = std::move(handler)](const std::vector<data::json::ValueRecord>& arguments) {
      return Invoke<Args...>(handler, arguments, std::index_sequence_for<Args...>{});
    };
    handlers_[Key(target)].push_back(std::move(entry));
  }

  // Drops every handler of the target.
  void Remove(std::string_view target);
  bool Has(std::string_view target) const;
  std::size_t TargetCount() const { return handlers_.size(); }

  // Returns whether at least one handler ran.
  bool Dispatch(const HubMessage& invocation) const;

 private:
  struct Entry {
    std::size_t arity = 0;
    // Returns the reader's message, empty when the handler ran.
    std::function<std::string(const std::vector<data::json::ValueRecord>&)> call;
  };

  template <class... Args, std::size_t... I>
  static std::string Invoke(const std::function<void(Args...)>& handler,
                            const std::vector<data::json::ValueRecord>& arguments, std::index_sequence<I...>) {
    std::tuple<std::decay_t<Args>...> values;
    std::string error;
    ((error.empty() ? (error = ReadArgument(arguments[I], std::get<I>(values), I), 0) : 0), ...);
    if (!error.empty()) return error;
    std::apply(handler, std::move(values));
    return {};
  }

  template <class T>
  static std::string ReadArgument(const data::json::ValueRecord& argument, T& value, std::size_t index) {
    std::string error = data::json::Populate(argument, value);
    if (error.empty()) return error;
    return "argument " + std::to_string(index) + ": " + error;
  }

  static std::string Key(std::string_view target);

  std::unordered_map<std::string, std::vector<Entry>> handlers_;
};

}  // namespace Network::Hub

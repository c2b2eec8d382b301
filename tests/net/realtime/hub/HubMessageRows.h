#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "data/json/Json.h"
#include "net/realtime/hub/WSChat.h"
#include "net/realtime/hub/WSChatPayloads.h"

namespace hub_test {

// What one event's listener saw: how often it ran and each argument as JSON.
struct Seen {
  int count = 0;
  std::vector<std::string> arguments;
};

template <class M>
struct Listener;

template <class... A>
struct Listener<WSChat::Event<A...> WSChat::*> {
  template <auto Member>
  static std::shared_ptr<Seen> Attach(WSChat& chat) {
    auto seen = std::make_shared<Seen>();
    (chat.*Member).Add([seen](A... args) {
      ++seen->count;
      seen->arguments = {data::json::Serialize(args)...};
    });
    return seen;
  }
};

template <auto Member>
std::shared_ptr<Seen> Listen(WSChat& chat) {
  return Listener<decltype(Member)>::template Attach<Member>(chat);
}

struct Row {
  std::string_view target;
  // Subscribes to the message's event; none for a message handled in place.
  std::shared_ptr<Seen> (*listen)(WSChat&);
  // The "[EVENT]" line; empty for a message without one.
  std::string_view line;
};

// The server's messages in registration order. Defined in
// HubMessageRows.cpp: its listeners (one per event) compile once, not in
// every test unit that walks the table.
extern const std::span<const Row> kRows;

}  // namespace hub_test

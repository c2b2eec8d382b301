/*
 * Stands in for the admin gateway: Send stores a request and returns, and the caller's callback
 * runs when a test calls Answer or the stored reply itself.
 */
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "data/json/ValueRecord.h"
#include "game/admin/AdminGateway.h"

namespace admin_test {

// Keeps every administration call and its reply callback; a test answers
// them when it wants to.
class RecordingAdminGateway final : public Tamvire::Game::Controllers::AdminGateway {
 public:
  struct Call {
    std::string operation;
    std::string arguments;
    std::function<void(Tamvire::Game::Controllers::AdminReply)> reply;
  };

  // The operation is copied into a string because a view does not keep its text alive.
  void Send(std::string_view operation, std::string arguments,
            std::function<void(Tamvire::Game::Controllers::AdminReply)> reply) override {
    calls.push_back({std::string(operation), std::move(arguments), std::move(reply)});
  }

  // The arguments of call i, parsed.
  data::json::ValueRecord Arguments(std::size_t i) const {
    // Text that does not parse gives an empty record, while an index past the end throws.
    auto parsed = data::json::ValueRecord::Parse(calls.at(i).arguments);
    return parsed ? *parsed : data::json::ValueRecord();
  }

  // Failed sets "BadRequest" as response and status name. Ok gives "OK" with an empty response.
  void Answer(std::size_t i, Tamvire::Game::Controllers::AdminStatus status, std::string body = {}) {
    Tamvire::Game::Controllers::AdminReply r;
    r.status = status;
    r.body = std::move(body);
    r.response = status == Tamvire::Game::Controllers::AdminStatus::Failed ? "BadRequest" : "";
    r.statusName = status == Tamvire::Game::Controllers::AdminStatus::Ok ? "OK" : r.response;
    calls.at(i).reply(r);
  }

  std::vector<Call> calls;
};

}  // namespace admin_test

#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "data/records/MatchRecords.h"
#include "engine/core/Timers.h"
#include "engine/events/LifetimeToken.h"
#include "engine/types/Guid.h"

namespace Tamvire::Game::Controllers {

// Recovers the result of a room match whose "CompleteMatchMessage" the hub
// may have lost. From the match's begin until its result, a hub connection
// seen closed or reconnecting marks the result as possibly missed; once the hub is connected
// again and the match's end has passed, "Matches/GetCurrentMatch" is asked
// (silently, every 2 s while the server still plays the match). A finished
// match in the answer is handed on as its result; no match, another match or
// a minute past the end ends the wait with a warning.
class MissedResultWatch : public engine::LifetimeToken {
 public:
  using Match = JQW::Application::Managers::DTOs::Battles::Match;
  using CompleteMatchResultModel = BrelloqDraskel::Data::ResultModels::CompleteMatchResultModel;
  using Deliver = std::function<void(std::shared_ptr<CompleteMatchResultModel>)>;

  static constexpr std::int64_t CheckAfterEndSeconds = 1;
  static constexpr std::int64_t RetrySeconds = 2;
  static constexpr std::int64_t GiveUpAfterEndSeconds = 60;

  explicit MissedResultWatch(Deliver deliver);
  ~MissedResultWatch();
  MissedResultWatch(const MissedResultWatch&) = delete;
  MissedResultWatch& operator=(const MissedResultWatch&) = delete;

  // Subscribes to the hub's begin and close events and the server clock's seconds.
  void Start();
  void Stop();

  // A room match began: its result is awaited.
  void OnMatchBegun(std::shared_ptr<Match> match);
  // A result arrived by any path: nothing is awaited any more.
  void OnResult();
  void OnHubClosed();
  // One step of the server clock's second.
  void OnSecond();

  bool Awaiting() const { return awaited_.has_value(); }
  bool MaybeMissed() const { return missed_; }

  // The result a finished match record gives: the first participant is the
  // first player, the last score step the goals; none when the record names
  // fewer than two participants.
  static std::shared_ptr<CompleteMatchResultModel> ResultOf(const Match& match);

 private:
  struct Awaited {
    engine::Guid id;
    std::int64_t end = 0;
  };
  void Ask();
  void GiveUp(const char* why);

  Deliver deliver_;
  std::optional<Awaited> awaited_;
  bool missed_ = false;
  bool asking_ = false;
  std::int64_t nextAsk_ = 0;
  bool started_ = false;
  engine::DelayedCall hubPoll_;
};

}  // namespace Tamvire::Game::Controllers

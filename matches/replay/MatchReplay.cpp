/*
 * Plays a match record back against the game clock. Open filters and checks the period ends before
 * it stores the record; after that ReadPeriod works out the period and clock from the time left,
 * and once regulation has ended in a shootout match it switches to the shootout phase that
 * IsBullites and ShootoutOver test. VisibleScore and TakeNewEvents look at the entries whose time
 * has come. Between frames the replay changes only that phase and the event cursor, and Close
 * resets both.
 */
#include "matches/replay/MatchReplay.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>

#include "engine/log/Log.h"
#include "engine/types/TimeSpan.h"
#include "toolkit/timer/GameTimer.h"

namespace Tamvire::Game::Replay {

namespace {

// Whole seconds of the fractional clock left to a stamp (0 for no stamp).
double LeftDouble(std::int64_t stamp) { return GameTimer::TimeLeftSecondsDouble(stamp); }

std::string TwoDigits(int value) {
  char text[16];
  std::snprintf(text, sizeof text, "%02d", value);
  return text;
}

}  // namespace

int MatchReplay::ConvertTime(double realTimeLeft, int sizeReal, int sizeVisual) {
  if (sizeReal == 0) return 0;
  // With 112.5 s left and sizes 180 and 3600 this gives 2250, which PeriodNumber puts in period 2
  // and PeriodClock shows as 17:30.
  const float scaled =
      std::trunc(static_cast<float>(realTimeLeft) / static_cast<float>(sizeReal) * static_cast<float>(sizeVisual));
  if (std::isnan(scaled)) return 0;
  // As a float this limit rounds up to 2^31, which int cannot hold, so the test must be >=;
  // casting a float outside the int range is undefined.
  if (scaled >= 2147483647.0f) return std::numeric_limits<int>::max();
  if (scaled <= -2147483648.0f) return std::numeric_limits<int>::min();
  return static_cast<int>(scaled);
}

int MatchReplay::PeriodNumber(int visualLeft) {
  if (visualLeft <= kPeriodVisual - 1) return 3;
  if (visualLeft <= 2 * kPeriodVisual - 1) return 2;
  return 1;
}

std::string MatchReplay::PeriodClock(int period, int visualLeft) {
  // The base is the visual time that belongs to later periods. At 2400 left period 1 reads 00:00,
  // and at 2399 period 2 reads 19:59.
  const std::int64_t base = period == 1 ? 2 * kPeriodVisual : period == 2 ? kPeriodVisual : 0;
  const std::int64_t left = std::clamp<std::int64_t>(std::int64_t{visualLeft} - base, 0, kPeriodVisual);
  const int seconds = static_cast<int>(left);
  return TwoDigits(seconds / 60) + ":" + TwoDigits(seconds % 60);
}

MatchSides MatchReplay::FindSides(const Match& match, const std::optional<engine::Guid>& userId) {
  MatchSides sides;
  if (!match.Players) return sides;
  for (const std::shared_ptr<Participant>& participant : *match.Players) {
    if (!participant) continue;
    // Without a user id, or for a participant without one, nobody is "mine": the participant can
    // then only become the rival.
    const bool mine = participant->UserId && userId && *participant->UserId == *userId;
    if (mine && !sides.me) sides.me = participant;
    if (!mine && !sides.rival) sides.rival = participant;
  }
  return sides;
}

bool MatchReplay::Open(std::shared_ptr<Match> match, bool isMeAttacker) {
  Close();
  if (!match) return false;
  // This edits the caller's shared record, even if it is refused below. It has to come before the
  // size check and RegenerateTime, which both use the filtered list.
  std::erase_if(match->EndPeriods, [](std::int64_t end) { return end <= 0; });
  // ReadPeriod indexes ends[2] without a check of its own and relies on this one.
  if (match->EndPeriods.size() < 3) {
    engine::Log::Warning("Match {} has {} positive period ends, three are needed; it is not shown",
                         match->Id.ToString(), match->EndPeriods.size());
    return false;
  }
  match->MarkBullitesScore();
  if (match->VisualAreaGoals) {
    for (const auto& event : *match->VisualAreaGoals) {
      if (event) event->RegenerateTime(match->EndPeriods, match->SizeRealtime, match->SizeVisual);
    }
  }
  match_ = std::move(match);
  isMeAttacker_ = isMeAttacker;
  return true;
}

void MatchReplay::Close() {
  match_.reset();
  isMeAttacker_ = false;
  cursor_ = 0;
  isBullites_ = false;
  bullitesEnd_ = 0;
}

PeriodReading MatchReplay::ReadPeriod() {
  PeriodReading reading;
  if (!match_ || isBullites_) return reading;
  const std::vector<std::int64_t>& ends = match_->EndPeriods;
  int index = 0;
  // Starts from the last end, so when the loop finds no end ahead, `left` tells how long ago that
  // last one passed (zero or negative).
  double left = ends.empty() ? 0.0 : LeftDouble(ends.back());
  for (std::size_t i = 0; i < ends.size(); ++i) {
    const double endLeft = LeftDouble(ends[i]);
    if (endLeft > 0) {
      reading.running = true;
      index = static_cast<int>(i);
      left = endLeft;
      break;
    }
  }
  if (reading.running) {
    const int visualLeft = ConvertTime(LeftDouble(ends[2]), kSizeReal, kSizeVisual);
    reading.period = PeriodNumber(visualLeft);
    if (index <= 2 && left > 0) {
      reading.showClock = true;
      reading.clock = PeriodClock(reading.period, visualLeft);
    }
  }
  // The early return above makes this happen once per opening. A record with three ends opened 8 s
  // late still starts the shootout here, but its end is then 3 s past, so ShootoutOver is true at
  // once.
  if (left < 0 && match_->IsBullites) {
    isBullites_ = true;
    bullitesEnd_ = ends[2] + kShootoutSeconds;
    reading.shootoutStarted = true;
  } else if (left < -1) {
    // For the first second after the last end the reading is neither running nor over.
    reading.over = true;
  }
  return reading;
}

bool MatchReplay::IsBullites() const {
  return match_ && isBullites_ && bullitesEnd_ > 0 && LeftDouble(bullitesEnd_) > 0;
}

double MatchReplay::LeftSecondBullites() const { return bullitesEnd_ == 0 ? 0.0 : LeftDouble(bullitesEnd_); }

bool MatchReplay::ShootoutOver() const { return isBullites_ && LeftDouble(bullitesEnd_) < 0; }

std::string MatchReplay::VisibleScore() const {
  const JQW::Application::Managers::DTOs::Battles::VisualGoals* shown = nullptr;
  if (match_ && match_->VisualGoals) {
    for (const auto& goal : *match_->VisualGoals) {
      if (!goal) continue;
      // Stops at the first entry still to come, so the list must be in show order for the last one
      // kept to be the current score.
      if (GameTimer::TimeLeftSeconds(goal->ShowTime) > 0 || goal->IsBullitesScore) break;
      shown = goal.get();
    }
  }
  if (!shown) return "0:0";
  const int mine = isMeAttacker_ ? shown->Attacker : shown->Attacked;
  const int theirs = isMeAttacker_ ? shown->Attacked : shown->Attacker;
  return std::to_string(mine) + ":" + std::to_string(theirs);
}

std::vector<int> MatchReplay::TakeNewEvents() {
  std::vector<int> fresh;
  if (!match_ || !match_->VisualAreaGoals) return fresh;
  const auto& events = *match_->VisualAreaGoals;
  int newest = 0;
  for (std::size_t i = 0; i < events.size(); ++i) {
    // There is no break: the highest index whose time has passed wins, even if an entry before it
    // is still to come.
    if (events[i] && LeftDouble(events[i]->Time) <= 0) newest = static_cast<int>(i);
  }
  if (newest <= cursor_) return fresh;
  for (int i = cursor_ + 1; i <= newest; ++i) {
    if (events[i] && events[i]->PlayersOp) fresh.push_back(i);
  }
  // Moves past entries left out above too, so they are not looked at again.
  cursor_ = newest;
  return fresh;
}

bool MatchReplay::IsStale() const {
  if (!match_ || !match_->StartPreparing) return false;
  engine::DateTime start = *match_->StartPreparing;
  // Ticks carry no time zone, so a local start must become UTC before it is compared with the UTC
  // clock.
  if (start.Kind() == engine::DateTimeKind::Local) start = start.ToUniversalTime();
  const std::int64_t limit = engine::TimeSpan::TicksPerMinute * kStaleMinutes;
  return start.Ticks() < GameTimer::GetUtcDateTime().Ticks() - limit;
}

}  // namespace Tamvire::Game::Replay

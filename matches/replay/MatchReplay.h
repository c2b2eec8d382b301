#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/records/MatchRecords.h"
#include "engine/types/Guid.h"

namespace Tamvire::Game::Replay {

using JQW::Application::Managers::DTOs::Battles::Match;
using JQW::Application::Managers::DTOs::Battles::Participant;

// The two sides of a match as the signed-in user sees them.
struct MatchSides {
  // The first participant owned by the user (null when none is).
  std::shared_ptr<Participant> me;
  // The first participant not owned by the user (null when none is).
  std::shared_ptr<Participant> rival;
};

// What the period step of one frame found in regulation time.
struct PeriodReading {
  // A period end still lies ahead; `period` and the clock below are valid.
  bool running = false;
  // 1, 2 or 3, from the visual time left to the end of regulation.
  int period = 0;
  // The clock is shown only while one of the three periods runs.
  bool showClock = false;
  // "mm:ss", counting down from 20:00 in each period.
  std::string clock;
  // Regulation has just ended in a match decided by a shootout.
  bool shootoutStarted = false;
  // Every period end passed more than a second ago and no shootout runs.
  bool over = false;
};

// Replays a match record against the server clock (GameTimer). The server
// decides a match and sends it whole; the client only shows, at any moment,
// what happened up to that moment, so that a viewer who opens it late sees the
// same as one who watched from the start. Regulation time is 180 real seconds
// shown as 3600 visual ones, three periods of 20 visual minutes, counted back
// from the third period end; a shootout runs for five seconds after it.
// Main thread only.
class MatchReplay {
 public:
  static constexpr int kSizeReal = 180;
  static constexpr int kSizeVisual = 3600;
  static constexpr int kPeriodVisual = 1200;
  static constexpr std::int64_t kShootoutSeconds = 5;
  static constexpr int kStaleMinutes = 20;

  // Real seconds left as visual seconds: single precision, truncated toward
  // zero; held at the int range's edge, 0 for a size of 0.
  static int ConvertTime(double realTimeLeft, int sizeReal, int sizeVisual);
  // 3 up to 1199 visual seconds left, 2 up to 2399, 1 from 2400.
  static int PeriodNumber(int visualLeft);
  // The period's own clock, "mm:ss" clamped to 00:00..20:00.
  static std::string PeriodClock(int period, int visualLeft);
  // The user's own side and the rival's.
  static MatchSides FindSides(const Match& match, const std::optional<engine::Guid>& userId);

  // Prepares the record in place and resets the replay: period ends above 0
  // only, the shootout's deciding score marked, new minute labels for every
  // event. A record with fewer than three positive period ends cannot be
  // replayed: it is refused with a warning naming the match, and nothing is
  // left open.
  bool Open(std::shared_ptr<Match> match, bool isMeAttacker);
  void Close();

  bool IsOpen() const { return match_ != nullptr; }
  const std::shared_ptr<Match>& CurrentMatch() const { return match_; }
  bool IsMeAttacker() const { return isMeAttacker_; }

  // The period step of a frame in regulation; starts the shootout phase when
  // regulation has ended in a match decided by a shootout.
  PeriodReading ReadPeriod();
  // The shootout phase runs (set by ReadPeriod, cleared by Open and Close).
  bool InShootout() const { return isBullites_; }
  std::int64_t ShootoutEnd() const { return bullitesEnd_; }
  // The shootout window is open and has fractional time left.
  bool IsBullites() const;
  // Fractional seconds left to the shootout's end, 0 when none is set.
  double LeftSecondBullites() const;
  // The shootout phase has run out.
  bool ShootoutOver() const;

  // The score visible now, the viewer's goals first ("0:0" before any).
  std::string VisibleScore() const;
  // The events that happened since the last call, in index order, leaving
  // out those without players; the cursor moves to the newest one. The event
  // at index 0 counts as shown from the opening.
  std::vector<int> TakeNewEvents();
  int Cursor() const { return cursor_; }
  // The record was prepared more than 20 minutes ago by the server's clock.
  bool IsStale() const;

 private:
  std::shared_ptr<Match> match_;
  bool isMeAttacker_ = false;
  int cursor_ = 0;
  bool isBullites_ = false;
  std::int64_t bullitesEnd_ = 0;
};

}  // namespace Tamvire::Game::Replay

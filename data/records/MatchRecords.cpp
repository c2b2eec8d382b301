/*
 * Converts cup participants into match sides, labels rink events with a visual minute and marks
 * the deciding score of a shoot-out.
 */
#include "data/records/MatchRecords.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/log/Log.h"
#include "engine/util/Random.h"
#include "toolkit/utils/MathUtils.h"

namespace JQW::Application::Managers::DTOs::Battles {

// IsWin and IsBullites have no source here and stay false.
Participant::Participant(const Tournaments::TournamentParticipant& participant)
    : UserId(participant.UserId),
      TeamName(participant.TeamName),
      LogoId(participant.LogoId.value_or(0)),
      LogoColor(participant.LogoColor.value_or(0.0f)),
      LogoSaturation(participant.LogoSaturation.value_or(0.5f)),
      Players(participant.Players),
      Tactic(participant.Tactic),
      FootballPower(participant.FootballPower),
      IsReady(participant.IsReady),
      Goals(participant.TotalGoals.value_or(0)) {
  // One warning covers all four values, so it does not tell which was missing.
  if (!participant.LogoId || !participant.LogoColor || !participant.LogoSaturation ||
      !participant.TotalGoals) {
    engine::Log::Warning("Cup participant {} without logo values or goals; defaults are shown",
                         participant.UserId ? participant.UserId->ToString() : std::string("(no id)"));
  }
}

void VisualArea::RegenerateTime(std::span<const std::int64_t> endPeriods, std::int16_t, std::int16_t) {
  constexpr float kRealSeconds = 180.0f;
  constexpr float kVisualSeconds = 3600.0f;
  // Index 2 is the third period end only if the three leading zeros of Match::EndPeriods were
  // dropped first. With no positive end, left is 0 and the event falls in the last minute.
  const std::int64_t end = endPeriods.size() >= 3 ? endPeriods[2] : 0;
  const std::int64_t left = end > 0 ? end - Time : 0;
  // Single precision and truncation toward zero, as the match page converts;
  // a value beyond the int range is held at its edge.
  const float scaled = std::trunc(static_cast<float>(left) / kRealSeconds * kVisualSeconds);
  // 64 bits wide because 3600 minus the lowest int is 2147487248, which an int cannot hold.
  std::int64_t c = 0;
  if (scaled >= 2147483647.0f) {
    c = std::numeric_limits<int>::max();
  } else if (scaled <= -2147483648.0f) {
    c = std::numeric_limits<int>::min();
  } else {
    c = static_cast<std::int64_t>(scaled);
  }
  // With an end of 180 and a Time of 90, left is 90, c is 1800 and elapsed is 1800, the middle of
  // regular time.
  const std::int64_t elapsed = 3600 - c;
  // Near either edge the jitter points inward only: elapsed 5 draws from 0 up to 10, elapsed 3595
  // from -10 up to 0.
  const int lower = elapsed > 9 ? -10 : 0;
  const int upper = elapsed > 3590 ? 0 : 10;
  const int r = upper > lower ? engine::Random::Range(lower, upper) : 0;
  // Minutes run from 01 to 60: an event before the start or after the end of
  // regular time is labelled with the first or the last minute.
  const std::int64_t shown = std::clamp<std::int64_t>(elapsed + r, 0, 3599);
  generatedTime_ = ZRTools::Utils::MathUtils::SecondsToMinutsStringLong(static_cast<std::int32_t>(shown));
}

std::string VisualGoals::ToString() const {
  return std::to_string(Attacker) + ":" + std::to_string(Attacked) + " at " + std::to_string(ShowTime);
}

// Needs IsBullites and the score steps filled in beforehand. It looks at the last step only and
// leaves earlier marks as they are.
void Match::MarkBullitesScore() {
  if (!IsBullites || !VisualGoals || VisualGoals->empty()) return;
  // The type is qualified because the member VisualGoals hides its name inside Match.
  const std::shared_ptr<Battles::VisualGoals>& last = VisualGoals->back();
  if (last && !last->IsEquals()) last->IsBullitesScore = true;
}

}  // namespace JQW::Application::Managers::DTOs::Battles

#pragma once

#include <optional>

#include "data/records/competitions/Tournament.h"

namespace JQW::Application::Managers::DTOs::Tournaments {

// The signed-in user's own entries in a live cup: the participant, the
// pairing and the match timeline of the current step (key Steps - 1) and the
// place in the server's ranking. Each answers none when the cup has no such
// entry (no user entry, no step yet, a step key missing from the record).
// The pointers point into the record and live as long as it does.
class TournamentOwnData {
 public:
  TournamentOwnData() = delete;

  static const TournamentParticipant* OwnParticipant(const Tournament& cup);
  // The pairing of the current step that holds the signed-in user.
  static const BattleResult* OwnPairing(const Tournament& cup);
  // The match timeline of the current step that holds the signed-in user.
  static const BattlesInfo* OwnTimeline(const Tournament& cup);
  // The own participant's position in Participants, from 1.
  static std::optional<int> OwnPlace(const Tournament& cup);
};

}  // namespace JQW::Application::Managers::DTOs::Tournaments

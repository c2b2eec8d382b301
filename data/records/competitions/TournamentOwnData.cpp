/*
 * Finds the signed-in user's entries in a live cup by walking its lists and stopping at the first
 * match. Pairings and timelines are first narrowed to the current step; nothing is cached between
 * calls.
 */
#include "data/records/competitions/TournamentOwnData.h"

#include "data/models/SignedInUser.h"

namespace JQW::Application::Managers::DTOs::Tournaments {

namespace {

using Tamvire::Game::Models::SignedInUser;

bool IsMe(const TournamentParticipant& participant) {
  return participant.UserId && SignedInUser::IsMyUserId(*participant.UserId);
}

}  // namespace

const TournamentParticipant* TournamentOwnData::OwnParticipant(const Tournament& cup) {
  if (!cup.Participants) return nullptr;
  for (const TournamentParticipant& participant : *cup.Participants) {
    if (IsMe(participant)) return &participant;
  }
  return nullptr;
}

const BattleResult* TournamentOwnData::OwnPairing(const Tournament& cup) {
  // In step 3 the key is 2. Before the first step the key is -1, which normally has no entry and
  // gives null.
  const auto step = cup.ResultsBattles.find(cup.Steps - 1);
  if (step == cup.ResultsBattles.end()) return nullptr;
  for (const BattleResult& pairing : step->second) {
    if (pairing.IsOur(SignedInUser::Id())) return &pairing;
  }
  return nullptr;
}

const BattlesInfo* TournamentOwnData::OwnTimeline(const Tournament& cup) {
  // Both pointers can be reset after construction, so both are tested before the map is reached.
  if (!cup.FullResultsBattles || !cup.FullResultsBattles->OtherInfo) return nullptr;
  const auto& steps = cup.FullResultsBattles->OtherInfo->BattlesInfo;
  const auto step = steps.find(cup.Steps - 1);
  if (step == steps.end()) return nullptr;
  for (const BattlesInfo& match : step->second) {
    if (match.IsMe()) return &match;
  }
  return nullptr;
}

std::optional<int> TournamentOwnData::OwnPlace(const Tournament& cup) {
  if (!cup.Participants) return std::nullopt;
  // Entries without a user id still take up a place.
  int place = 1;
  for (const TournamentParticipant& participant : *cup.Participants) {
    if (IsMe(participant)) return place;
    ++place;
  }
  return std::nullopt;
}

}  // namespace JQW::Application::Managers::DTOs::Tournaments

/*
 * Works out the league block from two memberships, without touching the interface or keeping
 * state. The club's state picks the invite text, and the user's own role and league decide whether
 * inviting and excluding are offered. An absent own membership counts as neither staff nor league
 * member.
 */
#include "matches/attack/AttackLeagueBlock.h"

#include <algorithm>

namespace Tamvire::Game::Popups {

namespace {

using State = AttackLeagueBlock::State;

std::optional<engine::Guid> LeagueOf(const ::UserLeagueDto* league) {
  return league != nullptr ? league->LeagueId : std::nullopt;
}

// Whether the club already holds an invite from the user's league.
bool InvitedBy(const ::UserLeagueDto& enemy, const std::optional<engine::Guid>& ownLeague) {
  if (!ownLeague || !enemy.Invites) return false;
  return std::any_of(enemy.Invites->begin(), enemy.Invites->end(),
                     [&](const auto& invite) { return invite.LeagueId == *ownLeague; });
}

}  // namespace

bool AttackLeagueBlock::Has(State state, State mask) {
  // The states are used as bit masks here, and one shared bit is enough.
  return static_cast<std::int32_t>(state & mask) != 0;
}

bool AttackLeagueBlock::IsStaff(const ::UserLeagueDto* league) {
  return league != nullptr && Has(league->State, State::IsStaff);
}

bool AttackLeagueBlock::InLeague(const ::UserLeagueDto* league) {
  return league != nullptr && Has(league->State, State::InLeague);
}

AttackLeagueBlock AttackLeagueBlock::For(const ::UserLeagueDto* enemy, const ::UserLeagueDto* own) {
  AttackLeagueBlock block;
  if (enemy == nullptr) return block;
  const bool ownStaff = IsStaff(own);
  // Also true when neither side has a league id, which is why the exclude rows test the user's own
  // role as well.
  const bool sameLeague = LeagueOf(enemy) == LeagueOf(own);
  switch (enemy->State) {
    case State::NotAvailable:
    case State::ExitPenalty:
    case State::Available:
      block.inviteVisible = ownStaff;
      // Text and click flag are set even when the button stays hidden for a user who is not staff.
      if (InvitedBy(*enemy, LeagueOf(own))) {
        block.inviteKey = InviteSentKey;
      } else {
        block.inviteKey = InviteKey;
        block.inviteClickable = true;
      }
      break;
    case State::Participant:
      block.inviteVisible = true;
      block.inviteKey = ParticipantKey;
      // For a participant of the user's own league, staff get true and others false; for another
      // league the value stays empty.
      if (sameLeague) block.excludeVisible = ownStaff;
      break;
    case State::Assistant:
      block.inviteVisible = true;
      block.inviteKey = AssistantKey;
      // Stricter than for a participant: an assistant cannot exclude another assistant, only the
      // captain can.
      if (sameLeague) block.excludeVisible = own != nullptr && own->State == State::Captain;
      break;
    case State::Captain:
      block.inviteVisible = true;
      block.inviteKey = CaptainKey;
      break;
    default:
      break;
  }
  return block;
}

}  // namespace Tamvire::Game::Popups

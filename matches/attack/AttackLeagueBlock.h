#pragma once

#include <optional>
#include <string_view>

#include "data/records/competitions/UserLeagueDto.h"

namespace Tamvire::Game::Popups {

// What the other-team card's league block shows for a club: the invite
// button (visible, its text and whether it takes taps) and the exclude
// button, from the club's league membership and the signed-in user's.
struct AttackLeagueBlock {
  using State = Network::Data::Enums::UserLeagueState;

  static constexpr std::string_view InviteKey = "leagues.invite";
  static constexpr std::string_view InviteSentKey = "game.main.invites.popup.invitesended";
  static constexpr std::string_view ParticipantKey = "leagues.role.Participant";
  static constexpr std::string_view AssistantKey = "leagues.role.Assistant";
  static constexpr std::string_view CaptainKey = "leagues.role.Captain";

  bool inviteVisible = false;
  std::string_view inviteKey;
  bool inviteClickable = false;
  // Empty when the exclude button keeps what it showed before.
  std::optional<bool> excludeVisible;

  // `own` is absent until the league controller holds the user's membership.
  // A club without a membership, or in a state no row names, shows no invite.
  static AttackLeagueBlock For(const ::UserLeagueDto* enemy, const ::UserLeagueDto* own);

  static bool Has(State state, State mask);
  // Assistant or captain of a league.
  static bool IsStaff(const ::UserLeagueDto* league);
  static bool InLeague(const ::UserLeagueDto* league);
};

}  // namespace Tamvire::Game::Popups

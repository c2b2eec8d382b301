#pragma once

#include <optional>
#include <string_view>

#include "data/records/competitions/LeagueInviteDto.h"
#include "data/records/party/PartyInviteDto.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"

namespace Tamvire::Game::Views::Renderers {

// One league or party invitation row. A received invitation (incoming) names
// the league or party and has accept and decline buttons, and a click on a
// league's name opens the league's information; a sent one (outgoing) names
// the invited club and has a cancel button. The buttons raise the league
// page's bus events, or the party page's ("CapParty." on the captain-party
// page). A row is a party row once a party invitation was set on it.
class InviteItemRenderer final : public engine::Component {
 public:
  using LeagueInviteDto = Network::Data::DataModels::LeagueInviteDto;

  static constexpr std::string_view TemplateName = "Leagues/InviteRow";
  static constexpr std::string_view AcceptEvent = "league.acceptInvite";
  static constexpr std::string_view DeclineEvent = "league.declineInvite";
  static constexpr std::string_view ShowLeagueEvent = "league.ShowPopup";

  using PartyInviteDto = Network::Data::DataModels::Party::PartyInviteDto;

  static constexpr std::string_view PartyAcceptEvent = "Party.Inv.Acc";
  static constexpr std::string_view PartyDeclineEvent = "Party.Inv.Dcl";
  static constexpr std::string_view CapPartyAcceptEvent = "CapParty.Inv.Acc";
  static constexpr std::string_view CapPartyDeclineEvent = "CapParty.Inv.Dcl";

  void SetLeagueInvite(const LeagueInviteDto& invite, bool incoming);
  void SetPartyInvite(const PartyInviteDto& invite, bool incoming);
  const std::optional<PartyInviteDto>& PartyInvite() const { return _partyInvite; }
  const std::optional<LeagueInviteDto>& Invite() const { return _invite; }
  bool Incoming() const { return _incoming; }

  engine::Handle<engine::Label> _name;
  engine::Handle<engine::Button> _open;
  engine::Handle<engine::Button> _accept;
  engine::Handle<engine::Button> _decline;
  engine::Handle<engine::Button> _cancel;

  // Builds the row's template.
  static void Register();

 protected:
  void Awake() override;

 private:
  void OnAccept();
  void OnDecline();
  void OnCancel();
  void OnOpen();

  // The event names and the id of the row's invitation.
  bool Party() const { return _partyInvite.has_value(); }
  std::string_view AcceptName() const;
  std::string_view DeclineName() const;
  std::optional<engine::Guid> InviteId() const;

  std::optional<LeagueInviteDto> _invite;
  std::optional<PartyInviteDto> _partyInvite;
  bool _incoming = true;
};

}  // namespace Tamvire::Game::Views::Renderers

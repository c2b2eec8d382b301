#pragma once

#include <optional>
#include <string_view>

#include "data/records/competitions/LeagueInviteDto.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"

namespace Tamvire::Game::Views::Renderers {

// One league invitation row. A received invitation (incoming) names the
// league and has accept and decline buttons, and a click on its name opens
// the league's information; a sent one (outgoing) names the invited club and
// has a cancel button. The buttons raise the league page's bus events.
class InviteItemRenderer final : public engine::Component {
 public:
  using LeagueInviteDto = Network::Data::DataModels::LeagueInviteDto;

  static constexpr std::string_view TemplateName = "Leagues/InviteRow";
  static constexpr std::string_view AcceptEvent = "league.acceptInvite";
  static constexpr std::string_view DeclineEvent = "league.declineInvite";
  static constexpr std::string_view ShowLeagueEvent = "league.ShowPopup";

  void SetLeagueInvite(const LeagueInviteDto& invite, bool incoming);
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

  std::optional<LeagueInviteDto> _invite;
  bool _incoming = true;
};

}  // namespace Tamvire::Game::Views::Renderers

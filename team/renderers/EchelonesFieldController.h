#pragma once

#include <string_view>
#include <vector>

#include "data/enums/DomainEnums.h"
#include "data/records/TacticDto.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/types/Guid.h"
#include "team/renderers/EcheloneFieldPlayer.h"

namespace Tamvire::Game::Controllers {
class EPSController;
}

namespace Tamvire::Game::Views::Renderers {

class EchelonePlayerRenderer;

// The lines field of the team page and of the room pages: it wires the taps
// of its cards and, on the team page, orders the field cards by the club's
// tactic when it starts and after each tactic change.
class EchelonesFieldController final : public engine::Component {
 public:
  using TacticDto = Network::Data::ResultModels::TacticDto;
  using Role = JQW::Domain::Models::Enums::Role;

  static constexpr std::string_view TacticRefreshEvent = "TacticalSchemesView.Refresh";

  void InitPlayerCards(const std::vector<engine::Handle<EcheloneFieldPlayer>>& cards);
  // Installs the tap handler on the card's button (nothing in popup mode).
  void InitPlayerCard(EcheloneFieldPlayer* card);
  // Orders the field by the club's tactic, unless the team page is choosing
  // a swap partner.
  void Rearrange();
  // Sorts the tactic's slots by Id (slots without one last) and gives field
  // card a the role label and the name of slot a. Only what fits is
  // arranged: extra slots or cards are left with one warning.
  void Rearrange(TacticDto& tactic);
  void DisableAllControlPanels();

  // Team page swap support: lifts the swap target's card and every card the
  // swap may choose above `overlay`, and puts them all back.
  void HighlightForSwap(const engine::Guid& targetId, Role targetRole, engine::GameObject* overlay);
  void RestoreHighlights();
  // The field slot cards in slot order.
  std::vector<EchelonePlayerRenderer*> SlotCards() const;

  bool _isPopup = false;
  bool _isSeason = false;
  engine::Handle<EcheloneFieldPlayer> _secondTrainerRenderer;
  engine::Handle<EcheloneFieldPlayer> _doctorRenderer;
  engine::Handle<EcheloneFieldPlayer> _mainTrainerRenderer;
  engine::Handle<EcheloneFieldPlayer> _gkTrainerRenderer;
  std::vector<engine::Handle<EcheloneFieldPlayer>> FieldPlayerCards;

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  void OnTap(EcheloneFieldPlayer* card);
  std::vector<EcheloneFieldPlayer*> StaffCards() const;

  Controllers::EPSController* _epsController = nullptr;
  bool listening_ = false;
};

}  // namespace Tamvire::Game::Views::Renderers

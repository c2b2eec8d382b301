#pragma once

#include <optional>
#include <string_view>

#include "data/enums/DomainEnums.h"
#include "data/records/party/CaptainPartyDto.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace Tamvire::Game::Views::Renderers {
class PlayerRenderer;
}

// One slot card of the captain party's team field: the captain standing in
// the party slot `_slotNum` (face, team name, power) or the empty slot with
// its fixed role. The leader's swap runs between the cards and the page over
// the bus only: "CapParty.SSwp" (a slot number) picks a slot, "CapParty.CSwp"
// cancels the swap.
class CaptainPlayerFieldCard final : public engine::Component {
 public:
  using CaptainPartyMemberDto = Network::Data::DataModels::Party::CaptainPartyMemberDto;
  using Role = JQW::Domain::Models::Enums::Role;

  static constexpr std::string_view EvtStartSwap = "CapParty.SSwp";
  static constexpr std::string_view EvtCancelSwap = "CapParty.CSwp";
  // Particle systems with this tag keep their own colour.
  static constexpr std::string_view NonEffectsTag = "NonEffects";

  // Shows a member (or an empty slot) and returns the card to normal.
  void SetData(const CaptainPartyMemberDto* cap, bool canSwap);
  // The rarity-tinted particle effect of a moved captain.
  void PlayEffect();
  void OnSwapClick();
  void OnCancelSwap();
  void SecondSlotSwapSelected();

  const std::optional<CaptainPartyMemberDto>& Model() const { return _model; }
  bool IsSwapMode() const { return _isSwapMode; }

  // Scene data.
  engine::Handle<Tamvire::Game::Views::Renderers::PlayerRenderer> _faceRenderer;
  engine::Handle<engine::Button> _cancelCastlingButton;
  engine::Handle<engine::Button> _btnSwap;
  engine::Handle<engine::Button> _btnClicker;
  engine::Handle<engine::GameObject> _blockEmpty;
  engine::Handle<engine::GameObject> _blockFull;
  engine::Handle<engine::Image> _slotState;
  engine::Handle<engine::Label> _slotRole;
  engine::Handle<engine::Label> _teamName;
  engine::Handle<engine::Label> _power;
  Role _slotPermanentRole{};
  int _slotNum = 0;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnStartSpawnEvt(int slot);
  void OnCancelSpawnEvt();
  void ShowButtons(bool swap, bool cancel);

  bool _isSwapMode = false;
  std::optional<CaptainPartyMemberDto> _model;
};

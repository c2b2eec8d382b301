#pragma once

#include <set>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/types/Guid.h"
#include "team/renderers/EchelonePlayerRenderer.h"

namespace Tamvire::Game::Views::Renderers {

// A container of slot cards (the field's lines and its staff cards). It
// plays the change effect on the cards of the players a preset moved.
class EcheloneRenderer final : public engine::Component {
 public:
  enum class Type { Attackers = 0, Defenders = 1, Goalkeepers = 2 };

  static constexpr std::string_view EvtPlayEffect = "PlayPlayerEffect";

  // Plays the change effect on every slot card whose player is in the set.
  void OnPlayEffects(const std::set<engine::Guid>& guids);

  std::vector<engine::Handle<EchelonePlayerRenderer>> _playerRenderers;
  engine::Handle<EchelonePlayerRenderer> _secondTrainerRenderer;
  engine::Handle<EchelonePlayerRenderer> _doctorRenderer;
  engine::Handle<EchelonePlayerRenderer> _mainTrainerRenderer;
  engine::Handle<EchelonePlayerRenderer> _gkTrainerRenderer;
  Type _type = Type::Attackers;

 protected:
  void Awake() override;
  void OnDestroy() override;
};

}  // namespace Tamvire::Game::Views::Renderers

#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"

namespace Tamvire::Game::Views::Renderers {

class EchelonePlayerRenderer;

// The tap target of a field card. It sits on the card's object next to the
// card's EchelonePlayerRenderer; the field controller wires its button.
class EcheloneFieldPlayer final : public engine::Component {
 public:
  // While the team page chooses a swap partner: this card's player becomes
  // the partner, and the swap view closes.
  void EnableControlPanel();
  // Hides the field menu.
  void DisableControlPanel();
  engine::Button* GetButton() const { return Clicker.Get(); }
  EchelonePlayerRenderer* Card() const;

  engine::Handle<engine::Button> Clicker;
  // Set by the room pages on the cards of their reserve lists; nothing reads it.
  bool NeedToMocHierarchy = false;
  engine::Handle<engine::GameObject> _moc;

 protected:
  void Awake() override;
};

}  // namespace Tamvire::Game::Views::Renderers

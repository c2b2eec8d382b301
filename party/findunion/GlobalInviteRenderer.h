#pragma once

#include <string_view>

#include "data/records/party/GlobalInvite.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Toggle.h"
#include "team/renderers/PlayerRenderer.h"

namespace Tamvire::Game::Views::Renderers {

// One entry of the find-union board: the club's logo (or the captain's card
// on a captain party entry), its name, the time left, and either the invite
// button with the private-message switch or, on the player's own entry, the
// cancel button. The row destroys itself when the entry expires; a tap on
// the row opens the club's card.
class GlobalInviteRenderer final : public engine::Component {
 public:
  using GlobalInvite = Network::Data::DataModels::GlobalInvite;

  void SetData(const GlobalInvite& entry);
  const GlobalInvite& Data() const { return _entry; }
  // Shows the time left; below one second the row hides and goes.
  void Tick();

  // Scene data.
  engine::Handle<engine::Image> _logo;
  engine::Handle<engine::Label> _name;
  engine::Handle<engine::Label> _timeLeft;
  engine::Handle<engine::Toggle> _sendPM;
  engine::Handle<engine::Button> _invite;
  engine::Handle<engine::Button> _cancel;
  engine::Handle<engine::Button> _open;
  engine::Handle<PlayerRenderer> _captain;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnSecond();
  GlobalInvite _entry;
  bool _listening = false;
};

}  // namespace Tamvire::Game::Views::Renderers

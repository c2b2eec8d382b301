#pragma once

#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "shell/popups/BasePopup.h"

namespace Tamvire::Game::Views::Popups {

// The complaint about a private chat's companion. The server has no
// operation for complaints: OK shows the fixed preloader for a short random
// while (0.3 to 2 s of real time), then says that complaints are not
// available and hides OK. Nothing is sent and the text is not read; the
// popup never claims the complaint went through.
class ObusePopup final : public Tamvire::Game::Popups::BasePopup {
 public:
  static constexpr float MinDelay = 0.3f;
  static constexpr float MaxDelay = 2.0f;

  engine::Handle<engine::InputField> _inputField;
  engine::Handle<engine::Button> _okButton;
  // The confirmation of a sent complaint; never shown while nothing is sent.
  engine::Handle<engine::GameObject> _complete;
  engine::Handle<engine::GameObject> _unavailable;

  void OnOk();
  bool Waiting() const { return waiting_; }

  static void Build(engine::GameObject& root);

 private:
  bool waiting_ = false;
};

}  // namespace Tamvire::Game::Views::Popups

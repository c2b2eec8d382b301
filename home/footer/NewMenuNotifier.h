#pragma once

#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace Tamvire::Game::Views {

// A "new" badge on a menu button: shown until the team controller lists the
// menu's key as passed; a tap on the button passes the key and removes the
// badge's object.
class NewMenuNotifier : public engine::Component {
 public:
  static constexpr std::string_view UpdateEvent = "NewMenuNotifier.UpdateNotifs";

  std::string _key;
  engine::Handle<engine::Image> _notif;
  engine::Handle<engine::Button> _button;

 protected:
  void Awake() override;
  void Start() override { Refresh(); }
  void OnDestroy() override;

 private:
  void Refresh();
  void OnClick();
};

}  // namespace Tamvire::Game::Views

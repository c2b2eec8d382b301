#pragma once

namespace engine {
class GameObject;
}

namespace Tamvire::Game::Popups {

// The queue popup's template ("Popups/SoloQueuePopup"): the title, the
// slider with its value, the yes button with its count and the no button.
// Register also lets `--open Popup:SoloQueuePopup` show it for the stand-in's
// token counts ("Club/GetSingleTokensInfo").
class SoloQueuePopupTemplate {
 public:
  SoloQueuePopupTemplate() = delete;

  static void Build(engine::GameObject& root);
  static void Register();
};

}  // namespace Tamvire::Game::Popups

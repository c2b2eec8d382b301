#pragma once

namespace engine {
class GameObject;
}

namespace Tamvire::Game::Views::Pages {
class EPSPage;
}

namespace Tamvire::Game::Captain {

// The builders of the captain's popups (face 160, points 161, second role
// 162 and its swap form 163), how each opens on its own (the client's
// --open option), and the captain buttons of the team page.
struct CaptainTemplates {
  static void Register();

  static void BuildPointsPopup(engine::GameObject& root);
  static void BuildFacePopup(engine::GameObject& root);
  static void BuildSecondRolePopup(engine::GameObject& root);
  // The captain button over the page's captain label; the face and role
  // buttons of the card's captain block, and its points button.
  static void BuildCaptainButtons(Views::Pages::EPSPage& page);
};

}  // namespace Tamvire::Game::Captain

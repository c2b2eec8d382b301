#pragma once

#include <map>
#include <set>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Vector.h"
#include "engine/ui/Canvas.h"
#include "shell/popups/BasePopup.h"

namespace Tamvire::Game::Popups {

// A popup that closes itself when the player taps outside its panel. The
// panel is the second child of the popup's object when it has exactly two,
// else its child named "Popup". Each frame with exactly one touch on the
// screen (on a desktop, the held primary mouse button counts as one touch)
// the touch is cast through the pointer event system against the popup's
// canvas; when none of the objects hit carries the panel's name, the popup
// asks the manager to remove it. A touch that began on the panel never
// closes it (a drag across the panel may end anywhere), and touches that
// were already down when the popup appeared are ignored, so the tap that
// opened it does not close it again.
class CustomPopup : public BasePopup {
 public:
  // Moves the first child rectangle so that its world position is
  // `position`, then shifts it by half its height on both axes.
  IPopup& SetPositionPopup(engine::Vector3 position) override;

 protected:
  void OnEnable() override;
  void Update() override;

 private:
  struct TouchPoint {
    int id = 0;
    engine::Vector2 position;
    bool began = false;
  };

  static std::vector<TouchPoint> CurrentTouches();
  engine::GameObject* Panel();
  engine::Canvas* Raycaster();
  bool OnPanel(engine::Vector2 screenPoint);

  engine::Handle<engine::Canvas> _raycaster;
  engine::Handle<engine::GameObject> _panel;
  bool panelLookedUp_ = false;
  // Touches that were down when the popup was shown.
  std::set<int> ignored_;
  // Whether each touch seen since then began on the panel.
  std::map<int, bool> startedOnPanel_;
  bool closeRequested_ = false;
};

}  // namespace Tamvire::Game::Popups

#pragma once

#include "engine/core/Component.h"
#include "engine/ui/Color.h"

namespace engine {
class Image;
class Label;
}  // namespace engine

namespace Tamvire::Game::Popups {
class BasePopup;
}

namespace Tamvire::Game::Views {

// The panel style of a cup notification popup: it copies the popup's title
// into the panel's own label, shows the complete button (coloured) only when
// the setting asks for it, and colours the close button and its text. Every
// value comes from the layout.
class TournamentNotificationPopupPanelStyleChanger : public engine::Component {
 public:
  Popups::BasePopup* _popup = nullptr;
  engine::Label* _panelLabel = nullptr;
  engine::Image* _completeButton = nullptr;
  engine::Image* _closeButton = nullptr;
  engine::Label* _closeButtonText = nullptr;
  bool _needCompleteButton = false;
  engine::Color _completeButtonColor{1, 1, 1, 1};
  engine::Color _closeButtonColor{1, 1, 1, 1};
  engine::Color _closeButtonTextColor{1, 1, 1, 1};

  void ChangeText();

 protected:
  void Awake() override;
  void Start() override;
};

}  // namespace Tamvire::Game::Views

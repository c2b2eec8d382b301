#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Vector.h"
#include "engine/events/ListenerEvent.h"
#include "engine/ui/EventHandlers.h"
#include "toolkit/widgets/INavigationClick.h"

namespace Tamvire::Game::Views::Components {

// A lock over a navigation button: while locked, the two navigation
// components of the button are disabled, the blocker icon is shown and a
// click raises ClickEvent instead of navigating. With isNotBlockOthers the
// lock does nothing.
class ButtonBlocker : public engine::Component, public engine::IPointerClickHandler {
 public:
  // A button of `size` under `parent` with an image and a hidden
  // "BlockerIcon" child; the caller adds the navigation components.
  static ButtonBlocker* Create(engine::GameObject* parent, std::string name, engine::Vector2 size);

  engine::ListenerEvent<> ClickEvent;
  engine::Handle<engine::GameObject> blockerIcon;
  // Empty: the navigation components found on its own object, in order
  // (when it wakes, and again at a lock or unlock, so that a builder may add
  // them after creating the blocker).
  engine::Handle<INavigationClick> navToPageComponent;
  engine::Handle<INavigationClick> navToRivalsComponent;
  bool isNotBlockOthers = false;

  void LockButton();
  void UnlockButton();
  bool IsLocked() const { return isLocked_; }

  void OnPointerClick(engine::PointerEventData* eventData) override;

 protected:
  void Awake() override;
  void OnDestroy() override { ClickEvent.RemoveAllListeners(); }

 private:
  void FindNavigation();
  void SetLocked(bool locked);

  bool isLocked_ = false;
};

}  // namespace Tamvire::Game::Views::Components

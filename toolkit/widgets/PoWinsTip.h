#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/tween/Tween.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/RectTransform.h"

namespace Tamvire::Game::Views::Components {

// A tip bubble shown on a tap: it grows in, stays three seconds and shrinks
// away; a tap while it is shown shrinks it away at once.
class PoWinsTip : public engine::Component, public engine::IPointerClickHandler {
 public:
  static constexpr float kScaleTime = 0.3f;
  static constexpr float kShowTime = 3.0f;

  // Field as the layouts set it.
  engine::Handle<engine::RectTransform> _tip;

  bool Shown() const { return _shown; }

  void OnPointerClick(engine::PointerEventData* eventData) override;

 protected:
  void OnDisable() override;

 private:
  void Hidden();

  bool _shown = false;
  engine::TweenPtr _sequence;
};

}  // namespace Tamvire::Game::Views::Components

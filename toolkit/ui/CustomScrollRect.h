#pragma once

#include <optional>

#include "engine/ui/EventHandlers.h"
#include "engine/ui/ScrollRect.h"

namespace ZRTools::UI {

// The standard scroll view with a switch that stops it: while disableDrag is
// set it takes no pointer input and does not move by itself (no inertia,
// spring or value change). It remembers the pointer data of the last enter.
class CustomScrollRect : public engine::ScrollRect,
                         public engine::IPointerEnterHandler,
                         public engine::IPointerExitHandler {
 public:
  bool disableDrag = false;
  std::optional<engine::PointerEventData> pointerData;

  void OnPointerEnter(engine::PointerEventData& eventData) override { pointerData = eventData; }
  void OnPointerExit(engine::PointerEventData&) override {}

 protected:
  void LateUpdate() override {
    if (!disableDrag) ScrollRect::LateUpdate();
  }
  bool AcceptsPointerInput() const override { return !disableDrag; }
};

}  // namespace ZRTools::UI

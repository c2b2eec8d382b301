#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/EventHandlers.h"

namespace ZRTools::Helpers {

// Passes the pointer clicks of its object (a child graphic) on to `button`
// while it is enabled.
class PointerClickHelper : public engine::Component, public engine::IPointerClickHandler {
 public:
  engine::Handle<engine::IPointerClickHandler> button;

  bool Enabled() const { return enabled_; }
  void Enabled(bool value) { enabled_ = value; }

  void OnPointerClick(engine::PointerEventData* eventData) override;

 private:
  bool enabled_ = true;
};

}  // namespace ZRTools::Helpers

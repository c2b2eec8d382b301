#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Sprite.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

class StarsDropDown;

// One row of a StarsDropDown's list: its level drawn as coloured stars. A
// click on the row chooses its level.
class StarsDropDownItem : public engine::Component, public engine::IPointerClickHandler {
 public:
  // Fields as the row template sets them.
  std::vector<engine::Handle<engine::Image>> _stars;
  std::shared_ptr<const engine::Sprite> _starGen;
  std::shared_ptr<const engine::Sprite> _starExc;
  engine::Handle<engine::Label> _label;

  // Takes the row's level and list and draws its stars.
  void Set(int level, StarsDropDown* parent, bool isExcellence);
  int Value() const { return _val; }

  void OnPointerClick(engine::PointerEventData* eventData) override;

 private:
  engine::Handle<StarsDropDown> _parent;
  int _val = 0;
};

#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Label.h"

class LevelDropDown;

// One row of a LevelDropDown's list. A click on the row chooses its level.
class LevelDropDownItem : public engine::Component, public engine::IPointerClickHandler {
 public:
  // Field as the row template sets it.
  engine::Handle<engine::Label> _value;

  // Takes the row's level, its list and the text it shows.
  void Set(int level, LevelDropDown* parent, std::string text);
  int Value() const { return _val; }

  void OnPointerClick(engine::PointerEventData* eventData) override;

 private:
  engine::Handle<LevelDropDown> _parent;
  int _val = 0;
};

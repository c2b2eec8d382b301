/*
 * Remembers the level and list given by Set and reports that level to the list on a click; once
 * the list is gone, clicks do nothing.
 */
#include "toolkit/widgets/LevelDropDownItem.h"

#include <utility>

#include "toolkit/widgets/LevelDropDown.h"

void LevelDropDownItem::Set(int level, LevelDropDown* parent, std::string text) {
  _val = level;
  _parent = parent;
  if (engine::Label* label = _value.Get()) label->text(std::move(text));
}

void LevelDropDownItem::OnPointerClick(engine::PointerEventData* /*eventData*/) {
  if (LevelDropDown* parent = _parent.Get()) parent->Selected(_val);
}

/*
 * Keeps a row's level and its list, draws the row through the list's shared star rule and reports
 * clicks back to the list.
 */
#include "toolkit/widgets/StarsDropDownItem.h"

#include "toolkit/widgets/StarsDropDown.h"

void StarsDropDownItem::Set(int level, StarsDropDown* parent, bool isExcellence) {
  _val = level;
  _parent = parent;
  StarsDropDown::DrawStars(level, isExcellence, {_stars, _starGen, _starExc, _label});
}

void StarsDropDownItem::OnPointerClick(engine::PointerEventData* /*eventData*/) {
  if (StarsDropDown* parent = _parent.Get()) parent->Selected(_val);
}

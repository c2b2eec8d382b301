/*
 * Ties one toggle to a list of pages. The panel asks CheckPage whether a page belongs here and
 * switches the toggle on through Select, while a tap goes the other way, to the panel. Calls on
 * the toggle do nothing when its handle is empty.
 */
#include "home/footer/FooterNavButton.h"

#include <algorithm>

#include "home/footer/FooterPanel.h"

namespace Tamvire::Game::Views {

void FooterNavButton::Start() {
  // A toggle assigned beforehand is kept; the lookup is only the fallback.
  if (!toggle) toggle = gameObject().GetComponent<engine::Toggle>();
}

bool FooterNavButton::CheckPage(NavigationPageTypes page) const {
  return std::find(pageTypesAffect.begin(), pageTypesAffect.end(), page) != pageTypesAffect.end();
}

void FooterNavButton::Select() {
  if (engine::Toggle* t = toggle.Get()) t->isOn(true);
}

void FooterNavButton::Deselect() {
  if (engine::Toggle* t = toggle.Get()) t->isOn(false);
}

void FooterNavButton::Lock() {
  if (engine::Toggle* t = toggle.Get()) t->interactable(false);
}

void FooterNavButton::Unlock() {
  if (engine::Toggle* t = toggle.Get()) t->interactable(true);
}

void FooterNavButton::OnPointerClick(engine::PointerEventData*) {
  FooterPanel* panel = footerPanel.Get();
  if (panel == nullptr || pageTypesAffect.empty()) return;
  panel->OnFooterButtonClickHandler(pageTypesAffect.front());
}

}  // namespace Tamvire::Game::Views

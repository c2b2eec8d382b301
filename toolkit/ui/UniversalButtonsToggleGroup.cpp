/*
 * Listens to the toggle buttons in its list and, after each click, leaves selected only the
 * clicked button and those sharing its identifier.
 */
#include "toolkit/ui/UniversalButtonsToggleGroup.h"

namespace ZRTools::UIComponents {

void UniversalButtonsToggleGroup::Start() {
  for (const auto& handle : buttons) {
    UI::UniversalButton* button = handle.Get();
    // Subscription happens once, here, so a button added to the list later is not listened to.
    if (button != nullptr && button->IsToggle())
      button->OnCustomClick().AddListener(engine::MakeDelegate(this, &UniversalButtonsToggleGroup::OnButtonClicked));
  }
}

void UniversalButtonsToggleGroup::OnButtonClicked(UI::UniversalButton* clicked) {
  // The button has flipped itself already; a click on the selected one turns it back on.
  if (!clicked->Selected()) clicked->Selected(true);
  for (const auto& handle : buttons) {
    UI::UniversalButton* button = handle.Get();
    // With identifiers a, a and b, a click on the first a deselects only b. Selected raises no
    // event, so this handler is not entered again.
    if (button != nullptr && button != clicked && button->GetId() != clicked->GetId()) button->Selected(false);
  }
  OnItemSelected.Invoke(clicked);
}

void UniversalButtonsToggleGroup::SelectButton(const std::string& id) {
  for (const auto& handle : buttons) {
    // An identifier that no button has deselects them all.
    if (UI::UniversalButton* button = handle.Get()) button->Selected(button->GetId() == id);
  }
}

}  // namespace ZRTools::UIComponents

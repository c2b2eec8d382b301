#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "toolkit/ui/UniversalButton.h"

namespace ZRTools::UIComponents {

// Makes its toggle buttons a radio group: a click selects the clicked button
// (a click on the selected one keeps it), deselects every other button with
// a different identifier, and raises OnItemSelected with the clicked button.
class UniversalButtonsToggleGroup : public engine::Component {
 public:
  std::vector<engine::Handle<UI::UniversalButton>> buttons;
  UI::UniversalButtonEvent OnItemSelected;

  // Selects every button whose identifier is `id` and deselects the others,
  // raising nothing.
  void SelectButton(const std::string& id);

 protected:
  void Start() override;

 private:
  void OnButtonClicked(UI::UniversalButton* clicked);
};

}  // namespace ZRTools::UIComponents

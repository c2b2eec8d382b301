#pragma once

#include "engine/core/Handle.h"
#include "shell/popups/BasePopup.h"
#include "toolkit/ui/UniversalButtonsToggleGroup.h"

namespace Tamvire::Game::Account {

// The language selector: one toggle button per supported language, its id
// the language's name in lower case ("en", "ru"). The current language is
// selected when the popup starts; selecting another makes it the current
// language (the locale manager stores it and tells the interface).
class LanguageSelectorPopup : public Popups::BasePopup {
 public:
  engine::Handle<ZRTools::UIComponents::UniversalButtonsToggleGroup> toggleGroup;

 protected:
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnItemSelected(ZRTools::UI::UniversalButton* button);
};

}  // namespace Tamvire::Game::Account

/*
 * Keeps the toggle group and the current locale in step. Start marks the button of the current
 * language, and while the popup is enabled a selection is translated back into a locale and set on
 * the locale manager.
 */
#include "account/popups/LanguageSelectorPopup.h"

#include <string>

#include "engine/events/Delegate.h"
#include "engine/log/Log.h"
#include "engine/text/TextCase.h"
#include "toolkit/locale/LocaleManager.h"

namespace Tamvire::Game::Account {

namespace {

using ZRTools::Localization::LocaleManager;

}  // namespace

void LanguageSelectorPopup::Start() {
  if (_basePopupControls.noButton) _basePopupControls.noButton->onClick().AddListener([this] { HidePopup(); });
  if (toggleGroup) {
    const auto current = LocaleManager::Instance().CurrentLocaleType();
    toggleGroup->SelectButton(engine::TextCase::ToLowerInvariant(ZRTools::Localization::ToString(current)));
  }
}

void LanguageSelectorPopup::OnEnable() {
  if (toggleGroup) toggleGroup->OnItemSelected.AddListener(engine::MakeDelegate(this, &LanguageSelectorPopup::OnItemSelected));
}

void LanguageSelectorPopup::OnDisable() {
  if (toggleGroup) {
    // Removal needs the same object and method as in OnEnable; a lambda could not be named again
    // here.
    toggleGroup->OnItemSelected.RemoveListener(engine::MakeDelegate(this, &LanguageSelectorPopup::OnItemSelected));
  }
}

void LanguageSelectorPopup::OnItemSelected(ZRTools::UI::UniversalButton* button) {
  if (button == nullptr) return;
  // Button ids are lower case and locale names upper case: "en" becomes "EN". An id without a
  // locale is logged and the language stays unchanged.
  const std::string name = engine::TextCase::ToUpperInvariant(button->GetId());
  const auto type = ZRTools::Localization::LocaleTypeFromName(name);
  if (!type) {
    engine::Log::Warning("LanguageSelectorPopup: no language \"{}\"", name);
    return;
  }
  LocaleManager::Instance().CurrentLocaleType(*type);
}

}  // namespace Tamvire::Game::Account

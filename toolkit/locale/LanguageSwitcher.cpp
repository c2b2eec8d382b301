/*
 * Mirrors the manager's current language in a field, from Awake, which subscribes CopyCurrent,
 * until OnDestroy, which removes it.
 */
#include "toolkit/locale/LanguageSwitcher.h"

#include "engine/core/GameObject.h"
#include "toolkit/locale/LocaleManager.h"

namespace ZRTools::Helpers {

using Localization::LocaleManager;

void LanguageSwitcher::Awake() {
  LocaleManager::Instance().LanguageChanged.Add(
      engine::Delegate<void()>(this, &LanguageSwitcher::CopyCurrent));
  CopyCurrent();
}

void LanguageSwitcher::Start() { engine::Destroy(this); }

void LanguageSwitcher::OnDestroy() {
  // The event belongs to the manager and can outlive this component, so a delegate left behind
  // would call a destroyed object.
  LocaleManager::Instance().LanguageChanged.Remove(
      engine::Delegate<void()>(this, &LanguageSwitcher::CopyCurrent));
}

void LanguageSwitcher::Locale(Localization::LocaleType value) {
  locale = value;
  // The manager may settle on another language; its change event then runs CopyCurrent, which
  // corrects the field.
  LocaleManager::Instance().CurrentLocaleType(value);
}

void LanguageSwitcher::CopyCurrent() { locale = LocaleManager::Instance().CurrentLocaleType(); }

}  // namespace ZRTools::Helpers

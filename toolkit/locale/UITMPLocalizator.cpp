#include "toolkit/locale/UITMPLocalizator.h"

#include "engine/core/GameObject.h"
#include "engine/text/TextCase.h"
#include "toolkit/locale/LocaleManager.h"

namespace ZRTools::Helpers {

using Localization::LocaleManager;

void UITMPLocalizator::Awake() {
  textField = GetComponent<engine::Label>();
  Refresh();
}

void UITMPLocalizator::OnEnable() {
  LocaleManager::Instance().LanguageChanged.Add(engine::Delegate<void()>(this, &UITMPLocalizator::Refresh));
  Refresh();
}

void UITMPLocalizator::OnDisable() {
  LocaleManager::Instance().LanguageChanged.Remove(
      engine::Delegate<void()>(this, &UITMPLocalizator::Refresh));
}

void UITMPLocalizator::SetLocaleKeys(bool upperCase, std::string key) {
  allCapital = upperCase;
  locale_key = std::move(key);
  Refresh();
}

void UITMPLocalizator::Refresh() {
  engine::Label* label = textField.Get();
  if (label == nullptr) return;
  std::string text = LocaleManager::Instance().GetText(locale_key);
  if (allCapital) text = engine::TextCase::ToUpper(text);
  if (!postfix.empty()) text += postfix;
  if (!prefix.empty()) text = prefix + text;
  label->text(std::move(text));
}

}  // namespace ZRTools::Helpers

#include "toolkit/locale/UITextLocalizator.h"

#include "engine/core/GameObject.h"
#include "engine/text/FormatArg.h"
#include "engine/text/TextCase.h"
#include "engine/text/Utf8.h"
#include "toolkit/locale/LocaleManager.h"

namespace ZRTools::Helpers {

using Localization::LocaleManager;

void UITextLocalizator::Awake() {
  textField = GetComponent<engine::Label>();
  Refresh();
}

void UITextLocalizator::OnEnable() {
  LocaleManager::Instance().LanguageChanged.Add(engine::Delegate<void()>(this, &UITextLocalizator::Refresh));
  Refresh();
}

void UITextLocalizator::OnDisable() {
  LocaleManager::Instance().LanguageChanged.Remove(
      engine::Delegate<void()>(this, &UITextLocalizator::Refresh));
}

void UITextLocalizator::Args(std::optional<std::vector<std::string>> value) {
  args = std::move(value);
  Refresh();
}

void UITextLocalizator::SetLocaleKeys(bool upperCase, std::string key1, std::string key2, std::string key3,
                                      std::string key4) {
  allCapital = upperCase;
  locale_key = std::move(key1);
  locale_key2 = std::move(key2);
  locale_key3 = std::move(key3);
  locale_key4 = std::move(key4);
  Refresh();
}

void UITextLocalizator::SetPostfixStr(std::string value) {
  postfixStr = std::move(value);
  Refresh();
}

void UITextLocalizator::Refresh() {
  engine::Label* label = textField.Get();
  if (label == nullptr) return;
  // Absent arguments become one entry that formats as nothing.
  if (!args) args.emplace(1);
  const std::vector<engine::FormatArg> formatArgs(args->begin(), args->end());

  const auto& locale = LocaleManager::Instance();
  std::string text = locale.GetText(locale_key, formatArgs);
  for (const std::string* key : {&locale_key2, &locale_key3, &locale_key4}) {
    if (!key->empty()) text += " " + locale.GetText(*key, formatArgs);
  }
  if (allCapital) text = engine::TextCase::ToUpper(text);
  if (postfix == U'0') postfix = 0;
  if (prefix == U'0') prefix = 0;
  if (!postfixStr.empty()) text += postfixStr;
  if (postfix != 0) engine::Utf8::Append(text, postfix);
  if (prefix != 0) {
    std::string front;
    engine::Utf8::Append(front, prefix);
    text = front + text;
  }
  label->text(std::move(text));
}

}  // namespace ZRTools::Helpers

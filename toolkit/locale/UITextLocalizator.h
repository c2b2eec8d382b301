#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Label.h"

namespace ZRTools::Helpers {

// Fills the label on its object with the texts of up to four keys, formatted
// with `args`, and refreshes it on every language change while enabled.
class UITextLocalizator : public engine::Component {
 public:
  // Fields as the layouts set them.
  std::string locale_key;
  std::string locale_key2;
  std::string locale_key3;
  std::string locale_key4;
  // Absent means one absent argument (a "{0}" then formats as nothing).
  std::optional<std::vector<std::string>> args;
  // A character put after or before the text; 0 is none, and '0' means none
  // too and is cleared at the next refresh.
  char32_t postfix = 0;
  char32_t prefix = 0;
  std::string postfixStr;
  bool allCapital = false;
  engine::Handle<engine::Label> textField;

  const std::string& LocaleKey() const { return locale_key; }
  const std::optional<std::vector<std::string>>& Args() const { return args; }
  void Args(std::optional<std::vector<std::string>> value);
  void SetLocaleKeys(bool upperCase, std::string key1, std::string key2 = {}, std::string key3 = {},
                     std::string key4 = {});
  void SetPostfixStr(std::string value);

  // Shows the current texts on the label (nothing without a label).
  void Refresh();

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace ZRTools::Helpers

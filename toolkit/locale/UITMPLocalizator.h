#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Label.h"

namespace ZRTools::Helpers {

// Fills the rich-text label on its object with the text of one key and
// refreshes it on every language change while enabled.
class UITMPLocalizator : public engine::Component {
 public:
  std::string locale_key;
  std::string postfix;
  std::string prefix;
  bool allCapital = false;
  engine::Handle<engine::Label> textField;

  void SetLocaleKeys(bool upperCase, std::string key);
  // Shows the current text on the label (nothing without a label).
  void Refresh();

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace ZRTools::Helpers

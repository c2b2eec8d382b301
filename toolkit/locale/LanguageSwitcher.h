#pragma once

#include "engine/core/Component.h"
#include "toolkit/locale/LocaleType.h"

namespace ZRTools::Helpers {

// An authoring aid: shows the current language in `locale` and switches the
// language when `locale` is edited. It has no part in a running game and
// removes itself at start.
class LanguageSwitcher : public engine::Component {
 public:
  Localization::LocaleType locale = Localization::LocaleType::EN;

  // The edit of the field: sets the current language.
  void Locale(Localization::LocaleType value);

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  void CopyCurrent();
};

}  // namespace ZRTools::Helpers

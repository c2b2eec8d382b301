/*
 * Resolves an object's name and description through the locale manager and picks its preview image
 * from one shared list. The three preview getters differ only in how they choose the index; a
 * common helper does the bounds check.
 */
#include "shell/settings/BaseGameObjectSettingsInfo.h"

#include "shell/settings/UISettings.h"
#include "toolkit/locale/LocaleManager.h"

namespace Tamvire::Game::Settings {

namespace {

BaseGameObjectSettingsInfo::Image At(const std::vector<BaseGameObjectSettingsInfo::Image>& images, int index) {
  // With three images, index 3 or -1 gives null, as does any index on an empty list, so callers
  // must handle null.
  if (index < 0 || static_cast<std::size_t>(index) >= images.size()) return nullptr;
  return images[static_cast<std::size_t>(index)];
}

}  // namespace

std::string BaseGameObjectSettingsInfo::GetName() const {
  return ZRTools::Localization::LocaleManager::Instance().GetText(_nameLocalKey);
}

std::string BaseGameObjectSettingsInfo::GetDescription() const {
  return ZRTools::Localization::LocaleManager::Instance().GetText(descriptionLocaleKey);
}

BaseGameObjectSettingsInfo::Image BaseGameObjectSettingsInfo::GetPreview() const { return At(_previews, 0); }

BaseGameObjectSettingsInfo::Image BaseGameObjectSettingsInfo::GetPreview(int level, int maxLevel) const {
  // The building state for this level is used directly as the list index, so the order of
  // _previews has to follow those states.
  return At(_previews, UISettings::GetBuildingState(level, maxLevel));
}

BaseGameObjectSettingsInfo::Image BaseGameObjectSettingsInfo::GetEquipmentPreview(int setNum) const {
  return At(_previews, setNum);
}

}  // namespace Tamvire::Game::Settings

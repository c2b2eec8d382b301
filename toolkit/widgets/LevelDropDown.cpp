/*
 * Builds one row per level and keeps the chosen level in stored form, applying the offset only
 * when LevelText makes a text. A row's click comes back through Selected.
 */
#include "toolkit/widgets/LevelDropDown.h"

#include "engine/core/GameObject.h"
#include "toolkit/locale/LocaleManager.h"
#include "toolkit/widgets/LevelDropDownItem.h"

void LevelDropDown::Awake() {
  if (_headerButton) {
    _headerButton->onClick().AddListener(engine::Delegate<void()>(this, &LevelDropDown::OnHeaderClick));
  }
}

void LevelDropDown::CreateList(int min, int max) {
  if (_isCreated) return;
  _min = min;
  if (engine::RectTransform* content = _content.Get()) {
    for (engine::GameObject* row : content->gameObject().Children()) engine::Destroy(row);
    // Both ends are included, so 11 to 15 makes five rows; a max below min makes none, though min
    // is still chosen.
    for (int level = min; level <= max; ++level) {
      engine::Handle<engine::GameObject> copy = engine::Instantiate(_itemPrefab, &content->gameObject());
      if (!copy) break;
      copy->SetActive(true);
      if (auto* item = copy->GetComponent<LevelDropDownItem>()) item->Set(level, this, LevelText(level));
    }
  }
  // Set directly, because Selected(min) would raise the event and close the list.
  _selected = min;
  if (_curValue) _curValue->text(LevelText(_selected));
  _isCreated = true;
}

void LevelDropDown::Selected(int value) {
  _selected = value;
  if (_curValue) _curValue->text(LevelText(_selected));
  if (_contentGo) _contentGo->SetActive(false);
  // Raised after the level is stored and the list closed, so listeners see the finished state.
  SelectedChanged.Invoke(value);
}

void LevelDropDown::OnHeaderClick() {
  if (_contentGo) _contentGo->SetActive(!_contentGo->activeSelf());
}

std::string LevelDropDown::LevelText(int level) const {
  return ZRTools::Localization::LocaleManager::Instance().GetText(kLevelKey, {level - _levelSubtract.value_or(0)});
}

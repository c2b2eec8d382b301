/*
 * Builds a tab bar from the provider list and lets callers address its tabs by number. Build
 * clears the holder and copies a template for each entry, choosing a spacer, a label-only tab or a
 * real tab. Only real tabs enter _childs, and the later calls find them there by object name. A
 * number is the entry's place in the provider list counted from 1, so entries of the other two
 * kinds use up numbers without answering to them.
 */
#include "shell/navigation/InnerPageNavigation.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/text/TextCase.h"
#include "engine/ui/Label.h"
#include "shell/navigation/NavigateToPage.h"
#include "toolkit/locale/LocaleManager.h"
#include "toolkit/locale/UITextLocalizator.h"

namespace Tamvire::Game::Navigation {

namespace {

// A copy of `templ` as the holder's last child; null (with a warning) when
// the scene left the template out or it is unknown.
engine::GameObject* AddCopy(engine::RectTransform& holder, const engine::Template& templ, const char* what) {
  if (templ.empty()) {
    engine::Log::Warning("InnerPageNavigation {0}: no {1} template", holder.gameObject().name(), what);
    return nullptr;
  }
  engine::Handle<engine::GameObject> copy = engine::Instantiate(templ, &holder.gameObject());
  if (!copy) return nullptr;
  copy->localScale(engine::Vector3::one());
  return copy.Get();
}

}  // namespace

void InnerPageNavigation::Awake() {
  group_ = GetComponent<engine::ToggleGroup>();
  holder_ = GetComponent<engine::RectTransform>();
  Build();
}

// Destruction is immediate, so Build starts from an empty holder and old tabs do not stand beside
// new ones of the same name.
void InnerPageNavigation::Clear() {
  for (const auto& handle : _childs) {
    engine::Toggle* tab = handle.Get();
    if (tab == nullptr) continue;
    // Listeners go before the tab leaves its group, so no change on the way out reaches them.
    tab->onValueChanged().RemoveAllListeners();
    tab->group(nullptr);
    engine::DestroyImmediate(&tab->gameObject());
  }
  _childs.clear();
  if (engine::RectTransform* rect = holder_.Get()) {
    // Takes what _childs does not list: spacers, label-only tabs and whatever else sits in the
    // holder.
    for (engine::GameObject* child : rect->gameObject().Children()) {
      if (!child->IsDestroyed()) engine::DestroyImmediate(child);
    }
  }
}

void InnerPageNavigation::Build() {
  Clear();
  if (holder_.Get() == nullptr) {
    engine::Log::Warning("InnerPageNavigation {0}: no rectangle to hold the tabs", name());
    return;
  }
  for (std::size_t i = 0; i < provider.size(); ++i) {
    const InnerPageButtonData& entry = provider[i];
    if (entry.localeLabel.empty()) {
      AddSpacer();
    } else if (entry.gotoPage == NavigationPageTypes::None) {
      AddLabelOnly(entry);
    } else {
      // For a tab, a spacer and a tab the names are button_1 and button_3; Tab(2) then returns
      // null.
      AddTab(entry, static_cast<int>(i) + 1);
    }
  }
}

void InnerPageNavigation::AddSpacer() {
  if (engine::GameObject* spacer = AddCopy(*holder_, spacerPrefab, "spacer")) spacer->name("spacer");
}

void InnerPageNavigation::AddLabelOnly(const InnerPageButtonData& entry) {
  if (engine::GameObject* tab = AddCopy(*holder_, fakeButtonPrefab, "label-only tab")) {
    ShowLocaleLabel(*tab, entry.localeLabel);
  }
}

void InnerPageNavigation::AddTab(const InnerPageButtonData& entry, int number) {
  engine::GameObject* object = AddCopy(*holder_, toggleButtonPrefab, "tab");
  if (object == nullptr) return;
  object->name("button_" + std::to_string(number));
  auto* tab = object->GetComponent<engine::Toggle>();
  if (tab == nullptr) {
    engine::Log::Warning("InnerPageNavigation {0}: the tab template has no toggle", name());
    engine::DestroyImmediate(object);
    return;
  }
  if (engine::ToggleGroup* g = group_.Get()) {
    g->RegisterToggle(tab);
    tab->group(g);
  }
  // Set after joining the group, so the group is in place when the tab turns on.
  if (entry.isSelected) tab->isOn(true);
  // The link has neither a button nor a toggle, so the tab's own click
  // navigates; the toggle's value changes (SelectButton) do not.
  auto* link = object->GetComponent<NavigateToPage>();
  if (link == nullptr) {
    link = object->AddComponent<NavigateToPage>();
  } else {
    link->enabled(false);
    link->button = nullptr;
    link->toggle = nullptr;
    link->enabled(true);
  }
  link->SetPage(entry.gotoPage);
  ShowLocaleLabel(*object, entry.localeLabel);
  _childs.emplace_back(tab);
}

void InnerPageNavigation::ShowLocaleLabel(engine::GameObject& object, std::string_view key) {
  // Inactive children are searched too, so a label that is hidden at first still gets its text.
  auto* label = object.GetComponentInChildren<engine::Label>(true);
  if (label == nullptr) return;
  // A localiser on the label would put its own key back on every enable;
  // given the tab's key it also follows language changes.
  if (auto* localizer = label->gameObject().GetComponent<ZRTools::Helpers::UITextLocalizator>()) {
    localizer->textField = label;
    localizer->SetLocaleKeys(true, std::string(key));
    return;
  }
  // Without a localiser the text is set once and stays in the current language until the bar is
  // built again.
  label->text(engine::TextCase::ToUpper(ZRTools::Localization::LocaleManager::Instance().GetText(key)));
}

engine::Toggle* InnerPageNavigation::Tab(int number) const {
  const std::string wanted = "button_" + std::to_string(number);
  for (const auto& handle : _childs) {
    if (engine::Toggle* tab = handle.Get(); tab != nullptr && tab->gameObject().name() == wanted) return tab;
  }
  return nullptr;
}

// A tab in the other state is switched directly. Otherwise, as when the bar is not built yet, the
// value goes into the provider entry, which the next Build reads. Numbers outside 1 to the list's
// size are ignored.
void InnerPageNavigation::SelectButton(int number, bool value) {
  engine::Toggle* tab = Tab(number);
  if (tab != nullptr && tab->isOn() != value) {
    tab->isOn(value);
    return;
  }
  if (number >= 1 && static_cast<std::size_t>(number) <= provider.size()) provider[number - 1].isSelected = value;
}

void InnerPageNavigation::ShowButton(int number, bool value) {
  // A hidden tab stays in _childs, so the same number can show it again.
  if (engine::Toggle* tab = Tab(number)) tab->gameObject().SetActive(value);
}

// The link answers clicks by itself, so blocking the toggle alone would still let the tab
// navigate.
void InnerPageNavigation::SetTabInteractable(engine::Toggle& tab, bool value) {
  tab.interactable(value);
  if (auto* link = tab.gameObject().GetComponent<NavigateToPage>()) link->enabled(value);
}

void InnerPageNavigation::EnableButton(int number, bool value) {
  if (engine::Toggle* tab = Tab(number)) SetTabInteractable(*tab, value);
}

void InnerPageNavigation::EnableIndicator(int number, bool value) {
  engine::Toggle* tab = Tab(number);
  if (tab == nullptr) return;
  if (engine::GameObject* indicator = tab->gameObject().Find("HBox/Indicator")) indicator->SetActive(value);
}

// No earlier state is remembered: unlocking makes every tab usable, including one that
// EnableButton had turned off.
void InnerPageNavigation::LockNavButtons(bool lockValue) {
  for (const auto& handle : _childs) {
    if (engine::Toggle* tab = handle.Get()) SetTabInteractable(*tab, !lockValue);
  }
}

}  // namespace Tamvire::Game::Navigation

#pragma once

#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Template.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "shell/navigation/InnerPageButtonData.h"

namespace Tamvire::Game::Navigation {

// A tab bar inside a page. It builds its tabs when it wakes, one per entry
// of `provider`: a spacer for an empty label, a label-only tab for an entry
// without a page, otherwise a toggle of the bar's group that navigates to
// its page when tapped. Tabs are addressed by their 1-based position in
// `provider`; a real tab's object is named "button_" + that number.
class InnerPageNavigation : public engine::Component {
 public:
  engine::Template toggleButtonPrefab;
  engine::Template fakeButtonPrefab;
  engine::Template spacerPrefab;
  std::vector<InnerPageButtonData> provider;

  // Switches a tab on or off without navigating. Without such a tab, or when
  // it is already in that state, the entry's `isSelected` is set instead,
  // which matters for a later build.
  void SelectButton(int number, bool value);
  void ShowButton(int number, bool value);
  // A tab that is not interactive neither toggles nor navigates.
  void EnableButton(int number, bool value);
  // Shows or hides the badge "HBox/Indicator" of the tab, when it has one.
  void EnableIndicator(int number, bool value);
  // Makes every real tab non-interactive (true) or interactive (false).
  void LockNavButtons(bool lockValue);

  engine::ToggleGroup* group() const { return group_.Get(); }
  engine::RectTransform* holder() const { return holder_.Get(); }
  // The real tabs, in build order.
  const std::vector<engine::Handle<engine::Toggle>>& Childs() const { return _childs; }

 protected:
  void Awake() override;

 private:
  void Clear();
  void Build();
  void AddSpacer();
  void AddLabelOnly(const InnerPageButtonData& entry);
  void AddTab(const InnerPageButtonData& entry, int number);
  void SetTabInteractable(engine::Toggle& tab, bool value);
  engine::Toggle* Tab(int number) const;
  // Gives the label under `object` the key's text in upper case.
  static void ShowLocaleLabel(engine::GameObject& object, std::string_view key);

  engine::Handle<engine::ToggleGroup> group_;
  engine::Handle<engine::RectTransform> holder_;
  std::vector<engine::Handle<engine::Toggle>> _childs;
};

}  // namespace Tamvire::Game::Navigation

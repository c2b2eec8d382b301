/*
 * Builds the bottom tab bar as a template whose builder runs on the object it is given.
 * BuildTabBar fixes the bar to the bottom edge, then walks Slots from left to right, so the array
 * alone decides order and width. A filled slot becomes a button with a navigation link; an empty
 * one becomes a bare spacer.
 */
#include "shell/pages/MainTabBar.h"

#include <string>

#include "data/json/EnumTable.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ToggleGroup.h"
#include "shell/navigation/NavigateToPage.h"
#include "shell/pages/PageWidgets.h"
#include "shell/pages/PagesStyle.h"

namespace Tamvire::Game::Views::Pages {

namespace {

using Style = PagesStyle;

// Places a slot's object in its quarter of the bar, inset on every side.
void PlaceInSlot(engine::RectTransform& rect, std::size_t slot) {
  // The width follows from the slot count: four slots give 0.25, so slot 2 spans 0.5 to 0.75 of
  // the bar.
  const float width = 1.0f / static_cast<float>(MainTabBar::Slots.size());
  rect.anchorMin({width * static_cast<float>(slot), 0});
  rect.anchorMax({width * static_cast<float>(slot + 1), 1});
  rect.offsetMin({Style::TabInset, Style::TabInset});
  rect.offsetMax({-Style::TabInset, -Style::TabInset});
}

void BuildTabBar(engine::GameObject& root) {
  auto* rect = root.AddComponent<engine::RectTransform>();
  rect->anchorMin({0, 0});
  rect->anchorMax({1, 0});
  rect->pivot({0.5f, 0});
  rect->sizeDelta({0, Style::TabBarHeight});
  rect->anchoredPosition({0, 0});
  PageWidgets::AddBackground(root, Style::TabBarBackground);

  for (std::size_t slot = 0; slot < MainTabBar::Slots.size(); ++slot) {
    const auto page = MainTabBar::Slots[slot];
    if (!page) {
      // The spacer draws nothing; slot indexes alone keep the later tabs in place.
      PlaceInSlot(*engine::RectTransform::Create("Spacer", &root), slot);
      continue;
    }
    const std::string name = data::json::EnumToString(*page);
    engine::Button* button =
        PageWidgets::AddButton(root, name + "Tab", name, Style::TabFontSize, Style::TabColor, Style::TabTextColor);
    PlaceInSlot(*engine::RectTransform::Of(&button->gameObject()), slot);
    auto* link = button->gameObject().AddComponent<Navigation::NavigateToPage>();
    // The link gets its button before SetPage is called.
    link->button = button;
    link->SetPage(*page);
  }
}

}  // namespace

void MainTabBar::Register() {
  // An existing template is kept, so a second call changes nothing.
  if (!engine::Resources::HasTemplate(TemplateName)) {
    engine::Resources::RegisterTemplate(std::string(TemplateName), BuildTabBar);
  }
}

}  // namespace Tamvire::Game::Views::Pages

/*
 * Builds the footer's object tree in code: a strip along the bottom edge with a toggle group and a
 * FooterPanel, and one tab for each entry of Sections. A tab gets its background, selection mark,
 * label and toggle, then a FooterNavButton that joins the panel's list. Register publishes the
 * builder as a resource template. The link from a button back to the panel is left for
 * FooterPanel::Start.
 */
#include "home/footer/FooterTemplate.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "home/footer/FooterPanel.h"
#include "shell/navigation/NavigateToPage.h"
#include "shell/pages/MainTabBar.h"
#include "shell/pages/PageWidgets.h"
#include "shell/pages/PagesStyle.h"

namespace Tamvire::Game::Views {

namespace {

using Pages::PageWidgets;
using Style = Pages::PagesStyle;

constexpr engine::Color kSelectedColor{0.30f, 0.55f, 0.85f, 1};
constexpr float kIconSize = 40;

// The reward flights land what has no counter on the home tab, which they
// find through a link to Home. The link sits on an icon that takes no
// pointer, so only the footer toggle navigates.
void AddHomeIcon(engine::GameObject& tab) {
  engine::RectTransform* icon = engine::RectTransform::Create("Icon", &tab);
  icon->anchorMin({0.5f, 0.5f});
  icon->anchorMax({0.5f, 0.5f});
  icon->sizeDelta({kIconSize, kIconSize});
  // The icon is anchored to the tab's centre and then lifted by the label's font size.
  icon->anchoredPosition({0, Style::TabFontSize});
  auto* image = icon->gameObject().AddComponent<engine::Image>();
  image->color(Style::TabTextColor);
  image->raycastTarget(false);
  icon->gameObject().AddComponent<Navigation::NavigateToPage>()->SetPage(NavigationPageTypes::Home);
}

void BuildFooter(engine::GameObject& root) {
  auto* rect = root.AddComponent<engine::RectTransform>();
  // Both anchors at y 0 pin the strip to the parent's bottom edge across its full width, so the 0
  // in sizeDelta adds no width and the second value is the height itself.
  rect->anchorMin({0, 0});
  rect->anchorMax({1, 0});
  rect->pivot({0.5f, 0});
  rect->sizeDelta({0, Style::TabBarHeight});
  rect->anchoredPosition({0, 0});
  PageWidgets::AddBackground(root, Style::TabBarBackground);
  auto* group = root.AddComponent<engine::ToggleGroup>();
  auto* panel = root.AddComponent<FooterPanel>();
  panel->_navButtonsToggleGroup = group;

  const auto sections = FooterTemplate::Sections();
  // Tabs share the width equally: four sections give 0.25, so slot 1 spans 0.25 to 0.5. The
  // division relies on Sections not being empty.
  const float width = 1.0f / static_cast<float>(sections.size());
  for (std::size_t slot = 0; slot < sections.size(); ++slot) {
    const auto& section = sections[slot];
    engine::RectTransform* tab = engine::RectTransform::Create(std::string(section.name), &root);
    tab->anchorMin({width * static_cast<float>(slot), 0});
    tab->anchorMax({width * static_cast<float>(slot + 1), 1});
    tab->offsetMin({Style::TabInset, Style::TabInset});
    tab->offsetMax({-Style::TabInset, -Style::TabInset});
    engine::Image* background = PageWidgets::AddBackground(tab->gameObject(), Style::TabColor);
    engine::RectTransform* mark = engine::RectTransform::Create("Selected", &tab->gameObject());
    mark->Stretch();
    // The mark is stretched over the whole tab, so it is kept out of pointer hits.
    PageWidgets::AddBackground(mark->gameObject(), kSelectedColor)->raycastTarget(false);
    PageWidgets::AddLabel(tab->gameObject(), "Label", section.label, Style::TabFontSize, Style::TabTextColor);
    auto* toggle = tab->gameObject().AddComponent<engine::Toggle>();
    toggle->targetGraphic(background);
    toggle->graphic(mark->gameObject().GetComponent<engine::Image>());
    toggle->group(group);
    // The first tab starts switched on, set without notifying so that building the footer does not
    // pass for a change.
    toggle->SetIsOnWithoutNotify(slot == 0);
    // Calling front() needs at least one page in each section, which Sections provides.
    if (section.pages.front() == NavigationPageTypes::Home) AddHomeIcon(tab->gameObject());
    auto* button = tab->gameObject().AddComponent<FooterNavButton>();
    button->pageTypesAffect = section.pages;
    button->toggle = toggle;
    panel->_navButtons.emplace_back(button);
  }
}

}  // namespace

std::vector<FooterTemplate::Section> FooterTemplate::Sections() {
  // The order matters twice: tabs run from left to right as listed, and the first page of a list
  // is the one a tap opens, so Team opens EPS.
  return {{"HomeTab", "Home", {NavigationPageTypes::Home}},
          {"TeamTab", "Team", {NavigationPageTypes::EPS, NavigationPageTypes::Skills, NavigationPageTypes::Collection}},
          {"SettingsTab", "Settings", {NavigationPageTypes::Settings}},
          {"ShopTab", "Shop", {NavigationPageTypes::Shop}}};
}

void FooterTemplate::Register() {
  engine::Resources::RegisterTemplate(std::string(Pages::MainTabBar::TemplateName), BuildFooter);
}

}  // namespace Tamvire::Game::Views

#include "shell/pages/PlaceholderPages.h"

#include "data/json/EnumTable.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "shell/navigation/BasePage.h"
#include "shell/navigation/PageNavigatorManager.h"
#include "shell/pages/PageWidgets.h"
#include "shell/pages/PagesStyle.h"

namespace Tamvire::Game::Views::Pages {

namespace {

using Style = PagesStyle;

void OpenClosedFeatureAlert() {
  // The navigator is the page's parent in the main scene; it is looked up at
  // the press, so a page built elsewhere (a test, another scene) stays inert.
  if (auto* navigator = dynamic_cast<Navigation::PageNavigatorManager*>(Navigation::PageNavigatorManager::Instance())) {
    // Without an instance, or with one of another type, the cast gives null and the press does
    // nothing.
    navigator->OnGoToClosedLeagues();
  }
}

void BuildPage(engine::GameObject& root, NavigationPageTypes page) {
  auto* rect = root.AddComponent<engine::RectTransform>();
  rect->Stretch();
  PageWidgets::AddBackground(root, Style::PageBackground);
  // The page id is stored on the component, so each built page carries the value its template was
  // registered for.
  root.AddComponent<Navigation::BasePage>()->_navigationID = page;

  engine::RectTransform* title = engine::RectTransform::Create("Title", &root);
  // Anchors and pivot lie on the top edge, so the title fills the full width and the upper 220
  // pixels.
  title->anchorMin({0, 1});
  title->anchorMax({1, 1});
  title->pivot({0.5f, 1});
  title->sizeDelta({0, Style::TitleHeight});
  title->anchoredPosition({0, 0});
  PageWidgets::AddLabel(title->gameObject(), "Text", data::json::EnumToString(page), Style::TitleFontSize,
                        Style::TitleColor);
}

void BuildHomePage(engine::GameObject& root) {
  BuildPage(root, NavigationPageTypes::Home);
  engine::Button* button =
      PageWidgets::AddButton(root, std::string(PlaceholderPages::ClosedFeatureButtonName), Style::ClosedFeatureText,
                             Style::FeatureButtonFontSize, Style::FeatureButtonColor, Style::TitleColor);
  auto* rect = engine::RectTransform::Of(&button->gameObject());
  // Both anchors meet at the centre, so the size set below is the real one, 640 by 150.
  rect->anchorMin({0.5f, 0.5f});
  rect->anchorMax({0.5f, 0.5f});
  rect->sizeDelta(Style::FeatureButtonSize);
  rect->anchoredPosition({0, 0});
  button->onClick().AddListener(OpenClosedFeatureAlert);
}

}  // namespace

std::string PlaceholderPages::TemplateName(NavigationPageTypes page) {
  return "Pages/" + data::json::EnumToString(page);
}

void PlaceholderPages::Register() {
  for (NavigationPageTypes page : MainPages) {
    // The check runs per page, so one page with its own template does not keep the others from
    // getting a placeholder.
    if (engine::Resources::HasTemplate(TemplateName(page))) continue;
    if (page == NavigationPageTypes::Home) {
      engine::Resources::RegisterTemplate(TemplateName(page), BuildHomePage);
    } else {
      // The page is captured by value because the builder can run after this loop has ended.
      engine::Resources::RegisterTemplate(TemplateName(page),
                                          [page](engine::GameObject& root) { BuildPage(root, page); });
    }
  }
}

}  // namespace Tamvire::Game::Views::Pages

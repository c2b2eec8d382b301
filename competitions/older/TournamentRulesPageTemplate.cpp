/*
 * Registers the rules page and builds its object tree: a background, two fixed prize rows and a
 * list that fills the space under them. Build stores the rows and the list in the page's handles,
 * which FillTable later reads to place the prizes.
 */
#include <string>
#include <utility>

#include "competitions/older/PrizeItemRenderer.h"
#include "competitions/older/TournamentRulesPage.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "shell/navigation/BasePage.h"
#include "shell/pages/PageWidgets.h"
#include "shell/scenes/ShellScenes.h"

namespace Tamvire::Game::Views::Pages {
namespace {

constexpr float kRowHeight = 60;
constexpr float kRegularTop = 40;
const engine::Color kBackground{0.07f, 0.09f, 0.14f, 1.0f};

// A fixed row hung `top` pixels below the page's top edge.
Renderers::PrizeItemRenderer* FixedRow(engine::GameObject& root, std::string name, float top) {
  auto row = engine::Resources::Instantiate<Renderers::PrizeItemRenderer>(Renderers::PrizeItemRenderer::TemplateName,
                                                                          &root);
  row->gameObject().name(std::move(name));
  auto* rect = engine::RectTransform::Of(&row->gameObject());
  rect->anchorMin({0, 1});
  rect->anchorMax({1, 1});
  rect->pivot({0.5f, 1});
  // The anchors span the parent's width, so -40 is relative and leaves 20 pixels free on each
  // side; the height is absolute because both vertical anchors are the top edge.
  rect->sizeDelta({-40, kRowHeight});
  rect->anchoredPosition({0, -top});
  return row.Get();
}

void Build(engine::GameObject& root) {
  auto* rect = root.AddComponent<engine::RectTransform>();
  rect->Stretch();
  PageWidgets::AddBackground(root, kBackground);
  root.AddComponent<Navigation::BasePage>()->_navigationID = NavigationPageTypes::TournamentsRulesOBSOLETE;
  auto* page = root.AddComponent<TournamentRulesPage>();
  page->regularLine1 = FixedRow(root, "RegularLine1", kRegularTop);
  // 40 + 60 + 10 puts this row at 110, 10 pixels under the end of the first.
  page->regularLine2 = FixedRow(root, "RegularLine2", kRegularTop + kRowHeight + 10);

  engine::RectTransform* list = engine::RectTransform::Create("PrizeList", &root);
  list->Stretch();
  // The top inset is 40 + 2 * 70 + 30 = 210, while the second row ends at 170, so 40 pixels stay
  // free between them.
  list->offsetMax({-20, -(kRegularTop + 2 * (kRowHeight + 10) + 30)});
  list->offsetMin({20, 0});
  auto* layout = list->gameObject().AddComponent<engine::VerticalLayoutGroup>();
  layout->spacing(10);
  layout->childControlWidth(true);
  // Rows take the list's width but keep their own height.
  layout->childControlHeight(false);
  layout->childForceExpandHeight(false);
  page->prizeList = &list->gameObject();
}

}  // namespace

void TournamentRulesPage::Register() {
  // FixedRow instantiates the prize row by its template name, so that template is registered along
  // with the page.
  Renderers::PrizeItemRenderer::Register();
  engine::Resources::RegisterTemplate(std::string(TemplateName), Build);
  ShellScenes::AddMainPage(NavigationPageTypes::TournamentsRulesOBSOLETE);
}

}  // namespace Tamvire::Game::Views::Pages

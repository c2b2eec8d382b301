/*
 * Builds the checklist page's object tree and registers the templates it and its neighbours are
 * made from. Register has to run before the page is created, because Build itself instantiates the
 * row template for the summary. Build fills the layout fields that the page's own code reads
 * later: the close button, the row template, the summary row and the container in which FillList
 * makes its rows.
 */
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "game/progression/SquadPackMemory.h"
#include "game/team/EPSController.h"
#include "progression/daily/DailyTasksPage.h"
#include "progression/pages/TutorialTasksPage.h"
#include "progression/quests/QuestInfoPopup.h"
#include "progression/shop/ShopPage.h"
#include "progression/renderers/CampaignStepRenderer.h"
#include "progression/renderers/RewardsStyle.h"
#include "progression/renderers/TutorialTaskItemRenderer.h"
#include "progression/views/CampaignPage.h"
#include "shell/navigation/BasePage.h"
#include "shell/navigation/NavigateToPage.h"
#include "shell/pages/PageWidgets.h"
#include "shell/root/GameRoot.h"
#include "shell/scenes/ShellScenes.h"
#include "team/renderers/TeamTemplateParts.h"
#include "toolkit/locale/LocaleManager.h"

namespace Tamvire::Game::Views::Pages {

namespace {

using Style = RewardsStyle;
namespace Parts = Renderers::TemplateParts;

constexpr std::string_view kRowTemplate = "Rows/TutorialTaskItemRenderer";
constexpr std::string_view kQuestRowTemplate = "Rows/CampaignStepRenderer";
constexpr std::string_view kTitleKey = "jqw.tutorial.title";

}  // namespace

void TutorialTasksPage::Build(engine::GameObject& root) {
  auto* rect = root.AddComponent<engine::RectTransform>();
  rect->Stretch();
  PageWidgets::AddBackground(root, Style::Background);
  // BasePage is added before the page component, whose Awake looks for it on this same object to
  // hook its show and hide events.
  root.AddComponent<Navigation::BasePage>()->_navigationID = NavigationPageTypes::TutorialTasks;
  auto* page = root.AddComponent<TutorialTasksPage>();

  engine::RectTransform* header = engine::RectTransform::Create("Header", &root);
  // Anchored to both top corners, the header takes its parent's width; a sizeDelta of 0 across
  // adds nothing to it.
  header->anchorMin({0, 1});
  header->anchorMax({1, 1});
  header->pivot({0.5f, 1});
  header->sizeDelta({0, Style::HeaderHeight});
  Parts::Picture(header, Style::Panel);
  Parts::Text(Parts::Place(header->gameObject(), "Title", {0.5f, 0.5f}, {0, 0}, {700, 80}), Style::FontSize + 6,
              engine::TextAnchor::MiddleCenter)
      ->text(ZRTools::Localization::LocaleManager::Instance().GetText(kTitleKey));
  // The page also passes this button to its reward queue when a take is pushed or finished, so it
  // must be set even apart from its navigation home.
  page->_closeButton =
      Parts::TapArea(Parts::Place(header->gameObject(), "CloseButton", {1, 0.5f}, {-80, 0}, {110, 110}), Style::CloseColor);
  Parts::Text(Parts::Fill(page->_closeButton->gameObject(), "Label"), Style::FontSize, engine::TextAnchor::MiddleCenter)
      ->text("X");
  auto* home = page->_closeButton->gameObject().AddComponent<Navigation::NavigateToPage>();
  home->_page = NavigationPageTypes::Home;
  home->button = page->_closeButton;

  engine::RectTransform* view = engine::RectTransform::Create("Tasks", &root);
  view->Stretch();
  // The list begins 10 units below the header and ends 20 above the bottom edge; the mask cuts off
  // rows scrolled beyond that area.
  view->offsetMax({0, -(Style::HeaderHeight + 10)});
  view->offsetMin({0, 20});
  view->gameObject().AddComponent<engine::RectMask2D>();
  auto* scroll = view->gameObject().AddComponent<engine::ScrollRect>();
  scroll->horizontal(false);
  engine::RectTransform* content = engine::RectTransform::Create("Content", &view->gameObject());
  // With anchors and pivot at the top, the content grows downward as rows are added, and the first
  // row stays in place.
  content->anchorMin({0, 1});
  content->anchorMax({1, 1});
  content->pivot({0.5f, 1});
  auto* column = content->gameObject().AddComponent<engine::VerticalLayoutGroup>();
  column->spacing(Style::RowSpacing);
  column->childAlignment(engine::TextAnchor::UpperCenter);
  column->childForceExpandHeight(false);
  column->childForceExpandWidth(false);
  // The fitter takes the height from the rows, which gives the scroll view its range; without it
  // the content would keep a fixed height whatever the number of rows.
  content->gameObject().AddComponent<engine::ContentSizeFitter>()->verticalFit(
      engine::ContentSizeFitter::FitMode::PreferredSize);
  scroll->content(content);
  scroll->viewport(view);
  page->_rowTemplate = engine::Template(std::string(kRowTemplate));
  engine::Handle<engine::GameObject> summary = engine::Instantiate(page->_rowTemplate, &content->gameObject());
  // If the row cannot be made, _summary stays null; the page checks for that wherever it uses the
  // summary.
  if (summary) {
    summary->name("SummaryRow");
    page->_summary = summary->GetComponent<Renderers::TutorialTaskItemRenderer>();
  }
  // The rows have a container of their own below the summary. FillList numbers the city rows from
  // sibling index 0, which would push the summary down if they shared a parent.
  engine::RectTransform* rows = engine::RectTransform::Create("Rows", &content->gameObject());
  auto* rowColumn = rows->gameObject().AddComponent<engine::VerticalLayoutGroup>();
  rowColumn->spacing(Style::RowSpacing);
  rowColumn->childForceExpandHeight(false);
  rowColumn->childForceExpandWidth(false);
  // This inner group needs its own fitter so that its height follows the active rows and the outer
  // column can place it correctly.
  rows->gameObject().AddComponent<engine::ContentSizeFitter>()->verticalFit(
      engine::ContentSizeFitter::FitMode::PreferredSize);
  page->_container = rows;

  // The claim queue of the quest step rows lives with the main screen; this
  // page is built with it, awake from the start.
  engine::RectTransform* claims = engine::RectTransform::Create("CampaignClaims", &root);
  claims->gameObject().AddComponent<CampaignPage>();
}

// Registers builders by name and hooks up the related screens; the page itself is built later,
// when its template is instantiated.
void TutorialTasksPage::Register() {
  engine::Resources::RegisterTemplate(std::string(kRowTemplate), Renderers::TutorialTaskItemRenderer::Build);
  engine::Resources::RegisterTemplate(std::string(kQuestRowTemplate), Renderers::CampaignStepRenderer::Build);
  engine::Resources::RegisterTemplate("Pages/TutorialTasks", Build);
  ShellScenes::AddMainPage(NavigationPageTypes::TutorialTasks);
  // The daily tasks screen, which the checklist's daily step leads to.
  DailyTasksPage::Register();
  // The shop page's VIP and promo code block, on the placeholder's title.
  ShopPage::Register();
  // The quest popup with its fuss tab, and the home page's quest banner.
  Popups::QuestInfoPopup::Register();
  // Quest and daily takes make the squad forget the last pack first.
  Controllers::SquadPackMemory::SetClear([] {
    // The root and the controller are looked up at each call and not captured, so the hook can be
    // set before they exist and does nothing while either is null.
    Controllers::IGameRoot* root = GameRoot::Instance();
    if (auto* eps = root ? root->GetController<Controllers::EPSController>() : nullptr) {
      eps->ResetLastPlayerandInstructionOnPack();
    }
  });
}

}  // namespace Tamvire::Game::Views::Pages

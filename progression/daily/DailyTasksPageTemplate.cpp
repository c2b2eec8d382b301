/*
 * Builds the object tree of the daily tasks screen in code and registers it together with the
 * templates of its rows. Register gives the same Build to both pages, which differ in the page
 * type: it sets the navigation id, the page's own _page and the tab shown at first. Build makes
 * the header, the tabs and the two panels and stores their parts in the page's layout fields,
 * which the page's methods work on later. The row templates have to be registered before a page is
 * built, because Build instantiates them.
 */
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "progression/daily/DailyTaskItemRenderer.h"
#include "progression/daily/DailyTasksPage.h"
#include "progression/renderers/RewardsStyle.h"
#include "progression/rush/RushPage.h"
#include "progression/rush/RushRewardRenderer.h"
#include "shell/navigation/BasePage.h"
#include "shell/navigation/NavigateToPage.h"
#include "shell/pages/PageWidgets.h"
#include "shell/scenes/ShellScenes.h"
#include "team/renderers/TeamTemplateParts.h"
#include "toolkit/locale/LocaleManager.h"

namespace Tamvire::Game::Views::Pages {

namespace {

using Style = RewardsStyle;
namespace Parts = Renderers::TemplateParts;

constexpr int kRushMarks = 4;
constexpr int kRushRows = 6;
constexpr float kTabsHeight = 100;

// Texts are looked up once, while the page is being built, so the locale data has to be ready by
// then.
std::string Localised(std::string_view key) { return ZRTools::Localization::LocaleManager::Instance().GetText(key); }

// A vertical list that grows with its rows, inside a scrolled view.
engine::RectTransform* ScrolledColumn(engine::GameObject& parent, const char* name, float top, float bottom) {
  engine::RectTransform* view = engine::RectTransform::Create(name, &parent);
  view->Stretch();
  // The view fills its parent except for these margins. The top one is negated because offsetMax
  // counts upwards from the parent's top edge: a top of 90 leaves 90 units free above the list.
  view->offsetMax({0, -top});
  view->offsetMin({0, bottom});
  view->gameObject().AddComponent<engine::RectMask2D>();
  auto* scroll = view->gameObject().AddComponent<engine::ScrollRect>();
  scroll->horizontal(false);
  engine::RectTransform* content = engine::RectTransform::Create("Content", &view->gameObject());
  // Anchors and pivot sit on the top edge, so the content keeps its top in place and grows
  // downwards as rows are added.
  content->anchorMin({0, 1});
  content->anchorMax({1, 1});
  content->pivot({0.5f, 1});
  auto* column = content->gameObject().AddComponent<engine::VerticalLayoutGroup>();
  column->spacing(Style::RowSpacing);
  column->childAlignment(engine::TextAnchor::UpperCenter);
  column->childForceExpandHeight(false);
  column->childForceExpandWidth(false);
  // Sets the content's height from the rows the layout group holds. Without it the height would
  // not follow the rows, and the scroll range would be wrong.
  content->gameObject().AddComponent<engine::ContentSizeFitter>()->verticalFit(
      engine::ContentSizeFitter::FitMode::PreferredSize);
  scroll->content(content);
  scroll->viewport(view);
  return content;
}

engine::Toggle* Tab(engine::GameObject& parent, engine::ToggleGroup* group, const char* name, float x,
                    std::string_view key) {
  engine::RectTransform* rect = Parts::Place(parent, name, {0.5f, 0.5f}, {x, 0}, {420, 80});
  engine::Image* background = Parts::Picture(rect, Style::Panel);
  // The background has to catch taps, since it is the surface the toggle is pressed on.
  background->raycastTarget(true);
  engine::GameObject* mark = Parts::Mark(rect->gameObject(), "Selected", {0.5f, 0}, {420, 8}, Style::Fill);
  Parts::Text(Parts::Fill(rect->gameObject(), "Label"), Style::FontSize, engine::TextAnchor::MiddleCenter)
      ->text(Localised(key));
  auto* toggle = rect->gameObject().AddComponent<engine::Toggle>();
  toggle->targetGraphic(background);
  // The toggle shows this graphic only while it is on, so the bar under the label marks the
  // selected tab without code in the page.
  toggle->graphic(mark->GetComponent<engine::Image>());
  // Both tabs share one group, so turning one on turns the other off, and the page hears a change
  // from each of them.
  toggle->group(group);
  return toggle;
}

void BuildRushPanel(engine::GameObject& panel, DailyTasksPage& page) {
  auto* rush = panel.AddComponent<RushPage>();
  // Gives the page its rush panel; DailyTasksPage calls FillPage on it when the rush tab is
  // opened, and sets the link back in Awake.
  page._rushPage = rush;
  rush->timer = Parts::Text(Parts::Place(panel, "Timer", {0.5f, 1}, {0, -40}, {900, 60}), Style::FontSize,
                            engine::TextAnchor::MiddleCenter);
  engine::RectTransform* progress = Parts::Place(panel, "Progress", {0.5f, 1}, {0, -130}, {900, 60});
  Parts::Picture(progress, Style::Background);
  rush->progressFill = Parts::Picture(Parts::Fill(progress->gameObject(), "Fill"), Style::Fill);
  // A filled image shows a fraction of itself, so progress can be drawn without resizing the bar.
  rush->progressFill->type(engine::Image::Type::Filled);
  rush->progressLabel = Parts::Text(Parts::Fill(progress->gameObject(), "Text"), Style::SmallFontSize,
                                    engine::TextAnchor::MiddleCenter);
  engine::RectTransform* marks = Parts::Place(panel, "Marks", {0.5f, 1}, {0, -190}, {900, 40});
  for (int i = 0; i < kRushMarks; ++i) {
    // Marks divide the 900 wide strip evenly and the last one sits at its right end: with four
    // marks, x is 225, 450, 675 and 900. The strip is as wide as the progress bar above it, so a
    // change of one width needs the same change in the other.
    engine::RectTransform* mark =
        Parts::Place(marks->gameObject(), "Mark" + std::to_string(i + 1), {0, 0.5f}, {900.0f * (i + 1) / kRushMarks, 0}, {80, 40});
    rush->marks.push_back({mark, Parts::Text(Parts::Fill(mark->gameObject(), "Points"), Style::SmallFontSize - 4,
                                             engine::TextAnchor::MiddleCenter)});
  }
  engine::RectTransform* stage2 = Parts::Place(panel, "Stage2", {0, 1}, {200, -250}, {160, 40});
  Parts::Picture(stage2, Style::Gained);
  engine::RectTransform* stage3 = Parts::Place(panel, "Stage3", {0, 1}, {380, -250}, {160, 40});
  Parts::Picture(stage3, Style::Gained);
  rush->stage2 = &stage2->gameObject();
  rush->stage3 = &stage3->gameObject();
  // Both stage pictures start hidden, so nothing shows as reached before the rush page has data.
  rush->stage2->SetActive(false);
  rush->stage3->SetActive(false);
  // The margin of 290 starts the list below the timer, the bar, the marks and the stage pictures,
  // which sit at -250 and are 40 high. Moving those down means raising it.
  engine::RectTransform* rows = ScrolledColumn(panel, "Rewards", 290, 20);
  rows->gameObject().name("Rows");
  rush->rowsContainer = rows;
  rush->rowTemplate = engine::Template(std::string(Renderers::RushRewardRenderer::Template));
  // The rush rows are made here in advance, unlike the task rows, which the page creates when its
  // data arrives. A row that fails to instantiate, or has no renderer, is skipped, so rewards can
  // hold fewer than kRushRows entries and must be walked by its own size.
  for (int i = 0; i < kRushRows; ++i) {
    engine::Handle<engine::GameObject> row = engine::Instantiate(rush->rowTemplate, &rows->gameObject());
    if (auto* renderer = row ? row->GetComponent<Renderers::RushRewardRenderer>() : nullptr) {
      rush->rewards.push_back(renderer);
    }
  }
}

}  // namespace

void DailyTasksPage::Build(engine::GameObject& root, NavigationPageTypes pageType) {
  auto* rect = root.AddComponent<engine::RectTransform>();
  rect->Stretch();
  PageWidgets::AddBackground(root, Style::Background);
  root.AddComponent<Navigation::BasePage>()->_navigationID = pageType;
  auto* page = root.AddComponent<DailyTasksPage>();
  // Has to match the navigation id above: OnPageChanged reacts only when the selected page equals
  // _page, and the countdown runs only for DailyTasks.
  page->_page = pageType;

  engine::RectTransform* header = engine::RectTransform::Create("Header", &root);
  header->anchorMin({0, 1});
  header->anchorMax({1, 1});
  header->pivot({0.5f, 1});
  header->sizeDelta({0, Style::HeaderHeight});
  Parts::Picture(header, Style::Panel);
  // Both titles are placed on the same spot, so just one of them may be active at a time. The rush
  // one is hidden below until FillList picks by the model's IsRushActive.
  const auto title = [&header](const char* name, std::string_view key) {
    engine::RectTransform* holder = Parts::Place(header->gameObject(), name, {0.5f, 0.5f}, {0, 0}, {700, 80});
    Parts::Text(holder, Style::FontSize + 6, engine::TextAnchor::MiddleCenter)->text(Localised(key));
    return &holder->gameObject();
  };
  page->_headerNoRush = title("HeaderNoRush", "game.daily.title");
  page->_headerRush = title("HeaderRush", "game.daily.title.rush");
  page->_headerRush->SetActive(false);
  page->_closeButton =
      Parts::TapArea(Parts::Place(header->gameObject(), "CloseButton", {1, 0.5f}, {-80, 0}, {110, 110}), Style::CloseColor);
  Parts::Text(Parts::Fill(page->_closeButton->gameObject(), "Label"), Style::FontSize, engine::TextAnchor::MiddleCenter)
      ->text("X");
  // The close button leaves for the home page through this component. The page itself only passes
  // the button to the take queue.
  auto* home = page->_closeButton->gameObject().AddComponent<Navigation::NavigateToPage>();
  home->_page = NavigationPageTypes::Home;
  home->button = page->_closeButton;

  // The y offset is the middle of the strip, so with a height of 100 its centre lies 50 below the
  // header and its top edge touches it.
  engine::RectTransform* tabs = Parts::Place(root, "Tabs", {0.5f, 1}, {0, -(Style::HeaderHeight + kTabsHeight / 2)},
                                             {900, kTabsHeight});
  auto* group = tabs->gameObject().AddComponent<engine::ToggleGroup>();
  page->_tgTasks = Tab(tabs->gameObject(), group, "TasksTab", -220, "game.daily.tab.tasks");
  page->_tgRush = Tab(tabs->gameObject(), group, "RushTab", 220, "game.daily.tab.rush");
  const bool rushTab = pageType == NavigationPageTypes::DailyTasksActiv;
  // Set without notifying, as the panels' first state is chosen directly at the end of Build.
  page->_tgTasks->SetIsOnWithoutNotify(!rushTab);
  page->_tgRush->SetIsOnWithoutNotify(rushTab);

  // Shared by both panels, which start 10 units below the tabs.
  const float top = Style::HeaderHeight + kTabsHeight + 10;
  engine::RectTransform* tasks = engine::RectTransform::Create("TasksPanel", &root);
  tasks->Stretch();
  tasks->offsetMax({0, -top});
  page->_panelTasks = &tasks->gameObject();
  engine::RectTransform* timerHolder = Parts::Place(tasks->gameObject(), "TimerHolder", {0.5f, 1}, {0, -40}, {900, 70});
  engine::RectTransform* timerInner = Parts::Fill(timerHolder->gameObject(), "Inner");
  page->_timer = Parts::Text(Parts::Fill(timerInner->gameObject(), "Timer"), Style::FontSize, engine::TextAnchor::MiddleCenter);
  page->_timerHolder = &timerHolder->gameObject();
  engine::RectTransform* content = ScrolledColumn(tasks->gameObject(), "Tasks", 90, 20);
  page->_rowTemplate = engine::Template(std::string(Renderers::DailyTaskItemRenderer::Template));
  // Instantiated before the Rows object, so the column lays it out above the task rows. If it
  // fails, _summary stays null, which the page's methods check for.
  engine::Handle<engine::GameObject> summary = engine::Instantiate(page->_rowTemplate, &content->gameObject());
  if (summary) {
    summary->name("SummaryRow");
    page->_summary = summary->GetComponent<Renderers::DailyTaskItemRenderer>();
  }
  // The task rows get a column of their own inside the scrolled one. It needs its own fitter, so
  // that its height follows the rows and the outer column can add it to the summary row's.
  engine::RectTransform* rows = engine::RectTransform::Create("Rows", &content->gameObject());
  auto* rowColumn = rows->gameObject().AddComponent<engine::VerticalLayoutGroup>();
  rowColumn->spacing(Style::RowSpacing);
  rowColumn->childForceExpandHeight(false);
  rowColumn->childForceExpandWidth(false);
  rows->gameObject().AddComponent<engine::ContentSizeFitter>()->verticalFit(
      engine::ContentSizeFitter::FitMode::PreferredSize);
  page->_container = rows;

  engine::RectTransform* rush = engine::RectTransform::Create("RushPanel", &root);
  rush->Stretch();
  rush->offsetMax({0, -top});
  // The panel is filled first and switched off afterwards if the tasks tab is the one shown.
  BuildRushPanel(rush->gameObject(), *page);
  page->_panelRush = &rush->gameObject();
  page->_panelTasks->SetActive(!rushTab);
  page->_panelRush->SetActive(rushTab);
}

// Has to run before these pages or rows are instantiated by name. The two page templates differ
// only in the type passed to Build, so a layout change there reaches both tabs.
void DailyTasksPage::Register() {
  engine::Resources::RegisterTemplate(std::string(Renderers::DailyTaskItemRenderer::Template),
                                      Renderers::DailyTaskItemRenderer::Build);
  engine::Resources::RegisterTemplate(std::string(Renderers::RushRewardRenderer::Template),
                                      Renderers::RushRewardRenderer::Build);
  engine::Resources::RegisterTemplate("Pages/DailyTasks",
                                      [](engine::GameObject& root) { Build(root, NavigationPageTypes::DailyTasks); });
  engine::Resources::RegisterTemplate("Pages/DailyTasksActiv", [](engine::GameObject& root) {
    Build(root, NavigationPageTypes::DailyTasksActiv);
  });
  // Both types are added as main pages of their own, so switching between them arrives at each
  // page as OnPageChanged.
  ShellScenes::AddMainPage(NavigationPageTypes::DailyTasks);
  ShellScenes::AddMainPage(NavigationPageTypes::DailyTasksActiv);
}

}  // namespace Tamvire::Game::Views::Pages

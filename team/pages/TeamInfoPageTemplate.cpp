/*
 * Builds the club page as an object tree in code and opens it in the main scene's page navigator.
 * One root carries the page object, a tab bar and three stacked areas for information, leaderboard
 * and skill reports; the builders create the widgets and store them in the fields of TeamInfoPage
 * or AnalyticsPage, which do the later work. Register must run first, because it puts the
 * templates and the screen openers under their names. An opener then calls OpenInMain, which
 * attaches one copy of the page, enters its three navigation pages with the navigator and goes to
 * the requested one.
 */
#include "team/pages/TeamInfoPageTemplate.h"

#include <memory>
#include <string>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/TextAnchor.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "shell/navigation/BasePage.h"
#include "shell/navigation/PageNavigatorManager.h"
#include "shell/pages/PageWidgets.h"
#include "shell/scenes/OpenScreenRegistry.h"
#include "team/pages/AnalyticsPage.h"
#include "team/pages/TeamInfoPage.h"
#include "team/pages/TeamPagesStyle.h"
#include "toolkit/effects/HSVShaderTuner.h"
#include "toolkit/effects/LogoImage.h"
#include "toolkit/locale/UITextLocalizator.h"

namespace Tamvire::Game::Views::Pages {

namespace {

using Style = TeamPagesStyle;

// A rectangle under `parent` with its upper left corner `top` below and
// `left` right of the parent's upper left corner.
engine::RectTransform* Place(engine::GameObject& parent, std::string name, float left, float top,
                             engine::Vector2 size) {
  engine::RectTransform* rect = engine::RectTransform::Create(std::move(name), &parent);
  // Both anchors and the pivot sit on the upper left corner, so the rectangle keeps its size and
  // its distance from that corner when the parent is resized.
  rect->anchorMin({0, 1});
  rect->anchorMax({0, 1});
  rect->pivot({0, 1});
  rect->sizeDelta(size);
  // The vertical axis points up, so a distance downwards is negated: left 20 and top 50 give the
  // position (20, -50).
  rect->anchoredPosition({left, -top});
  return rect;
}

// Places a label like Place does and gives it the page's text colour. The text stays unset here;
// whoever holds the returned label fills it.
engine::Label* Text(engine::GameObject& parent, std::string name, float left, float top, engine::Vector2 size,
                    float fontSize, engine::TextAnchor alignment = engine::TextAnchor::MiddleLeft) {
  engine::RectTransform* rect = Place(parent, std::move(name), left, top, size);
  auto* label = rect->gameObject().AddComponent<engine::Label>();
  label->fontSize(fontSize);
  label->color(Style::Text);
  label->alignment(alignment);
  // Labels let pointer events through, so they do not block the toggles, buttons or scroll list
  // they lie over.
  label->raycastTarget(false);
  return label;
}

// The area of a tab: the page below the tab bar.
engine::RectTransform* TabArea(engine::GameObject& root, std::string name) {
  engine::RectTransform* rect = engine::RectTransform::Create(std::move(name), &root);
  rect->Stretch();
  // The area is stretched over the whole parent first, then its upper edge is lowered by the
  // height of the tab bar. The other three edges stay on the parent's.
  rect->offsetMax({0, -Style::TabsHeight});
  return rect;
}

// Creates a toggle of the fixed style size that excludes the others in the same group. Its caption
// starts empty and comes from the localizator through the key, so no visible text is written here.
engine::Toggle* AddToggle(engine::GameObject& parent, std::string name, float left, float top, std::string_view key,
                          engine::ToggleGroup* group) {
  engine::RectTransform* rect = Place(parent, std::move(name), left, top, Style::ToggleSize);
  auto* picture = rect->gameObject().AddComponent<engine::Image>();
  picture->color(Style::Tab);
  auto* toggle = rect->gameObject().AddComponent<engine::Toggle>();
  // The background image is the graphic the toggle tints for its states, so it has to be added
  // before this call.
  toggle->targetGraphic(picture);
  toggle->group(group);
  engine::Label* label = PageWidgets::AddLabel(rect->gameObject(), "Label", "", Style::LineFontSize, Style::Text);
  label->gameObject().AddComponent<ZRTools::Helpers::UITextLocalizator>()->locale_key = std::string(key);
  return toggle;
}

// Template of a selectable tab. It sets no size and no group of its own, as the copies are laid
// out by the tab bar.
void BuildTab(engine::GameObject& root) {
  root.AddComponent<engine::RectTransform>();
  root.AddComponent<engine::Image>()->color(Style::Tab);
  // Without a transition the toggle does not fade a check mark graphic in and out when it is
  // switched.
  root.AddComponent<engine::Toggle>()->toggleTransition(engine::Toggle::ToggleTransition::None);
  PageWidgets::AddLabel(root, "Label", "", Style::LineFontSize, Style::Text);
}

// Template of a tab bar entry that cannot be selected: it has a muted label and neither an image
// nor a toggle.
void BuildTabLabel(engine::GameObject& root) {
  root.AddComponent<engine::RectTransform>();
  PageWidgets::AddLabel(root, "Text", "", Style::LineFontSize, Style::Muted);
}

// Template of one line in the skill report list. The preferred height matters because the list's
// layout group controls the height of its children and does not expand them, so this value decides
// how tall a row gets.
void BuildReportRow(engine::GameObject& root) {
  root.AddComponent<engine::RectTransform>()->pivot({0.5f, 1});
  root.AddComponent<engine::LayoutElement>()->preferredHeight(Style::RowHeight);
  engine::Label* label = PageWidgets::AddLabel(root, "Text", "", Style::LineFontSize, Style::Text);
  label->alignment(engine::TextAnchor::MiddleLeft);
}

// Creates the bar along the upper edge. The anchors span the parent's width, so the zero width in
// the size means exactly as wide as the parent, while the height is fixed.
void BuildTabs(engine::GameObject& root, TeamInfoPage& page) {
  engine::RectTransform* rect = engine::RectTransform::Create("Tabs", &root);
  rect->anchorMin({0, 1});
  rect->anchorMax({1, 1});
  rect->pivot({0.5f, 1});
  rect->sizeDelta({0, Style::TabsHeight});
  rect->anchoredPosition({0, 0});
  // The layout group controls and expands both directions, so the tabs share the bar's width and
  // fill its height without sizes of their own.
  auto* layout = rect->gameObject().AddComponent<engine::HorizontalLayoutGroup>();
  layout->childControlWidth(true);
  layout->childControlHeight(true);
  layout->childForceExpandWidth(true);
  layout->childForceExpandHeight(true);
  rect->gameObject().AddComponent<engine::ToggleGroup>();
  auto* tabs = rect->gameObject().AddComponent<Navigation::InnerPageNavigation>();
  tabs->toggleButtonPrefab = engine::Template(std::string(Style::TabTemplate));
  tabs->fakeButtonPrefab = engine::Template(std::string(Style::TabLabelTemplate));
  tabs->spacerPrefab = engine::Template(std::string(Style::TabSpacerTemplate));
  // One entry for each area, in the order shown in the bar. The page types must match the
  // navigation ids set on the root and on the two other areas, or a tab would lead to no page
  // built here.
  tabs->provider = {{std::string(Style::TabInfoKey), true, NavigationPageTypes::TeamInfo},
                    {std::string(Style::TabAnalyticsKey), false, NavigationPageTypes::Analytics},
                    {std::string(Style::TabLeaderboardKey), false, NavigationPageTypes::Leaderboard}};
  page._tabs = tabs;
}

// Lays the information tab out from top to bottom. Each block's top is computed from the one above
// it, so a changed height moves everything below. The width 1080 is written in, and the right
// margin holds only when the area is that wide.
void BuildInformation(engine::GameObject& root, TeamInfoPage& page) {
  engine::RectTransform* area = TabArea(root, "TeamInfoArea");
  engine::GameObject& info = area->gameObject();
  page._teamInfoArea = &info;
  const float m = Style::Margin;

  auto* link = Components::TextLinkProcessor::Create(&info, "TeamName", {1080 - 2 * m, Style::NameHeight});
  auto* nameRect = engine::RectTransform::Of(&link->gameObject());
  nameRect->anchorMin({0, 1});
  nameRect->anchorMax({0, 1});
  nameRect->pivot({0, 1});
  nameRect->anchoredPosition({m, -m});
  // The link processor's object also holds the label, so the name's text and its clickable link
  // share one object and both handles point to it.
  auto* name = link->GetComponent<engine::Label>();
  name->fontSize(Style::NameFontSize);
  name->color(Style::Text);
  name->alignment(engine::TextAnchor::MiddleLeft);
  page._teamName = name;
  page._teamNameLink = link;

  const float logoTop = m + Style::NameHeight + 10;
  engine::RectTransform* logoRect = Place(info, "Logo", m, logoTop, Style::LogoSize);
  auto* logo = logoRect->gameObject().AddComponent<UI::Components::LogoImage>();
  // The tuner sits on the logo's own object and takes the logo as its source, so the logo has to
  // exist first.
  logoRect->gameObject().AddComponent<UI::Components::HSVShaderTuner>()->source = logo;
  page._logo = logo;
  engine::Button* change =
      PageWidgets::AddButton(info, "ChangeLogoButton", "", Style::LineFontSize, Style::Button, Style::Text);
  auto* changeRect = engine::RectTransform::Of(&change->gameObject());
  changeRect->anchorMin({0, 1});
  changeRect->anchorMax({0, 1});
  changeRect->pivot({0, 1});
  changeRect->sizeDelta(Style::ChangeLogoButtonSize);
  // Sets the button 30 to the right of the logo with their lower edges level. With a logo 200 high
  // and a button 60 high, the button's top would lie 140 below the logo's top.
  changeRect->anchoredPosition({m + Style::LogoSize.x + 30, -(logoTop + Style::LogoSize.y - Style::ChangeLogoButtonSize.y)});
  // The caption label was created inside the button, so it is looked up among the children,
  // inactive ones included, and given its text key.
  change->GetComponentInChildren<engine::Label>(true)->gameObject().AddComponent<ZRTools::Helpers::UITextLocalizator>()
      ->locale_key = "game.main.teaminfo.changelogo";
  page._changeLogoButton = change;

  // Attack on the left (seven boxes and an efficiency box), defence on the right.
  const float boxesTop = logoTop + Style::LogoSize.y + 20;
  // Fills one label-and-value pair at a grid cell. Column 0 starts at the margin and column 1
  // starts one column width plus 20 further right; the value takes the last 130 of the column and
  // the label the rest.
  const auto box = [&](TeamInfoPage::ValueBox& target, std::string boxName, int column, int row) {
    const float left = m + static_cast<float>(column) * (Style::ColumnWidth + 20);
    engine::RectTransform* rect =
        Place(info, std::move(boxName), left, boxesTop + static_cast<float>(row) * Style::BoxHeight,
              {Style::ColumnWidth, Style::BoxHeight});
    target.label = Text(rect->gameObject(), "Label", 0, 0, {Style::ColumnWidth - 130, Style::BoxHeight},
                        Style::BoxFontSize);
    target.value = Text(rect->gameObject(), "Value", Style::ColumnWidth - 130, 0, {130, Style::BoxHeight},
                        Style::BoxFontSize, engine::TextAnchor::MiddleRight);
  };
  // Slots 0 to 6 are the attack values in rows 0 to 6, which puts the attack efficiency in row 7.
  for (int i = 0; i < 7; ++i) box(page._valueBoxes[static_cast<std::size_t>(i)], "AttackBox" + std::to_string(i), 0, i);
  box(page._efficiencyBoxes[0], "AttackEfficiency", 0, 7);
  for (int i = 0; i < 8; ++i) {
    // Defence follows attack in the same array: i = 0 goes to slot 7 and i = 7 to slot 14, the
    // last of the 15. The page relies on this order, so a new source must shift these numbers and
    // the array size together.
    box(page._valueBoxes[static_cast<std::size_t>(7 + i)], "DefenceBox" + std::to_string(i), 1, i);
  }
  box(page._efficiencyBoxes[1], "DefenceEfficiency", 1, 8);

  // The defence column is the taller one, with eight values and its efficiency, so nine rows are
  // skipped before the next block.
  const float efficiencyTop = boxesTop + 9 * Style::BoxHeight + 10;
  page._efficiency = Text(info, "Efficiency", m, efficiencyTop, {1080 - 2 * m, Style::LineHeight}, Style::BoxFontSize);

  const float togglesTop = efficiencyTop + Style::LineHeight + 10;
  engine::RectTransform* toggles = Place(info, "StatisticToggles", m, togglesTop, {1080 - 2 * m, Style::ToggleSize.y});
  // This group does not allow switching off, so clicking the selected period again leaves it
  // selected.
  auto* group = toggles->gameObject().AddComponent<engine::ToggleGroup>();
  page._allTimeToggle = AddToggle(toggles->gameObject(), "AllTimeToggle", 0, 0, Style::AllTimeKey, group);
  page._hoursToggle = AddToggle(toggles->gameObject(), "HoursToggle", Style::ToggleSize.x + 20, 0, Style::HoursKey, group);

  const float statisticsTop = togglesTop + Style::ToggleSize.y + 10;
  // The height is written for 13 lines and has to follow the size of the statistics array, which
  // the loop below uses.
  engine::RectTransform* allTime = Place(info, "AllTimeBlock", m, statisticsTop, {1080 - 2 * m, 13 * Style::LineHeight});
  for (std::size_t i = 0; i < page._allTimeStatistics.size(); ++i) {
    page._allTimeStatistics[i] = Text(allTime->gameObject(), "Line" + std::to_string(i), 0,
                                      static_cast<float>(i) * Style::LineHeight, {1080 - 2 * m, Style::LineHeight},
                                      Style::LineFontSize);
  }
  page._allTimeBlock = &allTime->gameObject();
  // Starts at the same top as the all-time block, so the two overlap if both are active at once.
  engine::RectTransform* hours = Place(info, "HoursBlock", m, statisticsTop, {1080 - 2 * m, 2 * Style::LineHeight});
  page._hoursPlayOff = Text(hours->gameObject(), "PlayOff", 0, 0, {1080 - 2 * m, Style::LineHeight}, Style::LineFontSize);
  page._hoursQuests =
      Text(hours->gameObject(), "Quests", 0, Style::LineHeight, {1080 - 2 * m, Style::LineHeight}, Style::LineFontSize);
  page._hoursBlock = &hours->gameObject();
}

void BuildLeaderboard(engine::GameObject& root, TeamInfoPage& page) {
  engine::RectTransform* area = TabArea(root, "Leaderboard");
  engine::GameObject& board = area->gameObject();
  auto* basePage = board.AddComponent<Navigation::BasePage>();
  basePage->_navigationID = NavigationPageTypes::Leaderboard;
  // The area is a navigation page of its own, with the root as its parent page, because it lives
  // inside the root's object tree.
  basePage->parentPage = &root;
  const float m = Style::Margin;

  engine::RectTransform* toggles = Place(board, "ClassToggles", m, m, {1080 - 2 * m, Style::ToggleSize.y});
  auto* group = toggles->gameObject().AddComponent<engine::ToggleGroup>();
  // Here all four toggles may be off at the same time, unlike the group of the statistics toggles.
  group->allowSwitchOff(true);
  // The order must match the page's toggle slots, left to right. It runs against the board index:
  // slot 0 is Legend, which is board index 3, and slot 3 is Professional, which is index 0.
  constexpr std::array<std::string_view, 4> kClassKeys = {
      "game.leaderboard.class.Legend", "game.leaderboard.class.TopStar", "game.leaderboard.class.Master",
      "game.leaderboard.class.Professional"};
  for (std::size_t i = 0; i < kClassKeys.size(); ++i) {
    page._classToggles[i] = AddToggle(toggles->gameObject(), "ClassToggle" + std::to_string(i),
                                      static_cast<float>(i) * (Style::ToggleSize.x + 20), 0, kClassKeys[i], group);
  }
  const float labelsTop = m + Style::ToggleSize.y + 10;
  page._totalTeams = Text(board, "TotalTeams", m, labelsTop, {500, Style::LineHeight}, Style::LineFontSize);
  // Starts 520 after the margin, which leaves a gap of 20 behind the 500 wide team count on the
  // same line.
  page._levels = Text(board, "Levels", m + 520, labelsTop, {470, Style::LineHeight}, Style::LineFontSize);
  page._ownPlace = Text(board, "OwnPlace", m, labelsTop + Style::LineHeight, {1080 - 2 * m, Style::LineHeight},
                        Style::LineFontSize);

  engine::RectTransform* list = TabArea(board, "List");
  // Replaces the upper edge that TabArea set. The board already lies below the tab bar, so the
  // list only has to clear the toggles, the two label lines and a gap of 10.
  list->offsetMax({0, -(labelsTop + 2 * Style::LineHeight + 10)});
  list->gameObject().AddComponent<engine::RectMask2D>();
  auto* scroll = list->gameObject().AddComponent<engine::ScrollRect>();
  scroll->horizontal(false);
  engine::RectTransform* content = engine::RectTransform::Create("Content", &list->gameObject());
  content->anchorMin({0, 1});
  content->anchorMax({1, 1});
  // The content hangs from the upper edge and starts with no height, so added height extends it
  // downwards and the first row stays at the top.
  content->pivot({0.5f, 1});
  content->sizeDelta({0, 0});
  scroll->content(content);
  // The list object is mask, scroll component and viewport in one, so rows outside its rectangle
  // are clipped.
  scroll->viewport(list);
  page._leaderboardScroll = scroll;
  page._leaderboardContent = content;
}

// Needs no TeamInfoPage, since the widgets go into the fields of the AnalyticsPage added to this
// area.
void BuildAnalytics(engine::GameObject& root) {
  engine::RectTransform* area = TabArea(root, "Analytics");
  engine::GameObject& report = area->gameObject();
  auto* basePage = report.AddComponent<Navigation::BasePage>();
  basePage->_navigationID = NavigationPageTypes::Analytics;
  basePage->parentPage = &root;
  auto* page = report.AddComponent<AnalyticsPage>();
  const float m = Style::Margin;
  const engine::Vector2 line{1080 - 2 * m, Style::LineHeight};
  page->_regularity = Text(report, "Regularity", m, m, line, Style::LineFontSize);
  page->_payedReports = Text(report, "PayedReports", m, m + Style::LineHeight, line, Style::LineFontSize);
  page->_nextReport = Text(report, "NextReport", m, m + 2 * Style::LineHeight, line, Style::LineFontSize);
  engine::Button* pay = PageWidgets::AddButton(report, "PayButton", "", Style::LineFontSize, Style::Button, Style::Text);
  auto* payRect = engine::RectTransform::Of(&pay->gameObject());
  payRect->anchorMin({0, 1});
  payRect->anchorMax({0, 1});
  payRect->pivot({0, 1});
  // The pay button takes the size of the logo button, so changing that style moves the rows below
  // as well.
  payRect->sizeDelta(Style::ChangeLogoButtonSize);
  payRect->anchoredPosition({m, -(m + 3 * Style::LineHeight + 10)});
  pay->GetComponentInChildren<engine::Label>(true)->gameObject().AddComponent<ZRTools::Helpers::UITextLocalizator>()
      ->locale_key = std::string(Style::PayKey);
  page->_payButton = pay;

  // The button starts 10 below the third line, so the 30 here leaves 20 between the button and the
  // rows.
  const float rowsTop = m + 3 * Style::LineHeight + Style::ChangeLogoButtonSize.y + 30;
  engine::RectTransform* container = Place(report, "Container", m, rowsTop, {1080 - 2 * m, 8 * Style::RowHeight});
  auto* rows = container->gameObject().AddComponent<engine::VerticalLayoutGroup>();
  rows->childControlWidth(true);
  rows->childControlHeight(true);
  rows->childForceExpandWidth(true);
  // Rows keep their preferred height and are not spread over the container, so a short list stays
  // packed together.
  rows->childForceExpandHeight(false);
  page->_container = container;
  page->_rowTemplate = engine::Template(std::string(Style::ReportRowTemplate));
  // Placed at the top of the row container, so the notice appears where the first report would be.
  engine::Label* none = Text(report, "NoReports", m, rowsTop, line, Style::LineFontSize, engine::TextAnchor::MiddleCenter);
  none->gameObject().AddComponent<ZRTools::Helpers::UITextLocalizator>()->locale_key = std::string(Style::NoReportsKey);
  page->_noReportsLabel = &none->gameObject();
}

// Gives null when there is no navigator and also when the current one is of another type, so
// callers have to check the result.
Navigation::PageNavigatorManager* MainNavigator() {
  return dynamic_cast<Navigation::PageNavigatorManager*>(Navigation::PageNavigatorManager::Instance());
}

}  // namespace

// Assembles the page on an empty root. The root itself is the navigation page for the information
// tab, and the other two areas are its children.
void TeamInfoPageTemplate::Build(engine::GameObject& root) {
  root.AddComponent<engine::RectTransform>()->Stretch();
  PageWidgets::AddBackground(root, Style::Background);
  root.AddComponent<Navigation::BasePage>()->_navigationID = NavigationPageTypes::TeamInfo;
  // The page's fields are wired before it wakes, so it is added first and filled below.
  auto* page = root.AddComponent<TeamInfoPage>();
  BuildTabs(root, *page);
  BuildInformation(root, *page);
  BuildLeaderboard(root, *page);
  BuildAnalytics(root);
}

// Opens one of the three tabs in the main scene. An empty string means success; otherwise the
// result is the error text and the navigator has not changed page.
std::string TeamInfoPageTemplate::OpenInMain(NavigationPageTypes page) {
  Navigation::PageNavigatorManager* navigator = MainNavigator();
  if (navigator == nullptr) return "the main scene has no page navigator";
  bool present = false;
  for (const auto& entry : navigator->_pages) {
    // Empty handles in the list are skipped. Finding the information page is enough, because its
    // copy brought the other two with it; opening Leaderboard after TeamInfo therefore reuses the
    // same copy.
    present = present || (entry && entry->NavigationId() == NavigationPageTypes::TeamInfo);
  }
  if (!present) {
    engine::GameObject* copy =
        engine::Resources::Instantiate(std::string(Style::TemplateName), &navigator->gameObject()).Get();
    if (copy == nullptr) return "the team information page has no template";
    // A template keeps its local layout when attached; stretching it lays it out over the holder.
    engine::RectTransform::Of(copy)->Stretch();
    // Inactive objects are included, so a tab that is hidden at this moment is entered too.
    // Without its entry the navigator's list would lack that page.
    for (Navigation::BasePage* tab : copy->GetComponentsInChildren<Navigation::BasePage>(true)) {
      navigator->_pages.emplace_back(tab);
    }
  }
  navigator->GotoPage(page);
  return {};
}

// Registers under their style names the page, the three tab bar parts and the report row, which
// the code above looks up by the same names.
void TeamInfoPageTemplate::Register() {
  engine::Resources::RegisterTemplate(std::string(Style::TemplateName), Build);
  engine::Resources::RegisterTemplate(std::string(Style::TabTemplate), BuildTab);
  engine::Resources::RegisterTemplate(std::string(Style::TabLabelTemplate), BuildTabLabel);
  engine::Resources::RegisterTemplate(std::string(Style::TabSpacerTemplate),
                                      [](engine::GameObject& root) { root.AddComponent<engine::RectTransform>(); });
  engine::Resources::RegisterTemplate(std::string(Style::ReportRowTemplate), BuildReportRow);
  for (NavigationPageTypes page :
       {NavigationPageTypes::TeamInfo, NavigationPageTypes::Leaderboard, NavigationPageTypes::Analytics}) {
    // The page type is captured by value, since the loop variable is gone when the screen is
    // opened. The callback receives OpenInMain's result, so an empty string reports success.
    OpenScreenRegistry::Register(ScreenName::Page(page),
                                 [page](const OpenScreenRegistry::Done& done) { done(OpenInMain(page)); });
  }
}

}  // namespace Tamvire::Game::Views::Pages

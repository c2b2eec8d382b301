/*
 * Builds the older rival-search page and its rival row in code and registers both as templates by
 * name. Build lays the page out from the root down and adds the page component near the end, when
 * the objects it points at exist. OpenInMain gets the page into the navigator and then switches to
 * it, which needs the template registered first; Register does that and ties the same opening to
 * the screen's name. The outcome of an opening travels as text, where an empty string means
 * success.
 */
#include "matches/older/PvPPageTemplate.h"

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Toggle.h"
#include "matches/older/NavigateToMatchesAndRivals.h"
#include "matches/older/PvPPage.h"
#include "toolkit/widgets/ButtonBlocker.h"
#include "matches/pages/MainPages.h"
#include "matches/pages/MatchStyle.h"
#include "matches/renderers/EnemyItemRenderer.h"
#include "shell/navigation/BasePage.h"
#include "shell/navigation/InnerPageNavigation.h"
#include "shell/navigation/PageNavigatorManager.h"
#include "shell/pages/PageWidgets.h"
#include "shell/scenes/OpenScreenRegistry.h"
#include "team/renderers/TeamTemplateParts.h"
#include "toolkit/effects/HSVShaderTuner.h"
#include "toolkit/effects/LogoImage.h"

namespace Tamvire::Game::Views::Pages {

namespace {

namespace Parts = Renderers::TemplateParts;
using Style = MatchStyle;
using engine::TextAnchor;

constexpr const char* kTemplate = "Pages/SearchRival";
constexpr const char* kEnemyRow = "Matches/EnemyRow";
// Height of the tab strip and side of the square button at its right end. The content's top inset
// and the tabs' right inset use it too, so the pieces stay aligned when it changes.
constexpr float kTabsHeight = 100;

// The tuner takes the logo as its source, so the logo is added first and both sit on one object.
// The last three arguments run anchor, position, size, whereas MatchTemplateParts::Place wants the
// size before the position; all are Vector2, so a swap still compiles.
UI::Components::LogoImage* Logo(engine::GameObject& parent, std::string name, engine::Vector2 anchor,
                                 engine::Vector2 position, engine::Vector2 size) {
  engine::RectTransform* rect = Parts::Place(parent, std::move(name), anchor, position, size);
  auto* logo = rect->gameObject().AddComponent<UI::Components::LogoImage>();
  rect->gameObject().AddComponent<UI::Components::HSVShaderTuner>()->source = logo;
  return logo;
}

}  // namespace

void PvPPageTemplate::Build(engine::GameObject& root) {
  auto* rect = root.AddComponent<engine::RectTransform>();
  rect->Stretch();
  PageWidgets::AddBackground(root, Style::Background);
  // MainPages::FindOrAdd takes this component from the root of the copy to list the page with the
  // navigator, and later finds the page by its id, so it has to sit on the root itself.
  root.AddComponent<Navigation::BasePage>()->_navigationID = NavigationPageTypes::SearchRival;

  // The page's fields are wired before it wakes, so the content comes first.
  engine::RectTransform* contentRoot = Parts::Fill(root, "ContentRoot");
  // Pulls the top edge down by 100, so the content begins where the tab strip ends.
  contentRoot->offsetMax({0, -kTabsHeight});
  engine::RectTransform* content = Parts::Fill(contentRoot->gameObject(), "Content");
  engine::RectTransform* timer = Parts::Place(content->gameObject(), "BattleTimer", {0.5f, 1}, {0, -60}, {400, 80});
  engine::Label* timerText = Parts::Text(timer, Style::ClockFontSize, TextAnchor::MiddleCenter);
  engine::RectTransform* title = Parts::Place(content->gameObject(), "DescriptionTitle", {0.5f, 1}, {0, -150}, {800, 60});
  Parts::Text(title, Style::LineFontSize, TextAnchor::MiddleCenter);
  engine::RectTransform* attack = Parts::Place(content->gameObject(), "AttackText", {0.5f, 1}, {0, -220}, {800, 60});
  Parts::Text(attack, Style::LineFontSize, TextAnchor::MiddleCenter);
  UI::Components::LogoImage* spinner = Logo(content->gameObject(), "Spinner", {0.5f, 0.5f}, {}, {120, 120});
  spinner->color(Style::Spinner);
  engine::RectTransform* refresh = Parts::Place(content->gameObject(), "Refresh", {0.5f, 0}, {0, 80}, Style::CloseButtonSize);
  engine::Button* refreshButton = Parts::TapArea(refresh, Style::Button);
  Parts::Text(Parts::Fill(refresh->gameObject(), "Label"), Style::NameFontSize, TextAnchor::MiddleCenter)->text("⟳");
  // A child of the root and not of the content, so it can show while ContentRoot is hidden. It
  // starts inactive.
  engine::RectTransform* note = Parts::Place(root, "NoListNote", {0.5f, 0.5f}, {}, {800, 80});
  Parts::Text(note, Style::LineFontSize, TextAnchor::MiddleCenter);
  note->gameObject().SetActive(false);

  engine::RectTransform* tabs = Parts::Place(root, "Tabs", {0.5f, 1}, {0, -kTabsHeight / 2}, {0, kTabsHeight});
  // With the anchors spread from 0 to 1, the width of 0 given above counts as a difference from
  // the parent's width, so the strip spans the whole top edge until its right inset is set below.
  tabs->anchorMin({0, 1});
  tabs->anchorMax({1, 1});
  auto* layout = tabs->gameObject().AddComponent<engine::HorizontalLayoutGroup>();
  layout->childControlWidth(true);
  layout->childControlHeight(true);
  layout->childForceExpandWidth(true);
  layout->childForceExpandHeight(true);
  tabs->gameObject().AddComponent<engine::ToggleGroup>();
  auto* bar = tabs->gameObject().AddComponent<Navigation::InnerPageNavigation>();
  const engine::Template tab(std::string(Style::HistoryTabTemplate));
  bar->toggleButtonPrefab = tab;
  bar->fakeButtonPrefab = tab;
  bar->spacerPrefab = tab;
  // Only the search entry, which names the page being built, has its flag set; the rivals entry
  // leads to no page type.
  bar->provider = {{std::string(Style::HistoryTabMatchesKey), false, NavigationPageTypes::Matches},
                   {std::string(Style::HistoryTabRivalsKey), false, NavigationPageTypes::None},
                   {std::string(Style::HistoryTabSearchKey), true, NavigationPageTypes::SearchRival},
                   {std::string(Style::HistoryTabHistoryKey), false, NavigationPageTypes::MatchesHistory}};
  // The matches button at the bar's end (beside the tabs, since the bar
  // rebuilds every child of its own): the running match or the rival search.
  tabs->offsetMax({-kTabsHeight, tabs->offsetMax().y});
  auto* blocker = Components::ButtonBlocker::Create(&root, "MatchesAndRivals", {kTabsHeight, kTabsHeight});
  auto* blockerRect = engine::RectTransform::Of(&blocker->gameObject());
  // Anchored to the top right corner and moved in by half its side, (-50, -50), so a 100 by 100
  // square pivoted at its centre fills the corner the tabs leave free. On a page 1080 wide the
  // tabs take 980 and the button the last 100.
  blockerRect->anchorMin({1, 1});
  blockerRect->anchorMax({1, 1});
  blockerRect->anchoredPosition({-kTabsHeight / 2, -kTabsHeight / 2});
  // Relies on Create having put an Image on the object: it is coloured here and then becomes the
  // button's target graphic.
  blocker->gameObject().GetComponent<engine::Image>()->color(Style::Button);
  auto* go = blocker->gameObject().AddComponent<engine::Button>();
  go->targetGraphic(blocker->gameObject().GetComponent<engine::Image>());
  Parts::Text(Parts::Fill(blocker->gameObject(), "Label"), Style::LineFontSize, TextAnchor::MiddleCenter)->text("⚔");
  blocker->gameObject().AddComponent<Components::NavigateToMatchesAndRivals>()->_button = go;

  auto* page = root.AddComponent<PvPPage>();
  page->_contentRoot = &contentRoot->gameObject();
  page->_content = content;
  page->_battleTimer = timerText;
  page->_descriptionTitle = &title->gameObject();
  page->_attackTextContainer = &attack->gameObject();
  page->_spinner = spinner;
  page->_refreshButton = refreshButton;
  page->_noListNote = &note->gameObject();
  page->_navBar = bar;
}

void PvPPageTemplate::BuildEnemyRow(engine::GameObject& root) {
  root.AddComponent<engine::RectTransform>()->sizeDelta(Style::RoomCardSize);
  root.AddComponent<engine::Image>()->color(Style::RoomCard);
  auto* row = root.AddComponent<Renderers::EnemyItemRenderer>();
  row->logo = Logo(root, "Logo", {0, 0.5f}, {90, 0}, {140, 140});
  // Anchors are fractions of the card. On the 900 by 180 card, heights of 0.8, 0.55 and 0.3 put
  // the lines at 144, 99 and 54 from the bottom, 45 apart. Energy and time sit at x = 0.75 * 900 +
  // 80 = 755, right of the first column's 0.4 * 900 = 360.
  auto text = [&root](const char* name, engine::Vector2 anchor, engine::Vector2 position) {
    return Parts::Text(Parts::Place(root, name, anchor, position, {420, 50}), Style::LineFontSize, TextAnchor::MiddleLeft);
  };
  row->nameText = text("Name", {0.4f, 0.8f}, {});
  row->stateText = text("State", {0.4f, 0.55f}, {});
  row->rewardText = text("Reward", {0.4f, 0.3f}, {});
  row->energyText = text("Energy", {0.75f, 0.8f}, {80, 0});
  row->timeText = text("Time", {0.75f, 0.55f}, {80, 0});
  engine::RectTransform* attack = Parts::Place(root, "Attack", {1, 0.3f}, {-110, 0}, {180, 70});
  row->attackButton = Parts::TapArea(attack, Style::Button);
  Parts::Text(Parts::Fill(attack->gameObject(), "Label"), Style::LineFontSize, TextAnchor::MiddleCenter)->text(">");
}

// Opening twice adds no second copy, since FindOrAdd returns the page the navigator already lists.
std::string PvPPageTemplate::OpenInMain() {
  Navigation::IPageNavigator* navigator = Navigation::PageNavigatorManager::Instance();
  if (navigator == nullptr) return "the main scene has no page navigator";
  if (MainPages::FindOrAdd(NavigationPageTypes::SearchRival, kTemplate) == nullptr) {
    return "the older matches page has no template";
  }
  // Comes after the page is found or added, because the navigator is given only the page type and
  // not the object.
  navigator->GotoPage(NavigationPageTypes::SearchRival);
  return {};
}

void PvPPageTemplate::Register() {
  engine::Resources::RegisterTemplate(kTemplate, Build);
  engine::Resources::RegisterTemplate(kEnemyRow, BuildEnemyRow);
  // OpenInMain runs inside the handler, so done receives its result before the handler returns.
  OpenScreenRegistry::Register(ScreenName::Page(NavigationPageTypes::SearchRival),
                               [](const OpenScreenRegistry::Done& done) { done(OpenInMain()); });
}

}  // namespace Tamvire::Game::Views::Pages

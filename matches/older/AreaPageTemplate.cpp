/*
 * Builds in code the object trees of the older rink page, of one line in its event panel and of
 * one rink point, and opens the page on a match record. Register has to run first: it ties the
 * three builders to template names, and Build itself instantiates the panel lines by name. Build
 * adds the page component early and fills its handles as the parts are placed, from the tabs at
 * the top to the buttons at the bottom. OpenInMain finds or adds such a page and turns a record
 * into the Opening it replays.
 */
#include "matches/older/AreaPageTemplate.h"

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/Toggle.h"
#include "matches/older/AreaPage.h"
#include "matches/older/PointAreaRenderer.h"
#include "matches/pages/MainPages.h"
#include "matches/pages/MatchStyle.h"
#include "matches/pages/PvpMatchPageTemplate.h"
#include "matches/pages/ZonesBlock.h"
#include "shell/navigation/BasePage.h"
#include "shell/navigation/InnerPageNavigation.h"
#include "shell/pages/PageWidgets.h"
#include "shell/scenes/OpenScreenRegistry.h"
#include "team/renderers/TeamTemplateParts.h"
#include "toolkit/effects/HSVShaderTuner.h"
#include "toolkit/effects/LogoImage.h"
#include "toolkit/locale/LocaleManager.h"

namespace Tamvire::Game::Views::Pages {

namespace {

namespace Parts = Renderers::TemplateParts;
using Style = MatchStyle;
using engine::TextAnchor;

// The two upper heights also drive the offsets of what lies below: the header's centre is at -100
// - 300 / 2 = -250 and the rink starts 100 + 300 = 400 down, so changing either one moves the
// header, rink and panel.
constexpr float kTabsHeight = 100;
constexpr float kHeaderHeight = 300;
constexpr float kButtonHeight = 60;

// Builds one side's header, at 20% of the band's width for the own side and 80% for the rival. The
// button handlers hold the page by reference, which works because the buttons sit under the same
// root as the page component. Both page methods take an enemy flag, so mine is negated: the own
// side's buttons pass false.
Renderers::AreaPlayerRenderer* Header(engine::GameObject& band, AreaPage& page, bool mine) {
  const float x = mine ? 0.2f : 0.8f;
  engine::RectTransform* side = Parts::Place(band, mine ? "MyInfo" : "EnemyInfo", {x, 0.5f}, {}, {320, kHeaderHeight});
  auto* header = side->gameObject().AddComponent<Renderers::AreaPlayerRenderer>();
  engine::RectTransform* logo = Parts::Place(side->gameObject(), "Logo", {0.5f, 1}, {0, -80}, Style::LogoSize);
  auto* logoImage = logo->gameObject().AddComponent<UI::Components::LogoImage>();
  // The tuner must be on the logo's own object, because AreaPlayerRenderer::TintLogo looks for it
  // there; without it the club's hue and saturation would not be applied.
  logo->gameObject().AddComponent<UI::Components::HSVShaderTuner>()->source = logoImage;
  header->logo = logoImage;
  header->nameText = Parts::Text(Parts::Place(side->gameObject(), "Name", {0.5f, 0.5f}, {0, -20}, {320, 50}),
                                 Style::LineFontSize, TextAnchor::MiddleCenter);
  engine::RectTransform* info = Parts::Place(side->gameObject(), "TeamInfo", {0.25f, 0}, {0, 50}, {150, kButtonHeight});
  Parts::TapArea(info, Style::Button)->onClick().AddListener([&page, mine] { page.ShowTeamInfoPopup(!mine); });
  Parts::Text(Parts::Fill(info->gameObject(), "Label"), Style::LineFontSize, TextAnchor::MiddleCenter)->text("i");
  engine::RectTransform* tactic = Parts::Place(side->gameObject(), "Tactic", {0.75f, 0}, {0, 50}, {150, kButtonHeight});
  Parts::TapArea(tactic, Style::Button)->onClick().AddListener([&page, mine] { page.ShowTactic(!mine); });
  Parts::Text(Parts::Fill(tactic->gameObject(), "Label"), Style::LineFontSize, TextAnchor::MiddleCenter)->text("T");
  return header;
}

// The box is 10 units taller than the font, so a size of 40 gets a height of 50, while the width
// stays at 300 whatever the text.
engine::Label* CentreText(engine::GameObject& parent, std::string name, engine::Vector2 position, float size) {
  return Parts::Text(Parts::Place(parent, std::move(name), {0.5f, 0.5f}, position, {300, size + 10}), size,
                     TextAnchor::MiddleCenter);
}

}  // namespace

void AreaPageTemplate::Build(engine::GameObject& root) {
  auto* rect = root.AddComponent<engine::RectTransform>();
  rect->Stretch();
  PageWidgets::AddBackground(root, Style::Background);
  root.AddComponent<Navigation::BasePage>()->_navigationID = NavigationPageTypes::Area;
  // The page component is added before the parts because the button handlers capture it and the
  // parts are stored on it as they are made.
  auto* page = root.AddComponent<AreaPage>();

  engine::RectTransform* tabs = Parts::Place(root, "Tabs", {0.5f, 1}, {0, -kTabsHeight / 2}, {0, kTabsHeight});
  // Spreading the anchors from 0 to 1 makes the zero width given above mean the full width of the
  // root. The header and the rink are stretched the same way.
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
  // One tab template serves as toggle, fake button and spacer alike, and the provider's single
  // entry leads to this same page.
  bar->toggleButtonPrefab = tab;
  bar->fakeButtonPrefab = tab;
  bar->spacerPrefab = tab;
  bar->provider = {{std::string(Style::HistoryTabMatchesKey), true, NavigationPageTypes::Area}};
  page->_navBar = bar;

  engine::RectTransform* header =
      Parts::Place(root, "Header", {0.5f, 1}, {0, -kTabsHeight - kHeaderHeight / 2}, {0, kHeaderHeight});
  header->anchorMin({0, 1});
  header->anchorMax({1, 1});
  Parts::Picture(header, Style::Panel);
  page->myInfo = Header(header->gameObject(), *page, true);
  page->enemyInfo = Header(header->gameObject(), *page, false);
  page->myScore = CentreText(header->gameObject(), "MyScore", {-70, 60}, Style::ScoreFontSize);
  page->enemyScore = CentreText(header->gameObject(), "EnemyScore", {70, 60}, Style::ScoreFontSize);
  // The regulation clock, the shootout mark and the waiting mark share one 300 by 120 place, 60
  // below the header's centre, so two of them active together would be drawn over each other.
  engine::RectTransform* normal = Parts::Place(header->gameObject(), "NormalTimer", {0.5f, 0.5f}, {0, -60}, {300, 120});
  page->textPeriod = CentreText(normal->gameObject(), "Period", {0, 30}, Style::LineFontSize);
  page->timePeriod = CentreText(normal->gameObject(), "Clock", {0, -25}, Style::ClockFontSize);
  page->normalTimer = &normal->gameObject();
  engine::RectTransform* shootout = Parts::Place(header->gameObject(), "BullitesTimer", {0.5f, 0.5f}, {0, -60}, {300, 120});
  CentreText(shootout->gameObject(), "Text", {}, Style::ClockFontSize)->text("SO");
  page->bullitesTimer = &shootout->gameObject();
  engine::RectTransform* wait = Parts::Place(header->gameObject(), "WaitTimer", {0.5f, 0.5f}, {0, -60}, {300, 120});
  CentreText(wait->gameObject(), "Text", {}, Style::ClockFontSize)->text("...");
  page->waitTimer = &wait->gameObject();
  page->textThrows = CentreText(header->gameObject(), "Throws", {0, -130}, Style::LineFontSize);

  const float rinkTop = kTabsHeight + kHeaderHeight;
  engine::RectTransform* rink = Parts::Place(root, "Rink", {0.5f, 1}, {0, -rinkTop - Style::RinkHeight / 2},
                                             {0, Style::RinkHeight});
  rink->anchorMin({0, 1});
  rink->anchorMax({1, 1});
  Parts::Picture(rink, Style::Rink);
  page->myZones = PvpMatchPageTemplate::BuildZones(rink->gameObject(), "MyZones", true);
  page->enemyZones = PvpMatchPageTemplate::BuildZones(rink->gameObject(), "EnemyZones", false);
  page->pointAreaRenderer = engine::Template(std::string(Style::AreaPointTemplate));
  // Created after both sets of zones because later siblings are drawn on top; made earlier, the
  // holder would put its points under the zones.
  page->pointsHolder = Parts::Fill(rink->gameObject(), "Points");

  engine::RectTransform* panel = engine::RectTransform::Create("Panel", &root);
  panel->Stretch();
  // The panel takes the space left between the rink and the bottom buttons. The buttons reach from
  // 10 up to their height plus 10, so a lower offset of their height plus 20 leaves a gap of 10.
  panel->offsetMax({0, -(rinkTop + Style::RinkHeight)});
  panel->offsetMin({0, Style::CloseButtonSize.y + 20});
  auto* lines = panel->gameObject().AddComponent<engine::VerticalLayoutGroup>();
  lines->childControlWidth(true);
  lines->childControlHeight(true);
  lines->childForceExpandWidth(true);
  // Height is not force-expanded, so the lines keep the preferred height that BuildInfoLine sets
  // on them instead of sharing out the panel's spare space.
  lines->childForceExpandHeight(false);
  for (int i = 0; i < Style::AreaPanelLines; ++i) {
    engine::GameObject* line =
        engine::Resources::Instantiate(std::string(Style::AreaInfoLineTemplate), &panel->gameObject()).Get();
    // A line that could not be instantiated is skipped, so areasRenderers can hold fewer than
    // AreaPanelLines entries and must be walked by its real size.
    if (line != nullptr) page->areasRenderers.emplace_back(line->GetComponent<Renderers::AreaInfoRenderer>());
  }

  // With centres at -150 and 150 and widths of 260, the two buttons span -280 to -20 and 20 to
  // 280, which leaves 40 between them.
  engine::RectTransform* close = Parts::Place(root, "Close", {0.5f, 0}, {-150, Style::CloseButtonSize.y / 2 + 10},
                                              {260, Style::CloseButtonSize.y});
  Parts::TapArea(close, Style::Button)->onClick().AddListener([page] { page->OnClickClose(); });
  Parts::Text(Parts::Fill(close->gameObject(), "Label"), Style::NameFontSize, TextAnchor::MiddleCenter)->text("X");
  page->buttonClose = &close->gameObject();
  engine::RectTransform* history = Parts::Place(root, "History", {0.5f, 0}, {150, Style::CloseButtonSize.y / 2 + 10},
                                                {260, Style::CloseButtonSize.y});
  Parts::TapArea(history, Style::Button);
  Parts::Text(Parts::Fill(history->gameObject(), "Label"), Style::LineFontSize, TextAnchor::MiddleCenter)
      ->text(ZRTools::Localization::LocaleManager::Instance().GetText(Style::HistoryTabHistoryKey));
  page->buttonHistory = &history->gameObject();
  // Both buttons start inactive and stay so until they are switched on through the handles stored
  // on the page.
  close->gameObject().SetActive(false);
  history->gameObject().SetActive(false);
}

// Lays out one panel line around the time oval in its middle. The own text is right-aligned and
// the rival's left-aligned, so both run up to the oval from their own half.
void AreaPageTemplate::BuildInfoLine(engine::GameObject& root) {
  root.AddComponent<engine::RectTransform>();
  root.AddComponent<engine::LayoutElement>()->preferredHeight(Style::AreaLineHeight);
  auto* line = root.AddComponent<Renderers::AreaInfoRenderer>();
  engine::RectTransform* oval = Parts::Place(root, "Oval", {0.5f, 0.5f}, {}, {120, Style::AreaLineHeight - 10});
  // The oval takes its first colour from the renderer, which therefore has to be added before it.
  line->oval = Parts::Picture(oval, line->grayColor);
  line->timeText = Parts::Text(Parts::Fill(oval->gameObject(), "Time"), Style::LineFontSize, TextAnchor::MiddleCenter);
  line->myText = Parts::Text(Parts::Place(root, "MyText", {0.25f, 0.5f}, {-30, 0}, {400, Style::AreaLineHeight}),
                             Style::LineFontSize, TextAnchor::MiddleRight);
  line->enemyText = Parts::Text(Parts::Place(root, "EnemyText", {0.75f, 0.5f}, {30, 0}, {400, Style::AreaLineHeight}),
                                Style::LineFontSize, TextAnchor::MiddleLeft);
  // Both goal marks lie on the same centre as the oval and are created after it, so an active mark
  // is drawn over the oval.
  line->greenGoal = Parts::Mark(root, "GreenGoal", {0.5f, 0.5f}, Style::GoalPointSize, Style::MyPoint);
  line->redGoal = Parts::Mark(root, "RedGoal", {0.5f, 0.5f}, Style::GoalPointSize, Style::RivalPoint);
  // The period strip fills the whole line and is created last, so while active it is drawn over
  // the texts, the oval and the goal marks.
  engine::RectTransform* period = Parts::Fill(root, "Period");
  Parts::Picture(period, Style::Panel);
  line->periodText = Parts::Text(Parts::Fill(period->gameObject(), "Text"), Style::LineFontSize, TextAnchor::MiddleCenter);
  line->periodObject = &period->gameObject();
}

// The builder does not know whose shot a point will stand for, so it hands both side colours to
// the renderer and leaves the image's own colour alone.
void AreaPageTemplate::BuildPoint(engine::GameObject& root) {
  root.AddComponent<engine::RectTransform>()->sizeDelta(Style::GoalPointSize);
  auto* point = root.AddComponent<Renderers::PointAreaRenderer>();
  point->image = root.AddComponent<engine::Image>();
  point->myColor = Style::MyPoint;
  point->enemyColor = Style::RivalPoint;
}

// The page is found or added before the record is checked, so a record with fewer than three
// period ends can still leave a newly added, unopened page on the scene.
std::string AreaPageTemplate::OpenInMain(const Models::AreaMatchRecord& record) {
  engine::GameObject* copy = MainPages::FindOrAdd(NavigationPageTypes::Area, Style::AreaTemplate);
  auto* page = copy != nullptr ? copy->GetComponent<AreaPage>() : nullptr;
  if (page == nullptr) return "the rink page has no template";
  if (record.EndPeriods.size() < 3) return "the older match has fewer than three period ends";
  AreaPage::Opening opening;
  // The page edits the list it is given, so the events are copied into a fresh one and the record
  // stays as it was. A record without events gives an empty list, not a null pointer.
  opening.events = std::make_shared<AreaPage::Events>();
  if (record.Events) {
    for (const auto& event : *record.Events) opening.events->emplace_back(event);
  }
  if (record.Scores) {
    for (const auto& step : *record.Scores) {
      // The score model takes its two numbers as text, so a step of 2 and 1 is passed on as "2"
      // and "1" with its show time.
      opening.scores.push_back({std::to_string(step.Attacker), std::to_string(step.Attacked), step.ShowTime});
    }
  }
  // Fields not set from here on keep the defaults of Opening: no shootout, no cup and empty
  // callbacks for closing and for the shootout replay.
  opening.endPeriods = record.EndPeriods;
  opening.sizeRealTime = record.SizeRealtime;
  opening.sizeVisual = record.SizeVisual;
  opening.isMeAttacker = record.IsMeAttacker;
  opening.isPlayoff = record.IsPlayoff;
  page->OpenAreaPage(record.Me, record.Enemy, std::move(opening));
  return {};
}

// The three names must be registered before a page is opened, since Build asks for the line
// template while it runs and keeps the point template for later use.
void AreaPageTemplate::Register() {
  engine::Resources::RegisterTemplate(std::string(Style::AreaTemplate), Build);
  engine::Resources::RegisterTemplate(std::string(Style::AreaInfoLineTemplate), BuildInfoLine);
  engine::Resources::RegisterTemplate(std::string(Style::AreaPointTemplate), BuildPoint);
  OpenScreenRegistry::RegisterWithFixture<Models::AreaMatchRecord>(
      ScreenName::Page(NavigationPageTypes::Area), std::string(Style::AreaMatchFixture), OpenInMain);
}

}  // namespace Tamvire::Game::Views::Pages

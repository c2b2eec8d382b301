/*
 * Builds the league page in code as a tree of game objects and registers that builder under the
 * page's template name. BuildPage adds the LeaguePage component first, then makes the widgets and
 * stores them in its handles, so the page can reach them without searching by name. The small
 * helpers place labels, buttons, inputs, lists and tabs by offsets from the parent's top, y
 * growing more negative downwards. BuildAcademy, BuildBattle and BuildCalls run once the tab
 * containers exist; the calls tab keeps its handles in a LeagueCallsView of its own. Blocks that
 * share a place are alternatives, switched by activating their objects.
 */
#include <string>
#include <utility>

#include "competitions/leagues/AcademySkillItemRenderer.h"
#include "competitions/leagues/InviteItemRenderer.h"
#include "competitions/leagues/LeagueCallsView.h"
#include "competitions/leagues/LeaguePage.h"
#include "competitions/leagues/LeagueTemplates.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RecyclingListView.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/ToggleGroup.h"
#include "matches/pages/PvpRoomPageTemplate.h"
#include "shell/popups/PopupTemplates.h"
#include "shell/navigation/BasePage.h"
#include "shell/pages/PagePlacement.h"
#include "shell/pages/PageWidgets.h"
#include "shell/scenes/ShellScenes.h"
#include "toolkit/locale/UITextLocalizator.h"

namespace Tamvire::Game::Popups {

namespace {

using Views::Pages::LeagueCallsView;
using Views::Pages::LeaguePage;
using Views::Pages::PageWidgets;
using Views::Pages::Placement::Pin;
using Views::Pages::Placement::Top;

constexpr float kFont = 34;
constexpr float kSmallFont = 28;
const engine::Color kBackground{0.07f, 0.09f, 0.14f, 1.0f};
const engine::Color kPanel{0.11f, 0.14f, 0.21f, 1.0f};
const engine::Color kButton{0.2f, 0.36f, 0.62f, 1.0f};
const engine::Color kText{0.92f, 0.94f, 1.0f, 1.0f};
const engine::Color kDim{0.62f, 0.68f, 0.8f, 1.0f};
// Black at 35% opacity, so what lies behind a shaded block still shows through.
const engine::Color kShade{0, 0, 0, 0.35f};
const engine::Color kMark{0.95f, 0.3f, 0.25f, 1.0f};

// Makes a child stretched over the whole parent. Blocks with the same parent therefore cover one
// another, and their active flags decide what is seen.
engine::GameObject* Block(engine::GameObject& parent, std::string name, bool shade = false) {
  engine::RectTransform* rect = engine::RectTransform::Create(std::move(name), &parent);
  rect->Stretch();
  if (shade) {
    auto* image = rect->gameObject().AddComponent<engine::Image>();
    image->color(kShade);
    // The shade would otherwise take the pointer over its full area; with this off, presses reach
    // the widgets beneath it.
    image->raycastTarget(false);
  }
  return &rect->gameObject();
}

// Makes a placed rect with a child label named "Text" and returns the label, not the rect. Callers
// that keep `->gameObject()` for showing and hiding therefore hold the label's own object; the
// outer rect draws nothing and may stay active.
engine::Label* Text(engine::GameObject& parent, std::string name, engine::Vector2 size, engine::Vector2 position,
                    std::string_view key = {}, float font = kFont, engine::Color color = kText) {
  engine::RectTransform* rect = Top(parent, std::move(name), size, position);
  engine::Label* label = PageWidgets::AddLabel(rect->gameObject(), "Text", "", font, color);
  // With an empty key no localizer is attached, which leaves the text to whoever writes through
  // the returned label.
  if (!key.empty()) {
    label->gameObject().AddComponent<ZRTools::Helpers::UITextLocalizator>()->locale_key = std::string(key);
  }
  return label;
}

// PageWidgets creates the button, so it has no placement yet; Pin then fixes it to the parent's
// top centre, the {0.5, 1} point, like the rects that Top makes.
engine::Button* ButtonAt(engine::GameObject& parent, std::string name, std::string_view key, engine::Vector2 size,
                         engine::Vector2 position) {
  engine::Button* button = PageWidgets::AddButton(parent, std::move(name), "", kFont, kButton, kText);
  auto* rect = engine::RectTransform::Of(&button->gameObject());
  Pin(*rect, {0.5f, 1}, size, position);
  if (!key.empty()) {
    // The localizer belongs on the label, not on the button, and the label is found by its child
    // name. A button without a child named "Label" is returned with no localizer.
    if (engine::GameObject* label = button->gameObject().Find("Label")) {
      label->AddComponent<ZRTools::Helpers::UITextLocalizator>()->locale_key = std::string(key);
    }
  }
  return button;
}

// A text field with a fixed size of 900 by 100. It owns two separate labels: the localised hint
// and the typed text, which gets no localizer because its content comes from the player.
engine::InputField* Input(engine::GameObject& parent, std::string name, std::string_view hintKey,
                          engine::Vector2 position) {
  engine::RectTransform* rect = Top(parent, std::move(name), {900, 100}, position);
  rect->gameObject().AddComponent<engine::Image>()->color(kPanel);
  auto* field = rect->gameObject().AddComponent<engine::InputField>();
  engine::Label* hint = PageWidgets::AddLabel(rect->gameObject(), "Placeholder", "", kSmallFont, kDim);
  hint->gameObject().AddComponent<ZRTools::Helpers::UITextLocalizator>()->locale_key = std::string(hintKey);
  field->placeholder(hint);
  field->textComponent(PageWidgets::AddLabel(rect->gameObject(), "Text", "", kSmallFont, kText));
  return field;
}

// A plain column for rows. Unlike ScrollColumn it has neither mask nor scroll rect, so `height`
// sets the room reserved in the layout and does not clip rows that run past it.
engine::RectTransform* List(engine::GameObject& parent, std::string name, engine::Vector2 position, float height) {
  engine::RectTransform* rect = Top(parent, std::move(name), {960, height}, position);
  auto* column = rect->gameObject().AddComponent<engine::VerticalLayoutGroup>();
  // Otherwise a list with two rows would stretch them over its full height instead of leaving the
  // rest empty.
  column->childForceExpandHeight(false);
  column->spacing(8);
  return rect;
}

// The rating rows' width and the height of two of them with their spacing.
constexpr float kRowListWidth = 1040;
constexpr float kRatingRowHeight = 120;
// 2 * 120 + 8 = 248. The 8 repeats the spacing set in ScrollColumn; if only one of them changes,
// the view no longer ends at the second row's lower edge.
constexpr float kTwoRows = 2 * kRatingRowHeight + 8;
constexpr std::string_view kRatingRowTemplate = "Rating/Row";
constexpr std::string_view kHistoryRowTemplate = "Matches/HistoryRow";

// A vertically scrolling view at `position`; the rows go into the returned
// content, which keeps each row's own size and grows with them.
engine::RectTransform* ScrollColumn(engine::GameObject& parent, std::string name, engine::Vector2 position,
                                    engine::Vector2 size) {
  engine::RectTransform* view = Top(parent, std::move(name), size, position);
  // Clips the rows to the view; without it the content would be drawn over the neighbouring blocks
  // while scrolling.
  view->gameObject().AddComponent<engine::RectMask2D>();
  auto* scroll = view->gameObject().AddComponent<engine::ScrollRect>();
  scroll->horizontal(false);
  engine::RectTransform* content = engine::RectTransform::Create("Content", &view->gameObject());
  // Anchored across the view's top edge with the pivot at the top: the content is as wide as the
  // view, and when its height grows it extends downwards while the first row keeps its place.
  content->anchorMin({0, 1});
  content->anchorMax({1, 1});
  content->pivot({0.5f, 1});
  content->sizeDelta({0, 0});
  auto* column = content->gameObject().AddComponent<engine::VerticalLayoutGroup>();
  // With size control off the group only positions the rows, so a row has to bring its own width
  // and height.
  column->childControlHeight(false);
  column->childControlWidth(false);
  column->childForceExpandHeight(false);
  column->childForceExpandWidth(false);
  column->spacing(8);
  // Sets the content's height from its rows, which is what gives the scroll rect its range. Three
  // rows of 120 need 3 * 120 + 2 * 8 = 376; in a view of 248 that leaves 128 to scroll.
  content->gameObject().AddComponent<engine::ContentSizeFitter>()->verticalFit(
      engine::ContentSizeFitter::FitMode::PreferredSize);
  scroll->content(content);
  scroll->viewport(view);
  return content;
}

// Makes one toggle of a tab bar, 230 by 90 and 300 below the parent's top. That height suits the
// page's main tabs; the calls, table and academy bars move their toggles after this returns.
engine::Toggle* Tab(engine::GameObject& parent, std::string name, std::string_view key, float x,
                    engine::ToggleGroup* group) {
  engine::RectTransform* rect = Top(parent, std::move(name), {230, 90}, {x, -300});
  auto* background = rect->gameObject().AddComponent<engine::Image>();
  background->color(kPanel);
  // The background is the surface that takes the press for the toggle, so it must stay a raycast
  // target.
  background->raycastTarget(true);
  engine::RectTransform* mark = engine::RectTransform::Create("Selected", &rect->gameObject());
  // A strip 8 high along the bottom edge, as wide as the tab because the anchors span x from 0 to
  // 1. It follows when a caller resizes the tab, as BuildAcademy does.
  mark->anchorMin({0, 0});
  mark->anchorMax({1, 0});
  mark->pivot({0.5f, 0});
  mark->sizeDelta({0, 8});
  auto* markImage = mark->gameObject().AddComponent<engine::Image>();
  markImage->color(kButton);
  markImage->raycastTarget(false);
  engine::Label* label = PageWidgets::AddLabel(rect->gameObject(), "Label", "", kSmallFont, kText);
  if (!key.empty()) {
    label->gameObject().AddComponent<ZRTools::Helpers::UITextLocalizator>()->locale_key = std::string(key);
  }
  auto* toggle = rect->gameObject().AddComponent<engine::Toggle>();
  toggle->targetGraphic(background);
  // The toggle shows this graphic only while it is on, so the strip marks the selected tab without
  // code in the page. Sharing the group is what turns the other tabs off.
  toggle->graphic(markImage);
  toggle->group(group);
  return toggle;
}

// The battle tab: the token and week lines, the bot with its progress and
// the attack button, the waiting mark, the members and the leaderboard.
void BuildBattle(LeaguePage& page, engine::GameObject& battle) {
  page._battleTokensCount = Text(battle, "Tokens", {300, 60}, {-330, 0});
  engine::RectTransform* tokenTimer = Top(battle, "TokenTimer", {300, 60}, {0, 0});
  // The holder and the label inside it are stored separately, so the line can be hidden as a whole
  // while the label only carries the time.
  page._battleTokensTimerHolder = &tokenTimer->gameObject();
  page._battleTokensTimer = PageWidgets::AddLabel(tokenTimer->gameObject(), "Text", "", kSmallFont, kDim);
  page._battleTimer = Text(battle, "WeekTimer", {300, 60}, {300, 0}, {}, kSmallFont, kDim);
  // The help button's behaviour is installed by the composition.
  engine::RectTransform* help = Top(battle, "HelpButton", {60, 60}, {470, 0});
  // There is no Button component here; the image only makes the area receive the pointer for the
  // behaviour added later.
  auto* helpImage = help->gameObject().AddComponent<engine::Image>();
  helpImage->color(kButton);
  helpImage->raycastTarget(true);
  PageWidgets::AddLabel(help->gameObject(), "Label", "?", kSmallFont, kText);
  page._helpButton = &help->gameObject();

  engine::RectTransform* bot = Top(battle, "Bot", {1000, 300}, {0, -80});
  bot->gameObject().AddComponent<engine::Image>()->color(kPanel);
  page._botBlock = &bot->gameObject();
  engine::RectTransform* logo = Top(bot->gameObject(), "Logo", {160, 160}, {-400, -20});
  page._botLogo = logo->gameObject().AddComponent<engine::Image>();
  page._botName = Text(bot->gameObject(), "Name", {500, 60}, {0, -20});
  page._botPower = Text(bot->gameObject(), "Power", {250, 60}, {-100, -90}, {}, kSmallFont, kDim);
  page._botReward = Text(bot->gameObject(), "Reward", {250, 60}, {150, -90}, {}, kSmallFont, kDim);
  engine::RectTransform* progress = Top(bot->gameObject(), "Progress", {600, 50}, {50, -170});
  auto* fill = progress->gameObject().AddComponent<engine::Image>();
  fill->color(kButton);
  page._botProgress = fill;
  engine::RectTransform* gloss = engine::RectTransform::Create("Gloss", &progress->gameObject());
  // Anchored and pivoted at the left with a width of 0, so setting the width alone makes it grow
  // rightwards from the start of the progress bar.
  gloss->anchorMin({0, 0.5f});
  gloss->anchorMax({0, 0.5f});
  gloss->pivot({0, 0.5f});
  gloss->sizeDelta({0, 20});
  page._botProgressRectGloss = gloss;
  page._botProgressText = PageWidgets::AddLabel(progress->gameObject(), "Text", "", kSmallFont, kText);
  // The attack button and the bar that runs in its place during an attack.
  engine::Button* play = ButtonAt(bot->gameObject(), "Play", "leagues.battle.attack", {226, 80}, {380, -200});
  page._play = play;
  // The same button is held by the page and by _animButton, which also gets its object so that it
  // can be hidden while the bar runs.
  page._animButton._playButtonGo = &play->gameObject();
  page._animButton.PlayButton = play;
  engine::RectTransform* bar = Top(bot->gameObject(), "Bar", {226, 80}, {380, -200});
  page._animButton._animGo = &bar->gameObject();
  engine::RectTransform* mask = engine::RectTransform::Create("Mask", &bar->gameObject());
  // The left pivot lets a change of width alone move the bar's right end. The full width comes
  // from LeaguePage::BattleBarWidth, so the page and this layout cannot disagree about it.
  mask->anchorMin({0, 0.5f});
  mask->anchorMax({0, 0.5f});
  mask->pivot({0, 0.5f});
  mask->sizeDelta({LeaguePage::BattleBarWidth, 80});
  mask->gameObject().AddComponent<engine::Image>()->color(kButton);
  page._animButton._animMask = mask;
  // The bar covers the attack button's place and must stay hidden until an attack runs.
  bar->gameObject().SetActive(false);

  // This line lies within the bot panel's area, y -80 to -380. Both are left active here, so what
  // is shown is the page's choice.
  page._battleIsOver =
      &Text(battle, "BattleOver", {1000, 70}, {0, -180}, "leagues.battle.over", kFont, kDim)->gameObject();
  page._resultsWait =
      &Text(battle, "ResultsWait", {1000, 60}, {0, -390}, "leagues.battle.wait", kSmallFont, kDim)->gameObject();
  page._resultsWait->SetActive(false);
  // The members and the leagues are full-width rating rows, so the two
  // lists stand one above the other, each scrolling two rows' height.
  Text(battle, "MembersTitle", {1000, 50}, {0, -370}, "leagues.battle.members", kSmallFont, kDim);
  // The vertical budget: the members end at 420 + 248 = 668, just above the next title at 675, and
  // the leaderboard ends at 730 + 248 = 978, inside the tab's 1300. A third visible row in the
  // upper list would push the lower one down by 128.
  page._battleTeamsScroll = ScrollColumn(battle, "Members", {0, -420}, {kRowListWidth, kTwoRows});
  Text(battle, "LeadersTitle", {1000, 50}, {0, -675}, "leagues.battle.leaderboard", kSmallFont, kDim);
  page._battleLeaguesTop = ScrollColumn(battle, "Leaderboard", {0, -730}, {kRowListWidth, kTwoRows});
  page._leaderboardIsEmpty =
      &Text(battle, "LeadersEmpty", {1000, 60}, {0, -740}, "leagues.battle.noLeaders", kSmallFont, kDim)
           ->gameObject();
}

// A recycling list of rating rows filling `parent` below `top` pixels.
engine::RecyclingListView* RatingList(engine::GameObject& parent, std::string name, float top, float height) {
  engine::RectTransform* view = Top(parent, std::move(name), {kRowListWidth, height}, {0, -top});
  view->gameObject().AddComponent<engine::RectMask2D>();
  auto* scroll = view->gameObject().AddComponent<engine::ScrollRect>();
  scroll->horizontal(false);
  engine::RectTransform* content = engine::RectTransform::Create("Content", &view->gameObject());
  content->anchorMin({0, 1});
  content->anchorMax({1, 1});
  content->pivot({0.5f, 1});
  content->sizeDelta({0, 0});
  scroll->content(content);
  scroll->viewport(view);
  auto* list = view->gameObject().AddComponent<engine::RecyclingListView>();
  // One height holds for the whole list, so it has to equal the height of the row template. With
  // the spacing, rows repeat at 120 + 8 = 128.
  list->rowHeight(kRatingRowHeight);
  list->spacing(8);
  list->rowTemplate(engine::Template(std::string(kRatingRowTemplate)));
  return list;
}

// The calls tab: the token header with its purchase or its empty stand-in,
// the call header with the section, the time left and the table button; the
// content with the top, history and match tabs; the no-call block; the table
// overlay with the lists by points.
void BuildCalls(engine::GameObject& calls) {
  // The view component sits on the tab's own object and takes the handles below, which is why this
  // builder needs no LeaguePage.
  auto* view = calls.AddComponent<LeagueCallsView>();
  engine::RectTransform* header = Top(calls, "TokensHeader", {1000, 140}, {0, 0});
  view->_blockHeader = &header->gameObject();
  Text(header->gameObject(), "TokensTitle", {400, 60}, {-280, 0}, "league.call.tokens", kSmallFont, kDim);
  view->_tokens = Text(header->gameObject(), "Tokens", {300, 60}, {100, 0});
  // The key is empty because the label is the sign written just below; a localizer would compete
  // with it for the text.
  view->_buyTokens = ButtonAt(header->gameObject(), "BuyTokens", {}, {90, 70}, {400, 0});
  if (engine::GameObject* label = view->_buyTokens->gameObject().Find("Label")) {
    label->GetComponent<engine::Label>()->text("+");
  }
  engine::RectTransform* tokenLine = Top(header->gameObject(), "TokenTimerLine", {1000, 60}, {0, -70});
  view->_timerTokenLine = &tokenLine->gameObject();
  view->_timerToken = PageWidgets::AddLabel(tokenLine->gameObject(), "Text", "", kSmallFont, kDim);
  // A child of `calls` and not of the header, so it can be shown in the header's place while the
  // header is inactive.
  view->_blockHeaderEmpty =
      &Text(calls, "TokensHeaderEmpty", {1000, 60}, {0, 0}, "league.call.notInCall", kSmallFont, kDim)->gameObject();
  engine::RectTransform* full = Top(calls, "CallHeader", {1000, 80}, {0, -150});
  view->_blockFullHeader = &full->gameObject();
  view->_section = Text(full->gameObject(), "Section", {400, 60}, {-300, 0});
  view->_timerWeek = Text(full->gameObject(), "Timer", {300, 60}, {50, 0}, {}, kSmallFont, kDim);
  view->_openTable = ButtonAt(full->gameObject(), "OpenTable", "league.call.table", {260, 70}, {370, 0});

  // 250 + 1050 = 1300, which takes the content down to the tab's lower edge.
  engine::GameObject& content = Top(calls, "Content", {1000, 1050}, {0, -250})->gameObject();
  view->_blockContent = &content;
  auto* tabs = content.AddComponent<engine::ToggleGroup>();
  // Pairs the address of a handle in the view with an object name and a locale key, so one loop
  // can build the bar and store the toggles. The rows' order is the order from left to right.
  const std::pair<engine::Handle<engine::Toggle>*, std::pair<const char*, const char*>> toggles[] = {
      {&view->_toggleToLeaders, {"ToggleLeaders", "league.call.tabs.teams"}},
      {&view->_toggleToClubs, {"ToggleClubs", "league.call.tabs.leagues"}},
      {&view->_toggleToHistory, {"ToggleHistory", "league.call.tabs.history"}},
      {&view->_toggleToMatch, {"ToggleMatch", "league.call.tabs.match"}}};
  // Centres at -375, -125, 125 and 375: a step of 250 against a width of 230 leaves gaps of 20 and
  // keeps the bar centred. Another tab needs a new start and step.
  float x = -375;
  for (const auto& [field, names] : toggles) {
    engine::Toggle* toggle = Tab(content, names.first, names.second, x, tabs);
    // Tab places its toggle at y -300; this bar belongs at the top of Content, so y goes back to
    // 0.
    engine::RectTransform::Of(&toggle->gameObject())->anchoredPosition({x, 0});
    *field = toggle;
    x += 250;
  }
  // The starting state has to agree across widgets: the teams tab is on, its header is visible,
  // and the leagues header and the history block are hidden.
  view->_toggleToLeaders->isOn(true);
  // Hidden until there is a match to show. As the rightmost tab it leaves no hole in the bar.
  view->_toggleToMatch->gameObject().SetActive(false);
  // Starts below the tabs and ends at 100 + 950 = 1050, the content's height. The list inside it
  // ends at 60 + 880 = 940.
  engine::GameObject& top = Top(content, "ScrollTop", {kRowListWidth, 950}, {0, -100})->gameObject();
  view->_blockScrollTop = &top;
  // The two headers share one place and one list serves both tabs, so the visible header tells
  // which ranking the rows belong to and must change together with the rows.
  view->_topLeaders = &Text(top, "HeaderLeaders", {1000, 50}, {0, 0}, "league.call.topTeams", kSmallFont, kDim)
                           ->gameObject();
  view->_topClubs = &Text(top, "HeaderClubs", {1000, 50}, {0, 0}, "league.call.topLeagues", kSmallFont, kDim)
                         ->gameObject();
  view->_topClubs->SetActive(false);
  view->_topList = RatingList(top, "TopList", 60, 880);
  engine::GameObject& history = Top(content, "ScrollHistory", {1000, 950}, {0, -100})->gameObject();
  view->_blockScrollHistory = &history;
  view->_historyContainer = ScrollColumn(history, "History", {0, 0}, {1000, 950});
  view->_historyEmpty =
      &Text(history, "HistoryEmpty", {1000, 60}, {0, -20}, "league.call.noHistory", kSmallFont, kDim)->gameObject();
  // Only the template is kept here; the history rows are made from it later and go into
  // _historyContainer.
  view->_historyTemplate = engine::Template(std::string(kHistoryRowTemplate));
  history.SetActive(false);

  view->_blockNoWar =
      &Text(calls, "NoCall", {1000, 70}, {0, -250}, "league.call.over", kFont, kDim)->gameObject();
  // It starts at the same height as Content and stands in for it, so the two should not be active
  // together.
  view->_blockNoWar->SetActive(false);

  // The table overlay over the whole tab.
  engine::GameObject& table = Top(calls, "Table", {1040, 1300}, {0, 0})->gameObject();
  table.AddComponent<engine::Image>()->color(kBackground);
  view->_tableGo = &table;
  // A group of its own: choosing a table tab leaves the selection in the content's tab bar
  // untouched.
  auto* tableTabs = table.AddComponent<engine::ToggleGroup>();
  view->_tableTabLeague = Tab(table, "TabLeagues", "league.call.tabs.leagues", -250, tableTabs);
  engine::RectTransform::Of(&view->_tableTabLeague->gameObject())->anchoredPosition({-250, -20});
  view->_tableTabTeam = Tab(table, "TabTeams", "league.call.tabs.teams", 0, tableTabs);
  engine::RectTransform::Of(&view->_tableTabTeam->gameObject())->anchoredPosition({0, -20});
  view->_tableTabLeague->isOn(true);
  view->_tableClose = ButtonAt(table, "Close", "game.common.closebutton", {220, 90}, {380, -20});
  view->_tableHeaderLeague =
      &Text(table, "HeaderLeagues", {1000, 50}, {0, -130}, "league.call.tablePoints", kSmallFont, kDim)->gameObject();
  view->_tableHeaderTeam =
      &Text(table, "HeaderTeams", {1000, 50}, {0, -130}, "league.call.tablePoints", kSmallFont, kDim)->gameObject();
  // 190 + 1100 = 1290, which keeps the list inside the overlay's 1300.
  view->_tableList = RatingList(table, "TableList", 190, 1100);
  // Hidden only after its widgets are stored. The handles stay usable while the overlay is
  // inactive.
  table.SetActive(false);

  // Added last so that it is drawn above the content and also above the open table.
  view->_spinner = &Top(calls, "Spinner", {80, 80}, {0, -600})->gameObject();
  view->_spinner->AddComponent<engine::Image>()->color(kButton);
  view->_spinner->SetActive(false);
}

// The academy tab: six role toggles over the subtitle and the skill rows.
void BuildAcademy(LeaguePage& page, engine::GameObject& academy) {
  auto* roles = academy.AddComponent<engine::ToggleGroup>();
  const std::pair<engine::Handle<engine::Toggle>*, const char*> toggles[] = {
      {&page._actoLW, "LW"}, {&page._actoRW, "RW"}, {&page._actoC, "C"},
      {&page._actoLD, "LD"}, {&page._actoRD, "RD"}, {&page._actoGK, "GK"}};
  // Six tabs from -415 in steps of 166 end at -415 + 5 * 166 = 415, so the bar is centred. Tabs
  // are narrowed to 155 to fit, which leaves gaps of 11.
  float x = -415;
  for (const auto& [field, name] : toggles) {
    engine::Toggle* toggle = Tab(academy, std::string("Role") + name, {}, x, roles);
    auto* rect = engine::RectTransform::Of(&toggle->gameObject());
    rect->sizeDelta({155, 80});
    rect->anchoredPosition({x, 0});
    // The role codes are written as they are. Tab got an empty key, so no localizer replaces them.
    if (engine::GameObject* label = toggle->gameObject().Find("Label")) {
      label->GetComponent<engine::Label>()->text(name);
    }
    // Comparing the handle's address picks the starting role: LW is switched on and the other five
    // are set off explicitly.
    toggle->isOn(field == &page._actoLW);
    *field = toggle;
    x += 166;
  }
  page._academySubTitle = Text(academy, "SubTitle", {1000, 60}, {0, -95}, {}, kSmallFont, kDim);
  // 165 + 1130 = 1295, just inside the tab's height of 1300; the spacing is then lowered from
  // List's 8 to 4 so that more skill rows fit.
  page._academySkillsContent = List(academy, "Skills", {0, -165}, 1130);
  page._academySkillsContent->gameObject().GetComponent<engine::VerticalLayoutGroup>()->spacing(4);
}

// Builds the page under `root`. The rect comes first because the children are laid out against it,
// and the page component comes before the blocks because they are stored in its handles.
void BuildPage(engine::GameObject& root) {
  auto* rect = root.AddComponent<engine::RectTransform>();
  rect->Stretch();
  PageWidgets::AddBackground(root, kBackground);
  // The same identifier is passed to AddMainPage in RegisterPage; the two must match for
  // navigation to reach this page.
  root.AddComponent<Navigation::BasePage>()->_navigationID = NavigationPageTypes::Leagues;
  auto* page = root.AddComponent<LeaguePage>();

  // Both shades are created before the blocks and so lie beneath them.
  page->_shadowFull = Block(root, "ShadowFull", true);
  page->_shadowPart = Block(root, "ShadowPart", true);

  // Not in a league: the invitations received and the creation form.
  engine::GameObject* nil = Block(root, "NotInLeague");
  page->_blockNotInLeague = nil;
  Text(*nil, "InvitesTitle", {1000, 70}, {0, -30}, "leagues.invites.received");
  // Ends at 110 + 600 = 710, which leaves 50 before the creation form's title at 760.
  page->_nilInvitesContent = List(*nil, "Invites", {0, -110}, 600);
  // Drawn where the first row would stand, so it is meant to be visible only while the list is
  // empty.
  page->_nilNoInvites = &Text(*nil, "NoInvites", {1000, 70}, {0, -130}, "leagues.invites.none", kSmallFont, kDim)
                             ->gameObject();
  Text(*nil, "CreateTitle", {1000, 70}, {0, -760}, "leagues.create.title");
  page->_nilNewLeagueName = Input(*nil, "Name", "leagues.create.name", {0, -850});
  page->_nilNewLeaguePrefix = Input(*nil, "Prefix", "leagues.create.prefix", {0, -970});
  page->_nilCreateLeague = ButtonAt(*nil, "Create", "leagues.create.button", {500, 110}, {0, -1100});
  page->_nilCreateLeaguePrice = Text(*nil, "Price", {500, 60}, {0, -1220}, {}, kSmallFont, kDim);

  // In a league: the title, the currency, the buttons and the tabs.
  engine::GameObject* ilg = Block(root, "InLeague");
  page->_blockInLeague = ilg;
  // The title is a button so that the league's name can be pressed. Its key is empty because the
  // name is data, not a localised text.
  engine::Button* title = ButtonAt(*ilg, "LeagueName", {}, {700, 100}, {-150, -30});
  page->_ilgLeagueNameBtn = title;
  // Relies on PageWidgets::AddButton naming its child "Label"; the lookup has to follow if that
  // name changes.
  page->_ilgLeagueName = engine::Handle<engine::Label>(title->gameObject().Find("Label")->GetComponent<engine::Label>());
  engine::RectTransform* currency = Top(*ilg, "Currency", {240, 100}, {380, -30});
  auto* control = currency->gameObject().AddComponent<UI::Components::TextIconControl>();
  control->_label = PageWidgets::AddLabel(currency->gameObject(), "Label", "0", kFont, kText);
  page->_ilgCurrency = control;
  page->_ilgSettingsBtn = ButtonAt(*ilg, "Settings", "leagues.settings.button", {460, 100}, {-250, -160});
  page->_ilgInvitesBtn = ButtonAt(*ilg, "InvitesButton", "leagues.invites.button", {460, 100}, {250, -160});
  // This group holds the four main tabs. The academy roles and the calls tabs have groups on their
  // own objects, so a choice there does not switch the main tab.
  auto* tabs = ilg->AddComponent<engine::ToggleGroup>();
  page->_toggleChat = Tab(*ilg, "ToggleChat", "leagues.tabs.chat", -375, tabs);
  page->_toggleBattle = Tab(*ilg, "ToggleBattle", "leagues.tabs.battle", -125, tabs);
  page->_toggleAcademy = Tab(*ilg, "ToggleAcademy", "leagues.tabs.academy", 125, tabs);
  page->_toggleCalls = Tab(*ilg, "ToggleCalls", "leagues.tabs.calls", 375, tabs);
  // The tabs' contents; the views that fill them attach here.
  page->_blockIlgChat = &Top(*ilg, "Chat", {1000, 1300}, {0, -420})->gameObject();
  // The four containers have identical rects and are left active here, so the page has to keep
  // only the chosen one visible. They start at 420, below the tab bar's end at 300 + 90 = 390.
  page->_blockIlgBattle = &Top(*ilg, "Battle", {1000, 1300}, {0, -420})->gameObject();
  page->_blockIlgAcademy = &Top(*ilg, "Academy", {1000, 1300}, {0, -420})->gameObject();
  page->_blockIlgCalls = &Top(*ilg, "Calls", {1000, 1300}, {0, -420})->gameObject();
  // The builders dereference the containers' handles, so these calls must stay below the four
  // assignments.
  BuildAcademy(*page, *page->_blockIlgAcademy);
  BuildBattle(*page, *page->_blockIlgBattle);
  BuildCalls(*page->_blockIlgCalls);

  // The staff's sent invitations.
  engine::GameObject* invites = Block(root, "Invites");
  page->_blockInvites = invites;
  page->_ilgInvitesParticipantsCount = Text(*invites, "Participants", {1000, 60}, {0, -30});
  page->_ilgInvitesFree = Text(*invites, "Free", {1000, 60}, {0, -100});
  page->_ilgInvitesSent = Text(*invites, "Sent", {1000, 60}, {0, -170});
  page->_ilgInvitesContent = List(*invites, "Content", {0, -260}, 1000);
  page->_ilgNoInvites =
      &Text(*invites, "NoInvites", {1000, 70}, {0, -280}, "leagues.invites.noneSent", kSmallFont, kDim)->gameObject();

  // The settings: the captain's assistant choice and leaving.
  engine::GameObject* settings = Block(root, "Settings");
  page->_blockSettings = settings;
  // The dropdown and its button sit in one container so that they can be hidden together for a
  // member who may not choose. Leaving lies outside it and stays available.
  engine::GameObject* assign = &Top(*settings, "AssignAssistant", {1000, 300}, {0, -30})->gameObject();
  page->_blockAssignAssistant = assign;
  engine::RectTransform* dropRect = Top(*assign, "Assistant", {900, 100}, {0, 0});
  auto* dropImage = dropRect->gameObject().AddComponent<engine::Image>();
  dropImage->color(kPanel);
  auto* dropdown = dropRect->gameObject().AddComponent<engine::Dropdown>();
  dropdown->targetGraphic(dropImage);
  dropdown->captionText(PageWidgets::AddLabel(dropRect->gameObject(), "Label", "", kSmallFont, kText));
  page->_settingsAssistDD = dropdown;
  page->_settingsAssignBtn = ButtonAt(*assign, "Assign", "leagues.settings.assign", {500, 100}, {0, -130});
  page->_tipLocalizator = Text(*settings, "Tip", {1000, 120}, {0, -380}, {}, kSmallFont, kDim);
  page->_settingsExitBtn = ButtonAt(*settings, "Exit", "leagues.settings.exit", {500, 100}, {0, -540});

  // The invitation mark.
  engine::RectTransform* mark = Top(root, "InviteMark", {40, 40}, {500, -10});
  mark->gameObject().AddComponent<engine::Image>()->color(kMark);
  page->_mainButtonNotifier = &mark->gameObject();
  mark->gameObject().SetActive(false);

  // Nothing is known about the player's league yet, so the four blocks start hidden and only the
  // full shade remains. Hiding a block keeps the active flags set inside it, such as the hidden
  // attack bar.
  for (engine::GameObject* block : {nil, ilg, invites, settings}) block->SetActive(false);
  page->_shadowPart->SetActive(false);
}

}  // namespace

// Registers the row renderers, the two popups and the page builder. BuildPage is only handed over
// here; it runs when the template is instantiated, by which time the rows it depends on are
// registered.
void LeagueTemplates::RegisterPage() {
  Views::Renderers::InviteItemRenderer::Register();
  Views::Renderers::AcademySkillItemRenderer::Register();
  // The battle's popups: the token shortage and the attack's result.
  Popups::RegisterPopupTemplate(PopupType::NotEnoughTokensLeaguePopup, Popups::BuildStandardPopup);
  // Reuses the result popup of the PvP room, so a change to that builder also alters the league
  // battle's result.
  Popups::RegisterPopupTemplate(PopupType::MatchWinLooseLeaguePopup, Views::Pages::PvpRoomPageTemplate::BuildResultPopup);
  engine::Resources::RegisterTemplate(std::string(LeaguePage::TemplateName), BuildPage);
  ShellScenes::AddMainPage(NavigationPageTypes::Leagues);
}

}  // namespace Tamvire::Game::Popups

/*
 * Builds the interface of the older cups page, its four kinds of list row and the cup notice
 * entirely in code, and registers the builders under the keys that the page and popup systems look
 * up. A few small helpers place texts, buttons, lists and blocks, and every builder is composed
 * from them. The page builder creates the whole widget tree first and then copies pointers to it
 * into the page component, which owns the behaviour; nothing here reacts to input. Register has to
 * run before one of these templates is requested.
 */
#include <string>
#include <utility>

#include "competitions/older/CupItemRenderer.h"
#include "competitions/older/CupUserWaitRenderer.h"
#include "competitions/older/TournamentBattleHistoryRenderer.h"
#include "competitions/older/TournamentsPage.h"
#include "competitions/older/TournamentsPageTemplate.h"
#include "data/records/older/TournamentDataModel.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ToggleGroup.h"
#include "game/competitions/TournamentBattleModel.h"
#include "shell/navigation/BasePage.h"
#include "shell/navigation/InnerPageNavigation.h"
#include "shell/pages/PageWidgets.h"
#include "shell/popups/AnimatedPopup.h"
#include "shell/popups/BasePopup.h"
#include "shell/popups/PopupTemplates.h"
#include "shell/scenes/OpenScreenRegistry.h"
#include "shell/scenes/ShellScenes.h"
#include "team/renderers/TeamTemplateParts.h"
#include "toolkit/effects/HSVShaderTuner.h"
#include "toolkit/effects/LogoImage.h"
#include "toolkit/locale/UITextLocalizator.h"

namespace Tamvire::Game::Views::Pages {

namespace {

namespace Parts = Renderers::TemplateParts;
using engine::TextAnchor;

constexpr float kFont = 30;
// Shared by Block, which keeps this strip free, and by the tab bar that fills it, so changing the
// value moves both together.
constexpr float kTabsHeight = 100;
constexpr float kRowHeight = 90;
// Rows have a fixed width, so a fractional anchor in a row builder reads as a plain x: 0.45 is 450
// units from the left edge. The strip above the cups list uses the same width to line up with the
// rows.
constexpr float kRowWidth = 1000;
const engine::Color kBackground{0.07f, 0.09f, 0.14f, 1};
const engine::Color kPanel{0.11f, 0.14f, 0.21f, 1};
const engine::Color kRow{0.13f, 0.19f, 0.30f, 1};
const engine::Color kButton{0.2f, 0.36f, 0.62f, 1};
const engine::Color kShade{0, 0, 0, 0.6f};
constexpr engine::Vector2 kButtonSize{220, 80};
// Register does not add this key, unlike the row keys, so the tab bar depends on it being
// registered separately.
constexpr std::string_view kTabTemplate = "Matches/HistoryTab";
constexpr std::string_view kNoticeFixture = "Data/TournamentNotification";

// `anchor` is a fraction of the parent and `position` an offset from that point, with y growing
// upward: anchor {0.5, 1} with position {0, -40} is the top centre, 40 units down.
engine::Label* TextAt(engine::GameObject& parent, std::string name, engine::Vector2 anchor, engine::Vector2 position,
                      engine::Vector2 size, TextAnchor align = TextAnchor::MiddleCenter) {
  return Parts::Text(Parts::Place(parent, std::move(name), anchor, position, size), kFont, align);
}

// The size is fixed at kButtonSize. The label is a child of the tap area and is not returned, so a
// caller that wants to change the caption later has to look it up under the button by the name
// "Label".
engine::Button* ButtonAt(engine::GameObject& parent, std::string name, engine::Vector2 anchor, engine::Vector2 position,
                         std::string_view label) {
  engine::RectTransform* rect = Parts::Place(parent, std::move(name), anchor, position, kButtonSize);
  engine::Button* button = Parts::TapArea(rect, kButton);
  Parts::Text(Parts::Fill(rect->gameObject(), "Label"), kFont, TextAnchor::MiddleCenter)->text(std::string(label));
  return button;
}

// A vertical list filling its parent below `top`.
engine::RectTransform* List(engine::GameObject& parent, std::string name, float top, float bottom = 0) {
  engine::RectTransform* rect = Parts::Fill(parent, std::move(name));
  // The rect starts out filling its parent, so the offsets act as insets: a top of 290 and a
  // bottom of 130 leave 290 units free above the list and 130 below it. The top inset is negated
  // because y grows upward.
  rect->offsetMax({0, -top});
  rect->offsetMin({0, bottom});
  auto* layout = rect->gameObject().AddComponent<engine::VerticalLayoutGroup>();
  layout->spacing(6);
  layout->childAlignment(TextAnchor::UpperCenter);
  // With forced expansion off, a short list keeps its rows at their own size, packed at the top.
  // With it on, two rows would be spread over the whole height.
  layout->childForceExpandHeight(false);
  layout->childForceExpandWidth(false);
  return rect;
}

// An area that fills the page below the tab bar. The cups, waiting room, results and history
// blocks all take this same space, and Build leaves them all active, so choosing which one is
// visible is up to the page.
engine::RectTransform* Block(engine::GameObject& parent, std::string name) {
  engine::RectTransform* rect = Parts::Fill(parent, std::move(name));
  rect->offsetMax({0, -kTabsHeight});
  return rect;
}

// The base shared by the row templates. It must come first in a row builder, because the children
// are anchored against the rect it adds.
void Row(engine::GameObject& root) {
  root.AddComponent<engine::RectTransform>()->sizeDelta({kRowWidth, kRowHeight});
  // Repeats the rect's size as a preferred size, which is what a layout group reads when it
  // measures its children. Keep the two in step, or rows will be spaced for one size and drawn at
  // another.
  auto* element = root.AddComponent<engine::LayoutElement>();
  element->preferredWidth(kRowWidth);
  element->preferredHeight(kRowHeight);
  root.AddComponent<engine::Image>()->color(kRow);
}

UI::Components::LogoImage* Logo(engine::GameObject& parent) {
  engine::RectTransform* rect = Parts::Place(parent, "Logo", {0, 0.5f}, {150, 0}, {70, 70});
  auto* logo = rect->gameObject().AddComponent<UI::Components::LogoImage>();
  // The tuner works through `source`, so it is pointed at the logo on its own object; the caller
  // gets only the logo back.
  rect->gameObject().AddComponent<UI::Components::HSVShaderTuner>()->source = logo;
  return logo;
}

// The renderer's fields are filled with the widgets just made, so the row is complete once the
// template is built. Name and participants form two lines, 15 above and 25 below the middle of the
// row, and fee and prize are stacked the same way.
void BuildCupRow(engine::GameObject& root) {
  Row(root);
  auto* row = root.AddComponent<Renderers::CupItemRenderer>();
  row->_name = TextAt(root, "Name", {0, 0.5f}, {170, 15}, {320, 45}, TextAnchor::MiddleLeft);
  row->_participants = TextAt(root, "Participants", {0, 0.5f}, {170, -25}, {320, 40}, TextAnchor::MiddleLeft);
  row->_fee = TextAt(root, "Fee", {0.45f, 0.5f}, {0, 15}, {120, 40});
  row->_prize = TextAt(root, "Prize", {0.45f, 0.5f}, {0, -25}, {120, 40});
  row->_energy = TextAt(root, "Energy", {0.6f, 0.5f}, {0, 0}, {100, 40});
  row->_timer = TextAt(root, "Timer", {0.75f, 0.5f}, {0, 0}, {160, 40});
  row->_status = TextAt(root, "Status", {0.85f, 0.5f}, {0, 0}, {260, 40});
  // At x 850 with a width of 260, the status covers the same stretch as the timer at 750 and the
  // join button at 900. It starts hidden so that the three do not overlap.
  row->_status->gameObject().SetActive(false);
  row->_participateButton = ButtonAt(root, "Participate", {1, 0.5f}, {-100, 0}, "+");
}

// No renderer is attached and the label is not kept, so code that fills this row has to reach the
// text through its child object "Text".
void BuildEmptyRow(engine::GameObject& root) {
  Row(root);
  TextAt(root, "Text", {0.5f, 0.5f}, {}, {kRowWidth - 40, 60});
}

// The logo is centred at x 150, between the place at 60 and the name at 420, while the level is
// anchored to the right edge. Widening the row therefore moves the level but leaves the others
// where they are.
void BuildWaitRow(engine::GameObject& root) {
  Row(root);
  auto* row = root.AddComponent<Renderers::CupUserWaitRenderer>();
  row->_place = TextAt(root, "Place", {0, 0.5f}, {60, 0}, {90, 60});
  row->_logo = Logo(root);
  row->_name = TextAt(root, "Name", {0, 0.5f}, {420, 0}, {480, 60}, TextAnchor::MiddleLeft);
  row->_level = TextAt(root, "Level", {1, 0.5f}, {-120, 0}, {200, 60});
}

void BuildHistoryRow(engine::GameObject& root) {
  Row(root);
  auto* row = root.AddComponent<Renderers::TournamentBattleHistoryRenderer>();
  row->_date = TextAt(root, "Date", {0, 0.5f}, {90, 15}, {160, 40});
  row->_time = TextAt(root, "Time", {0, 0.5f}, {90, -25}, {160, 40});
  row->_name = TextAt(root, "Name", {0.45f, 0.5f}, {0, 0}, {460, 60});
  row->_result = TextAt(root, "Result", {1, 0.5f}, {-150, 0}, {280, 60});
}

// One of the two twin results views (the table or the calendar).
struct ResultsView {
  // These are plain pointers to widgets that belong to the object tree. Returning or copying the
  // struct copies no widgets, and the pointers are valid only while the tree lives.
  engine::GameObject* root = nullptr;
  engine::Label* title = nullptr;
  engine::Label* total = nullptr;
  engine::Label* position = nullptr;
  engine::RectTransform* results = nullptr;
  // What the two switches lead to depends on the view they sit in; Build decides that when it
  // assigns them to the page's fields.
  engine::Button* switchButton = nullptr;
  engine::Button* secondSwitch = nullptr;
  engine::Button* closeHistory = nullptr;
  engine::Button* closeCreate = nullptr;
  engine::Button* area = nullptr;
  engine::Label* scoreMine = nullptr;
  engine::Label* scoreRival = nullptr;
  engine::Label* period = nullptr;
  engine::Label* clock = nullptr;
};

// Building both views here keeps their layouts identical, so a change of position applies to the
// table and the calendar alike. Both switch buttons of a view receive the same `switchLabel`.
ResultsView BuildResultsView(engine::GameObject& parent, std::string name, std::string_view switchLabel) {
  ResultsView view;
  engine::RectTransform* rect = Parts::Fill(parent, std::move(name));
  view.root = &rect->gameObject();
  view.title = TextAt(*view.root, "Title", {0.5f, 1}, {0, -40}, {900, 60});
  view.total = TextAt(*view.root, "Total", {0.5f, 1}, {0, -100}, {900, 50});
  view.position = TextAt(*view.root, "Position", {0.5f, 1}, {0, -150}, {900, 50});
  // The bottom inset of 120 clears the row of buttons, which stands 60 units above the lower edge
  // and is 80 high.
  view.results = List(*view.root, "Results", 200, 120);
  view.switchButton = ButtonAt(*view.root, "Switch", {0, 0}, {140, 60}, switchLabel);
  view.secondSwitch = ButtonAt(*view.root, "SwitchGrid", {0, 0}, {380, 60}, switchLabel);
  view.closeHistory = ButtonAt(*view.root, "CloseHistory", {1, 0}, {-140, 60}, "x");
  view.closeCreate = ButtonAt(*view.root, "CloseCreate", {1, 0}, {-380, 60}, "<");
  view.area = ButtonAt(*view.root, "Area", {0.5f, 0}, {0, 160}, ">");
  view.scoreMine = TextAt(*view.root, "ScoreMine", {0.3f, 1}, {0, -200}, {120, 50});
  view.scoreRival = TextAt(*view.root, "ScoreRival", {0.7f, 1}, {0, -200}, {120, 50});
  view.period = TextAt(*view.root, "Period", {0.5f, 1}, {0, -200}, {260, 50});
  view.clock = TextAt(*view.root, "Clock", {0.5f, 1}, {0, -240}, {200, 40});
  // Replaces the top inset of 200 given when the list was made. The match line and the clock at
  // 240 lie in that space, so the rows must start at 270 to stay clear of them.
  view.results->offsetMax({0, -270});
  return view;
}

// The order matters: the root rect is needed before children can be anchored to it, and the page
// component is added last, when every widget it points to exists.
void Build(engine::GameObject& root) {
  auto* rect = root.AddComponent<engine::RectTransform>();
  rect->Stretch();
  PageWidgets::AddBackground(root, kBackground);
  // Must be the same page id that Register passes to AddMainPage, since navigation identifies the
  // page by it.
  root.AddComponent<Navigation::BasePage>()->_navigationID = NavigationPageTypes::TournamentHistory;

  // The fields are wired before the page wakes, so the views come first.
  engine::RectTransform* cups = Block(root, "Cups");
  engine::RectTransform* effective = Parts::Place(cups->gameObject(), "MinEffective", {0.5f, 1}, {0, -50}, {kRowWidth, 80});
  engine::Label* minEffective = TextAt(effective->gameObject(), "Value", {0.3f, 0.5f}, {}, {500, 60});
  engine::Button* ads = ButtonAt(effective->gameObject(), "Ads", {1, 0.5f}, {-120, 0}, "AD");
  // The inset of 110 leaves room for the 80-high strip placed 50 below the top of the block.
  engine::RectTransform* cupsList = List(cups->gameObject(), "CupsList", 110);

  engine::RectTransform* idle = Block(root, "IdleBox");
  engine::Label* idleName = TextAt(idle->gameObject(), "Name", {0.5f, 1}, {0, -40}, {900, 60});
  engine::Label* idleDescription = TextAt(idle->gameObject(), "Description", {0.5f, 1}, {0, -110}, {900, 70});
  engine::Label* idleWaiting = TextAt(idle->gameObject(), "Waiting", {0.5f, 1}, {0, -180}, {900, 50});
  engine::Label* idleTimer = TextAt(idle->gameObject(), "Timer", {0.5f, 1}, {0, -240}, {900, 50});
  // Name, description, waiting text and timer take the upper 290 units, and the exit button the
  // lower 130, so a long player list is held between them.
  engine::RectTransform* players = List(idle->gameObject(), "Players", 290, 130);
  engine::Button* exit = ButtonAt(idle->gameObject(), "Exit", {0.5f, 0}, {0, 60}, "x");

  engine::RectTransform* grid = Block(root, "GridBox");
  // Both results views hang under this one layer, so scaling or moving it carries the table and
  // the calendar together while the enclosing box stays in place.
  engine::RectTransform* zoom = Parts::Fill(grid->gameObject(), "Zoom");
  ResultsView table = BuildResultsView(zoom->gameObject(), "Table", "#");
  ResultsView calendar = BuildResultsView(zoom->gameObject(), "Calendar", "=");

  engine::RectTransform* history = Block(root, "History");
  engine::Label* historyTitle = TextAt(history->gameObject(), "Title", {0.5f, 1}, {0, -40}, {900, 60});
  engine::RectTransform* historyList = List(history->gameObject(), "HistoryList", 90);

  // The width of 0 is meant for the anchors set next: once they span the parent from 0 to 1, the
  // size is added to that span, giving the full page width. The y of -50 centres the 100-high bar
  // in the strip that Block leaves free.
  engine::RectTransform* tabs = Parts::Place(root, "Tabs", {0.5f, 1}, {0, -kTabsHeight / 2}, {0, kTabsHeight});
  tabs->anchorMin({0, 1});
  tabs->anchorMax({1, 1});
  auto* layout = tabs->gameObject().AddComponent<engine::HorizontalLayoutGroup>();
  // The group sets the tabs' width and height itself and expands them, so three tabs share the bar
  // equally whatever size their template has.
  layout->childControlWidth(true);
  layout->childControlHeight(true);
  layout->childForceExpandWidth(true);
  layout->childForceExpandHeight(true);
  tabs->gameObject().AddComponent<engine::ToggleGroup>();
  auto* bar = tabs->gameObject().AddComponent<Navigation::InnerPageNavigation>();
  // One template serves as toggle, fake button and spacer, so a change to it affects all three.
  const engine::Template tab{std::string(kTabTemplate)};
  bar->toggleButtonPrefab = tab;
  bar->fakeButtonPrefab = tab;
  bar->spacerPrefab = tab;
  // The entries are listed in the order of the tabs. Each ties a text key to the page id it leads
  // to, and only the history entry, which stands for this page, carries true.
  bar->provider = {{"game.main.tournament.navbutton.cups", false, NavigationPageTypes::Tournament},
                   {"game.main.tournament.navbutton.create", false, NavigationPageTypes::CreateTournament},
                   {"game.main.tournament.navbutton.history", true, NavigationPageTypes::TournamentHistory}};

  // Most of the fields below share a few handle types, so the compiler will not notice two labels
  // or two buttons swapped by mistake. Check the view as well as the member when editing this
  // list.
  auto* page = root.AddComponent<TournamentsPage>();
  page->navBar = bar;
  page->tournamentCups = &cups->gameObject();
  page->cupsContent = cupsList;
  page->minEffectiveObject = &effective->gameObject();
  page->minEffectiveCup = minEffective;
  page->buttonAdsEffective = ads;
  page->idleBox = &idle->gameObject();
  page->idleName = idleName;
  page->idleDescription = idleDescription;
  page->idleWaiting = idleWaiting;
  page->idleTimer = idleTimer;
  page->gridPlayers = players;
  page->exitButton = exit;
  page->tournamentGridBox = &grid->gameObject();
  page->gridZoom = zoom;
  page->tableObject = table.root;
  page->calendarObject = calendar.root;
  page->tableTitle = table.title;
  page->tableTotal = table.total;
  page->tablePosition = table.position;
  page->tableResults = table.results;
  page->calendarResults = calendar.results;
  // The switches cross over: a button is named after the view it leads to and sits in the other
  // one. buttonTable is therefore part of the calendar, and buttonCalendar part of the table.
  // Matching the names to the views would put each button inside the view it is supposed to open.
  page->buttonTable = calendar.switchButton;
  page->buttonStats = calendar.secondSwitch;
  page->buttonCalendar = table.switchButton;
  page->buttonGrid = table.secondSwitch;
  // Each view has its own pair of close buttons, one for leaving a history record and one for
  // leaving a created cup, so the page has four to handle.
  page->closeHistoryTable = table.closeHistory;
  page->closeHistoryCalendar = calendar.closeHistory;
  page->closeCreateTable = table.closeCreate;
  page->closeCreateCalendar = calendar.closeCreate;
  page->areaButtonTable = table.area;
  page->areaButtonCalendar = calendar.area;
  page->tableScoreMine = table.scoreMine;
  page->tableScoreRival = table.scoreRival;
  page->calendarScoreMine = calendar.scoreMine;
  page->calendarScoreRival = calendar.scoreRival;
  page->tablePeriod = table.period;
  page->calendarPeriod = calendar.period;
  page->tableClock = table.clock;
  page->calendarClock = calendar.clock;
  page->historyContent = historyList;
  page->historyPageTitle = historyTitle;
}

// The cup notice: a title, a text, one button and one of three backgrounds.
void BuildNotice(engine::GameObject& root) {
  auto* popup = root.AddComponent<Popups::BasePopup>();
  root.AddComponent<engine::RectTransform>()->Stretch();
  root.AddComponent<engine::Image>()->color(kShade);
  engine::RectTransform* panel = Parts::Place(root, "Popup", {0.5f, 0.5f}, {}, {900, 620});
  panel->gameObject().AddComponent<engine::Image>()->color(kPanel);
  // The order is a contract with ShowNotice, whose `mode` numbers the backgrounds: 0 begun, 1
  // cancelled, 2 complete. They are pushed into `holders` in this order, so reordering the names
  // would show the wrong colour for a mode.
  for (const char* name : {"BkgBegin", "BkgCancel", "BkgComplete"}) {
    engine::RectTransform* holder = Parts::Fill(panel->gameObject(), name);
    // The name is wrapped in a string_view because == between two plain character pointers
    // compares addresses, not text.
    holder->gameObject().AddComponent<engine::Image>()->color(
        std::string_view(name) == "BkgBegin"    ? engine::Color{0.12f, 0.32f, 0.18f, 1}
        : std::string_view(name) == "BkgCancel" ? engine::Color{0.35f, 0.12f, 0.12f, 1}
                                                : engine::Color{0.30f, 0.26f, 0.10f, 1});
    // All three start hidden, since they fill the same panel and only one is to be seen at a time.
    holder->gameObject().SetActive(false);
    popup->_basePopupControls.holders.push_back(holder);
  }
  popup->_basePopupControls.title = TextAt(panel->gameObject(), "Title", {0.5f, 1}, {0, -70}, {820, 80});
  popup->_basePopupControls.textField = TextAt(panel->gameObject(), "Text", {0.5f, 0.5f}, {0, 20}, {820, 200});
  engine::RectTransform* yes = Parts::Place(panel->gameObject(), "Yes", {0.5f, 0}, {0, 80}, {360, 90});
  popup->_basePopupControls.yesButton = Parts::TapArea(yes, kButton);
  engine::Label* label = Parts::Text(Parts::Fill(yes->gameObject(), "Label"), kFont, TextAnchor::MiddleCenter);
  // The label covers the whole button; without this it could take the hit in place of the tap area
  // under it.
  label->raycastTarget(false);
  auto* localizer = label->gameObject().AddComponent<ZRTools::Helpers::UITextLocalizator>();
  localizer->textField = label;
  // The caption comes from a text key, so capitals are applied by the localizer and not written
  // into a fixed string.
  localizer->allCapital = true;
  auto* animation = root.AddComponent<Popups::AnimatedPopup>();
  // The notice is destroyed once hidden, so a pointer to it must not be kept past that. The
  // animation is given the inner panel, not the root that carries the full-screen shade.
  animation->destroyAfterHide = true;
  animation->panel = panel;
}

// Opens the notice from a fixture record, using the "begun" mode. The result is an error text: it
// is empty when the notice opened and holds a message when it did not. The cup is a local used
// only for its name, so it does not outlive the call.
std::string OpenNotice(const BrelloqDraskel::Data::DataModels::TournamentDataModel& record) {
  Models::TournamentBattleModel cup;
  cup.Parse(&record);
  return TournamentsPage::ShowNotice(cup.GetName(), "game.common.started_tourn", 0, "game.common.detailbutton")
             ? std::string()
             : std::string("the cup notice did not open");
}

}  // namespace

void TournamentsPageTemplate::Register() {
  // The keys come from the page's own constants, so the code that creates rows and the code that
  // registers them cannot drift apart. They are string_view values, which do not convert to
  // std::string implicitly, hence the explicit construction.
  engine::Resources::RegisterTemplate(std::string(TournamentsPage::CupRowTemplate), BuildCupRow);
  engine::Resources::RegisterTemplate(std::string(TournamentsPage::EmptyRowTemplate), BuildEmptyRow);
  engine::Resources::RegisterTemplate(std::string(TournamentsPage::WaitRowTemplate), BuildWaitRow);
  engine::Resources::RegisterTemplate(std::string(TournamentsPage::HistoryRowTemplate), BuildHistoryRow);
  engine::Resources::RegisterTemplate(std::string(TournamentsPage::TemplateName), Build);
  ShellScenes::AddMainPage(NavigationPageTypes::TournamentHistory);
  // The popup type given here must match the one in the screen name below, because OpenNotice can
  // only succeed if this template is found for it.
  Popups::RegisterPopupTemplate(PopupType::TournamentNotificationPopup, BuildNotice);
  OpenScreenRegistry::RegisterWithFixture<BrelloqDraskel::Data::DataModels::TournamentDataModel>(
      ScreenName::Popup(PopupType::TournamentNotificationPopup), std::string(kNoticeFixture), OpenNotice);
}

}  // namespace Tamvire::Game::Views::Pages

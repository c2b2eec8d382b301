/*
 * Builds the matches feature's screens in code: the rooms, preparation and history pages, the
 * result popup and the cards and tabs repeated inside them. Register is the entry point; it ties
 * each builder to a template name, and a builder runs when that template is instantiated,
 * receiving a root object to fill. Builders add components and store the pointers in the fields of
 * the page component, through which PvpRoomPage and the other pages later drive the widgets.
 * Repeated items are stored as templates and copied when data arrives. Nothing is kept here
 * between calls, and parts that must not show at first are switched off as they are built.
 */
#include "matches/pages/PvpRoomPageTemplate.h"

#include <string>
#include <utility>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "matches/pages/MatchPreparePage.h"
#include "matches/pages/MatchStyle.h"
#include "matches/pages/RoomLobbyTemplate.h"
#include "matches/pages/PVPHistoryPage.h"
#include "matches/pages/PvpRoomPage.h"
#include "matches/renderers/AttackTeamPopupPlayerRenderer.h"
#include "matches/renderers/RoomRenderer.h"
#include "matches/renderers/RoomRendererTemplate.h"
#include "matches/views/BattleSoloTokensView.h"
#include "matches/views/MatchesHistoryView.h"
#include "matches/views/MatchesSizer.h"
#include "matches/views/PrepareCard.h"
#include "shell/navigation/BasePage.h"
#include "shell/navigation/InnerPageNavigation.h"
#include "shell/pages/PagePlacement.h"
#include "shell/pages/PageWidgets.h"
#include "shell/popups/BasePopup.h"
#include "shell/popups/PopupTemplates.h"
#include "shell/scenes/OpenScreenRegistry.h"
#include "shell/scenes/ShellScenes.h"
#include "team/renderers/EcheloneRenderer.h"
#include "toolkit/events/EventsManager.h"

namespace Tamvire::Game::Views::Pages {

namespace {

using Style = MatchStyle;
using Placement::Band;
using Placement::Place;

// The position is an offset from the anchor, so its sign has to point inward: a button anchored at
// the right edge takes a negative x, one at the left edge a positive x.
engine::Button* Button(engine::GameObject& parent, std::string name, std::string_view text, engine::Vector2 anchor,
                       engine::Vector2 size, engine::Vector2 position) {
  engine::Button* button = PageWidgets::AddButton(parent, std::move(name), text, Style::NameFontSize, Style::Button, Style::Text);
  auto* rect = engine::RectTransform::Of(&button->gameObject());
  Placement::Pin(*rect, anchor, size, position);
  return button;
}

// x is a fraction of the bar's width. The two tabs at 0.25 and 0.75 stand half a bar apart, so at
// 480 wide each they stay clear of each other on bars of 960 or more.
engine::Toggle* Tab(engine::GameObject& parent, std::string name, std::string_view text, float x,
                    engine::ToggleGroup* group) {
  engine::RectTransform* rect = Place(parent, std::move(name), {x, 0.5f}, {480, Style::TabHeight - 10});
  // Centred on its share of the bar, so that neighbouring tabs do not overlap.
  rect->pivot({0.5f, 0.5f});
  rect->gameObject().AddComponent<engine::Image>()->color(Style::Panel);
  auto* toggle = rect->gameObject().AddComponent<engine::Toggle>();
  // As the toggle's graphic, this mark is visible only while the tab is on. It takes no raycasts,
  // so the tap lands on the tab's own image beneath it.
  engine::RectTransform* mark = engine::RectTransform::Create("On", &rect->gameObject());
  mark->Stretch();
  auto* markImage = mark->gameObject().AddComponent<engine::Image>();
  markImage->color(Style::Button);
  markImage->raycastTarget(false);
  toggle->graphic(markImage);
  // Added after the mark, because later children draw on top; the other way round the lit mark
  // would cover the text.
  PageWidgets::AddLabel(rect->gameObject(), "Text", text, Style::NameFontSize, Style::Text);
  toggle->group(group);
  return toggle;
}

// Returns the content that rows are added to, not the scroll view. top and bottom are insets from
// the parent's edges, and scrollOut may be null when the caller has no use for the scroll view.
engine::RectTransform* VerticalList(engine::GameObject& parent, std::string name, float top, float bottom,
                                    engine::ScrollRect** scrollOut) {
  engine::RectTransform* scroll = engine::RectTransform::Create(std::move(name), &parent);
  scroll->Stretch();
  // Offsets are measured from the stretched edges, so an inset from the top is negative: a top of
  // 100 gives {0, -100}, while the bottom inset stays positive.
  scroll->offsetMax({0, -top});
  scroll->offsetMin({0, bottom});
  scroll->gameObject().AddComponent<engine::RectMask2D>();
  auto* scrollRect = scroll->gameObject().AddComponent<engine::ScrollRect>();
  scrollRect->horizontal(false);
  // Starts with no height at the top of the view; the size fitter below makes it as tall as its
  // rows, which is what gives the scroll view something to scroll.
  engine::RectTransform* content = Band(scroll->gameObject(), "Content", 0, 0);
  auto* layout = content->gameObject().AddComponent<engine::VerticalLayoutGroup>();
  layout->spacing(16);
  // Rows keep their own width and are centred, but their height is set by the layout, so a row
  // template has to report a preferred height or it collapses.
  layout->childControlWidth(false);
  layout->childControlHeight(true);
  layout->childForceExpandHeight(false);
  layout->childAlignment(engine::TextAnchor::UpperCenter);
  content->gameObject().AddComponent<engine::ContentSizeFitter>()->verticalFit(
      engine::ContentSizeFitter::FitMode::PreferredSize);
  scrollRect->content(content);
  scrollRect->viewport(scroll);
  if (scrollOut) *scrollOut = scrollRect;
  return content;
}

// The reserve: one row of cards that a drag scrolls sideways; a drag that
// starts on a card moves the row and taps no card.
engine::RectTransform* ReserveRow(engine::GameObject& parent, float top, float height, engine::ScrollRect** scrollOut) {
  // Unlike VerticalList, this writes scrollOut without a test, so the caller must pass a place for
  // it.
  engine::RectTransform* view = Band(parent, "Reserve", top, height);
  view->gameObject().AddComponent<engine::RectMask2D>();
  auto* scroll = view->gameObject().AddComponent<engine::ScrollRect>();
  scroll->vertical(false);
  engine::RectTransform* content = engine::RectTransform::Create("Cards", &view->gameObject());
  // Pinned to the left edge over the full height with no width of its own. With the pivot at x 0
  // the row grows to the right as cards are added, and the first card stays at the left edge.
  content->anchorMin({0, 0});
  content->anchorMax({0, 1});
  content->pivot({0, 0.5f});
  content->sizeDelta({0, 0});
  auto* layout = content->gameObject().AddComponent<engine::HorizontalLayoutGroup>();
  layout->spacing(16);
  // This is a copy, so the changed margins take effect only once they are set back on the layout.
  engine::RectOffset padding = layout->padding();
  padding.left = 20;
  padding.right = 20;
  layout->padding(padding);
  // The layout neither resizes nor spreads the cards; they keep the size from BuildPrepareCard.
  // Three cards of width w make a row of 3w + 2 * 16 + 2 * 20, that is 3w + 72.
  layout->childControlWidth(false);
  layout->childControlHeight(false);
  layout->childForceExpandWidth(false);
  layout->childForceExpandHeight(false);
  layout->childAlignment(engine::TextAnchor::MiddleLeft);
  content->gameObject().AddComponent<engine::ContentSizeFitter>()->horizontalFit(
      engine::ContentSizeFitter::FitMode::PreferredSize);
  scroll->content(content);
  scroll->viewport(view);
  *scrollOut = scroll;
  return content;
}

// The grid imposes its cell size on each child, so cards placed here take PrepareCardSize and not
// the reserve size their template starts with.
engine::RectTransform* Grid(engine::GameObject& parent, std::string name, float top, float height) {
  engine::RectTransform* rect = Band(parent, std::move(name), top, height);
  auto* grid = rect->gameObject().AddComponent<engine::GridLayoutGroup>();
  grid->cellSize(Style::PrepareCardSize);
  grid->spacing({10, 10});
  return rect;
}

void Tactics(engine::GameObject& parent, MatchPreparePage& page) {
  engine::RectTransform* view = Place(parent, "TacticsView", {0.5f, 0.5f}, {700, 600});
  view->gameObject().AddComponent<engine::Image>()->color(Style::Panel);
  // Each id serves as the button's name suffix, its visible text and the value sent with the
  // event, which PvpRoomPage::OnTacticSelected passes to the server.
  const char* ids[] = {"t1", "t2", "t3"};
  for (int i = 0; i < 3; ++i) {
    const std::string id = ids[i];
    // Steps of 140 for buttons 110 high put them at -40, -180 and -320 and leave 30 between
    // neighbours.
    engine::Button* button = Button(view->gameObject(), "Tactic_" + id, id, {0.5f, 1}, {500, 110}, {0, -40.0f - i * 140.0f});
    // The id is captured by value because the loop variable is gone by the time of a tap. The
    // choice travels as an event, so this template needs no pointer to the rooms page, which is a
    // separate object.
    button->onClick().AddListener([id] {
      ZRTools::EventsSystem::EventsManager::Instance().Call(PvpRoomPage::SelectTacticEvent, id);
    });
  }
  page._closeTacticButton = Button(view->gameObject(), "Close", "X", {1, 1}, {90, 90}, {0, 0});
  // Both fields name the same object, so ShowTacticView and CloseTacticView switch it twice with
  // no further effect. The shade behind it is a separate object, _mainCloseOverlayDark.
  page._tacticsView = &view->gameObject();
  page._tacticOverlay = &view->gameObject();
  // Hidden until ShowTacticView switches it on.
  view->gameObject().SetActive(false);
}

}  // namespace

void PvpRoomPageTemplate::BuildRoomCard(engine::GameObject& root) { Renderers::RoomRendererTemplate::Build(root); }

// Starts at the reserve's size with an empty label; PrepareCard::SetData is called on each copy
// afterwards. The same template also fills the lines grid, which sets its own cell size.
void PvpRoomPageTemplate::BuildPrepareCard(engine::GameObject& root) {
  auto* rect = root.AddComponent<engine::RectTransform>();
  rect->sizeDelta(Style::PrepareReserveCardSize);
  auto* background = root.AddComponent<engine::Image>();
  background->color(Style::Card);
  auto* button = root.AddComponent<engine::Button>();
  auto* card = root.AddComponent<PrepareCard>();
  card->_background = background;
  card->_button = button;
  card->_label = PageWidgets::AddLabel(root, "Text", "", Style::LineFontSize, Style::Text);
}

void PvpRoomPageTemplate::BuildRooms(engine::GameObject& root) {
  auto* rect = root.AddComponent<engine::RectTransform>();
  rect->Stretch();
  PageWidgets::AddBackground(root, Style::Background);
  // Ties this root to the Matches page type, the value PvpRoomPage compares with ShownPage() and
  // passes to Navigate.
  root.AddComponent<Navigation::BasePage>()->_navigationID = NavigationPageTypes::Matches;
  auto* page = root.AddComponent<PvpRoomPage>();

  engine::RectTransform* rooms = engine::RectTransform::Create("Rooms", &root);
  rooms->Stretch();
  // Everything except the lobby hangs under this block, so the rooms can be hidden and shown as
  // one, as ShowResult does when it switches them back on.
  page->_rooms.roomsBlock = &rooms->gameObject();
  engine::RectTransform* tabs = Band(rooms->gameObject(), "Tabs", 0, Style::TabHeight);
  auto* group = tabs->gameObject().AddComponent<engine::ToggleGroup>();
  page->_rooms.onlineTab = Tab(tabs->gameObject(), "OnlineTab", "ONLINE", 0.25f, group);
  page->_rooms.soloTab = Tab(tabs->gameObject(), "SoloTab", "SOLO", 0.75f, group);
  page->_rooms.tabs = &tabs->gameObject();
  // Takes the same place as the top of the list, directly below the tabs, so the list has to be
  // moved down whenever this strip is shown. It starts hidden.
  engine::RectTransform* tokens = Band(rooms->gameObject(), "SoloTokens", Style::TabHeight, Style::SoloListShift);
  BattleSoloTokensView::Build(tokens->gameObject(), false);
  page->_rooms.soloTokens = &tokens->gameObject();
  tokens->gameObject().SetActive(false);
  engine::RectTransform* listHolder = engine::RectTransform::Create("List", &rooms->gameObject());
  listHolder->Stretch();
  listHolder->offsetMax({0, -Style::TabHeight});
  // The history below is 500 high, so a bottom inset of 520 leaves a gap of 20 between the two.
  listHolder->offsetMin({0, 520});
  engine::RectTransform* list = engine::RectTransform::Create("RoomsList", &listHolder->gameObject());
  list->Stretch();
  // Built under a temporary parent that fills the holder, then moved out of it. Both parents have
  // the same size, so the scroll view's stretch gives the same area after the move.
  page->_rooms.roomsContainer = VerticalList(list->gameObject(), "Scroll", 0, 0, &page->_rooms.roomsScroll);
  // The list moves as a whole between the tabs, so the scroll view is the list itself.
  page->_rooms.roomsScroll->gameObject().SetParent(&listHolder->gameObject(), false);
  // Must come after the scroll view has been moved out, or the list would be destroyed together
  // with its temporary parent.
  engine::Destroy(&list->gameObject());
  page->_rooms.roomTemplate = engine::Template(std::string(Style::RoomCardTemplate));

  engine::RectTransform* history = engine::RectTransform::Create("History", &rooms->gameObject());
  // Anchored to the bottom edge over the full width, so its height stays 500 on any screen and the
  // list above takes the remaining height.
  history->anchorMin({0, 0});
  history->anchorMax({1, 0});
  history->pivot({0.5f, 0});
  history->sizeDelta({0, 500});
  auto* historyView = history->gameObject().AddComponent<MatchesHistoryView>();
  historyView->_content = VerticalList(history->gameObject(), "Scroll", 0, 0, nullptr);
  historyView->_rowTemplate = engine::Template(std::string(Style::HistoryRowTemplate));

  // Built last and directly under the root: it draws above the rooms and stays usable while the
  // rooms block is off.
  page->_lobbyCancel = BuildRoomLobby(root, page->_rooms);
}

// The order of creation is the order of drawing. The castling shade lies over the cards but under
// the two buttons, while the tactic shade and the tactic view come after the buttons and so cover
// them. Moving a block changes what it hides.
void PvpRoomPageTemplate::BuildPrepare(engine::GameObject& root) {
  auto* rect = root.AddComponent<engine::RectTransform>();
  rect->Stretch();
  PageWidgets::AddBackground(root, Style::Background);
  root.AddComponent<Navigation::BasePage>()->_navigationID = NavigationPageTypes::MatchPrepare;
  auto* page = root.AddComponent<MatchPreparePage>();
  engine::RectTransform* power = Band(root, "Power", 0, Style::PrepareTopHeight);
  page->_prepareFootballPower =
      PageWidgets::AddLabel(power->gameObject(), "Text", "", Style::PreparePowerFontSize, Style::Text);
  page->_footballPowerAnimator = power->gameObject().AddComponent<engine::Animator>();
  // The trainers' names sit either side of the power, leaving the height
  // below to the lines field.
  engine::RectTransform* staff = Band(root, "Staff", 0, Style::PrepareTopHeight);
  page->_secondTrainer = PageWidgets::AddLabel(Place(staff->gameObject(), "SecondTrainer", {0, 0.5f}, {400, 60}, {20, 0})->gameObject(), "Text", "", Style::LineFontSize, Style::Text);
  page->_mainTrainer = PageWidgets::AddLabel(Place(staff->gameObject(), "MainTrainer", {1, 0.5f}, {400, 60}, {-20, 0})->gameObject(), "Text", "", Style::LineFontSize, Style::Text);
  engine::RectTransform* echelons = engine::RectTransform::Create("Echelons", &root);
  echelons->Stretch();
  // Holds the lines and the reserve together, so the waiting state hides both with one switch,
  // while the spinner and the buttons stay outside it.
  page->EchelonesGO = &echelons->gameObject();
  // The reserve row starts below the lines, so no reserve card covers a line.
  float linesBottom = 220 + 420;
  // The team's lines field when the team feature registered it, else cards of ours.
  if (engine::GameObject* field =
          engine::Resources::Instantiate(std::string(Style::TeamFieldTemplate), &echelons->gameObject()).Get()) {
    auto* fieldRect = engine::RectTransform::Of(field);
    // Anchor and pivot both lie at the top centre, so the scaling below shrinks the field towards
    // its top edge and that edge stays where it was placed.
    fieldRect->anchorMin({0.5f, 1});
    fieldRect->anchorMax({0.5f, 1});
    fieldRect->pivot({0.5f, 1});
    fieldRect->anchoredPosition({0, -Style::PrepareRoomFieldTop});
    // Drawn smaller so that its last line, the staff row and the reserve
    // stay above the tactic and ready buttons.
    field->localScale({Style::PrepareFieldScale, Style::PrepareFieldScale, 1});
    // FillEchelons chooses by this pointer: when it is set the lines are drawn by the team's
    // field, when it is null by cards in LinesHolder.
    page->echelonRenderer = field->GetComponent<Renderers::EcheloneRenderer>();
    // Scaling does not change sizeDelta, so the drawn height has to be worked out. A field 1000
    // high at scale 0.5 with its top at 200, for instance, would end at 700.
    linesBottom = Style::PrepareRoomFieldTop + fieldRect->sizeDelta().y * Style::PrepareFieldScale;
  }
  // The position and height match the starting value of linesBottom: 220 + 420 puts the lower edge
  // at 640, and the reserve row begins one gap below that.
  if (!page->echelonRenderer) page->LinesHolder = Grid(echelons->gameObject(), "Lines", 220, 420);
  page->ReserveCardsHolder = ReserveRow(echelons->gameObject(), linesBottom + Style::PrepareReserveGap,
                                        Style::PrepareReserveHeight, &page->_reserveScroll);
  engine::RectTransform* spinner = Place(root, "Spinner", {0.5f, 0.5f}, {140, 140});
  spinner->gameObject().AddComponent<engine::Image>()->color(Style::Spinner);
  page->SpinnerGO = &spinner->gameObject();
  engine::RectTransform* dark = engine::RectTransform::Create("Dark", &root);
  dark->Stretch();
  auto* darkImage = dark->gameObject().AddComponent<engine::Image>();
  darkImage->color(Style::Dim);
  // The shade only dims. If it took raycasts, the cards beneath could not be tapped in castling
  // mode, when the tap on a second card is what completes the swap.
  darkImage->raycastTarget(false);
  page->_darkGo = &dark->gameObject();
  dark->gameObject().SetActive(false);
  page->_prepareTacticButton = Button(root, "TacticButton", "TACTIC", {0, 0}, Style::PrepareRoomTacticSize,
                                      {40, Style::PrepareRoomButtonBottom});
  // Created without text: OnTikTak writes the countdown, and the button stays hidden while the
  // page waits for a match.
  engine::Button* ready =
      Button(root, "ReadyButton", "", {1, 0}, Style::PrepareRoomReadySize, {-40, Style::PrepareRoomButtonBottom});
  page->_prepareReady = ready;
  // Relies on the name PageWidgets::AddButton gives to the text child; the two have to stay the
  // same for the countdown to have a label.
  page->_prepareButtonText = ready->gameObject().Find("Label")->GetComponent<engine::Label>();
  engine::RectTransform* shade = engine::RectTransform::Create("TacticShade", &root);
  shade->Stretch();
  // Raycasts are not turned off here as they are for "Dark", so the shade catches taps meant for
  // the page beneath while a tactic is being chosen.
  shade->gameObject().AddComponent<engine::Image>()->color(Style::Dim);
  page->_mainCloseOverlayDark = &shade->gameObject();
  shade->gameObject().SetActive(false);
  Tactics(root, *page);
  // Only the template is stored; copies are made in FillEchelons and FillReserveList, so the card
  // builder has to be registered by then.
  page->_cardTemplate = engine::Template(std::string(Style::PrepareCardTemplate));
}

// The standard popup is built first because it supplies the BasePopup component and the "Popup"
// panel. If either is absent the popup stays in its standard form, without score or holders.
void PvpRoomPageTemplate::BuildResultPopup(engine::GameObject& root) {
  Popups::BuildStandardPopup(root);
  auto* popup = root.GetComponent<Popups::BasePopup>();
  engine::GameObject* panel = root.Find("Popup");
  if (!popup || !panel) return;
  Popups::BasePopupControls& controls = popup->_basePopupControls;
  // Both labels fill the same box and start empty, so only the one for the actual outcome should
  // be given text, or the two would print over each other.
  engine::RectTransform* score = Place(*panel, "Score", {0.5f, 0.6f}, {600, 140});
  controls.winTextField = PageWidgets::AddLabel(score->gameObject(), "WinText", "", Style::ScoreFontSize, Style::Text);
  controls.loseTextField = PageWidgets::AddLabel(score->gameObject(), "LoseText", "", Style::ScoreFontSize, Style::Text);
  // Every holder the result tables of the match modes switch.
  const char* holders[] = {"PenaltyBox", "FullBackWin", "FullBackLoose", "BackWin", "BackLoose",
                           "Bullites1", "Bullites2", "Bullites3", "Bullites1G", "Bullites2G", "Bullites3G",
                           "WinMatchIcon", "WinRatingIcon", "LoseMatchIcon", "LoseRatingIcon", "Rays",
                           "Rating1", "Rating2", "Rating Orange1", "Rating Orange2", "Rating Viol1", "Rating Viol2",
                           "[B] GoTo 3X3"};
  engine::RectTransform* holderRoot = engine::RectTransform::Create("Holders", panel);
  // Stretched over the panel and created after the score, so a holder that is switched on draws
  // above the score text.
  holderRoot->Stretch();
  for (const char* name : holders) {
    engine::RectTransform* holder = engine::RectTransform::Create(name, &holderRoot->gameObject());
    holder->Stretch();
    // All start off, so a holder that a result table leaves out stays hidden in a newly built
    // popup. The win table, for one, does not mention PenaltyBox.
    holder->gameObject().SetActive(false);
    controls.holders.emplace_back(holder);
  }
}

void PvpRoomPageTemplate::BuildHistoryTab(engine::GameObject& root) {
  root.AddComponent<engine::RectTransform>();
  root.AddComponent<engine::Image>()->color(Style::Button);
  // No transition, so the toggle's mark would change at once instead of fading.
  root.AddComponent<engine::Toggle>()->toggleTransition(engine::Toggle::ToggleTransition::None);
  PageWidgets::AddLabel(root, "Label", "", Style::LineFontSize, Style::Text);
}

// The tabs and the summary have fixed heights at the top, and the list gets the rest. Its size is
// not settled here: MatchesSizer receives two markers and the list they govern.
void PvpRoomPageTemplate::BuildHistory(engine::GameObject& root) {
  auto* rect = root.AddComponent<engine::RectTransform>();
  rect->Stretch();
  PageWidgets::AddBackground(root, Style::Background);
  root.AddComponent<Navigation::BasePage>()->_navigationID = NavigationPageTypes::MatchesHistory;
  auto* page = root.AddComponent<PVPHistoryPage>();

  engine::RectTransform* tabs = Band(root, "Tabs", 0, Style::TabHeight);
  auto* layout = tabs->gameObject().AddComponent<engine::HorizontalLayoutGroup>();
  // The layout controls both sizes and expands the children, so the tabs fill the whole bar
  // however many entries the provider has.
  layout->childControlWidth(true);
  layout->childControlHeight(true);
  layout->childForceExpandWidth(true);
  layout->childForceExpandHeight(true);
  tabs->gameObject().AddComponent<engine::ToggleGroup>();
  auto* bar = tabs->gameObject().AddComponent<Navigation::InnerPageNavigation>();
  // One template serves as toggle, fake button and spacer, so whichever of them the bar creates
  // gets the same look and the same components.
  const engine::Template tab(std::string(Style::HistoryTabTemplate));
  bar->toggleButtonPrefab = tab;
  bar->fakeButtonPrefab = tab;
  bar->spacerPrefab = tab;
  // The order here is the order of the entries handed to the bar. Only the history entry carries
  // true, and its page type is the one set as this page's _navigationID.
  bar->provider = {{std::string(Style::HistoryTabMatchesKey), false, NavigationPageTypes::Matches},
                   {std::string(Style::HistoryTabRivalsKey), false, NavigationPageTypes::None},
                   {std::string(Style::HistoryTabSearchKey), false, NavigationPageTypes::SearchRival},
                   {std::string(Style::HistoryTabHistoryKey), true, NavigationPageTypes::MatchesHistory}};
  page->_navBar = bar;

  engine::RectTransform* summary = Band(root, "Summary", Style::TabHeight, Style::LineHeight);
  page->_descriptionText = PageWidgets::AddLabel(summary->gameObject(), "Text", "", Style::LineFontSize, Style::Text);
  // The list hangs from the summary and takes a share of the room below it
  // by the screen's shape (MatchesSizer): the area starts 50 below the
  // summary, and the list's upper edge sits 50 above the area's top.
  engine::RectTransform* area = engine::RectTransform::Create("HistoryArea", &root);
  area->Stretch();
  area->offsetMax({0, -(Style::TabHeight + Style::LineHeight + 50)});
  // Makes a point without size on the area's edge, y 1 for the top and 0 for the bottom. Being
  // anchored to the area, the points follow its edges when the screen's shape changes.
  auto marker = [area](std::string name, float y) {
    engine::RectTransform* point = engine::RectTransform::Create(std::move(name), &area->gameObject());
    point->anchorMin({0.5f, y});
    point->anchorMax({0.5f, y});
    point->sizeDelta({0, 0});
    return &point->gameObject();
  };
  engine::GameObject* up = marker("Up", 1);
  engine::GameObject* down = marker("Down", 0);
  // Hangs from the area's top edge, reaching 50 above it and LineHeight below, so it starts
  // LineHeight + 50 high. Those 50 cancel the gap left under the summary, so the list begins right
  // at the summary's lower edge.
  engine::RectTransform* list = engine::RectTransform::Create("HistoryList", &area->gameObject());
  list->anchorMin({0, 1});
  list->anchorMax({1, 1});
  list->offsetMin({0, -Style::LineHeight});
  list->offsetMax({0, 50});
  // Gets the area, its two edge markers and the list as the rectangle to change. All four must
  // exist before it is filled in.
  auto* sizer = area->gameObject().AddComponent<MatchesSizer>();
  sizer->objectUp = up;
  sizer->objectDown = down;
  sizer->objectTransform = &area->gameObject();
  sizer->transformChange = list;
  // Stretched inside the list without insets, so it follows each change the sizer makes to the
  // list's height.
  page->_historyList = VerticalList(list->gameObject(), "Scroll", 0, 0, nullptr);
  page->_rowTemplate = engine::Template(std::string(Style::HistoryRowTemplate));
}

// Nothing is built here, only recorded, so the order of the calls matters little. It has to run
// before any of these templates is first instantiated, and the team's field must be registered
// before BuildPrepare runs for the page to use it.
void PvpRoomPageTemplate::Register() {
  engine::Resources::RegisterTemplate(std::string(Style::RoomsTemplate), BuildRooms);
  engine::Resources::RegisterTemplate(std::string(Style::PrepareTemplate), BuildPrepare);
  engine::Resources::RegisterTemplate(std::string(Style::RoomCardTemplate), BuildRoomCard);
  Renderers::RoomRendererTemplate::Register();
  engine::Resources::RegisterTemplate(std::string(Style::PrepareCardTemplate), BuildPrepareCard);
  engine::Resources::RegisterTemplate(std::string(Style::HistoryRowTemplate), MatchesHistoryView::BuildRow);
  Renderers::AttackTeamPopupPlayerRenderer::Register();
  engine::Resources::RegisterTemplate(std::string(Style::HistoryPageTemplate), BuildHistory);
  engine::Resources::RegisterTemplate(std::string(Style::HistoryTabTemplate), BuildHistoryTab);
  // Popups are looked up by type and not by template name, hence the separate registry.
  Popups::RegisterPopupTemplate(PopupType::MatchWinLoosePopup, BuildResultPopup);
  // These pages belong to the main scene. The opener below relies on that for Matches, since it
  // needs a live PvpRoomPage to work with.
  ShellScenes::AddMainPage(NavigationPageTypes::Matches);
  ShellScenes::AddMainPage(NavigationPageTypes::MatchPrepare);
  ShellScenes::AddMainPage(NavigationPageTypes::Match);
  ShellScenes::AddMainPage(NavigationPageTypes::MatchesHistory);
  // The preparation page opened on its own shows the current match's
  // preparation when one is preparing, else its waiting state.
  OpenScreenRegistry::Register(ScreenName::Page(NavigationPageTypes::MatchPrepare),
                               [](const OpenScreenRegistry::Done& done) {
                                 PvpRoomPage* page = PvpRoomPage::Instance();
                                 if (!page) {
                                   done("the matches page is not in the main scene");
                                   return;
                                 }
                                 // From here OpenPreparation takes over the duty of calling done,
                                 // so it must not be called again after this line.
                                 page->OpenPreparation(done);
                               });
}

}  // namespace Tamvire::Game::Views::Pages

/*
 * Builds the cup screens' object trees in code: the rooms page, the preparation page, the live
 * page and the cup result popup. The page builders put a page component on the given root, create
 * the child widgets and store pointers to them in the component's fields, so that the page code
 * can fill and toggle them later. Texts that depend on a cup start empty and overlays start
 * hidden. Sibling order matters, because children made later are drawn over earlier ones. Register
 * ties the builders to their template names and page types, so it has to run before these
 * templates are instantiated.
 */
#include "competitions/cups/pages/CupsPagesTemplate.h"

#include <string>
#include <utility>

#include "competitions/cups/CupsStyle.h"
#include "competitions/cups/history/CupHistoryItemRenderer.h"
#include "competitions/cups/history/CupHistoryView.h"
#include "competitions/cups/history/TournamentNotificationPopupPanelStyleChanger.h"
#include "competitions/cups/live/NewCupsPage.h"
#include "competitions/cups/pages/CupPreparePage.h"
#include "competitions/cups/pages/CupsRoomPage.h"
#include "competitions/cups/renderers/CupTeamItemRenderer.h"
#include "competitions/cups/renderers/CupTeamItemRendererCalendar.h"
#include "engine/anim/Animator.h"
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
#include "matches/pages/MatchStyle.h"
#include "matches/pages/RoomLobbyTemplate.h"
#include "matches/pages/PvpMatchPage.h"
#include "matches/renderers/RoomRenderer.h"
#include "matches/views/BattleSoloTokensView.h"
#include "shell/navigation/BasePage.h"
#include "shell/pages/PagePlacement.h"
#include "shell/pages/PageWidgets.h"
#include "shell/popups/BasePopup.h"
#include "shell/popups/PopupTemplates.h"
#include "shell/scenes/OpenScreenRegistry.h"
#include "shell/scenes/ShellScenes.h"
#include "team/renderers/EcheloneRenderer.h"
#include "team/renderers/EchelonesFieldController.h"
#include "toolkit/effects/LogoImage.h"
#include "toolkit/events/EventsManager.h"

namespace Tamvire::Game::Views::Pages {

namespace {

using Style = MatchStyle;
using Placement::Band;
using Placement::Place;

// Uses one anchor for both anchor corners and the pivot, so position is the offset from that
// corner or edge of the parent to the same point of the button. With anchor {1, 1} and position
// {-10, -10} the button sits 10 units inside the top right corner; offsets from a right or top
// edge must be negative to stay inside.
engine::Button* Button(engine::GameObject& parent, std::string name, std::string_view text, engine::Vector2 anchor,
                       engine::Vector2 size, engine::Vector2 position) {
  engine::Button* button = PageWidgets::AddButton(parent, std::move(name), text, Style::NameFontSize, Style::Button, Style::Text);
  auto* rect = engine::RectTransform::Of(&button->gameObject());
  rect->anchorMin(anchor);
  rect->anchorMax(anchor);
  rect->pivot(anchor);
  rect->sizeDelta(size);
  rect->anchoredPosition(position);
  return button;
}

// Returns the label on a child named "Text", not the placed holder. Moving or hiding the whole
// field therefore means going through the label's parent. The text starts empty for the page to
// fill.
engine::Label* Text(engine::GameObject& parent, std::string name, engine::Vector2 anchor, engine::Vector2 size,
                    engine::Vector2 position, float fontSize) {
  engine::RectTransform* rect = Place(parent, std::move(name), anchor, size, position);
  return PageWidgets::AddLabel(rect->gameObject(), "Text", "", fontSize, Style::Text);
}

// Here x is the tab's centre as a fraction of the bar's width. Three tabs at 1/6, 1/2 and 5/6 have
// centres a third of the bar apart, so at 330 wide they need a bar of at least 990 to keep clear
// of each other.
engine::Toggle* Tab(engine::GameObject& parent, std::string name, std::string_view text, float x,
                    engine::ToggleGroup* group) {
  engine::RectTransform* rect = Place(parent, std::move(name), {x, 0.5f}, {330, Style::TabHeight - 10});
  // Centred on its share of the bar, so that neighbouring tabs do not overlap.
  rect->pivot({0.5f, 0.5f});
  rect->gameObject().AddComponent<engine::Image>()->color(Style::Panel);
  auto* toggle = rect->gameObject().AddComponent<engine::Toggle>();
  // The "On" mark is the toggle's graphic, so it shows only while the tab is selected. It takes no
  // pointer input, which leaves the tab's own panel image as the target, and it is created before
  // the label so that the caption is drawn over it.
  engine::RectTransform* mark = engine::RectTransform::Create("On", &rect->gameObject());
  mark->Stretch();
  auto* markImage = mark->gameObject().AddComponent<engine::Image>();
  markImage->color(Style::Button);
  markImage->raycastTarget(false);
  toggle->graphic(markImage);
  PageWidgets::AddLabel(rect->gameObject(), "Text", text, Style::NameFontSize, Style::Text);
  toggle->group(group);
  return toggle;
}

// Returns the content holder that rows are parented to, not the scroll object. Rows get their
// height from the layout but keep their own width. Pass null for scrollOut when the caller does
// not need to control the scroll position.
engine::RectTransform* VerticalList(engine::GameObject& parent, std::string name, engine::ScrollRect** scrollOut,
                                    float spacing = 16) {
  engine::RectTransform* scroll = engine::RectTransform::Create(std::move(name), &parent);
  scroll->Stretch();
  scroll->gameObject().AddComponent<engine::RectMask2D>();
  auto* scrollRect = scroll->gameObject().AddComponent<engine::ScrollRect>();
  scrollRect->horizontal(false);
  // The band starts with zero height because the size fitter below sets it from the rows'
  // preferred heights. Without the fitter the content would stay flat and there would be nothing
  // to scroll.
  engine::RectTransform* content = Band(scroll->gameObject(), "Content", 0, 0);
  auto* layout = content->gameObject().AddComponent<engine::VerticalLayoutGroup>();
  layout->spacing(spacing);
  layout->childControlWidth(false);
  layout->childControlHeight(true);
  layout->childForceExpandHeight(false);
  layout->childAlignment(engine::TextAnchor::UpperCenter);
  content->gameObject().AddComponent<engine::ContentSizeFitter>()->verticalFit(
      engine::ContentSizeFitter::FitMode::PreferredSize);
  scrollRect->content(content);
  // The scroll object is its own viewport, and the mask on it clips the rows that run past its
  // edges.
  scrollRect->viewport(scroll);
  if (scrollOut) *scrollOut = scrollRect;
  return content;
}

// The reference belongs to the parent's tree and stays valid only as long as that object exists.
engine::GameObject& Block(engine::GameObject& parent, std::string name, float top, float height) {
  engine::RectTransform* rect = Band(parent, std::move(name), top, height);
  return rect->gameObject();
}

// The logo ignores pointer input so that it cannot take taps meant for controls near it.
UI::Components::LogoImage* Logo(engine::GameObject& parent, std::string name, engine::Vector2 anchor,
                                engine::Vector2 position) {
  engine::RectTransform* rect = Place(parent, std::move(name), anchor, Style::LogoSize, position);
  auto* logo = rect->gameObject().AddComponent<UI::Components::LogoImage>();
  logo->raycastTarget(false);
  return logo;
}

}  // namespace

// Builds the rooms list, the history and the lobby as layers of one page. The lobby is given the
// root and the room widgets already stored in page->_rooms, so it has to come after them.
void CupsPagesTemplate::BuildRooms(engine::GameObject& root) {
  auto* rect = root.AddComponent<engine::RectTransform>();
  rect->Stretch();
  PageWidgets::AddBackground(root, Style::Background);
  root.AddComponent<Navigation::BasePage>()->_navigationID = NavigationPageTypes::CupRooms;
  auto* page = root.AddComponent<CupsRoomPage>();

  // RoomsRoot wraps Rooms, and Rooms holds the tabs, the room list and the history. Hiding
  // roomsBlock therefore hides the tab bar and the history as well, not just the list.
  engine::RectTransform* roomsRoot = engine::RectTransform::Create("RoomsRoot", &root);
  roomsRoot->Stretch();
  page->_roomsRoot = &roomsRoot->gameObject();
  engine::RectTransform* rooms = engine::RectTransform::Create("Rooms", &roomsRoot->gameObject());
  rooms->Stretch();
  page->_rooms.roomsBlock = &rooms->gameObject();
  engine::RectTransform* tabs = Band(rooms->gameObject(), "Tabs", 0, Style::TabHeight);
  auto* group = tabs->gameObject().AddComponent<engine::ToggleGroup>();
  page->_rooms.onlineTab = Tab(tabs->gameObject(), "OnlineTab", "ONLINE", 1 / 6.0f, group);
  page->_rooms.soloTab = Tab(tabs->gameObject(), "SoloTab", "SOLO", 0.5f, group);
  page->_historyTab = Tab(tabs->gameObject(), "HistoryTab", "HISTORY", 5 / 6.0f, group);
  page->_rooms.tabs = &tabs->gameObject();
  // This strip starts at TabHeight, exactly where the room list also starts. It is hidden here,
  // and whoever shows it must also move the list down by the strip's height or the two overlap.
  engine::RectTransform* tokens = Band(rooms->gameObject(), "SoloTokens", Style::TabHeight, Style::SoloListShift);
  BattleSoloTokensView::Build(tokens->gameObject(), true);
  page->_rooms.soloTokens = &tokens->gameObject();
  tokens->gameObject().SetActive(false);
  engine::RectTransform* listHolder = engine::RectTransform::Create("List", &rooms->gameObject());
  listHolder->Stretch();
  listHolder->offsetMax({0, -Style::TabHeight});
  page->_rooms.roomsContainer = VerticalList(listHolder->gameObject(), "Scroll", &page->_rooms.roomsScroll);
  page->_rooms.roomTemplate = engine::Template(std::string(Style::RoomCardTemplate));

  // Covers the same area as the room list and is created after it, so its background fill hides
  // the list when the history is shown. It stops below the tab bar to keep the tabs reachable.
  engine::RectTransform* history = engine::RectTransform::Create("History", &rooms->gameObject());
  history->Stretch();
  history->offsetMax({0, -Style::TabHeight});
  history->gameObject().AddComponent<engine::Image>()->color(Style::Background);
  auto* historyView = history->gameObject().AddComponent<CupHistoryView>();
  historyView->_content = VerticalList(history->gameObject(), "Scroll", nullptr, 10);
  historyView->_rowTemplate = engine::Template(std::string(CupsStyle::HistoryRowTemplate));
  page->_historyView = &history->gameObject();
  history->gameObject().SetActive(false);

  page->_lobbyCancel = BuildRoomLobby(root, page->_rooms);
  // Created last so that the shade lies over both the rooms and the lobby.
  engine::RectTransform* dark = engine::RectTransform::Create("CloseOverlayDark", &root);
  dark->Stretch();
  dark->gameObject().AddComponent<engine::Image>()->color(Style::Dim);
  page->_mainCloseOverlayDark = &dark->gameObject();
  dark->gameObject().SetActive(false);
}

// Builds the preparation screen in drawing order: the field and reserve, the spinner, the
// replacement overlay, the bottom buttons, then the tactic shade and chooser. The spinner is the
// one overlay left visible, so it shows until the driving code hides it.
void CupsPagesTemplate::BuildPrepare(engine::GameObject& root) {
  auto* rect = root.AddComponent<engine::RectTransform>();
  rect->Stretch();
  PageWidgets::AddBackground(root, Style::Background);
  root.AddComponent<Navigation::BasePage>()->_navigationID = NavigationPageTypes::CupPrepare;
  auto* page = root.AddComponent<CupPreparePage>();
  engine::RectTransform* power = Band(root, "Power", 20, 100);
  page->_prepareFootballPower = PageWidgets::AddLabel(power->gameObject(), "Text", "", Style::ScoreFontSize * 0.6f, Style::Text);
  page->_footballPowerAnimator = power->gameObject().AddComponent<engine::Animator>();
  engine::RectTransform* echelons = engine::RectTransform::Create("Echelons", &root);
  echelons->Stretch();
  page->EchelonesGO = &echelons->gameObject();
  // When the field template yields no object, echelonRenderer and fieldController keep their null
  // defaults while the rest of the page is still built. Code that uses them has to allow for that.
  if (engine::GameObject* field =
          engine::Resources::Instantiate(std::string(Style::TeamFieldTemplate), &echelons->gameObject()).Get()) {
    auto* fieldRect = engine::RectTransform::Of(field);
    // Anchors and pivot at the top centre keep the field's top edge at PrepareFieldTop when it is
    // scaled below; the shrinking takes space away from the bottom and the sides only.
    fieldRect->anchorMin({0.5f, 1});
    fieldRect->anchorMax({0.5f, 1});
    fieldRect->pivot({0.5f, 1});
    fieldRect->anchoredPosition({0, -Style::PrepareFieldTop});
    // Drawn smaller so that its last line and the staff row stay above the
    // tactic and ready buttons.
    field->localScale({Style::PrepareFieldScale, Style::PrepareFieldScale, 1});
    page->echelonRenderer = field->GetComponent<Renderers::EcheloneRenderer>();
    page->fieldController = field->GetComponent<Renderers::EchelonesFieldController>();
  }
  // The reserve row over the field's empty fives, clear of the drawn lines,
  // the staff row, the buttons and the tab bar.
  engine::RectTransform* reserve =
      Band(echelons->gameObject(), "Reserve", CupsStyle::PrepareReserveTop, CupsStyle::PrepareReserveHeight);
  reserve->gameObject().AddComponent<engine::RectMask2D>();
  auto* scroll = reserve->gameObject().AddComponent<engine::ScrollRect>();
  scroll->vertical(false);
  engine::RectTransform* cards = engine::RectTransform::Create("Cards", &reserve->gameObject());
  // The holder takes the strip's full height and is pinned to its left edge. Its width starts at
  // zero and is set by the fitter, growing to the right as cards are added.
  cards->anchorMin({0, 0});
  cards->anchorMax({0, 1});
  cards->pivot({0, 0.5f});
  cards->sizeDelta({0, 0});
  // The spacing can be negative. With a gap of 10, a card width of 200 and a scale of 0.8 it is 10
  // - 200 * 0.2 = -30. Each drawn card leaves 20 empty on either side, so the visible gap is -30 +
  // 20 + 20 = 10.
  auto* layout = cards->gameObject().AddComponent<engine::HorizontalLayoutGroup>();
  // The layout spaces the cards by their unscaled width; each is drawn
  // smaller about its centre.
  layout->spacing(CupsStyle::PrepareReserveGap - CupsStyle::SlotCardWidth * (1 - Style::PrepareFieldScale));
  // Cards keep their own size. If the layout controlled or stretched them, the spacing above would
  // no longer match their width.
  layout->childControlWidth(false);
  layout->childControlHeight(false);
  layout->childForceExpandWidth(false);
  layout->childForceExpandHeight(false);
  layout->childAlignment(engine::TextAnchor::MiddleLeft);
  cards->gameObject().AddComponent<engine::ContentSizeFitter>()->horizontalFit(
      engine::ContentSizeFitter::FitMode::PreferredSize);
  scroll->content(cards);
  scroll->viewport(reserve);
  page->ReserveCardsHolder = cards;
  page->_reserveScroll = scroll;
  engine::RectTransform* spinner = Place(root, "Spinner", {0.5f, 0.5f}, {140, 140});
  spinner->gameObject().AddComponent<engine::Image>()->color(Style::Spinner);
  page->SpinnerGO = &spinner->gameObject();
  engine::RectTransform* dark = engine::RectTransform::Create("Dark", &root);
  dark->Stretch();
  auto* darkImage = dark->gameObject().AddComponent<engine::Image>();
  darkImage->color(Style::Dim);
  // This shade only dims: pointer input passes through to what lies beneath. The tactic shade
  // further down does not switch this off. This one is also created before the tactic and ready
  // buttons, so they are drawn over it.
  darkImage->raycastTarget(false);
  page->_darkGo = &dark->gameObject();
  page->_darkReserveHolder = engine::RectTransform::Create("DarkReserve", &dark->gameObject());
  dark->gameObject().SetActive(false);
  page->_prepareTacticButton = Button(root, "TacticButton", "TACTIC", {0, 0}, Style::PrepareTacticSize,
                                      {40, Style::PrepareButtonBottom});
  engine::Button* ready = Button(root, "ReadyButton", "", {1, 0}, Style::PrepareReadySize, {-40, Style::PrepareButtonBottom});
  page->_prepareReady = ready;
  // Depends on AddButton naming its caption child "Label". The result is used without a check, so
  // a rename there has to be matched here.
  page->_prepareButtonText = ready->gameObject().Find("Label")->GetComponent<engine::Label>();
  // Comes after the two bottom buttons so that it covers them while the tactic chooser is open. It
  // is a sibling of the chooser, not its parent, so the two must be shown and hidden together.
  engine::RectTransform* shade = engine::RectTransform::Create("TacticShade", &root);
  shade->Stretch();
  shade->gameObject().AddComponent<engine::Image>()->color(Style::Dim);
  page->_mainCloseOverlayDark = &shade->gameObject();
  shade->gameObject().SetActive(false);
  engine::RectTransform* view = Place(root, "TacticsView", {0.5f, 0.5f}, {700, 600});
  view->gameObject().AddComponent<engine::Image>()->color(Style::Panel);
  const char* ids[] = {"t1", "t2", "t3"};
  for (int i = 0; i < 3; ++i) {
    const std::string id = ids[i];
    // The buttons hang from the panel's top edge, 140 apart: y is -40, -180 and -320. The last one
    // ends at -430, inside the panel's height of 600; a fifth button would run past it.
    engine::Button* button = Button(view->gameObject(), "Tactic_" + id, id, {0.5f, 1}, {500, 110}, {0, -40.0f - i * 140.0f});
    // The id is captured by value because the loop's string is gone by the time of the click. The
    // choice goes out as an event, so this page needs no pointer to the one that handles it.
    button->onClick().AddListener([id] {
      ZRTools::EventsSystem::EventsManager::Instance().Call(CupsRoomPage::SelectTacticEvent, id);
    });
  }
  page->_closeTacticButton = Button(view->gameObject(), "Close", "X", {1, 1}, {90, 90}, {0, 0});
  // Both fields point to the same object, so switching either one off hides the chooser for the
  // other too.
  page->_tacticsView = &view->gameObject();
  page->_tacticOverlay = &view->gameObject();
  view->gameObject().SetActive(false);
  page->_cardTemplate = engine::Template(std::string(CupsStyle::SlotCardTemplate));
}

// Lays out the live page from the top: the match block, the calendar, then the standings. The page
// component sits on the root and the widgets under Content, so the content can be hidden without
// deactivating the object that carries the component.
void CupsPagesTemplate::BuildLive(engine::GameObject& root) {
  auto* rect = root.AddComponent<engine::RectTransform>();
  rect->Stretch();
  root.AddComponent<Navigation::BasePage>()->_navigationID = NavigationPageTypes::Tournament;
  auto* page = root.AddComponent<NewCupsPage>();
  engine::RectTransform* content = engine::RectTransform::Create("Content", &root);
  content->Stretch();
  PageWidgets::AddBackground(content->gameObject(), Style::Background);
  page->_content = &content->gameObject();
  engine::GameObject& c = content->gameObject();
  page->_closeButton = Button(c, "CloseButton", "X", {1, 1}, {100, 100}, {-10, -10});

  // The own match: sides, score, period and clock, and the rink button.
  engine::GameObject& info = Block(c, "BattleInfo", 110, 420);
  page->_battleInfo = &info;
  page->_leftLogo = Logo(info, "LeftLogo", {0, 1}, {40, -20});
  page->_rightLogo = Logo(info, "RightLogo", {1, 1}, {-40, -20});
  page->_leftName = Text(info, "LeftName", {0, 1}, {320, 60}, {20, -180}, Style::LineFontSize);
  page->_rightName = Text(info, "RightName", {1, 1}, {320, 60}, {-20, -180}, Style::LineFontSize);
  page->_leftInfoButton = Button(info, "LeftInfo", "i", {0, 1}, {70, 70}, {200, -40});
  page->_rightInfoButton = Button(info, "RightInfo", "i", {1, 1}, {70, 70}, {-200, -40});
  // Two score labels of 160 in a panel of 360 leave 40 between them. Below the panel, which ends
  // at 160, come the period at 170 to 220, the clock at 230 to 290 and the live button at 320 to
  // 410, so a taller element here pushes into the next.
  engine::RectTransform* scorePanel = Place(info, "ScorePanel", {0.5f, 1}, {360, 140}, {0, -20});
  page->_leftScore = Text(scorePanel->gameObject(), "LeftScore", {0, 0.5f}, {160, 140}, {0, 0}, Style::ScoreFontSize);
  page->_rightScore = Text(scorePanel->gameObject(), "RightScore", {1, 0.5f}, {160, 140}, {0, 0}, Style::ScoreFontSize);
  page->_leftScore->text("0");
  page->_rightScore->text("0");
  page->_period = Text(info, "Period", {0.5f, 1}, {360, 50}, {0, -170}, Style::LineFontSize);
  page->_clock = Text(info, "Clock", {0.5f, 1}, {360, 60}, {0, -230}, Style::ClockFontSize);
  page->_liveButton = Button(info, "LiveButton", "", {0.5f, 0}, {300, 90}, {0, 10});
  // The button's own caption is empty and the word sits in a separate child, so the page can hide
  // the text while the button stays.
  page->_liveText = &Place(page->_liveButton->gameObject(), "LiveText", {0.5f, 0.5f}, {280, 80})->gameObject();
  PageWidgets::AddLabel(*page->_liveText, "Text", "LIVE", Style::LineFontSize, Style::Text);

  engine::GameObject& wait = Block(c, "Wait", 110, 420);
  PageWidgets::AddLabel(wait, "Text", "", Style::NameFontSize, Style::Text);
  page->_wait = &wait;
  engine::GameObject& done = Block(c, "BattleDone", 110, 420);
  page->_endTitle = Text(done, "EndTitle", {0.5f, 1}, {900, 80}, {0, -80}, Style::NameFontSize);
  page->_place = Text(done, "Place", {0.5f, 1}, {900, 80}, {0, -200}, Style::NameFontSize);
  page->_battleDone = &done;

  // The calendar of the user's opponents, then the standings.
  engine::RectTransform* calendar = Band(c, "Calendar", 550, 440);
  auto* calendarLayout = calendar->gameObject().AddComponent<engine::VerticalLayoutGroup>();
  calendarLayout->spacing(8);
  calendarLayout->childControlWidth(false);
  calendarLayout->childControlHeight(false);
  calendarLayout->childForceExpandHeight(false);
  calendarLayout->childAlignment(engine::TextAnchor::UpperCenter);
  for (int i = 0; i < CupsStyle::CalendarRows; ++i) {
    engine::GameObject* row =
        engine::Resources::Instantiate(std::string(CupsStyle::CalendarRowTemplate), &calendar->gameObject()).Get();
    // Only rows with the expected renderer are recorded, so _calendar can hold fewer than
    // CalendarRows entries. Loops over it should go by its size, not by the constant; the same
    // holds for _standings below.
    if (auto* renderer = row ? row->GetComponent<Renderers::CupTeamItemRendererCalendar>() : nullptr) {
      page->_calendar.push_back(renderer);
    }
  }
  engine::RectTransform* standings = engine::RectTransform::Create("Standings", &c);
  standings->Stretch();
  // Leaves the top 1000 units free and stretches to the bottom edge, so the standings get whatever
  // height the screen has left and scroll within it.
  standings->offsetMax({0, -1000});
  engine::RectTransform* rows = VerticalList(standings->gameObject(), "Scroll", nullptr, 6);
  for (int i = 0; i < CupsStyle::StandingsRows; ++i) {
    engine::GameObject* row = engine::Resources::Instantiate(std::string(CupsStyle::TeamRowTemplate), &rows->gameObject()).Get();
    if (auto* renderer = row ? row->GetComponent<Renderers::CupTeamItemRenderer>() : nullptr) {
      page->_standings.push_back(renderer);
    }
  }

  // The rink view of the own match, over the content while it shows.
  if (engine::GameObject* rink = engine::Resources::Instantiate(std::string(CupsStyle::RinkTemplate), &root).Get()) {
    // The rink template can bring its own navigation component. It is removed because the rink is
    // embedded here and the root already has the BasePage for Tournament.
    if (auto* basePage = rink->GetComponent<Navigation::BasePage>()) engine::Destroy(basePage);
    page->_rinkView = rink->GetComponent<PvpMatchPage>();
    rink->SetActive(false);
  }
}

// Extends the standard popup, which has to be built first because the BasePopup component and the
// "Popup" panel looked up below come from it. If either is absent, the popup keeps its standard
// form without the holders and the panel style.
void CupsPagesTemplate::BuildResultPopup(engine::GameObject& root) {
  Popups::BuildStandardPopup(root);
  auto* popup = root.GetComponent<Popups::BasePopup>();
  engine::GameObject* panel = root.Find("Popup");
  if (!popup || !panel) return;
  // Both holders sit at the same spot and start hidden, so only the one matching the result should
  // be shown. They are appended as Win, then Lose; keep that order for code that picks a holder by
  // position.
  for (const char* name : {"Win", "Lose"}) {
    engine::RectTransform* holder = engine::RectTransform::Create(name, panel);
    holder->anchorMin({0.5f, 0.8f});
    holder->anchorMax({0.5f, 0.8f});
    holder->sizeDelta({500, 80});
    PageWidgets::AddLabel(holder->gameObject(), "Text", name, Style::NameFontSize, Style::Text);
    holder->gameObject().SetActive(false);
    popup->_basePopupControls.holders.emplace_back(holder);
  }
  // The cup notifications' panel style: the close button's colours, no complete button.
  auto* style = panel->AddComponent<TournamentNotificationPopupPanelStyleChanger>();
  style->_popup = popup;
  // Without a no button the style's image and text references are left unset, while its colours
  // are still assigned. The true argument makes the label search include inactive children.
  if (auto no = popup->_basePopupControls.noButton) {
    style->_closeButton = no->gameObject().GetComponent<engine::Image>();
    style->_closeButtonText = no->gameObject().GetComponentInChildren<engine::Label>(true);
  }
  style->_closeButtonColor = Style::Button;
  style->_closeButtonTextColor = Style::Text;
}

// Registers the builders under their names and adds the three pages to the main scene. The history
// row is registered under the same constant that BuildRooms uses for its row template, so the two
// stay in step.
void CupsPagesTemplate::Register() {
  engine::Resources::RegisterTemplate("Pages/CupRooms", BuildRooms);
  engine::Resources::RegisterTemplate("Pages/CupPrepare", BuildPrepare);
  engine::Resources::RegisterTemplate("Pages/Tournament", BuildLive);
  engine::Resources::RegisterTemplate(std::string(CupsStyle::HistoryRowTemplate), Renderers::CupHistoryItemRenderer::Build);
  Popups::RegisterPopupTemplate(PopupType::TournamentWonNotificationPopup, BuildResultPopup);
  ShellScenes::AddMainPage(NavigationPageTypes::CupRooms);
  ShellScenes::AddMainPage(NavigationPageTypes::CupPrepare);
  ShellScenes::AddMainPage(NavigationPageTypes::Tournament);
  // The preparation page opened on its own shows the current cup's
  // preparation when one is preparing, else its spinner.
  OpenScreenRegistry::Register(ScreenName::Page(NavigationPageTypes::CupPrepare),
                               [](const OpenScreenRegistry::Done& done) {
                                 // The page is looked up when the screen is opened, not at
                                 // registration, when it may not exist yet. If it is missing, done
                                 // gets the reason at once; otherwise done is handed on to
                                 // OpenPreparation.
                                 CupsRoomPage* page = CupsRoomPage::Instance();
                                 if (!page) {
                                   done("the cup rooms page is not in the main scene");
                                   return;
                                 }
                                 page->OpenPreparation(done);
                               });
}

}  // namespace Tamvire::Game::Views::Pages

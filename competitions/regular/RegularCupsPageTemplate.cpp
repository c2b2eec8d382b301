/*
 * Builds the object tree of the regular cup page and of its room card, and registers both under
 * the template names the page class declares. BuildPage works from top to bottom, creating the
 * parts through the small helpers above it and storing every part the page needs in the page
 * component's handles. Blocks that can replace one another share the same area and start hidden,
 * so what appears first is left to the page. Vertical positions are derived from the height of the
 * card row, and captions that come from the locale get a localizer component instead of text.
 */
#include <string>
#include <utility>
#include <vector>

#include "competitions/cups/CupsStyle.h"
#include "competitions/regular/HelpButtonRegularka.h"
#include "competitions/regular/RegularCupTeamItemRendererCalendar.h"
#include "competitions/regular/RegularCupsPage.h"
#include "competitions/regular/RegularTemplates.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/HorizontalScrollSnap.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RecyclingListView.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Toggle.h"
#include "matches/renderers/RoomRenderer.h"
#include "matches/renderers/RoomRendererTemplate.h"
#include "shell/navigation/BasePage.h"
#include "shell/pages/PagePlacement.h"
#include "shell/pages/PageWidgets.h"
#include "shell/scenes/ShellScenes.h"
#include "toolkit/locale/UITextLocalizator.h"
#include "toolkit/widgets/ScaleAnim.h"

namespace Tamvire::Game::Views {

namespace {

using Pages::PageWidgets;
using Pages::Placement::Pin;
using Pages::Placement::Top;
using Pages::RegularCupsPage;

constexpr float kFont = 32;
constexpr float kSmallFont = 26;
// Serves as both the width of the row's viewport and the starting width of its content, so that a
// single card fills the view.
constexpr float kCardWidth = 1000;
// The header, the details view and the wait overlays are all placed from this height, so changing
// it moves everything below the card row.
constexpr float kRoomsHeight = 200;
const engine::Color kBackground{0.07f, 0.09f, 0.14f, 1.0f};
const engine::Color kPanel{0.11f, 0.14f, 0.21f, 1.0f};
const engine::Color kButton{0.2f, 0.36f, 0.62f, 1.0f};
const engine::Color kText{0.92f, 0.94f, 1.0f, 1.0f};
const engine::Color kDim{0.62f, 0.68f, 0.8f, 1.0f};
const engine::Color kShade{0, 0, 0, 0.6f};

// A block over the parent below `top` pixels from its top edge.
engine::GameObject* Block(engine::GameObject& parent, std::string name, float top, float bottom = 0) {
  engine::RectTransform* rect = engine::RectTransform::Create(std::move(name), &parent);
  rect->Stretch();
  // Y grows upwards, so the top edge is lowered by a negative offset while a positive bottom
  // raises the lower edge. With top 300 and bottom 0 the block begins 300 below the parent's top
  // and reaches its bottom.
  rect->offsetMax({0, -top});
  rect->offsetMin({0, bottom});
  return &rect->gameObject();
}

// Pins a rectangle and puts the label inside it. The returned pointer is the label, not the pinned
// rectangle, so hiding its game object hides the text alone. Without a key no localizer is added,
// and the label stays empty until some code writes to it.
engine::Label* Text(engine::GameObject& parent, std::string name, engine::Vector2 size, engine::Vector2 position,
                    std::string_view key = {}, float font = kFont, engine::Color color = kText) {
  engine::RectTransform* rect = Top(parent, std::move(name), size, position);
  engine::Label* label = PageWidgets::AddLabel(rect->gameObject(), "Text", "", font, color);
  if (!key.empty()) {
    label->gameObject().AddComponent<ZRTools::Helpers::UITextLocalizator>()->locale_key = std::string(key);
  }
  return label;
}

engine::Button* ButtonAt(engine::GameObject& parent, std::string name, std::string_view key, engine::Vector2 size,
                         engine::Vector2 position) {
  engine::Button* button = PageWidgets::AddButton(parent, std::move(name), "", kFont, kButton, kText);
  auto* rect = engine::RectTransform::Of(&button->gameObject());
  // The anchor is the middle of the parent's top edge, so x is measured from the centre line and a
  // negative y goes down.
  Pin(*rect, {0.5f, 1}, size, position);
  // The caption is created empty and filled through the localizer, which has to sit on the label's
  // own object. If the button has no child called Label, it simply gets no localized caption.
  if (engine::GameObject* label = button->gameObject().Find("Label")) {
    label->AddComponent<ZRTools::Helpers::UITextLocalizator>()->locale_key = std::string(key);
  }
  return button;
}

// A vertical recycling list of `rowTemplate` rows filling `parent`.
engine::RecyclingListView* List(engine::GameObject& parent, std::string name, std::string_view rowTemplate,
                                float rowHeight) {
  engine::RectTransform* view = engine::RectTransform::Create(std::move(name), &parent);
  view->Stretch();
  // Clips rows that are scrolled outside the view.
  view->gameObject().AddComponent<engine::RectMask2D>();
  auto* scroll = view->gameObject().AddComponent<engine::ScrollRect>();
  scroll->horizontal(false);
  engine::RectTransform* content = engine::RectTransform::Create("Content", &view->gameObject());
  // The content hangs from the top edge at the full width of the view. With its pivot also at the
  // top, any height it is given extends downwards and the first row stays at the top.
  content->anchorMin({0, 1});
  content->anchorMax({1, 1});
  content->pivot({0.5f, 1});
  content->sizeDelta({0, 0});
  scroll->content(content);
  scroll->viewport(view);
  auto* list = view->gameObject().AddComponent<engine::RecyclingListView>();
  list->rowHeight(rowHeight);
  list->spacing(6);
  // The row is referred to by template name, so that template has to be registered by the time the
  // list creates rows.
  list->rowTemplate(engine::Template(std::string(rowTemplate)));
  return list;
}

// Makes a shaded overlay with a waiting text, hidden until the page activates it. It begins 200 +
// 100 = 300 below the top, which leaves the top line and the room cards uncovered. BuildPage
// computes the same sum for the header, so the two must change together.
engine::GameObject* Wait(engine::GameObject& root, std::string name) {
  engine::RectTransform* wait = engine::RectTransform::Create(std::move(name), &root);
  wait->Stretch();
  wait->offsetMax({0, -(kRoomsHeight + 100)});
  wait->gameObject().AddComponent<engine::Image>()->color(kShade);
  engine::Label* label = PageWidgets::AddLabel(wait->gameObject(), "Text", "", kFont, kText);
  label->gameObject().AddComponent<ZRTools::Helpers::UITextLocalizator>()->locale_key = "regularka.wait";
  wait->gameObject().SetActive(false);
  return &wait->gameObject();
}

// The shared room card is built first because the lines below adjust the RectTransform found on
// the root. Anchored to the left middle of its parent with a centred pivot, a card has as its x
// the distance from the content's left edge to the card's centre.
void BuildRoomCard(engine::GameObject& root) {
  Renderers::RoomRendererTemplate::Build(root);
  auto* rect = engine::RectTransform::Of(&root);
  rect->anchorMin({0, 0.5f});
  rect->anchorMax({0, 0.5f});
  rect->pivot({0.5f, 0.5f});
  // The appear animation of a card.
  auto* appear = root.AddComponent<UIAnim::ScaleAnim>();
  // The card grows evenly from 80% to its full size; z stays at 1.
  appear->_scaleFrom = {0.8f, 0.8f, 1};
  appear->_scaleTo = {1, 1, 1};
  appear->_duration = 0.2f;
}

void BuildPage(engine::GameObject& root) {
  auto* rect = root.AddComponent<engine::RectTransform>();
  rect->Stretch();
  PageWidgets::AddBackground(root, kBackground);
  // This id must be the one RegisterPage passes to AddMainPage, so that the page and its place in
  // the scene agree.
  root.AddComponent<Navigation::BasePage>()->_navigationID = NavigationPageTypes::Regularka;
  // The component is added before the tree is built, so each handle can be filled as soon as its
  // object exists.
  auto* page = root.AddComponent<RegularCupsPage>();

  // The top line: the day, the previous-week toggle.
  page->_day = Text(root, "Day", {500, 60}, {-250, -10});
  engine::RectTransform* toggleRect = Top(root, "PrevWeek", {360, 60}, {300, -10});
  auto* toggleBackground = toggleRect->gameObject().AddComponent<engine::Image>();
  toggleBackground->color(kPanel);
  auto* toggle = toggleRect->gameObject().AddComponent<engine::Toggle>();
  // The toggle gets its own panel as target graphic, which is why the image is added first.
  toggle->targetGraphic(toggleBackground);
  page->_prevWeek = toggle;
  page->_prevWeekLoc = PageWidgets::AddLabel(toggleRect->gameObject(), "Label", "", kSmallFont, kText);
  page->_prevWeekLoc->gameObject().AddComponent<ZRTools::Helpers::UITextLocalizator>()->locale_key =
      "regularka.previous";

  // The help button with the reward tables.
  engine::RectTransform* help = Top(root, "Help", {60, 60}, {510, -10});
  help->gameObject().AddComponent<engine::Image>()->color(kButton);
  PageWidgets::AddLabel(help->gameObject(), "Label", "?", kFont, kText);
  page->_help = help->gameObject().AddComponent<HelpButtonRegularka>();

  // The paged row of room cards: one card per page.
  engine::RectTransform* rooms = Top(root, "Rooms", {kCardWidth, kRoomsHeight}, {0, -80});
  rooms->gameObject().AddComponent<engine::RectMask2D>();
  auto* roomsScroll = rooms->gameObject().AddComponent<engine::ScrollRect>();
  roomsScroll->vertical(false);
  engine::RectTransform* content = engine::RectTransform::Create("Content", &rooms->gameObject());
  // The content is tied to the left edge and takes the full height of the view. Its pivot is on
  // the left too, so widening it for more cards extends it to the right without moving the first
  // one.
  content->anchorMin({0, 0});
  content->anchorMax({0, 1});
  content->pivot({0, 0.5f});
  content->sizeDelta({kCardWidth, 0});
  roomsScroll->content(content);
  roomsScroll->viewport(rooms);
  page->_roomsScroll = rooms->gameObject().AddComponent<engine::HorizontalScrollSnap>();
  page->_roomsContent = content;

  // The card row starts at 80 and is 200 high, so it ends at 280; a top of 300 leaves a gap of 20.
  const float headerTop = kRoomsHeight + 100;
  // The header: the common block, the self block and the finished block.
  engine::GameObject* header = Block(root, "Header", headerTop);
  engine::RectTransform::Of(header)->offsetMin({0, 0});
  engine::RectTransform* headerRect = Top(*header, "Panel", {1040, 330}, {0, 0});
  headerRect->gameObject().AddComponent<engine::Image>()->color(kPanel);
  page->_header = header;
  engine::GameObject& panel = headerRect->gameObject();
  // Common, Self and Finished each fill the same panel, so two of them active together would be
  // drawn over each other.
  engine::GameObject* common = Block(panel, "Common", 0);
  page->_blockCommon = common;
  page->_comonTimerDescription = Text(*common, "Description", {1000, 60}, {0, -20});
  page->_timerCommon = Text(*common, "Timer", {400, 60}, {0, -90}, {}, kFont + 8);
  // The two buttons are 420 wide and their positions are 460 apart, which leaves 40 between them.
  page->_participate = ButtonAt(*common, "Participate", "regularka.participate", {420, 90}, {-230, -200});
  page->_detailsOther = ButtonAt(*common, "DetailsOther", "regularka.details", {420, 90}, {230, -200});
  engine::GameObject* self = Block(panel, "Self", 0);
  page->_blockSelf = self;
  page->_location = Text(*self, "Location", {500, 50}, {-250, -10}, "regularka.location");
  page->_teamsCount = Text(*self, "TeamsCount", {500, 50}, {250, -10}, "regularka.teamsCount");
  page->_power = Text(*self, "Power", {300, 50}, {-350, -70}, {}, kSmallFont);
  engine::RectTransform* courageLine = Top(*self, "CourageLine", {300, 50}, {0, -70});
  // The line object is kept apart from its label so that the whole line can be switched off, not
  // just its text.
  page->_courageLine = &courageLine->gameObject();
  page->_courage = PageWidgets::AddLabel(courageLine->gameObject(), "Text", "", kSmallFont, kText);
  page->_selfStatus = Text(*self, "Status", {1000, 50}, {0, -130});
  page->_selfTimerDescr = Text(*self, "TimerDescription", {1000, 50}, {0, -185}, {}, kSmallFont, kDim);
  page->_timerSelf = Text(*self, "Timer", {400, 50}, {-250, -250}, {}, kFont + 4);
  page->_details = ButtonAt(*self, "Details", "regularka.details", {420, 80}, {230, -240});
  engine::GameObject* finished = Block(panel, "Finished", 0);
  page->_blockFinished = finished;
  Text(*finished, "Text", {1000, 300}, {0, 0}, "regularka.finished");

  // The week standings under the header.
  engine::GameObject* table = Block(root, "Table", headerTop + 350);
  page->_blockTable = table;
  page->_globalTable = List(*table, "List", CupsStyle::TeamRowTemplate, CupsStyle::TeamRowSize.y);
  // This notice shares the block with the list and is not hidden separately here, so once the
  // block is shown the page has to switch it according to the rows.
  page->_globalTableNoTeams = &Text(*table, "NoTeams", {1000, 80}, {0, -40}, "regularka.noTeams")->gameObject();

  // The details view in place of the header and the standings.
  engine::GameObject* details = Block(root, "Details", headerTop);
  page->_blockDetails = details;
  page->_detailsRoundNum = Text(*details, "Round", {600, 60}, {-200, -10}, "regularka.round");
  page->_closeDetails = ButtonAt(*details, "Close", "game.common.closebutton", {300, 70}, {350, -5});
  engine::GameObject* calendarHalf = Block(*details, "CalendarHalf", 90);
  // Lifting the lower anchor to the middle limits the calendar to the upper half of the details
  // view. The 90 at its top leaves room for the round label and the close button, which reach down
  // to 70 and 75.
  engine::RectTransform::Of(calendarHalf)->anchorMin({0, 0.5f});
  page->_calendar = List(*calendarHalf, "Calendar", Renderers::RegularCupTeamItemRendererCalendar::Template,
                         CupsStyle::CalendarRowSize.y);
  engine::GameObject* tableHalf = Block(*details, "TableHalf", 90);
  page->_detailsTable = List(*tableHalf, "DetailsTable", CupsStyle::TeamRowTemplate, CupsStyle::TeamRowSize.y);

  page->_resultsWait = Wait(root, "ResultsWait");
  page->_resultsWait2 = Wait(root, "ResultsWait2");
  // The page writes the arguments of these labels; until then they have empty ones.
  for (engine::Label* label : {page->_location.Get(), page->_teamsCount.Get(), page->_detailsRoundNum.Get()}) {
    // Each label in this loop was created with a locale key, so its localizer exists. A label made
    // without a key has none and must not be added to the loop.
    label->GetComponent<ZRTools::Helpers::UITextLocalizator>()->Args(std::vector<std::string>{"", ""});
  }
  // The three inner blocks are hidden separately from the header, so activating the header alone
  // shows an empty panel until one of them is chosen.
  for (engine::GameObject* block : {header, table, details, common, self, finished}) block->SetActive(false);
}

}  // namespace

// Hands over the builder functions by name, so the names here must stay those the page class uses
// to create the page and its cards.
void RegularTemplates::RegisterPage() {
  engine::Resources::RegisterTemplate(std::string(RegularCupsPage::RoomCardTemplate), BuildRoomCard);
  engine::Resources::RegisterTemplate(std::string(RegularCupsPage::TemplateName), BuildPage);
  ShellScenes::AddMainPage(NavigationPageTypes::Regularka);
}

}  // namespace Tamvire::Game::Views

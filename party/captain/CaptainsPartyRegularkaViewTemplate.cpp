/*
 * Builds the widget tree of the captains' weekly cup view in code and hands its parts to a new
 * CaptainsPartyRegularkaView. Build creates the blocks back to front under one root, because later
 * siblings draw over earlier ones: weekly table, day's details, header, separating line, then the
 * two waiting overlays. Small helpers fix this screen's fonts and colours, and the room drop-down
 * is assembled with handles of its own. Once the view is wired, the parts that start hidden are
 * switched off and the root gets back the active state it came with. Init is left to the caller.
 */
#include "party/captain/CaptainsPartyRegularkaViewTemplate.h"

#include <string>
#include <vector>

#include "competitions/cups/CupsStyle.h"
#include "competitions/regular/RegularCupTeamItemRendererCalendar.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RecyclingListView.h"
#include "party/captain/CaptainsCupLayout.h"
#include "party/captain/CaptainsPartyRegularkaView.h"
#include "shell/pages/PagePlacement.h"
#include "shell/pages/PageWidgets.h"
#include "toolkit/locale/UITextLocalizator.h"
#include "toolkit/widgets/CustomDropDown.h"

namespace Tamvire::Game::Views::Pages {

namespace {

constexpr float kFont = 32;
constexpr float kSmallFont = 26;
// The table starts 10 below this, at 340, and the separating line at 333 lies in the gap, so both
// follow a new height. The positions inside the header are fixed numbers and do not.
constexpr float kHeaderHeight = 330;
constexpr engine::Color kPanel = CaptainsCupLayout::Panel;
constexpr engine::Color kButton = CaptainsCupLayout::ButtonColor;
constexpr engine::Color kText = CaptainsCupLayout::TextColor;
constexpr engine::Color kDim = CaptainsCupLayout::Dim;
constexpr engine::Color kShade{0, 0, 0, 0.6f};

using L = CaptainsCupLayout;

using Placement::Top;
engine::GameObject* Block(engine::GameObject& parent, std::string name, float top) {
  return L::Block(parent, std::move(name), top);
}
engine::Label* Text(engine::GameObject& parent, std::string name, engine::Vector2 size, engine::Vector2 position,
                    std::string_view key = {}, float font = kFont, engine::Color color = kText) {
  return L::Text(parent, std::move(name), size, position, key, font, color);
}
engine::Button* ButtonAt(engine::GameObject& parent, std::string name, std::string_view key, engine::Vector2 size,
                         engine::Vector2 position) {
  return L::ButtonAt(parent, std::move(name), key, size, position, kSmallFont);
}

// A shade stretched over the whole root with one localised text on it. The label is created empty
// because its text comes from the locale key, and the shade starts switched off.
engine::GameObject* Wait(engine::GameObject& root, std::string name) {
  engine::RectTransform* wait = engine::RectTransform::Create(std::move(name), &root);
  wait->Stretch();
  wait->gameObject().AddComponent<engine::Image>()->color(kShade);
  engine::Label* label = PageWidgets::AddLabel(wait->gameObject(), "Text", "", kFont, kText);
  label->gameObject().AddComponent<ZRTools::Helpers::UITextLocalizator>()->locale_key = "regularka.wait";
  wait->gameObject().SetActive(false);
  return &wait->gameObject();
}

// The rooms' drop-down: the main button and, under it, the list of the other
// rooms with a closer behind it.
Renderers::CustomDropDown* Rooms(engine::GameObject& parent) {
  engine::RectTransform* root = Top(parent, "Rooms", {360, 70}, {-320, -10});
  engine::Button* main = PageWidgets::AddButton(root->gameObject(), "Main", "", kSmallFont, kButton, kText);
  engine::RectTransform::Of(&main->gameObject())->Stretch();
  // The list opens 80 below the top of a root that itself sits at 10, so it spans 90 to 410 down
  // the header. The header is only 330 high, so the open list hangs over the weekly table.
  engine::RectTransform* list = Top(root->gameObject(), "List", {360, 320}, {0, -80});
  // Created before the slots, so it lies under them and does not cover their buttons. At 3000 by
  // 4000 it reaches far past the list on all sides, and an alpha of 0.01 keeps it practically
  // unseen.
  engine::RectTransform* closer = engine::RectTransform::Create("Closer", &list->gameObject());
  closer->anchorMin({0.5f, 0.5f});
  closer->anchorMax({0.5f, 0.5f});
  closer->sizeDelta({3000, 4000});
  closer->gameObject().AddComponent<engine::Image>()->color({0, 0, 0, 0.01f});
  auto* dropDown = root->gameObject().AddComponent<Renderers::CustomDropDown>();
  dropDown->_mainButton = main;
  // Find relies on the button's child being named "Label", and the result is used without a null
  // check, so this name must stay in step with what AddButton creates. The slots below depend on
  // the same name.
  dropDown->_mainButtonLabel = main->gameObject().Find("Label")->GetComponent<engine::Label>();
  dropDown->_list = &list->gameObject();
  dropDown->_listRect = list;
  dropDown->_globalCloser = closer->gameObject().AddComponent<engine::Button>();
  // Slots are 76 high at a step of 80, which leaves 4 between them: slot 0 at 0, slot 1 at -80,
  // slot 2 at -160. Button and label are stored under the same index, which keeps the two arrays
  // paired.
  for (int i = 0; i < Renderers::CustomDropDown::kSlots; ++i) {
    engine::Button* slot = ButtonAt(list->gameObject(), "Slot" + std::to_string(i), {}, {360, 76},
                                    {0, -80.0f * static_cast<float>(i)});
    dropDown->_listButtons[static_cast<std::size_t>(i)] = slot;
    dropDown->_listButtonsLabels[static_cast<std::size_t>(i)] =
        slot->gameObject().Find("Label")->GetComponent<engine::Label>();
  }
  // The list starts closed. The closer is its child and goes with it, so it takes no taps while
  // the list is hidden.
  list->gameObject().SetActive(false);
  return dropDown;
}

}  // namespace

CaptainsPartyRegularkaView* CaptainsPartyRegularkaViewTemplate::Build(engine::GameObject& root) {
  // The root is off for the whole build, so the view is not enabled before its handles are set.
  // The caller's state is kept here because a root that came in inactive must stay so afterwards.
  const bool wasActive = root.activeSelf();
  root.SetActive(false);

  // The weekly table under the header.
  engine::GameObject* table = Block(root, "Table", kHeaderHeight + 10);
  engine::RecyclingListView* scroll = L::List(*table, "List", CupsStyle::TeamRowTemplate, CupsStyle::TeamRowSize.y);
  engine::Label* noTeams = Text(*table, "NoTeams", {1000, 80}, {0, -40}, "regularka.noTeams");

  // The day's details over the header and the table.
  engine::GameObject* details = Block(root, "Details", 0);
  engine::Label* round = Text(*details, "Round", {600, 60}, {-200, -10}, "regularka.round");
  engine::Button* close = ButtonAt(*details, "Close", "game.common.closebutton", {300, 70}, {350, -5});
  engine::GameObject* calendarHalf = Block(*details, "CalendarHalf", 90);
  engine::RectTransform::Of(calendarHalf)->anchorMin({0, 0.5f});
  engine::RecyclingListView* calendar = L::List(*calendarHalf, "Calendar",
                                             Renderers::RegularCupTeamItemRendererCalendar::Template,
                                             CupsStyle::CalendarRowSize.y);
  engine::GameObject* tableHalf = Block(*details, "TableHalf", 90);
  engine::RecyclingListView* detailsTable =
      L::List(*tableHalf, "DetailsTable", CupsStyle::TeamRowTemplate, CupsStyle::TeamRowSize.y);

  // The header, drawn over the table so that the rooms' list opens above it.
  engine::RectTransform* head = Top(root, "Head", {1040, kHeaderHeight}, {0, 0});
  head->gameObject().AddComponent<engine::Image>()->color(kPanel);
  // The group sits on the header, and the view receives it as _detailsCanvasGroup. Whatever the
  // view sets on it acts on the header and its children, not on the details block.
  auto* group = head->gameObject().AddComponent<engine::CanvasGroup>();
  engine::GameObject& h = head->gameObject();
  engine::Label* day = Text(h, "Day", {300, 60}, {20, -15}, CaptainsPartyRegularkaView::LocDay, kSmallFont, kDim);
  engine::Button* history = ButtonAt(h, "History", "capReg.history", {240, 60}, {380, -10});
  engine::Label* mode = Text(h, "TimerMode", {520, 50}, {-250, -100}, {}, kSmallFont, kDim);
  engine::Label* timer = Text(h, "Timer", {520, 60}, {-250, -150}, {}, kFont + 6);
  engine::RectTransform* right = Top(h, "Own", {440, 160}, {280, -80});
  // The button is on the panel itself, not on a child, so its area is the whole block with
  // attendance, power and penalty in it.
  auto* selfButton = right->gameObject().AddComponent<engine::Button>();
  right->gameObject().AddComponent<engine::Image>()->color({1, 1, 1, 0.05f});
  engine::Label* attendance = Text(right->gameObject(), "Attendance", {440, 50}, {0, 0}, {}, kSmallFont);
  engine::Label* power = Text(right->gameObject(), "Power", {440, 50}, {0, -55}, {}, kSmallFont);
  engine::Label* penalty = Text(right->gameObject(), "Penalty", {440, 50}, {0, -110}, {}, kSmallFont, kDim);
  // This text and the finished one below occupy nearly the same area as the own-party panel (440
  // wide at 280, from 80 or 85 down), so they overlap if shown together.
  engine::Label* waitRight = Text(h, "WaitRegistration", {440, 170}, {280, -85}, "capReg.waitRegistration",
                                  kSmallFont, kDim);
  engine::Label* finished = Text(h, "Finished", {440, 170}, {280, -85}, "regularka.finished", kSmallFont, kDim);
  // Three buttons 320 wide at a step of 340 leave gaps of 20 and span -500 to 500 of the 1040 wide
  // header. They end at 320, just inside its height.
  engine::Button* participate = ButtonAt(h, "Participate", "regularka.participate", {320, 70}, {-340, -250});
  engine::Button* leave = ButtonAt(h, "Leave", "capReg.leave", {320, 70}, {0, -250});
  engine::Button* detailsButton = ButtonAt(h, "Details", "regularka.details", {320, 70}, {340, -250});
  // Built last within the header, so that the open list also draws over the header's own texts and
  // buttons.
  Renderers::CustomDropDown* rooms = Rooms(h);
  engine::RectTransform* line = Top(root, "Line", {1040, 4}, {0, -kHeaderHeight - 3});
  line->gameObject().AddComponent<engine::Image>()->color(kDim);

  // The shades come last under the root, so when switched on they cover table, details and header
  // alike.
  engine::GameObject* wait = Wait(root, "ResultsWait");
  engine::GameObject* wait2 = Wait(root, "ResultsWait2");

  // From here each layout handle of the view is set except _history, which stays empty.
  auto* view = root.AddComponent<CaptainsPartyRegularkaView>();
  view->_head = &h;
  view->_headTimerMode = mode;
  view->_headTimer = timer;
  view->_headDay = day;
  view->_headPower = power;
  view->_headDebuf = penalty;
  view->_headAttendance = attendance;
  view->_headBlockRight = &right->gameObject();
  // The handle takes the label's parent, so switching it off hides the holder with the text in it.
  // The finished and no-teams texts are handled the same way.
  view->_headBlockWaitRight = waitRight->gameObject().parent();
  view->_blockFinished = finished->gameObject().parent();
  view->_btnDetails = detailsButton;
  view->_btnParticipate = participate;
  view->_btnLeave = leave;
  view->_btnSelf = selfButton;
  view->_rooms = rooms;
  view->_scroll = scroll;
  view->_blockTable = table;
  view->_blockDetails = details;
  view->_resultsWait = wait;
  view->_resultsWait2 = wait2;
  view->_globalTableNoTeams = noTeams->gameObject().parent();
  view->_detailsRoundNum = round;
  view->_detailsCalendar = calendar;
  view->_detailsTable = detailsTable;
  view->_detailsCanvasGroup = group;
  view->_detailsLineOff = &line->gameObject();
  view->_btnCloseDetails = close;
  view->_btnHistory = history;
  // The view writes the arguments of these labels; until then they have empty ones.
  for (engine::Label* label : {day, round}) {
    // The component is used without a null check, so both labels must be created with a locale
    // key.
    label->GetComponent<ZRTools::Helpers::UITextLocalizator>()->Args(std::vector<std::string>{"", ""});
  }
  // These parts and the three action buttons start hidden, so nothing about a party or a week
  // shows before there is data for it. The header, its history button and the table block stay on.
  for (engine::GameObject* object : {details, view->_headBlockWaitRight.Get(), view->_blockFinished.Get(),
                                     view->_globalTableNoTeams.Get(), &right->gameObject()}) {
    object->SetActive(false);
  }
  for (engine::Button* button : {participate, leave, detailsButton}) button->gameObject().SetActive(false);
  root.SetActive(wasActive);
  return view;
}

}  // namespace Tamvire::Game::Views::Pages

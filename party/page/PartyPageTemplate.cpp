/*
 * Builds the widget tree of the party page in code and registers it as a page of the shell.
 * Register hands Build over as the template and adds a screen opener that navigates to the page
 * and calls GoHere. Build creates the objects from top to bottom with the small helpers before it
 * and stores a handle to each one the page needs in PartyPage's fields, which are the only link
 * between layout and logic. Fixed captions get a locale key here; labels without a key stay blank
 * until other code writes them. The starting visibility matters too, since most blocks begin
 * hidden and wait to be switched on.
 */
#include "party/page/PartyPageTemplate.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RecyclingListView.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "party/page/PartyMissionRenderer.h"
#include "party/page/PartyPage.h"
#include "shell/navigation/BasePage.h"
#include "shell/navigation/PageNavigatorManager.h"
#include "shell/pages/PagePlacement.h"
#include "shell/pages/PageWidgets.h"
#include "shell/scenes/OpenScreenRegistry.h"
#include "shell/scenes/ShellScenes.h"
#include "toolkit/locale/UITextLocalizator.h"
#include "toolkit/widgets/TextIconControl.h"

namespace Tamvire::Game::Views::Pages {

namespace {

constexpr float kFont = 36;
// Four cards of 260 at a step of 270 end 1070 below the top of their 1100 high block. A fifth
// would end at 1340, beyond both that block and the 1300 high tab around it.
constexpr int kMissionCards = 4;
// The lines are laid side by side at x -250 and 250. A third would be centred at 750, outside the
// 1000 wide card, so a higher count needs a new layout.
constexpr int kTaskLines = 2;
// Equal to PartyPage::MaxMembers but declared separately, so a change of the party size has to be
// made in both places. With fewer rows than members the page would have no row object for the last
// ones.
constexpr int kMemberRows = 3;
constexpr float kSmallFont = 28;
constexpr engine::Color kBackground{0.09f, 0.12f, 0.18f, 1};
constexpr engine::Color kPanel{0.15f, 0.20f, 0.29f, 1};
constexpr engine::Color kButton{0.22f, 0.36f, 0.58f, 1};
constexpr engine::Color kText{1, 1, 1, 1};
constexpr engine::Color kDim{0.70f, 0.75f, 0.82f, 1};
constexpr engine::Color kToggleOn{0.30f, 0.50f, 0.80f, 1};
constexpr float kRowHeight = 120;
// Divides the 900 wide bar into equal steps, here 180 each. The marks are 90 wide, so up to ten
// fit without overlapping.
constexpr int kLadderMarks = 5;
constexpr engine::Color kFill{0.35f, 0.75f, 0.45f, 1};
// The rating lists' party row, registered with the rating screens.
constexpr std::string_view kPartyRowTemplate = "Rating/Row";

using Placement::Top;

// Makes two objects: a holder with the given name, size and position, and inside it a child "Text"
// that carries the label. The returned label is the child, so its gameObject().parent() is the
// holder. Code below relies on this whenever it hides a text or puts a component beside it, and an
// extra level in between would break those places.
engine::Label* Text(engine::GameObject& parent, std::string name, engine::Vector2 size, engine::Vector2 position,
                    float font = kFont, engine::Color color = kText) {
  return PageWidgets::AddLabel(Top(parent, std::move(name), size, position)->gameObject(), "Text", "", font, color);
}

// The label is created blank and takes its text from the key through the localizer component. The
// key is copied into a string of its own, so the view passed in need not outlive the call. Use
// this for fixed captions only, not for labels that the page fills with data.
void Localize(engine::Label* label, std::string_view key) {
  label->gameObject().AddComponent<ZRTools::Helpers::UITextLocalizator>()->locale_key = std::string(key);
}

engine::Button* ButtonAt(engine::GameObject& parent, std::string name, std::string_view key, engine::Vector2 size,
                         engine::Vector2 position) {
  engine::Button* button = PageWidgets::AddButton(parent, std::move(name), "", kSmallFont, kButton, kText);
  auto* rect = engine::RectTransform::Of(&button->gameObject());
  // Anchored to the middle of the parent's top edge, so x counts from the centre and a negative y
  // goes down.
  Placement::Pin(*rect, {0.5f, 1}, size, position);
  // Depends on AddButton naming its caption child "Label"; the lookup result is used without a
  // check, so renaming that child there would break each button made here.
  Localize(button->gameObject().Find("Label")->GetComponent<engine::Label>(), key);
  return button;
}

// An empty column for rows that are added later. Its width is fixed at 960, and the height is that
// of the list area, not of a row.
engine::RectTransform* List(engine::GameObject& parent, std::string name, engine::Vector2 position, float height) {
  engine::RectTransform* rect = Top(parent, std::move(name), {960, height}, position);
  auto* column = rect->gameObject().AddComponent<engine::VerticalLayoutGroup>();
  // Without this the layout would share the spare height among the rows, and a single invitation
  // could be spread over the whole 900 high list.
  column->childForceExpandHeight(false);
  column->spacing(8);
  return rect;
}

// A full-size layer that starts hidden. The no-party, member, invitations and settings layers are
// made this way and lie on top of each other, so right after Build none of them shows until one is
// switched on.
engine::GameObject* Block(engine::GameObject& parent, std::string name) {
  engine::RectTransform* rect = engine::RectTransform::Create(std::move(name), &parent);
  rect->Stretch();
  rect->gameObject().SetActive(false);
  return &rect->gameObject();
}

// Returns the holder of the notice, not its label, so switching the handle off removes the whole
// object. Callers place it over the start of a list, which means it should show only while that
// list has no rows.
engine::Handle<engine::GameObject> Empty(engine::GameObject& parent, std::string_view key, engine::Vector2 position) {
  engine::Label* label = Text(parent, "Empty", {900, 70}, position, kSmallFont, kDim);
  Localize(label, key);
  return engine::Handle<engine::GameObject>(label->gameObject().parent());
}

engine::Toggle* Tab(engine::GameObject& parent, std::string name, std::string_view key, float x,
                    engine::ToggleGroup* group) {
  engine::RectTransform* rect = Top(parent, std::move(name), {250, 90}, {x, 0});
  rect->gameObject().AddComponent<engine::Image>()->color(kPanel);
  auto* toggle = rect->gameObject().AddComponent<engine::Toggle>();
  // The highlight is the toggle's graphic, so it appears only while the tab is on. It is created
  // before the caption because later siblings are drawn on top; the other way round it would cover
  // the text.
  engine::RectTransform* on = engine::RectTransform::Create("On", &rect->gameObject());
  on->Stretch();
  auto* onImage = on->gameObject().AddComponent<engine::Image>();
  onImage->color(kToggleOn);
  // Keeps the highlight from catching taps, leaving them to the panel image on the toggle's own
  // object.
  onImage->raycastTarget(false);
  toggle->graphic(onImage);
  Localize(PageWidgets::AddLabel(rect->gameObject(), "Text", "", kSmallFont, kText), key);
  // Joining the shared group makes the tabs exclusive: switching one on switches the others off.
  toggle->group(group);
  return toggle;
}

// A vertically scrolling view that clips its rows to its own rectangle. The content starts with no
// height because no rows exist yet. At 120 per row and a gap of 6 a row takes 126, so the 1050
// high leaderboard shows eight full rows (1008) and part of a ninth.
engine::RecyclingListView* Rows(engine::GameObject& parent, std::string name, engine::Vector2 position, float height,
                                std::string_view row) {
  engine::RectTransform* view = Top(parent, std::move(name), {1000, height}, position);
  view->gameObject().AddComponent<engine::RectMask2D>();
  auto* scroll = view->gameObject().AddComponent<engine::ScrollRect>();
  scroll->horizontal(false);
  engine::RectTransform* content = Top(view->gameObject(), "Content", {1000, 0}, {0, 0});
  scroll->content(content);
  scroll->viewport(view);
  auto* list = view->gameObject().AddComponent<engine::RecyclingListView>();
  list->rowHeight(kRowHeight);
  list->spacing(6);
  list->rowTemplate(engine::Template(std::string(row)));
  return list;
}

// A mission card: tapped as a whole, with its help button; the task lines
// sit in the offered form's block, a running mark in the selected form's.
Renderers::PartyMissionRenderer* MissionCard(engine::GameObject& parent, std::string name, float y) {
  engine::RectTransform* cardRect = Top(parent, std::move(name), {1000, 260}, {0, y});
  cardRect->gameObject().AddComponent<engine::Image>()->color(kPanel);
  auto* card = cardRect->gameObject().AddComponent<Renderers::PartyMissionRenderer>();
  // The button shares the object with the panel image, which makes the whole card the tap area,
  // while the help button is a child with a button of its own.
  card->_select = cardRect->gameObject().AddComponent<engine::Button>();
  engine::GameObject& c = cardRect->gameObject();
  card->_name = Text(c, "Name", {520, 60}, {-220, -10});
  card->_duration = Text(c, "Duration", {300, 60}, {250, -10}, kSmallFont, kDim);
  card->_help = ButtonAt(c, "Help", "party.help", {90, 70}, {440, -5});
  card->_points = Text(c, "Points", {300, 50}, {-330, -80}, kSmallFont);
  card->_experience = Text(c, "Experience", {300, 50}, {0, -80}, kSmallFont);
  card->_randomRewards = Text(c, "RandomRewards", {300, 50}, {330, -80}, kSmallFont);
  card->_material = Text(c, "Material", {600, 50}, {-180, -140}, kSmallFont);
  engine::RectTransform* tasks = Top(c, "Tasks", {1000, 50}, {0, -200});
  card->_tasksBlock = engine::Handle<engine::GameObject>(&tasks->gameObject());
  for (int t = 0; t < kTaskLines; ++t) {
    engine::Label* line = Text(tasks->gameObject(), "Task" + std::to_string(t), {480, 44},
                               {-250 + 500.0f * static_cast<float>(t), 0}, kSmallFont, kDim);
    // The task component goes on the line's holder while its _name points to the label inside, so
    // hiding the component's object takes the whole line away.
    auto* task = line->gameObject().parent()->AddComponent<Renderers::PartyMissionTaskRenderer>();
    task->_name = line;
    card->_tasks.emplace_back(task);
  }
  // Placed at the same height as the task lines, so the two are alternatives: a card shows either
  // its tasks or this mark. It starts hidden, which leaves a new card in the offered form.
  engine::Label* running = Text(c, "Running", {900, 50}, {0, -200}, kSmallFont, kDim);
  Localize(running, "party.mission.running");
  card->_selectedBlock = engine::Handle<engine::GameObject>(running->gameObject().parent());
  running->gameObject().parent()->SetActive(false);
  // A card stays hidden until it is given a mission, so unused cards leave no blank panels when
  // fewer missions than cards are on offer.
  cardRect->gameObject().SetActive(false);
  return card;
}

// Runs on the root of a new page. The root is stretched first because the layers are stretched
// against it, and the PartyPage component is added before any widget since the handles are written
// straight into its fields. A widget whose field is not set here cannot be reached by the page
// through that field.
void Build(engine::GameObject& root) {
  auto* rect = root.AddComponent<engine::RectTransform>();
  rect->Stretch();
  PageWidgets::AddBackground(root, kBackground);
  root.AddComponent<Navigation::BasePage>()->_navigationID = NavigationPageTypes::Party;
  auto* page = root.AddComponent<PartyPage>();

  // No party: the received invitations and the creation field.
  engine::GameObject* none = Block(root, "NoParty");
  page->_noPartyBlock = engine::Handle<engine::GameObject>(none);
  Localize(Text(*none, "Title", {1000, 90}, {0, -20}), "party.create.title");
  engine::RectTransform* input = Top(*none, "PartyName", {900, 100}, {0, -130});
  input->gameObject().AddComponent<engine::Image>()->color(kPanel);
  auto* field = input->gameObject().AddComponent<engine::InputField>();
  engine::Label* hint = PageWidgets::AddLabel(input->gameObject(), "Placeholder", "", kSmallFont, kDim);
  Localize(hint, "party.create.hint");
  // The hint shows while the field is empty, and the second label shows what is typed. Both fill
  // the same rectangle, so they need to be separate labels.
  field->placeholder(hint);
  field->textComponent(PageWidgets::AddLabel(input->gameObject(), "Text", "", kSmallFont, kText));
  page->_partyName = field;
  page->_create = ButtonAt(*none, "Create", "party.create", {500, 100}, {0, -250});
  Localize(Text(*none, "InvitesTitle", {1000, 70}, {0, -380}, kSmallFont, kDim), "party.invites.received");
  page->_receivedList = List(*none, "Invites", {0, -460}, 900);
  page->_receivedEmpty = Empty(*none, "party.invites.empty", {0, -470});

  // Member: the header with its buttons.
  engine::GameObject* member = Block(root, "Member");
  page->_memberBlock = engine::Handle<engine::GameObject>(member);
  page->_name = Text(*member, "Name", {1000, 90}, {0, -20});
  page->_membersCount = Text(*member, "MembersCount", {300, 70}, {-300, -120}, kSmallFont, kDim);
  page->_material = Text(*member, "Material", {300, 70}, {300, -120}, kSmallFont, kDim);
  {
    // The counter sits on the holder and drives the same label that _material points to. The page
    // thus has two ways to one text, and whichever writes last wins.
    auto* counter = page->_material->gameObject().parent()->AddComponent<UI::Components::TextIconControl>();
    counter->_label = page->_material;
    page->_materialCounter = counter;
  }
  page->_invitesButton = ButtonAt(*member, "InvitesButton", "party.invites", {420, 100}, {-230, -220});
  page->_settingsButton = ButtonAt(*member, "SettingsButton", "party.settings", {420, 100}, {230, -220});
  // Added to a list, so further booster buttons can be put elsewhere on the page without a new
  // field. This one fills the gap from -150 to 150 between the member count and the material.
  page->_boosterButtons.emplace_back(ButtonAt(*member, "BoostersButton", "party.boosters", {300, 70}, {0, -120}));

  // The tabs: missions, week, talent cards, chat.
  engine::RectTransform* tabs = Top(*member, "Tabs", {1040, 90}, {0, -330});
  auto* group = tabs->gameObject().AddComponent<engine::ToggleGroup>();
  page->_toggleMissions = Tab(tabs->gameObject(), "MissionsToggle", "party.tabs.missions", -390, group);
  page->_toggleWeek = Tab(tabs->gameObject(), "WeekToggle", "party.tabs.week", -130, group);
  page->_toggleTalents = Tab(tabs->gameObject(), "TalentsToggle", "party.tabs.talents", 130, group);
  page->_toggleChat = Tab(tabs->gameObject(), "ChatToggle", "party.tabs.chat", 390, group);
  // Set without notifying, so no change handler runs while the page is still being built. The
  // choice has to match the blocks below: the missions tab is the one left active, while week,
  // talents and chat are switched off.
  page->_toggleMissions->SetIsOnWithoutNotify(true);

  engine::GameObject* missionsTab = &Top(*member, "MissionsTab", {1000, 1300}, {0, -430})->gameObject();
  page->_missionsTab = engine::Handle<engine::GameObject>(missionsTab);
  // The missions on offer: a card each, tapped as a whole.
  engine::RectTransform* missions = Top(*missionsTab, "Missions", {1000, 1100}, {0, 0});
  page->_missionsBlock = engine::Handle<engine::GameObject>(&missions->gameObject());
  for (int i = 0; i < kMissionCards; ++i) {
    page->_missionCards.emplace_back(MissionCard(missions->gameObject(), "Mission" + std::to_string(i),
                                                 -270.0f * static_cast<float>(i)));
  }

  // The running mission: its card with the countdown, then one progress row per member.
  engine::RectTransform* selected = Top(*missionsTab, "Selected", {1000, 800}, {0, 0});
  page->_selectedBlock = engine::Handle<engine::GameObject>(&selected->gameObject());
  page->_selectedCard = MissionCard(selected->gameObject(), "SelectedMission", 0);
  // The rows start 280 down, 20 below the 260 high card, and follow at steps of 160: -280, -440
  // and -600. The last one ends at 750, inside the 800 high block.
  for (int i = 0; i < kMemberRows; ++i) {
    engine::RectTransform* rowRect = Top(selected->gameObject(), "Member" + std::to_string(i), {1000, 150},
                                         {0, -280.0f - 160.0f * static_cast<float>(i)});
    rowRect->gameObject().AddComponent<engine::Image>()->color(kPanel);
    auto* row = rowRect->gameObject().AddComponent<Renderers::PartyMemberProgress>();
    row->_open = rowRect->gameObject().AddComponent<engine::Button>();
    engine::GameObject& r = rowRect->gameObject();
    row->_teamName = Text(r, "TeamName", {600, 60}, {-180, -10});
    engine::Label* line = Text(r, "Task", {600, 50}, {-180, -80}, kSmallFont, kDim);
    auto* task = line->gameObject().parent()->AddComponent<Renderers::PartyMissionTaskRenderer>();
    task->_name = line;
    // Under the task line, so a member without a task hides both.
    task->_progress = Text(*line->gameObject().parent(), "Progress", {300, 50}, {510, 0}, kSmallFont);
    row->_task = task;
    rowRect->gameObject().SetActive(false);
    page->_memberRows.emplace_back(row);
  }
  selected->gameObject().SetActive(false);

  // The week: the party leaderboard with its prizes help, or the points ladder.
  engine::GameObject* week = &Top(*member, "Week", {1000, 1300}, {0, -430})->gameObject();
  page->_weekBlock = engine::Handle<engine::GameObject>(week);
  engine::GameObject* leaders = &Top(*week, "Leaders", {1000, 1300}, {0, 0})->gameObject();
  page->_weekLeaders = engine::Handle<engine::GameObject>(leaders);
  Localize(Text(*leaders, "Title", {800, 60}, {-100, 0}, kSmallFont, kDim), "party.week.leaders");
  page->_prizesHelp = ButtonAt(*leaders, "PrizesHelp", "party.help", {90, 70}, {440, 0});
  Localize(Text(*leaders, "TimerTitle", {500, 50}, {-230, -70}, kSmallFont, kDim), "party.week.endsIn");
  page->_leadersTimer = Text(*leaders, "Timer", {400, 50}, {260, -70}, kSmallFont);
  page->_weekLeadersTable = Rows(*leaders, "Parties", {0, -130}, 1050, kPartyRowTemplate);
  leaders->SetActive(false);
  engine::GameObject* ladder = &Top(*week, "Ladder", {1000, 1300}, {0, 0})->gameObject();
  page->_weekLadder = engine::Handle<engine::GameObject>(ladder);
  {
    // The points ladder: the bar with its label, the level marks along it,
    // the stage sections and the reward rows.
    engine::RectTransform* bar = Top(*ladder, "Progress", {900, 60}, {0, 0});
    bar->gameObject().AddComponent<engine::Image>()->color(kPanel);
    engine::RectTransform* fill = engine::RectTransform::Create("Fill", &bar->gameObject());
    fill->Stretch();
    auto* fillImage = fill->gameObject().AddComponent<engine::Image>();
    fillImage->color(kFill);
    // The fill image keeps the full width of the bar and is cut by its fill amount, so progress is
    // shown by setting a value from 0 to 1 and not by resizing. At 0.4 the first 360 of 900 would
    // be coloured.
    fillImage->type(engine::Image::Type::Filled);
    fillImage->fillAmount(0);
    fillImage->raycastTarget(false);
    page->_ladderFill = fillImage;
    // Added after the fill so that the progress text stays readable on top of it.
    page->_ladderProgress = PageWidgets::AddLabel(bar->gameObject(), "Text", "", kSmallFont, kText);
    engine::RectTransform* marks = Top(*ladder, "Marks", {900, 44}, {0, -70});
    for (int i = 0; i < kLadderMarks; ++i) {
      engine::RectTransform* mark = engine::RectTransform::Create("Mark" + std::to_string(i + 1), &marks->gameObject());
      // Anchored to the left edge of the bar, so x is a plain distance along it and marks can be
      // moved to a share of its width.
      mark->anchorMin({0, 0.5f});
      mark->anchorMax({0, 0.5f});
      mark->pivot({0.5f, 0.5f});
      mark->sizeDelta({90, 44});
      // Each mark is centred 45 before the end of its step, so its right edge meets that end: 135,
      // 315, 495, 675 and 855. The last one spans 810 to 900 and stays within the bar. The float
      // factor comes first, so the division is not cut to whole numbers.
      mark->anchoredPosition({900.0f * static_cast<float>(i + 1) / kLadderMarks - 45, 0});
      // Pushed in rising order, so index 0 belongs to the object named "Mark1". Code that pairs
      // marks with levels by index depends on this order.
      page->_ladderMarks.push_back(
          {engine::Handle<engine::RectTransform>(mark), PageWidgets::AddLabel(mark->gameObject(), "Points", "", kSmallFont, kDim)});
      mark->gameObject().SetActive(false);
    }
    engine::Label* stage2 = Text(*ladder, "Stage2", {440, 50}, {-230, -130}, kSmallFont, kText);
    Localize(stage2, "party.week.stage2");
    // The handle points to the holder, so the section's text disappears completely while the stage
    // is hidden.
    page->_stage2Open = engine::Handle<engine::GameObject>(stage2->gameObject().parent());
    page->_stage2Open->SetActive(false);
    engine::Label* stage3 = Text(*ladder, "Stage3", {440, 50}, {230, -130}, kSmallFont, kText);
    Localize(stage3, "party.week.stage3");
    page->_stage3Open = engine::Handle<engine::GameObject>(stage3->gameObject().parent());
    page->_stage3Open->SetActive(false);
    Localize(Text(*ladder, "TimerTitle", {500, 50}, {-230, -190}, kSmallFont, kDim), "party.week.endsIn");
    page->_ladderTimer = Text(*ladder, "Timer", {400, 50}, {260, -190}, kSmallFont);
    page->_ladderRows = List(*ladder, "Rewards", {0, -250}, 1000);
  }
  ladder->SetActive(false);
  week->SetActive(false);

  // The boosters panel over the tabs: a description and an on or off mark each.
  {
    engine::RectTransform* panel = Top(*member, "Boosters", {1000, 420}, {0, -430});
    panel->gameObject().AddComponent<engine::Image>()->color(kPanel);
    page->_boostersPanel = engine::Handle<engine::GameObject>(&panel->gameObject());
    // Takes the page's handles by reference and fills them in, so both boosters share one layout.
    // The captured panel and the references are used only during the two calls below.
    const auto booster = [&](int index, float y, engine::Handle<engine::Label>& text, engine::Handle<engine::GameObject>& on,
                             engine::Handle<engine::GameObject>& off) {
      text = Text(panel->gameObject(), "Boost" + std::to_string(index), {700, 160}, {-130, y}, kSmallFont);
      engine::Label* active = Text(panel->gameObject(), "Active" + std::to_string(index), {240, 50}, {360, y}, kSmallFont);
      Localize(active, "party.boost.on");
      on = engine::Handle<engine::GameObject>(active->gameObject().parent());
      // The on and off marks share one spot and both start active. Whoever fills the panel has to
      // hide one of them, or the two texts overlap.
      engine::Label* inactive =
          Text(panel->gameObject(), "Inactive" + std::to_string(index), {240, 50}, {360, y}, kSmallFont, kDim);
      Localize(inactive, "party.boost.off");
      off = engine::Handle<engine::GameObject>(inactive->gameObject().parent());
    };
    booster(1, -20, page->_boost1Text, page->_boost1Active, page->_boost1Inactive);
    booster(2, -220, page->_boost2Text, page->_boost2Active, page->_boost2Inactive);
    panel->gameObject().SetActive(false);
  }

  // The talent cards: the price and the material over the button, then the list.
  engine::GameObject* talents = &Top(*member, "Talents", {1000, 1300}, {0, -430})->gameObject();
  page->_talentsBlock = engine::Handle<engine::GameObject>(talents);
  Localize(Text(*talents, "PriceTitle", {300, 60}, {-340, 0}, kSmallFont, kDim), "party.talents.price");
  page->_talentPrice = Text(*talents, "Price", {160, 60}, {-110, 0}, kSmallFont);
  {
    engine::Label* value = Text(*talents, "Material", {200, 60}, {90, 0}, kSmallFont);
    // Same arrangement as the header's material counter, but the page keeps only the counter here
    // and reaches the label through it.
    auto* counter = value->gameObject().parent()->AddComponent<UI::Components::TextIconControl>();
    counter->_label = value;
    page->_talentMaterial = counter;
  }
  page->_talentButton = ButtonAt(*talents, "TakeCard", "party.talents.take", {280, 80}, {350, 0});
  page->_talentList = List(*talents, "Cards", {0, -110}, 1150);
  page->_talentEmpty = Empty(*talents, "party.talents.empty", {0, -120});
  talents->SetActive(false);

  // The chat: the chat page draws the party's messages.
  engine::GameObject* chat = &Top(*member, "Chat", {1000, 1300}, {0, -430})->gameObject();
  page->_chatBlock = engine::Handle<engine::GameObject>(chat);
  chat->SetActive(false);

  // The leader's sent invitations.
  engine::GameObject* invites = Block(root, "Invitations");
  page->_invitesBlock = engine::Handle<engine::GameObject>(invites);
  page->_participantsCount = Text(*invites, "Participants", {1000, 60}, {0, -20}, kSmallFont);
  page->_freeCount = Text(*invites, "Free", {1000, 60}, {0, -90}, kSmallFont);
  page->_sentCount = Text(*invites, "Sent", {1000, 60}, {0, -160}, kSmallFont);
  page->_sentList = List(*invites, "Invites", {0, -250}, 900);
  page->_sentEmpty = Empty(*invites, "party.invites.empty", {0, -260});

  // Settings: the exit.
  engine::GameObject* settings = Block(root, "Settings");
  page->_settingsBlock = engine::Handle<engine::GameObject>(settings);
  page->_exit = ButtonAt(*settings, "Exit", "party.exit", {500, 100}, {0, -60});
}

}  // namespace

// Links three registrations by the same page type: the template that builds the page, its place in
// the main scene and the way to open it. The type must also match the _navigationID that Build
// sets, as the navigator is asked for the page by that value.
void PartyPageTemplate::Register() {
  engine::Resources::RegisterTemplate("Pages/Party", Build);
  ShellScenes::AddMainPage(NavigationPageTypes::Party);
  // The page is entered through the navigator and then asked for its data.
  OpenScreenRegistry::Register(ScreenName::Page(NavigationPageTypes::Party), [](const OpenScreenRegistry::Done& done) {
    auto* navigator = Navigation::PageNavigatorManager::Instance();
    auto* page = PartyPage::Instance();
    if (navigator == nullptr || page == nullptr) {
      done("the party page is not in the main scene");
      return;
    }
    // Navigation comes first, then the data request, so the page is filled after the navigator has
    // been told to show it.
    navigator->GotoPage(NavigationPageTypes::Party);
    page->GoHere();
    // Reports that the page was opened, not that fresh data has arrived: the reload started by
    // GoHere may still be waiting for its answer. Each path through the opener calls done once.
    done({});
  });
}

}  // namespace Tamvire::Game::Views::Pages

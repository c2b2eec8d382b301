/*
 * Builds the widget tree of the captain party page and of its mission, member and enemy rows, and
 * registers the builders under template names. Each builder receives a root object, adds the
 * renderer or page component to it, creates the widgets with the small helpers below and stores
 * handles to them in that component's fields, which are the link between layout and page logic.
 * The helpers leave dynamic labels blank and give fixed captions a locale key. Blocks that share
 * the same screen area are told apart by their active flags, so the starting flags set here decide
 * what shows first. Register has to run before the page or its rows are instantiated by name.
 */
#include "party/captain/CaptainPartyPageTemplate.h"

#include <array>
#include <string>

#include "competitions/leagues/InviteItemRenderer.h"
#include "data/enums/DomainEnums.h"
#include "engine/anim/Animator.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RecyclingListView.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "party/captain/CaptainPartyPage.h"
#include "party/captain/CaptainPartyRewardsInfoPopup.h"
#include "party/captain/CaptainPartyRows.h"
#include "party/captain/CaptainPartyTemplates.h"
#include "party/captain/CaptainPlayerFieldCard.h"
#include "party/captain/CaptainsPartyRegularkaViewTemplate.h"
#include "party/captain/CaptainsWeekHistoryPage.h"
#include "shell/navigation/BasePage.h"
#include "shell/navigation/PageNavigatorManager.h"
#include "shell/pages/PagePlacement.h"
#include "shell/pages/PageWidgets.h"
#include "shell/scenes/OpenScreenRegistry.h"
#include "shell/scenes/ShellScenes.h"
#include "team/renderers/PlayerRenderer.h"
#include "team/renderers/TeamRenderersStyle.h"
#include "toolkit/locale/UITextLocalizator.h"
#include "toolkit/widgets/TextIconControl.h"

namespace Tamvire::Game::Views::Pages {

namespace {

using Role = JQW::Domain::Models::Enums::Role;

constexpr float kFont = 36;
constexpr float kSmallFont = 28;
// Used by the recycling lists alone. The mission, member and enemy rows carry their own heights
// through Height.
constexpr float kRowHeight = 120;
// The rating lists' row templates, registered with the rating screens.
constexpr std::string_view kPartyRowTemplate = "Rating/Row";
constexpr std::string_view kCaptainRowTemplate = "Rating/CaptainRow";
constexpr engine::Color kBackground{0.09f, 0.12f, 0.18f, 1};
constexpr engine::Color kPanel{0.15f, 0.20f, 0.29f, 1};
constexpr engine::Color kButton{0.22f, 0.36f, 0.58f, 1};
// Shared by the fill of a selected tab and the shrinking fill over an enemy row's play button, so
// a change here recolours both.
constexpr engine::Color kToggleOn{0.30f, 0.50f, 0.80f, 1};
constexpr engine::Color kMark{0.95f, 0.25f, 0.20f, 1};
constexpr engine::Color kText{1, 1, 1, 1};
constexpr engine::Color kDim{0.70f, 0.75f, 0.82f, 1};
// The field's fixed slot roles, card by card.
constexpr std::array<Role, CaptainPartyPage::MaxMembers> kSlotRoles{
    Role::GoalKeeper, Role::LeftDefender, Role::RightDefender,
    Role::LeftAttacker, Role::CentralAttacker, Role::RightAttacker};

using Placement::Top;

// Makes two objects: a positioned holder with the given name and, inside it, a child called "Text"
// that carries the label. The returned label is the child, so code that has to hide, move or
// animate the whole piece must take gameObject().parent(), as Empty, FieldCard and BuildEnemy do.
// The text starts blank.
engine::Label* Text(engine::GameObject& parent, std::string name, engine::Vector2 size, engine::Vector2 position,
                    float font = kFont, engine::Color color = kText) {
  return PageWidgets::AddLabel(Top(parent, std::move(name), size, position)->gameObject(), "Text", "", font, color);
}

// Attaches a locale key in place of literal text. It is meant for captions that stay fixed; a
// label that the page writes itself should not get one, or two writers would share the same text.
void Localize(engine::Label* label, std::string_view key) {
  label->gameObject().AddComponent<ZRTools::Helpers::UITextLocalizator>()->locale_key = std::string(key);
}

// Pins the button to the middle of its parent's top edge, so x counts from the centre and negative
// y goes down. An empty key leaves the caption blank. With a key, the caption is found by the
// child name "Label" and used without a null check, so AddButton has to keep creating a child of
// that name.
engine::Button* ButtonAt(engine::GameObject& parent, std::string name, std::string_view key, engine::Vector2 size,
                         engine::Vector2 position) {
  engine::Button* button = PageWidgets::AddButton(parent, std::move(name), "", kSmallFont, kButton, kText);
  auto* rect = engine::RectTransform::Of(&button->gameObject());
  Placement::Pin(*rect, {0.5f, 1}, size, position);
  if (!key.empty()) Localize(button->gameObject().Find("Label")->GetComponent<engine::Label>(), key);
  return button;
}

// A fixed-height vertical stack for rows. Forced expansion is off so that a short list keeps its
// rows at their own height instead of spreading them over the column. With 200-high mission cards
// and a spacing of 8, the second card starts 208 below the first, and five cards take 5 * 200 + 4
// * 8 = 1032 of the 1100 available in the mission list.
engine::RectTransform* Column(engine::GameObject& parent, std::string name, engine::Vector2 position, float height) {
  engine::RectTransform* rect = Top(parent, std::move(name), {960, height}, position);
  auto* column = rect->gameObject().AddComponent<engine::VerticalLayoutGroup>();
  column->childForceExpandHeight(false);
  column->spacing(8);
  return rect;
}

// Creates one of the page's full-size alternatives: not in a party, in a party, invitations or
// settings. All of them fill the same parent and start inactive, so a newly built page shows just
// its background until one is switched on, and switching to another means turning the previous one
// off.
engine::GameObject* Block(engine::GameObject& parent, std::string name) {
  engine::RectTransform* rect = engine::RectTransform::Create(std::move(name), &parent);
  rect->Stretch();
  rect->gameObject().SetActive(false);
  return &rect->gameObject();
}

// Returns the holder made by Text, not the label, so toggling the handle hides the notice as a
// whole. The notice starts active, which means a list that has rows must switch it off.
engine::Handle<engine::GameObject> Empty(engine::GameObject& parent, std::string_view key, engine::Vector2 position) {
  engine::Label* label = Text(parent, "Empty", {900, 70}, position, kSmallFont, kDim);
  Localize(label, key);
  return engine::Handle<engine::GameObject>(label->gameObject().parent());
}

// Anchors and pivot all sit at the top right, which keeps the 24 by 24 badge inside that corner
// whatever the parent's size. Raycasts are off so that the badge does not take taps meant for the
// control beneath it. It starts hidden.
engine::Handle<engine::GameObject> Mark(engine::GameObject& parent, std::string name) {
  engine::RectTransform* rect = engine::RectTransform::Create(std::move(name), &parent);
  rect->anchorMin({1, 1});
  rect->anchorMax({1, 1});
  rect->pivot({1, 1});
  rect->sizeDelta({24, 24});
  auto* image = rect->gameObject().AddComponent<engine::Image>();
  image->color(kMark);
  image->raycastTarget(false);
  rect->gameObject().SetActive(false);
  return engine::Handle<engine::GameObject>(&rect->gameObject());
}

// Builds one tab from a panel image, an "On" overlay that serves as the toggle's graphic, and a
// caption created after the overlay. The caption comes back through the label argument because the
// caller decides whether it gets a locale key. That pointer is written unconditionally and must
// not be null.
engine::Toggle* Tab(engine::GameObject& parent, std::string name, engine::Label** label, float x,
                    engine::ToggleGroup* group) {
  engine::RectTransform* rect = Top(parent, std::move(name), {250, 90}, {x, 0});
  rect->gameObject().AddComponent<engine::Image>()->color(kPanel);
  auto* toggle = rect->gameObject().AddComponent<engine::Toggle>();
  engine::RectTransform* on = engine::RectTransform::Create("On", &rect->gameObject());
  on->Stretch();
  auto* onImage = on->gameObject().AddComponent<engine::Image>();
  onImage->color(kToggleOn);
  onImage->raycastTarget(false);
  toggle->graphic(onImage);
  *label = PageWidgets::AddLabel(rect->gameObject(), "Text", "", kSmallFont, kText);
  // Membership in the shared group is what makes the tabs exclusive: turning one on turns the
  // others off.
  toggle->group(group);
  return toggle;
}

// The same object is the scroll view, its viewport and the mask that clips the rows. Rows repeat
// every 120 + 6 = 126 units, so a list 560 high shows four whole rows (504) and part of a fifth.
// The row argument is a template name, so that template must be registered by the time the list
// creates rows.
engine::RecyclingListView* List(engine::GameObject& parent, std::string name, engine::Vector2 position, float height,
                                std::string_view row) {
  engine::RectTransform* view = Top(parent, std::move(name), {1000, height}, position);
  view->gameObject().AddComponent<engine::RectMask2D>();
  auto* scroll = view->gameObject().AddComponent<engine::ScrollRect>();
  scroll->horizontal(false);
  // The content starts with no height because its length depends on how many rows the list is
  // given later.
  engine::RectTransform* content = Top(view->gameObject(), "Content", {1000, 0}, {0, 0});
  scroll->content(content);
  scroll->viewport(view);
  auto* list = view->gameObject().AddComponent<engine::RecyclingListView>();
  list->rowHeight(kRowHeight);
  list->spacing(6);
  list->rowTemplate(engine::Template(std::string(row)));
  return list;
}

CaptainPlayerFieldCard* FieldCard(engine::GameObject& parent, int slot) {
  // Lays the cards out three to a row. Slot 4 gives 4 % 3 = 1 and 4 / 3 = 1, so x = 0 and y =
  // -440: the middle of the second row. Cards are 320 by 400 and the steps are 340 and 420, which
  // leaves a gap of 20 both ways. The second row ends at -840, inside the 900-high field.
  const float x = -340.0f + 340.0f * static_cast<float>(slot % 3);
  const float y = -20.0f - 420.0f * static_cast<float>(slot / 3);
  engine::RectTransform* rect = Top(parent, "Slot" + std::to_string(slot), {320, 400}, {x, y});
  rect->gameObject().AddComponent<engine::Image>()->color(kPanel);
  auto* card = rect->gameObject().AddComponent<CaptainPlayerFieldCard>();
  card->_slotNum = slot;
  // The slot number indexes the role table directly, so it must lie between 0 and MaxMembers - 1,
  // and reordering the table changes which card holds which role. Slot 4, for example, becomes the
  // central attacker.
  card->_slotPermanentRole = kSlotRoles[static_cast<std::size_t>(slot)];
  // The body takes the taps that pick the slot or open the club's card.
  card->_btnClicker = rect->gameObject().AddComponent<engine::Button>();
  engine::GameObject& c = rect->gameObject();
  card->_slotState = engine::Handle<engine::Image>(
      Top(c, "State", {320, 12}, {0, 0})->gameObject().AddComponent<engine::Image>());
  card->_slotRole = Text(c, "Role", {300, 44}, {0, -16}, kSmallFont, kDim);
  // Face, team name and power share one parent so that a single handle can swap them for the "+"
  // of an empty slot. Both states are left active here, so the card has to pick one when it is
  // filled.
  engine::GameObject* full = &Top(c, "Full", {320, 330}, {0, -60})->gameObject();
  card->_blockFull = engine::Handle<engine::GameObject>(full);
  card->_faceRenderer = engine::Resources::Instantiate<Renderers::PlayerRenderer>(
      Renderers::TeamRenderersStyle::PlayerRendererTemplate, &Top(*full, "Face", {180, 190}, {0, -95})->gameObject());
  card->_teamName = Text(*full, "TeamName", {300, 44}, {0, -196}, kSmallFont);
  card->_power = Text(*full, "Power", {300, 44}, {0, -240}, kSmallFont, kDim);
  engine::Label* empty = Text(c, "Empty", {300, 120}, {0, -140}, 60, kBackground);
  empty->text("+");
  card->_blockEmpty = engine::Handle<engine::GameObject>(empty->gameObject().parent());
  card->_btnSwap = ButtonAt(c, "Swap", "captain.party.swap", {150, 60}, {-80, -330});
  card->_cancelCastlingButton = ButtonAt(c, "CancelSwap", "captain.party.swapCancel", {150, 60}, {80, -330});
  // Both swap buttons start hidden, so an untouched card offers only the tap on its body.
  card->_btnSwap->gameObject().SetActive(false);
  card->_cancelCastlingButton->gameObject().SetActive(false);
  // The moved captain's burst; its glow keeps its own colour.
  engine::GameObject& burst = Top(c, "Effect", {0, 0}, {0, -200})->gameObject();
  auto* system = burst.AddComponent<engine::ParticleSystem>();
  // With start on awake and looping both off, the burst stays quiet when the card appears and runs
  // once each time it is played.
  system->playOnAwake(false);
  system->loop(false);
  engine::GameObject& glow = Top(burst, "Glow", {0, 0}, {0, 0})->gameObject();
  glow.tag(std::string(CaptainPlayerFieldCard::NonEffectsTag));
  glow.AddComponent<engine::ParticleSystem>()->playOnAwake(false);
  return card;
}

// Gives a row the preferred size that a Column's layout reads. The row builders pass the same
// height they put in sizeDelta; keep the two numbers equal when resizing a row, so that it
// measures the same inside and outside a layout.
engine::LayoutElement* Height(engine::GameObject& object, float height) {
  auto* element = object.AddComponent<engine::LayoutElement>();
  element->preferredHeight(height);
  element->preferredWidth(960);
  return element;
}

// Serves as a registered template and is also instantiated by Build for the selected mission,
// where its holder is 220 high. A taller card would run into the goal and bonus lines that start
// at -230 there.
void BuildMission(engine::GameObject& root) {
  auto* rect = root.AddComponent<engine::RectTransform>();
  rect->sizeDelta({960, 200});
  Height(root, 200);
  root.AddComponent<engine::Image>()->color(kPanel);
  auto* card = root.AddComponent<Renderers::CaptainMissionRenderer>();
  engine::RectTransform* levels = Top(root, "Levels", {300, 60}, {-320, -10});
  card->_colorLevels = engine::Handle<engine::Image>(levels->gameObject().AddComponent<engine::Image>());
  card->_avgLevels = PageWidgets::AddLabel(levels->gameObject(), "Text", "", kSmallFont, kText);
  card->_powers = Text(root, "Powers", {300, 60}, {0, -10}, kSmallFont);
  card->_timer = Text(root, "Timer", {300, 60}, {320, -10}, kSmallFont, kDim);
  card->_info = Text(root, "Info", {900, 60}, {0, -80}, kSmallFont);
  card->_goLock = Mark(root, "Lock");
  card->_rewardsBtn = ButtonAt(root, "Rewards", "captain.party.rewards", {300, 60}, {0, -140});
}

void BuildMember(engine::GameObject& root) {
  auto* rect = root.AddComponent<engine::RectTransform>();
  rect->sizeDelta({960, 120});
  Height(root, 120);
  auto* row = root.AddComponent<Renderers::CaptainPartyMemberRenderer>();
  // The background image doubles as the selection marker, so highlighting a member is a matter of
  // recolouring this one image; kPanel is its starting colour.
  row->_selection = engine::Handle<engine::Image>(root.AddComponent<engine::Image>());
  row->_selection->color(kPanel);
  row->_playerRenderer = engine::Resources::Instantiate<Renderers::PlayerRenderer>(
      Renderers::TeamRenderersStyle::PlayerRendererTemplate, &Top(root, "Face", {100, 110}, {-420, -5})->gameObject());
  row->_name = Text(root, "Name", {380, 50}, {-130, -10}, kSmallFont);
  row->_goals = Text(root, "Goals", {120, 50}, {130, -10}, kSmallFont);
  row->_matches = Text(root, "Matches", {380, 44}, {-130, -65}, kSmallFont, kDim);
  engine::Button* play = ButtonAt(root, "Play", "captain.party.play", {200, 80}, {360, -20});
  row->_btnPlay = play;
  row->_goPlay = engine::Handle<engine::GameObject>(&play->gameObject());
  // Details has exactly the same place and size as Play. Both are active after building, so
  // whoever fills the row must use _goPlay and _goDetails to leave at most one visible.
  engine::Button* details = ButtonAt(root, "Details", "captain.party.details", {200, 80}, {360, -20});
  row->_btnDetails = details;
  row->_goDetails = engine::Handle<engine::GameObject>(&details->gameObject());
}

void BuildEnemy(engine::GameObject& root) {
  auto* rect = root.AddComponent<engine::RectTransform>();
  rect->sizeDelta({960, 100});
  Height(root, 100);
  root.AddComponent<engine::Image>()->color(kPanel);
  auto* row = root.AddComponent<Renderers::CapPartyEnemyRenderer>();
  row->_name = Text(root, "Name", {300, 50}, {-300, -25}, kSmallFont);
  row->_power = Text(root, "Power", {200, 50}, {-40, -25}, kSmallFont, kDim);
  engine::Label* score = Text(root, "Score", {200, 60}, {300, -20}, kFont);
  row->_score = score;
  // The handle points at the holder around the score label. The score and the play block share the
  // right end of the row, so these two handles are what switch the row between showing a result
  // and offering a match.
  row->_goScore = engine::Handle<engine::GameObject>(score->gameObject().parent());
  // The play block: the button, and the fill the match animation shrinks.
  engine::RectTransform* block = Top(root, "PlayBlock", {CaptainPartyPage::MaskWidth, 80}, {300, -10});
  row->_goPlay = engine::Handle<engine::GameObject>(&block->gameObject());
  engine::Button* play = ButtonAt(block->gameObject(), "Play", "captain.party.play", {CaptainPartyPage::MaskWidth, 80}, {0, 0});
  row->_play = play;
  engine::RectTransform* anim = Top(block->gameObject(), "Anim", {CaptainPartyPage::MaskWidth, 80}, {0, 0});
  // The fill is anchored to the left edge and pivots there, so its width is simply sizeDelta.x and
  // reducing it pulls the right edge in while the left one stays put. At half of MaskWidth it
  // covers the left half of the button. The zero y delta makes it follow the parent's full height.
  engine::RectTransform* mask = engine::RectTransform::Create("Mask", &anim->gameObject());
  mask->anchorMin({0, 0});
  mask->anchorMax({0, 1});
  mask->pivot({0, 0.5f});
  mask->sizeDelta({CaptainPartyPage::MaskWidth, 0});
  mask->gameObject().AddComponent<engine::Image>()->color(kToggleOn);
  // The animation starts hidden and the button visible. The three handles below let the animation
  // code swap them and resize the fill.
  anim->gameObject().SetActive(false);
  row->_animButton._animMask = engine::Handle<engine::RectTransform>(mask);
  row->_animButton._playButtonGo = engine::Handle<engine::GameObject>(&play->gameObject());
  row->_animButton._animGo = engine::Handle<engine::GameObject>(&anim->gameObject());
}

// Creates the page component early, then fills its fields block by block. Several fields are
// needed again further down, such as the tab toggles for their marks and _regularka for its
// history, so those parts have to stay in this order.
void Build(engine::GameObject& root) {
  auto* rect = root.AddComponent<engine::RectTransform>();
  rect->Stretch();
  PageWidgets::AddBackground(root, kBackground);
  // This id has to match the one Register passes to AddMainPage and GotoPage, since navigation
  // refers to the page by it.
  root.AddComponent<Navigation::BasePage>()->_navigationID = NavigationPageTypes::PartyCaptains;
  auto* page = root.AddComponent<CaptainPartyPage>();

  // Not in a party: the creation field and the received invitations.
  engine::GameObject* none = Block(root, "NotInParty");
  page->_blockNotInParty = engine::Handle<engine::GameObject>(none);
  Localize(Text(*none, "Title", {1000, 90}, {0, -20}), "captain.party.create.title");
  engine::RectTransform* input = Top(*none, "PartyName", {900, 100}, {0, -130});
  input->gameObject().AddComponent<engine::Image>()->color(kPanel);
  auto* field = input->gameObject().AddComponent<engine::InputField>();
  engine::Label* hint = PageWidgets::AddLabel(input->gameObject(), "Placeholder", "", kSmallFont, kDim);
  Localize(hint, "party.create.hint");
  field->placeholder(hint);
  field->textComponent(PageWidgets::AddLabel(input->gameObject(), "Text", "", kSmallFont, kText));
  page->_nipNewPartyName = field;
  page->_nipCreateParty = ButtonAt(*none, "Create", "party.create", {500, 100}, {0, -250});
  Localize(Text(*none, "InvitesTitle", {1000, 70}, {0, -380}, kSmallFont, kDim), "party.invites.received");
  page->_nipInvitesContent = Column(*none, "Invites", {0, -460}, 900);
  // Lies over the top of the invitation column, at -470 against the column's -460, so the notice
  // appears where the first row would be.
  page->_nipNoInvites = Empty(*none, "party.invites.empty", {0, -470});

  // In a party: the header, the tabs and their blocks.
  engine::GameObject* in = Block(root, "InParty");
  page->_blockInParty = engine::Handle<engine::GameObject>(in);
  page->_inpPartyName = Text(*in, "Name", {1000, 80}, {0, -10});
  page->_inpPartyCount = Text(*in, "MembersCount", {240, 60}, {-380, -100}, kSmallFont, kDim);
  {
    engine::RectTransform* counter = Top(*in, "Material", {260, 60}, {-120, -100});
    auto* control = counter->gameObject().AddComponent<UI::Components::TextIconControl>();
    engine::RectTransform* icon = engine::RectTransform::Create("Icon", &counter->gameObject());
    icon->anchorMin({0, 0.5f});
    icon->anchorMax({0, 0.5f});
    icon->pivot({0, 0.5f});
    icon->sizeDelta({48, 48});
    control->_icon = engine::Handle<engine::Image>(icon->gameObject().AddComponent<engine::Image>());
    control->_label = PageWidgets::AddLabel(counter->gameObject(), "Value", "", kSmallFont, kText);
    page->_inpCurrency = control;
  }
  page->_inpInvitesBtn = ButtonAt(*in, "InvitesButton", "party.invites", {220, 70}, {150, -95});
  page->_inpSettingsBtn = ButtonAt(*in, "SettingsButton", "party.settings", {220, 70}, {390, -95});
  // The parent is the whole in-party block, so this mark sits in the page's top right corner and
  // not on a tab.
  page->_mainButtonNotifierActive = Mark(*in, "MissionMark");

  // Four tabs 250 wide are placed 260 apart, which fills the 1040-wide strip with a gap of 10
  // between neighbours.
  engine::RectTransform* tabs = Top(*in, "Tabs", {1040, 90}, {0, -180});
  auto* group = tabs->gameObject().AddComponent<engine::ToggleGroup>();
  engine::Label* teamLabel = nullptr;
  engine::Label* missionLabel = nullptr;
  engine::Label* weekLabel = nullptr;
  engine::Label* chatLabel = nullptr;
  page->_toggleTeam = Tab(tabs->gameObject(), "TeamToggle", &teamLabel, -390, group);
  page->_toggleMission = Tab(tabs->gameObject(), "MissionToggle", &missionLabel, -130, group);
  page->_toggleLeaders = Tab(tabs->gameObject(), "WeekToggle", &weekLabel, 130, group);
  page->_toggleChat = Tab(tabs->gameObject(), "ChatToggle", &chatLabel, 390, group);
  Localize(teamLabel, "captain.party.tabs.team");
  Localize(weekLabel, "captain.party.tabs.week");
  Localize(chatLabel, "captain.party.tabs.chat");
  // The mission caption gets no locale key, unlike the other three. Its label goes to the page
  // instead, and the tab stays blank until the page writes it.
  page->_tournamentLoc = missionLabel;
  page->_mainButtonNotifierTab = Mark(page->_toggleTeam->gameObject(), "InviteMark");
  page->_mainButtonNotifierTab2 = Mark(page->_toggleMission->gameObject(), "InviteMark");
  page->_mainButtonNotifierTab3 = Mark(page->_toggleLeaders->gameObject(), "InviteMark");
  page->_mainButtonNotifierTab4 = Mark(page->_toggleChat->gameObject(), "InviteMark");
  page->_mainButtonNotifierRegularka.push_back(Mark(page->_toggleMission->gameObject(), "CupMark"));
  // The mission tab carries two marks in the same corner. Moving this one 30 to the left puts it
  // beside the 24-wide invite mark with a gap of 6, so both can be seen at once.
  engine::RectTransform::Of(page->_mainButtonNotifierRegularka.back().Get())->anchoredPosition({-30, 0});

  // The week countdown stands over the missions and the week tabs.
  engine::RectTransform* timer = Top(*in, "WeekTimer", {1000, 110}, {0, -280});
  page->_weekTimerBlock = engine::Handle<engine::GameObject>(&timer->gameObject());
  page->_weekLocal = Text(timer->gameObject(), "Label", {600, 50}, {-200, 0}, kSmallFont, kDim);
  page->_weekTimer = Text(timer->gameObject(), "Timer", {380, 50}, {300, 0}, kSmallFont);
  page->_roleOfDayTimer = Text(timer->gameObject(), "RoleTimer", {380, 50}, {300, -55}, kSmallFont, kDim);
  // The countdown covers -280 to -390. The missions and week blocks start below it at -400, but
  // team and chat start at -290 and reuse the strip, so it must be hidden while either of those
  // shows.
  timer->gameObject().SetActive(false);

  // Team: the power, the average level and the six slot cards.
  engine::GameObject* team = &Top(*in, "Team", {1040, 1300}, {0, -290})->gameObject();
  page->_blockInpTeam = engine::Handle<engine::GameObject>(team);
  page->_footballPower = Text(*team, "Power", {400, 60}, {-250, 0});
  // The animator goes on the holder of the power label, the object that carries the position.
  page->_footballAnimator = engine::Handle<engine::Animator>(
      page->_footballPower->gameObject().parent()->AddComponent<engine::Animator>());
  page->_avgLvlForm = Text(*team, "AverageLevel", {400, 60}, {250, 0});
  engine::GameObject* field2 = &Top(*team, "Field", {1040, 900}, {0, -80})->gameObject();
  // Cards are appended in slot order, so a card's index in _players equals its _slotNum. Keep the
  // loop ascending.
  for (int i = 0; i < CaptainPartyPage::MaxMembers; ++i) page->_players.emplace_back(FieldCard(*field2, i));

  // Missions: the roles of the day, the list or the selected mission, or
  // the cup view's panel.
  engine::GameObject* missions = &Top(*in, "Missions", {1040, 1300}, {0, -400})->gameObject();
  page->_blockInpMission = engine::Handle<engine::GameObject>(missions);
  // Instantiated while the page is being built, and Register does not add this template itself, so
  // it must already be registered at that point. The same holds for the player renderer inside
  // each field card.
  page->_roleOfDay = engine::Resources::Instantiate<Popups::CaptainPartyRewardsInfoPopup>(
      Popups::CaptainPartyTemplates::RolesOfDayTemplate, &Top(*missions, "RolesOfDay", {1000, 100}, {0, 0})->gameObject());
  engine::GameObject* list = &Top(*missions, "List", {1040, 1100}, {0, -110})->gameObject();
  page->_blockNotSelected = engine::Handle<engine::GameObject>(list);
  page->_missionsContent = Column(*list, "Content", {0, 0}, 1100);
  // Occupies the same rectangle as the mission list and is switched off below, so the list is what
  // shows first. Only one of the two should be active at a time.
  engine::GameObject* selected = &Top(*missions, "Selected", {1040, 1100}, {0, -110})->gameObject();
  page->_blockSelected = engine::Handle<engine::GameObject>(selected);
  page->_selectedMission = engine::Resources::Instantiate<Renderers::CaptainMissionRenderer>(
      CaptainPartyPage::MissionTemplate, &Top(*selected, "Mission", {1000, 220}, {0, 0})->gameObject());
  page->_selTotalGoals = Text(*selected, "TotalGoals", {480, 50}, {-250, -230}, kSmallFont);
  page->_selRewardsBonus = Text(*selected, "RewardsBonus", {480, 50}, {250, -230}, kSmallFont);
  page->_missionMembersContent = Column(*selected, "Members", {0, -290}, 800);
  selected->SetActive(false);
  // The matches popup over the tab: a member's bots.
  engine::RectTransform* matches = Top(*missions, "Matches", {1000, 1100}, {0, -110});
  // The opaque background hides the list or the selected mission, which stay active underneath
  // while the popup is open.
  matches->gameObject().AddComponent<engine::Image>()->color(kBackground);
  page->_matchPopup = engine::Handle<engine::GameObject>(&matches->gameObject());
  page->_matchName = Text(matches->gameObject(), "Title", {700, 60}, {-130, -10});
  page->_matchEnemiesContent = Column(matches->gameObject(), "Bots", {0, -90}, 880);
  page->_matchClose = ButtonAt(matches->gameObject(), "Close", "game.common.closebutton", {220, 70}, {380, -5});
  matches->gameObject().SetActive(false);
  // Starts at the top of the missions block, so when shown it takes the place of the roles strip
  // as well as the list, which begins at -110.
  page->_regularkaView = engine::Handle<engine::GameObject>(&Top(*missions, "Cup", {1040, 1200}, {0, 0})->gameObject());
  page->_regularkaView->SetActive(false);
  // Has to come before the history below, which is stored in the object returned here.
  page->_regularka = CaptainsPartyRegularkaViewTemplate::Build(*page->_regularkaView);
  {
    // The weeks history covers the cup view when its header's button opens it.
    engine::RectTransform* history = engine::RectTransform::Create("History", page->_regularkaView.Get());
    // As a child of the cup view, the history disappears together with it. It is added after the
    // view's own widgets and stretched so that it can cover all of them.
    history->Stretch();
    page->_regularka->_history = CaptainsWeekHistoryPage::Build(history->gameObject());
    history->gameObject().SetActive(false);
  }

  // Week: the party and captain tables.
  engine::GameObject* week = &Top(*in, "Week", {1040, 1300}, {0, -400})->gameObject();
  page->_blockInpWeek = engine::Handle<engine::GameObject>(week);
  engine::GameObject* leaders = &Top(*week, "Leaders", {1040, 1300}, {0, 0})->gameObject();
  page->_weekLeaders = engine::Handle<engine::GameObject>(leaders);
  Localize(Text(*leaders, "PartiesTitle", {1000, 50}, {0, 0}, kSmallFont, kDim), "captain.party.week.parties");
  page->_weekLeadersTable = List(*leaders, "Parties", {0, -55}, 560, kPartyRowTemplate);
  Localize(Text(*leaders, "CaptainsTitle", {1000, 50}, {0, -625}, kSmallFont, kDim), "captain.party.week.captains");
  // The two tables stack inside the 1300-high block: parties run from -55 to -615, the second
  // title stands at -625, and captains run from -680 to -1240. Changing one height means moving
  // everything below it.
  page->_weekLeadersCaptainsTable = List(*leaders, "Captains", {0, -680}, 560, kCaptainRowTemplate);
  page->_weekLeadersCaptainsEmpty = Empty(*leaders, "captain.party.week.noCaptains", {0, -700});

  // Chat: the chat page draws the party's messages.
  engine::GameObject* chat = &Top(*in, "Chat", {1040, 1300}, {0, -290})->gameObject();
  page->_blockInpChat = engine::Handle<engine::GameObject>(chat);
  // Missions is the one tab block left active, so it is the content seen when the in-party block
  // is first enabled, unless the page selects another tab.
  team->SetActive(false);
  week->SetActive(false);
  chat->SetActive(false);

  // The leader's sent invitations.
  engine::GameObject* invites = Block(root, "Invitations");
  page->_blockInvites = engine::Handle<engine::GameObject>(invites);
  page->_inpInvitesParticipantsCount = Text(*invites, "Participants", {1000, 60}, {0, -20}, kSmallFont);
  page->_inpInvitesFree = Text(*invites, "Free", {1000, 60}, {0, -90}, kSmallFont);
  page->_inpInvitesSent = Text(*invites, "Sent", {1000, 60}, {0, -160}, kSmallFont);
  page->_inpInvitesContent = Column(*invites, "Invites", {0, -250}, 900);
  page->_inpNoInvites = Empty(*invites, "party.invites.empty", {0, -260});
  // The invitation column ends at -250 - 900 = -1150, so the button at -1200 clears it by 50.
  page->_invitesBack = ButtonAt(*invites, "Back", "game.common.closebutton", {400, 90}, {0, -1200});

  // Settings: the exit.
  engine::GameObject* settings = Block(root, "Settings");
  page->_blockSettings = engine::Handle<engine::GameObject>(settings);
  page->_settingsExit = ButtonAt(*settings, "Exit", "party.exit", {500, 100}, {0, -60});
  page->_settingsBack = ButtonAt(*settings, "Back", "game.common.closebutton", {500, 100}, {0, -200});
}

}  // namespace

// Stores the builders by name and makes the page reachable. The mission template is registered
// ahead of the page builder because Build instantiates it.
void CaptainPartyPageTemplate::Register() {
  engine::Resources::RegisterTemplate(std::string(CaptainPartyPage::MissionTemplate), BuildMission);
  engine::Resources::RegisterTemplate(std::string(CaptainPartyPage::MemberTemplate), BuildMember);
  engine::Resources::RegisterTemplate(std::string(CaptainPartyPage::EnemyTemplate), BuildEnemy);
  engine::Resources::RegisterTemplate(std::string(CaptainRegularkaHistoryRenderer::Template),
                                      CaptainRegularkaHistoryRenderer::Build);
  engine::Resources::RegisterTemplate("Pages/PartyCaptains", Build);
  // Adds the page to the main scene, where the opener below expects to find its instance.
  ShellScenes::AddMainPage(NavigationPageTypes::PartyCaptains);
  // No home button leads here yet: the page is entered through the navigator.
  OpenScreenRegistry::Register(ScreenName::Page(NavigationPageTypes::PartyCaptains),
                               [](const OpenScreenRegistry::Done& done) {
                                 // Both instances are looked up when the screen is opened, not
                                 // when the opener is registered, since neither has to exist that
                                 // early.
                                 auto* navigator = Navigation::PageNavigatorManager::Instance();
                                 auto* page = CaptainPartyPage::Instance();
                                 // Either one can be absent, so both are checked before use. Each
                                 // path calls done exactly once: with a message here, and with an
                                 // empty value after success.
                                 if (navigator == nullptr || page == nullptr) {
                                   done("the captain party page is not in the main scene");
                                   return;
                                 }
                                 // Navigation comes first and the page's own GoHere second; done
                                 // follows both, so the caller is told of success only after the
                                 // two calls have returned.
                                 navigator->GotoPage(NavigationPageTypes::PartyCaptains);
                                 page->GoHere();
                                 done({});
                               });
}

}  // namespace Tamvire::Game::Views::Pages

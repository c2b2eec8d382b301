/*
 * Builds the object trees of the 3x3 page and of its player slot in code, and registers them as
 * named templates with the page's rows and token popup. Build adds the Page3X3 component first and
 * passes it to the section builders, which create widgets and store pointers to them in its public
 * fields. The page's fill methods later write through those pointers. Objects are created in
 * drawing order, so a later sibling covers an earlier one. Build instantiates the slot and reward
 * row templates by name, so Register has to run before a page is made.
 */
#include "matches/season3x3/Page3X3Template.h"

#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RecyclingListView.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "matches/pages/MatchStyle.h"
#include "shell/pages/PagePlacement.h"
#include "matches/season3x3/Page3X3.h"
#include "common/olymp/OlympPayTokensPopup.h"
#include "matches/season3x3/Season3X3RatingRow.h"
#include "matches/season3x3/Season3X3RewardRow.h"
#include "matches/season3x3/Season3X3SlotRenderer.h"
#include "matches/season3x3/Season3X3Style.h"
#include "shell/navigation/BasePage.h"
#include "shell/pages/PageWidgets.h"
#include "shell/popups/PopupTemplates.h"
#include "shell/scenes/ShellScenes.h"
#include "team/renderers/EcheloneFieldPlayer.h"
#include "team/renderers/EchelonePlayerRenderer.h"

namespace Tamvire::Game::Views::Pages {

namespace {

using Style = Season3X3Style;
using Placement::Band;
using Placement::Place;

// The rest of the parent below `top`.
engine::RectTransform* Below(engine::GameObject& parent, std::string name, float top) {
  // Stretching ties the rectangle to all four edges of the parent, and the negative offset then
  // lowers the upper one. A top of 0 fills the whole parent.
  engine::RectTransform* rect = engine::RectTransform::Create(std::move(name), &parent);
  rect->Stretch();
  rect->offsetMax({0, -top});
  return rect;
}

// Makes two objects, a placed block and a label called "Text" inside it, and returns the label.
// Callers that need to hide the block or add to it reach it through the label's parent.
engine::Label* Text(engine::GameObject& parent, std::string name, engine::Vector2 anchor, engine::Vector2 size,
                    engine::Vector2 position = {}, float fontSize = Style::FontSize) {
  return PageWidgets::AddLabel(Place(parent, std::move(name), anchor, size, position)->gameObject(), "Text", "",
                               fontSize, Style::Text);
}

// The icon of what a number counts (flat placeholder art until the sprite
// exists), at the left of the number's block; the number moves right of it.
void IconBefore(engine::Label& label, std::string_view sprite, engine::Color color) {
  engine::GameObject* block = label.gameObject().parent();
  if (block == nullptr) return;
  // Place pins the icon's left edge 6 units in (its pivot is the anchor).
  engine::RectTransform* icon = Place(*block, "Icon", {0, 0.5f}, Style::StatIconSize, {6, 0});
  auto* image = icon->gameObject().AddComponent<engine::Image>();
  image->color(color);
  image->raycastTarget(false);
  image->sprite(engine::Resources::LoadSprite(sprite));
  // The icon takes 6 units of margin, its own width and 6 more before the number. With an icon 40
  // wide it covers 6 to 46 and the text starts at 52.
  if (engine::RectTransform* rect = label.rectTransform()) rect->offsetMin({Style::StatIconSize.x + 12, 0});
}

// AddButton takes no position, so the button is pinned to its anchor afterwards. A negative offset
// moves it inward from a right or upper edge.
engine::Button* Press(engine::GameObject& parent, std::string name, std::string_view text, engine::Vector2 anchor,
                      engine::Vector2 size, engine::Vector2 position) {
  engine::Button* button = PageWidgets::AddButton(parent, std::move(name), text, Style::FontSize, Style::Button, Style::Text);
  auto* rect = engine::RectTransform::Of(&button->gameObject());
  Placement::Pin(*rect, anchor, size, position);
  return button;
}

// x is the centre of the tab as a fraction of the bar: four tabs use 0.125, 0.375, 0.625 and
// 0.875, the middles of the quarters. The width is in units and does not follow the bar, so on a
// bar 1080 wide tabs of 250 stand 20 apart.
engine::Toggle* Tab(engine::GameObject& parent, std::string name, std::string_view text, float x, float width,
                    engine::ToggleGroup* group) {
  engine::RectTransform* rect = Place(parent, std::move(name), {x, 0.5f}, {width, Style::SubTabHeight});
  // Centred on its share of the bar, so that neighbouring tabs do not overlap.
  rect->pivot({0.5f, 0.5f});
  rect->gameObject().AddComponent<engine::Image>()->color(Style::Panel);
  auto* toggle = rect->gameObject().AddComponent<engine::Toggle>();
  // The mark is the toggle's graphic, shown while the tab is on. It is created before the label,
  // so the text stays readable on top of it.
  engine::RectTransform* mark = engine::RectTransform::Create("On", &rect->gameObject());
  mark->Stretch();
  auto* markImage = mark->gameObject().AddComponent<engine::Image>();
  markImage->color(Style::Button);
  markImage->raycastTarget(false);
  toggle->graphic(markImage);
  PageWidgets::AddLabel(rect->gameObject(), "Text", text, Style::SmallFontSize, Style::Text);
  // Sharing a group makes the tabs exclusive: turning one on turns the others off.
  toggle->group(group);
  return toggle;
}

engine::GameObject* Shade(engine::GameObject& parent, std::string name, float top) {
  engine::RectTransform* rect = Below(parent, std::move(name), top);
  auto* image = rect->gameObject().AddComponent<engine::Image>();
  image->color(Style::Shadow);
  // Taps pass through the shade; as a raycast target it could take them from what lies beneath it.
  image->raycastTarget(false);
  return &rect->gameObject();
}

// The view is its own viewport and mask, so rows are clipped to its rectangle. bottom raises the
// lower edge to leave room for a button under the list. The rows come from a template given by
// name and share one fixed height.
engine::RecyclingListView* List(engine::GameObject& parent, std::string name, float top, float bottom,
                                std::string_view rowTemplate) {
  engine::RectTransform* view = Below(parent, std::move(name), top);
  view->offsetMin({0, bottom});
  view->gameObject().AddComponent<engine::RectMask2D>();
  auto* scroll = view->gameObject().AddComponent<engine::ScrollRect>();
  scroll->horizontal(false);
  engine::RectTransform* content = Band(view->gameObject(), "Content", 0, 0);
  scroll->content(content);
  scroll->viewport(view);
  auto* list = view->gameObject().AddComponent<engine::RecyclingListView>();
  list->rowHeight(Style::RowHeight);
  list->spacing(10);
  list->rowTemplate(engine::Template(std::string(rowTemplate)));
  return list;
}

void Header(engine::GameObject& root, Page3X3& page) {
  engine::RectTransform* header = Band(root, "Header", 0, Style::HeaderHeight);
  header->gameObject().AddComponent<engine::Image>()->color(Style::Panel);
  page._tokens = Text(header->gameObject(), "Tokens", {0, 0.5f}, {200, 80}, {20, 20});
  IconBefore(*page._tokens, Style::TokenSprite, Style::Mark);
  // The token block spans 20 to 220 from the left, so an offset of 230 puts the button 10 units
  // past it.
  page._buyTokens = Press(header->gameObject(), "BuyTokens", "+", {0, 0.5f}, {90, 90}, {230, 20});
  engine::RectTransform* tokenTimer = Place(header->gameObject(), "TokenTimer", {0, 0}, {320, 50}, {20, 5});
  // The label is added directly because Text paints in Style::Text, while the countdown uses the
  // Mark colour.
  page._timerToken = PageWidgets::AddLabel(tokenTimer->gameObject(), "Text", "", Style::SmallFontSize, Style::Mark);
  page._timerWeek = Text(header->gameObject(), "WeekTimer", {0.5f, 0.5f}, {300, 80}, {60, 0});
  page._section = Text(header->gameObject(), "Section", {1, 0.5f}, {320, 80}, {-20, 0}, Style::SmallFontSize);
}

void Slots(engine::GameObject& block, Page3X3& page) {
  engine::RectTransform* row = Band(block, "Slots", 330, Style::SlotSize.y);
  // Offsets count from the centre, and i - 1 makes the middle slot 0. With slots 300 wide they are
  // -320, 0 and 320, which leaves gaps of 20. _slots holds three entries, so SlotCount must not
  // exceed 3.
  for (int i = 0; i < Style::SlotCount; ++i) {
    const float x = (static_cast<float>(i) - 1) * (Style::SlotSize.x + 20);
    engine::Handle<engine::GameObject> copy =
        engine::Resources::Instantiate(Style::SlotTemplate, &row->gameObject());
    // A failed copy leaves its entry in _slots null, which FillTeam skips; the other slots keep
    // their places.
    if (!copy) continue;
    copy->name("Slot" + std::to_string(i));
    auto* rect = engine::RectTransform::Of(copy.Get());
    rect->anchorMin({0.5f, 0.5f});
    rect->anchorMax({0.5f, 0.5f});
    rect->anchoredPosition({x, 0});
    page._slots[static_cast<std::size_t>(i)] = copy->GetComponent<Season3X3SlotRenderer>();
  }
}

void TeamBlock(engine::GameObject& parent, Page3X3& page) {
  engine::RectTransform* block = Below(parent, "TeamBlock", Style::SubTabHeight);
  // _goTeamBlock and _teamAnim are the same object, so the scale tween in FillTeam moves the whole
  // block, slots included.
  page._goTeamBlock = &block->gameObject();
  page._teamAnim = &block->gameObject();
  engine::GameObject& b = block->gameObject();
  engine::RectTransform* power = Place(b, "FootballPower", {0, 1}, {320, 80}, {20, -20});
  page._footballPower = PageWidgets::AddLabel(power->gameObject(), "Text", "", Style::FontSize, Style::Text);
  IconBefore(*page._footballPower, Style::PowerSprite, Style::PowerIconColor);
  // The animator sits on the block and not on the label, so the icon and the number are both below
  // it.
  page._footballAnimator = power->gameObject().AddComponent<engine::Animator>();
  engine::RectTransform* form = Place(b, "PhysicalForm", {0.5f, 1}, {320, 80}, {0, -20});
  page._physicalForm = PageWidgets::AddLabel(form->gameObject(), "Text", "", Style::FontSize, Style::Text);
  IconBefore(*page._physicalForm, Style::FormSprite, Style::FormIconColor);
  page._mediaAnimator = form->gameObject().AddComponent<engine::Animator>();
  engine::RectTransform* courage = Place(b, "Courage", {1, 1}, {320, 80}, {-20, -20});
  page._courageBlock = &courage->gameObject();
  page._courage = PageWidgets::AddLabel(courage->gameObject(), "Text", "", Style::FontSize, Style::Text);
  IconBefore(*page._courage, Style::CourageSprite, Style::CourageIconColor);
  page._courageAnimator = courage->gameObject().AddComponent<engine::Animator>();
  // The powers end 100 units down. Counts start at 120 and rates at 180, both 60 high, so each
  // rate sits directly under its count and the columns end at 240, above the slots at 330.
  page._statMatches = Text(b, "StatMatches", {0, 1}, {340, 60}, {20, -120}, Style::SmallFontSize);
  page._statMatchesRate = Text(b, "StatMatchesRate", {0, 1}, {340, 60}, {20, -180}, Style::SmallFontSize);
  page._statWins = Text(b, "StatWins", {0.5f, 1}, {340, 60}, {0, -120}, Style::SmallFontSize);
  page._statWinsRate = Text(b, "StatWinsRate", {0.5f, 1}, {340, 60}, {0, -180}, Style::SmallFontSize);
  page._statGoals = Text(b, "StatGoals", {1, 1}, {340, 60}, {-20, -120}, Style::SmallFontSize);
  page._statGoalsRate = Text(b, "StatGoalsRate", {1, 1}, {340, 60}, {-20, -180}, Style::SmallFontSize);
  Slots(b, page);
}

void RewardsBlock(engine::GameObject& parent, Page3X3& page) {
  engine::RectTransform* block = Below(parent, "RewardsBlock", Style::SubTabHeight);
  page._goRewardsBlock = &block->gameObject();
  engine::GameObject& b = block->gameObject();
  engine::RectTransform* bar = Place(b, "Progress", {0.5f, 1}, {Style::ProgressWidth, 60}, {0, -80});
  bar->gameObject().AddComponent<engine::Image>()->color(Style::Panel);
  engine::RectTransform* fill = engine::RectTransform::Create("Fill", &bar->gameObject());
  fill->Stretch();
  page._progressFill = fill->gameObject().AddComponent<engine::Image>();
  page._progressFill->color(Style::Fill);
  // fillAmount has an effect only on a Filled image; FillProgress sets it to show the share of the
  // track reached.
  page._progressFill->type(engine::Image::Type::Filled);
  page._progressFill->fillMethod(engine::Image::FillMethod::Horizontal);
  page._progressFill->raycastTarget(false);
  page._progressLabel = PageWidgets::AddLabel(bar->gameObject(), "Label", "", Style::SmallFontSize, Style::Text);
  // The holder is as wide as the bar and centred like it, so a mark's x lines up with the same
  // point of the fill.
  engine::RectTransform* marks = Place(b, "Marks", {0.5f, 1}, {Style::ProgressWidth, 60}, {0, -150});
  for (int k = 0; k < Style::RewardRowCount; ++k) {
    // The marks start evenly spread, with the last one at the full width. FillProgress later moves
    // the others to their levels but not the last, so this is its final place. The left anchor is
    // needed because those positions count from the left edge.
    engine::RectTransform* mark = Place(marks->gameObject(), "Mark" + std::to_string(k), {0, 0.5f}, {80, 60},
                                        {Style::ProgressWidth * static_cast<float>(k + 1) / Style::RewardRowCount, 0});
    // A centred pivot puts the middle of the mark on its point; with the pivot at the left edge it
    // would stand half its width too far right.
    mark->pivot({0.5f, 0.5f});
    page._marks.push_back({mark, PageWidgets::AddLabel(mark->gameObject(), "Points", "", Style::SmallFontSize, Style::Mark)});
  }
  // The stage marks are the blocks around the labels, so FillRewardsPage switches block and text
  // together.
  page._stage2Mark = Text(b, "Stage2", {0, 1}, {200, 60}, {20, -220}, Style::SmallFontSize)->gameObject().parent();
  page._stage3Mark = Text(b, "Stage3", {1, 1}, {200, 60}, {-20, -220}, Style::SmallFontSize)->gameObject().parent();
  engine::RectTransform* rows = Below(b, "Rewards", 300);
  auto* layout = rows->gameObject().AddComponent<engine::VerticalLayoutGroup>();
  layout->spacing(12);
  // Rows keep their own width, while their height comes from the layout. Without forced expansion
  // they stay packed at the top when fewer rows are active.
  layout->childControlWidth(false);
  layout->childControlHeight(true);
  layout->childForceExpandHeight(false);
  layout->childAlignment(engine::TextAnchor::UpperCenter);
  for (int k = 0; k < Style::RewardRowCount; ++k) {
    auto row = engine::Resources::Instantiate<Renderers::Season3X3RewardRow>(Style::RewardRowTemplate,
                                                                            &rows->gameObject());
    // A row that fails to instantiate is not stored, so FillRewards gives the sorted rewards to
    // the rows that exist, without a gap.
    if (row) page._rewards.push_back(row.Get());
  }
  // Hidden to match the sub-tabs, where TEAM starts on.
  block->gameObject().SetActive(false);
}

void ThreeTab(engine::GameObject& parent, Page3X3& page) {
  engine::RectTransform* container = Below(parent, "3X3Container", 0);
  page._3X3Container = &container->gameObject();
  engine::RectTransform* tabs = Band(container->gameObject(), "SubTabs", 0, Style::SubTabHeight);
  auto* group = tabs->gameObject().AddComponent<engine::ToggleGroup>();
  page._toggleTeam = Tab(tabs->gameObject(), "TeamToggle", "TEAM", 0.25f, 480, group);
  page._toggleRewards = Tab(tabs->gameObject(), "RewardsToggle", "REWARDS", 0.75f, 480, group);
  // Set without notifying, so that building the page does not run a tab handler before the blocks
  // below exist.
  page._toggleTeam->SetIsOnWithoutNotify(true);
  TeamBlock(container->gameObject(), page);
  RewardsBlock(container->gameObject(), page);
}

void LeadersTab(engine::GameObject& parent, Page3X3& page) {
  engine::RectTransform* container = Below(parent, "LeadersContainer", 0);
  page._leadersContainer = &container->gameObject();
  // The list stops 130 units above the bottom edge, which keeps its rows clear of the table
  // button.
  page._recyclingListView = List(container->gameObject(), "Leaders", 10, 130, Style::RatingRowTemplate);
  page._openTable = Press(container->gameObject(), "OpenTable", "TABLE", {0.5f, 0}, Style::ButtonSize, {0, 20});
  // Created last in the container, so that its opaque background covers the leaders and their
  // button while it is open.
  engine::RectTransform* table = Below(container->gameObject(), "Table", 0);
  table->gameObject().AddComponent<engine::Image>()->color(Style::Background);
  page._tableGo = &table->gameObject();
  // The close button ends 100 units down, 10 of offset and 90 of height, so the rows start 10
  // units below it.
  page._tableRecyclingListView = List(table->gameObject(), "TableList", 110, 0, Style::RatingRowTemplate);
  page._tableClose = Press(table->gameObject(), "TableClose", "X", {1, 1}, {90, 90}, {-10, -10});
  table->gameObject().SetActive(false);
  container->gameObject().SetActive(false);
}

// History rows are not recycled: FillHistory instantiates one per match under the content and
// destroys them all on the next load. The container serves as viewport and mask at once.
void HistoryTab(engine::GameObject& parent, Page3X3& page) {
  engine::RectTransform* container = Below(parent, "HistoryContainer", 0);
  page._historyContainer = &container->gameObject();
  container->gameObject().AddComponent<engine::RectMask2D>();
  auto* scroll = container->gameObject().AddComponent<engine::ScrollRect>();
  scroll->horizontal(false);
  engine::RectTransform* content = Band(container->gameObject(), "Content", 0, 0);
  auto* layout = content->gameObject().AddComponent<engine::VerticalLayoutGroup>();
  layout->spacing(12);
  layout->childControlWidth(false);
  layout->childControlHeight(true);
  layout->childForceExpandHeight(false);
  layout->childAlignment(engine::TextAnchor::UpperCenter);
  // The content starts with no height. The fitter grows it to the total of its rows, which gives
  // the scroll view something to scroll.
  content->gameObject().AddComponent<engine::ContentSizeFitter>()->verticalFit(
      engine::ContentSizeFitter::FitMode::PreferredSize);
  scroll->content(content);
  scroll->viewport(engine::RectTransform::Of(&container->gameObject()));
  page._historyContent = content;
  page._historyTemplate = engine::Template(std::string(MatchStyle::HistoryRowTemplate));
  // The mark belongs to the container and not to the content, or FillHistory would destroy it
  // along with the old rows.
  engine::Label* empty = Text(container->gameObject(), "Empty", {0.5f, 0.5f}, {600, 100});
  empty->text("-");
  page._historyEmpty = empty->gameObject().parent();
  page._historyEmpty->SetActive(false);
  container->gameObject().SetActive(false);
}

}  // namespace

// Builds one slot as a template of its own, which Slots copies three times. If the card cannot be
// instantiated, the rest of the slot is still built and its two player fields are left unset.
void Page3X3Template::BuildSlot(engine::GameObject& root) {
  root.AddComponent<engine::RectTransform>()->sizeDelta(Style::SlotSize);
  root.AddComponent<engine::Image>()->color(Style::Panel);
  engine::GameObject* card = nullptr;
  if (engine::Handle<engine::GameObject> copy = engine::Resources::Instantiate(Style::SlotCardTemplate, &root)) {
    card = copy.Get();
    auto* rect = engine::RectTransform::Of(card);
    rect->anchorMin({0.5f, 1});
    rect->anchorMax({0.5f, 1});
    rect->pivot({0.5f, 1});
    // The bonus and level texts end 65 units down, so the card starts at 70 to stay below them.
    rect->anchoredPosition({0, -70});
  }
  // The slot wakes after its card exists, so it can take over the card's tap.
  auto* slot = root.AddComponent<Season3X3SlotRenderer>();
  if (card) {
    slot->_playerRenderer = card->GetComponent<Renderers::EchelonePlayerRenderer>();
    slot->_fieldPlayer = card->GetComponent<Renderers::EcheloneFieldPlayer>();
  }
  slot->_bonus = Text(root, "Bonus", {0, 1}, {150, 60}, {10, -5}, Style::SmallFontSize);
  slot->_level = Text(root, "Level", {1, 1}, {150, 60}, {-10, -5}, Style::SmallFontSize);
  engine::RectTransform* upgrade = Place(root, "Upgrade", {0.5f, 0}, {Style::SlotSize.x - 20, 100}, {0, 10});
  // _goBtn is the block around the button, so hiding it hides the button and its price together.
  slot->_goBtn = &upgrade->gameObject();
  slot->_upgradeSlotBtn = Press(upgrade->gameObject(), "UpgradeButton", "", {0.5f, 0.5f}, {Style::SlotSize.x - 20, 100}, {});
  // The price is written on the button's own label, found by name; this relies on AddButton
  // calling that object "Label".
  slot->_price = slot->_upgradeSlotBtn->gameObject().Find("Label")->GetComponent<engine::Label>();
  // The MAX text takes the same rectangle as the upgrade button, so the two must not be shown
  // together; it starts hidden.
  engine::Label* max = Text(root, "Max", {0.5f, 0}, {Style::SlotSize.x - 20, 100}, {0, 10});
  max->text("MAX");
  slot->_goMax = max->gameObject().parent();
  slot->_goMax->SetActive(false);
}

void Page3X3Template::Build(engine::GameObject& root) {
  auto* rect = root.AddComponent<engine::RectTransform>();
  rect->Stretch();
  PageWidgets::AddBackground(root, Style::Background);
  root.AddComponent<Navigation::BasePage>()->_navigationID = NavigationPageTypes::Season3X3;
  // The component has to exist before any section is built, since the builders store their widgets
  // in it. Anything it does on being added therefore runs while those fields are still empty.
  Header(root, *root.AddComponent<Page3X3>());
  Page3X3& page = *root.GetComponent<Page3X3>();
  engine::RectTransform* tabs = Band(root, "Tabs", Style::HeaderHeight, Style::TabHeight);
  auto* group = tabs->gameObject().AddComponent<engine::ToggleGroup>();
  page._toggleTo3X3 = Tab(tabs->gameObject(), "Tab3X3", "3X3", 0.125f, 250, group);
  page._toggleToLeaders = Tab(tabs->gameObject(), "TabLeaders", "LEADERS", 0.375f, 250, group);
  page._toggleToHistory = Tab(tabs->gameObject(), "TabHistory", "HISTORY", 0.625f, 250, group);
  page._toggleToMatch = Tab(tabs->gameObject(), "TabMatch", "MATCH", 0.875f, 250, group);
  page._toggleTo3X3->SetIsOnWithoutNotify(true);
  // The match tab starts hidden but keeps its quarter of the bar, so the other tabs do not move
  // when it appears.
  page._toggleToMatch->gameObject().SetActive(false);
  engine::RectTransform* body = Below(root, "Body", Style::HeaderHeight + Style::TabHeight);
  // The shades come before the tab contents so that they lie behind them. The short one starts
  // below the sub-tabs and is left on, in step with the 3X3 tab being open at first.
  page._shadowFull = Shade(body->gameObject(), "ShadowFull", 0);
  page._shadowShort = Shade(body->gameObject(), "ShadowShort", Style::SubTabHeight);
  page._shadowFull->SetActive(false);
  ThreeTab(body->gameObject(), page);
  LeadersTab(body->gameObject(), page);
  HistoryTab(body->gameObject(), page);
  // Last child of the root, so it is drawn over whichever tab is loading.
  engine::RectTransform* spinner = Place(root, "Spinner", {0.5f, 0.5f}, {120, 120});
  spinner->gameObject().AddComponent<engine::Image>()->color(Style::Spinner);
  page._spinner = &spinner->gameObject();
  spinner->gameObject().SetActive(false);
}

// Stores builders under their names without building anything, so the order of these calls does
// not matter among themselves. The names must be the same constants that Slots, RewardsBlock and
// the two leader lists pass when they ask for a template.
void Page3X3Template::Register() {
  engine::Resources::RegisterTemplate(std::string(Style::PageTemplate), Build);
  engine::Resources::RegisterTemplate(std::string(Style::SlotTemplate), BuildSlot);
  engine::Resources::RegisterTemplate(std::string(Style::RewardRowTemplate), Renderers::Season3X3RewardRow::Build);
  engine::Resources::RegisterTemplate(std::string(Style::RatingRowTemplate), Renderers::Season3X3RatingRow::Build);
  Popups::RegisterPopupTemplate(PopupType::PayTokents3X3Popup, Popups::OlympPayTokensPopup::Build);
  ShellScenes::AddMainPage(NavigationPageTypes::Season3X3);
}

}  // namespace Tamvire::Game::Views::Pages

/*
 * Builds the object trees of the older equipment views in code and registers a builder for each
 * under its template name. The local helpers place rectangles, labels and buttons at fixed
 * offsets, and the builders store the created parts in the fields of the view component they add.
 * The item builder reuses the caption builder for its nested caption, so a change to the caption
 * layout reaches both. Positions are measured from the parent's upper left corner, with top
 * growing downwards.
 */
#include "team/equipment/EquipmentTemplates.h"

#include <string>
#include <utility>

#include "engine/anim/ParticleSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "shell/pages/PageWidgets.h"
#include "team/equipment/EqpAvailableRenderer.h"
#include "team/equipment/Equipment.h"
#include "team/equipment/EquipmentCaptionRenderer.h"
#include "team/equipment/EquipmentStyle.h"

namespace Tamvire::Game::Views::Renderers {

namespace {

using Style = EquipmentStyle;
using Pages::PageWidgets;

// A rectangle at (left, top) from the parent's upper left corner.
engine::RectTransform* Place(engine::GameObject& parent, std::string name, float left, float top, engine::Vector2 size) {
  engine::RectTransform* rect = engine::RectTransform::Create(std::move(name), &parent);
  // Both anchors and the pivot sit on the upper left corner, so sizeDelta is the plain size and
  // does not depend on the parent's size.
  rect->anchorMin({0, 1});
  rect->anchorMax({0, 1});
  rect->pivot({0, 1});
  rect->sizeDelta(size);
  // The y axis points up, hence the sign change: left 20 and top 60 become (20, -60).
  rect->anchoredPosition({left, -top});
  return rect;
}

// Makes a label 40 high in the shared font size and text colour. It takes no raycasts, so a label
// lying over a button does not swallow the press.
engine::Label* Text(engine::GameObject& parent, std::string name, float left, float top, float width) {
  engine::RectTransform* rect = Place(parent, std::move(name), left, top, {width, 40});
  auto* label = rect->gameObject().AddComponent<engine::Label>();
  label->fontSize(Style::FontSize);
  label->color(Style::Text);
  label->raycastTarget(false);
  return label;
}

// Every block of the row gets this same rectangle, so blocks that are active together overlap. It
// ends at 620 + 360 = 980 across and 20 + 180 = 200 down, inside the 1000 by 220 row.
engine::GameObject& Block(engine::GameObject& parent, std::string name) {
  return Place(parent, std::move(name), 620, 20, {360, 180})->gameObject();
}

// Adds a button without a caption along the bottom of a block and attaches the handler to its
// click.
template <class Handler>
engine::Button* ActionButton(engine::GameObject& block, std::string name, Handler handler) {
  engine::Button* button = PageWidgets::AddButton(block, std::move(name), "", Style::FontSize, Style::Button, Style::Text);
  auto* rect = engine::RectTransform::Of(&button->gameObject());
  // The anchors span the block's bottom edge, so a width delta of 0 means the full block width.
  // With a height of 60 in a block of 180, the button starts 120 from the top, clear of the price
  // and time lines that end at 45 + 40 = 85.
  rect->anchorMin({0, 0});
  rect->anchorMax({1, 0});
  rect->pivot({0.5f, 0});
  rect->sizeDelta({0, 60});
  rect->anchoredPosition({0, 0});
  button->onClick().AddListener(std::move(handler));
  return button;
}

}  // namespace

// The row component is added before the parts so that its fields can be filled while they are
// made. The button handlers capture the raw row pointer; the buttons are descendants of the object
// that carries the row.
void EquipmentTemplates::BuildRow(engine::GameObject& root) {
  root.AddComponent<engine::RectTransform>()->sizeDelta({Style::RowWidth, Style::RowHeight});
  PageWidgets::AddBackground(root, Style::Panel);
  auto* row = root.AddComponent<EqpAvailableRenderer>();
  row->_setName = Text(root, "SetName", 20, 10, 400);
  row->_icon = Place(root, "Icon", 20, 60, {140, 140})->gameObject().AddComponent<engine::Image>();
  // The frame is 150 wide and starts 5 further left and higher than the 140 icon, which leaves a
  // border of 5 on each side.
  engine::RectTransform* frame = Place(root, "ActiveFrame", 15, 55, {150, 150});
  frame->gameObject().AddComponent<engine::Image>()->raycastTarget(false);
  row->_activeFrame = &frame->gameObject();
  engine::RectTransform* level = Place(root, "Level", 180, 60, {300, 40});
  row->_levelHolder = &level->gameObject();
  row->_levelText = Text(level->gameObject(), "Text", 0, 0, 300);
  // Takes the same rectangle as the level holder, so one of the two has to be inactive. The text
  // starts at 50 to leave room for the 40 wide icon and a gap of 10.
  engine::RectTransform* rank = Place(root, "Rank", 180, 60, {300, 40});
  row->_rankHolder = &rank->gameObject();
  row->_rankText = Text(rank->gameObject(), "Text", 50, 0, 250);
  row->_rankIcon = Place(rank->gameObject(), "Icon", 0, 0, {40, 40})->gameObject().AddComponent<engine::Image>();
  row->_attack = Text(root, "Attack", 180, 105, 200);
  row->_deffence = Text(root, "Deffence", 400, 105, 200);
  engine::RectTransform* skill = Place(root, "Skill", 180, 150, {420, 40});
  row->_skillLine = &skill->gameObject();
  row->_skillText = Text(skill->gameObject(), "Text", 0, 0, 420);

  engine::GameObject& upgrade = Block(root, "UpgradeBlock");
  row->_upgradeBlock = &upgrade;
  row->_requirementsText = Text(upgrade, "Requirements", 0, 0, 360);
  engine::RectTransform* ready = Place(upgrade, "Ready", 320, 0, {40, 40});
  ready->gameObject().AddComponent<engine::Image>();
  row->_readyIcon = &ready->gameObject();
  row->_upgradePrice = Text(upgrade, "Price", 0, 45, 170);
  row->_upgradeTime = Text(upgrade, "Time", 180, 45, 180);
  engine::Button* upgradeButton = ActionButton(upgrade, "UpgradeButton", [row] { row->OnUpgradePressed(); });
  row->_upgradeButtonImage = upgradeButton->GetComponent<engine::Image>();

  engine::GameObject& open = Block(root, "OpenBlock");
  row->_openBlock = &open;
  ActionButton(open, "OpenButton", [row] { row->OnOpenPressed(); });
  engine::GameObject& sell = Block(root, "SellBlock");
  row->_sellBlock = &sell;
  ActionButton(sell, "SellButton", [row] { row->OnSellPressed(); });
  engine::GameObject& finish = Block(root, "FinishUpgradeBlock");
  row->_finishUpgradeBlock = &finish;
  ActionButton(finish, "FinishUpgradeButton", [row] { row->OnFinishUpgradePressed(); });
  engine::GameObject& max = Block(root, "MaxLevelBlock");
  row->_maxLevelBlock = &max;
  Text(max, "Text", 0, 0, 360);

  engine::Button* select = PageWidgets::AddButton(root, "SelectButton", "", Style::FontSize, Style::Panel, Style::Text);
  engine::RectTransform::Of(&select->gameObject())->sizeDelta({0, 0});
  select->onClick().AddListener([row] { row->OnSelectPressed(); });
}

void EquipmentTemplates::BuildCaption(engine::GameObject& root) {
  // BuildItem passes an object whose rectangle Place has already made, while a bare template root
  // may have none. The existing one is reused and a new one added just when it is missing.
  engine::RectTransform* own = engine::RectTransform::Of(&root);
  if (own == nullptr) own = root.AddComponent<engine::RectTransform>();
  own->sizeDelta({400, Style::CaptionHeight});
  auto* caption = root.AddComponent<EquipmentCaptionRenderer>();
  caption->_title = Text(root, "Title", 0, 0, 400);
  caption->_setName = Text(root, "SetName", 0, 40, 400);
  engine::RectTransform* level = Place(root, "Level", 0, 80, {400, 40});
  caption->_levelGroup = &level->gameObject();
  caption->_levelText = Text(level->gameObject(), "Text", 0, 0, 400);
  engine::RectTransform* rank = Place(root, "Rank", 0, 80, {400, 40});
  caption->_rankGroup = &rank->gameObject();
  caption->_rankText = Text(rank->gameObject(), "Text", 50, 0, 350);
  caption->_rankIcon = Place(rank->gameObject(), "Icon", 0, 0, {40, 40})->gameObject().AddComponent<engine::Image>();
  // Lies outside the caption's own height and ends at 150 + 40 = 190, still above the item
  // pictures that start at 200.
  engine::RectTransform* progress = Place(root, "Progress", 0, 150, {400, 40});
  progress->gameObject().AddComponent<engine::Image>();
  caption->_progress = &progress->gameObject();
  engine::RectTransform* shine = Place(root, "Shine", 0, 0, {400, 150});
  for (const char* name : {"Glow", "Sparks"}) {
    engine::RectTransform::Create(name, &shine->gameObject())->gameObject().AddComponent<engine::ParticleSystem>();
  }
  caption->_shine = &shine->gameObject();
}

void EquipmentTemplates::BuildItem(engine::GameObject& root) {
  root.AddComponent<engine::RectTransform>()->sizeDelta({400, 560});
  auto* item = root.AddComponent<Equipments::Equipment>();
  // The pictures are appended in set order, so the index in _statePictures is the set number, 0 to
  // 3. They share one rectangle, from 200 down to the item's full height of 560.
  for (int set = 0; set <= 3; ++set) {
    engine::RectTransform* picture = Place(root, "State" + std::to_string(set), 0, 200, {400, 360});
    picture->gameObject().AddComponent<engine::Image>();
    item->_statePictures.emplace_back(&picture->gameObject());
  }
  engine::RectTransform* caption = Place(root, "Caption", 0, 0, {400, Style::CaptionHeight});
  // Has to run before the lookup below, because it adds the caption component that the lookup
  // fetches.
  BuildCaption(caption->gameObject());
  item->_caption = caption->gameObject().GetComponent<EquipmentCaptionRenderer>();
}

void EquipmentTemplates::Register() {
  engine::Resources::RegisterTemplate(std::string(Style::RowTemplate), BuildRow);
  engine::Resources::RegisterTemplate(std::string(Style::CaptionTemplate), BuildCaption);
  engine::Resources::RegisterTemplate(std::string(Style::ItemTemplate), BuildItem);
}

}  // namespace Tamvire::Game::Views::Renderers

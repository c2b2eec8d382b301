/*
 * Builds widgets in code: each builder takes a root object, adds images, labels and buttons under
 * it, and stores handles to them in the fields of the renderer or view component that will drive
 * them. Register ties the builders to template names. Templates nest by name: the field makes its
 * slot and staff cards through Resources, and the cards make their faces and item icons the same
 * way, so those names must be registered before a field is built. Child order matters, since later
 * children lie over earlier ones and get the pointer first.
 */
#include "team/views/FieldViewsTemplates.h"

#include <string>

#include "engine/anim/ParticleSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "team/renderers/EcheloneFieldMenuRenderer.h"
#include "team/renderers/EcheloneFieldPlayer.h"
#include "team/renderers/EchelonePlayerRenderer.h"
#include "team/renderers/EcheloneRenderer.h"
#include "team/renderers/EchelonesFieldController.h"
#include "team/renderers/EchelonsFieldRenderer.h"
#include "team/renderers/TacticalSchemeRenderer.h"
#include "team/renderers/TeamRenderersStyle.h"
#include "team/renderers/TeamTemplateParts.h"
#include "team/views/EchelonsTimeView.h"
#include "team/views/FieldViewsStyle.h"
#include "team/views/TacticalSchemesView.h"
#include "toolkit/locale/LocaleManager.h"

namespace Tamvire::Game::Views {

namespace {

using S = FieldViewsStyle;
using Renderers::TeamRenderersStyle;
using Role = JQW::Domain::Models::Enums::Role;

using Renderers::TemplateParts::Fill;
using Renderers::TemplateParts::Place;

// Pointer handling is off unless asked for, so a decorative image doesn't take a press meant for a
// button beneath it. Pass true only for something that must catch or block presses.
engine::Image* Paint(engine::RectTransform* rect, engine::Color color, bool takesPointer = false) {
  auto* image = rect->gameObject().AddComponent<engine::Image>();
  image->color(color);
  image->raycastTarget(takesPointer);
  return image;
}

// The text stays out of pointer handling, so a press on a button's caption reaches the button's
// image. A key is looked up once, at build time; without one no text is set here and the caller or
// the owning component has to write it.
engine::Label* Words(engine::RectTransform* rect, float size, engine::Color color = S::TextColor,
                     std::string_view key = {}) {
  auto* label = rect->gameObject().AddComponent<engine::Label>();
  label->fontSize(size);
  label->color(color);
  label->alignment(engine::TextAnchor::MiddleCenter);
  label->raycastTarget(false);
  if (!key.empty()) label->text(ZRTools::Localization::LocaleManager::Instance().GetText(key));
  return label;
}

// The image painted here is both the look and the hit area of the button, so it must take the
// pointer. The caption exists only when a key is given and its label isn't returned; a button
// whose caption has to be reached later needs a separate label, as BuildTimeView makes for _apply.
engine::Button* Press(engine::RectTransform* rect, engine::Color color, std::string_view key = {},
                      float fontSize = S::MenuFontSize) {
  auto* button = rect->gameObject().AddComponent<engine::Button>();
  button->targetGraphic(Paint(rect, color, true));
  if (!key.empty()) Words(Fill(rect->gameObject(), "Label"), fontSize, S::TextColor, key);
  return button;
}

// Pins the new instance to a single anchor point: with both anchors equal, the copy keeps its own
// size whatever the size of the parent. If the template can't be instantiated the handle comes
// back empty, so callers must test it before use.
template <class T>
engine::Handle<T> Copy(std::string_view templateName, engine::GameObject& parent, engine::Vector2 anchor,
                       engine::Vector2 position) {
  engine::Handle<T> copy = engine::Resources::Instantiate<T>(templateName, &parent);
  if (auto* rect = copy ? engine::RectTransform::Of(&copy->gameObject()) : nullptr) {
    rect->anchorMin(anchor);
    rect->anchorMax(anchor);
    rect->anchoredPosition(position);
  }
  return copy;
}

// Shared by the player and staff cards. The flag decides whether the item frame is made and how
// tall the role strip is; for a staff card _slotsFrame and _slots are left untouched.
void BuildCard(engine::GameObject& root, bool withConsumables) {
  root.AddComponent<engine::RectTransform>()->sizeDelta(S::SlotCardSize);
  // The card first: it puts its cancel button last, the tap target then
  // goes just below it.
  auto* card = root.AddComponent<Renderers::EchelonePlayerRenderer>();
  auto* tap = root.AddComponent<Renderers::EcheloneFieldPlayer>();
  // BuildField reads this handle to pass the tap target on to the field controller.
  card->fieldPlayer = engine::Handle<Renderers::EcheloneFieldPlayer>(tap);
  card->_faceRenderer = Copy<Renderers::PlayerRenderer>(TeamRenderersStyle::PlayerRendererTemplate, root, {0.5f, 1},
                                                        {0, -TeamRenderersStyle::CardSize.y / 2});
  if (card->_faceRenderer) card->_faceRenderer->gameObject().localScale({S::FaceScale, S::FaceScale, 1});
  if (withConsumables) {
    engine::RectTransform* frame =
        Place(root, "SlotsFrame", {0.5f, 0}, {0, S::IconRowY + 14}, {S::SlotCardSize.x, S::IconStep + 4});
    card->_slotsFrame = engine::Handle<engine::Image>(Paint(frame, S::SlotsFrameColor));
    for (int i = 0; i < 6; ++i) {
      // Centres six icons on the frame: i = 0 gives -2.5 steps, i = 2 gives -0.5 and i = 5 gives
      // +2.5, so the middle falls between the third and fourth icons.
      const float x = (static_cast<float>(i) - 2.5f) * S::IconStep;
      auto icon = Copy<Renderers::ConsumablesIconRenderer>(TeamRenderersStyle::ConsumablesIconTemplate,
                                                           frame->gameObject(), {0.5f, 0.5f}, {x, 0});
      if (icon) {
        icon->gameObject().localScale({S::IconScale, S::IconScale, 1});
        icon->_compact = true;
      }
      // Pushed even when the copy failed, so an index keeps meaning the same place in the row.
      // Readers must allow for an empty handle.
      card->_slots.push_back(icon);
    }
  }
  card->_slotState = engine::Handle<engine::Image>(
      Paint(Place(root, "State", {0, 1}, {S::StateMarkSize.x, -S::StateMarkSize.y}, S::StateMarkSize),
            engine::Color::White()));
  // The slot's role under the card, white on a dark strip so that it reads
  // on the rink and on the darker 3x3 and preparation backgrounds alike.
  // A staff card has no item slots: its longer role names get two lines.
  const engine::Vector2 roleSize =
      withConsumables ? S::RoleLabelSize : engine::Vector2{S::RoleLabelSize.x, 2 * S::RoleLabelSize.y};
  // The strip's height enters its own offset. Taking the position as the strip's centre, a height
  // of 2h instead of h lifts it by h / 2, so the taller staff strip grows upwards and its lower
  // edge stays RoleLabelDrop below the card.
  engine::RectTransform* roleStrip = Place(root, "Role", {0.5f, 0}, {0, roleSize.y / 2 - S::RoleLabelDrop}, roleSize);
  Paint(roleStrip, S::RoleStripColor);
  card->_slotRole = engine::Handle<engine::Label>(Words(Fill(roleStrip->gameObject(), "Text"), S::RoleFontSize));
  engine::GameObject& effect = Fill(root, "Effect")->gameObject();
  auto* particles = effect.AddComponent<engine::ParticleSystem>();
  // The effect waits until something starts it and then runs once, for 0.6 seconds.
  particles->playOnAwake(false);
  particles->loop(false);
  particles->duration(0.6f);
  Renderers::EcheloneFieldPlayer& tapRef = *tap;
  // Fills the whole card and comes after the face, the items and the role strip, so a press
  // anywhere on them lands here.
  tapRef.Clicker = engine::Handle<engine::Button>(Press(Fill(root, "Clicker"), S::TapColor));
  // Has to be made after the clicker: placed earlier, it would lie beneath a full-size button and
  // get no presses.
  engine::RectTransform* cancel =
      Place(root, "CancelCastling", {1, 1}, {-S::CancelSize.x / 2, -S::CancelSize.y / 2}, S::CancelSize);
  card->_cancelCastlingButton = engine::Handle<engine::Button>(Press(cancel, S::CancelColor));
  Words(Fill(cancel->gameObject(), "X"), S::FontSize)->text("X");
  cancel->gameObject().SetActive(false);
}

engine::Handle<Renderers::EchelonePlayerRenderer> CardIn(engine::GameObject& row, std::string_view templateName,
                                                         int index, int count, Role role) {
  // Spreads the cards evenly about the row's centre. Two cards get -0.5 and +0.5 of CardSpacing;
  // four get -1.5, -0.5, +0.5 and +1.5. The casts keep the half that integer division would drop.
  const float x = (static_cast<float>(index) - static_cast<float>(count - 1) / 2) * S::CardSpacing;
  auto card = Copy<Renderers::EchelonePlayerRenderer>(templateName, row, {0.5f, 0.5f}, {x, 0});
  if (card) card->SetSlot3X3(role);
  return card;
}

// The row stretches with the root's width and keeps a fixed height. The index counts downwards:
// row 0 has its centre RowTop below the root's upper edge, and row 3 lies three RowHeight lower.
engine::GameObject& Row(engine::GameObject& root, std::string name, int index) {
  engine::RectTransform* row = engine::RectTransform::Create(std::move(name), &root);
  row->anchorMin({0, 1});
  row->anchorMax({1, 1});
  row->pivot({0.5f, 0.5f});
  row->sizeDelta({0, S::RowHeight});
  row->anchoredPosition({0, -S::RowTop - static_cast<float>(index) * S::RowHeight});
  return row->gameObject();
}

// The box is 12 units taller than the font, so a line of size 40 gets a height of 52. The y is
// measured from the parent's top edge, negative going down, and x from its centre.
engine::Label* Line(engine::GameObject& parent, std::string name, float y, float size = S::MenuFontSize,
                    float x = 0, float width = 440) {
  return Words(Place(parent, std::move(name), {0.5f, 1}, {x, y}, {width, size + 12}), size);
}

// Rows are stacked from the container's top with 6 units between them, so index 2 goes to -30 - 2
// * (SkillRowSize.y + 6). The title is held to the row's left edge and the total to its right.
Renderers::SimpleSkillItemRenderer* SkillRow(engine::GameObject& parent, int index) {
  engine::RectTransform* row =
      Place(parent, "Skill" + std::to_string(index), {0.5f, 1}, {0, -30 - index * (S::SkillRowSize.y + 6)}, S::SkillRowSize);
  auto* skill = row->gameObject().AddComponent<Renderers::SimpleSkillItemRenderer>();
  skill->_title = engine::Handle<engine::Label>(
      Words(Place(row->gameObject(), "Title", {0, 0.5f}, {150, 0}, {300, 40}), S::MenuFontSize));
  skill->_total = engine::Handle<engine::Label>(
      Words(Place(row->gameObject(), "Total", {1, 0.5f}, {-60, 0}, {120, 40}), S::MenuFontSize));
  return skill;
}

// Type and SlotId together tell the slots of the menu apart; only the card slots use ids above 0.
engine::Handle<Renderers::ConsumablesSlotRenderer> SlotIn(engine::GameObject& parent, engine::Vector2 position,
                                                          Models::EPS::ConsumablesType type, int slotId) {
  auto slot = Copy<Renderers::ConsumablesSlotRenderer>(TeamRenderersStyle::ConsumablesSlotTemplate, parent,
                                                        {0.5f, 0.5f}, position);
  if (slot) {
    slot->Type = type;
    slot->SlotId = slotId;
  }
  return slot;
}

}  // namespace

void FieldViewsTemplates::BuildSlotCard(engine::GameObject& root) { BuildCard(root, true); }

void FieldViewsTemplates::BuildStaffCard(engine::GameObject& root) { BuildCard(root, false); }

// Three components share the root: EchelonesFieldController gets the tap targets, EcheloneRenderer
// the cards they belong to, and EchelonsFieldRenderer the control panel. A card added to one of
// the first two must be added to the other as well.
void FieldViewsTemplates::BuildField(engine::GameObject& root) {
  root.AddComponent<engine::RectTransform>()->sizeDelta(S::FieldSize);
  root.AddComponent<engine::Image>()->color(S::RinkColor);
  auto* field = root.AddComponent<Renderers::EchelonesFieldController>();
  auto* lines = root.AddComponent<Renderers::EcheloneRenderer>();
  auto* holder = root.AddComponent<Renderers::EchelonsFieldRenderer>();
  holder->ControlPanel = engine::Handle<engine::GameObject>(&Fill(root, "ControlPanel")->gameObject());

  // Adds to both lists or to neither, so the same index in _playerRenderers and FieldPlayerCards
  // means the same card. The order of calls sets the index: with no card missing, the goalkeepers
  // take 0 and 1, and player i of five f takes 2 + f * FiveSize + i, with f counted from 0.
  auto addSlot = [&](engine::GameObject& row, int index, int count, Role role) {
    auto card = CardIn(row, S::SlotCardTemplate, index, count, role);
    if (!card) return;
    lines->_playerRenderers.push_back(card);
    field->FieldPlayerCards.push_back(card->fieldPlayer);
  };
  engine::GameObject& goalkeepers = Row(root, "Goalkeepers", 0);
  for (int i = 0; i < 2; ++i) addSlot(goalkeepers, i, 2, S::GoalkeeperRoles[i]);
  for (int five = 0; five < 4; ++five) {
    // Row 0 belongs to the goalkeepers, so the fives start at row 1, which also gives them the
    // names Five1 to Five4.
    engine::GameObject& row = Row(root, "Five" + std::to_string(five + 1), five + 1);
    for (int i = 0; i < S::FiveSize; ++i) addSlot(row, i, S::FiveSize, S::FiveRoles[i]);
  }
  engine::GameObject& staff = Row(root, "Staff", S::RowCount);
  // The assignments below rely on this order by fixed index, so changing it means changing both
  // groups of four.
  const Role staffRoles[] = {Role::MainTrainer, Role::GoalkeeperTrainer, Role::SecondTrainer, Role::Doctor};
  engine::Handle<Renderers::EchelonePlayerRenderer> staffCards[4];
  for (int i = 0; i < 4; ++i) staffCards[i] = CardIn(staff, S::StaffCardTemplate, i, 4, staffRoles[i]);
  lines->_mainTrainerRenderer = staffCards[0];
  lines->_gkTrainerRenderer = staffCards[1];
  lines->_secondTrainerRenderer = staffCards[2];
  lines->_doctorRenderer = staffCards[3];
  // A staff card that wasn't made gives an empty tap handle instead of a read through an empty
  // card handle.
  const auto tapOf = [](const engine::Handle<Renderers::EchelonePlayerRenderer>& card) {
    return card ? card->fieldPlayer : engine::Handle<Renderers::EcheloneFieldPlayer>{};
  };
  field->_mainTrainerRenderer = tapOf(staffCards[0]);
  field->_gkTrainerRenderer = tapOf(staffCards[1]);
  field->_secondTrainerRenderer = tapOf(staffCards[2]);
  field->_doctorRenderer = tapOf(staffCards[3]);
}

// Builds two layouts over the same panel, Info1 for staff and Info2 for a player, and gives the
// menu renderer handles to both; nothing here picks one. The labels and buttons added to the panel
// afterwards lie over either layout.
void FieldViewsTemplates::BuildFieldMenu(engine::GameObject& root) {
  root.AddComponent<engine::RectTransform>()->Stretch();
  auto* menu = root.AddComponent<Renderers::EcheloneFieldMenuRenderer>();
  // Made before the panel, so it lies behind it: a press beside the panel falls on this button,
  // while the panel's backgrounds take the pointer and stop presses made on them.
  menu->_overlayButton = engine::Handle<engine::Button>(Press(Fill(root, "Overlay"), S::MenuShadeColor));
  engine::GameObject& panel = Place(root, "Panel", {0.5f, 0.5f}, {0, 0}, S::MenuPanelSize)->gameObject();
  menu->_bkg1 = engine::Handle<engine::GameObject>(&Fill(panel, "Bkg1")->gameObject());
  Paint(engine::RectTransform::Of(menu->_bkg1.Get()), S::MenuPanelColor, true);
  menu->_bkg2 = engine::Handle<engine::GameObject>(&Fill(panel, "Bkg2")->gameObject());
  Paint(engine::RectTransform::Of(menu->_bkg2.Get()), S::MenuPanel2Color, true);

  // Staff layout: the card, a caption and the skill rows.
  engine::GameObject& staff = Fill(panel, "Info1")->gameObject();
  menu->_info1 = engine::Handle<engine::GameObject>(&staff);
  menu->_player2 = Copy<Renderers::PlayerInCollectionRenderer>(TeamRenderersStyle::PlayerInCollectionTemplate, staff,
                                                              {0, 1}, {130, -150});
  engine::GameObject& textStaff = Place(staff, "TextStaff", {0.5f, 1}, {120, -60}, {500, 40})->gameObject();
  Words(engine::RectTransform::Of(&textStaff), S::MenuFontSize, S::TextColor, "jqw.eps.staff");
  menu->_textStaff = engine::Handle<engine::GameObject>(&textStaff);
  engine::GameObject& skills = Place(staff, "Skills", {0.5f, 1}, {120, -200}, {460, 260})->gameObject();
  menu->_skillsContainer = engine::Handle<engine::GameObject>(&skills);
  for (int i = 0; i < 4; ++i) menu->_staffSkills.emplace_back(SkillRow(skills, i));

  // Player layout: the card, the powers and the consumable slots.
  engine::GameObject& player = Fill(panel, "Info2")->gameObject();
  menu->_info2 = engine::Handle<engine::GameObject>(&player);
  menu->_player = Copy<Renderers::PlayerInCollectionRenderer>(TeamRenderersStyle::PlayerInCollectionTemplate, player,
                                                             {0, 1}, {130, -150});
  menu->_footballPower = engine::Handle<engine::Label>(Line(player, "FootballPower", -60, S::MenuFontSize, 120));
  menu->_mediaPower = engine::Handle<engine::Label>(Line(player, "MediaPower", -110, S::MenuFontSize, 120));
  engine::GameObject& courageHolder = Place(player, "CourageHolder", {0.5f, 1}, {120, -160}, {440, 40})->gameObject();
  menu->_courage = engine::Handle<engine::Label>(Words(Fill(courageHolder, "Courage"), S::MenuFontSize));
  menu->_sellPrice = engine::Handle<engine::Label>(Line(player, "SellPrice", -210, S::MenuFontSize, 120));
  menu->_equipTypeTitle = engine::Handle<engine::Label>(Line(player, "EquipType", -300));
  engine::GameObject& slots = Place(player, "Slots", {0.5f, 1}, {0, -420}, {900, 120})->gameObject();
  menu->_slotsContainer = engine::Handle<engine::GameObject>(&slots);
  using Type = Models::EPS::ConsumablesType;
  // Seven slots, 115 apart: contract at -345, equipment at -230, talent at -115 and the cards at
  // 0, 115, 230 and 345, which keeps the row centred on its container.
  const float step = 115;
  menu->_consumablesContractSlot = SlotIn(slots, {-3 * step, 0}, Type::Contract, 0);
  // The four marks are centred on the contract slot: their x values -375, -355, -335 and -315
  // average to -345. Both are written in terms of step, so they move together if it changes.
  for (int i = 0; i < 4; ++i) {
    engine::GameObject& mark =
        Place(slots, "Contract" + std::to_string(i + 1), {0.5f, 0}, {-3 * step - 30 + i * 20.0f, -10}, {16, 16})->gameObject();
    Paint(engine::RectTransform::Of(&mark), TeamRenderersStyle::ContractColor);
    menu->_contractGos.emplace_back(&mark);
  }
  menu->_consumablesEquipmentSlot = SlotIn(slots, {-2 * step, 0}, Type::Equipment, 0);
  menu->_consumablesTalentSlot = SlotIn(slots, {-step, 0}, Type::Talent, 0);
  for (int i = 0; i < 4; ++i) {
    menu->_consumablesCardSlots.push_back(SlotIn(slots, {static_cast<float>(i) * step, 0}, Type::Card, i));
  }

  menu->_mediaPower2 = engine::Handle<engine::Label>(Line(panel, "MediaPower2", -560));
  menu->_fullName = engine::Handle<engine::Label>(Line(panel, "FullName", -610));
  menu->_sellPrice2 = engine::Handle<engine::Label>(Line(panel, "SellPrice2", -660));
  menu->_yavka = engine::Handle<engine::Label>(Line(panel, "Yavka", -710));

  // Each entry points at the menu field that receives the button, which lets one loop fill them
  // all. The order of the entries is their order on the screen.
  struct ButtonSpec {
    engine::Handle<engine::Button>* field;
    const char* name;
    const char* key;
    engine::Color color;
  };
  const ButtonSpec buttons[] = {
      {&menu->_replaceButton, "Replace", "game.team.field.replace", S::ButtonColor},
      {&menu->_catslingButton, "Swap", "game.team.field.swap", S::ButtonColor},
      {&menu->_manageButton, "Manage", "game.team.field.manage", S::ButtonColor},
      {&menu->_manageButton2, "Manage2", "game.team.field.manage", S::ButtonColor},
      {&menu->_sellButton, "Sell", "game.main.button.sale", S::SellColor},
      {&menu->_sellButton2, "Sell2", "game.main.button.sale", S::SellColor},
      {&menu->_study, "Study", "game.team.field.study", S::ButtonColor},
      {&menu->_study2, "Study2", "game.team.field.study", S::ButtonColor},
      {&menu->_skillsTree, "SkillsTree", "game.team.field.excellenceTree", S::ButtonColor},
      {&menu->_closeButton, "Close", "game.common.closebutton", S::CloseColor},
  };
  // Lays the buttons in two rows of five. i = 0 is the leftmost of the upper row; i = 7 gives
  // column 7 % 5 - 2 = 0 of the lower row, at y = 130. The bound must match the length of the
  // table.
  for (int i = 0; i < 10; ++i) {
    // The step is 16 less than MenuButtonSize.x and the button is 24 less, which leaves 8 units
    // between neighbours.
    const float x = (static_cast<float>(i % 5) - 2) * (S::MenuButtonSize.x - 16);
    const float y = 130 + static_cast<float>(1 - i / 5) * (S::MenuButtonSize.y + 12);
    *buttons[i].field = engine::Handle<engine::Button>(
        Press(Place(panel, buttons[i].name, {0.5f, 0}, {x, y}, {S::MenuButtonSize.x - 24, S::MenuButtonSize.y}),
              buttons[i].color, buttons[i].key, S::FontSize + 2));
  }
}

// Slider i and value label i describe the same line, so both lists are filled in one pass. Indexes
// below kAttackLines form the attack group and the rest the defence group.
void FieldViewsTemplates::BuildTimeView(engine::GameObject& root) {
  root.AddComponent<engine::RectTransform>()->Stretch();
  auto* view = root.AddComponent<Panels::EchelonsTimeView>();
  view->_attackLeft = engine::Handle<engine::Label>(Line(root, "AttackLeft", -40));
  view->_defenseLeft = engine::Handle<engine::Label>(Line(root, "DefenseLeft", -60 - 5 * S::SliderStep));
  // Nothing spread yet: every minute of both groups is left.
  view->_attackLeft->text(std::to_string(Panels::EchelonsTimeView::kMinutes));
  view->_defenseLeft->text(std::to_string(Panels::EchelonsTimeView::kMinutes));
  for (int i = 0; i < S::IceTimeSliders; ++i) {
    const bool attack = i < Panels::EchelonsTimeView::kAttackLines;
    // The defence group is moved down by one extra step, which leaves a gap between the groups.
    // With a = kAttackLines, slider a goes to -110 - (a + 1) * SliderStep.
    const float y = -110 - static_cast<float>(i) * S::SliderStep - (attack ? 0 : S::SliderStep);
    engine::RectTransform* rect = Place(root, "Line" + std::to_string(i), {0.5f, 1}, {-60, y}, S::SliderSize);
    Paint(rect, S::SliderColor, true);
    auto* slider = rect->gameObject().AddComponent<engine::Slider>();
    slider->minValue(0);
    // Each slider alone can reach the whole kMinutes; no limit on the sum of a group is set here.
    slider->maxValue(Panels::EchelonsTimeView::kMinutes);
    slider->wholeNumbers(true);
    engine::RectTransform* handle = engine::RectTransform::Create("Handle", &rect->gameObject());
    handle->sizeDelta({S::SliderSize.y, S::SliderSize.y});
    Paint(handle, S::HandleColor);
    slider->handleRect(handle);
    view->_sliders.emplace_back(slider);
    view->_values.emplace_back(
        Words(Place(root, "Value" + std::to_string(i), {0.5f, 1}, {320, y}, {100, 40}), S::MenuFontSize));
    view->_values.back()->text("0");
  }
  engine::RectTransform* apply = Place(root, "Apply", {0.5f, 0}, {0, 140}, {320, 90});
  view->_apply = engine::Handle<engine::Button>(Press(apply, S::ButtonColor));
  // The button is made without a key and its caption apart, so that the view holds a handle to the
  // label.
  view->_applyLoc = engine::Handle<engine::Label>(Words(Fill(apply->gameObject(), "Label"), S::MenuFontSize));
}

// The width comes from sizeDelta, but the height has to be given as a preferred height too: the
// layout group in BuildTacticPanel controls the height of its children and leaves their width
// alone.
void FieldViewsTemplates::BuildTacticItem(engine::GameObject& root) {
  root.AddComponent<engine::RectTransform>()->sizeDelta(S::TacticItemSize);
  root.AddComponent<engine::LayoutElement>()->preferredHeight(S::TacticItemSize.y);
  auto* item = root.AddComponent<Renderers::TacticalSchemeRenderer>();
  engine::RectTransform* frame = Fill(root, "Frame");
  Paint(frame, S::TacticFrameColor);
  item->_frame = engine::Handle<engine::GameObject>(&frame->gameObject());
  item->_self = engine::Handle<engine::Image>(Paint(Fill(root, "Self"), S::SelfColor));
  item->_name = engine::Handle<engine::Label>(Line(root, "Name", -40, 40, 180, 500));
  item->_descr = engine::Handle<engine::Label>(Line(root, "Descr", -110, S::FontSize + 4, 180, 560));
  item->_price = engine::Handle<engine::Label>(Line(root, "Price", -170, S::MenuFontSize, 180, 300));
  // This label and the two buttons below share one place, so showing two of them at once would
  // draw one over the other. Each is also held as a game object, to be switched as a whole.
  engine::RectTransform* activated = Place(root, "Activated", {1, 0}, {-140, 60}, {240, 70});
  Words(activated, S::MenuFontSize, S::TextColor, "game.tactic.activated");
  item->_activatedLabel = engine::Handle<engine::GameObject>(&activated->gameObject());
  engine::RectTransform* activate = Place(root, "Activate", {1, 0}, {-140, 60}, {240, 70});
  item->_activateButton = engine::Handle<engine::Button>(Press(activate, S::ButtonColor, "game.tactic.activate"));
  item->_activateButtonGo = engine::Handle<engine::GameObject>(&activate->gameObject());
  engine::RectTransform* open = Place(root, "Open", {1, 0}, {-140, 60}, {240, 70});
  item->_openButton = engine::Handle<engine::Button>(Press(open, S::SellColor, "game.tactic.open"));
  item->_openButtonGo = engine::Handle<engine::GameObject>(&open->gameObject());

  engine::RectTransform* rink = Place(root, "Rink", {0, 0.5f}, {S::TacticRinkSize.x / 2 + 20, 0}, S::TacticRinkSize);
  Paint(rink, S::RinkColor);
  // The drawing's origin is the goalkeeper's place near the bottom edge.
  engine::RectTransform* container = Place(rink->gameObject(), "Container", {0.5f, 0}, {0, 30}, {0, 0});
  item->_container = engine::Handle<engine::GameObject>(&container->gameObject());
  const float lineY[] = {260, 170, 80};  // attack, middle, defence lines above the origin
  std::vector<engine::Handle<engine::GameObject>>* lines[] = {&item->_line1, &item->_line2, &item->_line3};
  // Prepares one layout for each possible number of players in a line. The layout for n players is
  // entry n - 1 of its list, so three players use index 2. These objects only hold positions,
  // hence the zero sizes.
  for (int line = 0; line < 3; ++line) {
    for (int n = 1; n <= S::MaxLinePlayers; ++n) {
      engine::GameObject& entry =
          Place(container->gameObject(), "Line" + std::to_string(line + 1) + "x" + std::to_string(n), {0.5f, 0.5f},
             {0, lineY[line]}, {0, 0})
              ->gameObject();
      // The outer places are half a marker in from the rink's sides. With W as rink width less
      // marker width, n = 3 gives -W/2, 0 and W/2. For n = 1 the divisor would be zero, so it is
      // raised to 1 and the place goes to the centre.
      const float spread = (S::TacticRinkSize.x - S::MarkerSize.x) / static_cast<float>(std::max(1, n - 1));
      for (int k = 0; k < n; ++k) {
        const float x = n == 1 ? 0 : -(S::TacticRinkSize.x - S::MarkerSize.x) / 2 + static_cast<float>(k) * spread;
        Place(entry, "Place" + std::to_string(k), {0.5f, 0.5f}, {x, 0}, {0, 0});
      }
      entry.SetActive(false);
      lines[line]->emplace_back(&entry);
    }
  }
  // Marker 0 waits at the origin; the others wait below the rink, clipped
  // by its mask, until a scheme places them.
  rink->gameObject().AddComponent<engine::RectMask2D>();
  for (int i = 0; i < S::MarkerCount; ++i) {
    const engine::Vector2 waiting = i == 0 ? engine::Vector2{0, 0} : engine::Vector2{0, -S::TacticRinkSize.y};
    engine::RectTransform* marker = Place(container->gameObject(), "Marker" + std::to_string(i), {0.5f, 0.5f}, waiting,
                                       S::MarkerSize);
    Paint(marker, S::MarkerColor);
    Words(Fill(marker->gameObject(), "Label"), S::FontSize - 4);
    item->_players.emplace_back(&marker->gameObject());
  }
}

// Builds the scrolling list that TacticalSchemesView fills: the view instantiates _itemTemplate
// under _content, and the layout group here arranges whatever it adds.
void FieldViewsTemplates::BuildTacticPanel(engine::GameObject& root) {
  root.AddComponent<engine::RectTransform>()->Stretch();
  auto* panel = root.AddComponent<Panels::TacticalSchemesView>();
  panel->_itemTemplate = std::string(S::TacticItemTemplate);
  auto* scroll = root.AddComponent<engine::ScrollRect>();
  scroll->horizontal(false);
  // Transparent, but it takes the pointer, so a drag that starts between two items still scrolls
  // the list.
  Paint(engine::RectTransform::Of(&root), engine::Color::Clear(), true);
  root.AddComponent<engine::RectMask2D>();
  engine::RectTransform* content = engine::RectTransform::Create("Content", &root);
  content->anchorMin({0, 1});
  content->anchorMax({1, 1});
  // With anchors and pivot at the top, the content grows downwards and the first item stays at the
  // upper edge.
  content->pivot({0.5f, 1});
  content->sizeDelta({0, 0});
  content->anchoredPosition({0, 0});
  auto* layout = content->gameObject().AddComponent<engine::VerticalLayoutGroup>();
  // Spacing is the gap, not the pitch: with the item's height taken off, the tops of neighbouring
  // items are TacticItemStep apart.
  layout->spacing(S::TacticItemStep - S::TacticItemSize.y);
  layout->childControlWidth(false);
  layout->childControlHeight(true);
  layout->childForceExpandWidth(false);
  layout->childForceExpandHeight(false);
  // The content starts with zero height; fitting it to the items is what gives the scroll its
  // range.
  content->gameObject().AddComponent<engine::ContentSizeFitter>()->verticalFit(
      engine::ContentSizeFitter::FitMode::PreferredSize);
  scroll->content(content);
  // UpdateView returns at once while this handle is empty, so no item can be drawn before this
  // point.
  panel->_content = engine::Handle<engine::GameObject>(&content->gameObject());
}

// The names are the only link between templates: BuildField asks for the two card names and
// TacticalSchemesView for the tactic item's, so each must be registered under the same constant
// its user passes.
void FieldViewsTemplates::Register() {
  engine::Resources::RegisterTemplate(std::string(S::SlotCardTemplate), BuildSlotCard);
  engine::Resources::RegisterTemplate(std::string(S::StaffCardTemplate), BuildStaffCard);
  engine::Resources::RegisterTemplate(std::string(S::FieldTemplate), BuildField);
  engine::Resources::RegisterTemplate(std::string(S::FieldMenuTemplate), BuildFieldMenu);
  engine::Resources::RegisterTemplate(std::string(S::TimeViewTemplate), BuildTimeView);
  engine::Resources::RegisterTemplate(std::string(S::TacticItemTemplate), BuildTacticItem);
  engine::Resources::RegisterTemplate(std::string(S::TacticPanelTemplate), BuildTacticPanel);
}

}  // namespace Tamvire::Game::Views

/*
 * Builds the face selector, the card information block, the older card slot, the skills popup's
 * row and the older squad rows. Each builder sizes the root, adds its renderer and hands it the
 * child parts it creates, just as the builders in TeamRendererTemplates.cpp do. That file's
 * Register binds these functions to their template names. Positions are mostly worked out from the
 * style sizes, with some plain numbers between them, so a size change can call for new offsets
 * here.
 */
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/ui/LayoutElement.h"
#include "team/renderers/FaceSelector.h"
#include "team/renderers/NewCardItemRenderer.h"
#include "team/renderers/NewSkillItemRenderer.h"
#include "team/renderers/PlayerItemRenderer.h"
#include "team/renderers/PlayerTeamItemRenderer.h"
#include "team/renderers/SlotCardItemRenderer.h"
#include "team/renderers/TeamRendererTemplates.h"
#include "team/renderers/TeamRenderersStyle.h"
#include "team/renderers/TeamTemplateParts.h"

namespace Tamvire::Game::Views::Renderers {

namespace {

using S = TeamRenderersStyle;
using namespace TemplateParts;

// Makes a label that already holds a text, so a row shows a placeholder before it gets its data.
// The view is copied into a string for the label.
engine::Label* FixedText(engine::RectTransform* rect, float size, engine::TextAnchor align, std::string_view text) {
  engine::Label* label = Text(rect, size, align);
  label->text(std::string(text));
  return label;
}

}  // namespace

// Puts a button at each end and the value between them. The value's width is what the buttons
// leave: 420 - 2 * 80 = 260, from 80 to 340.
void TeamRendererTemplates::BuildFaceSelector(engine::GameObject& root) {
  root.AddComponent<engine::RectTransform>()->sizeDelta(S::SelectorSize);
  auto* selector = root.AddComponent<FaceSelector>();
  const float side = S::SelectorButtonSize.x / 2;
  selector->_btnPrev = TapArea(Place(root, "Prev", {0, 0.5f}, {side, 0}, S::SelectorButtonSize), S::SelectorButtonColor);
  selector->_btnNext = TapArea(Place(root, "Next", {1, 0.5f}, {-side, 0}, S::SelectorButtonSize), S::SelectorButtonColor);
  selector->_value = Text(Place(root, "Value", {0.5f, 0.5f}, {0, 0}, {S::SelectorSize.x - 2 * S::SelectorButtonSize.x, 60}),
                          S::RowFontSize, engine::TextAnchor::MiddleCenter);
}

void TeamRendererTemplates::BuildNewCardItem(engine::GameObject& root) {
  root.AddComponent<engine::RectTransform>()->sizeDelta(S::InfoBlockSize);
  auto* block = root.AddComponent<NewCardItemRenderer>();
  block->typeImage = Picture(Place(root, "Type", {0, 0.5f}, {S::TypeImageSize.x / 2 + 10, 0}, S::TypeImageSize));
  const float textWidth = S::InfoBlockSize.x - S::TypeImageSize.x - 40;
  // Shifts the texts right of the type image. The width is 700 - 120 - 40 = 540 and the centre
  // lies 70 right of the middle, so they span 150 to 690: 20 units after the image and 10 before
  // the edge.
  const float textX = (S::TypeImageSize.x + 20) / 2;
  block->textType = Text(Place(root, "TypeText", {0.5f, 1}, {textX, -25}, {textWidth, 36}), S::RowFontSize,
                         engine::TextAnchor::MiddleLeft);
  block->textInfo = Text(Place(root, "Info", {0.5f, 0.5f}, {textX, -10}, {textWidth, 60}), S::CardSmallFontSize,
                         engine::TextAnchor::UpperLeft);
  block->_rank = Text(Place(root, "Rank", {0.5f, 0}, {textX, 25}, {textWidth, 30}), S::CardSmallFontSize,
                      engine::TextAnchor::MiddleLeft);
  // Shares the rank line's height at its right end, 646 to 682, over the tail of the rank text's
  // area. The rank text is left-aligned, so it meets the icon only when long.
  block->_rankIcon = Picture(Place(root, "RankIcon", {1, 0}, {-S::RankIconSize.x, 25}, S::RankIconSize));
}

// The type and block pictures are children of the button's object, so they move and hide with it.
void TeamRendererTemplates::BuildSlotCardItem(engine::GameObject& root) {
  root.AddComponent<engine::RectTransform>()->sizeDelta(S::SlotCardSize);
  auto* slot = root.AddComponent<SlotCardItemRenderer>();
  slot->mainButton = TapArea(Fill(root, "Slot"), S::SlotCardColor);
  slot->imageType = Picture(Fill(slot->mainButton->gameObject(), "Type"));
  // Opaque and created after the type picture, so it hides the type while it is active. A new slot
  // starts with the block showing and the type switched off.
  slot->blockImage = Picture(Fill(slot->mainButton->gameObject(), "Block"), S::SlotBlockColor);
  slot->imageType->gameObject().SetActive(false);
}

void TeamRendererTemplates::BuildNewSkillItem(engine::GameObject& root) {
  root.AddComponent<engine::RectTransform>()->sizeDelta(S::SkillRowSize);
  // The popup lists its rows in a vertical layout.
  auto* element = root.AddComponent<engine::LayoutElement>();
  // Repeats the root's size, so the row measures 800 x 90 whether its rect or its layout element
  // is read.
  element->preferredWidth(S::SkillRowSize.x);
  element->preferredHeight(S::SkillRowSize.y);
  auto* row = root.AddComponent<NewSkillItemRenderer>();
  row->_icon = Picture(Place(root, "Icon", {0, 0.5f}, {S::SkillIconSize.x / 2 + 10, 0}, S::SkillIconSize));
  // Spans 60 to 440, between the icon, which ends at 54, and the total column, which starts at
  // 500.
  row->_title = FixedText(Place(root, "Title", {0, 0.5f}, {250, 0}, {380, 40}), S::RowFontSize,
                          engine::TextAnchor::MiddleLeft, S::SkillRowTitle);
  // The total and the academy's share, under the popup's column captions.
  row->_total = FixedText(Place(root, "Total", {0, 0.5f}, {S::SkillTotalX, 0}, S::SkillValueSize), S::RowFontSize,
                          engine::TextAnchor::MiddleCenter, S::SkillRowValue);
  row->_academ = FixedText(Place(root, "Academ", {0, 0.5f}, {S::SkillAcademyX, 0}, S::SkillValueSize), S::RowFontSize,
                           engine::TextAnchor::MiddleCenter, S::SkillRowValue);
  // Columns of bonus sources the skill record does not split out; the row
  // keeps them hidden.
  const char* parts[] = {"WithOtl", "Cards", "Talents", "Equip"};
  // Pointers to the row's own handles, so the loop can assign them. Names and fields pair by
  // index, and both arrays must keep the four entries the loop counts on.
  engine::Handle<engine::Label>* fields[] = {&row->_withOtl, &row->_cards, &row->_talents, &row->_equip};
  // These labels all take the total's place at 560, so showing one would draw it over the total.
  for (int i = 0; i < 4; ++i) {
    *fields[i] = FixedText(Place(root, parts[i], {0, 0.5f}, {S::SkillTotalX, 0}, S::SkillValueSize), S::RowFontSize,
                           engine::TextAnchor::MiddleCenter, S::SkillRowValue);
    (*fields[i])->gameObject().SetActive(false);
  }
  row->_notifIcon = Mark(root, "Notif", {1, 1}, S::MarkSize, S::NotifColor);
  row->_notifIcon->SetActive(false);
}

// The picture, its colour tuner and the button share one object. The image is added first because
// the tuner and the button are both pointed at it.
void TeamRendererTemplates::BuildPlayerTeamItem(engine::GameObject& root) {
  root.AddComponent<engine::RectTransform>()->sizeDelta(S::PlayerTeamItemSize);
  auto* item = root.AddComponent<PlayerTeamItemRenderer>();
  engine::RectTransform* main = Fill(root, "Main");
  auto* image = main->gameObject().AddComponent<UI::Components::LogoImage>();
  image->sprite(engine::Resources::LoadSprite(S::PlayerTeamItemSprite));
  item->mainImage = image;
  auto* tuner = main->gameObject().AddComponent<UI::Components::HSVShaderTuner>();
  tuner->source = image;
  item->mainImageTuner = tuner;
  auto* button = main->gameObject().AddComponent<engine::Button>();
  button->targetGraphic(image);
  item->mainImageButton = button;
  item->numberText = Text(Place(root, "Number", {0.5f, 0.5f}, {0, 10}, {S::PlayerTeamItemSize.x, 40}), S::CardFontSize,
                          engine::TextAnchor::MiddleCenter);
  item->role = Text(Place(root, "Role", {0.5f, 0}, {0, 20}, {S::PlayerTeamItemSize.x, 30}), S::CardSmallFontSize,
                    engine::TextAnchor::MiddleCenter);
}

// Lays out a 1000-wide row from left to right: player icon at 10 to 110, cards at 160 to 360, rank
// at 440 to 640 and two buttons at the right.
void TeamRendererTemplates::BuildPlayerItem(engine::GameObject& root) {
  root.AddComponent<engine::RectTransform>()->sizeDelta(S::PlayerRowSize);
  auto* row = root.AddComponent<PlayerItemRenderer>();
  row->backgroundImage = Picture(Fill(root, "Background"), S::RowBackgroundColor);
  row->playerIcon = TapArea(Place(root, "PlayerIcon", {0, 0.5f}, {60, 0}, {100, 100}), S::SlotCardColor);
  row->numberText = Text(Fill(row->playerIcon->gameObject(), "Number"), S::CardFontSize, engine::TextAnchor::MiddleCenter);
  engine::GameObject& cards = Place(root, "Cards", {0, 0.5f}, {260, 0}, {200, S::PlayerRowSlotSize.y})->gameObject();
  // The row gets the panel and no handles to the card pictures, which are its children Card0 to
  // Card4.
  row->cardPanel = &cards;
  for (int i = 0; i < S::PlayerRowCardSlots; ++i) {
    // Centres the slots in the panel: (i - 2) * (30 + 8) gives -76 to 76, so five slots take 182
    // of the panel's 200 units.
    const float x = (static_cast<float>(i) - (S::PlayerRowCardSlots - 1) / 2.0f) * (S::PlayerRowSlotSize.x + 8);
    Picture(Place(cards, "Card" + std::to_string(i), {0.5f, 0.5f}, {x, 0}, S::PlayerRowSlotSize))->gameObject().SetActive(false);
  }
  row->rankBackground = Picture(Place(root, "Rank", {0.5f, 0.5f}, {40, 0}, {200, 44}));
  row->rankText = Text(Fill(row->rankBackground->gameObject(), "Text"), S::CardSmallFontSize, engine::TextAnchor::MiddleCenter);
  // Centre of the rightmost button, counted from the right edge: -55 - 10 = -65, so it spans 880
  // to 990. The skills button sits one width and a gap of 10 further left, at -185, or 760 to 870.
  const float buttonX = -S::PlayerRowButtonSize.x / 2 - 10;
  // The field is a list, and this template puts one button in it.
  row->skillsButtons.emplace_back(
      TapArea(Place(root, "Skills", {1, 0.5f}, {buttonX - S::PlayerRowButtonSize.x - 10, 0}, S::PlayerRowButtonSize),
              S::PlayerRowButtonColor));
  row->changeInfoButton =
      TapArea(Place(root, "ChangeInfo", {1, 0.5f}, {buttonX, 0}, S::PlayerRowButtonSize), S::PlayerRowButtonColor);
}

}  // namespace Tamvire::Game::Views::Renderers

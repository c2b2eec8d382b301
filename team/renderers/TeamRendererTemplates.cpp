/*
 * Builds the object trees of the player card, the consumable icon and the rows and slots that use
 * them, and registers them as templates by name. Each builder takes a root object, gives it a rect
 * and a renderer component, then creates the child parts and stores them in that renderer's
 * fields. Later children are drawn over earlier ones, so the order of the lines is also the order
 * of the layers. Some builders use another template by name, so Register has to run before
 * templates are instantiated. Register also covers the builders defined in TeamRowTemplates.cpp.
 */
#include "team/renderers/TeamRendererTemplates.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "team/popups/TeamPopupTemplates.h"
#include "team/renderers/ConsumableManyRenderer.h"
#include "team/renderers/ConsumablesIconRenderer.h"
#include "team/renderers/ConsumablesItemRenderer.h"
#include "team/renderers/ConsumablesSlotRenderer.h"
#include "team/renderers/PlayerInCollectionRenderer.h"
#include "team/renderers/PlayerRenderer.h"
#include "team/renderers/TeamRenderersStyle.h"
#include "team/renderers/TeamTemplateParts.h"
#include "team/views/FieldViewsTemplates.h"

namespace Tamvire::Game::Views::Renderers {

namespace {

using S = TeamRenderersStyle;

using namespace TemplateParts;

}  // namespace

// Wraps the plain player card in a cell of the same size, 150 x 200, with a tap area and a
// selection mark over it. The card comes from its own template, so a change in BuildPlayerRenderer
// shows up here too.
void TeamRendererTemplates::BuildPlayerInCollection(engine::GameObject& root) {
  root.AddComponent<engine::RectTransform>()->sizeDelta(S::CardSize);
  auto* cell = root.AddComponent<PlayerInCollectionRenderer>();
  cell->_faceRenderer = engine::Resources::Instantiate<PlayerRenderer>(S::PlayerRendererTemplate, &root);
  // RowTapColor has zero alpha, so this area is invisible and serves for taps alone. It comes
  // after the card in order to lie above it.
  cell->_collectionClicker = TapArea(Fill(root, "Clicker"), S::RowTapColor);
  // An alpha of 0.5 lets the mark tint the whole card and still leave it readable.
  cell->_mark = Mark(root, "Mark", {0.5f, 0.5f}, S::CardSize, S::SelectedColor);
  cell->_mark->SetActive(false);
}

// Stacks the icon from the frame up to the lock. The pictures for one skill and for two sit in
// separate holders, so each layout can be switched by a single SetActive on its holder.
void TeamRendererTemplates::BuildConsumablesIcon(engine::GameObject& root) {
  root.AddComponent<engine::RectTransform>()->sizeDelta(S::IconSize);
  auto* icon = root.AddComponent<ConsumablesIconRenderer>();
  icon->_frame = Picture(Fill(root, "Frame"));
  engine::GameObject& single = Fill(root, "Single")->gameObject();
  icon->_singleMode = &single;
  icon->_iconSignle = Picture(Place(single, "Icon", {0.5f, 0.5f}, {0, 0}, S::SkillIconSize));
  engine::GameObject& duo = Fill(root, "Duo")->gameObject();
  icon->_duoMode = &duo;
  // Half a width to either side makes the two pictures touch at the centre: centres at -22 and 22,
  // each 44 wide, together 88 of the icon's 100 units.
  icon->_iconDuo1 = Picture(Place(duo, "Icon1", {0.5f, 0.5f}, {-S::SkillIconSize.x / 2, 0}, S::SkillIconSize));
  icon->_iconDuo2 = Picture(Place(duo, "Icon2", {0.5f, 0.5f}, {S::SkillIconSize.x / 2, 0}, S::SkillIconSize));
  icon->_goContract = Mark(root, "Contract", {0.5f, 0.5f}, S::IconMarkSize, S::ContractColor);
  // Anchors are fractions of the icon: 0.3 and 0.7 of 100 put the two 40-wide marks at 10 to 50
  // and 50 to 90, side by side. The contract mark takes the centre and would overlap both.
  icon->_goGloves = Mark(root, "Gloves", {0.3f, 0.5f}, S::IconMarkSize, S::GlovesColor);
  icon->_goBoots = Mark(root, "Boots", {0.7f, 0.5f}, S::IconMarkSize, S::BootsColor);
  icon->_gloss = Picture(Fill(root, "Gloss"), S::GlossColor);
  // The amount reads on a dark badge in the bottom right corner.
  engine::RectTransform* amountRect =
      Place(root, "Amount", {1, 0}, {-S::AmountBadgeSize.x / 2, S::AmountBadgeSize.y / 2}, S::AmountBadgeSize);
  Picture(amountRect, S::BadgeColor);
  engine::GameObject& amount = amountRect->gameObject();
  icon->_amountText = Text(Fill(amount, "Text"), S::IconFontSize, engine::TextAnchor::MiddleCenter);
  // Fills the same badge as the amount text, so showing both at once would draw one over the
  // other.
  icon->_amountInfinite = Picture(Fill(amount, "Infinite"));
  icon->_amountInfinite->sprite(engine::Resources::LoadSprite(S::InfiniteSprite));
  // Leaves room for two lines: 2 * 24 + 8 gives a height of 56 over the full width of 100.
  icon->_talentRole = Text(Place(root, "TalentRole", {0.5f, 0.5f}, {0, 0}, {S::IconSize.x, 2 * S::IconFontSize + 8}),
                           S::IconFontSize, engine::TextAnchor::MiddleCenter);
  // Offsets run from the anchor to the part's centre, so half the size brings a part inside its
  // corner: {17, -17} sets the 34 x 34 badge flush with the top left. The other corner parts are
  // placed the same way.
  engine::RectTransform* badge = Place(root, "Upgrade", {0, 1}, {S::BadgeSize.x / 2, -S::BadgeSize.y / 2}, S::BadgeSize);
  Picture(badge, S::BadgeColor);
  // The block is the badge object with the level text as its child, so switching it covers both.
  icon->_upgradeBlock = &badge->gameObject();
  icon->_upgradeLevel = Text(Fill(badge->gameObject(), "Level"), S::IconFontSize, engine::TextAnchor::MiddleCenter);
  badge->gameObject().SetActive(false);
  // Comes last so that its 0.6 black dims the whole icon, badges included.
  icon->_lock = Mark(root, "Lock", {0.5f, 0.5f}, S::IconSize, S::LockColor);
  icon->_lock->SetActive(false);
}

// Lays out a 700-wide row: icon at 10 to 110, texts at 150 to 550, sale button at 550 to 690. The
// 300 taken off the text width keeps the texts clear of both neighbours, so check it when IconSize
// or SaleButtonSize changes.
void TeamRendererTemplates::BuildConsumablesItem(engine::GameObject& root) {
  root.AddComponent<engine::RectTransform>()->sizeDelta(S::RowSize);
  auto* row = root.AddComponent<ConsumablesItemRenderer>();
  row->imageBackground = Picture(Fill(root, "Background"), S::RowBackgroundColor);
  // Spans the whole row and is created before the sale button, so the button lies above it and
  // gets the taps within its own area.
  row->setToSlotButton = TapArea(Fill(root, "SetToSlot"), S::RowTapColor);
  row->_consumablesIcon = IconIn(root, {0, 0.5f}, {S::IconSize.x / 2 + 10, 0});
  // The type is written in its rarity's colour; a dark strip behind it keeps
  // every rarity readable on the row.
  Picture(Place(root, "TypeStrip", {0.5f, 1}, {0, -20}, {S::RowSize.x - 300, 30}), S::TypeStripColor);
  row->typeText = Text(Place(root, "Type", {0.5f, 1}, {0, -20}, {S::RowSize.x - 300, 30}), S::RowFontSize,
                       engine::TextAnchor::MiddleLeft);
  // A height of 70 centred 15 below the middle runs from 40 to 110 below the row's top, clear of
  // the type line, which ends at 35.
  row->textEffects = Text(Place(root, "Effects", {0.5f, 0.5f}, {0, -15}, {S::RowSize.x - 300, 70}), S::IconFontSize,
                          engine::TextAnchor::UpperLeft);
  // The button and its price share this holder, so one SetActive switches the whole sale part.
  engine::GameObject& sale = Place(root, "SaleBlock", {1, 0.5f}, {-S::SaleButtonSize.x / 2 - 10, 0}, S::SaleButtonSize)->gameObject();
  row->buttonSale = TapArea(Fill(sale, "Sale"), S::SaleButtonColor);
  row->sellPrice = Text(Fill(row->buttonSale->gameObject(), "Price"), S::RowFontSize, engine::TextAnchor::MiddleCenter);
  sale.SetActive(false);
  row->_selected = Mark(root, "Selected", {0.5f, 0.5f}, S::RowSize, S::SelectedColor);
  row->_selected->SetActive(false);
}

// The slot takes the icon's own size, so the centred icon and the tap area cover the same square.
void TeamRendererTemplates::BuildConsumablesSlot(engine::GameObject& root) {
  root.AddComponent<engine::RectTransform>()->sizeDelta(S::IconSize);
  auto* slot = root.AddComponent<ConsumablesSlotRenderer>();
  slot->_slotIcon = IconIn(root, {0.5f, 0.5f}, {0, 0});
  // The tap area lies over the icon, whose parts take no pointer input.
  slot->_clicker = TapArea(Fill(root, "Clicker"), S::RowTapColor);
}

// Shares the icon place and text width of the consumables row, but ends in a toggle. The toggle
// spans 630 to 680 of the 700 units, which leaves a margin of 20 at the right.
void TeamRendererTemplates::BuildConsumableMany(engine::GameObject& root) {
  root.AddComponent<engine::RectTransform>()->sizeDelta(S::RowSize);
  auto* row = root.AddComponent<ConsumableManyRenderer>();
  row->_iconRenderer = IconIn(root, {0, 0.5f}, {S::IconSize.x / 2 + 10, 0});
  row->_title = Text(Place(root, "Title", {0.5f, 0.5f}, {0, 15}, {S::RowSize.x - 300, 30}), S::RowFontSize,
                     engine::TextAnchor::MiddleLeft);
  row->_count = Text(Place(root, "Count", {0.5f, 0.5f}, {0, -20}, {S::RowSize.x - 300, 30}), S::CardSmallFontSize,
                     engine::TextAnchor::MiddleLeft);
  engine::RectTransform* toggleRect = Place(root, "Toggle", {1, 0.5f}, {-S::ToggleSize.x / 2 - 20, 0}, S::ToggleSize);
  engine::Image* box = Picture(toggleRect, S::ToggleColor);
  // The toggle sits on the box's object, so the box must take pointer input for taps to reach it.
  box->raycastTarget(true);
  auto* toggle = toggleRect->gameObject().AddComponent<engine::Toggle>();
  toggle->targetGraphic(box);
  toggle->graphic(Picture(Fill(toggleRect->gameObject(), "Check"), S::SelectedColor));
  row->_toggle = toggle;
}

// Layers the card from the background through glow, face and labels to the badges. Parts that
// depend on the player, such as role, nickname, stars, talent and season, start hidden, so an
// unfilled card does not show them empty.
void TeamRendererTemplates::BuildPlayerRenderer(engine::GameObject& root) {
  auto* rect = root.AddComponent<engine::RectTransform>();
  rect->sizeDelta(S::CardSize);
  auto* card = root.AddComponent<PlayerRenderer>();
  card->_background = Picture(Fill(root, "Background"));
  card->_corner = Picture(Place(root, "Corner", {0, 1}, {S::MarkSize.x / 2, -S::MarkSize.y / 2}, S::MarkSize),
                          S::CornerColor);

  // The glow holder comes after the background and before the face, so the glow does not cover the
  // face or the labels. Each of its two layers has its own handle and can be switched alone.
  engine::GameObject& glowHolder = Fill(root, "GlowHolder")->gameObject();
  engine::RectTransform* glow = Fill(glowHolder, "Glow");
  Picture(glow, S::GlowColor);
  card->_glow = &glow->gameObject();
  engine::RectTransform* glowShader = Fill(glowHolder, "GlowShader");
  Picture(glowShader, S::GlowColor);
  card->_glowShader = &glowShader->gameObject();
  glow->gameObject().SetActive(false);
  glowShader->gameObject().SetActive(false);

  // Back to front: long hair behind the head, then the head and its parts,
  // the beard and the hair on top.
  engine::GameObject& face = Place(root, "Face", {0.5f, 1}, {0, S::FaceTop - S::FaceSize.y / 2}, S::FaceSize)->gameObject();
  // The face box is centred at -30 - 60 = -90 from the card's top and spans 30 to 150 of its 200
  // units. FaceTop moves all the parts together. FaceSize rescales those sized as a fraction of
  // it, while the nose and lips keep fixed sizes.
  card->_hairLong = Picture(Fill(face, "HairLong"));
  card->_faceBase = Picture(Place(face, "FaceBase", {0.5f, 0.5f}, {0, 0}, {S::FaceSize.x * 0.8f, S::FaceSize.y * 0.85f}));
  card->_oval = Picture(Place(face, "Oval", {0.5f, 0.5f}, {0, -6}, {S::FaceSize.x * 0.6f, S::FaceSize.y * 0.6f}));
  card->_eyes = Picture(Place(face, "Eyes", {0.5f, 0.5f}, {0, 8}, {S::FaceSize.x * 0.4f, 10}));
  card->_nose = Picture(Place(face, "Nose", {0.5f, 0.5f}, {0, -6}, {10, 14}));
  card->_lips = Picture(Place(face, "Lips", {0.5f, 0.5f}, {0, -22}, {24, 6}));
  card->_beard = Picture(Place(face, "Beard", {0.5f, 0}, {0, 14}, {S::FaceSize.x * 0.5f, 16}));
  card->_hair = Picture(Place(face, "Hair", {0.5f, 1}, {0, -10}, {S::FaceSize.x * 0.8f, 20}));

  // The role strip runs along the card's top, the nickname strip along its
  // bottom; the rating sits in the bottom right corner above the nickname.
  engine::RectTransform* role = Place(root, "Role", {0.5f, 1}, {0, -S::CardRoleSize.y / 2}, S::CardRoleSize);
  // At 170 wide on a 150 card, the strip sticks out by 10 on each side.
  Picture(role, S::CardLabelBackColor);
  card->_role = Text(Fill(role->gameObject(), "Text"), S::CardLabelFontSize, engine::TextAnchor::MiddleCenter);
  role->gameObject().SetActive(false);  // shown with a role
  engine::GameObject& numHolder =
      Place(root, "NumHolder", {1, 0}, {-S::CardNumSize.x / 2, S::CardFamilySize.y + S::CardNumSize.y / 2}, S::CardNumSize)
          ->gameObject();
  // The box stands on the nickname strip: a centre at 40 + 19 = 59 puts its 38 units at 40 to 78
  // above the card's bottom.
  Picture(engine::RectTransform::Of(&numHolder), S::CardLabelBackColor);
  card->_num = Text(Fill(numHolder, "Num"), S::CardLabelFontSize, engine::TextAnchor::MiddleCenter);
  engine::RectTransform* family = Place(root, "Family", {0.5f, 0}, {0, S::CardFamilySize.y / 2}, S::CardFamilySize);
  Picture(family, S::CardLabelBackColor);
  card->_family = Text(Fill(family->gameObject(), "Text"), S::CardLabelFontSize, engine::TextAnchor::MiddleCenter);
  family->gameObject().SetActive(false);

  // Both star sprites are loaded here and kept on the card, while the star pictures below get no
  // sprite from this builder.
  card->_starGen = engine::Resources::LoadSprite(S::StarGenSprite);
  card->_starExc = engine::Resources::LoadSprite(S::StarExcSprite);
  for (int i = 0; i < S::StarCount; ++i) {
    // Spreads the stars evenly around the centre: (i - 2) * (18 + 4) gives -44, -22, 0, 22 and 44.
    // Dividing by 2.0f keeps the row centred for an even StarCount too, where integer division
    // would lose the half step.
    const float x = (static_cast<float>(i) - (S::StarCount - 1) / 2.0f) * (S::StarSize.x + 4);
    engine::Image* star = Picture(Place(root, "Star" + std::to_string(i), {0.5f, 0}, {x, S::StarsBottom}, S::StarSize));
    star->gameObject().SetActive(false);
    // Added from left to right, so an index into _stars counts from the left.
    card->_stars.emplace_back(star);
  }

  // Stands at the same height as the rating, 40 to 78 above the bottom, but at the left edge. It
  // spans 0 to 38 across, clear of the rating at 86 to 150.
  engine::RectTransform* talent =
      Place(root, "Talent", {0, 0}, {S::CardTalentSize.x / 2, S::CardFamilySize.y + S::CardTalentSize.y / 2},
            S::CardTalentSize);
  Picture(talent)->sprite(engine::Resources::LoadSprite(S::TalentStarSprite));
  card->_talentGo = &talent->gameObject();
  engine::RectTransform* talentLevel = Fill(talent->gameObject(), "LevelBack");
  Picture(talentLevel, S::CardLabelBackColor);
  card->_talentLevel = Text(Fill(talentLevel->gameObject(), "Level"), S::CardLabelFontSize, engine::TextAnchor::MiddleCenter);
  talent->gameObject().SetActive(false);

  engine::RectTransform* inTeam = Place(root, "InTeam", {1, 0}, {-S::MarkSize.x / 2 - 4, S::MarkSize.y / 2 + 4}, S::MarkSize);
  Picture(inTeam, S::InTeamColor);
  card->_inTeam = &inTeam->gameObject();
  engine::RectTransform* notCame = Place(root, "NotCame", {0.5f, 0.5f}, {0, 0}, S::MarkSize);
  Picture(notCame, S::NotCameColor);
  card->_notCame = &notCame->gameObject();
  notCame->gameObject().SetActive(false);

  // Hangs right below the role strip: -40 - 19 = -59 puts the 38-high badge at 40 to 78 from the
  // top. The offset uses the strip's one-line height.
  engine::RectTransform* season = Place(root, "Season", {0, 1},
                                       {S::CardSeasonSize.x / 2, -S::CardRoleSize.y - S::CardSeasonSize.y / 2},
                                       S::CardSeasonSize);
  Picture(season, S::SeasonBadgeColor);
  card->_seasonGo = &season->gameObject();
  card->_season = Text(Fill(season->gameObject(), "Text"), S::CardLabelFontSize, engine::TextAnchor::MiddleCenter);
  season->gameObject().SetActive(false);

  // Each city mark keeps two handles, the outer object for visibility and the inner picture for
  // colour. Centres 26 apart leave 4 units between the two 22-high marks.
  engine::RectTransform* central = Place(root, "CityCentral", {1, 1}, {-S::MarkSize.x / 2 - 4, -50}, S::MarkSize);
  card->_cityCentral = &central->gameObject();
  card->_cityCentralColor = Picture(Fill(central->gameObject(), "Color"), S::CityMarkColor);
  engine::RectTransform* satellite = Place(root, "CitySatellite", {1, 1}, {-S::MarkSize.x / 2 - 4, -76}, S::MarkSize);
  card->_citySatellite = &satellite->gameObject();
  card->_citySatelliteColor = Picture(Fill(satellite->gameObject(), "Color"), S::CityMarkColor);
  central->gameObject().SetActive(false);
  satellite->gameObject().SetActive(false);
}

// Ties each style name to its builder. A new template needs a name in TeamRenderersStyle, a
// builder and a line here, or it cannot be instantiated by that name.
void TeamRendererTemplates::Register() {
  engine::Resources::RegisterTemplate(std::string(S::PlayerRendererTemplate), BuildPlayerRenderer);
  engine::Resources::RegisterTemplate(std::string(S::PlayerInCollectionTemplate), BuildPlayerInCollection);
  engine::Resources::RegisterTemplate(std::string(S::ConsumablesIconTemplate), BuildConsumablesIcon);
  engine::Resources::RegisterTemplate(std::string(S::ConsumablesItemTemplate), BuildConsumablesItem);
  engine::Resources::RegisterTemplate(std::string(S::ConsumablesSlotTemplate), BuildConsumablesSlot);
  engine::Resources::RegisterTemplate(std::string(S::ConsumableManyTemplate), BuildConsumableMany);
  engine::Resources::RegisterTemplate(std::string(S::FaceSelectorTemplate), BuildFaceSelector);
  engine::Resources::RegisterTemplate(std::string(S::NewCardItemTemplate), BuildNewCardItem);
  engine::Resources::RegisterTemplate(std::string(S::SlotCardItemTemplate), BuildSlotCardItem);
  engine::Resources::RegisterTemplate(std::string(S::NewSkillItemTemplate), BuildNewSkillItem);
  engine::Resources::RegisterTemplate(std::string(S::PlayerTeamItemTemplate), BuildPlayerTeamItem);
  engine::Resources::RegisterTemplate(std::string(S::PlayerItemTemplate), BuildPlayerItem);
  // Popups and field views register their own templates; calling them here lets one call cover
  // them too.
  Game::Popups::TeamPopupTemplates::Register();
  FieldViewsTemplates::Register();
}

}  // namespace Tamvire::Game::Views::Renderers

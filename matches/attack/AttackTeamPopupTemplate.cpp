/*
 * Builds the object tree of the other-team card in code and hands its parts to the AttackTeamPopup
 * component on the same root. Build lays out the shade and the panel, then passes the "Base"
 * object to the header, statistics, captain and action builders, and the panel itself to the team
 * view builder. Each of them writes the labels, buttons and holders it makes into the card's
 * fields, so the card reaches its controls through those fields. Register ties Build to the popup
 * type and adds an opener that calls the function installed through SetShowEnemy, kept in one
 * static slot.
 */
#include "matches/attack/AttackTeamPopupTemplate.h"

#include <string>
#include <utility>

#include "data/records/EnemyTeamDto.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "matches/attack/AttackTeamPopup.h"
#include "matches/attack/AttackTeamPopupStyle.h"
#include "shell/popups/AnimatedPopup.h"
#include "shell/popups/PopupTemplates.h"
#include "shell/scenes/OpenScreenRegistry.h"
#include "team/renderers/EchelonesFieldController.h"
#include "team/renderers/TeamRenderersStyle.h"
#include "team/renderers/TeamTemplateParts.h"
#include "team/views/FieldViewsStyle.h"
#include "toolkit/effects/HSVShaderTuner.h"
#include "toolkit/effects/LogoImage.h"
#include "toolkit/locale/UITextLocalizator.h"

namespace Tamvire::Game::Popups {

namespace {

using S = AttackTeamPopupStyle;
using Views::Renderers::ConsumablesSlotRenderer;
namespace Parts = Views::Renderers::TemplateParts;
using Record = AttackTeamPopup::Record;

// The key is copied into the localizer, so the view need not outlive the call. The same label
// comes back, which lets callers wrap a text in this call while still storing or styling it.
engine::Label* Localized(engine::Label* label, std::string_view key) {
  auto* localizer = label->gameObject().AddComponent<ZRTools::Helpers::UITextLocalizator>();
  localizer->textField = label;
  localizer->locale_key = std::string(key);
  return label;
}

// The position counts from the parent's top left corner to the rectangle's centre, so y grows more
// negative further down the card. Name at {560, -70} with height 70 covers y from -35 to -105.
engine::Label* TextAt(engine::GameObject& parent, std::string name, engine::Vector2 position, engine::Vector2 size,
                      float fontSize = S::TextFontSize, engine::TextAnchor align = engine::TextAnchor::MiddleLeft) {
  return Parts::Text(Parts::Place(parent, std::move(name), {0, 1}, position, size), fontSize, align);
}

engine::Button* ButtonAt(engine::GameObject& parent, std::string name, engine::Vector2 position, engine::Color color,
                         std::string_view key, engine::Vector2 size = S::ButtonSize) {
  // The tap area is the button itself and the label is its child, so moving or hiding the button
  // takes the text along.
  engine::Button* button = Parts::TapArea(Parts::Place(parent, std::move(name), {0, 1}, position, size), color);
  engine::Label* label = Parts::Text(Parts::Fill(button->gameObject(), "Label"), S::SmallFontSize,
                                     engine::TextAnchor::MiddleCenter);
  // With an empty key the label gets no localizer, which leaves its text to whoever holds the
  // label. The league invite and admin buttons are made this way.
  if (!key.empty()) Localized(label, key);
  return button;
}

// The passive counterpart of ButtonAt: the same size by default and a caption, but a plain picture
// in place of a tap area. It returns the object rather than a button because callers just switch
// it on and off.
engine::GameObject* MarkAt(engine::GameObject& parent, std::string name, engine::Vector2 position,
                           engine::Color color, std::string_view key, engine::Vector2 size = S::ButtonSize) {
  engine::RectTransform* rect = Parts::Place(parent, std::move(name), {0, 1}, position, size);
  Parts::Picture(rect, color);
  Localized(Parts::Text(Parts::Fill(rect->gameObject(), "Label"), S::SmallFontSize, engine::TextAnchor::MiddleCenter),
            key);
  return &rect->gameObject();
}

// The icon of what a number counts (flat placeholder art until the sprite
// exists) at the left of `block`, with the number's label right of it.
engine::Label* IconValue(engine::GameObject& block, const S::StatIcon& kind, float fontSize = S::TextFontSize) {
  // The icon is anchored to the left edge and shifted by half its width, so it starts exactly at
  // that edge. The value stretches over the block and its left side is pushed in by the icon's
  // width plus a gap of 8.
  engine::RectTransform* icon = Parts::Place(block, "Icon", {0, 0.5f}, {S::StatIconSize.x / 2, 0}, S::StatIconSize);
  Parts::Picture(icon, kind.color)->sprite(engine::Resources::LoadSprite(kind.sprite));
  engine::RectTransform* value = Parts::Fill(block, "Value");
  value->offsetMin({S::StatIconSize.x + 8, 0});
  return Parts::Text(value, fontSize, engine::TextAnchor::MiddleLeft);
}

// The nickname's holder: a text, no icon.
engine::Label* NickHolder(engine::GameObject& parent, engine::Vector2 position, engine::Handle<engine::GameObject>& holder) {
  // The caller's handle is set to the outer object while the inner label is returned: the card can
  // hide the holder as a whole and still write the text directly.
  engine::RectTransform* rect = Parts::Place(parent, "NickName", {0, 1}, position, {260, 50});
  holder = engine::Handle<engine::GameObject>(&rect->gameObject());
  return Parts::Text(Parts::Fill(rect->gameObject(), "Value"), S::TextFontSize, engine::TextAnchor::MiddleLeft);
}

// A number with its icon, the label's child so that it hides with the
// number: inside the rectangle TextAt would give it, or, for a rectangle too
// narrow to share, just left of it.
enum class IconRoom { Inside, Outside };
engine::Label* IconTextAt(engine::GameObject& parent, std::string name, engine::Vector2 position, engine::Vector2 size,
                          const S::StatIcon& kind, IconRoom where = IconRoom::Inside) {
  // Inside gives up part of the rectangle's left for the icon and keeps its right edge. If the
  // icon were 42 wide, room would be 50: a rectangle centred at 400 and 240 wide (280 to 520)
  // becomes a label centred at 425 and 190 wide (330 to 520), with the icon from 284 to 326.
  // Outside has room 0, so the label keeps the full rectangle and the icon ends 4 before it.
  const float room = where == IconRoom::Inside ? S::StatIconSize.x + 8 : 0;
  engine::Label* label = TextAt(parent, std::move(name), {position.x + room / 2, position.y}, {size.x - room, size.y});
  engine::RectTransform* icon =
      Parts::Place(label->gameObject(), "Icon", {0, 0.5f}, {-S::StatIconSize.x / 2 - 4, 0}, S::StatIconSize);
  Parts::Picture(icon, kind.color)->sprite(engine::Resources::LoadSprite(kind.sprite));
  return label;
}

// A holder with the icon of its number and the number's label; returns the
// label.
engine::Label* Holder(engine::GameObject& parent, std::string name, engine::Vector2 position,
                      engine::Handle<engine::GameObject>& holder, const S::StatIcon& kind) {
  // Unlike IconTextAt, the icon here is the label's sibling, not its child. Hiding just the label
  // would leave the icon standing, so the card has to switch the holder handed back through the
  // reference.
  engine::RectTransform* rect = Parts::Place(parent, std::move(name), {0, 1}, position, {260, 50});
  holder = engine::Handle<engine::GameObject>(&rect->gameObject());
  return IconValue(rect->gameObject(), kind);
}

// Makes a countdown in the place of an attack button. The component needs both handles: the
// horizontally filled image for the progress and the label for the number. The object starts
// inactive, so it has to be activated before it shows.
AttackCountdown* Waiting(engine::GameObject& parent, std::string name, engine::Vector2 position) {
  engine::RectTransform* rect = Parts::Place(parent, std::move(name), {0, 1}, position, S::ButtonSize);
  Parts::Picture(rect, S::BusyColor);
  auto* countdown = rect->gameObject().AddComponent<AttackCountdown>();
  engine::Image* fill = Parts::Picture(Parts::Fill(rect->gameObject(), "Fill"), S::FillColor);
  fill->type(engine::Image::Type::Filled);
  fill->fillMethod(engine::Image::FillMethod::Horizontal);
  countdown->_fill = engine::Handle<engine::Image>(fill);
  countdown->_number = engine::Handle<engine::Label>(Parts::Text(Parts::Fill(rect->gameObject(), "Number"),
                                                                 S::TitleFontSize, engine::TextAnchor::MiddleCenter));
  rect->gameObject().SetActive(false);
  return countdown;
}

engine::Handle<ConsumablesSlotRenderer> SlotAt(engine::GameObject& parent, engine::Vector2 position,
                                               Models::EPS::ConsumablesType type, int slotId) {
  // The renderer is instantiated from a template, which may fail. The empty handle is then
  // returned as it is and ends up in the card's field, so users of the slot fields must check
  // them.
  auto slot = engine::Resources::Instantiate<ConsumablesSlotRenderer>(
      Views::Renderers::TeamRenderersStyle::ConsumablesSlotTemplate, &parent);
  if (!slot) return slot;
  slot->Type = type;
  slot->SlotId = slotId;
  // The instance brings the anchors of its template, so they are collapsed to the parent's top
  // left corner before the position is set. Otherwise the same coordinates would mean another
  // place than they do for the parts made by Place.
  if (auto* rect = engine::RectTransform::Of(&slot->gameObject())) {
    rect->anchorMin({0, 1});
    rect->anchorMax({0, 1});
    rect->anchoredPosition(position);
  }
  return slot;
}

void BuildHeader(engine::GameObject& base, AttackTeamPopup& card) {
  engine::RectTransform* logo = Parts::Place(base, "Logo", {0, 1}, {140, -140}, S::LogoSize);
  auto* logoImage = logo->gameObject().AddComponent<UI::Components::LogoImage>();
  // The tuner works on the image named as its source, so the logo image has to exist first. The
  // card keeps that same component as a plain image.
  logo->gameObject().AddComponent<UI::Components::HSVShaderTuner>()->source = logoImage;
  card._logo = engine::Handle<engine::Image>(logoImage);
  card._name = TextAt(base, "Name", {560, -70}, {560, 70}, S::TitleFontSize);
  card._nick = NickHolder(base, {420, -130}, card._nickHolder);
  card._mediaPower = IconTextAt(base, "MediaPower", {400, -190}, {240, 50}, S::MediaIcon);
  card._power = IconTextAt(base, "Power", {660, -190}, {240, 50}, S::PowerIcon);
  // Vip and courage have holders of their own, filled in through the reference argument, so that
  // each can disappear together with its icon.
  card._vip = Holder(base, "Vip", {400, -250}, card._vipHolder, S::VipIcon);
  card._courage = Holder(base, "Courage", {660, -250}, card._courageHolder, S::CourageIcon);
}

void BuildStatistics(engine::GameObject& base, AttackTeamPopup& card) {
  // Captions and values are made in pairs from the keys, row i lying i steps below -330. Values
  // are appended in the same order, so an index into _statistics matches the index of its key.
  // Reordering the keys without reordering the texts would put numbers under the wrong captions.
  for (std::size_t i = 0; i < S::StatisticKeys.size(); ++i) {
    const float y = -330 - S::StatisticStep * static_cast<float>(i);
    Localized(TextAt(base, "Caption" + std::to_string(i), {260, y}, S::StatisticSize, S::SmallFontSize),
              S::StatisticKeys[i]);
    card._statistics.emplace_back(TextAt(base, "Statistic" + std::to_string(i), {760, y}, S::StatisticSize));
  }
}

// Makes two alternatives over the same rectangle, the captain's view and the "no captain" text.
// Neither is deactivated here, so whoever fills the card has to choose between them.
void BuildCaptain(engine::GameObject& base, AttackTeamPopup& card) {
  engine::RectTransform* view = Parts::Place(base, "Captain", {0, 1}, {500, -920}, {1000, 330});
  Parts::Picture(view, S::RowColor);
  engine::GameObject& captain = view->gameObject();
  card._captainView = engine::Handle<engine::GameObject>(&captain);
  auto player = engine::Resources::Instantiate<Views::Renderers::PlayerRenderer>(
      Views::Renderers::TeamRenderersStyle::PlayerRendererTemplate, &captain);
  // Only the placing depends on the instance. If the template gives none, the rest of the
  // captain's view is still built and _captainCard holds an empty handle.
  if (player) {
    if (auto* rect = engine::RectTransform::Of(&player->gameObject())) {
      rect->anchorMin({0, 1});
      rect->anchorMax({0, 1});
      rect->anchoredPosition({110, -165});
    }
  }
  card._captainCard = player;
  card._captainLevel = IconTextAt(captain, "Level", {320, -40}, {200, 50}, S::LevelIcon);
  card._captainPower = IconTextAt(captain, "Power", {540, -40}, {200, 50}, S::PowerIcon);
  card._captainEquipment = SlotAt(captain, {260, -130}, Models::EPS::ConsumablesType::Equipment, 0);
  // Slots fill row by row: the remainder gives the column and the quotient the row. With three per
  // row, slot 4 would land in column 1 of row 1, one step right and one step down from slot 0. An
  // empty handle is pushed as well, so the index in _captainSlots stays equal to the slot id.
  for (int i = 0; i < S::CaptainSlotCount; ++i) {
    // Between the equipment slot and the captain's buttons, clear of both.
    const float x = 362 + S::SlotStep.x * static_cast<float>(i % S::CaptainSlotsPerRow);
    const float y = -130 - S::SlotStep.y * static_cast<float>(i / S::CaptainSlotsPerRow);
    card._captainSlots.push_back(SlotAt(captain, {x, y}, Models::EPS::ConsumablesType::Card, i));
  }
  card._captainTalent = SlotAt(captain, {260, -250}, Models::EPS::ConsumablesType::Card, 0);
  // Four controls share the spot {915, -60}: invite, invite sent, already and exclude. They are
  // states of one place, so showing one calls for hiding the others. Only the "sent" mark starts
  // hidden.
  card._capInvite = ButtonAt(captain, "CapInvite", {915, -60}, S::ButtonColor, S::InviteKey, S::SmallButtonSize);
  card._capInviteSent = MarkAt(captain, "CapInviteSent", {915, -60}, S::MarkColor, S::InviteSentKey,
                               S::SmallButtonSize);
  card._capAlready = MarkAt(captain, "CapAlready", {915, -60}, S::MarkColor, S::AlreadyKey, S::SmallButtonSize);
  card._capExclude = ButtonAt(captain, "CapExclude", {915, -60}, S::ExcludeColor, S::ExcludeKey, S::SmallButtonSize);
  card._capInviteSent->SetActive(false);

  engine::RectTransform* none = Parts::Place(base, "NoCaptain", {0, 1}, {500, -920}, {1000, 330});
  Localized(Parts::Text(Parts::Fill(none->gameObject(), "Label"), S::TextFontSize, engine::TextAnchor::MiddleCenter),
            S::NoCaptainKey);
  card._noCaptainView = engine::Handle<engine::GameObject>(&none->gameObject());
}

void BuildActions(engine::GameObject& base, AttackTeamPopup& card) {
  // No key is given because the card sets this text itself through _leagueInviteText. ButtonAt
  // returns just the button, so the label is looked up among its children, inactive ones included.
  engine::Button* invite = ButtonAt(base, "LeagueInvite", {180, -1140}, S::ButtonColor, {});
  card._leagueInvite = invite;
  card._leagueInviteText = engine::Handle<engine::Label>(invite->gameObject().GetComponentInChildren<engine::Label>(true));
  card._leagueExclude = ButtonAt(base, "LeagueExclude", {500, -1140}, S::ExcludeColor, S::LeagueExcludeKey);

  engine::RectTransform* call = Parts::Place(base, "LeagueCall", {0, 1}, {500, -1260}, {1000, 110});
  engine::GameObject& callBlock = call->gameObject();
  card._callBlock = engine::Handle<engine::GameObject>(&callBlock);
  Localized(TextAt(callBlock, "Title", {170, -55}, {300, 60}), S::CallTitleKey);
  card._callRating = IconTextAt(callBlock, "Rating", {420, -55}, {180, 60}, S::RatingIcon);
  // Attack, busy and waiting lie on top of each other as three states of one control. Waiting
  // starts inactive by itself; the other two rely on the card to pick one once the block is shown.
  card._callAttack = ButtonAt(callBlock, "Attack", {750, -55}, S::AttackColor, S::AttackKey);
  card._callBusy = engine::Handle<engine::GameObject>(MarkAt(callBlock, "Busy", {750, -55}, S::BusyColor, S::BusyKey));
  card._callWaiting = Waiting(callBlock, "Waiting", {750, -55});
  // The whole block starts hidden and has to be activated through _callBlock. The 3x3 block below
  // follows the same pattern.
  callBlock.SetActive(false);

  engine::RectTransform* season = Parts::Place(base, "Season3x3", {0, 1}, {500, -1380}, {1000, 110});
  engine::GameObject& block = season->gameObject();
  card._block3x3 = engine::Handle<engine::GameObject>(&block);
  Localized(TextAt(block, "Title", {85, -30}, {150, 50}), S::Season3x3Key);
  // The title ends at 160 (85 plus half of 150) and this label starts at 210 (280 minus half of
  // 140). Taking the icon's room out of a label only 140 wide would squeeze the number, so the
  // icon goes into the gap between the two.
  card._rating3x3 = IconTextAt(block, "Rating", {280, -30}, {140, 50}, S::RatingIcon, IconRoom::Outside);
  card._power3x3 = IconTextAt(block, "Power", {280, -80}, {140, 50}, S::PowerIcon, IconRoom::Outside);
  card._courage3x3 = Holder(block, "Courage", {460, -80}, card._courage3x3Holder, S::CourageIcon);
  card._attack3x3 = ButtonAt(block, "Attack", {750, -55}, S::AttackColor, S::AttackKey);
  card._busy3x3 = engine::Handle<engine::GameObject>(MarkAt(block, "Busy", {750, -55}, S::BusyColor, S::BusyKey));
  card._waiting3x3 = Waiting(block, "Waiting", {750, -55});
  block.SetActive(false);

  // Again one spot with four states. The "sent" mark is switched off below; invite, already and
  // exclude stay active until the card decides.
  card._partyInvite = ButtonAt(base, "PartyInvite", {180, -1500}, S::ButtonColor, S::InviteKey);
  card._partySent = engine::Handle<engine::GameObject>(
      MarkAt(base, "PartyInviteSent", {180, -1500}, S::MarkColor, S::InviteSentKey));
  card._partyAlready = engine::Handle<engine::GameObject>(
      MarkAt(base, "PartyAlready", {180, -1500}, S::MarkColor, S::AlreadyKey));
  card._partyExclude = ButtonAt(base, "PartyExclude", {180, -1500}, S::ExcludeColor, S::ExcludeKey);
  card._partySent->SetActive(false);

  card._privateChat = ButtonAt(base, "PrivateChat", {500, -1500}, S::ButtonColor, S::ChatKey);
  card._showTeam = ButtonAt(base, "ShowTeam", {820, -1500}, S::ButtonColor, S::ShowTeamKey);
  card._admin = ButtonAt(base, "Admin", {880, -300}, S::RowColor, {}, S::SmallButtonSize);
}

// Builds the panel's second face, a sibling of Base that fills the same panel. It is not
// deactivated here, so the card must switch between _baseView and _teamView.
void BuildTeamView(engine::GameObject& panel, AttackTeamPopup& card) {
  engine::GameObject& team = Parts::Fill(panel, "Team")->gameObject();
  card._teamView = engine::Handle<engine::GameObject>(&team);
  auto field = engine::Resources::Instantiate<Views::Renderers::EcheloneRenderer>(Views::FieldViewsStyle::FieldTemplate,
                                                                                  &team);
  if (field) {
    engine::GameObject& object = field->gameObject();
    // Scaling the object shrinks or enlarges the field with everything on it, so the positions
    // inside the template need no change. The anchors then collapse to the panel's centre, with
    // the field 40 above it.
    object.localScale({S::FieldScale, S::FieldScale, 1});
    if (auto* rect = engine::RectTransform::Of(&object)) {
      rect->anchorMin({0.5f, 0.5f});
      rect->anchorMax({0.5f, 0.5f});
      rect->anchoredPosition({0, 40});
    }
    // Another club's field only shows its cards: taps open no menu.
    if (auto* controller = object.GetComponent<Views::Renderers::EchelonesFieldController>()) {
      controller->_isPopup = true;
    }
    for (const auto& renderer : field->_playerRenderers) {
      if (renderer) renderer->IsPopup(true);
    }
    // The staff renderers are separate fields, not part of _playerRenderers, so they need their
    // own pass. The list holds addresses because an initializer list would otherwise copy the
    // handles. Each one may be empty and is checked first.
    for (const auto* renderer : {&field->_secondTrainerRenderer, &field->_doctorRenderer,
                                 &field->_mainTrainerRenderer, &field->_gkTrainerRenderer}) {
      if (*renderer) (*renderer)->IsPopup(true);
    }
  }
  card._lines = field;
  engine::Button* close = Parts::TapArea(Parts::Place(team, "CloseTeam", {0.5f, 0}, {0, 70}, S::ButtonSize),
                                         S::ButtonColor);
  Localized(Parts::Text(Parts::Fill(close->gameObject(), "Label"), S::SmallFontSize, engine::TextAnchor::MiddleCenter),
            S::CloseKey);
  card._closeTeam = close;
}

// A static inside the function is created on first use, so installing the opener does not depend
// on the initialization order of other files. It is returned by reference: SetShowEnemy assigns
// through it and OpenCard reads it.
AttackTeamPopupTemplate::ShowEnemy& EnemyCard() {
  static AttackTeamPopupTemplate::ShowEnemy show;
  return show;
}

std::string OpenCard(const Record& record) {
  const AttackTeamPopupTemplate::ShowEnemy& show = EnemyCard();
  // The empty check has to come first, since calling an empty std::function throws. A missing
  // opener and one that returns false give the same message; an empty string means success. Only
  // the record's id is passed on.
  if (!show || !show(record.Id)) return "the main screen is not up";
  return {};
}

}  // namespace

void AttackTeamPopupTemplate::Build(engine::GameObject& root) {
  // The root gets its stretched rectangle before any child is made, because the shade and the
  // panel are laid out against it.
  root.AddComponent<engine::RectTransform>()->Stretch();
  auto* card = root.AddComponent<AttackTeamPopup>();
  // The shade closes the card on a tap beside the panel: it takes only the
  // outside of the panel, so it never lies under the panel's controls.
  engine::RectTransform* shade = Parts::Fill(root, "Background");
  Parts::Picture(shade, S::ShadeColor)->raycastTarget(true);

  engine::RectTransform* panel = Parts::Fill(root, "Popup");
  // With stretched anchors the offsets count from the parent's corners: positive values move the
  // lower left corner inwards, while the upper right corner needs negative ones.
  panel->offsetMin({S::SideInset, S::BottomInset});
  panel->offsetMax({-S::SideInset, -S::TopInset});
  Parts::Picture(panel, S::PanelColor)->raycastTarget(true);
  // Four transparent tap areas around the panel, out past the screen's edges.
  {
    constexpr float kFar = 4000;
    engine::RectTransform* around = engine::RectTransform::Create("Around", &panel->gameObject());
    around->Stretch();
    const auto area = [&](const char* part, engine::Vector2 anchorMin, engine::Vector2 anchorMax,
                          engine::Vector2 offsetMin, engine::Vector2 offsetMax) {
      engine::RectTransform* rect = engine::RectTransform::Create(part, &around->gameObject());
      rect->anchorMin(anchorMin);
      rect->anchorMax(anchorMax);
      rect->offsetMin(offsetMin);
      rect->offsetMax(offsetMax);
      card->_background.emplace_back(Parts::TapArea(rect, {0, 0, 0, 0}));
    };
    // Each area is pinned to one edge of the panel and reaches 4000 outwards. Top and bottom also
    // extend 4000 to both sides and so cover the corners, while left and right keep the panel's
    // height, which keeps the four from overlapping. Being children of the panel, they follow its
    // insets.
    area("Top", {0, 1}, {1, 1}, {-kFar, 0}, {kFar, kFar});
    area("Bottom", {0, 0}, {1, 0}, {-kFar, -kFar}, {kFar, 0});
    area("Left", {0, 0}, {0, 1}, {-kFar, 0}, {0, 0});
    area("Right", {1, 0}, {1, 1}, {0, 0}, {kFar, 0});
  }
  card->_container = panel;
  engine::GameObject& base = Parts::Fill(panel->gameObject(), "Base")->gameObject();
  card->_baseView = engine::Handle<engine::GameObject>(&base);
  BuildHeader(base, *card);
  BuildStatistics(base, *card);
  BuildCaptain(base, *card);
  BuildActions(base, *card);
  BuildTeamView(panel->gameObject(), *card);

  // This button belongs to the panel and not to Base, so hiding Base for the team view does not
  // take it away.
  engine::Button* close = Parts::TapArea(Parts::Place(panel->gameObject(), "Close", {1, 1}, {-50, -50}, {80, 80}),
                                         S::ExcludeColor);
  card->_close = close;
  auto* animation = root.AddComponent<AnimatedPopup>();
  animation->destroyAfterHide = true;
  animation->panel = panel;
}

// Replaces any function installed before. Passing an empty one makes OpenCard report failure
// again.
void AttackTeamPopupTemplate::SetShowEnemy(ShowEnemy show) { EnemyCard() = std::move(show); }

void AttackTeamPopupTemplate::Register() {
  // The template and the opener are registered under the same popup type. OpenCard reads the
  // installed function when it is called, so Register may run before SetShowEnemy.
  RegisterPopupTemplate(PopupType::AttackTeamPopup, Build);
  OpenScreenRegistry::RegisterWithFixture<Record>(ScreenName::Popup(PopupType::AttackTeamPopup),
                                                  std::string(S::EnemyFixture), OpenCard);
}

}  // namespace Tamvire::Game::Popups

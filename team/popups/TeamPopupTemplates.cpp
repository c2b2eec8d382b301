/*
 * Builds four popups in code and registers them, each with an opener that shows it filled with
 * data. Each builder adds the popup component, lets Frame make the shade and panel, places the
 * parts in the panel and ends with Animate. On the way it stores the parts in the popup's handles,
 * which the popup reads when its data arrives. The openers report an empty string on success and
 * otherwise the reason why nothing was shown.
 */
#include "team/popups/TeamPopupTemplates.h"

#include <memory>
#include <string>

#include "data/records/CardDto.h"
#include "data/records/ConsumableItemView.h"
#include "data/records/PlayerDto.h"
#include "data/records/TeamDto.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "shell/popups/AnimatedPopup.h"
#include "shell/popups/PopupTemplates.h"
#include "shell/popups/PopupsManager.h"
#include "shell/root/GameRoot.h"
#include "shell/scenes/OpenScreenRegistry.h"
#include "game/team/EPSController.h"
#include "engine/anim/ParticleSystem.h"
#include "data/records/team/UserTeamPlayerCardDataModel.h"
#include "game/team/CardDataClientModel.h"
#include "team/popups/CraftCardCompletePopup.h"
#include "team/popups/SkillsPopup.h"
#include "team/popups/SlotCardPopup.h"
#include "team/popups/TeamPopupsStyle.h"
#include "team/renderers/ConsumablesItemRenderer.h"
#include "team/renderers/TeamRenderersStyle.h"
#include "team/renderers/TeamTemplateParts.h"
#include "toolkit/locale/UITextLocalizator.h"

namespace Tamvire::Game::Popups {

namespace {

using S = TeamPopupsStyle;
using Views::Renderers::ConsumablesItemRenderer;
using Views::Renderers::TeamRenderersStyle;
namespace Parts = Views::Renderers::TemplateParts;

// The full-screen shade and the panel "Popup" in its middle; returns the panel.
engine::RectTransform* Frame(engine::GameObject& root, engine::Vector2 size) {
  // The shade sits on the root and the panel on a child of its own, so a builder can hang its
  // parts under the panel and pass that alone to Animate.
  root.AddComponent<engine::RectTransform>()->Stretch();
  root.AddComponent<engine::Image>()->color(S::ShadeColor);
  engine::RectTransform* panel = Parts::Place(root, std::string(S::PanelName), {0.5f, 0.5f}, {0, 0}, size);
  panel->gameObject().AddComponent<engine::Image>()->color(S::PanelColor);
  return panel;
}

void Animate(engine::GameObject& root, engine::RectTransform* panel) {
  auto* animation = root.AddComponent<AnimatedPopup>();
  animation->destroyAfterHide = true;
  animation->panel = panel;
}

engine::Label* Label(engine::GameObject& parent, std::string name, engine::Vector2 anchor, engine::Vector2 position,
                     engine::Vector2 size, float fontSize, engine::Color color) {
  engine::Label* label = Parts::Text(Parts::Place(parent, std::move(name), anchor, position, size), fontSize,
                                     engine::TextAnchor::MiddleCenter);
  label->color(color);
  return label;
}

// A button with a label, localised in upper case by `localeKey` when given,
// else showing `text`.
engine::Button* Button(engine::GameObject& parent, std::string_view name, engine::Vector2 anchor, engine::Vector2 position,
                       engine::Vector2 size, engine::Color color, std::string_view localeKey, std::string_view text = {}) {
  engine::Button* button = Parts::TapArea(Parts::Place(parent, std::string(name), anchor, position, size), color);
  engine::Label* label = Parts::Text(Parts::Fill(button->gameObject(), std::string(S::ButtonLabelName)),
                                     S::ButtonFontSize, engine::TextAnchor::MiddleCenter);
  // Without a key the text is set once and no localizer is added, so none replaces it; the skills
  // popup's corner button uses this for its mark. A button with a key ignores `text`.
  if (localeKey.empty()) {
    label->text(std::string(text));
    return button;
  }
  auto* localizer = label->gameObject().AddComponent<ZRTools::Helpers::UITextLocalizator>();
  localizer->textField = label;
  localizer->locale_key = std::string(localeKey);
  localizer->allCapital = true;
  return button;
}

// The two buttons along the bottom of a panel.
void YesNo(BasePopupControls& controls, engine::GameObject& panel, std::string_view yesKey) {
  // Half a button plus 20 to each side leaves a gap of 40 between the two, whatever the button's
  // width, and half a height plus 30 leaves 30 below them.
  const float x = S::ButtonSize.x / 2 + 20;
  const float y = S::ButtonSize.y / 2 + 30;
  controls.yesButton = Button(panel, S::YesName, {0.5f, 0}, {-x, y}, S::ButtonSize, S::YesColor, yesKey);
  controls.noButton = Button(panel, S::NoName, {0.5f, 0}, {x, y}, S::ButtonSize, S::NoColor, S::NoKey);
}

// Offers the first usable card of the club for sale: with a list of null, A and B it opens the
// popup for A and never looks at B. A club without a list, with an empty one or with nothing but
// null entries gives the same message.
std::string OpenSaleOfClubItem(const JQW::Application::Managers::DTOs::TeamDto& club) {
  if (!club.Cards) return "the club has no consumables";
  for (const auto& card : *club.Cards) {
    if (!card) continue;
    auto item = std::make_shared<Network::Data::ConsumableItemView<JQW::Application::Managers::DTOs::CardDto>>(card);
    return ConsumablesItemRenderer::OpenSalePopup(item) != nullptr ? std::string() : "the sale popup did not open";
  }
  return "the club has no consumables";
}

std::string OpenSkillsOfPlayer(const JQW::Application::Managers::DTOs::PlayerDto& player) {
  PopupsManager* popups = PopupsManager::Instance();
  IPopup* popup = popups != nullptr ? popups->AddPopup(PopupType::SkillsPopup) : nullptr;
  if (popup == nullptr) return "the skills popup did not open";
  // `player` is a reference, so the model gets a copy of its own to share.
  auto record = std::make_shared<JQW::Application::Managers::DTOs::PlayerDto>(player);
  popup->SetData(std::make_shared<Models::EPS::PlayerTeamModel>(std::move(record)));
  return {};
}

// The stand-in's granted card, as the campaign page shows it.
std::string OpenCraftCard(const BrelloqDraskel::Data::DataModels::UserTeamPlayerCardDataModel& card) {
  PopupsManager* popups = PopupsManager::Instance();
  IPopup* popup = popups != nullptr ? popups->AddPopup(PopupType::CraftCardCompletePopup, true, true, false) : nullptr;
  if (popup == nullptr) return "the obtained card popup did not open";
  auto record = std::make_shared<BrelloqDraskel::Data::DataModels::UserTeamPlayerCardDataModel>(card);
  popup->SetData(std::make_shared<Models::EPS::CardDataClientModel>(record, card.Effects));
  return {};
}

// The first of the club's older card models, which the sign-in brings.
void OpenFirstClubCard(const OpenScreenRegistry::Done& done) {
  // Needs a running game: the root, its EPSController and a first card must all exist, and the
  // tests stop at the first one missing. Every path calls `done` once, with an empty string for
  // success.
  Controllers::IGameRoot* root = GameRoot::Instance();
  auto* eps = root != nullptr ? root->GetController<Controllers::EPSController>() : nullptr;
  if (eps == nullptr || !eps->Cards || eps->Cards->empty() || !eps->Cards->front()) {
    done("the club has no card models");
    return;
  }
  PopupsManager* popups = PopupsManager::Instance();
  IPopup* popup = popups != nullptr ? popups->AddPopup(PopupType::SlotCardPopup, true, false, false) : nullptr;
  if (popup == nullptr) {
    done("the card popup did not open");
    return;
  }
  // Passed on as the controller holds it; the other openers have to build a model around a record
  // first.
  popup->SetData(eps->Cards->front());
  done({});
}

}  // namespace

void TeamPopupTemplates::BuildDestroyConsumablePopup(engine::GameObject& root) {
  auto* popup = root.AddComponent<BasePopup>();
  engine::RectTransform* panel = Frame(root, S::SalePanelSize);
  engine::GameObject& body = panel->gameObject();
  auto& controls = popup->_basePopupControls;
  controls.title = Label(body, "Title", {0.5f, 1}, {0, -60}, {S::SalePanelSize.x - 60, 80}, S::TitleFontSize, S::TitleColor);
  // The row comes from a template looked up by name; when that gives nothing, the dialog is still
  // built, with its title and buttons but no row.
  auto row = engine::Resources::Instantiate<ConsumablesItemRenderer>(TeamRenderersStyle::ConsumablesItemTemplate, &body);
  if (row) {
    auto* rect = engine::RectTransform::Of(&row->gameObject());
    // Both anchors in the middle tie the row to the panel's centre, 20 above it, whatever anchors
    // its own template set.
    rect->anchorMin({0.5f, 0.5f});
    rect->anchorMax({0.5f, 0.5f});
    rect->anchoredPosition({0, 20});
    // The row only shows the item here; the dialog's buttons decide.
    if (row->setToSlotButton) row->setToSlotButton->interactable(false);
  }
  YesNo(controls, body, S::YesKey);
  Animate(root, panel);
}

void TeamPopupTemplates::BuildSlotCardPopup(engine::GameObject& root) {
  auto* popup = root.AddComponent<SlotCardPopup>();
  engine::RectTransform* panel = Frame(root, S::SlotCardPanelSize);
  engine::GameObject& body = panel->gameObject();
  const float width = S::SlotCardPanelSize.x - 40;
  // The type is written in its rarity's colour; a dark strip behind it keeps
  // every rarity readable against the panel.
  Parts::Picture(Parts::Place(body, "TypeStrip", {0.5f, 1}, {0, -40}, {width, 50}), S::TypeStripColor);
  // Shares the strip's anchor, position and size, so the two must be moved together. TextColor is
  // a start value: SlotCardPopup::UpdateData replaces it with the type's colour.
  popup->textType = Label(body, "Type", {0.5f, 1}, {0, -40}, {width, 50}, S::TextFontSize, S::TextColor);
  popup->textInfo = Label(body, "Info", {0.5f, 0.5f}, {0, 20}, {width, 60}, S::TextFontSize, S::TextColor);
  const float y = S::ButtonSize.y / 2 + 20;
  popup->_basePopupControls.yesButton =
      Button(body, S::YesName, {0.5f, 0}, {0, y}, {S::ButtonSize.x, S::ButtonSize.y}, S::YesColor, S::RemoveKey);
  Animate(root, panel);
}

void TeamPopupTemplates::BuildCraftCardCompletePopup(engine::GameObject& root) {
  auto* popup = root.AddComponent<CraftCardCompletePopup>();
  engine::RectTransform* panel = Frame(root, S::CraftCardPanelSize);
  engine::GameObject& body = panel->gameObject();
  const float width = S::CraftCardPanelSize.x - 40;
  // Takes the Image that Frame put on the panel, so filling the popup swaps the panel's own
  // sprite. Frame has to run first.
  popup->_background = panel->gameObject().GetComponent<engine::Image>();
  // This list and the colours after it are indexed by CraftCardCompletePopup::RankOf, so their
  // entries must run Rare, Unique, Legendary, Epic.
  for (std::string_view name : S::CraftCardBackgrounds) popup->_backgrounds.push_back(engine::Resources::LoadSprite(name));
  popup->_effectColors.assign(std::begin(S::CraftCardEffectColors), std::end(S::CraftCardEffectColors));
  popup->_title = Label(body, "Title", {0.5f, 1}, {0, -50}, {width, 70}, S::TitleFontSize, S::TitleColor);
  popup->_basePopupControls.title = popup->_title;
  popup->_cardImage = Parts::Picture(Parts::Place(body, "Card", {0.5f, 0.6f}, {0, 0}, S::CraftCardSize));
  Parts::Place(body, "Glow", {0.5f, 0.6f}, {0, 0}, S::CraftCardSize)->gameObject().AddComponent<engine::ParticleSystem>();
  popup->_effects = Label(body, "Effects", {0.5f, 0.3f}, {0, 0}, {width, 120}, S::TextFontSize, S::TextColor);
  const float y = S::ButtonSize.y / 2 + 30;
  popup->_basePopupControls.yesButton =
      Button(body, S::YesName, {0.5f, 0}, {0, y}, S::ButtonSize, S::YesColor, S::CraftCardOkKey);
  Animate(root, panel);
}

void TeamPopupTemplates::BuildSkillsPopup(engine::GameObject& root) {
  auto* popup = root.AddComponent<SkillsPopup>();
  engine::RectTransform* panel = Frame(root, S::SkillsPanelSize);
  engine::GameObject& body = panel->gameObject();
  auto& controls = popup->_basePopupControls;
  controls.title = Label(body, "Title", {0.5f, 1}, {0, -60}, {S::SkillsPanelSize.x - 200, 80}, S::TitleFontSize, S::TitleColor);
  auto* titleKey = controls.title->gameObject().AddComponent<ZRTools::Helpers::UITextLocalizator>();
  titleKey->textField = controls.title;
  titleKey->locale_key = std::string(S::SkillsTitleKey);
  // Anchored to the top right corner, so both offsets are negative: half the button plus 10 leaves
  // 10 to each edge.
  popup->_close1 = Button(body, S::CloseName, {1, 1}, {-S::CornerButtonSize.x / 2 - 10, -S::CornerButtonSize.y / 2 - 10},
                          S::CornerButtonSize, S::NoColor, {}, S::CloseMark);
  popup->_close2 = Button(body, S::NoName, {0.5f, 0}, {0, S::ButtonSize.y / 2 + 30}, S::ButtonSize, S::NoColor, S::NoKey);
  // Captions over the rows' total and academy columns (the rows are centred
  // in the content, which is inset from the panel's edge).
  const float rowLeft = S::SkillsContentInset + (S::SkillsPanelSize.x - 2 * S::SkillsContentInset - TeamRenderersStyle::SkillRowSize.x) / 2;
  // A caption's x is a column's offset within a row, so rowLeft is added to get the distance from
  // the panel's left edge. If the panel were 900 wide, the inset 20 and a row 820, rowLeft would
  // be 20 + (900 - 40 - 820) / 2 = 40.
  struct Caption {
    const char* name;
    float x;
    std::string_view key;
  };
  const Caption captions[] = {{"TotalCaption", TeamRenderersStyle::SkillTotalX, S::SkillsTotalKey},
                              {"AcademyCaption", TeamRenderersStyle::SkillAcademyX, S::SkillsAcademyKey}};
  for (const Caption& column : captions) {
    engine::Label* caption = Label(body, column.name, {0, 1}, {rowLeft + column.x, -S::SkillsCaptionY},
                                   {TeamRenderersStyle::SkillValueSize.x + 20, 40}, S::CaptionFontSize, S::TextColor);
    auto* localizer = caption->gameObject().AddComponent<ZRTools::Helpers::UITextLocalizator>();
    localizer->textField = caption;
    localizer->locale_key = std::string(column.key);
  }
  // A caption is 40 high around SkillsCaptionY, so it ends 20 below that and the rows begin 10
  // further down.
  const float top = S::SkillsCaptionY + 30;
  // The bottom button ends at its height plus 30, and the 60 leaves another 30 above it.
  const float bottom = S::ButtonSize.y + 60;
  engine::RectTransform* content = engine::RectTransform::Create(std::string(S::ContentName), &body);
  content->anchorMin({0, 0});
  content->anchorMax({1, 1});
  // With the anchors at the panel's corners, offsetMin counts from the bottom left and offsetMax
  // from the top right, which is why the insets of the latter are negative.
  content->offsetMin({S::SkillsContentInset, bottom});
  content->offsetMax({-S::SkillsContentInset, -top});
  auto* column = content->gameObject().AddComponent<engine::VerticalLayoutGroup>();
  column->spacing(S::SkillsRowSpacing);
  column->childAlignment(engine::TextAnchor::UpperCenter);
  column->childForceExpandHeight(false);
  column->childForceExpandWidth(false);
  popup->_skillsContent = content;
  // Stored as a name: SkillsPopup instantiates it for each skill when data arrives, so the
  // template must be registered by then.
  popup->_skillsPrefab = std::string(TeamRenderersStyle::NewSkillItemTemplate);
  Animate(root, panel);
}

void TeamPopupTemplates::Register() {
  RegisterPopupTemplate(PopupType::DestroyConsumablePopup, BuildDestroyConsumablePopup);
  RegisterPopupTemplate(PopupType::SlotCardPopup, BuildSlotCardPopup);
  RegisterPopupTemplate(PopupType::SkillsPopup, BuildSkillsPopup);
  RegisterPopupTemplate(PopupType::CraftCardCompletePopup, BuildCraftCardCompletePopup);
  // The type given to RegisterWithFixture is the record type that the opener takes, and the two
  // must match.
  OpenScreenRegistry::RegisterWithFixture<BrelloqDraskel::Data::DataModels::UserTeamPlayerCardDataModel>(
      ScreenName::Popup(PopupType::CraftCardCompletePopup), std::string(S::CraftCardFixture), OpenCraftCard);
  OpenScreenRegistry::RegisterWithFixture<JQW::Application::Managers::DTOs::TeamDto>(
      ScreenName::Popup(PopupType::DestroyConsumablePopup), std::string(S::SaleFixture), OpenSaleOfClubItem);
  OpenScreenRegistry::RegisterWithFixture<JQW::Application::Managers::DTOs::PlayerDto>(
      ScreenName::Popup(PopupType::SkillsPopup), std::string(S::SkillsFixture), OpenSkillsOfPlayer);
  // Needs no fixture: the opener takes a card from the running game's controller, and reports
  // through a callback instead of a return value.
  OpenScreenRegistry::Register(ScreenName::Popup(PopupType::SlotCardPopup), OpenFirstClubCard);
}

}  // namespace Tamvire::Game::Popups

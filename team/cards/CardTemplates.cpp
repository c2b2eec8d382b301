/*
 * Builds the player card, its skill rows, the power toast and two popups in code. Each builder
 * receives a root object, adds the view component to it and stores the created labels, buttons and
 * rects in that component's fields, through which the view later reaches them. Register links the
 * builders to template names and gives the two popups their stand-alone openers. The card
 * instantiates further templates while it is being built, so the skill row, player renderer and
 * consumables slot templates must be registered before a card is made. The small helpers at the
 * top carry the shared look, with sizes and colors taken from CardsStyle.
 */
#include "team/cards/CardTemplates.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectMask2D.h"
#include "data/records/PlayerDto.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"
#include "shell/popups/AnimatedPopup.h"
#include "shell/popups/PopupTemplates.h"
#include "shell/popups/PopupsManager.h"
#include "shell/root/GameRoot.h"
#include "shell/scenes/OpenScreenRegistry.h"
#include "team/cards/CardsStyle.h"
#include "team/cards/PowerToast.h"
#include "team/cards/SettingsPlayerPopup.h"
#include "team/cards/TakeFansPopup.h"
#include "game/team/TeamController.h"
#include "game/team/PlayerTeamModel.h"
#include "toolkit/widgets/TextIconControl.h"
#include "team/cards/PlayerCardView.h"
#include "team/cards/SwipePlayers.h"
#include "team/renderers/TeamRenderersStyle.h"
#include "team/renderers/TeamTemplateParts.h"
#include "engine/log/Log.h"
#include "toolkit/locale/LocaleManager.h"

namespace Tamvire::Game::Views {

namespace {

using S = CardsStyle;
using namespace Renderers::TemplateParts;
using Renderers::ConsumablesSlotRenderer;
using Renderers::TeamRenderersStyle;
using Type = Models::EPS::ConsumablesType;

// The text is looked up when a builder runs and then stored in the label as a plain string, so a
// label keeps that wording until something sets it again.
std::string Localized(std::string_view key) { return ZRTools::Localization::LocaleManager::Instance().GetText(key); }

engine::Label* Line(engine::GameObject& parent, std::string name, engine::Vector2 anchor, engine::Vector2 position,
                    engine::Vector2 size = S::LineSize, float fontSize = S::FontSize) {
  return Text(Place(parent, std::move(name), anchor, position, size), fontSize, engine::TextAnchor::MiddleCenter);
}

engine::Button* Button(engine::GameObject& parent, std::string name, engine::Vector2 anchor, engine::Vector2 position,
                       engine::Vector2 size, engine::Color color, std::string text) {
  // The tap area and the picture belong to the button's own object, while the caption is a child
  // that fills it. Callers pass finished text: a result of Localized or a plain sign such as "<".
  engine::Button* button = TapArea(Place(parent, std::move(name), anchor, position, size), color);
  Text(Fill(button->gameObject(), "Label"), S::SmallFontSize, engine::TextAnchor::MiddleCenter)->text(std::move(text));
  return button;
}

engine::GameObject* Block(engine::GameObject& parent, std::string name, engine::Vector2 anchor, engine::Vector2 position,
                          engine::Vector2 size, engine::Color color) {
  engine::RectTransform* rect = Place(parent, std::move(name), anchor, position, size);
  Picture(rect, color);
  return &rect->gameObject();
}

engine::Handle<ConsumablesSlotRenderer> SlotAt(engine::GameObject& parent, float x, Type type, int slotId) {
  // The handle is empty when the template yields no slot. Callers store it unchecked, so code that
  // uses the card's slots has to test them.
  engine::Handle<ConsumablesSlotRenderer> slot =
      engine::Resources::Instantiate<ConsumablesSlotRenderer>(TeamRenderersStyle::ConsumablesSlotTemplate, &parent);
  if (!slot) return slot;
  // The anchors from the template are replaced by the middle of the parent, so x counts from the
  // centre of the row and slots can lie on both sides of it.
  if (auto* rect = engine::RectTransform::Of(&slot->gameObject())) {
    rect->anchorMin({0.5f, 0.5f});
    rect->anchorMax({0.5f, 0.5f});
    rect->anchoredPosition({x, 0});
  }
  // One template serves contract, equipment and card slots; these two values, set after
  // instantiation, are what tells the slots apart.
  slot->Type = type;
  slot->SlotId = slotId;
  return slot;
}

// A vertical scroll view over `rect` whose content grows with its rows.
engine::ScrollRect* VerticalList(engine::RectTransform* rect, engine::RectTransform** content, float spacing) {
  // The picture is invisible but takes raycasts, so a drag that starts in a gap between rows still
  // reaches the scroll view.
  Picture(rect, engine::Color::Clear())->raycastTarget(true);
  rect->gameObject().AddComponent<engine::RectMask2D>();
  auto* scroll = rect->gameObject().AddComponent<engine::ScrollRect>();
  scroll->horizontal(false);
  engine::RectTransform* list = engine::RectTransform::Create("Content", &rect->gameObject());
  // Anchors and pivot at the top edge make the list grow downwards, so the first row stays in
  // place when rows are added. The anchors span the full width, hence a width delta of 0.
  list->anchorMin({0, 1});
  list->anchorMax({1, 1});
  list->pivot({0.5f, 1});
  list->sizeDelta({0, 0});
  list->anchoredPosition({0, 0});
  auto* layout = list->gameObject().AddComponent<engine::VerticalLayoutGroup>();
  layout->spacing(spacing);
  layout->childAlignment(engine::TextAnchor::UpperCenter);
  // The group only positions the rows and leaves their sizes alone, so a row must bring its own
  // width and height, as BuildSkillRow does with its sizeDelta.
  layout->childControlWidth(false);
  layout->childControlHeight(false);
  layout->childForceExpandWidth(false);
  layout->childForceExpandHeight(false);
  // The height follows the rows and with it the scroll range: three rows of 50 with a spacing of 4
  // give 3 * 50 + 2 * 4 = 158.
  list->gameObject().AddComponent<engine::ContentSizeFitter>()->verticalFit(
      engine::ContentSizeFitter::FitMode::PreferredSize);
  scroll->content(list);
  *content = list;
  return scroll;
}

// Fills the captain fields of the card. The block is left hidden, as are its points mark and its
// face and swap buttons, so the view has to switch on whatever applies to the player.
void BuildCaptainBlock(engine::GameObject& body, PlayerCardView& card) {
  engine::GameObject* captain = Block(body, "CaptainInfo", {0.5f, 1}, {0, -110}, S::CaptainBlockSize, S::BlockColor);
  card._captainInfo = engine::Handle<engine::GameObject>(captain);
  card._captainLevel = Line(*captain, "CaptainLevel", {0, 1}, {70, -35}, {100, 50}, S::FontSize + 8);
  card.captainLevel = Line(*captain, "CaptainLevelText", {0, 1}, {70, -80}, {120, 36}, S::SmallFontSize);
  card._captainPower = Line(*captain, "CaptainPower", {1, 1}, {-130, -35}, {220, 44});
  // Bar and experience text share this holder, so one SetActive on _captainProgressGo shows or
  // hides both.
  engine::GameObject& progress = Place(*captain, "Progress", {0.5f, 1}, {40, -90}, {S::BarSize.x, 70})->gameObject();
  card._captainProgressGo = engine::Handle<engine::GameObject>(&progress);
  engine::RectTransform* bar = Place(progress, "Bar", {0.5f, 0}, {0, S::BarSize.y / 2}, S::BarSize);
  Picture(bar, S::BarBackColor);
  engine::Image* fill = Picture(Fill(bar->gameObject(), "Fill"), S::BarColor);
  // The fill amount takes effect only with the Filled type. It runs from 0 to 1, the same range
  // that CardRules::CaptainProgress::Fraction returns.
  fill->type(engine::Image::Type::Filled);
  fill->fillMethod(engine::Image::FillMethod::Horizontal);
  fill->fillAmount(0);
  card._captainExpProgressBar = fill;
  engine::RectTransform* gloss = engine::RectTransform::Create("Gloss", &bar->gameObject());
  // The gloss hangs on the left edge of the bar with its pivot on that side, so a new width
  // extends it to the right. Both horizontal anchors are equal, which makes sizeDelta.x the width
  // itself; it starts at 0, and CardRules::GlossWidth computes the value for a given progress.
  gloss->anchorMin({0, 0});
  gloss->anchorMax({0, 1});
  gloss->pivot({0, 0.5f});
  gloss->anchoredPosition({S::BarInset / 2, 0});
  // The vertical anchors are apart, so this y is a difference from the bar's height: an inset of 4
  // makes the gloss 2 units lower than the bar.
  gloss->sizeDelta({0, -S::BarInset / 2});
  Picture(gloss, S::GlossColor);
  card._captainExpProgressBarGloss = gloss;
  card._captainExp = Line(progress, "CaptainExp", {0.5f, 1}, {0, -16}, {S::BarSize.x, 34}, S::SmallFontSize);
  card._captainLocPtsAvailable = Line(*captain, "PointsAvailable", {0, 0}, {200, 30}, {360, 36}, S::SmallFontSize);
  card._captainLocPtsDistributed = Line(*captain, "PointsDistributed", {0.5f, 0}, {130, 30}, {360, 36}, S::SmallFontSize);
  card._captainPointsNotif = Mark(*captain, "PointsNotif", {0, 0}, S::NotifSize, S::MarkColor);
  // Mark takes an anchor but no offset, so the mark is moved in from the corner afterwards.
  engine::RectTransform::Of(card._captainPointsNotif.Get())->anchoredPosition({30, 30});
  card._captainPointsNotif->SetActive(false);
  // The two buttons stand side by side with a gap of 10: at a width of 200 their positions are
  // -330 and -120, which is 210 apart. Changing one offset means changing the other.
  card._captainFaceBtn = Button(*captain, "CaptainFaceButton", {1, 0}, {-S::ButtonSize.x * 1.5f - 30, 40},
                                {S::ButtonSize.x, 56}, S::ButtonColor, Localized("team.card.captain.face"));
  card._captainSwapBtn = Button(*captain, "CaptainSwapButton", {1, 0}, {-S::ButtonSize.x / 2 - 20, 40},
                                {S::ButtonSize.x, 56}, S::ButtonColor, Localized("team.card.captain.swap"));
  card._captainFaceBtn->gameObject().SetActive(false);
  card._captainSwapBtn->gameObject().SetActive(false);
  captain->SetActive(false);
  // Takes the same place and size as the captain block. It stays active while that one is hidden,
  // so a fresh card shows the non-captain state; the view must switch the two together.
  engine::GameObject* other = Block(body, "NonCaptainInfo", {0.5f, 1}, {0, -110}, S::CaptainBlockSize, S::BlockColor);
  card._nonCaptainInfo = engine::Handle<engine::GameObject>(other);
}

void BuildCardsPage(engine::GameObject& body, PlayerCardView& card) {
  engine::RectTransform* page = Place(body, "CardsPage", {0.5f, 1}, {0, -330}, {S::CardSize.x - 40, 200});
  card.objectPageCardsPlayers = engine::Handle<engine::GameObject>(&page->gameObject());
  card._equipTypeTitle = Line(page->gameObject(), "EquipType", {0.5f, 1}, {0, -22});
  engine::RectTransform* strip = Place(page->gameObject(), "SlotsScroll", {0.5f, 0}, {0, 70}, {S::CardSize.x - 40, 130});
  // As in VerticalList, the clear picture lets drags between the slots reach the scroll view,
  // which here moves sideways only.
  Picture(strip, engine::Color::Clear())->raycastTarget(true);
  auto* scroll = strip->gameObject().AddComponent<engine::ScrollRect>();
  scroll->vertical(false);
  engine::RectTransform* slots = Place(strip->gameObject(), "Slots", {0.5f, 0.5f}, {0, 0}, {900, 120});
  scroll->content(slots);
  card.scrollCardsInPopup = scroll;
  card._slotsContainer = engine::Handle<engine::GameObject>(&slots->gameObject());
  engine::GameObject& row = slots->gameObject();
  // Slots are spaced by SlotStep around the middle of the row. With a step of 110 the contract
  // slot is at -330, equipment at -220, talent at -110, and the card slots follow from 0 to the
  // right.
  card._consumablesContractSlot = SlotAt(row, -3 * S::SlotStep, Type::Contract, 0);
  card._consumablesEquipmentSlot = SlotAt(row, -2 * S::SlotStep, Type::Equipment, 0);
  // The talent slot shares Type::Card with the ordinary card slots. Its id is CardSlots, one past
  // their range of 0 to CardSlots - 1, so the ids stay distinct; a change of that constant moves
  // it along.
  card._consumablesTalentSlot = SlotAt(row, -S::SlotStep, Type::Card, S::CardSlots);
  for (int i = 0; i < S::CardSlots; ++i) {
    // An empty handle is pushed too, so the index in the vector stays equal to the slot id even
    // when a slot could not be made.
    card._consumablesCardSlots.push_back(SlotAt(row, static_cast<float>(i) * S::SlotStep, Type::Card, i));
  }
}

// Builds the page for players: the swipe area with the renderer and the main values above, and
// below it a scrolling body with tabs, captain block, slots and skills.
void BuildPlayerBlock(engine::GameObject& root, PlayerCardView& card) {
  engine::RectTransform* block = Fill(root, "PlayerPage");
  card._playerPage = engine::Handle<engine::GameObject>(&block->gameObject());
  engine::GameObject& page = block->gameObject();
  // Shared by the side previews, the swipe area and the step buttons, so they stay on one line. An
  // area 400 high gives -200 - 40 = -240.
  const float areaY = -S::SwipeAreaSize.y / 2 - 40;
  card._swipePlayers = engine::Handle<SwipePlayers>(nullptr);
  engine::GameObject* left = Block(page, "LeftPreview", {0, 1}, {60, areaY}, {100, S::SwipeAreaSize.y - 60}, S::PreviewColor);
  engine::GameObject* right = Block(page, "RightPreview", {1, 1}, {-60, areaY}, {100, S::SwipeAreaSize.y - 60}, S::PreviewColor);
  engine::RectTransform* area = Place(page, "SwipeArea", {0.5f, 1}, {0, areaY}, S::SwipeAreaSize);
  // The swipe area needs a raycast target of its own, or drags across its empty parts would not
  // arrive at SwipePlayers.
  Picture(area, S::BlockColor)->raycastTarget(true);
  auto* swipe = area->gameObject().AddComponent<SwipePlayers>();
  swipe->_leftGo = engine::Handle<engine::GameObject>(left);
  swipe->_rightGo = engine::Handle<engine::GameObject>(right);
  card._swipePlayers = engine::Handle<SwipePlayers>(swipe);
  engine::Handle<Renderers::PlayerRenderer> renderer = engine::Resources::Instantiate<Renderers::PlayerRenderer>(
      TeamRenderersStyle::PlayerRendererTemplate, &area->gameObject());
  if (renderer) {
    if (auto* rect = engine::RectTransform::Of(&renderer->gameObject())) {
      // Placed from the left edge of the area. localScale enlarges the card without changing its
      // rect, so half of the scaled width is used: 200 wide at scale 1.5 gives 150 + 20 = 170.
      rect->anchorMin({0, 0.5f});
      rect->anchorMax({0, 0.5f});
      rect->anchoredPosition({TeamRenderersStyle::CardSize.x * S::RendererScale / 2 + 20, 0});
    }
    renderer->gameObject().localScale({S::RendererScale, S::RendererScale, 1});
  }
  // Stored even when empty; the rest of the page is built without the renderer, and users of the
  // field must test it.
  card._playerInfoRenderer = renderer;
  // The column right of the card: the value labels are centred on it, and the two buttons below
  // stand 120 to either side, at 40 and 280 from the middle of the area.
  const float x = 160;
  card._playerInfoFootbalPower = Line(area->gameObject(), "FootballPower", {0.5f, 1}, {x, -60});
  card._playerInfoMediaPower = Line(area->gameObject(), "MediaPower", {0.5f, 1}, {x, -120});
  engine::GameObject& courage = Place(area->gameObject(), "CourageHolder", {0.5f, 1}, {x, -180}, S::LineSize)->gameObject();
  card._playerInfoCourage = Text(Fill(courage, "Courage"), S::FontSize, engine::TextAnchor::MiddleCenter);
  card._studyPlatinum = Button(area->gameObject(), "StudyButton", {0.5f, 0}, {x - 120, 60}, S::ButtonSize, S::StudyColor,
                               Localized("team.card.study"));
  card._upgradesExcellence = Button(area->gameObject(), "ExcellenceButton", {0.5f, 0}, {x + 120, 60}, S::ButtonSize,
                                    S::ExcellenceColor, Localized("team.card.excellence"));
  // These buttons have the same positions as the previews but are created later, so they come
  // after them in the sibling order and lie on top.
  card._prevButton = Button(page, "PrevButton", {0, 1}, {60, areaY}, S::StepButtonSize, S::ButtonColor, "<");
  card._nextButton = Button(page, "NextButton", {1, 1}, {-60, areaY}, S::StepButtonSize, S::ButtonColor, ">");

  engine::RectTransform* bodyRect = Fill(page, "Body");
  // Fill stretches the body over the whole page, and this pulls its top edge down below the swipe
  // area: with an area 400 high the body begins 460 under the top of the page.
  bodyRect->offsetMax({0, -S::SwipeAreaSize.y - 60});
  Picture(bodyRect, engine::Color::Clear())->raycastTarget(true);
  bodyRect->gameObject().AddComponent<engine::RectMask2D>();
  auto* scroll = bodyRect->gameObject().AddComponent<engine::ScrollRect>();
  scroll->horizontal(false);
  engine::RectTransform* content = engine::RectTransform::Create("Content", &bodyRect->gameObject());
  content->anchorMin({0, 1});
  content->anchorMax({1, 1});
  content->pivot({0.5f, 1});
  // The blocks in this content are placed by hand and no layout group measures them, so the height
  // is fixed. A block added further down, or a taller one, needs a larger value here or scrolling
  // will not reach it.
  content->sizeDelta({0, 1200});
  content->anchoredPosition({0, 0});
  scroll->content(content);
  card.scrollCards = scroll;
  engine::GameObject& body = content->gameObject();
  card._cardsPageButton = Button(body, "CardsTab", {0.5f, 1}, {-S::ButtonSize.x / 2 - 10, -40}, S::ButtonSize,
                                 S::ButtonColor, Localized("team.card.tab.cards"));
  // The field is called _returnToPlayersButton, but the button is the skills tab and carries that
  // caption.
  card._returnToPlayersButton = Button(body, "SkillsTab", {0.5f, 1}, {S::ButtonSize.x / 2 + 10, -40}, S::ButtonSize,
                                       S::ButtonColor, Localized("team.card.tab.skills"));
  BuildCaptainBlock(body, card);
  BuildCardsPage(body, card);
  card._otlWarn1 = engine::Handle<engine::GameObject>(Mark(body, "OtlWarn1", {0, 1}, S::NotifSize, S::MarkColor));
  card._otlWarn2 = engine::Handle<engine::GameObject>(Mark(body, "OtlWarn2", {1, 1}, S::NotifSize, S::MarkColor));
  engine::RectTransform* skills = Place(body, "Skills", {0.5f, 1}, {0, -860}, {S::CardSize.x - 40, 620});
  engine::RectTransform* list = nullptr;
  // VerticalList hands back two things: the scroll view as its result and the row container
  // through list.
  card._skillsScroll = VerticalList(skills, &list, 4);
  card._skillsContent = list;
  // The list starts without rows. The card receives the template name instead, so that rows can be
  // instantiated under _skillsContent to match the number of skills.
  card._skillRowTemplate = std::string(S::SkillRowTemplate);
}

// Builds the page for staff, which fills the same root as the player page. It has a fixed number
// of skill rows and no scroll view.
void BuildStaffBlock(engine::GameObject& root, PlayerCardView& card) {
  engine::RectTransform* block = Fill(root, "StaffPage");
  card._staffSkillPage = engine::Handle<engine::GameObject>(&block->gameObject());
  engine::GameObject& page = block->gameObject();
  engine::Handle<Renderers::PlayerRenderer> renderer = engine::Resources::Instantiate<Renderers::PlayerRenderer>(
      TeamRenderersStyle::PlayerRendererTemplate, &page);
  if (renderer) {
    if (auto* rect = engine::RectTransform::Of(&renderer->gameObject())) {
      rect->anchorMin({0.5f, 1});
      rect->anchorMax({0.5f, 1});
      rect->anchoredPosition({0, -TeamRenderersStyle::CardSize.y * S::RendererScale / 2 - 40});
    }
    renderer->gameObject().localScale({S::RendererScale, S::RendererScale, 1});
  }
  card._staffRenderer = renderer;
  // Starts 40 below the renderer's lower edge. A card 300 high at scale 1.5 is 450 high on screen,
  // has its middle at -265 and ends at -490, so top is -530.
  const float top = -TeamRenderersStyle::CardSize.y * S::RendererScale - 80;
  card._staffMediaPower = Line(page, "StaffMediaPower", {0.5f, 1}, {0, top});
  card._staffFullName = Line(page, "StaffFullName", {0.5f, 1}, {0, top - 50});
  for (int i = 0; i < S::StaffRows; ++i) {
    engine::Handle<Renderers::SimpleSkillItemRenderer> row =
        engine::Resources::Instantiate<Renderers::SimpleSkillItemRenderer>(S::SkillRowTemplate, &page);
    // The row handle is tested before its rect is asked for, since instantiation may give nothing.
    if (auto* rect = row ? engine::RectTransform::Of(&row->gameObject()) : nullptr) {
      rect->anchorMin({0.5f, 1});
      rect->anchorMax({0.5f, 1});
      // With rows 50 high and top at -530, the first row is at -650 and the second at -706.
      rect->anchoredPosition({0, top - 120 - static_cast<float>(i) * (S::SkillRowSize.y + 6)});
    }
    // Empty handles are kept as well, so _staffSkills has StaffRows entries and its indices match
    // the positions on the page.
    card._staffSkills.push_back(row);
  }
  // Both pages cover the root, so one has to be off; a new card starts with the player page.
  block->gameObject().SetActive(false);
}

// The full-screen shade and the panel "Popup" in its middle; returns the panel.
engine::GameObject& PopupFrame(engine::GameObject& root) {
  // The rect must exist before the picture and the panel, which are both laid out on it.
  root.AddComponent<engine::RectTransform>()->Stretch();
  // The shade takes raycasts over the full screen, which keeps presses beside the panel from
  // reaching what lies underneath.
  Picture(engine::RectTransform::Of(&root), S::ShadeColor)->raycastTarget(true);
  engine::RectTransform* panel = Place(root, "Popup", {0.5f, 0.5f}, {0, 0}, S::PopupPanelSize);
  Picture(panel, S::PanelColor)->raycastTarget(true);
  auto* animation = root.AddComponent<Popups::AnimatedPopup>();
  // The popup object is destroyed once it has been hidden, so code that outlives it must hold a
  // Handle and not a raw pointer; OpenTakeFans does so in its callback.
  animation->destroyAfterHide = true;
  animation->panel = panel;
  return panel->gameObject();
}

UI::Components::TextIconControl* Counter(engine::GameObject& parent, std::string name, engine::Vector2 position) {
  engine::RectTransform* rect = Place(parent, std::move(name), {0.5f, 0.5f}, position, S::LineSize);
  auto* control = rect->gameObject().AddComponent<UI::Components::TextIconControl>();
  control->_label = Text(Fill(rect->gameObject(), "Label"), S::FontSize, engine::TextAnchor::MiddleCenter);
  return control;
}

// Creates a tappable field whose text label fills it. The picture is the raycast target, so a
// press anywhere on the field counts and not just one on the letters.
engine::InputField* Input(engine::GameObject& parent, std::string name, engine::Vector2 position,
                          engine::InputField::ContentType type) {
  engine::RectTransform* rect = Place(parent, std::move(name), {0.5f, 0.5f}, position, S::FieldSize);
  Picture(rect, S::FieldColor)->raycastTarget(true);
  auto* field = rect->gameObject().AddComponent<engine::InputField>();
  field->textComponent(Text(Fill(rect->gameObject(), "Text"), S::FontSize, engine::TextAnchor::MiddleCenter));
  field->contentType(type);
  return field;
}

void YesNo(Popups::BasePopupControls& controls, engine::GameObject& panel) {
  // Puts the buttons on either side of the middle with a gap of 40: a width of 200 gives positions
  // of -120 and 120.
  const float x = S::ButtonSize.x / 2 + 20;
  controls.yesButton = Button(panel, "YesButton", {0.5f, 0}, {-x, 60}, S::ButtonSize, S::YesColor,
                              Localized("game.common.ok"));
  controls.noButton = Button(panel, "NoButton", {0.5f, 0}, {x, 60}, S::ButtonSize, S::NoColor,
                             Localized("game.common.closebutton"));
}

// Nothing in the client opens the fans popup and no request takes fans for
// gold: the opener shows it over the team controller and logs the choice.
void OpenTakeFans(const OpenScreenRegistry::Done& done) {
  Popups::PopupsManager* popups = Popups::PopupsManager::Instance();
  Popups::IPopup* popup = popups != nullptr ? popups->AddPopup(PopupType::TakeFansPopup) : nullptr;
  // dynamic_cast turns a null pointer into null, so the one test below covers a missing manager, a
  // popup that was not added and a popup of another type.
  auto* fans = dynamic_cast<Popups::TakeFansPopup*>(popup);
  if (fans == nullptr) {
    done("the fans popup did not open");
    return;
  }
  Controllers::IGameRoot* root = GameRoot::Instance();
  // Without a game root the controller is passed as null, and the popup is opened all the same.
  fans->InjectController(root != nullptr ? root->GetController<Controllers::TeamController>() : nullptr);
  // The callback may run after the popup is gone, so it captures a handle and tests it before
  // reading the counts.
  engine::Handle<Popups::TakeFansPopup> handle(fans);
  fans->SetCallbacks([handle] {
    if (handle) {
      engine::Log::Info("TakeFansPopup: {} fans for {} gold; no request takes fans", handle->FansCount(),
                        handle->GoldPrice());
    }
  });
  // Each path calls done exactly once: with a message on failure, with an empty value on success.
  done({});
}

// Shows the name and number popup for the given player. It returns an empty string on success and
// otherwise the reason, whereas OpenTakeFans reports through its done callback.
std::string OpenSettingsPlayer(const JQW::Application::Managers::DTOs::PlayerDto& player) {
  Popups::PopupsManager* popups = Popups::PopupsManager::Instance();
  Popups::IPopup* popup = popups != nullptr ? popups->AddPopup(PopupType::SettingsPlayerPopup, false) : nullptr;
  if (popup == nullptr) return "the name and number popup did not open";
  // The record is a copy with shared ownership, so the model does not depend on how long the
  // caller's player lives.
  auto record = std::make_shared<JQW::Application::Managers::DTOs::PlayerDto>(player);
  popup->SetData(std::make_shared<Models::EPS::PlayerTeamModel>(std::move(record)));
  return {};
}

}  // namespace

void CardTemplates::BuildPowerToast(engine::GameObject& root) {
  root.AddComponent<engine::RectTransform>()->sizeDelta(S::ToastSize);
  auto* toast = root.AddComponent<Renderers::PowerToast>();
  engine::RectTransform* body = Fill(root, "Toast");
  Picture(body, S::ToastBackColor);
  // _go, _group and _rect all refer to this one body object, so hiding, fading and moving act on
  // the picture and the value together, while the root stays as it is.
  toast->_go = engine::Handle<engine::GameObject>(&body->gameObject());
  toast->_group = body->gameObject().AddComponent<engine::CanvasGroup>();
  // The body starts fully transparent but active, so the toast is not seen before its alpha is
  // raised.
  toast->_group->alpha(0);
  toast->_rect = body;
  toast->_powerValue = Text(Fill(body->gameObject(), "Value"), S::ToastFontSize, engine::TextAnchor::MiddleCenter);
}

void CardTemplates::BuildTakeFansPopup(engine::GameObject& root) {
  auto* popup = root.AddComponent<Popups::TakeFansPopup>();
  engine::GameObject& panel = PopupFrame(root);
  auto& controls = popup->_basePopupControls;
  controls.title = Line(panel, "Title", {0.5f, 1}, {0, -60}, {S::PopupPanelSize.x - 60, 60});
  controls.title->text(Localized("team.fans.title"));
  // The first text-icon control is the price panel.
  controls.controls.emplace_back(Counter(panel, "GoldPrice", {0, 20}));
  // This counter is stored in a field of its own, while the price counter is found by its position
  // in the controls list; adding another control ahead of that one would shift it.
  popup->_fansCounter = Counter(panel, "FansCount", {0, 140});
  engine::RectTransform* rect = Place(panel, "FansSlider", {0.5f, 0.5f}, {0, 80}, S::SliderSize);
  Picture(rect, S::FieldColor)->raycastTarget(true);
  auto* slider = rect->gameObject().AddComponent<engine::Slider>();
  engine::RectTransform* handle = engine::RectTransform::Create("Handle", &rect->gameObject());
  // The handle is a square as high as the slider.
  handle->sizeDelta({S::SliderSize.y, S::SliderSize.y});
  Picture(handle, S::HandleColor);
  slider->handleRect(handle);
  popup->_fansSLider = slider;
  YesNo(controls, panel);
}

void CardTemplates::BuildSettingsPlayerPopup(engine::GameObject& root) {
  // The component is added before the frame, and its shared controls are then filled by reference,
  // just as in the fans popup.
  auto* popup = root.AddComponent<Popups::SettingsPlayerPopup>();
  engine::GameObject& panel = PopupFrame(root);
  auto& controls = popup->_basePopupControls;
  controls.title = Line(panel, "Title", {0.5f, 1}, {0, -60}, {S::PopupPanelSize.x - 60, 60});
  controls.title->text(Localized("team.settingsPlayer.title"));
  popup->inputName = Input(panel, "InputName", {0, 110}, engine::InputField::ContentType::Standard);
  popup->inputNumber = Input(panel, "InputNumber", {0, 20}, engine::InputField::ContentType::Standard);
  popup->cardsHockeyButton = Button(panel, "CardsButton", {0.5f, 0.5f}, {0, -80}, S::ButtonSize, S::ButtonColor,
                                    Localized("team.card.tab.cards"));
  YesNo(controls, panel);
}

void CardTemplates::BuildSkillRow(engine::GameObject& root) {
  root.AddComponent<engine::RectTransform>()->sizeDelta(S::SkillRowSize);
  // The size is given twice. The staff page places rows by hand and relies on sizeDelta, as does
  // the skills list, whose group does not control sizes; the preferred size serves a layout parent
  // that does.
  auto* element = root.AddComponent<engine::LayoutElement>();
  element->preferredWidth(S::SkillRowSize.x);
  element->preferredHeight(S::SkillRowSize.y);
  Picture(engine::RectTransform::Of(&root), S::BlockColor);
  auto* row = root.AddComponent<Renderers::SimpleSkillItemRenderer>();
  row->_title = Text(Place(root, "Title", {0, 0.5f}, {240, 0}, {440, 44}), S::SmallFontSize, engine::TextAnchor::MiddleLeft);
  row->_total = Text(Place(root, "Total", {1, 0.5f}, {-90, 0}, {160, 44}), S::SmallFontSize, engine::TextAnchor::MiddleCenter);
  row->_profSkill = engine::Handle<engine::GameObject>(Mark(root, "ProfSkill", {0, 0.5f}, S::NotifSize, S::ProfColor));
  engine::RectTransform::Of(row->_profSkill.Get())->anchoredPosition({20, 0});
  // Hidden in the template, so a row shows the mark only after it has been switched on for its
  // skill.
  row->_profSkill->SetActive(false);
}

void CardTemplates::BuildPlayerCard(engine::GameObject& root) {
  root.AddComponent<engine::RectTransform>()->Stretch();
  Picture(engine::RectTransform::Of(&root), S::PanelColor)->raycastTarget(true);
  // The view component comes first because both block builders write into its fields.
  auto* card = root.AddComponent<PlayerCardView>();
  BuildPlayerBlock(root, *card);
  BuildStaffBlock(root, *card);
  // Created after the two pages, so the close button lies above whichever of them is showing.
  card->_closeButton = Button(root, "CloseButton", {1, 1}, {-S::CornerButtonSize.x / 2 - 10, -S::CornerButtonSize.y / 2 - 10},
                              S::CornerButtonSize, S::CloseColor, "X");
}

void CardTemplates::Register() {
  // The name has to be the same constant that BuildStaffBlock instantiates and BuildPlayerBlock
  // hands to the card, or no rows appear.
  engine::Resources::RegisterTemplate(std::string(S::SkillRowTemplate), BuildSkillRow);
  engine::Resources::RegisterTemplate(std::string(S::PlayerCardTemplate), BuildPlayerCard);
  engine::Resources::RegisterTemplate(std::string(S::PowerToastTemplate), BuildPowerToast);
  Popups::RegisterPopupTemplate(PopupType::TakeFansPopup, BuildTakeFansPopup);
  Popups::RegisterPopupTemplate(PopupType::SettingsPlayerPopup, BuildSettingsPlayerPopup);
  // The fans popup needs no data and gets a plain opener. The settings popup shows a player, so it
  // is registered with a fixture that supplies the PlayerDto for OpenSettingsPlayer.
  OpenScreenRegistry::Register(ScreenName::Popup(PopupType::TakeFansPopup), OpenTakeFans);
  OpenScreenRegistry::RegisterWithFixture<JQW::Application::Managers::DTOs::PlayerDto>(
      ScreenName::Popup(PopupType::SettingsPlayerPopup), std::string(S::SettingsPlayerFixture), OpenSettingsPlayer);
}

}  // namespace Tamvire::Game::Views

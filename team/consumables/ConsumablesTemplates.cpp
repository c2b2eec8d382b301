/*
 * Builds the consumables interface in code: the item picker, the player card's slots, the
 * collection's consumables tab and the destroy popup with an upgrade button. Mount stores what it
 * creates in the page's own members, which is how the page reaches the widgets later. Slots the
 * card already has are adopted and extended, and otherwise built; the tab container must exist
 * before its two modes are built into it. Register is separate: it ties the popup type to its
 * builder and to an opener that fills the popup from a club's data.
 */
#include "team/consumables/ConsumablesTemplates.h"

#include <memory>
#include <string>

#include "data/records/CardDto.h"
#include "data/records/ConsumableItemView.h"
#include "data/records/TeamDto.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RecyclingListView.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "shell/popups/IPopup.h"
#include "shell/popups/PopupTemplates.h"
#include "shell/popups/PopupsManager.h"
#include "shell/scenes/OpenScreenRegistry.h"
#include "team/cards/PlayerCardView.h"
#include "team/consumables/ConsumablesStyle.h"
#include "team/consumables/OpenUpgradeConsumablesPopup.h"
#include "team/popups/TeamPopupTemplates.h"
#include "team/renderers/ConsumablesItemRenderer.h"
#include "team/renderers/ConsumablesSlotRenderer.h"
#include "team/renderers/TeamRenderersStyle.h"
#include "team/renderers/TeamTemplateParts.h"
#include "team/views/EPSPage.h"
#include "toolkit/locale/LocaleManager.h"

namespace Tamvire::Game::Consumables {

namespace {

using S = ConsumablesStyle;
using Views::Pages::EPSPage;
using Views::Renderers::ConsumablesSlotRenderer;
using Views::Renderers::TeamRenderersStyle;
using namespace Views::Renderers::TemplateParts;

std::string Localized(std::string_view key) { return ZRTools::Localization::LocaleManager::Instance().GetText(key); }

engine::Label* Caption(engine::RectTransform* rect, std::string text) {
  engine::Label* label = Text(rect, S::FontSize, engine::TextAnchor::MiddleCenter);
  label->text(std::move(text));
  return label;
}

engine::Button* ButtonAt(engine::GameObject& parent, std::string name, engine::Vector2 anchor, engine::Vector2 position,
                         engine::Vector2 size, engine::Color color, std::string text) {
  engine::RectTransform* rect = Place(parent, std::move(name), anchor, position, size);
  engine::Button* button = TapArea(rect, color);
  Caption(Fill(rect->gameObject(), "Label"), std::move(text));
  return button;
}

engine::Dropdown* Chooser(engine::GameObject& parent, std::string name, engine::Vector2 anchor, engine::Vector2 position) {
  engine::RectTransform* rect = Place(parent, std::move(name), anchor, position, S::ChooserSize);
  auto* image = rect->gameObject().AddComponent<engine::Image>();
  image->color(S::ButtonColor);
  auto* dropdown = rect->gameObject().AddComponent<engine::Dropdown>();
  dropdown->targetGraphic(image);
  dropdown->captionText(Caption(Fill(rect->gameObject(), "Label"), {}));
  return dropdown;
}

// The background and mark are created before the Toggle because it is handed both. `label`, when
// not null, receives the caption, so a caller can keep it.
engine::Toggle* ToggleAt(engine::GameObject& parent, std::string name, engine::Vector2 position, engine::ToggleGroup* group,
                         std::string_view key, engine::Label** label = nullptr) {
  engine::RectTransform* rect = Place(parent, std::move(name), {0.5f, 1}, position, S::ToggleSize);
  engine::Image* background = Picture(rect, S::ButtonColor);
  background->raycastTarget(true);
  engine::GameObject* mark = Mark(rect->gameObject(), "Selected", {0.5f, 0}, {S::ToggleSize.x, 8}, S::MarkColor);
  engine::Label* text = Caption(Fill(rect->gameObject(), "Label"), Localized(key));
  if (label != nullptr) *label = text;
  auto* toggle = rect->gameObject().AddComponent<engine::Toggle>();
  toggle->targetGraphic(background);
  toggle->graphic(mark->GetComponent<engine::Image>());
  toggle->group(group);
  return toggle;
}

// A vertical list under `parent` whose rows are consumable rows, below `top`.
engine::RecyclingListView* ItemList(engine::GameObject& parent, std::string name, float top, float bottom) {
  engine::RectTransform* view = Fill(parent, std::move(name));
  // The upper offset is negative as it is measured from the parent's top right corner: `top` 200
  // leaves 200 free above the list, and both sides keep a margin of 20.
  view->offsetMax({-20, -top});
  view->offsetMin({20, bottom});
  Picture(view, S::ListColor)->raycastTarget(true);
  auto* scroll = view->gameObject().AddComponent<engine::ScrollRect>();
  scroll->horizontal(false);
  engine::RectTransform* content = engine::RectTransform::Create("Content", &view->gameObject());
  // Content is pinned to the top edge at full width with its pivot on top, so a growing height
  // extends downwards and the first row stays at the top.
  content->anchorMin({0, 1});
  content->anchorMax({1, 1});
  content->pivot({0.5f, 1});
  content->sizeDelta({0, 0});
  content->anchoredPosition({0, 0});
  scroll->content(content);
  auto* list = view->gameObject().AddComponent<engine::RecyclingListView>();
  list->rowTemplate(engine::Template(std::string(TeamRenderersStyle::ConsumablesItemTemplate)));
  list->rowHeight(S::RowHeight);
  list->spacing(6);
  return list;
}

// Starts hidden; the object is returned so that the caller can keep it and show it later.
engine::GameObject* Note(engine::GameObject& parent, std::string name, std::string_view key) {
  engine::RectTransform* rect = Place(parent, std::move(name), {0.5f, 0.5f}, {0, 0}, {800, 60});
  Caption(rect, Localized(key));
  rect->gameObject().SetActive(false);
  return &rect->gameObject();
}

void BuildPicker(engine::GameObject& root, EPSPage& page) {
  // The shade covers the whole root and takes raycasts, so taps beside the panel do not reach the
  // page underneath. It is also the object the page keeps as the popup, since hiding it hides
  // everything inside.
  engine::RectTransform* shade = Fill(root, "SelectConsumablePopup");
  Picture(shade, S::ShadeColor)->raycastTarget(true);
  page._selectConsumablePopup = engine::Handle<engine::GameObject>(&shade->gameObject());
  engine::RectTransform* panel = Place(shade->gameObject(), "Panel", {0.5f, 0.5f}, {0, 0}, S::PickerPanelSize);
  Picture(panel, S::PanelColor)->raycastTarget(true);
  engine::GameObject& body = panel->gameObject();
  page._consumablesTitle = Caption(Place(body, "Title", {0.5f, 1}, {0, -50}, {700, 60}), {});
  engine::Button* close = ButtonAt(body, "CloseButton", {1, 1}, {-50, -50}, {70, 70}, S::CloseColor, "X");
  // The listener holds a handle and tests it, so a tap after the page is gone does nothing.
  engine::Handle<EPSPage> owner(&page);
  close->onClick().AddListener([owner] {
    if (owner) owner->HideConsumablePicker();
  });
  // Each chooser is 380 wide, so centres at -210 and 210 leave a gap of 40 between them.
  page._ddConsumablesRarity = Chooser(body, "RarityFilter", {0.5f, 1}, {-S::ChooserSize.x / 2 - 20, -150});
  page._ddConsumablesSkills = Chooser(body, "SkillsFilter", {0.5f, 1}, {S::ChooserSize.x / 2 + 20, -150});
  page._consumablesList = ItemList(body, "List", S::ListTop - 60, 20);
  page._noConsumables = engine::Handle<engine::GameObject>(Note(body, "NoConsumables", S::EmptyPickerKey));
  shade->gameObject().SetActive(false);
}

engine::Handle<ConsumablesSlotRenderer> SlotAt(engine::GameObject& parent, engine::Vector2 position,
                                               Models::EPS::ConsumablesType type, int slotId) {
  // A failed instantiation gives back the empty handle, and callers store it as it is, so slots
  // later in the row keep their index.
  auto slot = engine::Resources::Instantiate<ConsumablesSlotRenderer>(TeamRenderersStyle::ConsumablesSlotTemplate, &parent);
  if (!slot) return slot;
  slot->Type = type;
  slot->SlotId = slotId;
  auto* rect = engine::RectTransform::Of(&slot->gameObject());
  rect->anchorMin({0.5f, 1});
  rect->anchorMax({0.5f, 1});
  rect->anchoredPosition(position);
  return slot;
}

// The card's consumable slots: contract, equipment and talent in the first
// row, the card slots (ten, of which a player who is not the captain shows
// four) in the two rows below.
void BuildCardSlots(engine::GameObject& card, EPSPage& page) {
  using Type = Models::EPS::ConsumablesType;
  engine::RectTransform* strip = Fill(card, "ConsumableSlots");
  engine::GameObject& slots = strip->gameObject();
  const float y = -S::SlotsY;
  // The contract slot gets a wrapper of its own, so the page can show or hide it as one object.
  // The slot hangs from the wrapper's top centre, and -50 brings it to the middle of the 100 high
  // box.
  engine::RectTransform* contractGo = Place(slots, "ContractSlot", {0.5f, 1}, {-S::SlotStep * 2, y}, {100, 100});
  page._consumablesContractSlotGo = engine::Handle<engine::GameObject>(&contractGo->gameObject());
  page._consumablesContractSlot = SlotAt(contractGo->gameObject(), {0, -50}, Type::Contract, 0);
  page._consumablesEquipmentSlot = SlotAt(slots, {-S::SlotStep, y}, Type::Equipment, 0);
  page._consumablesTalentSlot = SlotAt(slots, {0, y}, Type::Talent, 0);
  page._consumablesTalentSlotCaptain = SlotAt(slots, {S::SlotStep, y}, Type::Talent, 0);
  for (int i = 0; i < 10; ++i) {
    // Ten slots fall into two rows of five, centred on x = 0. For i = 7 the column is 7 % 5 = 2,
    // so x = 0, and the row factor is 1 + 7 / 5 = 2, so y = -260 - 2 * 105 = -470.
    const float x = (static_cast<float>(i % 5) - 2) * S::SlotStep;
    const float row = y - S::SlotStep * static_cast<float>(1 + i / 5);
    page._consumablesCardSlots.push_back(SlotAt(slots, {x, row}, Type::Card, i));
  }
}

// The card's own slots become the page's. Its talent slot is filled from the
// talent picker, and a captain can open ten card slots, so the row goes on
// with the card slots the layout stops short of.
bool AdoptCardSlots(EPSPage& page) {
  using Type = Models::EPS::ConsumablesType;
  // Returns false when the card brings no card slots, which is Mount's sign to build them. Once
  // slots are adopted the result is true, even if the row cannot be extended.
  Views::PlayerCardView* card = page._playerCard.Get();
  if (card == nullptr || card->_consumablesCardSlots.empty()) return false;
  page._consumablesEquipmentSlot = card->_consumablesEquipmentSlot;
  page._consumablesCardSlots = card->_consumablesCardSlots;
  page._consumablesTalentSlot = card->_consumablesTalentSlot;
  page._consumablesContractSlot = card->_consumablesContractSlot;
  if (page._consumablesContractSlot) {
    page._consumablesContractSlotGo = engine::Handle<engine::GameObject>(&page._consumablesContractSlot->gameObject());
  }
  if (page._consumablesTalentSlot) page._consumablesTalentSlot->Type = Type::Talent;
  engine::RectTransform* last = engine::RectTransform::Of(&page._consumablesCardSlots.back()->gameObject());
  engine::GameObject* row = page._consumablesCardSlots.back()->gameObject().parent();
  if (last == nullptr || row == nullptr) return true;
  const engine::Vector2 lastPosition = last->anchoredPosition();
  // The spacing is read off the last two slots, so new ones continue the card's own layout: x 100
  // and 205 give a step of 105. A single slot has no neighbour to measure against and takes
  // SlotStep.
  const float step = page._consumablesCardSlots.size() > 1
                         ? lastPosition.x - engine::RectTransform::Of(&page._consumablesCardSlots[page._consumablesCardSlots.size() - 2]->gameObject())->anchoredPosition().x
                         : S::SlotStep;
  int added = 0;
  // Continues from the slots already there up to index 9: four adopted slots get six more, with
  // SlotId 4 to 9. Nothing is added when the row has ten or more.
  for (int i = static_cast<int>(page._consumablesCardSlots.size()); i < S::CaptainCardSlots; ++i) {
    auto slot = engine::Resources::Instantiate<ConsumablesSlotRenderer>(TeamRenderersStyle::ConsumablesSlotTemplate, row);
    // Stops at the first failure, so `added` counts just the slots that exist and the row is
    // widened by no more than those take up.
    if (!slot) break;
    auto* rect = engine::RectTransform::Of(&slot->gameObject());
    rect->anchorMin(last->anchorMin());
    rect->anchorMax(last->anchorMax());
    // Incremented before use, so the first new slot lies one step past the last adopted one, not
    // on top of it.
    rect->anchoredPosition({lastPosition.x + step * static_cast<float>(++added), lastPosition.y});
    slot->Type = Type::Card;
    slot->SlotId = i;
    page._consumablesCardSlots.push_back(slot);
  }
  // The row grows to the right only, so the first slots stay where the card put them.
  if (auto* rowRect = engine::RectTransform::Of(row)) {
    // With a step of 105 and six added slots the row grows by 630. Its position moves right by
    // 315, which for a centred pivot keeps the left edge in place, and the slots then move left by
    // 315 to cancel that shift. With none added, all these values are 0.
    const float grown = step * static_cast<float>(added);
    const engine::Vector2 size = rowRect->sizeDelta();
    const engine::Vector2 position = rowRect->anchoredPosition();
    rowRect->sizeDelta({size.x + grown, size.y});
    rowRect->anchoredPosition({position.x + grown / 2, position.y});
    // The new slots are moved too, since they were placed relative to the row before it shifted.
    for (const auto& slot : page._consumablesCardSlots) {
      if (!slot) continue;
      auto* rect = engine::RectTransform::Of(&slot->gameObject());
      rect->anchoredPosition({rect->anchoredPosition().x - grown / 2, rect->anchoredPosition().y});
    }
    for (const auto* single : {&page._consumablesEquipmentSlot, &page._consumablesTalentSlot, &page._consumablesContractSlot}) {
      if (!*single) continue;
      auto* rect = engine::RectTransform::Of(&(*single)->gameObject());
      rect->anchoredPosition({rect->anchoredPosition().x - grown / 2, rect->anchoredPosition().y});
    }
  }
  return true;
}

void BuildSingleMode(engine::GameObject& tab, EPSPage& page) {
  engine::RectTransform* single = Fill(tab, "SingleMode");
  engine::GameObject& root = single->gameObject();
  page._goConsumablesSingle = engine::Handle<engine::GameObject>(&root);
  // Toggles are 240 wide and 20 apart, so the step is 260 and the three kinds sit at -260, 0 and
  // 260.
  const float step = S::ToggleSize.x + 20;
  auto* kinds = root.AddComponent<engine::ToggleGroup>();
  page._consToggleContracts = ToggleAt(root, "ContractsToggle", {-step, -50}, kinds, "consumables.contracts");
  page._consToggleCards = ToggleAt(root, "CardsToggle", {0, -50}, kinds, "consumables.cards");
  page._consToggleEquipment = ToggleAt(root, "EquipmentToggle", {step, -50}, kinds, "consumables.equipment");
  engine::RectTransform* filters = Fill(root, "FilterToggles");
  engine::GameObject& filterRoot = filters->gameObject();
  page._consFilterToggles = engine::Handle<engine::GameObject>(&filterRoot);
  // The filters have a group separate from the kinds, so choosing a filter leaves the chosen kind
  // alone.
  auto* group = filterRoot.AddComponent<engine::ToggleGroup>();
  engine::Label* fieldLabel = nullptr;
  engine::Label* gkLabel = nullptr;
  page._consToggleField = ToggleAt(filterRoot, "FieldToggle", {-step * 1.5f, -140}, group, "consumables.field", &fieldLabel);
  page._consToggleGk = ToggleAt(filterRoot, "GkToggle", {-step * 0.5f, -140}, group, "consumables.gk", &gkLabel);
  page._consTogglePhysForm = ToggleAt(filterRoot, "PhysFormToggle", {step * 0.5f, -140}, group, "consumables.physForm");
  page._consToggleTalent = ToggleAt(filterRoot, "TalentToggle", {step * 1.5f, -140}, group, "consumables.talent");
  page._consToggleFieldLoc = fieldLabel;
  page._consToggleGkLoc = gkLabel;
  // Cards and field skills are the starting choice. It is set without notifying, as the list below
  // is not built yet.
  page._consToggleCards->SetIsOnWithoutNotify(true);
  page._consToggleField->SetIsOnWithoutNotify(true);
  page._consSingleList = ItemList(root, "List", 200, 120);
  page._consEmptyList = engine::Handle<engine::GameObject>(Note(root, "EmptyList", S::EmptyListKey));
  page._consGotoManuMode = ButtonAt(root, "ManyModeButton", {0.5f, 0}, {0, 60}, S::ButtonSize, S::ButtonColor,
                                    Localized("consumables.manyMode"));
}

void BuildManyMode(engine::GameObject& tab, EPSPage& page) {
  engine::RectTransform* many = Fill(tab, "ManyMode");
  engine::GameObject& root = many->gameObject();
  page._goConsumablesMany = engine::Handle<engine::GameObject>(&root);
  engine::RectTransform* content = Fill(root, "Content");
  content->offsetMax({-20, -40});
  content->offsetMin({20, 200});
  auto* layout = content->gameObject().AddComponent<engine::VerticalLayoutGroup>();
  layout->spacing(6);
  layout->childControlWidth(false);
  layout->childControlHeight(false);
  layout->childForceExpandWidth(false);
  layout->childForceExpandHeight(false);
  page._consManyContent = engine::Handle<engine::GameObject>(&content->gameObject());
  page._consEmptyListMany = engine::Handle<engine::GameObject>(Note(root, "EmptyList", S::EmptyListKey));
  page._consSum = Caption(Place(root, "Sum", {0.5f, 0}, {-S::ButtonSize.x, 150}, S::ButtonSize), "0");
  page._consSell = ButtonAt(root, "SellButton", {0.5f, 0}, {S::ButtonSize.x, 150}, S::ButtonSize, S::MarkColor,
                            Localized("consumables.sell"));
  page._consGotoSingleMode = ButtonAt(root, "SingleModeButton", {0.5f, 0}, {0, 60}, S::ButtonSize, S::ButtonColor,
                                      Localized("consumables.singleMode"));
  // Single mode is left active and this one hidden, so the tab starts with just one of them
  // showing.
  root.SetActive(false);
}

// The collection's own tab bar shows the tab's container; a layout without a
// consumables tab gets a button on the collection that opens and closes it.
// The page gets its own container when the collection's layout gave none.
void EnsureTabContainer(EPSPage& page) {
  // Nothing to do when the layout supplies both container and tab. Otherwise the container is
  // created if it is the missing one, and the button is added in either case.
  if (page._consumablesTab && page._collectionTabConsumables) return;
  engine::GameObject* collection = nullptr;
  for (const auto& sub : page._subPages) {
    if (sub && sub->_navigationID == NavigationPageTypes::Collection) collection = &sub->gameObject();
  }
  // Without a collection there is no place for the tab, and Mount skips both modes if the page
  // still has no container.
  if (collection == nullptr) return;
  if (!page._consumablesTab) {
    engine::RectTransform* tab = Fill(*collection, "ConsumablesTab");
    tab->offsetMax({0, -S::TabTop});
    Picture(tab, S::PanelColor)->raycastTarget(true);
    page._consumablesTab = engine::Handle<engine::GameObject>(&tab->gameObject());
    tab->gameObject().SetActive(false);
  }
  engine::Button* open = ButtonAt(*collection, "ConsumablesTabButton", {1, 1}, {-S::ButtonSize.x / 2 - 20, -S::TabTop + 50},
                                  S::ButtonSize, S::ButtonColor, Localized("consumables.tab"));
  engine::Handle<EPSPage> owner(&page);
  open->onClick().AddListener([owner] {
    if (!owner || !owner->_consumablesTab) return;
    // Reads the state before changing it, so each tap flips the tab. ShowCollectionConsumables
    // runs on opening, after the tab is active, and not on closing.
    const bool show = !owner->_consumablesTab->activeSelf();
    owner->_consumablesTab->SetActive(show);
    if (show) owner->ShowCollectionConsumables(false);
  });
}

// The destroy confirmation of a card: a violet card of the club's own.
std::string OpenDestroyWithUpgrade(const JQW::Application::Managers::DTOs::TeamDto& club) {
  // An empty string means the popup opened; any other result is the reason it did not. The first
  // violet card is taken, and null entries are passed over. Violet suits this popup because
  // OffersUpgrade accepts it at each level and on each page.
  if (club.Cards) {
    for (const auto& card : *club.Cards) {
      if (!card || card->Rarity != JQW::Domain::Models::Enums::Rarity::Violet) continue;
      Popups::PopupsManager* popups = Popups::PopupsManager::Instance();
      Popups::IPopup* popup = popups != nullptr ? popups->AddPopup(PopupType::DestroyConsumablePopupWithUpgrade) : nullptr;
      if (popup == nullptr) return "the destroy popup did not open";
      auto item = std::make_shared<Network::Data::ConsumableItemView<JQW::Application::Managers::DTOs::CardDto>>(card);
      popup->SetTitle(EPSPage::DestroyTitleKey).HideButtons(false, false);
      if (auto* row = popup->PopupObject().GetComponentInChildren<Views::Renderers::ConsumablesItemRenderer>(true)) {
        row->SetModel(item, false);
      }
      if (auto* upgrade = popup->PopupObject().GetComponentInChildren<OpenUpgradeConsumablesPopup>(true)) {
        upgrade->SetData(item, false);
      }
      return {};
    }
  }
  return "the club has no violet card";
}

}  // namespace

// Extends the plain destroy popup: the button goes under the same parent as the item row, or on
// the root when the row or its parent is not found.
void ConsumablesTemplates::BuildDestroyConsumablePopupWithUpgrade(engine::GameObject& root) {
  Popups::TeamPopupTemplates::BuildDestroyConsumablePopup(root);
  engine::GameObject* body = &root;
  if (auto* row = root.GetComponentInChildren<Views::Renderers::ConsumablesItemRenderer>(true)) {
    if (engine::GameObject* parent = row->gameObject().parent()) body = parent;
  }
  engine::RectTransform* rect = Place(*body, "UpgradeButton", {0.5f, 1}, {0, -140}, S::ButtonSize);
  auto* upgrade = rect->gameObject().AddComponent<OpenUpgradeConsumablesPopup>();
  upgrade->_button = TapArea(rect, S::UpgradeColor);
  Caption(Fill(rect->gameObject(), "Label"), Localized(S::UpgradeKey));
}

// The opener registered second adds this same popup type, so it depends on the template registered
// first.
void ConsumablesTemplates::Register() {
  Popups::RegisterPopupTemplate(PopupType::DestroyConsumablePopupWithUpgrade, BuildDestroyConsumablePopupWithUpgrade);
  OpenScreenRegistry::RegisterWithFixture<JQW::Application::Managers::DTOs::TeamDto>(
      ScreenName::Popup(PopupType::DestroyConsumablePopupWithUpgrade), std::string(S::SaleFixture), OpenDestroyWithUpgrade);
}

// Call it once per page, as each call builds another picker. Slots are built here just when
// adoption fails, the page has none yet and a player card page exists to hold them.
void ConsumablesTemplates::Mount(engine::GameObject& root, EPSPage& page) {
  BuildPicker(root, page);
  if (!AdoptCardSlots(page) && page._consumablesCardSlots.empty() && page._playerCardPage) {
    BuildCardSlots(*page._playerCardPage, page);
  }
  // Runs ahead of the two modes because it may create the container they are built into.
  EnsureTabContainer(page);
  if (page._consumablesTab) {
    BuildSingleMode(*page._consumablesTab, page);
    BuildManyMode(*page._consumablesTab, page);
  }
}

}  // namespace Tamvire::Game::Consumables

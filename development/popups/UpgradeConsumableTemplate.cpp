/*
 * Builds the upgrade popup's object tree in code and stores the created widgets in the handles
 * that UpgradeConsumablePopup reads. Build goes from the shaded root to the panel, then the item's
 * figures, the kind tabs, the candidate list, the buttons and the level drop-down. Creation order
 * matters where widgets overlap, since later siblings are drawn over earlier ones. LevelRow is
 * handed to the drop-down as the builder of its rows.
 */
#include "development/popups/UpgradeConsumableTemplate.h"

#include <string>

#include "development/popups/DevelopmentWidgets.h"
#include "development/popups/UpgradeConsumablePopup.h"
#include "engine/core/Resources.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "shell/popups/AnimatedPopup.h"
#include "shell/popups/PopupStyle.h"
#include "team/renderers/TeamRenderersStyle.h"
#include "toolkit/widgets/LevelDropDownItem.h"

namespace Tamvire::Game::Popups {

namespace W = Views::DevelopmentWidgets;

namespace {

void LevelRow(engine::GameObject& row) {
  row.AddComponent<engine::RectTransform>()->sizeDelta({300, 70});
  auto* element = row.AddComponent<engine::LayoutElement>();
  element->preferredHeight(70);
  // With no flexible height, a row takes no share of spare space in the list and stays at its
  // preferred 70.
  element->flexibleHeight(0);
  auto* back = row.AddComponent<engine::Image>();
  back->color(W::SubPanelColor);
  // The background must catch the pointer, so that a press anywhere on the row hits it and not
  // just on the text.
  back->raycastTarget(true);
  auto* item = row.AddComponent<LevelDropDownItem>();
  item->_value = W::Text(row, "Value", {0.5f, 0.5f}, {280, 60}, {0, 0});
}

}  // namespace

void UpgradeConsumableTemplate::Build(engine::GameObject& root) {
  root.AddComponent<engine::RectTransform>()->Stretch();
  root.AddComponent<engine::Image>()->color(PopupStyle::ShadeColor);
  auto* popup = root.AddComponent<UpgradeConsumablePopup>();
  engine::RectTransform* panelRect = W::Place(root, "Popup", {0.5f, 0.5f}, {1000, 1750});
  panelRect->gameObject().AddComponent<engine::Image>()->color(W::PanelColor);
  engine::GameObject& panel = panelRect->gameObject();
  popup->_basePopupControls.title =
      W::Text(panel, "Title", {0.5f, 1}, {900, 80}, {0, -20}, "consUpgrade.title");

  engine::RectTransform* iconRect = W::Place(panel, "Icon", {0, 1}, {200, 200}, {40, -110});
  popup->_icon = engine::Resources::Instantiate<Views::Renderers::ConsumablesIconRenderer>(
      Views::Renderers::TeamRenderersStyle::ConsumablesIconTemplate, &iconRect->gameObject());
  popup->_nowText = W::Text(panel, "Now", {0, 1}, {640, 60}, {280, -120});
  popup->_afterText = W::Text(panel, "After", {0, 1}, {640, 60}, {280, -190});
  popup->_counterText = W::Text(panel, "Counter", {0, 1}, {300, 60}, {280, -260});

  // One group joins the three tabs, so switching one on switches the others off. ActiveKind
  // depends on there being a single active kind.
  auto* group = panel.AddComponent<engine::ToggleGroup>();
  popup->_contractsToggle =
      W::Tab(panel, group, "Contracts", "consUpgrade.kind.contracts", {0, 1}, {300, 90}, {30, -360});
  popup->_cardsToggle = W::Tab(panel, group, "Cards", "consUpgrade.kind.cards", {0, 1}, {300, 90}, {350, -360});
  // The equipment tab sits in an object of its own, which the popup deactivates for talent cards.
  // It still joins the same toggle group. The three places are 300 wide and start at 30, 350 and
  // 670, which leaves gaps of 20 and a margin of 30 in the 1000 wide panel.
  engine::RectTransform* equipmentGroup = W::Place(panel, "EquipmentGroup", {0, 1}, {300, 90}, {670, -360});
  popup->_equipmentGroup = &equipmentGroup->gameObject();
  popup->_equipmentToggle = W::Tab(equipmentGroup->gameObject(), group, "Equipment", "consUpgrade.kind.equip",
                                   {0.5f, 0.5f}, {300, 90}, {0, 0});
  // Contracts are the starting kind; the popup's SetData moves to cards for a season or a talent
  // card.
  popup->_contractsToggle->isOn(true);
  popup->_availableText = W::Text(panel, "Available", {0.5f, 1}, {900, 60}, {0, -470});

  engine::RectTransform* view = W::Place(panel, "List", {0.5f, 1}, {960, 1020}, {0, -540});
  popup->_list = W::List(view, engine::Template(std::string(Views::Renderers::TeamRenderersStyle::ConsumablesItemTemplate)),
                         W::CellHeight);
  // The popup switches this note as a whole object, so the handle refers to the label's game
  // object and not to the label.
  popup->_emptyList = engine::Handle<engine::GameObject>(
      &W::Text(panel, "EmptyList", {0.5f, 0.5f}, {800, 80}, {0, -200}, "consUpgrade.empty")->gameObject());

  popup->_basePopupControls.yesButton =
      W::Button(panel, "Yes", "consUpgrade.upgrade", {0.5f, 0}, {420, 110}, {-220, 40}, W::YesColor);
  engine::GameObject& yes = popup->_basePopupControls.yesButton->gameObject();
  // The gold icon and the price are children of the yes button, so the popup can hide them in a
  // season while the button stays.
  popup->_goldIcon = &W::Picture(yes, "Gold", {1, 0.5f}, {50, 50}, {-140, 0}, W::MarkerColor)->gameObject();
  popup->_priceText = W::Text(yes, "Price", {1, 0.5f}, {120, 60}, {-10, 0});
  popup->_basePopupControls.noButton =
      W::Button(panel, "No", "game.common.closebutton", {0.5f, 0}, {420, 110}, {220, 40}, W::NoColor);
  // The level drop-down, built last so that its open list lies over the
  // rest: its header shows the chosen level, its list opens below.
  engine::Button* header = W::Button(panel, "Levels", {}, {1, 1}, {300, 80}, {-40, -260}, W::SubPanelColor);
  auto* dropDown = header->gameObject().AddComponent<LevelDropDown>();
  dropDown->_headerButton = header;
  dropDown->_curValue = W::Text(header->gameObject(), "Value", {0.5f, 0.5f}, {280, 70}, {0, 0});
  // The list is the header's sibling: under the header button a row's press
  // would reach the button and close the list instead.
  engine::RectTransform* content = W::Place(panel, "LevelsList", {1, 1}, {300, 760}, {-40, -340});
  content->gameObject().AddComponent<engine::Image>()->color(W::PanelColor);
  auto* layout = content->gameObject().AddComponent<engine::VerticalLayoutGroup>();
  // Ten rows of 70 with nine gaps of 4 take 736 of the list's 760; an eleventh would need 810.
  layout->spacing(4);
  // The list starts closed, so it does not cover the candidates when the popup opens.
  content->gameObject().SetActive(false);
  dropDown->_content = content;
  dropDown->_contentGo = &content->gameObject();
  dropDown->_itemPrefab = engine::Template("LevelDropDownItem", LevelRow);
  popup->_levelDropDown = dropDown;

  auto* animation = root.AddComponent<AnimatedPopup>();
  animation->destroyAfterHide = true;
  animation->panel = panelRect;
}

}  // namespace Tamvire::Game::Popups

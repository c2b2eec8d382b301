/*
 * Builds the rename popup's object tree in code and registers it twice: as a popup template and as
 * a screen that can be opened by name. The builder adds the popup component first, then fills its
 * handles while it creates the tabs, the two menus, the price and the close button. Index 0 stands
 * for the name and 1 for the logo in tabs, menus and backgrounds alike. The opener works the other
 * way round: it fetches the team controller, asks the popup manager for the popup, injects the
 * controller and reports through a callback.
 */
#include "home/start/ChangeTeamNamePopupTemplate.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "shell/popups/AnimatedPopup.h"
#include "shell/popups/PopupStyle.h"
#include "shell/popups/PopupTemplates.h"
#include "shell/popups/PopupsManager.h"
#include "shell/root/GameRoot.h"
#include "shell/scenes/OpenScreenRegistry.h"
#include "home/start/ChangeTeamNamePopup.h"
#include "home/start/SelectLogoIndicator.h"
#include "home/start/StartStyle.h"
#include "home/start/StartWidgets.h"
#include "game/team/TeamController.h"

namespace Tamvire::Game::Popups {

namespace {

using S = Start::StartStyle;
using namespace Start::StartWidgets;

// The "Selected" mark is the toggle's graphic, so it follows the on state, while the background
// stays as the target graphic. The mark stretches over the whole tab and takes no raycasts, so it
// can't catch a press meant for the tab.
engine::Toggle* AddTab(engine::GameObject& parent, std::string name, std::string_view key, float x) {
  engine::RectTransform* tab = Place(parent, std::move(name), S::RenameTabsY, S::RenameTabSize, x);
  auto* background = tab->gameObject().AddComponent<engine::Image>();
  background->color(S::RenameTabColor);
  engine::RectTransform* mark = engine::RectTransform::Create("Selected", &tab->gameObject());
  mark->Stretch();
  auto* markImage = mark->gameObject().AddComponent<engine::Image>();
  markImage->color(S::RenameTabSelected);
  markImage->raycastTarget(false);
  AddText(tab->gameObject(), "Label", key, S::FontSize, S::TextColor);
  auto* toggle = tab->gameObject().AddComponent<engine::Toggle>();
  toggle->targetGraphic(background);
  toggle->graphic(markImage);
  return toggle;
}

// The index must be 0 or 1, as it goes unchecked into arrays of two. Backdrop and menu are
// siblings of the same place and size, not parent and child, so hiding one doesn't hide the other
// and both have to be switched.
engine::GameObject& AddMenu(engine::GameObject& panel, std::string name, engine::Color background,
                            ChangeTeamNamePopup& popup, int index) {
  // The backdrop's name has to be built before `name` is moved into the menu below: "LogoMenu"
  // gives "LogoMenuBackground".
  engine::RectTransform* backdrop = Place(panel, name + "Background", S::RenameMenuY, S::RenameMenuSize);
  backdrop->gameObject().AddComponent<engine::Image>()->color(background);
  popup.objectsBackground[static_cast<std::size_t>(index)] = &backdrop->gameObject();
  engine::RectTransform* menu = Place(panel, std::move(name), S::RenameMenuY, S::RenameMenuSize);
  popup.objectsMenu[static_cast<std::size_t>(index)] = &menu->gameObject();
  // The name menu shows until the popup opens the menu it was asked for.
  if (index != 0) {
    backdrop->gameObject().SetActive(false);
    menu->gameObject().SetActive(false);
  }
  return menu->gameObject();
}

void BuildChangeTeamNamePopup(engine::GameObject& root) {
  root.AddComponent<engine::RectTransform>()->Stretch();
  root.AddComponent<engine::Image>()->color(PopupStyle::ShadeColor);
  auto* popup = root.AddComponent<ChangeTeamNamePopup>();
  auto* indicator = root.AddComponent<Start::SelectLogoIndicator>();

  engine::RectTransform* panel = engine::RectTransform::Create(std::string(PopupStyle::PanelName), &root);
  panel->sizeDelta(S::RenamePanelSize);
  panel->gameObject().AddComponent<engine::Image>()->color(PopupStyle::PanelColor);
  engine::GameObject& body = panel->gameObject();

  engine::RectTransform* title = Place(body, "Title", S::RenameTitleY, {S::Width, PopupStyle::TitleHeight});
  AddText(title->gameObject(), "Label", S::RenameTitleKey, PopupStyle::TitleFontSize, PopupStyle::TitleColor)
      ->bold(true);

  auto* group = body.AddComponent<engine::ToggleGroup>();
  popup->toggleGroup = group;
  // Half a tab's width plus half of a 20 unit gap. With tabs 300 wide, for example, tabX is 160,
  // so the tabs stand 320 apart and 20 units stay free between them.
  const float tabX = (S::RenameTabSize.x + 20) / 2;
  popup->toggles[0] = AddTab(body, "NameTab", S::RenameNameTabKey, -tabX);
  popup->toggles[1] = AddTab(body, "LogoTab", S::RenameLogoTabKey, tabX);
  popup->toggleChangeName = popup->toggles[0];
  // Agrees with the name menu being the one AddMenu leaves active. The silent setter is used
  // because this only states the starting look and isn't a choice to act on.
  popup->toggles[0]->SetIsOnWithoutNotify(true);
  // The listeners keep a handle, not the raw pointer, so a press that arrives after the popup is
  // destroyed does nothing.
  const engine::Handle<ChangeTeamNamePopup> self(popup);
  for (int i = 0; i < 2; ++i) {
    // Each listener copies its own index. A tab that goes off also reports a change, which the
    // test on `on` drops: going from name to logo calls ChangeMenu(1) and nothing for tab 0.
    popup->toggles[static_cast<std::size_t>(i)]->onValueChanged().AddListener([self, i](bool on) {
      if (on && self) self->ChangeMenu(i);
    });
  }

  engine::GameObject& nameMenu = AddMenu(body, "NameMenu", S::RenameNameBackground, *popup, 0);
  popup->inputField = AddField(nameMenu, "NameField", S::RenameFieldY, S::NameHintKey, S::NameLimit);
  engine::RectTransform* mark = Place(nameMenu, "NotAvailable", S::RenameMarkY, {S::Width, S::FieldHeight});
  mark->gameObject().AddComponent<engine::Image>()->color(S::ErrorColor);
  popup->availableText = AddText(mark->gameObject(), "Label", {}, S::FontSize, S::TextColor);
  popup->availableImg = &mark->gameObject();
  // The mark starts hidden and its label empty, since no name has been checked yet.
  mark->gameObject().SetActive(false);
  popup->changeButton =
      AddButton(nameMenu, "ChangeButton", S::RenameChangeY, S::ButtonSize, S::RenameChangeKey, S::ButtonColor);

  engine::GameObject& logoMenu = AddMenu(body, "LogoMenu", S::RenameLogoBackground, *popup, 1);
  const LogoStrip strip = BuildLogoStrip(logoMenu, S::RenameStripY, *indicator);
  popup->_logoSnapScroller = strip.scroller;
  popup->leftScrollButton = strip.left;
  popup->rightScrollButton = strip.right;
  popup->hueSlider = AddSlider(logoMenu, "HueSlider", S::RenameHueY, S::HueCaptionKey);
  popup->saturationSlider = AddSlider(logoMenu, "SaturationSlider", S::RenameSaturationY, S::SaturationCaptionKey);
  popup->changeLogoButton =
      AddButton(logoMenu, "ChangeLogoButton", S::RenameChangeY, S::ButtonSize, S::RenameChangeKey, S::ButtonColor);

  // The price belongs to the panel and not to a menu, so one label serves both menus and stays
  // visible when they are switched.
  engine::RectTransform* price = Place(body, "Price", S::RenamePriceY, {S::Width, S::FieldHeight});
  popup->priceTextfield = AddText(price->gameObject(), "Label", {}, S::FontSize, S::TextColor);
  AddButton(body, "CloseButton", S::RenameCloseY, S::ButtonSize, S::CloseKey, S::CloseColor)
      ->onClick()
      .AddListener([self] {
        if (self) self->OnClose();
      });

  auto* animation = root.AddComponent<AnimatedPopup>();
  animation->destroyAfterHide = true;
  animation->panel = panel;
}

// Opens the popup as the settings page does: with the team controller,
// closed by a change, with its sound, not on top.
void OpenWithTeam(const OpenScreenRegistry::Done& done) {
  auto* root = GameRoot::Instance();
  auto* team = root ? root->GetController<Controllers::TeamController>() : nullptr;
  auto* popups = PopupsManager::Instance();
  // Both are tested before AddPopup, so a failure here leaves no popup open without its
  // controller. `done` runs once on each path, with a message on failure and an empty one on
  // success.
  if (team == nullptr || popups == nullptr) {
    done("the rename popup needs the team controller and the popup manager");
    return;
  }
  IPopup* popup = popups->AddPopup(PopupType::ChangeTeamNamePopup, true, true, false);
  if (popup == nullptr) {
    done("the rename popup has no template");
    return;
  }
  popup->InjectController(team);
  done({});
}

}  // namespace

// Both registrations use the same popup type, so the opener's AddPopup asks for the template
// registered here.
void ChangeTeamNamePopupTemplate::Register() {
  RegisterPopupTemplate(PopupType::ChangeTeamNamePopup, BuildChangeTeamNamePopup);
  OpenScreenRegistry::Register(ScreenName::Popup(PopupType::ChangeTeamNamePopup), OpenWithTeam);
}

}  // namespace Tamvire::Game::Popups

#pragma once

#include <array>
#include <string>
#include <string_view>

#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "shell/popups/CustomBasePopup.h"
#include "toolkit/effects/HSVShaderTuner.h"
#include "toolkit/widgets/PageSnapScroller.h"

namespace Tamvire::Game::Controllers {
class TeamController;
}

namespace Tamvire::Game::Popups {

// Renames the club or changes its logo for gold, one menu at a time. A typed
// name is checked with the server before the change button works; a playing
// team changes nothing; short gold leads to the shop. A change, accepted or
// refused, closes the popup and refreshes the main screen; a refused one then
// says so in an alert.
class ChangeTeamNamePopup : public CustomBasePopup {
 public:
  enum class TypeChange { Name = 0, Logo = 1 };

  static constexpr int LogoPrice = 2000;
  static constexpr float ShopDelaySeconds = 0.2f;
  static constexpr std::string_view CannotChangeKey = "game.main.popup.changeteamname.cannotchange";
  static constexpr std::string_view NameNotAvailableKey = "game.common.namenotavailable";
  static constexpr std::string_view NotChangedKey = "game.main.popup.notchangename";
  static constexpr std::string_view CloseKey = "game.common.closebutton";

  // The menu the next popup opens; openers set it, and it keeps its value.
  static inline TypeChange nextType = TypeChange::Name;

  // Index 0 is the name menu, 1 the logo menu.
  std::array<engine::Handle<engine::GameObject>, 2> objectsMenu;
  std::array<engine::Handle<engine::GameObject>, 2> objectsBackground;
  std::array<engine::Handle<engine::Toggle>, 2> toggles;
  engine::Handle<engine::ToggleGroup> toggleGroup;
  engine::Handle<engine::Toggle> toggleChangeName;
  engine::Handle<engine::InputField> inputField;
  // The name-not-available mark; `availableText` is its text.
  engine::Handle<engine::GameObject> availableImg;
  engine::Handle<engine::Label> availableText;
  engine::Handle<engine::Label> priceTextfield;
  engine::Handle<engine::Button> changeButton;
  engine::Handle<engine::Button> changeLogoButton;
  engine::Handle<engine::Button> leftScrollButton;
  engine::Handle<engine::Button> rightScrollButton;
  engine::Handle<engine::Slider> hueSlider;
  engine::Handle<engine::Slider> saturationSlider;
  engine::Handle<PageSnapScroller> _logoSnapScroller;
  engine::Handle<UI::Components::HSVShaderTuner> currentEditableLogo;

  // Shows a menu (0 name, 1 logo) with its price; the menu toggles call it.
  void ChangeMenu(int menu);
  int ShownMenu() const { return shownMenu_; }
  int ChangePrice() const { return changePrice; }
  const std::string& TypedName() const { return _typedName; }

  void OnApply() override;
  void Dispose() override;

 protected:
  void Awake() override;
  void Start() override;
  void SetController(Controllers::IGameController* controller) override;

 private:
  static int NamePrice();
  void ShowPrice();
  void ShowToggle();
  void LogoSetUp();
  void OnNameSelected(const std::string& text);
  void OnNameEndEdit(const std::string& text);
  void OnNameChecked(bool available);
  void OnChangeName();
  void OnChangeLogo();
  void OnChangeResult(bool changed);
  void OnSnapped();
  void SelectLogo(int page);
  void FollowLogo();
  void ApplySliders();
  void OnHueChanged(float value);
  void OnSaturationChanged(float value);
  void OnLeftClicked();
  void OnRightClicked();
  void ToShop();
  void Unwire();

  Controllers::TeamController* _team = nullptr;
  std::string _typedName;
  int changePrice = 0;
  int shownMenu_ = 0;
  // Set once the controls are wired, which a playing team never gets.
  bool wired_ = false;
};

}  // namespace Tamvire::Game::Popups

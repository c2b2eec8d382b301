#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "game/competitions/TournamentBattleModel.h"
#include "game/competitions/TournamentCupSettingsModel.h"

namespace engine {
class Button;
class Dropdown;
class GameObject;
class Image;
class InputField;
class Label;
class Slider;
class Toggle;
class ToggleGroup;
}  // namespace engine

namespace Tamvire::Game::Navigation {
class InnerPageNavigation;
}

namespace Tamvire::Game::Controllers {
class TeamController;
class TournamentBattleController;
}  // namespace Tamvire::Game::Controllers

namespace Tamvire::Game::Views::Pages {

// The form that composes a player cup (page CreateTournament): a name, the
// team count from the settings' list, a fee in slider steps and its currency,
// with the prize, energy and total time derived from them. It fills only once
// the cups controller holds settings, which nothing in this client provides,
// so it normally stays empty with the create button disabled.
class CreateCupPage final : public engine::Component {
 public:
  static constexpr std::string_view TemplateName = "Pages/CreateTournament";
  static constexpr std::string_view SelectorTemplate = "CreateTournament/TeamCountToggle";
  static constexpr std::string_view kPlayOffKey = "game.main.cups16.po";
  // Beside letters, digits and white space, a cup name may hold these.
  static constexpr std::string_view checkMask = "-()[]!:.";
  static constexpr int kGold = 1;
  static constexpr int kCoins = 2;

  engine::Handle<engine::InputField> cupNameField;
  engine::Handle<engine::Slider> priceFeeSlider;
  engine::Handle<engine::Label> priceFeeValue;
  engine::Handle<engine::Image> rewardIcon;
  engine::Handle<engine::Label> rewardValue;
  engine::Handle<engine::Label> energyCost;
  engine::Handle<engine::Label> timerPanel;
  engine::Handle<engine::Label> minLevelLabel;
  engine::Handle<engine::Label> maxLevelLabel;
  // The level range is not offered: the minimum list is emptied, the maximum unused.
  engine::Handle<engine::Dropdown> dropDownMinLevel;
  engine::Handle<engine::Dropdown> dropDownMaxLevel;
  // The older cups' tab bar: cups, create (this page) and history.
  engine::Handle<Navigation::InnerPageNavigation> navBar;
  engine::Handle<engine::Button> createButton;
  engine::Handle<engine::Toggle> goldCurrencyButton;
  engine::Handle<engine::Toggle> moneyCurrencyButton;
  engine::Handle<engine::GameObject> maxPlayersContent;
  engine::Handle<engine::ToggleGroup> maxPlayerSelectorsGroup;

  // Whether a name character is accepted: letters of any alphabet, digits,
  // white space and the characters of checkMask.
  static bool IsNameCharacter(char32_t c);

  const std::shared_ptr<Models::TournamentBattleModel>& NewCupModel() const { return _newCupModel; }
  const std::vector<engine::Handle<engine::Toggle>>& PlayerSelectorToggles() const { return _playerSelectorToggles; }

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

  static void Register();

 private:
  void SettingsLoaded();
  void OnTeamCountToggled(bool on);
  void OnFeeChanged(float value);
  void OnGoldToggled(bool on);
  void OnCoinsToggled(bool on);
  void OnNameEditEnded(const std::string& text);
  void OnCreatePressed();
  void CreateAfterEnergy();
  void ShowPrize();
  void ClearSelectors();

  Controllers::TournamentBattleController* cups_ = nullptr;
  Controllers::TeamController* team_ = nullptr;
  std::vector<engine::Handle<engine::Toggle>> _playerSelectorToggles;
  std::shared_ptr<Models::TournamentCupSettingsModel> _cupSettingsModel;
  std::shared_ptr<Models::TournamentBattleModel> _newCupModel;
  bool firstActivation_ = true;
};

}  // namespace Tamvire::Game::Views::Pages

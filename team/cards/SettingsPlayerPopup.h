#pragma once

#include <memory>
#include <string_view>

#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "shell/popups/BasePopup.h"

namespace Tamvire::Game::Models::EPS {
class PlayerTeamModel;
}

namespace Tamvire::Game::Popups {

// The older popup for a player's name and shirt number. It checks the
// number as it is typed, raises "OnApplyNameNumberPlayer" with the player
// when both fields are valid, and its cards button asks the team page to
// show the player's cards ("ChangePlayerEvt"). Its data is the player.
class SettingsPlayerPopup final : public BasePopup {
 public:
  static constexpr std::string_view OnApplyNameNumberPlayer = "OnApplyNameNumberPlayer";
  static constexpr std::string_view ChangePlayerEvt = "ChangePlayerEvt";

  engine::Handle<engine::InputField> inputName;
  engine::Handle<engine::InputField> inputNumber;
  engine::Handle<engine::Button> cardsHockeyButton;

  const std::shared_ptr<Models::EPS::PlayerTeamModel>& Model() const { return _model; }
  // Whether a text is a whole number (digits with an optional sign).
  static bool IsWholeNumber(std::string_view text);

 protected:
  void Start() override;
  void UpdateData() override;

 private:
  void OnNumberEdited();
  void OnApply();
  void OnCards();

  std::shared_ptr<Models::EPS::PlayerTeamModel> _model;
};

}  // namespace Tamvire::Game::Popups

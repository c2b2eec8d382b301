#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Template.h"

namespace engine {
class Button;
class Label;
class RectTransform;
}  // namespace engine

namespace Tamvire::Game::UI::Components {
class LogoImage;
}

namespace Tamvire::Game::Navigation {
class InnerPageNavigation;
}

namespace Tamvire::Game::Controllers {
class MatchBattleController;
class TeamController;
enum class MatchBattleStates;
}  // namespace Tamvire::Game::Controllers

namespace Tamvire::Game::Views::Pages {

// The older bot battle (page BotBattlePage): the bot of the round, its
// leaderboard and a start button. The bot mode's data never arrives in this
// client, so the page keeps its tab bar in step with the match controller's
// state: tab 1, the running match, shows only in a match state.
class BotBattlePage final : public engine::Component {
 public:
  static constexpr std::string_view TemplateName = "Pages/BotBattlePage";
  static constexpr std::string_view RowTemplate = "Matches/BattleLogRow";
  static constexpr std::string_view ChallengedSound = "challenged";

  // Whether the running match's tab shows: Attacked, Attack, Battle, Bullites.
  static bool ShowsMatchTab(Controllers::MatchBattleStates state);

  void OnShow();
  void UpdateView();
  void OnStartClicked();
  void ShowRules() {}

  engine::Handle<engine::Label> _timer;
  engine::Handle<engine::Label> _teamName;
  engine::Handle<engine::Label> _teamHardness;
  engine::Handle<UI::Components::LogoImage> _logoImage;
  engine::Handle<engine::Button> _startButton;
  engine::Template rowTemplate;
  engine::Handle<engine::RectTransform> _content;
  engine::Handle<engine::Button> _buttonGo;
  engine::Handle<engine::GameObject> _runnungGo;
  engine::Handle<Navigation::InnerPageNavigation> navBar;

  engine::Button* ButtonGo() const { return _buttonGo.Get(); }
  bool ManualUpdateSent() const { return _manualUpdateSent; }

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void OnSecondsTick() {}
  void MatchStateChanged();
  void OnUnpause();

  Controllers::MatchBattleController* _controller = nullptr;
  Controllers::TeamController* _team = nullptr;
  bool _manualUpdateSent = false;
};

}  // namespace Tamvire::Game::Views::Pages

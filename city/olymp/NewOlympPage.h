#pragma once

#include <vector>

#include "common/olymp/OlympLeaderboardItemRenderer.h"
#include "common/olymp/OlympRewardsHolder.h"
#include "data/records/city/NewOlympDto.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/types/Guid.h"
#include "matches/season/ExpiryBackoff.h"
#include "shell/navigation/IPageNavigator.h"

namespace engine {
class Button;
class GameObject;
class Label;
}  // namespace engine

namespace Tamvire::Game::UI::Components {
class LogoImage;
}

namespace Tamvire::Game::UIAnim {
class AnimPlayer;
}

namespace Tamvire::Game::Controllers {
class NewOlympController;
class TeamController;
}  // namespace Tamvire::Game::Controllers

namespace Tamvire::Game::Views::Pages {

// The page of the olymp bot ladder (page NewOlymp): the tokens with the time
// to the next one, the club's place, the next bot with its reward and the
// play button, and the leaderboard. A match fills the play button while the
// request runs, then shows the result popup, flies the won currency and
// merges won cards into the squad.
class NewOlympPage final : public engine::Component, public Navigation::IPageChangeHandler {
 public:
  using OlympMatchInfoDto = Network::Data::ResultModels::Dtos::OlympMatchInfoDto;
  using OlympRewardDto = Network::Data::ResultModels::Dtos::OlympRewardDto;

  static constexpr float MaskWidth = 472;
  static constexpr float MatchSeconds = 6;
  static constexpr float RevealSeconds = 1;
  // Presses closer together than this start one match.
  static constexpr float ClickerSeconds = 0.3F;
  static constexpr int PoolCapacity = 100;

  // Scene data.
  std::vector<engine::Handle<engine::GameObject>> _blocks;
  engine::Handle<engine::Label> _tokensAvailable;
  engine::Handle<engine::Label> _tokenTimer;
  engine::Handle<engine::Label> _place;
  engine::Handle<engine::Button> _addTokens;
  engine::Handle<UI::Components::LogoImage> _botLogo;
  engine::Handle<engine::Label> _botName;
  engine::Handle<engine::Label> _botPower;
  engine::Handle<engine::Label> _rewardDescr;
  OlympRewardsHolder _olympReward;
  engine::Handle<engine::Button> _play;
  Renderers::AnimButton _animButton;
  engine::Handle<engine::GameObject> _content;
  engine::Handle<engine::GameObject> _onTop;
  engine::Handle<engine::GameObject> _container;
  // Plays the rows' entries after a fill that follows the page's opening.
  engine::Handle<UIAnim::AnimPlayer> _animPlayer;

  void FillPage(bool doNotStopAnim = false);
  void PlayMatch();
  void AddTokens();
  void StartAnim(float dur, bool fromFull);
  void StopAnim(bool enablePlay);
  void OnSeconds();
  void ItemSelected(engine::Guid id);
  void AddRewardsToUI(const OlympRewardDto& reward);
  void OnPageChanged(NavigationPageTypes selected, NavigationPageTypes prev) override;

  // The result popup's score: "3 : 2", "3 : 2Б" after a shoot-out.
  static std::string ScoreText(int goals, int passed, bool shootout);

  const std::vector<engine::Handle<Renderers::OlympLeaderboardItemRenderer>>& Pool() const { return _prefabPool; }
  bool MatchRunning() const { return _matchRunning; }

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void OnShow();
  void OnHide();
  void OnGameUnpaused();
  void Reveal(const OlympMatchInfoDto& info);
  void ShowResultPopup(const OlympMatchInfoDto& info);

  Controllers::NewOlympController* _controller = nullptr;
  Controllers::TeamController* _teamController = nullptr;
  std::vector<engine::Handle<Renderers::OlympLeaderboardItemRenderer>> _prefabPool;
  bool _needAnim = true;
  bool _manualUpdateSent = false;
  bool _listening = false;
  bool _matchRunning = false;
  double _clickerTimer = 0;
  ExpiryBackoff _tokenBackoff;
};

}  // namespace Tamvire::Game::Views::Pages

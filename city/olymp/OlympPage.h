#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "common/olymp/OlympLeaderboardItemRenderer.h"
#include "data/records/city/RatingDto.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/types/Guid.h"
#include "matches/season/ExpiryBackoff.h"
#include "shell/navigation/IPageNavigator.h"

namespace engine {
class Button;
class GameObject;
class Label;
class RecyclingListView;
}  // namespace engine

namespace Tamvire::Game::UIAnim {
class AnimPlayer;
}

namespace Tamvire::Game::Controllers {
class OlympController;
class ShopController;
class TeamController;
}  // namespace Tamvire::Game::Controllers

namespace Tamvire::Game::Views::Pages {

// The page of the rating olymp (page Olimp): the club's rating and place in
// the top list, its tokens with the time to the next one, the time left in
// the rating day, the enemies of the day each with a play button, a paid new
// list of enemies and the top list. A match fills the row's play button while
// the request runs, then shows the result popup and applies the result to
// the standing, the enemy and the top list here, without a reload.
class OlympPage final : public engine::Component, public Navigation::IPageChangeHandler {
 public:
  using AnimButton = Renderers::AnimButton;
  using RatingMatchInfoDto = Network::Data::ResultModels::Dtos::RatingMatchInfoDto;

  static constexpr float MaskWidth = 224;
  static constexpr float MatchSeconds = 6;
  static constexpr float RevealSeconds = 1;
  // A day countdown beyond ten days counts as none.
  static constexpr std::int64_t MaxDaySeconds = 864000;
  static constexpr float NewDayWaitMin = 3;
  static constexpr float NewDayWaitMax = 7;
  static constexpr const char* MatchPriceProduct = "RatingMatchPriceInTokens";

  // Scene data.
  std::vector<engine::Handle<engine::GameObject>> _blocks;
  engine::Handle<engine::GameObject> _resultsWait;
  engine::Handle<engine::Label> _tokensAvailable;
  engine::Handle<engine::Label> _tokenTimer;
  engine::Handle<engine::Label> _place;
  engine::Handle<engine::Label> _dayTimer;
  engine::Handle<engine::Label> _myRating;
  engine::Handle<engine::Button> _addTokens;
  std::vector<engine::Handle<Renderers::OlympLeaderboardItemRenderer>> _enemies;
  engine::Handle<engine::Button> _refreshOpponents;
  engine::Handle<engine::Label> _refreshPrice;
  engine::Handle<engine::RecyclingListView> _recyclingList;
  // Plays the enemy rows' entries after a fill that follows the page's opening.
  engine::Handle<UIAnim::AnimPlayer> _animPlayer;

  void FillPage(bool doNotStopAnim = false);
  void RefreshList();
  void PlayMatch(const engine::Guid& id, AnimButton* animButton);
  void AddTokens();
  void StartAnim(float dur, bool fromFull);
  void StopAnim(bool enablePlay);
  void OnSeconds();
  void ReloadAfterTimerEnd();
  void ItemCallback(engine::GameObject& row, int rowIndex);
  // Another club's row was clicked: its team card.
  void ItemSelected(engine::Guid id);
  void OnPageChanged(NavigationPageTypes selected, NavigationPageTypes prev) override;

  // The texts of a result: "1500 (+12)" and "3 : 2Б".
  static std::string RatingText(int rating, double delta);
  static std::string ScoreText(int goals, int passed, bool shootout);
  // The match price in tokens from the in-game prices; empty when unknown.
  std::string PlayPriceText() const;

  bool MatchRunning() const { return _animButton != nullptr; }

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void OnShow();
  void OnHide();
  void OnGameUnpaused();
  void Reveal(const engine::Guid& id, const RatingMatchInfoDto& info);
  void ShowResultPopup(const RatingMatchInfoDto& info);
  void Load(bool needAnim);

  Controllers::OlympController* _controller = nullptr;
  Controllers::TeamController* _teamController = nullptr;
  Controllers::ShopController* _shopController = nullptr;
  engine::Guid _pid;
  bool _needAnim = true;
  bool _manualUpdateSent = false;
  bool _listening = false;
  AnimButton* _animButton = nullptr;
  std::shared_ptr<Network::Data::ResultModels::Dtos::RatingMatchTopListItemDto> _selfModel;
  ExpiryBackoff _dayBackoff;
  ExpiryBackoff _tokenBackoff;
};

}  // namespace Tamvire::Game::Views::Pages

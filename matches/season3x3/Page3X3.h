#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/records/MatchRecords.h"
#include "data/records/TeamParts.h"
#include "data/records/matches/Season3X3TeamDto.h"
#include "data/records/matches/SeasonRecords.h"
#include "engine/core/Component.h"
#include "engine/core/Template.h"
#include "engine/core/Vector.h"
#include "engine/tween/Tween.h"
#include "matches/season/ExpiryBackoff.h"

namespace engine {
class Animator;
class Button;
class GameObject;
class Image;
class Label;
class RecyclingListView;
class RectTransform;
class Toggle;
}  // namespace engine

namespace Tamvire::Game::Controllers {
class EPSController;
class SeasonController;
class TeamController;
}  // namespace Tamvire::Game::Controllers

class Season3X3SlotRenderer;

namespace Tamvire::Game::Views::Renderers {
class Season3X3RewardRow;
}

namespace Tamvire::Game::Views::Pages {

class PvpMatchPage;

// The page of the 3x3 season (page Season3X3). Its header shows the tokens
// with their refill countdown, the week countdown and the club's section;
// four tabs show the 3x3 team or its reward track, the week's leaders (with
// the full table behind a button), the club's past 3x3 matches, and the live
// 3x3 match while one is under way. It follows the hub's 3x3 pushes (match
// begun, match completed with the result popup, token count, team powers) and
// buys tokens for gold. Everything reads and changes the season controller's
// 3x3 model.
class Page3X3 : public engine::Component {
 public:
  using Match = JQW::Application::Managers::DTOs::Battles::Match;
  using CompleteMatchResultModel = BrelloqDraskel::Data::ResultModels::CompleteMatchResultModel;
  using UpdateTeamPowerMessage = Network::Data::ResultModels::Dtos::UpdateTeamPowerMessage;
  using Season3X3RatingDto = Network::Data::ResultModels::Dtos::Season3X3RatingDto;
  using Season3X3TeamDto = Network::Data::DataModels::Season3X3TeamDto;
  using Callback = std::function<void()>;

  static constexpr std::string_view EventUpdateTeam = "Page3X3.UpdateTeam";
  static constexpr std::string_view EventTakeReward = "Page3X3.TakeReward";

  static Page3X3* Instance();

  // Scene data.
  engine::Label* _timerToken = nullptr;
  engine::Label* _timerWeek = nullptr;
  engine::Label* _tokens = nullptr;
  engine::Label* _section = nullptr;
  engine::Button* _buyTokens = nullptr;
  engine::Button* _openTable = nullptr;
  engine::Button* _tableClose = nullptr;
  engine::Toggle* _toggleTo3X3 = nullptr;
  engine::Toggle* _toggleToLeaders = nullptr;
  engine::Toggle* _toggleToHistory = nullptr;
  engine::Toggle* _toggleToMatch = nullptr;
  engine::Toggle* _toggleTeam = nullptr;
  engine::Toggle* _toggleRewards = nullptr;
  engine::GameObject* _goTeamBlock = nullptr;
  engine::GameObject* _goRewardsBlock = nullptr;
  engine::GameObject* _shadowFull = nullptr;
  engine::GameObject* _shadowShort = nullptr;
  engine::Label* _footballPower = nullptr;
  engine::Label* _physicalForm = nullptr;
  engine::Label* _courage = nullptr;
  engine::GameObject* _courageBlock = nullptr;
  engine::Animator* _footballAnimator = nullptr;
  engine::Animator* _mediaAnimator = nullptr;
  engine::Animator* _courageAnimator = nullptr;
  engine::Label* _statMatches = nullptr;
  engine::Label* _statWins = nullptr;
  engine::Label* _statGoals = nullptr;
  engine::Label* _statWinsRate = nullptr;
  engine::Label* _statMatchesRate = nullptr;
  engine::Label* _statGoalsRate = nullptr;
  engine::GameObject* _teamAnim = nullptr;
  engine::GameObject* _3X3Container = nullptr;
  engine::GameObject* _leadersContainer = nullptr;
  engine::GameObject* _historyContainer = nullptr;
  engine::RectTransform* _historyContent = nullptr;
  engine::Template _historyTemplate;
  engine::GameObject* _historyEmpty = nullptr;
  engine::RecyclingListView* _recyclingListView = nullptr;
  engine::GameObject* _tableGo = nullptr;
  engine::RecyclingListView* _tableRecyclingListView = nullptr;
  engine::GameObject* _spinner = nullptr;
  engine::Image* _progressFill = nullptr;
  engine::Label* _progressLabel = nullptr;
  engine::GameObject* _stage2Mark = nullptr;
  engine::GameObject* _stage3Mark = nullptr;
  // A mark of the reward track: its place on the progress bar and its points text.
  struct Mark {
    engine::RectTransform* rect = nullptr;
    engine::Label* points = nullptr;
  };
  std::vector<Mark> _marks;
  std::vector<Renderers::Season3X3RewardRow*> _rewards;
  std::array<Season3X3SlotRenderer*, 3> _slots{};

  // Page steps, bound to the page's show and hide.
  void OnShow();
  void OnHide();
  void OnTabChanged(bool isOn);
  void OnTeamRewardsChanged(bool isOn);
  void FillHeader();
  void OnTickSeconds();
  void LoadData(Callback callback, bool isBkg, Callback preCallback);
  void OnBuyTokens();
  void FillTeam();
  void FillRewardsPage();
  void FillProgress();
  void FillRewards(bool animate);
  void OnTakeReward(int id, engine::Vector2 point);
  void FillLeaders();
  void OnOpenTable();
  void OnCloseTable();
  void FillHistory();
  void OpenMatch();
  void OnBeginMatchMessage(std::shared_ptr<Match> match);
  void OnCompleteMatchMessage(std::shared_ptr<CompleteMatchResultModel> result);
  void OnUpdateTokensCountMessage(int count);
  void OnUpdateTeamPower(std::shared_ptr<UpdateTeamPowerMessage> message);

  // The result popup's texts: the club's goals first, "Б" after a shootout;
  // the rating with its signed change, the rival's pair on a loss.
  static std::string ScoreText(const CompleteMatchResultModel& result, bool clubIsFirst);
  static std::string RatingText(const CompleteMatchResultModel& result, bool isWin);
  // Whether a pushed value replaces the shown one: powers that differ by more
  // than 1 once rounded (halves to even), a physical form by 0.1 or more, a
  // courage by 0.1 or more once both are rounded to one decimal.
  static bool FootballPowerChanged(double shown, double pushed);
  static bool MediaPowerChanged(double shown, double pushed);
  static bool CourageChanged(double shown, double pushed);
  // "# ### ##0" without its leading blanks.
  static std::string PowerText(double power);

  const std::shared_ptr<Match>& CurrentMatch() const { return _match; }
  bool ManualUpdateSent() const { return _manualUpdateSent; }
  // True from a token purchase until its reply.
  bool BuyingTokens() const { return _buyingTokens; }
  const std::vector<Season3X3RatingDto>& Leaders() const { return _topTeamsList; }
  const std::vector<Season3X3RatingDto>& LeadersTable() const { return _topTeamsListTable; }

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void Subscribe();
  void Unsubscribe();
  void Fill3X3Tab();
  void ShowMatchTab(bool visible);
  void StartSpinner();
  void StopSpinner();
  void ShowResultsPopup(const CompleteMatchResultModel& result, bool isWin);
  void CompleteMatchStep(bool isWin, bool isBullites);
  void AddRewardsToUI(const std::shared_ptr<Network::Data::ResultModels::Dtos::SeasonRewardDto>& reward,
                      engine::Vector2 point);
  void ItemCallback(engine::GameObject& row, int index);
  void ItemCallbackTable(engine::GameObject& row, int index);
  void Punch(engine::Label* label);
  void WriteCourage(double courage);

  Controllers::SeasonController* _controller = nullptr;
  Controllers::TeamController* _teamController = nullptr;
  Controllers::EPSController* _epsController = nullptr;
  std::shared_ptr<Match> _match;
  bool _manualUpdateSent = false;
  bool _buyingTokens = false;
  std::vector<Season3X3RatingDto> _topTeamsList;
  std::vector<Season3X3RatingDto> _topTeamsListTable;
  bool _needAnim = false;
  float _clickerTimer = 0;
  bool _secondsListened = false;
  // Set while the page has asked once for the team's slot levels, so a reply
  // still without them fills the page instead of asking again without end.
  bool _askedForSlots = false;
  ExpiryBackoff _weekBackoff;
  ExpiryBackoff _tokenBackoff;
  engine::TweenPtr _spinnerTween;
  engine::TweenPtr _progressTween;
};

}  // namespace Tamvire::Game::Views::Pages

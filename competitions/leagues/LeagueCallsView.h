#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "data/records/competitions/LeagueDto.h"
#include "data/records/competitions/UserLeagueDto.h"
#include "data/records/MatchRecords.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Template.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/RecyclingListView.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Toggle.h"

namespace Tamvire::Game::Controllers {
class LeagueController;
class TeamController;
}

namespace Tamvire::Game::Views::Pages {

// The calls tab of the league page: the user's call tokens, the section and
// the time left of the current league call, read again on each activation
// and followed by the second tick and the hub's token and end messages. The
// hub listeners live from InitMessages (the league page's wake) to the
// view's destruction, the tick listener only while the view is active.
class LeagueCallsView final : public engine::Component {
 public:
  using Match = JQW::Application::Managers::DTOs::Battles::Match;
  using CompleteMatchResultModel = BrelloqDraskel::Data::ResultModels::CompleteMatchResultModel;

  static constexpr const char* TokensFormat = "{0}/{1}";
  static constexpr const char* SectionKey = "league.call.section";

  // Listens to the call hub messages; the league page calls it when it wakes.
  void InitMessages();
  // Switches the lists to the top teams and loads the call.
  void GetCallMode();
  // The second tick: the call's end and the token wait, each once per load.
  void OnTickSeconds();

  // The user's entry among the call's teams; null when the team takes no part.
  const std::shared_ptr<::UserLeagueDto>& MyUserLeague() const { return _myUserLeague; }

    // The top list's and the table's tabs and buttons.
  void OnGoToLeaders(bool isOn);
  void OnGoToLeagues(bool isOn);
  void OnGoToHistory(bool isOn);
  void OnGoToMatch(bool isOn);
  void OnBuyTokens();
  void OnOpenTable();
  void OnCloseTable();
  void OnGoToTableTeams(bool isOn);
  void OnGoToTableLeagues(bool isOn);
  // Rows of the top list and of the table, place = rowIndex + 1.
  void ItemCallback(engine::GameObject& item, int rowIndex);
  void ItemCallbackTable(engine::GameObject& item, int rowIndex);
  // The match tab and the top list of a shown call.
  void FillPage();
  // The running call match on the live match page.
  void OpenMatch();

  // The result popup's texts: "{0} : {1}{2}" from the club's side with "Б"
  // after a shoot-out, and "{0} ({1:+0;-0;0})" (empty without the rating).
  static constexpr std::string_view ScoreFormat = "{0} : {1}{2}";
  static constexpr std::string_view RatingFormat = "{0} ({1:+0;-0;0})";
  static std::string ScoreText(const CompleteMatchResultModel& result, bool clubIsFirst);
  static std::string RatingText(const CompleteMatchResultModel& result, bool isWin);

  const std::shared_ptr<Match>& RunningMatch() const { return _match; }
  const std::vector<::UserLeagueDto>& TopTeams() const { return _topTeamsList; }
  const std::vector<Network::Data::DataModels::LeagueDto>& TopLeagues() const { return _topLeaguesList; }

  // Scene data.
  engine::Handle<engine::GameObject> _blockHeader;
  engine::Handle<engine::GameObject> _blockHeaderEmpty;
  engine::Handle<engine::Label> _tokens;
  engine::Handle<engine::GameObject> _timerTokenLine;
  engine::Handle<engine::Label> _timerToken;
  engine::Handle<engine::GameObject> _blockFullHeader;
  engine::Handle<engine::Label> _section;
  engine::Handle<engine::Label> _timerWeek;
  engine::Handle<engine::GameObject> _blockContent;
  engine::Handle<engine::GameObject> _blockNoWar;
  engine::Handle<engine::GameObject> _spinner;
  engine::Handle<engine::Button> _buyTokens;
  engine::Handle<engine::Button> _openTable;
  engine::Handle<engine::Toggle> _toggleToLeaders;
  engine::Handle<engine::Toggle> _toggleToClubs;
  engine::Handle<engine::Toggle> _toggleToHistory;
  engine::Handle<engine::Toggle> _toggleToMatch;
  engine::Handle<engine::GameObject> _blockScrollTop;
  engine::Handle<engine::RecyclingListView> _topList;
  engine::Handle<engine::GameObject> _topLeaders;
  engine::Handle<engine::GameObject> _topClubs;
  engine::Handle<engine::GameObject> _blockScrollHistory;
  engine::Handle<engine::RectTransform> _historyContainer;
  engine::Handle<engine::GameObject> _historyEmpty;
  engine::Template _historyTemplate;
  engine::Handle<engine::GameObject> _tableGo;
  engine::Handle<engine::Toggle> _tableTabLeague;
  engine::Handle<engine::Toggle> _tableTabTeam;
  engine::Handle<engine::GameObject> _tableHeaderLeague;
  engine::Handle<engine::GameObject> _tableHeaderTeam;
  engine::Handle<engine::RecyclingListView> _tableList;
  engine::Handle<engine::Button> _tableClose;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void LoadData(std::function<void()> callback = {});
  void StartSpinner();
  void StopSpinner();
  void ShowTopList(bool animate);
  void ShowTable(bool leagues);
  void FillRow(engine::GameObject& item, int rowIndex, bool table);
  void OnBeginCallMatchMessage(std::shared_ptr<Match> match);
  void OnCompleteCallMatchMessage(std::shared_ptr<CompleteMatchResultModel> result);
  void ShowResultsPopup(const CompleteMatchResultModel& result, bool isWin);
  void BackToCalls(bool showPage);
  void WriteTokens(const ::UserLeagueDto& entry);
  void OnUpdateTokensCountMessage(int newCount);
  void OnLeagueCallCompletedMessage(int place);
  void OnSecond() { OnTickSeconds(); }

  Controllers::LeagueController* _leagueController = nullptr;
  Controllers::TeamController* _teamController = nullptr;
  std::shared_ptr<::UserLeagueDto> _myUserLeague;
  std::vector<::UserLeagueDto> _topTeamsList;
  std::vector<Network::Data::DataModels::LeagueDto> _topLeaguesList;
  std::vector<::UserLeagueDto> _topTeamsListTable;
  std::vector<Network::Data::DataModels::LeagueDto> _topLeaguesListTable;
  std::shared_ptr<Match> _match;
  engine::TweenPtr _spinnerTween;
  // Rows drawn now play their appear animation.
  bool _needAnim = false;
  // The table shows the leagues (else the teams).
  bool _tableLeagues = true;
  bool _manualUpdateSent = false;
  bool _messagesOn = false;
  bool _tickOn = false;
};

}  // namespace Tamvire::Game::Views::Pages

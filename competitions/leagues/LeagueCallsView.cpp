/*
 * Runs the league call tab: its rankings, points table, match history, token counter, timers and
 * the call's matches. Awake wires the widgets, and InitMessages separately subscribes to the hub.
 * Showing the tab on the league page loads the call through LoadData, which copies the
 * controller's lists into the view, after which FillPage draws them. From then on a one-second
 * tick updates the timers, and hub messages change tokens or open and finish a match. Replies,
 * timers and popups hold the view by Handle and test it first, because they can outlive it.
 */
#include "competitions/leagues/LeagueCallsView.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <span>
#include <string>
#include <utility>

#include "common/olymp/OlympPayTokensPopup.h"
#include "common/renderers/RatingItemRenderer.h"
#include "competitions/leagues/LeaguePage.h"
#include "data/models/SignedInUser.h"
#include "engine/core/GameObject.h"
#include "engine/core/Timers.h"
#include "engine/events/Delegate.h"
#include "engine/log/Log.h"
#include "engine/platform/PlatformServices.h"
#include "engine/text/TextCase.h"
#include "engine/text/TextFormat.h"
#include "engine/tween/ObjectTweens.h"
#include "game/competitions/LeagueController.h"
#include "game/team/TeamController.h"
#include "matches/pages/PvpMatchPage.h"
#include "matches/renderers/MatchBattleHistoryItemRenderer.h"
#include "net/realtime/hub/WSChat.h"
#include "net/rest/facade/KVServerRequests.h"
#include "shell/navigation/PageNavigatorManager.h"
#include "shell/popups/IPopup.h"
#include "shell/popups/PopupsManager.h"
#include "shell/root/GameRoot.h"
#include "shell/session/GameData.h"
#include "toolkit/events/EventsManager.h"
#include "toolkit/locale/LocaleManager.h"
#include "toolkit/sound/SoundManager.h"
#include "toolkit/timer/GameTimer.h"
#include "toolkit/utils/MathUtils.h"

namespace Tamvire::Game::Views::Pages {

namespace {

using ZRTools::EventsSystem::EventsManager;
using Requests = Assets::Scripts::Network::KVServerRequests;
using Renderers::MatchBattleHistoryItemRenderer;
using Renderers::RatingItemRenderer;

constexpr float kAppearStep = 0.02f;
constexpr float kSpinnerTurnSeconds = 0.7f;
constexpr float kCompletionDelay = 0.5f;
constexpr std::string_view kShootOut = "\xD0\x91";  // "Б"
constexpr std::string_view kWinTitleKey = "game.main.matchcompletepopup.wintitle";
constexpr std::string_view kLoseTitleKey = "game.main.matchcompletepopup.loosetitle";

// A format that fails gives back the unfilled pattern instead of an empty text.
template <class... Args>
std::string Format(std::string_view format, const Args&... args) {
  auto result = engine::TextFormat::Format(format, args...);
  return result.ok() ? result.text : std::string(format);
}

void Navigate(NavigationPageTypes page) {
  if (auto* navigator = Navigation::PageNavigatorManager::Instance()) navigator->GotoPage(page);
}

bool Mine(const std::optional<engine::Guid>& id) { return id && Models::SignedInUser::IsMyUserId(*id); }

// The attacker is the match's first participant.
bool MeAttacker(const LeagueCallsView::Match& match) {
  // A missing or empty player list, a null first entry or a first player without an id all count
  // as not attacking.
  return match.Players && !match.Players->empty() && match.Players->front() && Mine(match.Players->front()->UserId);
}

// A call ends within 10 days; anything outside 1..864000 s counts as over.
constexpr std::int64_t kMaxCallSeconds = 864000;

// An object not set in the scene is skipped, so callers need no check of their own.
void Show(const engine::Handle<engine::GameObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}

void ShowToggle(const engine::Handle<engine::Toggle>& toggle, bool shown) {
  if (toggle) toggle->gameObject().SetActive(shown);
}

bool OnLeaguesPage() {
  auto* navigator = Navigation::PageNavigatorManager::Instance();
  return navigator != nullptr && navigator->SelectedPage() == NavigationPageTypes::Leagues;
}

std::int64_t CallSecondsLeft(const engine::DateTime& end) {
  const std::int64_t left = ::GameTimer::TimeLeftSeconds(::GameTimer::ToUnixTimeStamp(end));
  // 864000 seconds is still returned as it is, while 864001 becomes 0, the value OnTickSeconds
  // takes as the end of the call.
  return left < 1 || left > kMaxCallSeconds ? 0 : left;
}

}  // namespace

void LeagueCallsView::Awake() {
  if (Controllers::IGameRoot* root = GameRoot::Instance()) {
    _leagueController = root->GetController<Controllers::LeagueController>();
    _teamController = root->GetController<Controllers::TeamController>();
  }
  // Connects a toggle to a member function. The listener receives both states, so the tab handlers
  // return early on false and the tab being left does no work.
  auto onToggle = [this](const engine::Handle<engine::Toggle>& toggle, void (LeagueCallsView::*handler)(bool)) {
    if (toggle) toggle->onValueChanged().AddListener([this, handler](bool on) { (this->*handler)(on); });
  };
  onToggle(_toggleToClubs, &LeagueCallsView::OnGoToLeagues);
  onToggle(_toggleToLeaders, &LeagueCallsView::OnGoToLeaders);
  onToggle(_toggleToHistory, &LeagueCallsView::OnGoToHistory);
  onToggle(_toggleToMatch, &LeagueCallsView::OnGoToMatch);
  onToggle(_tableTabTeam, &LeagueCallsView::OnGoToTableTeams);
  onToggle(_tableTabLeague, &LeagueCallsView::OnGoToTableLeagues);
  if (_buyTokens) _buyTokens->onClick().AddListener([this] { OnBuyTokens(); });
  if (_openTable) _openTable->onClick().AddListener([this] { OnOpenTable(); });
  if (_tableClose) _tableClose->onClick().AddListener([this] { OnCloseTable(); });
  if (_topList) _topList->ItemCallback([this](engine::GameObject& row, int index) { ItemCallback(row, index); });
  if (_tableList) {
    _tableList->ItemCallback([this](engine::GameObject& row, int index) { ItemCallbackTable(row, index); });
  }
}

void LeagueCallsView::InitMessages() {
  // The flag keeps a repeated call from subscribing twice, which would handle every hub message
  // twice. It also tells OnDestroy whether there is anything to remove.
  if (_messagesOn) return;
  _messagesOn = true;
  WSChat& hub = WSChat::Instance();
  hub.OnUpdateLeagueCallTokensCountMessage.Add(engine::MakeDelegate(this, &LeagueCallsView::OnUpdateTokensCountMessage));
  hub.OnLeagueCallCompletedMessage.Add(engine::MakeDelegate(this, &LeagueCallsView::OnLeagueCallCompletedMessage));
  hub.OnBeginCallMatchMessage.Add(engine::MakeDelegate(this, &LeagueCallsView::OnBeginCallMatchMessage));
  hub.OnCompleteCallMatchMessage.Add(engine::MakeDelegate(this, &LeagueCallsView::OnCompleteCallMatchMessage));
}

void LeagueCallsView::OnDestroy() {
  // Hub messages stay connected while the tab is hidden, unlike the tick, which OnDisable removes.
  // Removal passes newly made delegates, so it depends on the same object and method being named
  // as in InitMessages.
  if (_messagesOn) {
    WSChat& hub = WSChat::Instance();
    hub.OnUpdateLeagueCallTokensCountMessage.Remove(
        engine::MakeDelegate(this, &LeagueCallsView::OnUpdateTokensCountMessage));
    hub.OnLeagueCallCompletedMessage.Remove(
        engine::MakeDelegate(this, &LeagueCallsView::OnLeagueCallCompletedMessage));
    hub.OnBeginCallMatchMessage.Remove(engine::MakeDelegate(this, &LeagueCallsView::OnBeginCallMatchMessage));
    hub.OnCompleteCallMatchMessage.Remove(engine::MakeDelegate(this, &LeagueCallsView::OnCompleteCallMatchMessage));
    _messagesOn = false;
  }
  if (_tickOn) EventsManager::Instance().Remove(::GameTimer::TikTakSecondEvent, this, &LeagueCallsView::OnSecond);
  _tickOn = false;
  // The spinner's tween loops without end and would not finish by itself.
  if (_spinnerTween) _spinnerTween->Kill();
}

void LeagueCallsView::OnEnable() {
  // The page's template wakes and enables its views once when it is built,
  // off the page; only a tab shown on the league page loads the call.
  if (!OnLeaguesPage()) return;
  GetCallMode();
  if (!_tickOn) {
    _tickOn = true;
    EventsManager::Instance().Add(::GameTimer::TikTakSecondEvent, this, &LeagueCallsView::OnSecond);
  }
}

void LeagueCallsView::OnDisable() {
  if (_tickOn) EventsManager::Instance().Remove(::GameTimer::TikTakSecondEvent, this, &LeagueCallsView::OnSecond);
  _tickOn = false;
  // Closes the points table with the tab, so it is not still open when the tab is shown again.
  OnCloseTable();
}

void LeagueCallsView::GetCallMode() {
  // The leaders panel is also shown directly, since a toggle that is already on may report no
  // change. This must precede the load: ShowTopList picks its list by looking at which panel is
  // active.
  if (_toggleToLeaders) _toggleToLeaders->isOn(true);
  Show(_topLeaders, true);
  Show(_topClubs, false);
  engine::Handle<LeagueCallsView> self(this);
  LoadData([self] {
    if (self) self->FillPage();
  });
}

void LeagueCallsView::StartSpinner() {
  if (!_spinner) return;
  _spinner->SetActive(true);
  _spinner->localEulerAngles({0, 0, 0});
  if (_spinnerTween) _spinnerTween->Kill();
  // Each loop turns half a circle clockwise from where the last one ended: 0, -180, -360 and so
  // on. The previous tween is killed first, so that two of them do not turn the same object.
  _spinnerTween = engine::TweenRotate(_spinner.Get(), {0, 0, -180}, kSpinnerTurnSeconds);
  _spinnerTween->SetEase(engine::Ease::Linear).SetLoops(-1, engine::LoopType::Incremental);
}

void LeagueCallsView::StopSpinner() {
  if (_spinnerTween) _spinnerTween->Kill();
  _spinnerTween.reset();
  Show(_spinner, false);
}

void LeagueCallsView::WriteTokens(const ::UserLeagueDto& entry) {
  if (_tokens) {
    _tokens->text(engine::TextFormat::Format(TokensFormat, entry.CallTokens, entry.CallMaxTokensCount).text);
  }
}

// Asks the controller for the call and copies the result into the view. The callback runs only
// after a successful load with a call present; otherwise the view keeps the lists and user entry
// it had. The spinner stops in either case.
void LeagueCallsView::LoadData(std::function<void()> callback) {
  if (_leagueController == nullptr) return;
  StartSpinner();
  engine::Handle<LeagueCallsView> self(this);
  _leagueController->GetCallMode([self, callback = std::move(callback)](bool ok) {
    if (!self) return;
    self->StopSpinner();
    // Cleared on failure as well, so that a later tick can ask again.
    self->_manualUpdateSent = false;
    if (!ok || self->_leagueController == nullptr) return;
    const auto& call = self->_leagueController->LeagueCall();
    if (!call) return;
    // The user's entry is a copy of the one in the teams list, so later changes to the
    // controller's call do not reach it by themselves. When the user is not in that list it stays
    // null, and the empty header replaces the normal one.
    self->_myUserLeague.reset();
    if (call->TeamsTop) {
      const auto found = std::find_if(call->TeamsTop->begin(), call->TeamsTop->end(), [](const ::UserLeagueDto& team) {
        return GameData::IsMyUserId(team.UserId);
      });
      if (found != call->TeamsTop->end()) self->_myUserLeague = std::make_shared<::UserLeagueDto>(*found);
    }
    if (self->_myUserLeague) self->WriteTokens(*self->_myUserLeague);
    Show(self->_blockHeader, self->_myUserLeague != nullptr);
    Show(self->_blockHeaderEmpty, self->_myUserLeague == nullptr);
    if (self->_section) {
      self->_section->text(ZRTools::Localization::LocaleManager::Instance().GetText(
          SectionKey, {engine::FormatArg(call->CurrentSection), engine::FormatArg(call->TotalSections)}));
    }
    const bool ended = ::GameTimer::TimeLeftSeconds(::GameTimer::ToUnixTimeStamp(call->EndAt)) < 1;
    Show(self->_blockFullHeader, !ended);
    Show(self->_blockContent, !ended);
    Show(self->_blockNoWar, ended);
    // Lists missing from the reply become empty ones, so FillRow and the row counts need no null
    // checks.
    self->_topLeaguesList = call->Leagues ? *call->Leagues : std::vector<Network::Data::DataModels::LeagueDto>{};
    self->_topTeamsList = call->TeamsTop ? *call->TeamsTop : std::vector<::UserLeagueDto>{};
    self->_topLeaguesListTable =
        call->TableLeaguesTop ? *call->TableLeaguesTop : std::vector<Network::Data::DataModels::LeagueDto>{};
    self->_topTeamsListTable = call->TableTeamsTop ? *call->TableTeamsTop : std::vector<::UserLeagueDto>{};
    if (callback) callback();
  });
}

void LeagueCallsView::FillPage() {
  // LoadData hides the content block when the call is over, so this test also skips drawing the
  // lists of a finished call.
  if (!_blockContent || !_blockContent->activeSelf() || _leagueController == nullptr) return;
  const auto& call = _leagueController->LeagueCall();
  if (!call) return;
  _match = call->ActiveMatch;
  ShowToggle(_toggleToMatch, _match != nullptr);
  ShowTopList(true);
  // Writes the timers at once; they would otherwise stay stale until the next second's event.
  OnTickSeconds();
}

void LeagueCallsView::ShowTopList(bool animate) {
  if (!_topList) return;
  const bool teams = _topLeaders && _topLeaders->activeSelf();
  // FillRow reads _needAnim while it fills a row. It is set only around Refresh, so rows filled
  // later, for example by scrolling, appear without the animation.
  _needAnim = animate;
  _topList->RowCount(static_cast<int>(teams ? _topTeamsList.size() : _topLeaguesList.size()));
  _topList->ScrollPosition(0);
  _topList->Refresh();
  _needAnim = false;
}

// Fills a row for either list: table selects the points table, whose kind comes from
// _tableLeagues, while the main list goes by the active panel. Both choices must agree with the
// row count set before the refresh; an index beyond the list leaves the row as it is.
void LeagueCallsView::FillRow(engine::GameObject& item, int rowIndex, bool table) {
  auto* row = item.GetComponent<RatingItemRenderer>();
  if (row == nullptr || rowIndex < 0 || _leagueController == nullptr) return;
  const auto index = static_cast<std::size_t>(rowIndex);
  const int place = rowIndex + 1;
  const bool teams = table ? !_tableLeagues : (_topLeaders && _topLeaders->activeSelf());
  if (teams) {
    const auto& list = table ? _topTeamsListTable : _topTeamsList;
    if (index >= list.size()) return;
    RatingItemRenderer::TeamLookUpDto team(list[index]);
    if (table) {
      // The table ranks by call points but uses the same row class, so the points go into the
      // power fields. Only the local record changes, and the view's list keeps its own values.
      team.TotalFootballPower = list[index].CallPoints;
      team.TotalMediaPower = list[index].CallPoints;
    }
    row->SetModel(team, place, true, true);
  } else {
    const auto& list = table ? _topLeaguesListTable : _topLeaguesList;
    if (index >= list.size()) return;
    ::LeagueLookUpDto league(list[index]);
    if (table) league.TotalFootballPower = list[index].Points.value_or(0);
    row->SetModel(league, place, _leagueController->UserLeague().get());
  }
  // Rows appear one after another: the first at once, the sixth after 5 * 0.02 = 0.1 s.
  if (_needAnim) row->PlayAppear(static_cast<float>(rowIndex) * kAppearStep);
}

void LeagueCallsView::ItemCallback(engine::GameObject& item, int rowIndex) { FillRow(item, rowIndex, false); }

void LeagueCallsView::ItemCallbackTable(engine::GameObject& item, int rowIndex) { FillRow(item, rowIndex, true); }

void LeagueCallsView::OnGoToLeaders(bool isOn) {
  if (!isOn) return;
  // The panels are switched before ShowTopList, which reads them to choose between teams and
  // leagues.
  Show(_topLeaders, true);
  Show(_topClubs, false);
  Show(_blockScrollTop, true);
  Show(_blockScrollHistory, false);
  if (auto* sounds = ZRTools::SoundManager::SoundManager::Instance()) sounds->OnPlaySFX("click");
  if (!_topTeamsList.empty()) ShowTopList(true);
}

void LeagueCallsView::OnGoToLeagues(bool isOn) {
  if (!isOn) return;
  Show(_topLeaders, false);
  Show(_topClubs, true);
  Show(_blockScrollTop, true);
  Show(_blockScrollHistory, false);
  if (auto* sounds = ZRTools::SoundManager::SoundManager::Instance()) sounds->OnPlaySFX("click");
  if (!_topLeaguesList.empty()) ShowTopList(true);
}

// Shows the history block and rebuilds its rows from a new request each time the tab is chosen. A
// null list from the controller clears the old rows too and shows the empty mark.
void LeagueCallsView::OnGoToHistory(bool isOn) {
  if (!isOn || _leagueController == nullptr) return;
  Show(_topLeaders, false);
  Show(_topClubs, false);
  Show(_blockScrollTop, false);
  Show(_blockScrollHistory, true);
  StartSpinner();
  engine::Handle<LeagueCallsView> self(this);
  _leagueController->GetCallHistory([self](Controllers::LeagueController::History list) {
    if (!self) return;
    self->StopSpinner();
    if (self->_historyContainer) {
      for (engine::GameObject* child : self->_historyContainer->gameObject().Children()) {
        // Destroyed rows stay listed until the frame ends: hide them at once.
        child->SetActive(false);
        engine::Destroy(child);
      }
    }
    Show(self->_historyEmpty, !list || list->empty());
    if (!list || !self->_historyContainer) return;
    for (const auto& entry : *list) {
      if (!MatchBattleHistoryItemRenderer::CanShow(entry)) continue;
      engine::GameObject* row = engine::Instantiate(self->_historyTemplate, &self->_historyContainer->gameObject()).Get();
      if (auto* renderer = row ? row->GetComponent<MatchBattleHistoryItemRenderer>() : nullptr) renderer->SetData(entry);
    }
  });
}

void LeagueCallsView::OnGoToMatch(bool isOn) {
  if (isOn && _match) OpenMatch();
}

void LeagueCallsView::OnOpenTable() {
  Show(_tableGo, true);
  // Switching the tab on raises its listener, which fills the table. When the tab is already on
  // there may be no change to report, so the handler is called directly.
  if (_tableTabLeague && !_tableTabLeague->isOn()) {
    _tableTabLeague->isOn(true);
  } else {
    OnGoToTableLeagues(true);
  }
}

void LeagueCallsView::OnCloseTable() { Show(_tableGo, false); }

void LeagueCallsView::OnGoToTableTeams(bool isOn) {
  if (isOn) ShowTable(false);
}

void LeagueCallsView::OnGoToTableLeagues(bool isOn) {
  if (isOn) ShowTable(true);
}

void LeagueCallsView::ShowTable(bool leagues) {
  // Has to be set before the refresh, because FillRow uses it to pick the table's list.
  _tableLeagues = leagues;
  Show(_tableHeaderLeague, leagues);
  Show(_tableHeaderTeam, !leagues);
  if (!_tableList) return;
  _needAnim = true;
  _tableList->RowCount(static_cast<int>(leagues ? _topLeaguesListTable.size() : _topTeamsListTable.size()));
  _tableList->ScrollPosition(0);
  _tableList->Refresh();
  _needAnim = false;
}

// Opens the token popup and buys the chosen count when it is confirmed. Nothing opens when the
// user is already full, for example with 5 of 5 tokens.
void LeagueCallsView::OnBuyTokens() {
  if (_leagueController == nullptr) return;
  const auto& own = _leagueController->UserLeague();
  if (own && own->CallTokens >= own->CallMaxTokensCount) return;
  auto* popups = Popups::PopupsManager::Instance();
  Popups::IPopup* popup = popups ? popups->AddPopup(PopupType::OlympPayTokentsPopup, true, true, false) : nullptr;
  if (popup == nullptr) return;
  // The popup serves other tokens too, so the holders of the green and gray ones are hidden and
  // those of the call token shown.
  for (std::string_view holder : {"TokensGreen", "Token G", "TokensGray", "Token BW"}) {
    popup->SetHolderVisibility(holder, false);
  }
  for (std::string_view holder : {"Token LCall", "Token LCall s"}) popup->SetHolderVisibility(holder, true);
  engine::Handle<Popups::OlympPayTokensPopup> chooser(
      popup->PopupObject().GetComponent<Popups::OlympPayTokensPopup>());
  engine::Handle<LeagueCallsView> self(this);
  popup->SetCallbacks([self, chooser] {
    if (!self || !chooser || self->_leagueController == nullptr) return;
    // The price is checked when the popup is confirmed, since it depends on the count chosen
    // there. A user who cannot pay is sent to the shop and no purchase is requested.
    if (self->_teamController != nullptr && !self->_teamController->CanBuyForGold(chooser->Price())) {
      Navigate(NavigationPageTypes::Shop);
      return;
    }
    if (chooser->Count() <= 0) return;
    self->_leagueController->BuyTokens(chooser->Count(), [self] {
      if (!self || !self->_myUserLeague || self->_leagueController == nullptr) return;
      // The purchase writes the count into the call's own entry of the user.
      if (const auto& call = self->_leagueController->LeagueCall(); call && call->TeamsTop) {
        // _myUserLeague is a separate copy, so the new count is carried over before the label is
        // written from it.
        for (const ::UserLeagueDto& team : *call->TeamsTop) {
          if (GameData::IsMyUserId(team.UserId)) self->_myUserLeague->CallTokens = team.CallTokens;
        }
      }
      self->WriteTokens(*self->_myUserLeague);
    });
  });
}

// Starts a call match announced by the hub. The attacker is taken to the match page at once; the
// other side only gets the match toggle and can open the match from there.
void LeagueCallsView::OnBeginCallMatchMessage(std::shared_ptr<Match> match) {
  if (!match) return;
  ShowToggle(_toggleToMatch, true);
  _match = std::move(match);
  if (MeAttacker(*_match)) {
    OpenMatch();
  } else {
    Requests::GetTimestamp();
  }
}

void LeagueCallsView::BackToCalls(bool showPage) {
  // The result's apply and the live page's close come from another page:
  // the league page is shown first.
  if (showPage && !OnLeaguesPage()) Navigate(NavigationPageTypes::Leagues);
  LeaguePage* page = LeaguePage::Instance();
  if (page == nullptr) return;
  engine::Handle<LeagueCallsView> self(this);
  page->GoCalls([self] {
    // Returns to the leaders tab, so the match or history tab does not stay selected.
    if (self && self->_toggleToLeaders) self->_toggleToLeaders->isOn(true);
  });
}

void LeagueCallsView::OpenMatch() {
  if (!_match) return;
  Navigate(NavigationPageTypes::Match);
  auto* live = engine::GameObject::FindObjectOfType<PvpMatchPage>(true);
  if (live != nullptr) {
    engine::Handle<LeagueCallsView> self(this);
    // The live page receives its own copy of the match, so a reset of _match when the result
    // arrives does not take it away. Its closing callback leads back to the calls tab.
    live->SetMatchData(std::make_shared<Match>(*_match), MeAttacker(*_match), true, [self] {
      if (self) self->BackToCalls(true);
    });
  } else {
    engine::Log::Warning("LeagueCallsView: no live match page to open the call match on");
  }
  Requests::GetTimestamp();
}

void LeagueCallsView::OnCompleteCallMatchMessage(std::shared_ptr<CompleteMatchResultModel> result) {
  ShowToggle(_toggleToMatch, false);
  // The match is dropped before the null check: even a message without a result ends it.
  _match.reset();
  if (!result) return;
  // The user is taken as the second player when the first id is not theirs. A missing win flag
  // counts as a loss.
  const bool isWin =
      Mine(result->FirstPlayerId) ? result->IsFirstPlayerWin.value_or(false) : result->IsSecondPlayerWIn.value_or(false);
  ShowResultsPopup(*result, isWin);
  engine::Log::Info("Call Match {}!", isWin ? "win" : "lost");
  const bool isBullites = result->IsBullites.value_or(false);
  engine::Handle<LeagueCallsView> self(this);
  // The follow-up runs half a second after the popup and marks the team and match history as out
  // of date. It goes back to the calls only if this view is on screen; from another page, the
  // popup's own callback does that.
  engine::Timers::After(kCompletionDelay, [self, isWin, isBullites] {
    if (!self) return;
    if (self->_teamController != nullptr) self->_teamController->NeedUpdateTeamInfo(true);
    if (self->_leagueController != nullptr) self->_leagueController->NeedUpdateMatchHistory = true;
    if (self->gameObject().activeInHierarchy()) self->BackToCalls(false);
    engine::PlatformServices::Analytics().TrackEvent(
        "Call-Match", {{"IsWin", isWin ? "1" : "0"}, {"IsBullites", isBullites ? "1" : "0"}});
  });
}

// Puts the user's club first. With 2 goals for the first player and 3 for the second, a user who
// played second gets 3 and 2, in that order. The shoot-out mark is an empty text for a match
// decided without one.
std::string LeagueCallsView::ScoreText(const CompleteMatchResultModel& result, bool clubIsFirst) {
  const int first = result.FirstPlayerGoals.value_or(0);
  const int second = result.SecondPlayerGoals.value_or(0);
  const std::string mark = result.IsBullites.value_or(false) ? std::string(kShootOut) : std::string();
  return Format(ScoreFormat, clubIsFirst ? first : second, clubIsFirst ? second : first, mark);
}

std::string LeagueCallsView::RatingText(const CompleteMatchResultModel& result, bool isWin) {
  // Rating and Delta are read for the winner, RatingOp and DeltaOp for the loser, whichever of the
  // two players the user was.
  const std::optional<int>& rating = isWin ? result.Rating : result.RatingOp;
  if (!rating) return {};
  // The change is rounded to a whole number; in the default rounding mode halves go to the even
  // neighbour, so 12.5 becomes 12 and 13.5 becomes 14.
  return Format(RatingFormat, *rating, std::nearbyint(isWin ? result.Delta : result.DeltaOp));
}

void LeagueCallsView::ShowResultsPopup(const CompleteMatchResultModel& result, bool isWin) {
  auto* popups = Popups::PopupsManager::Instance();
  if (popups == nullptr) return;
  const std::string score = ScoreText(result, Mine(result.FirstPlayerId));
  if (isWin) {
    if (auto* sounds = ZRTools::SoundManager::SoundManager::Instance()) sounds->OnPlaySFX("battlewinner");
  }
  Popups::IPopup* popup = popups->AddPopup(PopupType::MatchWinLoosePopup, true, true, false);
  if (popup == nullptr) return;
  popup->SetTitle(engine::TextCase::ToUpper(
                      ZRTools::Localization::LocaleManager::Instance().GetText(std::string(isWin ? kWinTitleKey : kLoseTitleKey))),
                  false);
  if (isWin) {
    popup->SetWinText(score, false);
  } else {
    popup->SetLoseText(score, false);
  }
  const std::string rating = RatingText(result, isWin);
  // Both text controls get the same rating, as the holder lists below show "Rating1" after a win
  // and "Rating2" after a loss.
  const std::string ratings[] = {rating, rating};
  popup->SetTextIconControls(std::span<const std::string>(ratings));
  struct Holder {
    std::string_view name;
    bool on;
  };
  // Each list names the holders to hide as well as those to show, so the look does not depend on
  // the popup's earlier state. The arrays behind both lists live until the function returns, which
  // the loop below needs.
  const std::initializer_list<Holder> win = {
      {"FullBackWin", true},     {"BackWin", true},         {"WinRatingIcon", true},   {"LoseRatingIcon", true},
      {"Rating1", true},         {"Rating Orange1", true},  {"Rating Orange2", true},  {"[B] GoTo Calls War", true},
      {"FullBackLoose", false},  {"BackLoose", false},      {"Bullites1", false},      {"Bullites2", false},
      {"Bullites3", false},      {"WinMatchIcon", false},   {"LoseMatchIcon", false},  {"Rays", false},
      {"Rating Viol1", false},   {"Rating Viol2", false}};
  const std::initializer_list<Holder> loss = {
      {"PenaltyBox", true},      {"FullBackLoose", true},   {"BackLoose", true},       {"WinRatingIcon", true},
      {"LoseRatingIcon", true},  {"Rating2", true},         {"Rating Orange1", true},  {"Rating Orange2", true},
      {"[B] GoTo Calls War", true}, {"FullBackWin", false}, {"BackWin", false},        {"Bullites1G", false},
      {"Bullites2G", false},     {"Bullites3G", false},     {"WinMatchIcon", false},   {"LoseMatchIcon", false},
      {"Rays", false},           {"Rating Viol1", false},   {"Rating Viol2", false}};
  for (const Holder& holder : isWin ? win : loss) popup->SetHolderVisibility(holder.name, holder.on);
  engine::Handle<LeagueCallsView> self(this);
  popup->SetCallbacks([self] {
    if (self) self->BackToCalls(true);
    if (auto* manager = Popups::PopupsManager::Instance()) manager->RemovePopup(PopupType::MatchWinLoosePopup);
  });
}

// Runs every second while subscribed and once from FillPage. It returns early off the league page
// or before a call is loaded.
void LeagueCallsView::OnTickSeconds() {
  if (!OnLeaguesPage() || _leagueController == nullptr) return;
  const auto& call = _leagueController->LeagueCall();
  if (!call) return;
  // An end time of 0 or less is not compared. Once the time has passed only the toggle is hidden;
  // _match stays until the completion message arrives.
  if (_match && _match->EndBattleTime > 0 && ::GameTimer::TimeLeftSeconds(_match->EndBattleTime) < 0) {
    ShowToggle(_toggleToMatch, false);
  }
  const std::int64_t left = CallSecondsLeft(call->EndAt);
  // The flag makes this switch to the "no war" block happen once, not every second. It is shared
  // with the token reload below, which therefore also waits until a load clears it.
  if (left == 0 && !_manualUpdateSent) {
    _manualUpdateSent = true;
    Show(_blockFullHeader, false);
    Show(_blockNoWar, true);
  }
  if (_timerWeek) _timerWeek->text(::GameTimer::GetGameTimeString(left));
  if (_myUserLeague && _myUserLeague->CallNextTokenTime) {
    Show(_timerTokenLine, true);
    const std::int64_t tokenLeft =
        ::GameTimer::TimeLeftSeconds(::GameTimer::ToUnixTimeStamp(*_myUserLeague->CallNextTokenTime));
    // The next token is due, so the call is loaded again for the new count and time. Without the
    // flag each tick would send another request while the first is still on its way.
    if (tokenLeft < 0 && !_manualUpdateSent) {
      _manualUpdateSent = true;
      engine::Handle<LeagueCallsView> self(this);
      LoadData([self] {
        if (self) self->FillPage();
      });
    }
    if (_timerToken) {
      // A time already past is shown as zero while the reload is pending, not as a negative time.
      _timerToken->text(ZRTools::Utils::MathUtils::SecondsToTimeString(std::max<std::int64_t>(tokenLeft, 0)));
    }
  } else {
    Show(_timerTokenLine, false);
  }
}

void LeagueCallsView::OnUpdateTokensCountMessage(int newCount) {
  if (_leagueController == nullptr) return;
  // Before a call was loaded, or for a team outside the call, there is
  // nothing to count.
  const auto& own = _leagueController->UserLeague();
  if (!own || !_myUserLeague) return;
  // The controller's entry and the view's copy are updated together: OnBuyTokens tests the first
  // for a full count, and the token timer runs on the second.
  own->CallTokens = newCount;
  _myUserLeague->CallTokens = newCount;
  WriteTokens(*own);
  // On reaching the maximum the whole call is loaded again, which replaces the copy and the
  // next-token time the timer depends on.
  if (own->CallTokens == own->CallMaxTokensCount) GetCallMode();
}

void LeagueCallsView::OnLeagueCallCompletedMessage(int /*place*/) { GetCallMode(); }

}  // namespace Tamvire::Game::Views::Pages

/*
 * Runs the three rating tabs and answers selections made in rating rows. A toggle, a sort button
 * or the search field starts a request; its reply is stored in one of three optional lists, and a
 * refill then sets the row count and lets the recycling list call back for each row it needs.
 * Teams and leagues share one list view, and whether the teams tab object is active decides which
 * data it shows, so the tab must be switched before a refill. An unset list means not loaded yet,
 * while an empty one means the reply brought nothing.
 */
#include "social/rating/RatingPage.h"

#include <algorithm>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/text/Utf8.h"
#include "engine/tween/ObjectTweens.h"
#include "game/competitions/LeagueController.h"
#include "net/rest/facade/KVServerRequests.h"
#include "shell/navigation/BasePage.h"
#include "shell/navigation/PageNavigatorManager.h"
#include "shell/root/GameRoot.h"
#include "common/renderers/RatingCaptainItemRenderer.h"
#include "social/rating/RatingStyle.h"
#include "toolkit/events/EventsManager.h"
#include "toolkit/sound/SoundManager.h"
#include "toolkit/timer/GameTimer.h"

namespace Tamvire::Game::Views::Pages {

namespace {

using Assets::Scripts::Network::KVServerRequests;
using Renderers::RatingCaptainItemRenderer;
using Renderers::RatingItemRenderer;
using ZRTools::EventsSystem::EventsManager;
using S = RatingStyle;

void PlayClick() {
  if (auto* sounds = ZRTools::SoundManager::SoundManager::Instance()) sounds->OnPlaySFX("click");
}

// Returns null while there is no game root, so callers check the result before use.
Controllers::LeagueController* Leagues() {
  Controllers::IGameRoot* root = GameRoot::Instance();
  return root != nullptr ? root->GetController<Controllers::LeagueController>() : nullptr;
}

// Turns a failed request or a missing body into an empty list. The loaders store that as a loaded
// list, so reopening a tab shows it empty instead of asking again until the stored list is reset.
template <class T>
std::vector<T> ListOf(const KVServerRequests::Result<KVServerRequests::List<T>>& result) {
  if (!result.IsSuccess() || !result.Data) return {};
  return *result.Data;
}

void SetActive(const engine::Handle<engine::GameObject>& object, bool active) {
  if (object) object->SetActive(active);
}

}  // namespace

// Only the Leagues page tells the two events apart by isRating; the other answering pages ignore
// the flag. A new page with rating rows has to be listed here, or its selections are dropped.
std::string_view RatingPage::LeagueEventFor(NavigationPageTypes page, bool isRating) {
  switch (page) {
    case NavigationPageTypes::Rating:
    case NavigationPageTypes::Season:
    case NavigationPageTypes::Season3X3:
    case NavigationPageTypes::Party:
    case NavigationPageTypes::PartyCaptains:
      return LeagueShowPopupEvent;
    case NavigationPageTypes::Leagues:
      return isRating ? LeagueShowPopupRatingEvent : LeagueShowPopupEvent;
    default:
      // The empty name makes OnLeaderItemSelected ignore the selection, for teams as well as for
      // leagues.
      return {};
  }
}

// Counts code points rather than bytes: two Cyrillic letters take four bytes in UTF-8 but count as
// 2 and are refused, while "abc" counts as 3 and passes.
bool RatingPage::IsSearchText(std::string_view text) { return engine::Utf8::CodePointCount(text) > 2; }

// The places shown come from this order, since FillRow passes index + 1. Powers of 50, 80 and 80
// put the two 80s on places 1 and 2 and the 50 on place 3.
std::vector<LeagueLookUpDto> RatingPage::OrderedLeagues(std::vector<LeagueLookUpDto> leagues) {
  std::stable_sort(leagues.begin(), leagues.end(),
                   [](const auto& a, const auto& b) { return a.TotalFootballPower > b.TotalFootballPower; });
  return leagues;
}

// Every scene handle is checked before a listener is attached, so a scene without some of the
// controls still wakes.
void RatingPage::Awake() {
  _instance = engine::Handle<RatingPage>(this);
  if (_toggleToLeaders) _toggleToLeaders->onValueChanged().AddListener([this](bool on) { OnTeamsToggle(on); });
  if (_toggleToClubs) _toggleToClubs->onValueChanged().AddListener([this](bool on) { OnClubsToggle(on); });
  if (_toggleToCaptains) _toggleToCaptains->onValueChanged().AddListener([this](bool on) { OnCaptainsToggle(on); });
  if (_buttonOrderF) _buttonOrderF->onClick().AddListener([this] { OnSort(SortField::FootballPower); });
  if (_buttonOrderM) _buttonOrderM->onClick().AddListener([this] { OnSort(SortField::MediaPower); });
  if (_toggleCapsExp) _toggleCapsExp->onValueChanged().AddListener([this](bool on) { OnCapsExp(on); });
  if (_toggleCapsPower) _toggleCapsPower->onValueChanged().AddListener([this](bool on) { OnCapsPower(on); });
  if (_inputField) _inputField->onValueChanged().AddListener([this](const std::string& text) { OnSearchChanged(text); });
  if (_recyclingListView) {
    _recyclingListView->ItemCallback([this](engine::GameObject& row, int index) { FillRow(row, index); });
  }
  if (_recyclingListViewCaptains) {
    _recyclingListViewCaptains->ItemCallback([this](engine::GameObject& row, int index) { FillCaptainRow(row, index); });
  }
  // Needs the matching Remove in OnDestroy, with the same event, object and method.
  EventsManager::Instance().Add(RatingItemRenderer::OnLeaderItemSelectedEvent, this, &RatingPage::OnLeaderItemSelected);
  // Registered at wake: the page wakes with the main scene, before its first selection.
  if (auto* navigator = Navigation::PageNavigatorManager::Instance()) navigator->AddPageChangeHandler(this);
  // Shows the default sort on the arrows before the first click.
  UpdateArrows();
}

void RatingPage::OnDestroy() {
  EventsManager::Instance().Remove(RatingItemRenderer::OnLeaderItemSelectedEvent, this,
                                   &RatingPage::OnLeaderItemSelected);
  // Stops a search that is still waiting for its delay from running on a destroyed page.
  _searchDelay.Cancel();
  if (_spinnerTween) _spinnerTween->Kill();
  // Clears the instance only if it is this page, so a page that woke later and took its place
  // stays registered.
  if (_instance.Get() == this) _instance = {};
}

// Each opening of the rating page starts on the teams tab with newly requested teams.
void RatingPage::OnPageChanged(NavigationPageTypes selected, NavigationPageTypes) {
  if (selected != NavigationPageTypes::Rating) return;
  // Dropping these two lists makes their tabs load again when next opened; within one visit they
  // are reused.
  _topLeaguesList.reset();
  _topCaptainsList.reset();
  if (_toggleToLeaders) _toggleToLeaders->isOn(true);
  SetActive(_topClubs, false);
  SetActive(_topLeaders, true);
  LoadTopTeams([this] {
    // The player may have changed tabs before the reply comes. The teams are stored all the same
    // and OnTeamsToggle shows them on return without a new request.
    if (TeamsShown()) RefillShared();
  });
  if (_toggleToLeaders) _toggleToLeaders->isOn(true);
}

void RatingPage::InvertDirection() {
  _selectedSort = _selectedSort == SortDirection::Descending ? SortDirection::Ascending : SortDirection::Descending;
}

// The spinner's visibility is itself the loading state, so a page without a spinner never counts
// as loading.
bool RatingPage::Loading() const { return _spinner && _spinner->activeSelf(); }

// Decides which data the shared list counts and draws, in RefillShared and FillRow alike.
bool RatingPage::TeamsShown() const { return _topLeaders && _topLeaders->activeSelf(); }

// Call this before a refill, because RefillShared reads the tab state set here.
void RatingPage::ShowTab(engine::GameObject* shown) {
  SetActive(_topLeaders, _topLeaders.Get() == shown);
  SetActive(_topClubs, _topClubs.Get() == shown);
  SetActive(_topCaptains, _topCaptains.Get() == shown);
  // Teams and leagues share one list; the captains have their own.
  SetActive(_sharedList, _topCaptains.Get() != shown);
}

void RatingPage::OnTeamsToggle(bool on) {
  // A tab change also reports the toggle that goes off; only the one going on is acted upon.
  if (!on) return;
  PlayClick();
  ShowTab(_topLeaders.Get());
  // Tests whether the list was ever set, not whether it has entries, so an empty reply is not
  // requested again.
  if (!_topTeamsList) {
    LoadTopTeams([this] {
      if (TeamsShown()) RefillShared();
    });
  } else {
    RefillShared();
  }
}

void RatingPage::OnClubsToggle(bool on) {
  if (!on) return;
  PlayClick();
  ShowTab(_topClubs.Get());
  if (_topLeaguesList) {
    RefillShared();
    return;
  }
  // Leaves the shared list alone if the player has gone back to the teams by the time the leagues
  // arrive; they remain stored for the next visit to the tab.
  auto afterLoad = [this] {
    if (!TeamsShown()) RefillShared();
  };
  auto* leagues = Leagues();
  if (leagues == nullptr || leagues->UserLeague()) {
    LoadLeagues(afterLoad);
    return;
  }
  // The player's own league marks its row, so it is read first; when that
  // request fails the leagues are not asked for.
  engine::Handle<RatingPage> self(this);
  // The page may be destroyed before the reply, so the callback holds a handle and checks it
  // instead of relying on the pointer.
  leagues->GetLeague([self, afterLoad] {
    if (self) self->LoadLeagues(afterLoad);
  });
}

void RatingPage::OnCaptainsToggle(bool on) {
  if (!on) return;
  PlayClick();
  ShowTab(_topCaptains.Get());
  if (_topCaptainsList) {
    RefillCaptains();
    return;
  }
  LoadCaptains([this] {
    if (_toggleToCaptains && _toggleToCaptains->isOn()) RefillCaptains();
  });
}

// The first click on another field keeps the direction; a click on the current field flips it.
// From power descending, clicking power gives power ascending, and clicking media power then gives
// media power ascending. Clicks during a load are ignored.
void RatingPage::OnSort(SortField field) {
  if (Loading()) return;
  if (field == _selectedField) {
    InvertDirection();
  } else {
    _selectedField = field;
  }
  UpdateArrows();
  if (_recyclingListView) {
    // Empties the list at once, so rows in the old order do not stand under the new arrow while
    // the request runs.
    _recyclingListView->RowCount(0);
    _recyclingListView->Refresh();
  }
  LoadTopTeams([this] { RefillShared(); });
}

// Both arrows get the same angle, but only the one of the selected field is visible.
void RatingPage::UpdateArrows() {
  const float angle = _selectedSort == SortDirection::Descending ? 90.0f : -90.0f;
  for (const auto& [arrow, field] : {std::pair{_sortF, SortField::FootballPower}, std::pair{_sortM, SortField::MediaPower}}) {
    if (!arrow) continue;
    arrow->localEulerAngles({0, 0, angle});
    arrow->SetActive(_selectedField == field);
  }
}

void RatingPage::OnCapsExp(bool on) {
  if (!on) return;
  // For captains, the MediaPower value stands for experience: only its number, 2, is sent. It is
  // also the initial choice.
  _selectedFieldCaps = SortField::MediaPower;
  LoadCaptains([this] {
    if (_toggleToCaptains && _toggleToCaptains->isOn()) RefillCaptains();
  });
}

void RatingPage::OnCapsPower(bool on) {
  if (!on) return;
  _selectedFieldCaps = SortField::FootballPower;
  LoadCaptains([this] {
    if (_toggleToCaptains && _toggleToCaptains->isOn()) RefillCaptains();
  });
}

void RatingPage::OnSearchChanged(const std::string& text) {
  if (IsSearchText(text)) {
    // Each keystroke that leaves enough text restarts the delay, so quick typing ends in one
    // request. Unscaled time keeps the delay the same when the game time is slowed or paused.
    engine::Timers::Replace(_searchDelay, S::SearchDelay, [this] { Search(); }, engine::TimeKind::Unscaled, Id());
  } else if (text.empty()) {
    // Clearing the field drops the waiting search and brings back the leaderboard with the current
    // sort.
    _searchDelay.Cancel();
    LoadTopTeams([this] { RefillShared(); });
  }
  // One or two characters ask nothing: the list keeps what it shows.
}

void RatingPage::Search() {
  _searchDelay = {};
  StartSpinner();
  // Reads the field when the delay ends, not the text that started it.
  const std::string text = _inputField ? _inputField->text() : std::string();
  engine::Handle<RatingPage> self(this);
  KVServerRequests::TopSearch(text, [self](KVServerRequests::Result<KVServerRequests::List<TeamLookUpDto>> result) {
    if (!self) return;
    self->StopSpinner();
    // The results take the place of the leaderboard in the same list, so the teams tab keeps
    // showing them until the next teams load.
    self->_topTeamsList = ListOf(result);
    self->RefillShared();
  });
}

// The server does the sorting: the enum values go out as numbers, so media power ascending is sent
// as 2 and 2. Renumbering SortField or SortDirection would change the request.
void RatingPage::LoadTopTeams(std::function<void()> then) {
  StartSpinner();
  engine::Handle<RatingPage> self(this);
  KVServerRequests::TopGetLeaderboard(
      static_cast<int>(_selectedField), static_cast<int>(_selectedSort),
      [self, then = std::move(then)](KVServerRequests::Result<KVServerRequests::List<TeamLookUpDto>> result) {
        if (!self) return;
        self->StopSpinner();
        // Stored before the continuation runs, because the refill in it reads this list.
        self->_topTeamsList = ListOf(result);
        if (then) then();
      });
}

void RatingPage::LoadLeagues(std::function<void()> then) {
  StartSpinner();
  engine::Handle<RatingPage> self(this);
  KVServerRequests::TopGetLeaguesLeaderboard(
      [self, then = std::move(then)](KVServerRequests::Result<KVServerRequests::List<LeagueLookUpDto>> result) {
        if (!self) return;
        self->StopSpinner();
        // This request carries no sort choice, so the order is made here, before the list is
        // stored.
        self->_topLeaguesList = OrderedLeagues(ListOf(result));
        if (then) then();
      });
}

// Sends a field but no direction, so the sort arrows of the teams have no effect on captains.
void RatingPage::LoadCaptains(std::function<void()> then) {
  StartSpinner();
  engine::Handle<RatingPage> self(this);
  KVServerRequests::TopGetTopCaptains(
      static_cast<int>(_selectedFieldCaps),
      [self, then = std::move(then)](KVServerRequests::Result<KVServerRequests::List<CaptainsLookUpDto>> result) {
        if (!self) return;
        self->StopSpinner();
        self->_topCaptainsList = ListOf(result);
        if (then) then();
      });
}

void RatingPage::RefillShared() {
  if (!_recyclingListView) return;
  const std::size_t count = TeamsShown() ? (_topTeamsList ? _topTeamsList->size() : 0)
                                         : (_topLeaguesList ? _topLeaguesList->size() : 0);
  // Raised only around Refresh, so rows filled by the refill play their appearance, while rows
  // recycled later by scrolling do not. This counts on Refresh calling FillRow before it returns.
  _needAnim = true;
  _recyclingListView->RowCount(static_cast<int>(count));
  _recyclingListView->Refresh();
  _needAnim = false;
}

void RatingPage::RefillCaptains() {
  if (!_recyclingListViewCaptains) return;
  _needAnim = true;
  _recyclingListViewCaptains->RowCount(_topCaptainsList ? static_cast<int>(_topCaptainsList->size()) : 0);
  _recyclingListViewCaptains->Refresh();
  _needAnim = false;
}

void RatingPage::FillRow(engine::GameObject& row, int index) {
  auto* renderer = row.GetComponent<RatingItemRenderer>();
  if (renderer == nullptr || index < 0) return;
  const auto i = static_cast<std::size_t>(index);
  if (TeamsShown()) {
    // The index comes from the list view, so it is checked against the data held now, which may
    // have been replaced by a shorter list.
    if (!_topTeamsList || i >= _topTeamsList->size()) return;
    renderer->SetModel((*_topTeamsList)[i], index + 1, true, false);
  } else {
    if (!_topLeaguesList || i >= _topLeaguesList->size()) return;
    auto* leagues = Leagues();
    // Kept in a local for the length of the call, since SetModel receives only the raw pointer;
    // null means that no league is known as the player's own.
    const auto userLeague = leagues != nullptr ? leagues->UserLeague() : nullptr;
    renderer->SetModel((*_topLeaguesList)[i], index + 1, userLeague.get());
  }
  // Delays the rows one after another: with a step of 0.02, row 5 starts after 0.1 seconds.
  if (_needAnim) renderer->PlayAppear(static_cast<float>(index) * S::AppearStep);
}

void RatingPage::FillCaptainRow(engine::GameObject& row, int index) {
  auto* renderer = row.GetComponent<RatingCaptainItemRenderer>();
  if (renderer == nullptr || index < 0 || !_topCaptainsList) return;
  const auto i = static_cast<std::size_t>(index);
  if (i >= _topCaptainsList->size()) return;
  renderer->SetModel((*_topCaptainsList)[i], index + 1);
  if (_needAnim) renderer->PlayAppear(static_cast<float>(index) * S::AppearStep);
}

void RatingPage::StartSpinner() {
  if (!_spinner) return;
  _spinner->SetActive(true);
  // Ends the earlier turn first, so that two loads in a row do not leave two tweens rotating one
  // object.
  if (_spinnerTween) _spinnerTween->Kill();
  _spinner->localEulerAngles({0, 0, 0});
  _spinnerTween = engine::TweenRotate(_spinner.Get(), {0, 0, -180}, S::SpinnerTurnSeconds);
  // Each loop adds another -180 degrees to where the last one ended, at constant speed, so the
  // spinner turns without a jump; a half turn takes 0.7 seconds, a full one 1.4.
  _spinnerTween->SetEase(engine::Ease::Linear).SetRelative(true).SetLoops(-1, engine::LoopType::Incremental);
}

// Hiding the spinner also ends the loading state, after which OnSort accepts clicks again.
void RatingPage::StopSpinner() {
  if (_spinnerTween) _spinnerTween->Kill();
  _spinnerTween.reset();
  SetActive(_spinner, false);
}

void RatingPage::OnLeaderItemSelected(engine::Guid id, bool isTeam, bool isRating) {
  const std::int64_t now = ::GameTimer::TimeStamp();
  if (now < _lastInfoTs) return;
  // A selection at time 100 sets this to 101, so another at 100 is dropped and one at 101 passes.
  // It is set before the page is checked, so a selection that the page ignores uses up the second
  // too.
  _lastInfoTs = now + 1;
  auto* navigator = Navigation::PageNavigatorManager::Instance();
  // The event may come from rows on other pages, so the page is asked of the navigator. Without
  // one it is None, which has no league event, and the selection is ignored.
  const NavigationPageTypes page = navigator != nullptr ? navigator->SelectedPage() : NavigationPageTypes::None;
  const std::string_view leagueEvent = LeagueEventFor(page, isRating);
  if (leagueEvent.empty()) return;
  // For a team the event name served only as the check that this page answers; the card is opened
  // directly.
  if (isTeam) {
    RatingItemRenderer::OpenEnemyCard(id);
  } else {
    EventsManager::Instance().Call<engine::Guid>(leagueEvent, id);
  }
}

}  // namespace Tamvire::Game::Views::Pages

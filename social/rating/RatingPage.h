#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/renderers/RatingItemRenderer.h"
#include "data/records/CupRecords.h"
#include "data/records/TeamParts.h"
#include "data/records/social/CaptainsLookUpDto.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Timers.h"
#include "engine/tween/Tween.h"
#include "engine/types/Guid.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RecyclingListView.h"
#include "engine/ui/Toggle.h"
#include "shell/navigation/IPageNavigator.h"

namespace Tamvire::Game::Views::Pages {

// The game-wide ratings (page Rating): the top teams with sorting by power
// or media power and a search by name, the top leagues by total power, and
// the top captains by experience or by power. Each list comes whole from one
// request and is shown in a recycling list of the shared rating rows.
//
// The page also answers, for every page of the game, the selection event
// the rating rows raise: it wakes with the main scene, so the rows of the
// season, party and league pages work before the rating page is first shown.
class RatingPage final : public engine::Component, public Navigation::IPageChangeHandler {
 public:
  using TeamLookUpDto = Network::Data::ResultModels::Dtos::TeamLookUpDto;
  using CaptainsLookUpDto = Network::Data::ResultModels::Dtos::CaptainsLookUpDto;

  enum class SortField { FootballPower = 1, MediaPower = 2 };
  enum class SortDirection { Descending = 1, Ascending = 2 };

  // The league page's popup events a league row's selection raises (a GUID).
  static constexpr std::string_view LeagueShowPopupEvent = "league.ShowPopup";
  static constexpr std::string_view LeagueShowPopupRatingEvent = "league.ShowPopupRating";

  static RatingPage* Instance() { return _instance.Get(); }

  // The selection as the rows raise it: at most one per second of server time.
  void OnLeaderItemSelected(engine::Guid id, bool isTeam, bool isRating);
  // The league event a league selection raises on a page; empty where the
  // page does not answer selections.
  static std::string_view LeagueEventFor(NavigationPageTypes page, bool isRating);
  // Whether a search text asks the server (more than two characters).
  static bool IsSearchText(std::string_view text);
  // Leagues highest total power first, equal powers in the server's order.
  static std::vector<LeagueLookUpDto> OrderedLeagues(std::vector<LeagueLookUpDto> leagues);

  void InvertDirection();
  void OnShow() {}
  void OnHide() {}
  void OnPageChanged(NavigationPageTypes selected, NavigationPageTypes prev) override;

  SortField SelectedField() const { return _selectedField; }
  SortDirection SelectedSort() const { return _selectedSort; }
  SortField SelectedFieldCaps() const { return _selectedFieldCaps; }
  const std::optional<std::vector<TeamLookUpDto>>& TopTeams() const { return _topTeamsList; }
  const std::optional<std::vector<LeagueLookUpDto>>& TopLeagues() const { return _topLeaguesList; }
  const std::optional<std::vector<CaptainsLookUpDto>>& TopCaptains() const { return _topCaptainsList; }
  bool Loading() const;

  // Scene data.
  engine::Handle<engine::GameObject> _topLeaders;
  engine::Handle<engine::GameObject> _topClubs;
  engine::Handle<engine::GameObject> _topCaptains;
  // The object of the shared teams-and-leagues list.
  engine::Handle<engine::GameObject> _sharedList;
  engine::Handle<engine::Toggle> _toggleToLeaders;
  engine::Handle<engine::Toggle> _toggleToClubs;
  engine::Handle<engine::Toggle> _toggleToCaptains;
  engine::Handle<engine::InputField> _inputField;
  engine::Handle<engine::Button> _buttonOrderF;
  engine::Handle<engine::Button> _buttonOrderM;
  engine::Handle<engine::GameObject> _sortF;
  engine::Handle<engine::GameObject> _sortM;
  engine::Handle<engine::Toggle> _toggleCapsExp;
  engine::Handle<engine::Toggle> _toggleCapsPower;
  engine::Handle<engine::RecyclingListView> _recyclingListView;
  engine::Handle<engine::RecyclingListView> _recyclingListViewCaptains;
  engine::Handle<engine::GameObject> _spinner;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void OnTeamsToggle(bool on);
  void OnClubsToggle(bool on);
  void OnCaptainsToggle(bool on);
  void ShowTab(engine::GameObject* shown);
  void OnSort(SortField field);
  void OnCapsExp(bool on);
  void OnCapsPower(bool on);
  void OnSearchChanged(const std::string& text);
  void Search();
  void LoadTopTeams(std::function<void()> then);
  void LoadLeagues(std::function<void()> then);
  void LoadCaptains(std::function<void()> then);
  void RefillShared();
  void RefillCaptains();
  void FillRow(engine::GameObject& row, int index);
  void FillCaptainRow(engine::GameObject& row, int index);
  void UpdateArrows();
  void StartSpinner();
  void StopSpinner();
  bool TeamsShown() const;

  static inline engine::Handle<RatingPage> _instance;
  SortField _selectedField = SortField::FootballPower;
  SortDirection _selectedSort = SortDirection::Descending;
  SortField _selectedFieldCaps = SortField::MediaPower;
  std::optional<std::vector<TeamLookUpDto>> _topTeamsList;
  std::optional<std::vector<LeagueLookUpDto>> _topLeaguesList;
  std::optional<std::vector<CaptainsLookUpDto>> _topCaptainsList;
  engine::DelayedCall _searchDelay;
  engine::TweenPtr _spinnerTween;
  int _loads = 0;
  bool _needAnim = false;
  std::int64_t _lastInfoTs = 0;
};

}  // namespace Tamvire::Game::Views::Pages

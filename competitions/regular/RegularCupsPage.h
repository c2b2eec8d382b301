#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "data/records/CupRecords.h"
#include "data/records/competitions/RegularCupOpponent.h"
#include "data/records/competitions/RegularCupWeekDto.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/types/DateTime.h"

namespace engine {
class Button;
class GameObject;
class HorizontalScrollSnap;
class Label;
class RecyclingListView;
class RectTransform;
class Toggle;
}  // namespace engine

namespace Tamvire::Game::Controllers {
class RegularCupsController;
class TeamController;
}  // namespace Tamvire::Game::Controllers

namespace Tamvire::Game::Views {
class HelpButtonRegularka;
}
namespace Tamvire::Game::Views::Renderers {
class RoomRenderer;
}

namespace Tamvire::Game::Views::Pages {

// The weekly regular cup (page Regularka): a paged row of room cards, the
// selected room's week standings, a header that invites to register and
// counts down (common block) or shows the team's own registration (self
// block), a details view that replays the room's current cup round by round
// against the server clock, and a toggle for the previous week. It shows and
// edits the regular cups controller's one week object. Main thread only.
class RegularCupsPage final : public engine::Component {
 public:
  using RegularCupWeekDto = Network::Data::ResultModels::Dtos::RegularCupWeekDto;
  using RegularCupDto = Network::Data::ResultModels::Dtos::RegularCupDto;
  using RegularCupOpponent = Network::Data::ResultModels::Dtos::RegularCupOpponent;
  using Participant = ::RegularCupParticipant;

  static constexpr std::string_view TemplateName = "Pages/Regularka";
  static constexpr std::string_view RoomCardTemplate = "Regularka/RoomCard";
  // A fixed week length, shown after the day.
  static constexpr int WeekLength = 7;
  static constexpr float ScrollDelay = 0.4f;
  static constexpr float FinishedReshowDelay = 3;
  static constexpr float CardAppearStep = 0.02f;

  // The round values of the details view, shared by the page class because
  // the calendar rows read them: the last round revealed, the round due by
  // the clock and when that round ends.
  static inline int DetailsRoundNum = 0;
  static inline int DetailsRoundNumDesired = 0;
  static inline engine::DateTime DetailsRoundEnd{};

  // The header with its three blocks.
  engine::Handle<engine::GameObject> _header;
  engine::Handle<engine::GameObject> _blockCommon;
  engine::Handle<engine::Label> _comonTimerDescription;
  engine::Handle<engine::Label> _timerCommon;
  engine::Handle<engine::Button> _participate;
  engine::Handle<engine::Button> _detailsOther;
  engine::Handle<engine::GameObject> _blockSelf;
  engine::Handle<engine::Label> _location;
  engine::Handle<engine::Label> _teamsCount;
  engine::Handle<engine::Label> _power;
  engine::Handle<engine::Label> _courage;
  engine::Handle<engine::GameObject> _courageLine;
  engine::Handle<engine::Label> _selfStatus;
  engine::Handle<engine::Label> _selfTimerDescr;
  engine::Handle<engine::Label> _timerSelf;
  engine::Handle<engine::Button> _details;
  engine::Handle<engine::GameObject> _blockFinished;
  // The week standings.
  engine::Handle<engine::GameObject> _blockTable;
  engine::Handle<engine::RecyclingListView> _globalTable;
  engine::Handle<engine::GameObject> _globalTableNoTeams;
  // The details view.
  engine::Handle<engine::GameObject> _blockDetails;
  engine::Handle<engine::Label> _detailsRoundNum;
  engine::Handle<engine::RecyclingListView> _calendar;
  engine::Handle<engine::RecyclingListView> _detailsTable;
  engine::Handle<engine::Button> _closeDetails;
  engine::Handle<engine::GameObject> _resultsWait;
  engine::Handle<engine::GameObject> _resultsWait2;
  engine::Handle<engine::Label> _day;
  engine::Handle<engine::Toggle> _prevWeek;
  engine::Handle<engine::Label> _prevWeekLoc;
  engine::Handle<HelpButtonRegularka> _help;
  // The paged row of room cards.
  engine::Handle<engine::HorizontalScrollSnap> _roomsScroll;
  engine::Handle<engine::RectTransform> _roomsContent;

  void OnShow();
  void OnHide();
  void ClearPage();
  void FillPage(std::shared_ptr<RegularCupWeekDto> week);
  void OnRoomSelect(int roomIdx);
  void OnDetailsClick();
  // Opens the details view on a day cup (the answer of OnDetailsClick).
  void ShowDetails(std::shared_ptr<RegularCupDto> cup);
  void OnCloseDetails();
  void OnParticipateClick();
  void OnPrevSwitched(bool isOn);
  void OnTickSeconds();
  // Runs the reveal step of the open details view; true when it revealed a round.
  bool UpdateDetailsView();

  // The week standings order: points, goals scored, goal difference, power,
  // each high to low, an absent value below any present one, stable.
  static void SortStandings(std::vector<Participant>& rows);
  // Whether the participant is the signed-in user's team.
  static bool IsMe(const Participant& participant);

  const std::shared_ptr<RegularCupWeekDto>& Week() const { return _week; }
  const std::vector<Participant>& GlobalTable() const { return _globalTableFillData; }
  const std::vector<Participant>& DetailsTable() const { return _detailsViewTable; }
  const std::vector<std::shared_ptr<RegularCupOpponent>>& DetailsCalendar() const { return _detailsViewCalendar; }
  const std::vector<engine::Handle<Renderers::RoomRenderer>>& Rooms() const { return _rooms; }
  int GlobalTableRoomN() const { return _globalTableRoomN; }

 protected:
  void Awake() override;
  void OnDestroy() override;
  void Update() override;

 private:
  bool PageSelected() const;
  void FillRooms();
  void FillGlobalTable(const RegularCupDto& cup);
  void FillHeaderSelf(const RegularCupDto& cup);
  void FillHeaderCommon(const RegularCupDto& cup, bool alreadyParticipate);
  void ReloadAfterTimerEnd();
  bool RoomRoundsOver(const RegularCupDto& cup) const;
  const Participant* OwnEntry(const RegularCupDto& cup) const;
  RegularCupDto* FindCup(int roomN, bool weekEntry) const;
  int CardCount() const { return static_cast<int>(_rooms.size()); }
  int CurrentCardRoom() const;
  void SetTimers(const std::string& text);

  void OnNewParticipant(std::shared_ptr<Participant> participant);
  void OnStartRegistration(engine::DateTime nextStepEndAt);
  void OnEndRegistration();
  void OnEndOfDay();

  Controllers::RegularCupsController* _controller = nullptr;
  Controllers::TeamController* _teamController = nullptr;
  std::shared_ptr<RegularCupWeekDto> _week;
  std::vector<engine::Handle<Renderers::RoomRenderer>> _rooms;
  int _globalTableRoomN = -1;
  std::vector<Participant> _globalTableFillData;
  std::shared_ptr<RegularCupDto> _detailsCup;
  std::vector<Participant> _detailsViewTable;
  std::vector<std::shared_ptr<RegularCupOpponent>> _detailsViewCalendar;
  bool _manualUpdateSent = false;
  bool _pageContainsData = false;
  bool _detailsFirstStepPending = false;
};

}  // namespace Tamvire::Game::Views::Pages

#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "data/records/CaptainPartyCupOpponent.h"
#include "data/records/party/CaptainPartyCupWeekDto.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/types/DateTime.h"
#include "game/party/CaptainsPartyRegularkaView.h"
#include "matches/season/ExpiryBackoff.h"

namespace engine {
class Button;
class CanvasGroup;
class GameObject;
class Label;
class RecyclingListView;
}  // namespace engine

namespace Tamvire::Game::Controllers {
class CaptainPartyController;
}

namespace Tamvire::Game::Views::Renderers {
class CustomDropDown;
}

namespace Tamvire::Game::Views::Pages {

// The captains' weekly cup on the captain party page's missions tab: a
// drop-down of the rooms, the chosen room's weekly table, a header about the
// own party (countdown, day, attendance, shown power, penalty) with the
// participate, leave and details buttons, and the day's details of a room
// replayed round by round against the server clock. It holds the captain
// party controller's one week object and keeps it current from the hub and
// from a countdown to the week's next step. In history mode (the weeks
// history's table) it only shows a past week's weekly tables: no header, no
// countdown, no hub. Main thread only.
class CaptainsWeekHistoryPage;

class CaptainsPartyRegularkaView final : public engine::Component, public Controllers::CaptainsPartyRegularkaView {
 public:
  using CaptainPartyCupWeekDto = Network::Data::DataModels::Party::CaptainPartyCupWeekDto;
  using CaptainPartyCupDto = Network::Data::DataModels::Party::CaptainPartyCupDto;
  using Participant = Network::Data::DataModels::Party::CaptainPartyCupParticipant;
  using MemberForEvent = Participant::MemberForEvent;
  using CaptainPartyCupOpponent = Network::Data::ResultModels::Dtos::CaptainPartyCupOpponent;

  static constexpr std::string_view EventKeyOnRoundChanged = "evt.regularka.OnRoundChanged";
  static constexpr std::string_view LocTimerWaitRegistration = "regularka.timer.wReg";
  static constexpr std::string_view LocTimerCupRunning = "game.common.whiletournamentsWOus";
  static constexpr std::string_view LocTimerWaitStart = "regularka.timer.wStart";
  static constexpr std::string_view LocDay = "regularka.day";
  static constexpr std::string_view LocSelfTitleCupRunning = "game.common.whiletournaments";
  static constexpr std::string_view LocSelfTitleWaitOther = "game.common.whiletournamentsWaitOther";
  static constexpr std::string_view LocSelfTitleCupWaiting = "regularka.waitStartSelf";
  static constexpr std::string_view LocPenalty = "capReg.penalty";
  static constexpr std::string_view LocCupDrop = "capReg.cupDrop";
  static constexpr std::string_view LocAttendance = "capReg.attendance";
  static constexpr std::string_view AttendanceFormat = "{0}: {1}/6";
  static constexpr std::string_view PowerFormat = "### ### ##0";
  static constexpr std::string_view EvtShowPartyPopup = "CApParty.Popup";
  static constexpr std::string_view EvtShowPartyCupPopup = "CApParty.PopupCup";
  static constexpr int WeekLength = 7;
  static constexpr int MaxMembers = 6;
  static constexpr double MaxPenalty = 0.75;
  static constexpr double PenaltyPerMissing = 0.25;

  // References set by the layout.
  engine::Handle<engine::Label> _headTimerMode;
  engine::Handle<engine::Label> _headTimer;
  engine::Handle<engine::Label> _headDay;
  engine::Handle<engine::Label> _headPower;
  engine::Handle<engine::Label> _headDebuf;
  engine::Handle<engine::Label> _headAttendance;
  engine::Handle<engine::GameObject> _head;
  engine::Handle<engine::GameObject> _headBlockRight;
  engine::Handle<engine::GameObject> _headBlockWaitRight;
  engine::Handle<engine::GameObject> _blockFinished;
  engine::Handle<engine::Button> _btnDetails;
  engine::Handle<engine::Button> _btnParticipate;
  engine::Handle<engine::Button> _btnLeave;
  engine::Handle<engine::Button> _btnSelf;
  engine::Handle<Renderers::CustomDropDown> _rooms;
  engine::Handle<engine::RecyclingListView> _scroll;
  engine::Handle<engine::GameObject> _blockTable;
  engine::Handle<engine::GameObject> _blockDetails;
  engine::Handle<engine::GameObject> _resultsWait;
  engine::Handle<engine::GameObject> _resultsWait2;
  engine::Handle<engine::GameObject> _globalTableNoTeams;
  engine::Handle<engine::Label> _detailsRoundNum;
  engine::Handle<engine::RecyclingListView> _detailsCalendar;
  engine::Handle<engine::RecyclingListView> _detailsTable;
  engine::Handle<engine::CanvasGroup> _detailsCanvasGroup;
  engine::Handle<engine::GameObject> _detailsLineOff;
  engine::Handle<engine::Button> _btnCloseDetails;
  // The weeks history, a panel over the view, and the header button that opens it.
  engine::Handle<engine::Button> _btnHistory;
  engine::Handle<CaptainsWeekHistoryPage> _history;

  bool IsHistory = false;

  void Init();
  void LoadAndShow();
  void ShowHistory(std::shared_ptr<CaptainPartyCupWeekDto> week);
  void FillPage(std::shared_ptr<CaptainPartyCupWeekDto> week);
  void OnRoomSelect(int index);
  void OnParticipateClick();
  void OnLeaveClick();
  void OnDetailsClick();
  // Opens the details on a day cup (the answer of OnDetailsClick).
  void ShowDetails(std::shared_ptr<CaptainPartyCupDto> cup);
  bool UpdateDetailsView();
  void OnCloseDetails();
  void OnTickSeconds();
  void ShowSelfPopup();

  // The standings order: points, goals scored, goal difference, each high to
  // low; an absent value below any present one; stable.
  static void SortStandings(std::vector<Participant>& rows);
  // The penalty for a party with `members` registered members.
  static double Penalty(int members);

  const std::shared_ptr<CaptainPartyCupWeekDto>& Week() const { return _week; }
  const std::vector<Participant>& GlobalTable() const { return _globalTableFillData; }
  const std::vector<Participant>& DetailsTable() const { return _detailsViewTable; }
  const std::vector<std::shared_ptr<CaptainPartyCupOpponent>>& DetailsCalendar() const { return _detailsViewCalendar; }
  const std::shared_ptr<CaptainPartyCupDto>& DetailsCup() const { return _detailsCup; }
  int GlobalTableRoomN() const { return _globalTableRoomN; }
  bool ManualUpdateSent() const { return _manualUpdateSent; }

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void Update() override;

 private:
  bool PageSelected() const;
  bool Controller();
  bool IsOwn(const Participant& participant) const;
  const Participant* OwnEntry(const CaptainPartyCupDto& cup) const;
  int CaptainLevel() const;
  CaptainPartyCupDto* WeeklyCup(int roomN) const;
  CaptainPartyCupDto* DailyCup(int roomN) const;
  CaptainPartyCupDto* TodayCup(int roomN) const;
  int SelectedRoom() const;
  void FillRooms();
  void SelectWithoutNotify(int roomN);
  void FillGlobalTable(const CaptainPartyCupDto& cup, bool keepScroll);
  void FillHeaderSelf(const CaptainPartyCupDto& cup);
  void FillHeaderCommon(bool showParticipate);
  void CloseDetailsBlock();
  void ReloadAfterTimerEnd();
  bool RoundsOver(const CaptainPartyCupDto& cup) const;
  void Mode(std::string_view key);
  void ApplyMember(const MemberForEvent& member, bool joined);
  void OnNewParticipant(std::shared_ptr<MemberForEvent> member);
  void OnLeave(std::shared_ptr<MemberForEvent> member);
  void OnStartRegistration(engine::DateTime ts);
  void OnEndRegistration();
  void OnEndOfDay();

  Controllers::CaptainPartyController* _controller = nullptr;
  std::shared_ptr<CaptainPartyCupWeekDto> _week;
  bool _manualUpdateSent = false;
  bool _pageContainsData = false;
  bool _initialised = false;
  bool _subscribedHub = false;
  bool _subscribedTick = false;
  bool _detailsFirstStepPending = false;
  bool _selectingRoom = false;
  std::shared_ptr<CaptainPartyCupDto> _detailsCup;
  std::vector<Participant> _detailsViewTable;
  std::vector<std::shared_ptr<CaptainPartyCupOpponent>> _detailsViewCalendar;
  std::vector<Participant> _globalTableFillData;
  int _globalTableRoomN = -1;
  Views::ExpiryBackoff _backoff;
};

}  // namespace Tamvire::Game::Views::Pages

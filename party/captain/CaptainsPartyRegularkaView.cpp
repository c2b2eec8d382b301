/*
 * Runs the page of the captains' weekly cup: it picks a room, fills the standings and the header,
 * and keeps them current through a countdown, a per-frame round step and hub events. The table and
 * header are read from _week, which FillPage replaces and ApplyMember edits in place. Cups with
 * Day -1 hold a room's weekly standings, the others belong to a day. The details block works from
 * a separate cup, _detailsCup, whose rounds are revealed as time passes. In history mode the view
 * shows weekly standings without countdown or header. Answers from the controller arrive through a
 * Handle that is tested first, since the view may be gone by then.
 */
#include "party/captain/CaptainsPartyRegularkaView.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "competitions/cups/renderers/CupTeamItemRenderer.h"
#include "competitions/regular/RegularCupSteps.h"
#include "competitions/regular/RegularCupTeamItemRendererCalendar.h"
#include "engine/core/GameObject.h"
#include "engine/core/Timers.h"
#include "engine/events/Delegate.h"
#include "engine/log/Log.h"
#include "engine/text/TextFormat.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RecyclingListView.h"
#include "game/party/CaptainPartyController.h"
#include "net/realtime/hub/WSChat.h"
#include "party/captain/CaptainPartyPage.h"
#include "party/captain/CaptainsWeekHistoryPage.h"
#include "shell/navigation/NavigationPageTypes.h"
#include "shell/navigation/PageNavigatorManager.h"
#include "shell/root/GameRoot.h"
#include "shell/session/GameData.h"
#include "toolkit/events/EventsManager.h"
#include "toolkit/locale/LocaleManager.h"
#include "toolkit/timer/GameTimer.h"
#include "toolkit/widgets/CustomDropDown.h"

namespace Tamvire::Game::Views::Pages {

namespace {

using ZRTools::Localization::LocaleManager;
using Bus = ZRTools::EventsSystem::EventsManager;
using namespace RegularCupSteps;

// A missing level bound becomes an empty string, so the room text still gets both of its
// arguments.
std::string Bound(const std::optional<int>& value) { return value ? std::to_string(*value) : std::string(); }

int ParticipantCount(const Network::Data::DataModels::Party::CaptainPartyCupDto& cup) {
  return cup.Participants ? static_cast<int>(cup.Participants->size()) : 0;
}

}  // namespace

// ---------------------------------------------------------------- rules

void CaptainsPartyRegularkaView::SortStandings(std::vector<Participant>& rows) {
  // Points decide first, then total goals, then the difference, each from high to low. A row with
  // 9 points and 12 goals stands above one with 9 points and 10 goals, whatever their differences.
  // Rows equal in all three keep their earlier order, because the sort is stable.
  std::stable_sort(rows.begin(), rows.end(), [](const Participant& a, const Participant& b) {
    if (const int c = Compare(a.Points, b.Points); c != 0) return c > 0;
    if (const int c = Compare(a.TotalGoals, b.TotalGoals); c != 0) return c > 0;
    return Compare(Difference(a), Difference(b)) > 0;
  });
}

double CaptainsPartyRegularkaView::Penalty(int members) {
  // The result is a fraction, not a percentage: each member short of MaxMembers adds
  // PenaltyPerMissing until MaxPenalty caps it, and a full party gets 0.
  return std::min(MaxPenalty, PenaltyPerMissing * (MaxMembers - members));
}

// ---------------------------------------------------------------- life cycle

void CaptainsPartyRegularkaView::Init() {
  // A second run would add the button listeners and hub delegates again, and each click or event
  // would then be handled twice.
  if (_initialised) return;
  _initialised = true;
  if (_scroll) {
    _scroll->ItemCallback([this](engine::GameObject& row, int index) {
      // The list asks for rows by index in its own time, so the index is checked against the data
      // as it stands now. Index 0 is shown as place 1.
      if (!_week || index < 0 || index >= static_cast<int>(_globalTableFillData.size())) return;
      if (auto* renderer = row.GetComponent<Renderers::CupTeamItemRenderer>()) {
        renderer->SetHistoryMode(IsHistory)
            .SetModel(_globalTableFillData[static_cast<std::size_t>(index)], index + 1, *_week, _globalTableRoomN);
      }
    });
  }
  if (_detailsTable) {
    _detailsTable->ItemCallback([this](engine::GameObject& row, int index) {
      if (!_week || index < 0 || index >= static_cast<int>(_detailsViewTable.size())) return;
      if (auto* renderer = row.GetComponent<Renderers::CupTeamItemRenderer>()) {
        renderer->SetHistoryMode(IsHistory)
            .SetModel(_detailsViewTable[static_cast<std::size_t>(index)], index + 1, *_week, _globalTableRoomN);
      }
    });
  }
  BindRows<Renderers::RegularCupTeamItemRendererCalendar>(_detailsCalendar, &_detailsViewCalendar);
  if (_rooms) {
    _rooms->onValueChanged().AddListener([this](int index) {
      // The flag is up while SelectWithoutNotify moves the dropdown, so a change made by the code
      // is not taken for the user's choice.
      if (!_selectingRoom) OnRoomSelect(index);
    });
  }
  if (_btnCloseDetails) _btnCloseDetails->onClick().AddListener([this] { OnCloseDetails(); });
  // History views stop here, with row callbacks, room choice and the close button wired but no hub
  // events. IsHistory therefore has to be set before Init runs.
  if (IsHistory) return;
  if (Controller()) {
    engine::Handle<CaptainsPartyRegularkaView> self(this);
    // This answer only stores the week. Nothing is drawn, and _pageContainsData stays false until
    // FillPage has run.
    _controller->GetWeek(false, false, [self](std::shared_ptr<CaptainPartyCupWeekDto> week) {
      if (self && week) self->_week = std::move(week);
    });
  }
  if (_btnParticipate) _btnParticipate->onClick().AddListener([this] { OnParticipateClick(); });
  if (_btnLeave) _btnLeave->onClick().AddListener([this] { OnLeaveClick(); });
  if (_btnDetails) _btnDetails->onClick().AddListener([this] { OnDetailsClick(); });
  if (_btnSelf) _btnSelf->onClick().AddListener([this] { ShowSelfPopup(); });
  if (_btnHistory) {
    _btnHistory->onClick().AddListener([this] {
      if (_history) _history->OnShow();
    });
  }
  auto& hub = ::WSChat::Instance();
  // Unlike the clock, the hub stays connected while the view is disabled and is released in
  // OnDestroy, so member changes still reach _week on a hidden page. Each line here needs its
  // counterpart there.
  hub.OnRegularkaNewParticipantCap += engine::MakeDelegate(this, &CaptainsPartyRegularkaView::OnNewParticipant);
  hub.OnRegularkaLeaveCap += engine::MakeDelegate(this, &CaptainsPartyRegularkaView::OnLeave);
  hub.OnRegularkaStartRegistrationCap += engine::MakeDelegate(this, &CaptainsPartyRegularkaView::OnStartRegistration);
  hub.OnRegularkaBeginOfCupsCap += engine::MakeDelegate(this, &CaptainsPartyRegularkaView::OnEndRegistration);
  hub.OnRegularkaEndOfCupsCap += engine::MakeDelegate(this, &CaptainsPartyRegularkaView::OnEndOfDay);
  _subscribedHub = true;
}

void CaptainsPartyRegularkaView::OnEnable() {
  // The flag keeps a repeated enable from adding the delegate twice, and history views have no
  // countdown to drive.
  if (_subscribedTick || IsHistory) return;
  GameTimer::OnSecondsChanged().Add(engine::MakeDelegate(this, &CaptainsPartyRegularkaView::OnTickSeconds));
  _subscribedTick = true;
}

void CaptainsPartyRegularkaView::OnDisable() {
  if (!_subscribedTick) return;
  GameTimer::OnSecondsChanged().Remove(engine::MakeDelegate(this, &CaptainsPartyRegularkaView::OnTickSeconds));
  _subscribedTick = false;
}

void CaptainsPartyRegularkaView::OnDestroy() {
  // Drops the clock delegate if it is still held; after an earlier OnDisable the flag makes this
  // call do nothing.
  OnDisable();
  if (!_subscribedHub) return;
  _subscribedHub = false;
  auto& hub = ::WSChat::Instance();
  hub.OnRegularkaNewParticipantCap -= engine::MakeDelegate(this, &CaptainsPartyRegularkaView::OnNewParticipant);
  hub.OnRegularkaLeaveCap -= engine::MakeDelegate(this, &CaptainsPartyRegularkaView::OnLeave);
  hub.OnRegularkaStartRegistrationCap -= engine::MakeDelegate(this, &CaptainsPartyRegularkaView::OnStartRegistration);
  hub.OnRegularkaBeginOfCupsCap -= engine::MakeDelegate(this, &CaptainsPartyRegularkaView::OnEndRegistration);
  hub.OnRegularkaEndOfCupsCap -= engine::MakeDelegate(this, &CaptainsPartyRegularkaView::OnEndOfDay);
}

bool CaptainsPartyRegularkaView::Controller() {
  // Looked up on first need and kept. While the game root does not exist the lookup fails and the
  // next call tries again, so callers test the result and drop their action on false.
  if (_controller == nullptr) {
    if (auto* root = GameRoot::Instance()) _controller = root->GetController<Controllers::CaptainPartyController>();
  }
  return _controller != nullptr;
}

bool CaptainsPartyRegularkaView::PageSelected() const {
  auto* navigator = Navigation::PageNavigatorManager::Instance();
  return navigator != nullptr && navigator->SelectedPage() == NavigationPageTypes::PartyCaptains;
}

void CaptainsPartyRegularkaView::LoadAndShow() {
  if (!Controller()) return;
  engine::Handle<CaptainsPartyRegularkaView> self(this);
  _controller->GetWeek(false, false, [self](std::shared_ptr<CaptainPartyCupWeekDto> week) {
    if (self) self->FillPage(std::move(week));
  });
}

void CaptainsPartyRegularkaView::ShowHistory(std::shared_ptr<CaptainPartyCupWeekDto> week) {
  IsHistory = true;
  // Called for its side effect: the own party and its level are read through _controller, and
  // without it the level counts as 0. The result is ignored because the week to show comes from
  // the caller.
  Controller();
  if (week) FillPage(std::move(week));
}

// ---------------------------------------------------------------- lookups

bool CaptainsPartyRegularkaView::IsOwn(const Participant& participant) const {
  // A const method cannot fetch the controller, so until Controller() has succeeded once no
  // participant counts as the own party.
  if (_controller == nullptr || !_controller->CaptainParty || !participant.PartyId) return false;
  return *participant.PartyId == _controller->CaptainParty->Id;
}

const CaptainsPartyRegularkaView::Participant* CaptainsPartyRegularkaView::OwnEntry(const CaptainPartyCupDto& cup) const {
  if (!cup.Participants) return nullptr;
  for (const Participant& p : *cup.Participants) {
    if (IsOwn(p)) return &p;
  }
  return nullptr;
}

int CaptainsPartyRegularkaView::CaptainLevel() const {
  return _controller != nullptr && _controller->CaptainParty ? _controller->CaptainParty->AverageLevel : 0;
}

// The pointer leads into _week->Cups. It must not be kept once _week is replaced, as FillPage
// does, or once that list changes.
CaptainsPartyRegularkaView::CaptainPartyCupDto* CaptainsPartyRegularkaView::WeeklyCup(int roomN) const {
  if (!_week || !_week->Cups) return nullptr;
  for (CaptainPartyCupDto& cup : *_week->Cups) {
    if (cup.Day == -1 && cup.RoomNumber == roomN) return &cup;
  }
  return nullptr;
}

// Takes the first cup of the room that is not the weekly one, whatever its day; TodayCup is the
// stricter lookup that also compares the day with CurrentDay.
CaptainsPartyRegularkaView::CaptainPartyCupDto* CaptainsPartyRegularkaView::DailyCup(int roomN) const {
  if (!_week || !_week->Cups) return nullptr;
  for (CaptainPartyCupDto& cup : *_week->Cups) {
    if (cup.Day != -1 && cup.RoomNumber == roomN) return &cup;
  }
  return nullptr;
}

CaptainsPartyRegularkaView::CaptainPartyCupDto* CaptainsPartyRegularkaView::TodayCup(int roomN) const {
  if (!_week || !_week->Cups) return nullptr;
  for (CaptainPartyCupDto& cup : *_week->Cups) {
    if (cup.Day == _week->CurrentDay && cup.RoomNumber == roomN) return &cup;
  }
  return nullptr;
}

// Rooms count from 1 and dropdown options from 0, so option 2 means room 3. Without a dropdown the
// view works on room 1.
int CaptainsPartyRegularkaView::SelectedRoom() const { return _rooms ? _rooms->value() + 1 : 1; }

// ---------------------------------------------------------------- fill

void CaptainsPartyRegularkaView::FillPage(std::shared_ptr<CaptainPartyCupWeekDto> week) {
  Show(_resultsWait, false);
  Show(_resultsWait2, false);
  if (!week) {
    // The week is being computed on the server: wait and ask again.
    Show(_week && _week->State == RegularCupState::CupsRunning ? _resultsWait2 : _resultsWait, true);
    // The previous week stays in _week, so the choice of the wait block and the scheduling of the
    // reload still go by its state.
    ReloadAfterTimerEnd();
    return;
  }
  _week = std::move(week);
  // Lets OnTickSeconds ask for a reload again when the countdown of this new week runs out.
  _manualUpdateSent = false;
  CloseDetailsBlock();
  FillRooms();
  Arguments(_headDay, {std::to_string(_week->CurrentDay), std::to_string(WeekLength)});

  const int level = CaptainLevel();
  int roomN = 0;
  if (_week->Cups) {
    // History picks the first room that holds the party's level. The live page looks for a daily
    // cup with the own entry first: a party entered in room 2 whose level now fits room 3 is still
    // shown room 2.
    if (IsHistory) {
      for (const CaptainPartyCupDto& cup : *_week->Cups) {
        if (cup.HoldsLevel(level)) {
          roomN = cup.RoomNumber;
          break;
        }
      }
    } else {
      for (const CaptainPartyCupDto& cup : *_week->Cups) {
        if (cup.Day != -1 && OwnEntry(cup) != nullptr) {
          roomN = cup.RoomNumber;
          break;
        }
      }
      for (const CaptainPartyCupDto& cup : *_week->Cups) {
        // Ends the loop at once when the entry search has found a room, and otherwise after the
        // first room that fits the level.
        if (roomN != 0) break;
        if (cup.Day != -1 && cup.HoldsLevel(level)) roomN = cup.RoomNumber;
      }
    }
  }
  // No room for the party: room 1 with the common header.
  if (roomN == 0) roomN = 1;
  const CaptainPartyCupDto* weekly = WeeklyCup(roomN);
  // Silent, because the steps below fill the table and header themselves; a notified change would
  // run OnRoomSelect on top of them.
  SelectWithoutNotify(roomN);
  if (IsHistory) {
    if (weekly != nullptr) FillGlobalTable(*weekly, false);
    return;
  }
  const CaptainPartyCupDto* daily = DailyCup(roomN);
  // The daily cup decides whether the header shows the party's own figures; the weekly cup only
  // feeds the table.
  const bool own = daily != nullptr && OwnEntry(*daily) != nullptr;
  switch (_week->State) {
    case RegularCupState::WaitRegistration:
      if (weekly != nullptr) FillGlobalTable(*weekly, false);
      FillHeaderCommon(true);
      break;
    case RegularCupState::Finished:
      if (auto* page = CaptainPartyPage::Instance()) page->SwitchFromRegularka();
      break;
    case RegularCupState::Registration:
    case RegularCupState::CupsRunning:
      if (weekly != nullptr) FillGlobalTable(*weekly, false);
      if (own) {
        FillHeaderSelf(*daily);
      } else {
        FillHeaderCommon(true);
      }
      break;
    default:
      engine::Log::Warning("CaptainsPartyRegularkaView: week state {} is unknown; no table or header",
                           static_cast<int>(_week->State));
      break;
  }
  _pageContainsData = true;
  // Writes the countdown now instead of leaving the old text until the next second.
  OnTickSeconds();
}

void CaptainsPartyRegularkaView::FillRooms() {
  if (!_rooms || !_week) return;
  std::vector<const CaptainPartyCupDto*> weekly;
  if (_week->Cups) {
    for (const CaptainPartyCupDto& cup : *_week->Cups) {
      if (cup.Day == -1) weekly.push_back(&cup);
    }
  }
  // Rebuilt whenever the week's room count differs from the options: a week
  // with another number of rooms must not show the options of the last one.
  if (weekly.size() == _rooms->options().size()) return;
  // The option's position is read back as the room number minus one, so the options must stand in
  // room order whatever order the cups arrive in.
  std::stable_sort(weekly.begin(), weekly.end(),
                   [](const CaptainPartyCupDto* a, const CaptainPartyCupDto* b) { return a->RoomNumber < b->RoomNumber; });
  _rooms->ClearOptions();
  std::vector<std::string> texts;
  for (const CaptainPartyCupDto* cup : weekly) {
    texts.push_back(LocaleManager::Instance().GetText(LocCupDrop, {Bound(cup->AvgCapLevelMin), Bound(cup->AvgCapLevelMax)}));
  }
  _rooms->AddOptions(texts);
  _rooms->RefreshShownValue();
}

void CaptainsPartyRegularkaView::SelectWithoutNotify(int roomN) {
  if (!_rooms) return;
  // Raised before and lowered after the setter, so it covers a change event raised inside it.
  _selectingRoom = true;
  _rooms->value(roomN - 1);
  _selectingRoom = false;
}

void CaptainsPartyRegularkaView::OnRoomSelect(int index) {
  if (!_week) return;
  const int roomN = index + 1;
  const CaptainPartyCupDto* daily = DailyCup(roomN);
  const CaptainPartyCupDto* weekly = WeeklyCup(roomN);
  // A cup with a single participant has no opponent to show, so the button needs at least two. It
  // is set before the return below and so follows the room even while the details are open.
  Show(_btnDetails, _week->State == RegularCupState::CupsRunning && daily != nullptr && ParticipantCount(*daily) > 1);
  if (Shown(_blockDetails)) return;
  if (weekly != nullptr) FillGlobalTable(*weekly, false);
  if (IsHistory) return;
  if (daily != nullptr && OwnEntry(*daily) != nullptr) {
    FillHeaderSelf(*daily);
  } else {
    const CaptainPartyCupDto* today = TodayCup(roomN);
    // The party has no entry in this room's daily cup, so joining is offered only if today's cup
    // here holds its level. FillHeaderCommon further limits the button to the registration state.
    FillHeaderCommon(today != nullptr && today->HoldsLevel(CaptainLevel()));
  }
}

void CaptainsPartyRegularkaView::FillGlobalTable(const CaptainPartyCupDto& cup, bool keepScroll) {
  TakeStandings(cup, _globalTableFillData, _globalTableRoomN, _blockTable, _globalTableNoTeams);
  SortStandings(_globalTableFillData);
  if (!_scroll) return;
  // Read before the rows are refreshed and put back a frame later, after the list has had time to
  // settle. Callers keep the scroll for a member change in the room on show, and let it go when
  // another room or week is filled in.
  const float scroll = _scroll->ScrollPosition();
  _scroll->RowCount(static_cast<int>(_globalTableFillData.size()));
  _scroll->Refresh();
  if (!keepScroll) return;
  // The delayed call holds a handle to the list rather than this view, so it does nothing if the
  // list is gone by the next frame.
  engine::Handle<engine::RecyclingListView> list = _scroll;
  engine::Timers::NextFrame(1, [list, scroll] {
    if (list) list->ScrollPosition(scroll);
  });
}

void CaptainsPartyRegularkaView::Mode(std::string_view key) { Write(_headTimerMode, Text(key)); }

bool CaptainsPartyRegularkaView::RoundsOver(const CaptainPartyCupDto& cup) const {
  // A cup of n participants counts n - 1 rounds: with 6 of them, round 5 is still running and a
  // desired round of 6 means the rounds are over. A skipped cup is over at once.
  return (cup.Skipped && *cup.Skipped) || DetailsRoundNumDesired > ParticipantCount(cup) - 1;
}

void CaptainsPartyRegularkaView::FillHeaderSelf(const CaptainPartyCupDto& cup) {
  Show(_headBlockRight, true);
  Show(_headBlockWaitRight, false);
  Show(_btnParticipate, false);
  if (!_week) return;
  if (_week->IsPrev) {
    Show(_blockFinished, true);
    return;
  }
  // Without an entry or a member list the count is 0, and the header then shows a power of 0 with
  // the penalty of an empty party.
  const Participant* own = OwnEntry(cup);
  const int members = own != nullptr && own->MemberUsers ? static_cast<int>(own->MemberUsers->size()) : 0;
  Write(_headAttendance, engine::TextFormat::Format(AttendanceFormat, Text(LocAttendance), members).text);
  const double penalty = Penalty(members);
  double sum = 0;
  bool registered = false;
  if (own != nullptr && own->MemberUsers) {
    for (const Participant::Member& member : *own->MemberUsers) {
      sum += member.FootballPower;
      // Registration is tracked per user: the party can have an entry in the cup while this player
      // is not yet among its members.
      registered = registered || GameData::IsMyUserId(member.UserId);
    }
  }
  // With members of 1000 and 1200 and a penalty of 0.5, the shown power is 2200 * 0.5 = 1100.
  Write(_headPower, engine::TextFormat::ToStringTrimmed(sum * (1 - penalty), PowerFormat));
  // Rounded rather than cut off, because a fraction such as 0.29 times 100 falls just below 29 in
  // binary and would print as 28.
  Write(_headDebuf, LocaleManager::Instance().GetText(LocPenalty, {static_cast<int>(std::lround(penalty * 100))}));
  Show(_btnDetails, _week->State == RegularCupState::CupsRunning && ParticipantCount(cup) > 1);
  if (_week->State == RegularCupState::Registration) {
    Mode(LocSelfTitleCupWaiting);
    // The two buttons exclude each other: a registered player can only leave, any other can only
    // join.
    Show(_btnParticipate, !registered);
    Show(_btnLeave, registered);
  } else {
    Mode(RoundsOver(cup) ? LocSelfTitleWaitOther : LocSelfTitleCupRunning);
    Show(_btnLeave, false);
  }
  OnTickSeconds();
}

// The header for a room in which the party has no entry. showParticipate matters only during
// registration; the other known states hide the button whatever it says.
void CaptainsPartyRegularkaView::FillHeaderCommon(bool showParticipate) {
  Show(_btnLeave, false);
  Show(_btnDetails, false);
  if (!_week) return;
  if (_week->IsPrev) {
    Show(_headBlockRight, true);
    Show(_blockFinished, true);
    return;
  }
  Show(_headBlockRight, false);
  Show(_headBlockWaitRight, _week->State == RegularCupState::WaitRegistration);
  switch (_week->State) {
    case RegularCupState::CupsRunning:
      Mode(LocTimerCupRunning);
      Show(_btnParticipate, false);
      break;
    case RegularCupState::Registration:
      Mode(LocTimerWaitStart);
      Show(_btnParticipate, showParticipate);
      Show(_headBlockRight, true);
      // These are fixed texts for a party without members, not results of Penalty, so a change to
      // the member limit or the penalty constants has to be repeated here.
      Write(_headPower, "-");
      Write(_headAttendance, Text(LocAttendance) + ": 0/6");
      Write(_headDebuf, LocaleManager::Instance().GetText(LocPenalty, {75}));
      break;
    case RegularCupState::WaitRegistration:
      Mode(LocTimerWaitRegistration);
      Show(_btnParticipate, false);
      break;
    default:
      break;
  }
}

// ---------------------------------------------------------------- clock

void CaptainsPartyRegularkaView::OnTickSeconds() {
  if (IsHistory) return;
  if (Idle(_pageContainsData, _week)) {
    Write(_headTimer, {});
    return;
  }
  const std::int64_t now = GameTimer::TimeStamp();
  const std::int64_t left = SecondsLeft(_week->NextStepAt, now);
  // Time left means the server has moved on, so the back-off starts afresh. At 0,
  // _manualUpdateSent allows one request at a time: FillPage clears it when a week arrives, and
  // the failure callback clears it so that a later tick can retry.
  if (left != 0) {
    _backoff.Reset();
  } else if (!_manualUpdateSent && _backoff.Decide(now) != Views::ExpiryBackoff::Decision::None) {
    // One reload when the time runs out (or lies beyond the bound), then the
    // back-off while the answers keep it out.
    _manualUpdateSent = true;
    ReloadAfterTimerEnd();
  }
  Write(_headTimer, Countdown(left));
}

void CaptainsPartyRegularkaView::ReloadAfterTimerEnd() {
  engine::Handle<CaptainsPartyRegularkaView> self(this);
  ScheduleReload(_week ? &_week->State : nullptr, _resultsWait, _resultsWait2, [self] {
    // This runs after a delay, so the view and its controller are checked again here and not only
    // when the reload is scheduled.
    if (!self || !self->Controller()) return;
    // A week still being computed comes back empty: wait and ask again. A
    // failed reload is retried on the back-off from the countdown.
    self->_controller->GetWeek(
        true, false,
        [self](std::shared_ptr<CaptainPartyCupWeekDto> week) {
          // An empty answer leaves _manualUpdateSent as it is, so a chain of reloads begun by the
          // tick is not joined by a second one.
          if (self) week ? self->FillPage(std::move(week)) : self->ReloadAfterTimerEnd();
        },
        [self] {
          if (self) self->_manualUpdateSent = false;
        });
  }, engine::TimeKind::Unscaled);
}

void CaptainsPartyRegularkaView::Update() {
  // History and unselected pages skip the frame step; the one-second tick is a separate path and
  // does not look at the selected page.
  if (IsHistory || !PageSelected()) return;
  if (Idle(_pageContainsData, _week)) {
    Write(_headTimer, {});
    return;
  }
  if (!StepRounds(*this, *_week, _detailsCup != nullptr, Shown(_blockDetails), _detailsFirstStepPending,
                  Shown(_headBlockRight), EventKeyOnRoundChanged, DetailsRoundNumDesired)) {
    return;
  }
  // A true step refills the own header, since its mode text depends through RoundsOver on the
  // desired round, which moves with time.
  if (const CaptainPartyCupDto* daily = DailyCup(SelectedRoom()); daily != nullptr && OwnEntry(*daily) != nullptr) {
    FillHeaderSelf(*daily);
  }
}

// ---------------------------------------------------------------- details

void CaptainsPartyRegularkaView::OnDetailsClick() {
  if (!Controller()) return;
  engine::Handle<CaptainsPartyRegularkaView> self(this);
  // Asks for the room whose standings are in the table, not for the dropdown's current value.
  _controller->GetCupDetails(_globalTableRoomN, [self](std::shared_ptr<CaptainPartyCupDto> cup) {
    if (self && cup) self->ShowDetails(std::move(cup));
  });
}

void CaptainsPartyRegularkaView::ShowDetails(std::shared_ptr<CaptainPartyCupDto> cup) {
  if (!cup) return;
  Show(_detailsLineOff, false);
  // The group is made invisible and also deaf to input, as zero alpha alone would leave it
  // clickable. CloseDetailsBlock undoes the same three settings, so the two must be changed
  // together.
  if (_detailsCanvasGroup) {
    _detailsCanvasGroup->alpha(0);
    _detailsCanvasGroup->interactable(false);
    _detailsCanvasGroup->blocksRaycasts(false);
  }
  Show(_blockTable, false);
  Show(_blockDetails, true);
  // Shares ownership, so the cup outlives this call and later steps can go on revealing its
  // rounds.
  _detailsCup = cup;
  OpenDetails(engine::Handle<CaptainsPartyRegularkaView>(this), *cup, OwnEntry(*cup), _detailsViewTable,
              _detailsViewCalendar, _detailsTable, _detailsCalendar, DetailsRoundNum, _detailsFirstStepPending);
}

bool CaptainsPartyRegularkaView::UpdateDetailsView() {
  if (!_detailsCup || !_week) return false;
  const int length = RoundLength();
  const int rounds = static_cast<int>(_detailsCup->ResultsBattles.size());
  // Without a start or a round length nothing is played yet: round 1 shows,
  // the table keeps the order by number.
  if (!_week->RoundsStartedAt || length <= 0) {
    // The minimum turns a cup without any rounds into "0 of 0"; with 5 rounds it gives 1 of 5.
    Arguments(_detailsRoundNum, {std::to_string(std::min(1, rounds)), std::to_string(rounds)});
    return false;
  }
  const engine::DateTime start = _week->RoundsStartedAt->ToUniversalTime();
  // Stored before the reveal and kept even when nothing new is revealed, because RoundsOver reads
  // it for the header's mode text.
  DetailsRoundNumDesired = RoundDue(start, length);
  if (!RevealRounds(*_detailsCup, _detailsViewTable, start, length, DetailsRoundNumDesired, DetailsRoundNum,
                    DetailsRoundEnd, _detailsRoundNum)) {
    return false;
  }
  // Sorted after the reveal so that the order takes in the rounds just added, then redrawn without
  // moving the user's scroll position.
  SortStandings(_detailsViewTable);
  RefreshKeepingScroll(_detailsTable);
  return true;
}

void CaptainsPartyRegularkaView::CloseDetailsBlock() {
  Show(_detailsLineOff, true);
  if (_detailsCanvasGroup) {
    _detailsCanvasGroup->alpha(1);
    _detailsCanvasGroup->interactable(true);
    _detailsCanvasGroup->blocksRaycasts(true);
  }
  // _detailsCup is not cleared here, so a closed state shows only in this block being hidden.
  // Update therefore passes both facts to the round step.
  Show(_blockDetails, false);
}

void CaptainsPartyRegularkaView::OnCloseDetails() {
  // The close also hides the details: the frame step takes a shown block as open.
  CloseDetailsBlock();
  Show(_blockTable, true);
  if (const CaptainPartyCupDto* daily = DailyCup(SelectedRoom())) {
    Mode(RoundsOver(*daily) ? LocSelfTitleWaitOther : LocSelfTitleCupRunning);
  }
}

// ---------------------------------------------------------------- registration

void CaptainsPartyRegularkaView::OnParticipateClick() {
  if (!Controller()) return;
  engine::Handle<CaptainsPartyRegularkaView> self(this);
  _controller->Participate([self](int roomN) {
    if (!self || !self->Controller()) return;
    // Hidden before the week is asked for again, so the button cannot be pressed a second time
    // while the answer is on its way.
    Show(self->_btnParticipate, false);
    self->_controller->GetWeek(false, false, [self, roomN](std::shared_ptr<CaptainPartyCupWeekDto> week) {
      if (!self) return;
      // The week may come back empty. FillPage then starts waiting, and the calls after it work on
      // the previous week, or OnRoomSelect returns if there is none.
      self->FillPage(std::move(week));
      self->SelectWithoutNotify(roomN);
      // The silent select above raises no choice of its own, so the table and header of the joined
      // room are filled by this direct call. It takes the option index, one less than the room
      // number.
      self->OnRoomSelect(roomN - 1);
    });
  });
}

void CaptainsPartyRegularkaView::OnLeaveClick() {
  if (!Controller()) return;
  engine::Handle<CaptainsPartyRegularkaView> self(this);
  _controller->Leave([self](int) {
    if (!self || !self->Controller()) return;
    self->_controller->GetWeek(false, false, [self](std::shared_ptr<CaptainPartyCupWeekDto> week) {
      if (!self) return;
      self->FillPage(std::move(week));
      // Leaving names no room to jump to, so the room that FillPage has just selected is filled
      // again.
      self->OnRoomSelect(self->SelectedRoom() - 1);
    });
  });
}

void CaptainsPartyRegularkaView::ShowSelfPopup() {
  if (!_week || !Controller() || !_controller->CaptainParty) return;
  const engine::Guid id = _controller->CaptainParty->Id;
  if (_week->Cups) {
    for (const CaptainPartyCupDto& cup : *_week->Cups) {
      if (cup.Day != _week->CurrentDay) continue;
      // An entry in one of today's cups opens the popup with the party's cup data; without one,
      // the plain party popup opens by id alone.
      if (const Participant* own = OwnEntry(cup)) {
        Bus::Instance().Call(EvtShowPartyCupPopup, id, *own);
        return;
      }
    }
  }
  Bus::Instance().Call(EvtShowPartyPopup, id);
}

// ---------------------------------------------------------------- hub

void CaptainsPartyRegularkaView::ApplyMember(const MemberForEvent& member, bool joined) {
  if (!_week || !_week->Cups || _week->Cups->empty()) return;
  bool known = false;
  // The loop runs through all cups of the room instead of stopping at the first, so the weekly
  // standings and the daily cups take the same change.
  for (CaptainPartyCupDto& cup : *_week->Cups) {
    if (cup.RoomNumber != member.RoomN) continue;
    known = true;
    if (!cup.Participants) cup.Participants = std::make_shared<std::vector<Participant>>();
    auto entry = std::find_if(cup.Participants->begin(), cup.Participants->end(), [&member](const Participant& p) {
      return p.PartyId && *p.PartyId == member.PartyId;
    });
    if (joined) {
      if (entry == cup.Participants->end()) {
        // A party new to this cup gets its row from the event itself. The insertion can move the
        // list's storage and make entry invalid, so the loop goes straight on to the next cup.
        cup.Participants->push_back(Participant::FromEvent(member));
        continue;
      }
      if (!entry->MemberUsers) entry->MemberUsers = std::make_shared<std::vector<Participant::Member>>();
      const bool held = std::any_of(entry->MemberUsers->begin(), entry->MemberUsers->end(),
                                    [&member](const Participant::Member& m) { return m.UserId == member.UserId; });
      // An event for a member already held adds nothing, which keeps the member count, and with it
      // the penalty and the power sum, correct on repeats.
      if (!held) entry->MemberUsers->push_back(Participant::Member(member));
    } else if (entry != cup.Participants->end() && entry->MemberUsers) {
      // The party keeps its row even with no member left.
      std::erase_if(*entry->MemberUsers, [&member](const Participant::Member& m) { return m.UserId == member.UserId; });
    }
  }
  // An event for a room that this week does not have changes no data and redraws nothing.
  if (!known) return;
  if (_globalTableRoomN == member.RoomN) {
    if (const CaptainPartyCupDto* weekly = WeeklyCup(member.RoomN)) FillGlobalTable(*weekly, true);
  }
  // The table above follows the room it was filled for, the header follows the dropdown. While the
  // details are open the two can differ, so each is checked on its own.
  if (SelectedRoom() == member.RoomN) {
    if (const CaptainPartyCupDto* today = TodayCup(member.RoomN); today != nullptr && OwnEntry(*today) != nullptr) {
      FillHeaderSelf(*today);
    }
  }
}

void CaptainsPartyRegularkaView::OnNewParticipant(std::shared_ptr<MemberForEvent> member) {
  if (member) ApplyMember(*member, true);
}

void CaptainsPartyRegularkaView::OnLeave(std::shared_ptr<MemberForEvent> member) {
  if (member) ApplyMember(*member, false);
}

void CaptainsPartyRegularkaView::OnStartRegistration(engine::DateTime ts) {
  if (!Controller()) return;
  // The end time is stored even when another page is selected; only the redraw waits for this page
  // to be selected with a week loaded.
  _controller->EndRegistrationDT = ts;
  if (PageSelected() && _week) FillPage(_controller->StartRegistration(ts));
}

void CaptainsPartyRegularkaView::OnEndRegistration() {
  if (!Controller()) return;
  // Cleared whether or not this page is selected, so the controller does not keep the end time of
  // a registration that is over.
  _controller->EndRegistrationDT.reset();
  RegularCupSteps::EndRegistration(*_controller, PageSelected(), _week, _resultsWait);
}

void CaptainsPartyRegularkaView::OnEndOfDay() {
  // A false result ends the handling here. After a true one _week is read without a test, so
  // EndDay must not return true without a week.
  if (!EndDay(PageSelected(), _week, _resultsWait2)) return;
  Show(_btnDetails, false);
  // After the seventh day the week is over: back to the missions.
  if (_week->CurrentDay > 6) {
    if (auto* page = CaptainPartyPage::Instance()) page->SwitchFromRegularka();
  }
}

}  // namespace Tamvire::Game::Views::Pages

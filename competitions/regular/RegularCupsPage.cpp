/*
 * Runs the weekly cup page: room cards, week standings, a header with a countdown, and the details
 * of one cup. Showing the page asks the controller for a week, and FillPage stores it in _week,
 * picks the room to open and fills the blocks according to the week's state. From then on the
 * second tick drives the countdown and reloads at zero, Update moves the rounds on, and hub events
 * add participants or change the phase. Round numbers live in static fields that the calendar rows
 * read as well. Controller answers arrive through callbacks, which hold a handle and test it
 * because the page may be gone by then.
 */
#include "competitions/regular/RegularCupsPage.h"

#include <algorithm>
#include <string>
#include <utility>

#include "competitions/cups/renderers/CupTeamItemRenderer.h"
#include "competitions/regular/RegularCupSteps.h"
#include "competitions/regular/RegularCupTeamItemRendererCalendar.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Timers.h"
#include "engine/log/Log.h"
#include "engine/text/Rounding.h"
#include "engine/text/TextFormat.h"
#include "engine/ui/Button.h"
#include "engine/ui/HorizontalScrollSnap.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RecyclingListView.h"
#include "engine/ui/Toggle.h"
#include "game/competitions/RegularCupsController.h"
#include "game/team/TeamController.h"
#include "matches/renderers/RoomRenderer.h"
#include "net/realtime/hub/WSChat.h"
#include "shell/navigation/BasePage.h"
#include "shell/navigation/NavigationPageTypes.h"
#include "shell/navigation/PageNavigatorManager.h"
#include "shell/root/GameRoot.h"
#include "shell/session/GameData.h"
#include "toolkit/extensions/ExtensionMethods.h"
#include "toolkit/locale/LocaleManager.h"
#include "toolkit/timer/GameTimer.h"
#include "toolkit/widgets/BaseAnim.h"

namespace Tamvire::Game::Views::Pages {

namespace {

using Controllers::RegularCupsController;
using Renderers::RoomRenderer;
using ZRTools::Localization::LocaleManager;
using namespace RegularCupSteps;

}  // namespace

// ---------------------------------------------------------------- life cycle

void RegularCupsPage::Awake() {
  // Without a game root both controllers stay null, which is why the methods that ask for data
  // test _controller first.
  if (Controllers::IGameRoot* root = GameRoot::Instance()) {
    _controller = root->GetController<RegularCupsController>();
    _teamController = root->GetController<Controllers::TeamController>();
  }
  GameTimer::OnSecondsChanged().Add(engine::MakeDelegate(this, &RegularCupsPage::OnTickSeconds));
  auto& hub = ::WSChat::Instance();
  hub.OnRegularkaNewParticipant.Add(engine::MakeDelegate(this, &RegularCupsPage::OnNewParticipant));
  hub.OnRegularkaStartRegistration.Add(engine::MakeDelegate(this, &RegularCupsPage::OnStartRegistration));
  hub.OnRegularkaBeginOfCups.Add(engine::MakeDelegate(this, &RegularCupsPage::OnEndRegistration));
  hub.OnRegularkaEndOfCups.Add(engine::MakeDelegate(this, &RegularCupsPage::OnEndOfDay));
  if (_details) _details->onClick().AddListener([this] { OnDetailsClick(); });
  if (_detailsOther) _detailsOther->onClick().AddListener([this] { OnDetailsClick(); });
  if (_participate) _participate->onClick().AddListener([this] { OnParticipateClick(); });
  if (_closeDetails) _closeDetails->onClick().AddListener([this] { OnCloseDetails(); });
  if (_prevWeek) {
    _prevWeek->onValueChanged().AddListener([this](bool on) { OnPrevSwitched(on); });
    // The listener is already attached, so the toggle is reset silently; a notifying reset would
    // make OnPrevSwitched request a week before the page is shown.
    _prevWeek->SetIsOnWithoutNotify(false);
    _prevWeek->gameObject().SetActive(false);
  }
  // The lists are given the addresses of these member vectors, so later code refills the vectors
  // in place and then refreshes the list.
  BindRows<Renderers::CupTeamItemRenderer>(_globalTable, &_globalTableFillData);
  BindRows<Renderers::CupTeamItemRenderer>(_detailsTable, &_detailsViewTable);
  BindRows<Renderers::RegularCupTeamItemRendererCalendar>(_calendar, &_detailsViewCalendar);
  if (_roomsScroll) _roomsScroll->onSettled().AddListener([this](int index) { OnRoomSelect(index); });
  if (auto* page = gameObject().GetComponent<Navigation::BasePage>()) {
    page->OnShow.Add(engine::MakeDelegate(this, &RegularCupsPage::OnShow));
    page->OnHide.Add(engine::MakeDelegate(this, &RegularCupsPage::OnHide));
  }
}

void RegularCupsPage::OnDestroy() {
  // The page lives as long as the screen; its listeners go with it.
  GameTimer::OnSecondsChanged().Remove(engine::MakeDelegate(this, &RegularCupsPage::OnTickSeconds));
  // The hub is a shared instance outside this object. Each delegate added in Awake needs its
  // matching Remove here, or the hub would call into a destroyed page.
  auto& hub = ::WSChat::Instance();
  hub.OnRegularkaNewParticipant.Remove(engine::MakeDelegate(this, &RegularCupsPage::OnNewParticipant));
  hub.OnRegularkaStartRegistration.Remove(engine::MakeDelegate(this, &RegularCupsPage::OnStartRegistration));
  hub.OnRegularkaBeginOfCups.Remove(engine::MakeDelegate(this, &RegularCupsPage::OnEndRegistration));
  hub.OnRegularkaEndOfCups.Remove(engine::MakeDelegate(this, &RegularCupsPage::OnEndOfDay));
  if (auto* page = gameObject().GetComponent<Navigation::BasePage>()) {
    page->OnShow.Remove(engine::MakeDelegate(this, &RegularCupsPage::OnShow));
    page->OnHide.Remove(engine::MakeDelegate(this, &RegularCupsPage::OnHide));
  }
}

bool RegularCupsPage::PageSelected() const {
  auto* navigator = Navigation::PageNavigatorManager::Instance();
  return navigator != nullptr && navigator->SelectedPage() == NavigationPageTypes::Regularka;
}

// ---------------------------------------------------------------- helpers

bool RegularCupsPage::IsMe(const Participant& participant) {
  // A participant without an id is nobody's entry, and an empty session id matches no one, so an
  // entry with an empty id is not mistaken for the user's.
  return participant.UserId && GameData::UserID() != engine::Guid::Empty() && GameData::IsMyUserId(*participant.UserId);
}

// The result points into the cup's own vector, so use it at once: adding a participant can move
// the elements. Null means the user is not in this cup.
const RegularCupsPage::Participant* RegularCupsPage::OwnEntry(const RegularCupDto& cup) const {
  if (!cup.Participants) return nullptr;
  for (const Participant& p : *cup.Participants) {
    if (IsMe(p)) return &p;
  }
  return nullptr;
}

// A room can have two kinds of entry in the week: the one with Day == -1 holds the week's
// standings, and the others belong to a day. The flag picks the kind and the first match is
// returned. The pointer is good as long as this _week and its Cups vector stay unchanged.
RegularCupsPage::RegularCupDto* RegularCupsPage::FindCup(int roomN, bool weekEntry) const {
  if (!_week || !_week->Cups) return nullptr;
  for (RegularCupDto& cup : *_week->Cups) {
    if (cup.RoomNumber == roomN && (cup.Day == -1) == weekEntry) return &cup;
  }
  return nullptr;
}

int RegularCupsPage::CurrentCardRoom() const {
  const int index = _roomsScroll ? _roomsScroll->CurrentPage() : 0;
  // Cards run from the highest room to the lowest, so index and room number mirror each other.
  // With 5 cards, index 0 is room 5 and index 4 is room 1. This relies on rooms being numbered
  // from 1 without gaps.
  return CardCount() - index;
}

bool RegularCupsPage::RoomRoundsOver(const RegularCupDto& cup) const {
  if (cup.Skipped.value_or(false)) return true;
  const int participants = cup.Participants ? static_cast<int>(cup.Participants->size()) : 0;
  // The last round is taken to be participants - 1. With 8 participants the room is still playing
  // while round 7 is due and is over once round 8 is. A missing list counts as 0 participants.
  return participants - 1 < DetailsRoundNumDesired;
}

void RegularCupsPage::SetTimers(const std::string& text) {
  Write(_timerCommon, text);
  Write(_timerSelf, text);
}

// Orders by points, then total goals, then goal difference, then power, higher first. Two teams on
// 9 points with 5 and 4 goals are settled by the goals. Rows equal in all four keep their incoming
// order, so a refresh does not shuffle them.
void RegularCupsPage::SortStandings(std::vector<Participant>& rows) {
  std::stable_sort(rows.begin(), rows.end(), [](const Participant& a, const Participant& b) {
    if (int c = Compare(a.Points, b.Points)) return c > 0;
    if (int c = Compare(a.TotalGoals, b.TotalGoals)) return c > 0;
    if (int c = Compare(Difference(a), Difference(b))) return c > 0;
    return a.FootballPower > b.FootballPower;
  });
}

// ---------------------------------------------------------------- showing and filling

void RegularCupsPage::OnShow() {
  // Blocks are cleared only while no week has been filled in; on a later visit the old content
  // stays up until the answer arrives.
  if (!_pageContainsData) ClearPage();
  if (_controller == nullptr) return;
  engine::Handle<RegularCupsPage> self(this);
  _controller->GetWeek(false, false, [self](std::shared_ptr<RegularCupWeekDto> week) {
    if (self) self->FillPage(std::move(week));
  });
}

void RegularCupsPage::OnHide() {
  // With the toggle off the page already shows the current week and there is nothing to undo.
  if (!_prevWeek || !_prevWeek->isOn()) return;
  _prevWeek->gameObject().SetActive(false);
  // Unlike the silent reset in Awake, this setter notifies, so OnPrevSwitched(false) fetches the
  // current week again for the next visit.
  _prevWeek->isOn(false);
  Show(_blockSelf, false);
  Write(_prevWeekLoc, Text("regularka.previous"));
  if (_day) _day->enabled(true);
}

// Hides the content blocks and buttons. The week toggle and the two waiting indicators are left
// alone, as FillPage and the reload manage those.
void RegularCupsPage::ClearPage() {
  Show(_header, false);
  for (const auto* block : {&_blockTable, &_blockDetails, &_blockCommon, &_blockSelf, &_blockFinished}) Show(*block, false);
  Show(_participate, false);
  Show(_details, false);
  Show(_detailsOther, false);
}

void RegularCupsPage::FillPage(std::shared_ptr<RegularCupWeekDto> week) {
  Show(_resultsWait, false);
  Show(_resultsWait2, false);
  // No week means its results are not ready. The last known _week is kept, and its state chooses
  // the indicator: _resultsWait2 if cups were running, _resultsWait otherwise, including when no
  // week was ever loaded.
  if (!week) {
    const bool running = _week && _week->State == RegularCupState::CupsRunning;
    Show(running ? _resultsWait2 : _resultsWait, true);
    ReloadAfterTimerEnd();
    return;
  }
  _week = std::move(week);
  // Rearms the single reload that OnTickSeconds may send when this week's countdown reaches zero.
  _manualUpdateSent = false;
  Show(_blockDetails, false);
  // For a previous week the toggle is left visible as it was, since it is the way back to the
  // current one.
  if (!_week->IsPrev && _prevWeek) _prevWeek->gameObject().SetActive(_week->PrevWeekExists);
  FillRooms();
  Write(_day, LocaleManager::Instance().GetText("regularka.day", {engine::FormatArg(_week->CurrentDay),
                                                                  engine::FormatArg(WeekLength)}));

  // The room to open: the one holding the team, else the one whose band holds its power.
  RegularCupDto* dayCup = nullptr;
  if (_week->Cups) {
    for (RegularCupDto& cup : *_week->Cups) {
      if (cup.Day != -1 && OwnEntry(cup) != nullptr) {
        dayCup = &cup;
        break;
      }
    }
    if (dayCup == nullptr) {
      const double power = RoomRenderer::ClubPower(_teamController);
      for (RegularCupDto& cup : *_week->Cups) {
        // Both ends of a band are inclusive and the first match wins: power 100 with bands 0-100
        // and 100-200 opens whichever is listed first. No maximum means open-ended, and an entry
        // without a minimum is passed over.
        if (cup.Day == -1 || !cup.MinFootballPower) continue;
        if (*cup.MinFootballPower <= power && (!cup.MaxFootballPower || power <= *cup.MaxFootballPower)) {
          dayCup = &cup;
          break;
        }
      }
    }
  }
  // A team in no band and registered nowhere opens room 1.
  const int roomN = dayCup != nullptr ? dayCup->RoomNumber : 1;
  // Both entries are looked up again by room number, and either can be null, for instance when
  // room 1 is just the fallback. The branches below therefore test them separately.
  RegularCupDto* weekCup = FindCup(roomN, true);
  dayCup = FindCup(roomN, false);
  const bool registered = dayCup != nullptr && OwnEntry(*dayCup) != nullptr;

  engine::Handle<RegularCupsPage> self(this);
  const int index = CardCount() - roomN;
  // The scroll waits for ScrollDelay, while the index is worked out now. It can be negative when
  // the room has no card (0 cards and room 1 give -1), and then no scroll happens.
  engine::Timers::After(ScrollDelay, [self, index] {
    if (self && self->_roomsScroll && index >= 0) self->_roomsScroll->GoToScreen(index);
  });

  switch (_week->State) {
    case RegularCupState::WaitRegistration:
      if (weekCup) FillGlobalTable(*weekCup);
      if (dayCup) FillHeaderCommon(*dayCup, false);
      break;
    case RegularCupState::Registration:
    case RegularCupState::CupsRunning:
      if (weekCup) FillGlobalTable(*weekCup);
      if (dayCup && registered) {
        FillHeaderSelf(*dayCup);
      } else if (dayCup) {
        // False is right here because the search above opens the user's own room first; reaching
        // this branch means the user was not found in the room.
        FillHeaderCommon(*dayCup, false);
      }
      break;
    case RegularCupState::Finished:
      // A finished previous week is shown as it ended, with the finished
      // block; asking again would bring the current week back under the
      // switched-on toggle.
      if (_week->IsPrev) {
        if (weekCup) FillGlobalTable(*weekCup);
        Show(_header, true);
        Show(_blockFinished, true);
        break;
      }
      ClearPage();
      // Asked again every 3 s while the page is shown, until another state arrives.
      engine::Timers::After(FinishedReshowDelay, [self] {
        if (self && self->PageSelected()) self->OnShow();
      });
      break;
    default:
      engine::Log::Error("RegularCupsPage: unknown week state {}", static_cast<int>(_week->State));
      return;
  }
  // An unknown state returns before this point, so it does not mark the page as filled. The direct
  // tick writes the countdown at once instead of up to a second later.
  _pageContainsData = true;
  OnTickSeconds();
}

void RegularCupsPage::FillRooms() {
  // The cards are built once; while _rooms has entries, later weeks keep the existing ones.
  if (!_rooms.empty() || !_roomsContent || !_week || !_week->Cups) return;
  std::vector<const RegularCupDto*> entries;
  for (const RegularCupDto& cup : *_week->Cups) {
    if (cup.Day == -1) entries.push_back(&cup);
  }
  std::stable_sort(entries.begin(), entries.end(),
                   [](const RegularCupDto* a, const RegularCupDto* b) { return a->RoomNumber < b->RoomNumber; });
  // One card per page of the row's width, the highest room first.
  engine::RectTransform* view = _roomsScroll ? engine::RectTransform::Of(&_roomsScroll->gameObject()) : nullptr;
  const float width = view != nullptr ? view->rect().width : 0.0F;
  int position = 0;
  for (auto it = entries.rbegin(); it != entries.rend(); ++it, ++position) {
    engine::GameObject* card = engine::Resources::Instantiate(RoomCardTemplate, &_roomsContent->gameObject()).Get();
    if (card == nullptr) continue;
    // Each card is centred in its own page: for a width of 400 the centres lie at 200, 600 and
    // 1000. The position advances in the loop header, so a card that fails to build leaves its
    // slot empty and the others stay in place.
    engine::RectTransform::Of(card)->anchoredPosition({width * (static_cast<float>(position) + 0.5F), 0});
    auto* room = card->GetComponent<RoomRenderer>();
    if (room == nullptr) continue;
    room->SetData(**it, _teamController);
    if (auto* appear = card->GetComponent<UIAnim::BaseAnim>()) appear->Play(CardAppearStep * static_cast<float>(position));
    _rooms.emplace_back(room);
  }
  // The content is as wide as all the slots together, so three pages of 400 give 1200.
  _roomsContent->sizeDelta({width * static_cast<float>(position), _roomsContent->sizeDelta().y});
}

// Called when the scroller settles on a card and after a successful registration. It turns the
// index back into a room number and refills the standings and header for that room, unless the
// details are open.
void RegularCupsPage::OnRoomSelect(int roomIdx) {
  const int roomN = CardCount() - roomIdx;
  RegularCupDto* dayCup = FindCup(roomN, false);
  RegularCupDto* weekCup = FindCup(roomN, true);
  // Details need running cups and at least two participants; a cup with one has no opponent to
  // list.
  const bool details = _week && _week->State == RegularCupState::CupsRunning && dayCup && dayCup->Participants &&
                       dayCup->Participants->size() > 1;
  Show(_details, details);
  Show(_detailsOther, details);
  // A finished week stays blank until the next state arrives.
  if (!Shown(_blockDetails) && _week && (_week->State != RegularCupState::Finished || _week->IsPrev)) {
    if (weekCup) FillGlobalTable(*weekCup);
    if (dayCup && OwnEntry(*dayCup) != nullptr) {
      FillHeaderSelf(*dayCup);
    } else if (dayCup) {
      bool anywhere = false;
      if (_week && _week->Cups) {
        // Looks through the day entries of all rooms, so a user registered in one room is not
        // offered the join button in another.
        for (const RegularCupDto& cup : *_week->Cups) anywhere = anywhere || (cup.Day != -1 && OwnEntry(cup) != nullptr);
      }
      FillHeaderCommon(*dayCup, anywhere);
    }
  }
  for (const auto& card : _rooms) {
    if (card && card->WeekDto()) card->SetFrame(card->WeekDto()->RoomNumber == roomN);
  }
}

void RegularCupsPage::FillGlobalTable(const RegularCupDto& cup) {
  // This also records the room in _globalTableRoomN, which OnDetailsClick and OnNewParticipant use
  // to know whose standings are on screen. The sort that follows works on the page's own vector.
  TakeStandings(cup, _globalTableFillData, _globalTableRoomN, _blockTable, _globalTableNoTeams);
  SortStandings(_globalTableFillData);
  if (_globalTable) {
    _globalTable->RowCount(static_cast<int>(_globalTableFillData.size()));
    _globalTable->Refresh();
  }
}

void RegularCupsPage::FillHeaderSelf(const RegularCupDto& cup) {
  Show(_header, true);
  // A previous week has no countdown or status to show, so the finished block stands in for the
  // rest of the header.
  if (_week && _week->IsPrev) {
    Show(_blockFinished, true);
    return;
  }
  Show(_blockSelf, true);
  Show(_blockCommon, false);
  Arguments(_location, {Text("jqw.pvp.roomName." + std::to_string(cup.RoomNumber))});
  const int count = cup.Participants ? static_cast<int>(cup.Participants->size()) : 0;
  Arguments(_teamsCount, {std::to_string(count), std::to_string(GameData::GSConstData().RegularCupMaxParticipants())});
  if (const Participant* own = OwnEntry(cup)) {
    Write(_power, ExtensionMethods::FormatPower(static_cast<std::int64_t>(own->FootballPower)));
    // Rounded to one decimal with ties going to the even digit, so 2.25 becomes 2.2. The line's
    // visibility uses the rounded value: 0.04 becomes 0 and hides the line, so it never reads 0.0.
    const double courage = engine::Rounding::HalfToEven(own->AverageCourage, 1);
    Write(_courage, engine::TextFormat::Format("{0:F1}", courage).text);
    Show(_courageLine, courage > 0);
  }
  Show(_details, _week && _week->State == RegularCupState::CupsRunning && count > 1);
  if (_week && _week->State == RegularCupState::Registration) {
    Write(_selfStatus, Text("regularka.tip.youRegistered"));
    Write(_selfTimerDescr, Text("regularka.waitStartSelf"));
  } else {
    Write(_selfStatus, Text("regularka.tip.youPlaing"));
    // While cups run, the text depends on whether this room has played its last round and is
    // waiting for the other rooms.
    Write(_selfTimerDescr, Text(RoomRoundsOver(cup) ? "game.common.whiletournamentsWaitOther"
                                                    : "game.common.whiletournaments"));
  }
  OnTickSeconds();
}

void RegularCupsPage::FillHeaderCommon(const RegularCupDto& cup, bool alreadyParticipate) {
  Show(_header, true);
  if (_week && _week->IsPrev) {
    Show(_blockFinished, true);
    return;
  }
  Show(_blockSelf, false);
  Show(_blockCommon, true);
  if (!_week) return;
  switch (_week->State) {
    case RegularCupState::WaitRegistration:
      Write(_comonTimerDescription, Text("regularka.timer.wReg"));
      Show(_participate, false);
      Show(_detailsOther, false);
      break;
    case RegularCupState::Registration:
      Write(_comonTimerDescription, Text("regularka.timer.wStart"));
      // The one state in which alreadyParticipate matters: joining is offered during registration
      // to users who have not yet entered any room.
      Show(_participate, !alreadyParticipate);
      Show(_detailsOther, false);
      break;
    case RegularCupState::CupsRunning:
      Write(_comonTimerDescription, Text("game.common.whiletournamentsWOus"));
      Show(_participate, false);
      Show(_detailsOther, cup.Participants && cup.Participants->size() > 1);
      break;
    default:
      break;
  }
}

// ---------------------------------------------------------------- clock

void RegularCupsPage::OnTickSeconds() {
  if (!PageSelected()) return;
  // Also guards the use of _week below, which is null until the first week arrives.
  if (Idle(_pageContainsData, _week)) {
    SetTimers({});
    return;
  }
  const std::int64_t left = SecondsLeft(_week->NextStepAt, GameTimer::TimeStamp());
  // Ticks keep coming while the countdown stands at zero. The flag is set first, so one reload is
  // sent per loaded week and not one a second.
  if (left == 0 && !_manualUpdateSent) {
    _manualUpdateSent = true;
    ReloadAfterTimerEnd();
  }
  SetTimers(Countdown(left));
}

void RegularCupsPage::ReloadAfterTimerEnd() {
  engine::Handle<RegularCupsPage> self(this);
  ScheduleReload(_week ? &_week->State : nullptr, _resultsWait, _resultsWait2, [self] {
    // Runs when the scheduled delay is over. An empty answer schedules the next attempt, so the
    // polling goes on until a week arrives or the page is destroyed.
    if (!self || self->_controller == nullptr) return;
    // A week still being computed comes back empty: wait and ask again.
    self->_controller->GetWeek(true, false, [self](std::shared_ptr<RegularCupWeekDto> week) {
      if (!self) return;
      week ? self->FillPage(std::move(week)) : self->ReloadAfterTimerEnd();
    });
  }, engine::TimeKind::Scaled);
}

void RegularCupsPage::Update() {
  if (!PageSelected()) return;
  if (Idle(_pageContainsData, _week)) {
    SetTimers({});
    return;
  }
  if (!StepRounds(*this, *_week, _detailsCup != nullptr, Shown(_blockDetails), _detailsFirstStepPending,
                  Shown(_blockSelf), Renderers::RegularCupTeamItemRendererCalendar::RoundChangedEvent,
                  DetailsRoundNumDesired)) {
    return;
  }
  // The status text depends on DetailsRoundNumDesired through RoomRoundsOver, so a round step has
  // to rewrite the header. This is done only when the card in view is the user's own room.
  if (RegularCupDto* cup = FindCup(CurrentCardRoom(), false); cup && OwnEntry(*cup) != nullptr) FillHeaderSelf(*cup);
}

// ---------------------------------------------------------------- details

void RegularCupsPage::OnDetailsClick() {
  if (_controller == nullptr) return;
  engine::Handle<RegularCupsPage> self(this);
  // Asks for the room whose standings were taken last. An empty answer leaves the page as it is.
  _controller->GetCupDetails(_globalTableRoomN, [self](std::shared_ptr<RegularCupDto> cup) {
    if (self && cup) self->ShowDetails(std::move(cup));
  });
}

void RegularCupsPage::ShowDetails(std::shared_ptr<RegularCupDto> cup) {
  Show(_header, false);
  Show(_blockTable, false);
  Show(_blockDetails, true);
  // Keeps the cup alive after the callback ends; UpdateDetailsView goes on revealing its rounds
  // and does nothing without it. OwnEntry may be null here, since users who are not in the cup can
  // open it too.
  _detailsCup = cup;
  OpenDetails(engine::Handle<RegularCupsPage>(this), *cup, OwnEntry(*cup), _detailsViewTable, _detailsViewCalendar,
              _detailsTable, _calendar, DetailsRoundNum, _detailsFirstStepPending);
}

bool RegularCupsPage::UpdateDetailsView() {
  if (!_detailsCup || !_week || !_week->RoundsStartedAt) return false;
  const int length = RoundLength();
  // The due round is stored before anything is revealed, because the calendar rows and
  // RoomRoundsOver read it too. It is updated even when the method then returns false.
  DetailsRoundNumDesired = RoundDue(*_week->RoundsStartedAt, length);
  if (!RevealRounds(*_detailsCup, _detailsViewTable, _week->RoundsStartedAt->ToUniversalTime(), length,
                    DetailsRoundNumDesired, DetailsRoundNum, DetailsRoundEnd, _detailsRoundNum)) {
    return false;
  }
  // Newly revealed results change the totals, so the table is sorted again, and its scroll
  // position is kept for the reader. True tells the caller that the rows changed.
  SortStandings(_detailsViewTable);
  RefreshKeepingScroll(_detailsTable);
  return true;
}

void RegularCupsPage::OnCloseDetails() {
  // The header and the week standings come back with the close.
  Show(_blockDetails, false);
  Show(_header, true);
  Show(_blockTable, true);
  // Rounds may have moved on while the details were open, so the status line is chosen again for
  // the room in view.
  const RegularCupDto* cup = FindCup(CurrentCardRoom(), false);
  if (cup == nullptr) return;
  Write(_selfTimerDescr, Text(RoomRoundsOver(*cup) ? "game.common.whiletournamentsWaitOther"
                                                   : "game.common.whiletournaments"));
}

// ---------------------------------------------------------------- registration and weeks

void RegularCupsPage::OnParticipateClick() {
  if (_controller == nullptr) return;
  engine::Handle<RegularCupsPage> self(this);
  _controller->Participate([self](int roomN) {
    if (!self) return;
    Show(self->_participate, false);
    // The inverse of the mapping in OnRoomSelect: with 5 cards, room 2 gives index 3, and 5 - 3 is
    // 2 again. The call switches the header over to the registered view.
    self->OnRoomSelect(self->CardCount() - roomN);
  });
}

void RegularCupsPage::OnPrevSwitched(bool isOn) {
  if (_controller == nullptr) return;
  engine::Handle<RegularCupsPage> self(this);
  _controller->GetWeek(false, isOn, [self, isOn](std::shared_ptr<RegularCupWeekDto> week) {
    if (!self) return;
    Write(self->_prevWeekLoc, Text(isOn ? "regularka.current" : "regularka.previous"));
    if (self->_day) self->_day->enabled(!isOn);
    // Blocks of the other week must go first. FillHeaderSelf and FillHeaderCommon show the
    // finished block for a previous week but do not hide it for a current one.
    self->ClearPage();
    self->FillPage(std::move(week));
  });
}

void RegularCupsPage::OnNewParticipant(std::shared_ptr<Participant> participant) {
  if (!participant || !participant->RoomN || !_week || !_week->Cups || _week->Cups->empty()) return;
  const int roomN = *participant->RoomN;
  // The newcomer belongs in both the week entry and the day entry. The check by UserId makes a
  // repeated message harmless, and a missing list is created before the first insertion.
  for (RegularCupDto* cup : {FindCup(roomN, true), FindCup(roomN, false)}) {
    if (cup == nullptr) continue;
    if (!cup->Participants) cup->Participants = std::make_shared<std::vector<Participant>>();
    const bool held = std::any_of(cup->Participants->begin(), cup->Participants->end(),
                                  [&](const Participant& p) { return p.UserId == participant->UserId; });
    if (!held) cup->Participants->push_back(*participant);
  }
  // The table is rebuilt only if it shows this room; other rooms read their updated list when they
  // are selected.
  if (_globalTableRoomN == roomN) {
    if (const RegularCupDto* weekCup = FindCup(roomN, true)) FillGlobalTable(*weekCup);
  }
  if (const RegularCupDto* dayCup = FindCup(roomN, false); dayCup && OwnEntry(*dayCup) != nullptr) {
    FillHeaderSelf(*dayCup);
  }
}

void RegularCupsPage::OnStartRegistration(engine::DateTime nextStepEndAt) {
  if (_controller == nullptr) return;
  // The date is stored even if the page is not selected. The page itself is refilled only when it
  // is in view and has a week, and otherwise OnShow fetches one later.
  _controller->EndRegistrationDT(nextStepEndAt);
  if (PageSelected() && _week) FillPage(_controller->StartRegistration(nextStepEndAt));
}

void RegularCupsPage::OnEndRegistration() {
  if (_controller == nullptr) return;
  // Registration is over, so the stored end date is cleared before the phase change is handled.
  _controller->EndRegistrationDT(std::nullopt);
  RegularCupSteps::EndRegistration(*_controller, PageSelected(), _week, _resultsWait);
}

// Uses the same waiting indicator that FillPage shows when the results of running cups are not
// ready.
void RegularCupsPage::OnEndOfDay() { EndDay(PageSelected(), _week, _resultsWait2); }

}  // namespace Tamvire::Game::Views::Pages

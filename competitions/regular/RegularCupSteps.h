#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "data/records/competitions/RegularCupWeekDto.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Timers.h"
#include "engine/types/DateTime.h"
#include "engine/ui/RecyclingListView.h"
#include "toolkit/events/EventsManager.h"

namespace engine {
class Button;
class Label;
}  // namespace engine

namespace Tamvire::Game::Views::Pages {

// The steps the weekly regular cup page and the captains' weekly cup view
// take alike: the countdown to the week's next step and the reload when it
// runs out, the day's details replayed round by round against the server
// clock, and the small widget writes both pages are made of. Each page keeps
// its own week record and widgets and hands them in; nothing here holds state.
// Main thread only.
namespace RegularCupSteps {

using RegularCupState = Network::Data::ResultModels::Dtos::RegularCupState;
using RegularBattleResult = Network::Data::ResultModels::Dtos::RegularBattleResult;

// Seconds left outside 1..MaxSecondsLeft count as 0.
inline constexpr std::int64_t MaxSecondsLeft = 864000;
// A reload after the countdown waits a random time in this range, so the
// clients of a room do not ask all in the same second.
inline constexpr float ReloadMinDelay = 2;
inline constexpr float ReloadMaxDelay = 5;

// ------------------------------------------------------------ widget writes
void Show(const engine::Handle<engine::GameObject>& object, bool active);
void Show(const engine::Handle<engine::Button>& button, bool active);
bool Shown(const engine::Handle<engine::GameObject>& object);
void Write(const engine::Handle<engine::Label>& label, const std::string& text);
std::string Text(std::string_view key);
// A label whose key the layout sets: only its arguments change (joined by
// spaces on a label without a localiser).
void Arguments(const engine::Handle<engine::Label>& label, std::vector<std::string> args);

// ------------------------------------------------------------ standings
// A present value above an absent one, then high to low: 1, 0 or -1.
int Compare(std::optional<int> a, std::optional<int> b);
// Goals scored less goals let in; absent while either is.
template <class Row>
std::optional<int> Difference(const Row& row) {
  if (!row.TotalGoals || !row.PassedGoals) return std::nullopt;
  return *row.TotalGoals - *row.PassedGoals;
}

// Copies a weekly cup's participants into the standings rows of `roomN`'s
// table, showing the table block and, without participants, the empty mark.
// The page sorts and shows the rows.
template <class Cup, class Row>
void TakeStandings(const Cup& cup, std::vector<Row>& rows, int& roomN, const engine::Handle<engine::GameObject>& block,
                   const engine::Handle<engine::GameObject>& noTeams) {
  Show(block, true);
  const bool empty = !cup.Participants || cup.Participants->empty();
  Show(noTeams, empty);
  roomN = cup.RoomNumber;
  rows = empty ? std::vector<Row>{} : *cup.Participants;
}

// ------------------------------------------------------------ countdown and reload
// The round due by the clock: elapsed seconds over the round length,
// rounded up; 0 without a positive length.
int RoundDue(const engine::DateTime& roundsStartedAt, int length);
// The length of one round of a day cup, in seconds, from the game constants.
int RoundLength();
// Whether a page has no current week to count down: nothing shown yet, no
// week, or the previous week on view.
template <class Week>
bool Idle(bool pageContainsData, const std::shared_ptr<Week>& week) {
  return !pageContainsData || !week || week->IsPrev;
}
// The frame step of a page on a running week with a day cup opened once:
// while the details show (and their first step has run) it reveals the rounds
// due, raising `roundChangedEvent` when one was revealed; else, while the own
// header shows, it raises `desiredRound` to the round due by the clock and is
// true when that moved, so the page writes its header again.
template <class Page, class Week>
bool StepRounds(Page& page, const Week& week, bool hasDetailsCup, bool detailsShown, bool firstStepPending,
                bool headerShown, std::string_view roundChangedEvent, int& desiredRound);
// The hub's end of registration: the registration wait shows on a shown page
// with a week and the controller asks for the running week.
template <class Controller, class Week>
void EndRegistration(Controller& controller, bool pageSelected, const std::shared_ptr<Week>& week,
                     const engine::Handle<engine::GameObject>& registrationWait) {
  if (!pageSelected || !week) return;
  Show(registrationWait, true);
  controller.EndRegistration();
}
// The hub's end of a cup day: a shown page's week turns finished and the
// running wait shows. False when the page was not shown or had no week.
template <class Week>
bool EndDay(bool pageSelected, const std::shared_ptr<Week>& week,
            const engine::Handle<engine::GameObject>& runningWait) {
  if (!pageSelected || !week) return false;
  week->State = RegularCupState::Finished;
  Show(runningWait, true);
  return true;
}
// The countdown's seconds to `nextStepAt`, 0 outside 1..MaxSecondsLeft.
std::int64_t SecondsLeft(const engine::DateTime& nextStepAt, std::int64_t now);
// The countdown text of `seconds`.
std::string Countdown(std::int64_t seconds);
// The reload of a week whose countdown has run out (or whose answer was
// still being computed): the wait block of the week's state shows, and
// `ask` runs after a random ReloadMinDelay..ReloadMaxDelay seconds.
void ScheduleReload(const RegularCupState* state, const engine::Handle<engine::GameObject>& registrationWait,
                    const engine::Handle<engine::GameObject>& runningWait, std::function<void()> ask,
                    engine::TimeKind kind);

// ------------------------------------------------------------ details
// Hands the rows of `rows` to a list's renderers of type Renderer
// (SetModel(row, place)); indexes outside the rows are ignored.
template <class Renderer, class Row>
void BindRows(const engine::Handle<engine::RecyclingListView>& list, const std::vector<Row>* rows);
// Fills `rows` with copies of the day cup's participants in number order
// (the replay must leave the received records as they came) and shows them.
template <class Row>
void FillByNumber(std::vector<Row>& rows, const std::shared_ptr<std::vector<Row>>& participants,
                  const engine::Handle<engine::RecyclingListView>& table);
// Empties the calendar list before a details view is opened.
void ClearCalendar(const engine::Handle<engine::RecyclingListView>& calendar);
// Lays the details out: with the own team's calendar, the table takes the
// lower half and the calendar shows; without, the table fills the view
// below a 100-unit top and the calendar hides.
void LayOutDetails(const engine::Handle<engine::RecyclingListView>& table,
                   const engine::Handle<engine::RecyclingListView>& calendar, bool withCalendar);
// The own team's games of a day cup, one per round in round order, each
// with the opponent's participant row when the cup holds one.
template <class Opponent, class Cup>
std::vector<std::shared_ptr<Opponent>> OwnCalendar(const Cup& cup, int ownNumber);
// Opens the details of a day cup over the page's table and calendar lists:
// the rows in number order, the own team's games when `own` (its row) has a
// number, the layout for either, and round 0 revealed. A frame later, once
// the lists are laid out, the page's first reveal step runs
// (page->UpdateDetailsView()); `firstStepPending` stays set until then.
template <class Page, class Week>
bool StepRounds(Page& page, const Week& week, bool hasDetailsCup, bool detailsShown, bool firstStepPending,
                bool headerShown, std::string_view roundChangedEvent, int& desiredRound) {
  if (!hasDetailsCup || week.State != RegularCupState::CupsRunning) return false;
  if (detailsShown) {
    // The first step of a newly opened view runs a frame later and raises nothing.
    if (!firstStepPending && page.UpdateDetailsView()) {
      ZRTools::EventsSystem::EventsManager::Instance().Call(roundChangedEvent);
    }
    return false;
  }
  if (!headerShown || !week.RoundsStartedAt) return false;
  const int due = RoundDue(*week.RoundsStartedAt, RoundLength());
  if (due <= desiredRound) return false;
  desiredRound = due;
  return true;
}

template <class Opponent, class Page, class Cup, class Row>
void OpenDetails(engine::Handle<Page> page, const Cup& cup, const Row* own, std::vector<Row>& rows,
                 std::vector<std::shared_ptr<Opponent>>& games,
                 const engine::Handle<engine::RecyclingListView>& table,
                 const engine::Handle<engine::RecyclingListView>& calendar, int& revealed,
                 bool& firstStepPending);
// Reveals the rounds after `revealed` up to `due` (at most one past the
// cup's last round): each revealed round sets the round label and applies
// its battles to the rows; a battle whose numbers match no row is skipped.
// False when no round was left to reveal.
template <class Opponent, class Page, class Cup, class Row>
void OpenDetails(engine::Handle<Page> page, const Cup& cup, const Row* own, std::vector<Row>& rows,
                 std::vector<std::shared_ptr<Opponent>>& games,
                 const engine::Handle<engine::RecyclingListView>& table,
                 const engine::Handle<engine::RecyclingListView>& calendar, int& revealed,
                 bool& firstStepPending) {
  FillByNumber(rows, cup.Participants, table);
  games.clear();
  ClearCalendar(calendar);
  LayOutDetails(table, calendar, own != nullptr);
  if (own != nullptr) {
    // A row without a number plays no game of its own.
    if (const std::optional<int> number = own->Number) games = OwnCalendar<Opponent>(cup, *number);
    if (calendar) calendar->RowCount(static_cast<int>(games.size()));
  }
  revealed = 0;
  firstStepPending = true;
  bool* pending = &firstStepPending;
  engine::Timers::NextFrame(1, [page, pending, calendar] {
    if (!page) return;
    *pending = false;
    page->UpdateDetailsView();
    if (calendar) calendar->Refresh();
  });
}

template <class Cup, class Row>
bool RevealRounds(const Cup& cup, std::vector<Row>& rows, const engine::DateTime& start, int length, int due,
                  int& revealed, engine::DateTime& roundEnd, const engine::Handle<engine::Label>& roundLabel);
// Refreshes a list and puts its scroll back a frame later, when the
// refreshed rows are laid out.
void RefreshKeepingScroll(const engine::Handle<engine::RecyclingListView>& list);

// ---------------------------------------------------------------- templates

template <class Renderer, class Row>
void BindRows(const engine::Handle<engine::RecyclingListView>& list, const std::vector<Row>* rows) {
  if (!list) return;
  list->ItemCallback([rows](engine::GameObject& row, int index) {
    if (index < 0 || index >= static_cast<int>(rows->size())) return;
    if (auto* renderer = row.GetComponent<Renderer>())
      renderer->SetModel((*rows)[static_cast<std::size_t>(index)], index + 1);
  });
}

template <class Row>
void FillByNumber(std::vector<Row>& rows, const std::shared_ptr<std::vector<Row>>& participants,
                  const engine::Handle<engine::RecyclingListView>& table) {
  rows = participants ? *participants : std::vector<Row>{};
  std::stable_sort(rows.begin(), rows.end(), [](const Row& a, const Row& b) { return a.Number < b.Number; });
  if (table) {
    table->RowCount(static_cast<int>(rows.size()));
    table->Refresh();
  }
}

template <class Opponent, class Cup>
std::vector<std::shared_ptr<Opponent>> OwnCalendar(const Cup& cup, int ownNumber) {
  std::vector<std::shared_ptr<Opponent>> games;
  for (const auto& [round, battles] : cup.ResultsBattles) {
    for (const RegularBattleResult& battle : battles) {
      if (battle.NumberPlayer1 != ownNumber && battle.NumberPlayer2 != ownNumber) continue;
      const bool first = battle.NumberPlayer1 == ownNumber;
      const int other = first ? battle.NumberPlayer2 : battle.NumberPlayer1;
      auto opponent = std::make_shared<Opponent>();
      opponent->GoalsPlayer1(first ? battle.GoalsPlayer1 : battle.GoalsPlayer2);
      opponent->GoalsPlayer2(first ? battle.GoalsPlayer2 : battle.GoalsPlayer1);
      opponent->IsBullites(battle.IsBullites);
      opponent->Round(round);
      if (cup.Participants) {
        for (const auto& p : *cup.Participants) {
          if (p.Number == other) {
            opponent->Participant(std::make_shared<std::decay_t<decltype(p)>>(p));
            break;
          }
        }
      }
      games.push_back(std::move(opponent));
      break;
    }
  }
  return games;
}

template <class Cup, class Row>
bool RevealRounds(const Cup& cup, std::vector<Row>& rows, const engine::DateTime& start, int length, int due,
                  int& revealed, engine::DateTime& roundEnd,
                  const engine::Handle<engine::Label>& roundLabel) {
  const int rounds = static_cast<int>(cup.ResultsBattles.size());
  const int last = std::min(due, rounds + 1);
  if (last < revealed + 1) return false;
  for (int round = revealed + 1; round <= last; ++round) {
    revealed = round;
    roundEnd = start.AddSeconds(static_cast<double>(due) * length);
    Arguments(roundLabel, {std::to_string(std::min(round, rounds)), std::to_string(rounds)});
    const auto found = cup.ResultsBattles.find(round - 1);
    if (found == cup.ResultsBattles.end()) continue;
    for (const RegularBattleResult& battle : found->second) {
      Row* first = nullptr;
      Row* second = nullptr;
      for (Row& row : rows) {
        const std::optional<int> number = row.Number;
        if (!number) continue;
        if (first == nullptr && *number == battle.NumberPlayer1) {
          first = &row;
        } else if (second == nullptr && *number == battle.NumberPlayer2) {
          second = &row;
        }
      }
      if (first != nullptr && second != nullptr) battle.ApplyResult(*first, *second);
    }
  }
  return true;
}

}  // namespace RegularCupSteps

}  // namespace Tamvire::Game::Views::Pages

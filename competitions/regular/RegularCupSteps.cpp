/*
 * Small helpers that turn clock times into rounds and countdowns and write the results to widgets.
 * StepRounds in the header gets the current round from RoundDue and RoundLength, while OpenDetails
 * calls ClearCalendar and then LayOutDetails before it sets the new row count. Widgets come in as
 * handles that may be empty, and an empty one is skipped, so callers need no checks of their own.
 */
#include "competitions/regular/RegularCupSteps.h"

#include <cmath>
#include <utility>

#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/util/Random.h"
#include "shell/session/GameData.h"
#include "toolkit/locale/LocaleManager.h"
#include "toolkit/locale/UITextLocalizator.h"
#include "toolkit/timer/GameTimer.h"
#include "toolkit/utils/MathUtils.h"

namespace Tamvire::Game::Views::Pages::RegularCupSteps {

void Show(const engine::Handle<engine::GameObject>& object, bool active) {
  if (object) object->SetActive(active);
}

void Show(const engine::Handle<engine::Button>& button, bool active) {
  if (button) button->gameObject().SetActive(active);
}

bool Shown(const engine::Handle<engine::GameObject>& object) { return object && object->activeSelf(); }

void Write(const engine::Handle<engine::Label>& label, const std::string& text) {
  if (label) label->text(text);
}

std::string Text(std::string_view key) {
  return ZRTools::Localization::LocaleManager::Instance().GetText(key);
}

void Arguments(const engine::Handle<engine::Label>& label, std::vector<std::string> args) {
  if (!label) return;
  if (auto* localizer = label->GetComponent<ZRTools::Helpers::UITextLocalizator>()) {
    localizer->Args(std::move(args));
  } else {
    // The separator depends on the text so far, so none leads: {"3", "11"} becomes "3 11".
    std::string joined;
    for (const std::string& arg : args) joined += (joined.empty() ? "" : " ") + arg;
    label->text(joined);
  }
}

int Compare(std::optional<int> a, std::optional<int> b) {
  // Past this check both are present or both absent, so testing `a` alone is enough before reading
  // either.
  if (a.has_value() != b.has_value()) return a.has_value() ? 1 : -1;
  if (!a) return 0;
  return *a == *b ? 0 : (*a > *b ? 1 : -1);
}

// A started round counts as due: with a length of 90, 180 seconds give 2 and 181 give 3. Before
// the start the result is 0 or negative, which RevealRounds and StepRounds treat as nothing new.
int RoundDue(const engine::DateTime& roundsStartedAt, int length) {
  if (length <= 0) return 0;
  const double elapsed =
      GameTimer::GetUtcDateTime().Subtract(roundsStartedAt.ToUniversalTime()).TotalSeconds();
  return static_cast<int>(std::ceil(elapsed / length));
}

int RoundLength() { return GameData::GSConstData().RegularCupMatchDurationSec(); }

std::int64_t SecondsLeft(const engine::DateTime& nextStepAt, std::int64_t now) {
  const std::int64_t left = GameTimer::ToUnixTimeStamp(nextStepAt) - now;
  // A time too far ahead reads the same as one already passed: 864000 is kept, 864001 becomes 0.
  return left < 1 || left > MaxSecondsLeft ? 0 : left;
}

std::string Countdown(std::int64_t seconds) {
  return ZRTools::Utils::MathUtils::SecondsToTimeString(seconds);
}

// A null state shows neither wait block, yet `ask` is still scheduled. It runs after this call has
// returned, so whatever it captures must last until then.
void ScheduleReload(const RegularCupState* state, const engine::Handle<engine::GameObject>& registrationWait,
                    const engine::Handle<engine::GameObject>& runningWait, std::function<void()> ask,
                    engine::TimeKind kind) {
  if (state != nullptr && *state == RegularCupState::CupsRunning) Show(runningWait, true);
  if (state != nullptr && *state == RegularCupState::Registration) Show(registrationWait, true);
  engine::Timers::After(engine::Random::Range(ReloadMinDelay, ReloadMaxDelay), std::move(ask), kind);
}

void ClearCalendar(const engine::Handle<engine::RecyclingListView>& calendar) {
  if (!calendar) return;
  calendar->RowCount(0);
  calendar->Refresh();
}

void LayOutDetails(const engine::Handle<engine::RecyclingListView>& table,
                   const engine::Handle<engine::RecyclingListView>& calendar, bool withCalendar) {
  // Done before the table is looked up, so the calendar is shown or hidden even when there is no
  // table.
  if (calendar) calendar->gameObject().SetActive(withCalendar);
  engine::RectTransform* rect = table ? engine::RectTransform::Of(&table->gameObject()) : nullptr;
  if (rect == nullptr) return;
  rect->anchorMin({0, 0});
  rect->anchorMax({1, withCalendar ? 0.5f : 1.0f});
  // On the full-height anchors, -100 makes the table 100 units shorter than its parent, so 900
  // leaves 800.
  rect->sizeDelta({0, withCalendar ? 0.0f : -100.0f});
  rect->anchoredPosition({0, withCalendar ? 0.0f : -100.0f});
}

void RefreshKeepingScroll(const engine::Handle<engine::RecyclingListView>& list) {
  if (!list) return;
  const float scroll = list->ScrollPosition();
  list->Refresh();
  // The callback holds its own handle and tests it again, as the list may be gone by the next
  // frame.
  engine::Handle<engine::RecyclingListView> kept = list;
  engine::Timers::NextFrame(1, [kept, scroll] {
    if (kept) kept->ScrollPosition(scroll);
  });
}

}  // namespace Tamvire::Game::Views::Pages::RegularCupSteps

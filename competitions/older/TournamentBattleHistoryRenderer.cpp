/*
 * Fills one history row from a past cup and raises that cup's record when the row is tapped.
 * SetData copies the record into the row before it writes the labels, and OnPointerClick sends
 * that copy, so a tap depends only on the last SetData. The date, time and win helpers are static
 * and work from their arguments; an exception from the calendar or the player model becomes empty
 * text or a player who is not the user.
 */
#include "competitions/older/TournamentBattleHistoryRenderer.h"

#include <cstdio>
#include <exception>
#include <optional>

#include "competitions/older/TournamentsPage.h"
#include "engine/types/DateTime.h"
#include "engine/ui/Label.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RichText.h"
#include "shell/settings/UISettings.h"
#include "toolkit/events/EventsManager.h"
#include "toolkit/locale/LocaleManager.h"
#include "toolkit/sound/SoundManager.h"

namespace Tamvire::Game::Views::Renderers {

namespace {

std::optional<engine::DateTime> LocalStart(std::int64_t seconds) {
  try {
    return engine::DateTime::FromUnixTimeSeconds(seconds).ToLocalTime();
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

bool IsMine(const Models::TournamentUserModel& player) {
  try {
    return player.IsMe();
  } catch (const std::exception&) {
    return false;
  }
}

}  // namespace

std::string TournamentBattleHistoryRenderer::DateText(std::int64_t startSeconds) {
  // The date and the time are both read in local time, so a cup started
  // near midnight shows its own day.
  const std::optional<engine::DateTime> start = LocalStart(startSeconds);
  if (!start) return {};
  char text[16];
  // The year is cut to two digits: 7 March 2024 gives 07/03/24.
  std::snprintf(text, sizeof text, "%02d/%02d/%02d", start->Day(), start->Month(), start->Year() % 100);
  return text;
}

std::string TournamentBattleHistoryRenderer::TimeText(std::int64_t startSeconds) {
  const std::optional<engine::DateTime> start = LocalStart(startSeconds);
  if (!start) return {};
  char text[8];
  std::snprintf(text, sizeof text, "%02d:%02d", start->Hour(), start->Minute());
  return text;
}

bool TournamentBattleHistoryRenderer::IsWon(const Models::TournamentResultData& record) {
  for (const Models::TournamentUserModel& player : record.Players) {
    if (!IsMine(player)) continue;
    // With 16 entries and a current result the fourth round's score decides and Position is
    // ignored; with 8 entries only Position 1 wins. The user's first entry settles the answer, so
    // later ones are not read.
    if (record.Players.size() == 16 && player.CurrentViewResult) {
      return Pages::TournamentsPage::IsWin(record.ResultsBattles);
    }
    return player.Position == 1;
  }
  return false;
}

void TournamentBattleHistoryRenderer::SetData(const Models::TournamentResultData& record) {
  _record = record;
  if (_date) _date->text(DateText(record.StartTimeStamp));
  if (_time) _time->text(TimeText(record.StartTimeStamp));
  if (_name) _name->text(engine::EscapeRichText(record.GetCupName()));
  if (_result) {
    const bool won = IsWon(record);
    _result->text(ZRTools::Localization::LocaleManager::Instance().GetText(won ? "game.common.victory"
                                                                               : "game.common.participation"));
    // Both outcomes write a colour, so a row filled again does not keep the green of an earlier
    // win.
    _result->color(won ? UISettings::GreenTextColor.ToColor() : engine::Color{1, 1, 1, 1});
  }
}

void TournamentBattleHistoryRenderer::OnPointerClick(engine::PointerEventData*) {
  if (auto* sounds = ZRTools::SoundManager::SoundManager::Instance()) sounds->OnPlaySFX("click");
  ZRTools::EventsSystem::EventsManager::Instance().Call(OnTournamentHistoryRecordSelected, _record);
}

}  // namespace Tamvire::Game::Views::Renderers

/*
 * Checks small cup calculations through static methods on hand-built data, with no client, screen
 * or server running: the live clock, the end of a step, expiry, the split of match events, and the
 * texts and order used by the room and history views. The tables put their rows on either side of
 * a boundary, so a shifted comparison fails a named row. No test leaves state behind for another,
 * so they can run in any order.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "competitions/cups/history/CupHistoryItemRenderer.h"
#include "competitions/cups/history/CupHistoryView.h"
#include "competitions/cups/live/NewCupsPage.h"
#include "competitions/cups/pages/CupsRoomPage.h"

namespace competitions_test {
namespace {

using BrelloqDraskel::Data::Enums::TournamentStateEnum;
using BrelloqDraskel::Data::Enums::VisualTypeEnum;
using Tamvire::Game::Views::CupHistoryView;
using Tamvire::Game::Views::Pages::CupsRoomPage;
using Tamvire::Game::Views::Pages::NewCupsPage;
using Tamvire::Game::Views::Renderers::CupHistoryItemRenderer;
using Tournament = NewCupsPage::Tournament;
using VisualArea = NewCupsPage::VisualArea;

TEST(CupLiveClockTest, RegularTimeLeftGivesThePeriodAndItsClock) {
  struct Row {
    double realLeft;
    int visual;
    int period;
    const char* clock;
  };
  // One real second counts as 20 on the visual clock, so 59.95 gives 1199. The 3600 visual seconds
  // run down through three periods of 1200, and the clock shows what is left of the current one:
  // 2401 is 2401 - 2400 = 1 second of period 1. A value of exactly 1200 still belongs to period 2,
  // and a full period reads 20:00, not 00:00.
  const Row rows[] = {
      {60, 1200, 2, "00:00"},     // the last second of the second period
      {59.95, 1199, 3, "19:59"},  // the third period begins
      {180, 3600, 1, "20:00"},
      {120.05, 2401, 1, "00:01"},
      {0, 0, 3, "00:00"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.realLeft);
    // The period and the clock are taken from the computed value, not from the row, so a wrong
    // conversion can fail the later checks of the same row too.
    const int visual = NewCupsPage::VisualSecondsLeft(row.realLeft);
    EXPECT_EQ(visual, row.visual);
    EXPECT_EQ(NewCupsPage::PeriodOf(visual), row.period);
    EXPECT_EQ(NewCupsPage::ClockOf(visual), row.clock);
  }
}

TEST(CupStepEndTest, TheRegularTimeEndOfTheCurrentStepOnceMoreThanTwoStepsAreListed) {
  Tournament cup;
  cup.EndStepTime = 500;
  cup.Steps = 3;
  // Keyed by step from 0, each list holding the ends of that step's periods. A default Tournament
  // must already own its FullResultsBattles, since it is written through here without being
  // created.
  cup.FullResultsBattles->EndPeriods = {{0, {10, 20, 30}}, {1, {40, 50, 60}}};
  EXPECT_EQ(CupsRoomPage::StepEnd(cup), 500) << "two steps listed: the step end";
  cup.FullResultsBattles->EndPeriods[2] = {70, 80, 90};
  EXPECT_EQ(CupsRoomPage::StepEnd(cup), 90);
  // A period-end list of two entries has no end of regular time.
  cup.FullResultsBattles->EndPeriods[2] = {70, 80};
  // The missing third value gives 0; the 500 in EndStepTime is not used as a fallback once three
  // steps are listed.
  EXPECT_EQ(CupsRoomPage::StepEnd(cup), 0);
}

TEST(CupExpiryTest, OnlyAnUnfinishedOrFinishedCupOutsideTheHistoryExpires) {
  const engine::DateTime start = engine::DateTime::FromUnixTimeSeconds(1'700'000'000);
  // The limit is 20 minutes after the preparation start: 1201 seconds is past it and 1199 is not.
  const engine::DateTime late = start.AddSeconds(20 * 60 + 1);
  const engine::DateTime early = start.AddSeconds(20 * 60 - 1);
  struct Row {
    TournamentStateEnum state;
    bool history;
    engine::DateTime now;
    bool expires;
  };
  // Each of the last two rows changes one thing against the expiring Finished row: the state to
  // Completed, or the history flag to true. Either one is enough to stop the expiry.
  const Row rows[] = {
      {TournamentStateEnum::InProgress, false, late, true},  {TournamentStateEnum::InProgress, false, early, false},
      {TournamentStateEnum::Finished, false, late, true},    {TournamentStateEnum::Completed, false, late, false},
      {TournamentStateEnum::Finished, true, late, false},
  };
  for (const Row& row : rows) {
    Tournament cup;
    cup.StartPreparing = start;
    cup.State = row.state;
    EXPECT_EQ(NewCupsPage::Expires(cup, row.history, row.now), row.expires)
        << static_cast<int>(row.state) << " history " << row.history;
  }
  Tournament undated;
  EXPECT_FALSE(NewCupsPage::Expires(undated, false, late)) << "no preparation start, no expiry";
}

TEST(CupRinkTest, TheOwnMatchsEventsAreSplitAtTheFourthRoundStart) {
  const engine::Guid me = engine::Guid::NewGuid();
  const engine::Guid rival = engine::Guid::NewGuid();
  const engine::Guid other = engine::Guid::NewGuid();
  auto event = [](VisualTypeEnum type, std::optional<engine::Guid> player) {
    auto area = std::make_shared<VisualArea>();
    area->Type = type;
    area->PlayerId = player;
    return area;
  };
  // Three starts with one throw each make the first part, 6 events; the fourth start and its throw
  // bring the list to 8. In the first part the throws belong to me twice and to rival once, while
  // other throws only after the fourth start.
  std::vector<std::shared_ptr<VisualArea>> all;
  for (int round = 0; round < 3; ++round) {
    all.push_back(event(VisualTypeEnum::AreaStartRound, std::nullopt));
    all.push_back(event(VisualTypeEnum::AreaThrow, round == 2 ? rival : me));
  }
  const std::size_t firstPart = all.size();
  all.push_back(event(VisualTypeEnum::AreaStartRound, std::nullopt));
  all.push_back(event(VisualTypeEnum::AreaThrow, other));
  EXPECT_EQ(NewCupsPage::OwnAreaEvents(all, me, rival).size(), firstPart) << "the first part holds both";
  EXPECT_EQ(NewCupsPage::OwnAreaEvents(all, other, std::nullopt).size(), 2u) << "from the fourth start on";
  EXPECT_EQ(NewCupsPage::OwnAreaEvents(all, other, me).size(), all.size()) << "neither part: the whole list";
}

TEST(CupPrepareTest, ThePowerShowsAsAWholeNumber) {
  // Rounded to the nearest whole number, not cut off: 812.6 goes up and 812.4 goes down.
  EXPECT_EQ(CupsRoomPage::PowerText(812.6), "813");
  EXPECT_EQ(CupsRoomPage::PowerText(812.4), "812");
}

TEST(CupHistoryTest, NewestFirstUndatedLastAndTheTimeInLocalTime) {
  using Dto = CupHistoryView::TournamentHistoryDto;
  // The undated entry sits in the middle, so the expected order 3, 1, 2 cannot come from leaving
  // the input as it is or from merely reversing it.
  std::vector<Dto> entries(3);
  entries[0].RoomNumber = 1;
  entries[0].StartTime = engine::DateTime::FromUnixTimeSeconds(1'000);
  entries[1].RoomNumber = 2;
  entries[2].RoomNumber = 3;
  entries[2].StartTime = engine::DateTime::FromUnixTimeSeconds(2'000);
  const std::vector<Dto> ordered = CupHistoryView::Ordered(entries);
  ASSERT_EQ(ordered.size(), 3u);
  EXPECT_EQ(ordered[0].RoomNumber, 3);
  EXPECT_EQ(ordered[1].RoomNumber, 1);
  EXPECT_EQ(ordered[2].RoomNumber, 2);
  // 5 March, 09:07 local time.
  const engine::DateTime local(2026, 3, 5, 9, 7, 0, 0, engine::DateTimeKind::Local);
  // The input is UTC made from a local time, so the expected text holds in whatever time zone the
  // test runs. Day and month carry no leading zero, hours and minutes do.
  EXPECT_EQ(CupHistoryItemRenderer::TimeText(local.ToUniversalTime()), "5.3  09:07");
  EXPECT_EQ(CupHistoryItemRenderer::TimeText(std::nullopt), "");
}

}  // namespace
}  // namespace competitions_test

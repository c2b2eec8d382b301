/*
 * Drives MatchReplay against a server clock that the tests set by hand. A match record is opened
 * for one side's view, and then its period, clock, score, new events and shootout window are read
 * as GameTimer moves. Opening is more than a lookup: it filters the record's period ends, marks
 * the shootout score, draws minute labels and restarts the event cursor. The clock is static state
 * shared by the tests, so the fixture sets it before each one and resets it after. Most
 * expectations rest on one scale: 180 real seconds of regulation stand for 3600 visual ones.
 */
#include "matches/replay/MatchReplay.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/core/TestDriver.h"
#include "engine/types/DateTime.h"
#include "toolkit/timer/GameTimer.h"

namespace matches_test {
namespace {

using JQW::Application::Managers::DTOs::Battles::Assistance;
using JQW::Application::Managers::DTOs::Battles::Match;
using JQW::Application::Managers::DTOs::Battles::Participant;
using JQW::Application::Managers::DTOs::Battles::VisualArea;
using JQW::Application::Managers::DTOs::Battles::VisualGoals;
using Tamvire::Game::Replay::MatchReplay;
using Tamvire::Game::Replay::PeriodReading;

constexpr std::int64_t kNow = 1'800'000'000;

// The server clock at kNow plus a fraction of a second.
void ServerClock(double fraction = 0) {
  // Starting from a reset timer lets a loop call this once per case without the fractions of
  // earlier cases adding up.
  GameTimer::ResetForTests();
  GameTimer::TimeStamp(kNow);
  if (fraction > 0) GameTimer::Update(static_cast<float>(fraction));
}

// A record whose regulation time ends `left` real seconds after kNow.
std::shared_ptr<Match> MatchEndingIn(std::int64_t left) {
  auto match = std::make_shared<Match>();
  const std::int64_t end = kNow + left;
  // Three periods of 60 real seconds each. The last entry is the end of regulation, so a `left` of
  // 180 puts kNow at the very start of the match.
  match->EndPeriods = {end - 120, end - 60, end};
  return match;
}

std::shared_ptr<VisualArea> Event(std::int64_t time, bool withPlayers = true) {
  auto event = std::make_shared<VisualArea>();
  event->Time = time;
  // One default entry is enough to make the player list present and not empty.
  if (withPlayers) event->PlayersOp = std::make_shared<std::vector<Assistance>>(1);
  return event;
}

class MatchReplayTest : public ::testing::Test {
 protected:
  void SetUp() override { ServerClock(); }
  void TearDown() override { GameTimer::ResetForTests(); }

  engine::TestDriver driver;
  MatchReplay replay;
};

TEST_F(MatchReplayTest, PeriodAndClockFollowTheVisualTimeLeft) {
  struct Case {
    std::int64_t end;  // the end of regulation, seconds after kNow
    double fraction;   // the fractional clock's lead over kNow
    int period;
    const char* clock;
  };
  // Visual time is 20 times the real time left: 150 s -> 3000, 120 -> 2400,
  // 119.96 -> 2399, 59.96 -> 1199.
  const Case cases[] = {
      {180, 0, 1, "20:00"}, {150, 0, 1, "10:00"},    {120, 0, 1, "00:00"}, {120, 0.04, 2, "19:59"},
      {60, 0, 2, "00:00"},  {60, 0.04, 3, "19:59"}, {1, 0.5, 3, "00:10"},
  };
  for (const Case& c : cases) {
    ServerClock(c.fraction);
    ASSERT_TRUE(replay.Open(MatchEndingIn(c.end), true));
    const PeriodReading reading = replay.ReadPeriod();
    EXPECT_TRUE(reading.running) << c.end << " " << c.fraction;
    EXPECT_EQ(reading.period, c.period) << c.end << " " << c.fraction;
    EXPECT_TRUE(reading.showClock) << c.end << " " << c.fraction;
    EXPECT_EQ(reading.clock, c.clock) << c.end << " " << c.fraction;
    EXPECT_FALSE(reading.over || reading.shootoutStarted) << c.end;
  }
}

TEST_F(MatchReplayTest, ConvertTimeUsesSinglePrecisionAndTruncates) {
  EXPECT_EQ(MatchReplay::ConvertTime(150.0, 180, 3600), 3000);
  // -0.04 s scales to -0.8 and is cut towards zero, where rounding down would give -1.
  EXPECT_EQ(MatchReplay::ConvertTime(-0.04, 180, 3600), 0);
  EXPECT_EQ(MatchReplay::ConvertTime(-1.0, 180, 3600), -20);
  // A result too large for int is held at the maximum, and a real length of 0 gives 0 instead of a
  // division by zero.
  EXPECT_EQ(MatchReplay::ConvertTime(1e12, 180, 3600), std::numeric_limits<int>::max());
  EXPECT_EQ(MatchReplay::ConvertTime(5.0, 0, 3600), 0);
}

TEST_F(MatchReplayTest, RegulationEndsInAShootoutOrIsOverAfterOneSecond) {
  struct Case {
    double passed;  // seconds since the end of regulation
    bool isBullites;
    bool over;
    bool shootout;
  };
  const Case cases[] = {
      {0.5, false, false, false}, {1.5, false, true, false}, {0.5, true, false, true}, {1.5, true, false, true}};
  for (const Case& c : cases) {
    ServerClock(c.passed);
    auto match = MatchEndingIn(0);
    match->IsBullites = c.isBullites;
    ASSERT_TRUE(replay.Open(match, true));
    const PeriodReading reading = replay.ReadPeriod();
    EXPECT_FALSE(reading.running) << c.passed;
    EXPECT_FALSE(reading.showClock) << c.passed;
    EXPECT_EQ(reading.over, c.over) << c.passed << " " << c.isBullites;
    EXPECT_EQ(reading.shootoutStarted, c.shootout) << c.passed << " " << c.isBullites;
    EXPECT_EQ(replay.InShootout(), c.shootout);
  }
}

TEST_F(MatchReplayTest, ShootoutWindowRunsFiveSecondsAfterRegulation) {
  ServerClock(0.25);
  auto match = MatchEndingIn(0);
  match->IsBullites = true;
  ASSERT_TRUE(replay.Open(match, false));
  // The record's IsBullites flag alone does not open the window. It opens when ReadPeriod finds
  // regulation finished, so this first reading must come before the checks below.
  EXPECT_FALSE(replay.IsBullites());
  EXPECT_EQ(replay.LeftSecondBullites(), 0.0);
  ASSERT_TRUE(replay.ReadPeriod().shootoutStarted);
  EXPECT_EQ(replay.ShootoutEnd(), kNow + 5);
  EXPECT_TRUE(replay.IsBullites());
  // The window ends at kNow + 5 and the clock stands at kNow + 0.25, which leaves 4.75 s.
  EXPECT_DOUBLE_EQ(replay.LeftSecondBullites(), 4.75);
  EXPECT_FALSE(replay.ReadPeriod().shootoutStarted) << "the period step stops in the shootout";
  // The clock reaches 4.95 s here, just inside the window, and 5.05 s after the next update, just
  // past it.
  GameTimer::Update(4.7f);
  EXPECT_TRUE(replay.IsBullites());
  EXPECT_FALSE(replay.ShootoutOver());
  GameTimer::Update(0.1f);
  EXPECT_FALSE(replay.IsBullites());
  EXPECT_TRUE(replay.ShootoutOver());
  // A new opening ends the shootout phase.
  ASSERT_TRUE(replay.Open(MatchEndingIn(100), false));
  EXPECT_FALSE(replay.InShootout());
  EXPECT_EQ(replay.LeftSecondBullites(), 0.0);
}

TEST_F(MatchReplayTest, VisibleScoreStopsAtFutureStepsAndTheShootoutScore) {
  auto match = MatchEndingIn(-30);
  match->IsBullites = true;
  // Regulation ended at -30, so the first four steps belong to it and the 3:2 at -26 came after
  // it. Opening marks that last step as the shootout's score.
  for (auto [attacker, attacked, at] : {std::tuple{1, 0, -50}, {1, 1, -40}, {2, 1, -35}, {2, 2, -31}, {3, 2, -26}}) {
    auto goal = std::make_shared<VisualGoals>();
    goal->Attacker = attacker;
    goal->Attacked = attacked;
    goal->ShowTime = kNow + at;
    match->VisualGoals->push_back(goal);
  }
  ASSERT_TRUE(replay.Open(match, true));
  EXPECT_TRUE(match->VisualGoals->back()->IsBullitesScore);
  EXPECT_EQ(replay.VisibleScore(), "2:2") << "the shootout's 3:2 is never shown";

  // The rival's view, a few seconds earlier: its own goals first, future steps hidden.
  struct Case {
    std::int64_t clock;
    const char* score;
  };
  // A step counts from its own second on: at -36 the 2:1 of -35 is still hidden, and at -35 it
  // shows. Seen from the attacked side it reads "1:2".
  for (const Case& c : {Case{kNow - 60, "0:0"}, {kNow - 50, "0:1"}, {kNow - 36, "1:1"}, {kNow - 35, "1:2"}}) {
    GameTimer::TimeStamp(c.clock);
    replay.Open(match, false);
    EXPECT_EQ(replay.VisibleScore(), c.score) << c.clock - kNow;
  }
  // A regulation win keeps its last step.
  match->IsBullites = false;
  // The mark was stored in the record by the earlier openings, so it is cleared by hand before the
  // same record is reused as a regulation win.
  match->VisualGoals->back()->IsBullitesScore = false;
  GameTimer::TimeStamp(kNow);
  replay.Open(match, true);
  EXPECT_EQ(replay.VisibleScore(), "3:2");
}

TEST_F(MatchReplayTest, OpeningKeepsPositivePeriodEndsAndRefusesShortLists) {
  auto match = std::make_shared<Match>();
  match->EndPeriods = {0, 0, 0, kNow + 60, kNow + 120, 0, kNow + 180};
  ASSERT_TRUE(replay.Open(match, true));
  // The filter changes the record's own list, keeping the order of the positive entries.
  EXPECT_THAT(match->EndPeriods, ::testing::ElementsAre(kNow + 60, kNow + 120, kNow + 180));
  EXPECT_EQ(replay.ReadPeriod().clock, "20:00") << "index 2 after filtering ends regulation";

  auto shortMatch = std::make_shared<Match>();
  shortMatch->EndPeriods = {0, 0, 0, kNow + 60, -5, kNow + 120};
  // Zeros and negative values are dropped first, which leaves two ends where three are needed. The
  // refusal also lets go of the match opened above, so the readings below give their empty values.
  EXPECT_FALSE(replay.Open(shortMatch, true));
  EXPECT_FALSE(replay.IsOpen());
  EXPECT_TRUE(driver.LogContains("Match " + shortMatch->Id.ToString() + " has 2 positive period ends",
                                 engine::LogType::Warning));
  EXPECT_EQ(replay.VisibleScore(), "0:0");
  EXPECT_TRUE(replay.TakeNewEvents().empty());
  EXPECT_FALSE(replay.ReadPeriod().running);
}

TEST_F(MatchReplayTest, MinuteLabelsAreClampedAndDrawnAnewOnEachOpening) {
  struct Case {
    std::int64_t realBeforeEnd;  // 180 at the start of the match
    std::set<std::string> labels;
  };
  // A is the event's visual second, 3600 - 20 * realBeforeEnd, and the label is the started minute
  // after a random offset. For A = 1800 the range 1790..1809 spans minutes 30 and 31. At both ends
  // of the match the result is clamped to minutes 1 to 60.
  const Case cases[] = {
      {180, {"01`"}},          // A = 0: offset 0..9
      {300, {"01`"}},          // before the start
      {90, {"30`", "31`"}},    // A = 1800: offset -10..9
      {1, {"60`"}},            // A = 3580: 3570..3589
      {0, {"60`"}},            // A = 3600: offset -10..-1
      {-60, {"60`"}},          // after regulation: never minute 61
      {-4'000'000'000, {"60`"}},
  };
  for (const Case& c : cases) {
    std::set<std::string> seen;
    // Forty seeds give both labels of a two-label case a chance to appear, since the sets are
    // compared whole.
    for (std::uint64_t seed = 1; seed <= 40; ++seed) {
      driver.Seed(seed);
      auto match = MatchEndingIn(100);
      match->VisualAreaGoals->push_back(Event(match->EndPeriods[2] - c.realBeforeEnd));
      ASSERT_TRUE(replay.Open(match, true));
      seen.insert(match->VisualAreaGoals->front()->GeneratedTime());
    }
    EXPECT_EQ(seen, c.labels) << c.realBeforeEnd;
  }
  driver.Seed(3);
  auto match = MatchEndingIn(100);
  // Each label here is one of two, so a dozen events make it unlikely that both openings draw the
  // same list by chance.
  for (int i = 0; i < 12; ++i) match->VisualAreaGoals->push_back(Event(match->EndPeriods[2] - 90));
  replay.Open(match, true);
  std::vector<std::string> first;
  for (const auto& event : *match->VisualAreaGoals) first.push_back(event->GeneratedTime());
  replay.Open(match, true);
  std::vector<std::string> second;
  for (const auto& event : *match->VisualAreaGoals) second.push_back(event->GeneratedTime());
  EXPECT_NE(first, second) << "a second opening draws new labels";
}

TEST_F(MatchReplayTest, NewEventsStartAfterIndexZeroAndSkipThoseWithoutPlayers) {
  auto match = MatchEndingIn(100);
  for (std::int64_t at : {-80, -70, -60, 5, 10}) match->VisualAreaGoals->push_back(Event(kNow + at));
  match->VisualAreaGoals->at(2)->PlayersOp = nullptr;
  match->VisualAreaGoals->push_back(nullptr);
  ASSERT_TRUE(replay.Open(match, true));
  EXPECT_THAT(replay.TakeNewEvents(), ::testing::ElementsAre(1)) << "index 0 counts as shown; 2 has no players";
  // The cursor moves past the event without players although it is not returned, so that event is
  // not examined again.
  EXPECT_EQ(replay.Cursor(), 2);
  EXPECT_TRUE(replay.TakeNewEvents().empty());
  GameTimer::Update(4.99f);
  EXPECT_TRUE(replay.TakeNewEvents().empty());
  GameTimer::Update(0.02f);
  EXPECT_THAT(replay.TakeNewEvents(), ::testing::ElementsAre(3));
  // The clock jumps past event 4. The null entry at index 5 is neither returned nor counted, and
  // the cursor stays at 4.
  GameTimer::TimeStamp(kNow + 60);
  EXPECT_THAT(replay.TakeNewEvents(), ::testing::ElementsAre(4));
  EXPECT_EQ(replay.Cursor(), 4);
  // Reopening starts over.
  replay.Open(match, true);
  EXPECT_THAT(replay.TakeNewEvents(), ::testing::ElementsAre(1, 3, 4));
}

TEST_F(MatchReplayTest, StaleAfterTwentyMinutesFromPreparing) {
  struct Case {
    std::optional<engine::DateTime> start;
    bool stale;
  };
  const Case cases[] = {
      {engine::DateTime::FromUnixTimeSeconds(kNow - 21 * 60), true},
      {engine::DateTime::FromUnixTimeSeconds(kNow - 20 * 60), false},
      {engine::DateTime::FromUnixTimeSeconds(kNow - 19 * 60), false},
      {std::nullopt, false},
  };
  for (const Case& c : cases) {
    auto match = MatchEndingIn(100);
    match->StartPreparing = c.start;
    ASSERT_TRUE(replay.Open(match, true));
    EXPECT_EQ(replay.IsStale(), c.stale) << (c.start ? c.start->ToIsoString() : "none");
  }
  GameTimer::Update(0.5f);
  EXPECT_FALSE(replay.IsStale()) << "no preparing stamp";
  auto match = MatchEndingIn(100);
  match->StartPreparing = engine::DateTime::FromUnixTimeSeconds(kNow - 20 * 60);
  replay.Open(match, true);
  EXPECT_TRUE(replay.IsStale()) << "half a second past the limit";
}

TEST_F(MatchReplayTest, SidesByUserId) {
  const engine::Guid me = engine::Guid::NewGuid();
  const engine::Guid other = engine::Guid::NewGuid();
  auto make = [](std::optional<engine::Guid> id) {
    auto participant = std::make_shared<Participant>();
    participant->UserId = id;
    return participant;
  };
  Match match;
  auto rival = make(other);
  auto mine = make(me);
  // Two entries carry the viewer's id, and the first one is taken. The shared pointers are
  // compared, so a copy with the same id would not pass.
  match.Players->assign({rival, mine, make(me)});
  auto sides = MatchReplay::FindSides(match, me);
  EXPECT_EQ(sides.me, mine);
  EXPECT_EQ(sides.rival, rival);

  auto bot = make(std::nullopt);
  match.Players->assign({mine, bot});
  sides = MatchReplay::FindSides(match, me);
  EXPECT_EQ(sides.me, mine);
  EXPECT_EQ(sides.rival, bot) << "a side without an owner is the rival";
  // The bot has no id and neither does the viewer, yet they are not matched: nobody is "me", and
  // the first participant becomes the rival.
  sides = MatchReplay::FindSides(match, std::nullopt);
  EXPECT_EQ(sides.me, nullptr);
  EXPECT_EQ(sides.rival, mine);
}

}  // namespace
}  // namespace matches_test

/*
 * Checks a cup controller from the outside, by the requests it sends, the state it keeps and the
 * callbacks it runs or withholds. A test first scripts the server's answer for a path, then makes
 * the call and steps the client until the request or the callback shows up, so the scripting has
 * to come before the call. Loads of the week go through one helper that also reports whether the
 * callback ran, because a null week and no callback are different outcomes. The clock override and
 * the popup stack are put back after each test.
 */
#include <gtest/gtest.h>

#include <memory>
#include <numeric>
#include <string>
#include <vector>

#include "engine/types/DateTime.h"
#include "game/competitions/RegularCupsController.h"
#include "tests/game/team/EPSServerFixture.h"
#include "toolkit/timer/GameTimer.h"

// The regular cup controller against the stand-in server: the reward split,
// the one week object and what each answer leaves in it, the details'
// empty answers and the registration alerts.
namespace regular_cups_test {
namespace {

using namespace team_test;
using Tamvire::Game::Controllers::RegularCupsController;
using Week = RegularCupsController::RegularCupWeekDto;
using Cup = RegularCupsController::RegularCupDto;
using State = Network::Data::ResultModels::Dtos::RegularCupState;

// Builds the JSON array of the integers between both bounds, ends included: Numbers(1, 3) gives
// [1,2,3]. The comma goes in front of each value but the first, and a `to` below `from` gives [].
std::string Numbers(int from, int to) {
  std::string out = "[";
  for (int v = from; v <= to; ++v) out += (v > from ? "," : "") + std::to_string(v);
  return out + "]";
}

class RegularCupsControllerServerTest : public EPSServerTest {
 public:
  // The base fixture goes first, because Initialize takes its `root`. The recorded requests are
  // dropped last, so the counts in a test hold only what the test itself caused.
  void SetUp() override {
    EPSServerTest::SetUp();
    cups = std::make_unique<RegularCupsController>();
    cups->Initialize(&root);
    client.Peer().ClearRequests();
  }
  // The popups go while the base fixture is still up. The clock is static, so an override left in
  // place would reach the tests that run afterwards.
  void TearDown() override {
    for (IPopup* popup : popups->Stack()) popups->RemovePopup(popup, true);
    engine::DateTime::SetClock({});
    EPSServerTest::TearDown();
  }
  std::size_t Sent(const std::string& path) { return client.Peer().Requests(path).size(); }
  // Asks for a week and waits for every answer; `called` tells whether the
  // callback ran, the result is what it received.
  std::shared_ptr<Week> Load(bool prev, bool* called = nullptr) {
    bool ran = false;
    std::shared_ptr<Week> received;
    // Taken before the call, so the wait below ends on a request newer than it. The wait looks at
    // requests and not at the callback, since some failures run no callback. Settle then lets the
    // other answers in, which matters because the callback writes to locals of this method by
    // reference.
    const std::size_t recorded = client.Peer().RecordedCount();
    cups->GetWeek(true, prev, [&](std::shared_ptr<Week> week) {
      ran = true;
      received = std::move(week);
    });
    EXPECT_TRUE(client.StepUntil([&] { return client.Peer().RecordedCount() > recorded; }));
    Settle();
    if (called != nullptr) *called = ran;
    return received;
  }

  std::unique_ptr<RegularCupsController> cups;
};

TEST_F(RegularCupsControllerServerTest, RewardsSplitAtOneHundredTwentyAndReloadWhileShort) {
  client.Peer().Route("RegularCup/GetRewards", ScriptedAnswer::Json(200, Numbers(1, 200)));
  Load(false);
  ASSERT_NE(cups->Rewards(), nullptr);
  EXPECT_EQ(cups->Rewards()->size(), 120u);
  ASSERT_EQ(cups->RewardsWeek()->size(), 80u);
  // Of the 200 values the first 120 fill one list and the remaining 80 the other, which therefore
  // begins at 121.
  EXPECT_EQ(cups->RewardsWeek()->front(), 121);

  // Short lists are asked for again with the next current week; extra values are ignored.
  client.Peer().Route("RegularCup/GetRewards", ScriptedAnswer::Json(200, Numbers(1, 300)));
  Load(false);
  EXPECT_EQ(Sent("RegularCup/GetRewards"), 2u);
  // With 300 values, 1 to 120 go to the first list and 121 to 240 to the second; 241 to 300 are
  // dropped.
  EXPECT_EQ(cups->RewardsWeek()->size(), 120u);
  EXPECT_EQ(cups->RewardsWeek()->back(), 240);

  // Complete lists are not asked for, and a previous week never asks.
  Load(false);
  Load(true);
  EXPECT_EQ(Sent("RegularCup/GetRewards"), 2u);

  // A failed answer leaves the lists as they were.
  cups->RewardsWeek(std::make_shared<std::vector<int>>(3, 7));
  // Three entries make the week list short again, so this load has a reason to ask. The size still
  // being 3 afterwards shows that the refusal wrote nothing.
  client.Peer().Route("RegularCup/GetRewards", ScriptedAnswer::BadRequest({{"", {"cache_error"}}}));
  Load(false);
  EXPECT_EQ(cups->RewardsWeek()->size(), 3u);
}

TEST_F(RegularCupsControllerServerTest, TheOneWeekObjectFollowsEachAnswer) {
  // Set before the first load, so that the answers have an end to keep or to clear.
  const engine::DateTime signInEnd = *engine::DateTime::TryCreate(2026, 12, 31, 18);
  cups->EndRegistrationDT(signInEnd);
  const auto first = Load(false);
  ASSERT_NE(first, nullptr);
  // Compares pointers: the callback gets the controller's own week object, not a copy.
  EXPECT_EQ(first, cups->Week());
  const auto requests = client.Peer().Requests("RegularCup/GetCurrent");
  ASSERT_FALSE(requests.empty());
  EXPECT_EQ(requests.back().body, "false");
  // Rooms in order, the week entry and the day entry of a room as received.
  std::vector<std::pair<int, int>> order;
  for (const Cup& cup : *first->Cups) order.emplace_back(cup.RoomNumber, cup.Day);
  EXPECT_EQ(order, (std::vector<std::pair<int, int>>{{1, -1}, {1, 3}, {2, -1}, {2, 3}, {3, -1}, {3, 3}}));
  EXPECT_EQ(cups->EndRegistrationDT(), signInEnd) << "a week in registration keeps the end";

  // The previous week overwrites the same object and never clears the end.
  client.Peer().Route("RegularCup/GetCurrent",
                      ScriptedAnswer::Json(200, R"({"State": 4, "CurrentDay": 7, "IsPrev": false, "Cups": []})"));
  const auto prev = Load(true);
  EXPECT_EQ(prev, first);
  // The answer said IsPrev false. The flag follows the argument of GetWeek, not the field the
  // server sent.
  EXPECT_TRUE(first->IsPrev);
  EXPECT_EQ(first->CurrentDay, 7);
  EXPECT_TRUE(first->Cups->empty());
  EXPECT_EQ(client.Peer().Requests("RegularCup/GetCurrent").back().body, "true");
  EXPECT_EQ(cups->EndRegistrationDT(), signInEnd);

  // A current week outside registration clears it.
  client.Peer().Route("RegularCup/GetCurrent", ScriptedAnswer::Json(200, R"({"State": 3, "CurrentDay": 7})"));
  // The pointer from the first load still shows the newest answer, so code that holds on to a week
  // sees its fields change with the next load.
  EXPECT_EQ(Load(false), first);
  EXPECT_FALSE(first->IsPrev);
  EXPECT_FALSE(cups->EndRegistrationDT().has_value());
}

TEST_F(RegularCupsControllerServerTest, ProcessingGivesNoWeekAndOtherFailuresNoCallback) {
  client.Peer().Route("RegularCup/GetCurrent", ScriptedAnswer::BadRequest({{"", {"processing"}}}));
  bool called = false;
  // A null result alone could also mean that no callback ran, hence the separate flag.
  EXPECT_EQ(Load(false, &called), nullptr);
  EXPECT_TRUE(called);
  client.Peer().Route("RegularCup/GetCurrent", ScriptedAnswer::BadRequest({{"", {"user_not_found"}}}));
  // Load overwrites `called`, so the true left by the step before cannot leak into this check.
  Load(false, &called);
  EXPECT_FALSE(called);
  EXPECT_EQ(cups->Week(), nullptr);

  struct Row {
    std::vector<std::string> codes;
    bool called;
  };
  const Row rows[] = {{{"processing"}, true}, {{"no_active_cup"}, true}, {{"cache_error"}, false}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.codes.front());
    client.Peer().Route("RegularCup/GetCupDetails", ScriptedAnswer::BadRequest({{"", row.codes}}));
    bool ran = false;
    // Starts as a real object, so a null afterwards can only have come from the callback.
    std::shared_ptr<Cup> cup = std::make_shared<Cup>();
    cups->GetCupDetails(2, [&](std::shared_ptr<Cup> received) {
      ran = true;
      cup = std::move(received);
    });
    // Waits for the request, because the cache_error row gets no callback. Clearing the requests
    // at the end of each row keeps an earlier row's request from ending this wait.
    EXPECT_TRUE(client.StepUntil([&] { return !client.Peer().Requests("RegularCup/GetCupDetails").empty(); }));
    Settle();
    EXPECT_EQ(ran, row.called);
    if (row.called) {
      EXPECT_EQ(cup, nullptr);
    }
    EXPECT_EQ(client.Peer().Requests("RegularCup/GetCupDetails").back().body, "2");
    client.Peer().ClearRequests();
  }
  client.Peer().Script("RegularCup/GetCupDetails", {});
  std::shared_ptr<Cup> cup;
  cups->GetCupDetails(2, [&](std::shared_ptr<Cup> received) { cup = std::move(received); });
  // Here the callback itself can end the wait: `cup` starts null and a cup is expected this time.
  EXPECT_TRUE(client.StepUntil([&] { return cup != nullptr; }));
  EXPECT_EQ(cup->Participants->size(), 4u);
}

TEST_F(RegularCupsControllerServerTest, ParticipateOpensTheAlertOfEachKnownCode) {
  // `title` is a text key, and null stands for a code that opens no alert.
  struct Row {
    const char* code;
    const char* title;
  };
  const Row rows[] = {
      {"cache_error", "jqw.popups.rooms.networkError"},
      {"user_not_found", "jqw.popups.rooms.networkError"},
      {"already_participant", "regularka.errors.already_participant"},
      {"registration_finished", "regularka.errors.registration_finished"},
      {"max_participants", "regularka.errors.max_participants"},
      {"whatever", nullptr},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.code);
    client.Peer().Route("RegularCup/Participate", ScriptedAnswer::BadRequest({{"", {row.code}}}));
    bool called = false;
    const auto alerts = AlertsOf([&] { cups->Participate([&](int) { called = true; }); });
    EXPECT_FALSE(called);
    if (row.title == nullptr) {
      EXPECT_TRUE(alerts.empty());
    } else {
      EXPECT_EQ(alerts, (std::vector<Alert>{{Text(row.title), true, false}}));
      // The popup is taken from the front of the stack, which is why the stack is emptied after
      // each row: an alert left over could be examined in place of the new one.
      auto& controls = popups->Stack().front()->As<BasePopup>()->_basePopupControls;
      ASSERT_TRUE(controls.noButton);
      auto* label = controls.noButton->GetComponentInChildren<engine::Label>(true);
      ASSERT_NE(label, nullptr);
      EXPECT_EQ(label->text(), engine::TextCase::ToUpper(Text(RegularCupsController::kCloseButton)));
    }
    for (IPopup* popup : popups->Stack()) popups->RemovePopup(popup, true);
  }
  client.Peer().Route("RegularCup/Participate", ScriptedAnswer::Json(200, "2"));
  // Zero means that no answer has come yet; the bare number 2 in the answer is handed to the
  // callback as the room.
  int room = 0;
  cups->Participate([&](int chosen) { room = chosen; });
  EXPECT_TRUE(client.StepUntil([&] { return room != 0; }));
  EXPECT_EQ(room, 2);
}

TEST_F(RegularCupsControllerServerTest, RegistrationStepsFollowTheServerClock) {
  // The steps below are read through Week(), which stays null until a week has been answered.
  Load(false);
  const std::int64_t server = 1798624800;
  GameTimer::TimeStamp(server);
  // A device clock a day ahead does not move the step.
  engine::DateTime::SetClock([] { return engine::DateTime::FromUnixTimeSeconds(1798624800 + 86400).Ticks(); });
  cups->EndRegistration();
  EXPECT_EQ(cups->Week()->State, State::Registration);
  // The step lies one minute before the server's time. Taken from the device clock it would be
  // server + 86400 - 60, almost a day ahead.
  EXPECT_EQ(GameTimer::ToUnixTimeStamp(cups->Week()->NextStepAt), server - 60);

  const engine::DateTime end = engine::DateTime::FromUnixTimeSeconds(server + 600);
  EXPECT_EQ(cups->StartRegistration(end), cups->Week());
  // The given end, ten minutes after the server's time, is taken over unchanged, in the same week
  // object that GetWeek filled.
  EXPECT_EQ(cups->Week()->NextStepAt, end);
}

}  // namespace
}  // namespace regular_cups_test

/*
 * Drives the solo-token panel on the matches page and the queue popup it opens, from server
 * answers and hub pushes to label texts, slider ranges and the request that starts the queue. The
 * tests either open the solo tab as a player would or write token counts into the user's data and
 * add the popup directly. In both cases the popup works from free and paid tokens added together.
 * Scripted answers have to be set before the step that makes the client ask for them. Waits go
 * through the base fixture, which moves the server clock with the frames so that the token
 * countdown runs out when expected.
 */
#include <gtest/gtest.h>

#include <string>

#include "data/records/UserRecords.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "game/team/TeamController.h"
#include "matches/popups/SoloQueuePopup.h"
#include "matches/views/BattleSoloTokensView.h"
#include "shell/popups/PopupsManager.h"
#include "shell/root/GameRoot.h"
#include "shell/scenes/ScreenName.h"
#include "tests/matches/rooms/RoomsTestSupport.h"
#include "toolkit/events/EventsManager.h"
#include "toolkit/utils/MathUtils.h"

namespace matches_test {
namespace {

using Tamvire::Game::PopupType;
using Tamvire::Game::Controllers::TeamController;
using Tamvire::Game::Popups::SoloQueuePopup;
using Tamvire::Game::Views::BattleSoloTokensView;
using Bus = ZRTools::EventsSystem::EventsManager;

// The solo-tokens club holds 10 free and 4 paid tokens, the next free one 30 s
// after its details arrive. The game clock runs with the frames, and frames run
// while the client waits for the stand-in's replies, so the due time leaves room
// for a slow machine to sign in and open the tab first.
class SoloTokensTest : public RoomsClientTest {
 protected:
  SoloTokensTest() : RoomsClientTest("solo-tokens") {}

  // The base set-up has to come first: it signs the client in and finds the page, and the team
  // controller is fetched from the running game root after that.
  void SetUp() override {
    RoomsClientTest::SetUp();
    team = Tamvire::Game::GameRoot::Instance()->GetController<TeamController>();
    ASSERT_NE(team, nullptr);
  }

  // A reference into the client's live data, so a test can set token counts by assignment, without
  // a server answer or a hub push.
  BrelloqDraskel::Data::DataModels::UserDataModel& User() { return *team->TeamData()->TeamInfo().UserInfo(); }

  // Null when the page has no solo-tokens object, so callers assert on the result before using it.
  BattleSoloTokensView* Panel() const {
    return page->_rooms.soloTokens ? page->_rooms.soloTokens->GetComponent<BattleSoloTokensView>() : nullptr;
  }

  // The solo tab of the matches page, as a player opens it.
  BattleSoloTokensView* OpenSoloTab() {
    OpenMatchesFromHomeBar();
    Click(page->_rooms.soloTab->gameObject());
    RunSeconds(0.5);
    return Panel();
  }

  SoloQueuePopup* Queue() const {
    auto* front = Front();
    return front ? front->As<SoloQueuePopup>() : nullptr;
  }

  // The popup of the match lobby (false) or the cup lobby (true) for these counts.
  SoloQueuePopup* OpenQueue(int free, int payed, bool cups) {
    // The counts are written before the popup is added and given its data, so whatever it reads
    // while opening is already the requested pair.
    User().CurrentSingleModeTokens = free;
    User().CurrentSingleModeTokensPayed = payed;
    // Clears popups left by an earlier call, so calls in a row within one test do not stack and
    // the new popup is the only one. The loop relies on each removal taking the front popup away
    // at once.
    auto* popups = Tamvire::Game::Popups::PopupsManager::Instance();
    while (Front()) popups->RemovePopup(Front(), true);
    Tamvire::Game::Popups::IPopup* popup = popups->AddPopup(PopupType::SoloQueuePopup, true, true, true);
    // A fatal assertion cannot be used in a function that returns a value, so the failure is
    // recorded here and null is returned for the caller to assert on.
    EXPECT_NE(popup, nullptr);
    if (!popup) return nullptr;
    popup->SetData(cups);
    client.Driver().Step(2);
    return popup->As<SoloQueuePopup>();
  }

  // Presses on the slider's handle and drags it past the track's right end.
  void DragSliderToEnd(engine::Slider& slider) {
    // Both rectangles are copies taken before the press, so the path stays fixed while the handle
    // moves. With the handle's centre at 100 and the track ending at 400, the pointer travels to
    // 440 in ten moves of 34. The extra 40 makes sure the slider reaches its maximum.
    const engine::Rect handle = engine::RectTransformUtility::GetScreenRect(*slider.handleRect());
    const engine::Rect track = engine::RectTransformUtility::GetScreenRect(*engine::RectTransform::Of(&slider.gameObject()));
    engine::Vector2 point = handle.center();
    engine::Input::FeedPointerDown(point);
    client.Driver().Step(1);
    for (int i = 1; i <= 10; ++i) {
      point.x = handle.center().x + (track.xMax() + 40 - handle.center().x) * i / 10.0f;
      engine::Input::FeedPointerMove(point);
      client.Driver().Step(1);
    }
    engine::Input::FeedPointerUp(point);
    client.Driver().Step(2);
  }

  std::string ButtonText(const SoloQueuePopup& popup) const { return Text(popup._buttonValue.Get()); }
  bool YesEnabled(const SoloQueuePopup& popup) const { return popup._basePopupControls.yesButton->interactable(); }

  TeamController* team = nullptr;
};

TEST_F(SoloTokensTest, ThePanelFollowsTheHubAndTheQueueStartsWithTheChosenCount) {
  // The refresh when the next token is due: still 10 free, no token due any more.
  client.Peer().Script("Club/GetSingleTokensInfo",
                       {peer::ScriptedAnswer::Json(200, R"({"CurrentSingleModeTokens": 10, "CurrentSingleModeTokensPayed": 4,
                                                            "SingleModeNextTokenTime": null})")});
  BattleSoloTokensView* panel = OpenSoloTab();
  ASSERT_NE(panel, nullptr);
  ASSERT_TRUE(panel->gameObject().activeInHierarchy());
  EXPECT_EQ(Text(panel->_txtTokensCount.Get()), "10/10");
  EXPECT_EQ(Text(panel->_txtPayedTokensCount.Get()), "+4");
  EXPECT_TRUE(panel->_timerGo->activeSelf()) << "a next token is due";
  // Waiting for the request alone would be too early: the flag clears only once the answer has
  // been handled, and the checks below read what that answer changed.
  ASSERT_TRUE(Run([&] {
    return client.Peer().Requests("Club/GetSingleTokensInfo").size() == 1u && !panel->ManualUpdateSent();
  }, 3000)) << "the refresh when the token is due";
  EXPECT_FALSE(panel->_timerGo->activeSelf());
  EXPECT_EQ(Text(panel->_txtTokensCount.Get()), "10/10");

  ASSERT_TRUE(client.Peer().Hub().PushFixture("UpdateSingleModeTokensCount"));       // 26
  ASSERT_TRUE(client.Peer().Hub().PushFixture("UpdateSingleModeTokensPayedCount"));  // 27
  // The user's data takes the pushed counts first, and the panel's label then counts up towards
  // them. The checks that follow catch it partway at 0.3 s and finished at 1.3 s.
  ASSERT_TRUE(Run([&] { return User().CurrentSingleModeTokens == 26 && User().CurrentSingleModeTokensPayed == 27; }, 600));
  RunSeconds(0.3);
  EXPECT_GT(panel->LastTokens(), 10) << "counting up";
  EXPECT_LT(panel->LastTokens(), 26) << "over a second";
  RunSeconds(1.0);
  // The number after the slash stays at 10 even when the free tokens exceed it.
  EXPECT_EQ(Text(panel->_txtTokensCount.Get()), "26/10");
  EXPECT_EQ(Text(panel->_txtPayedTokensCount.Get()), "+27");

  Click(panel->_queueButton->gameObject());
  ASSERT_TRUE(Run([&] { return Queue() != nullptr; }, 120)) << "the queue popup";
  RunSeconds(0.5);  // its opening animation
  SoloQueuePopup* queue = Queue();
  ASSERT_FALSE(queue->IsTournament());
  EXPECT_EQ(Text(queue->_sliderValue.Get()), "9");
  EXPECT_EQ(ButtonText(*queue), "Play 9 matches");
  DragSliderToEnd(*queue->_slider);
  // The slider's top is 26 free plus 27 paid tokens, and its starting value of 9 is the smallest
  // queue allowed.
  EXPECT_FLOAT_EQ(queue->_slider->value(), 53);
  EXPECT_EQ(queue->TargetTokensCount(), 53);
  EXPECT_EQ(Text(queue->_sliderValue.Get()), "53");
  EXPECT_EQ(ButtonText(*queue), "Play 53 matches");

  Click(queue->_basePopupControls.yesButton->gameObject());
  // The request does not have to leave right after the press, so this waits for it within a
  // real-time bound instead of a fixed number of frames.
  ASSERT_TRUE(RunUntilSent("Matches/PlaySingleMatchQueued"));
  const auto sent = client.Peer().Requests("Matches/PlaySingleMatchQueued");
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].body, R"({"roomNumber":0,"queue":53})");
  EXPECT_TRUE(Run([&] { return Queue() == nullptr; }, 120)) << "the popup closes on yes";
}

TEST_F(SoloTokensTest, AnExpiredNextTokenAsksTheServerOnceAndTheUpdateEventAsksAgain) {
  // The first answer waits until the test lets it go.
  auto answer = peer::ScriptedAnswer::Json(
      200, R"({"CurrentSingleModeTokens": 10, "CurrentSingleModeTokensPayed": 0, "SingleModeNextTokenTime": null})");
  // Only the first answer is held back. The plain copy after it serves the second request, which
  // the update event causes later.
  auto held = answer;
  held.hold = "tokens";
  client.Peer().Script("Club/GetSingleTokensInfo", {held, answer});
  BattleSoloTokensView* panel = OpenSoloTab();
  ASSERT_NE(panel, nullptr);
  // The next token was due 30 s after the details; the answer waits, the ticks go on.
  RunSeconds(34);
  // By now the countdown has been out for about four seconds of frames, and the flag still set
  // below marks the one request as unanswered.
  EXPECT_EQ(client.Peer().Requests("Club/GetSingleTokensInfo").size(), 1u) << "one request per expiry";
  EXPECT_TRUE(panel->ManualUpdateSent());
  EXPECT_EQ(Text(panel->_txtNextToken.Get()), ZRTools::Utils::MathUtils::SecondsToTimeString(0)) << "never below zero";
  client.Peer().Release("tokens");
  ASSERT_TRUE(Run([&] { return !panel->ManualUpdateSent(); }, 300)) << "the answer's redraw";
  EXPECT_FALSE(panel->_txtPayedTokensCount->gameObject().activeSelf()) << "no paid tokens left";
  EXPECT_FALSE(panel->_timerGo->activeSelf()) << "no next token known";

  // Another feature tells the panel the tokens changed.
  Bus::Instance().Call(BattleSoloTokensView::EvtUpdateTokens);
  ASSERT_TRUE(Run([&] { return client.Peer().Requests("Club/GetSingleTokensInfo").size() == 2u; }, 300));
  ASSERT_TRUE(Run([&] { return !panel->ManualUpdateSent(); }, 300));

  // Deactivated, the panel hears nothing.
  Click(page->_rooms.onlineTab->gameObject());
  RunSeconds(0.5);
  ASSERT_FALSE(panel->gameObject().activeInHierarchy());
  Bus::Instance().Call(BattleSoloTokensView::EvtUpdateTokens);
  // A second of frames gives an unwanted request time to show up before the count is checked to be
  // still 2.
  RunSeconds(1);
  EXPECT_EQ(client.Peer().Requests("Club/GetSingleTokensInfo").size(), 2u);
}

TEST_F(SoloTokensTest, TheQueuePopupRangesSnapsAndMinimum) {
  // Too few tokens: the minimum message, nothing to press or drag.
  SoloQueuePopup* popup = OpenQueue(5, 0, false);
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(ButtonText(*popup), "At least 9 tokens are needed");
  EXPECT_FALSE(popup->_slider->interactable());
  EXPECT_FALSE(YesEnabled(*popup));

  popup = OpenQueue(10, 4, false);
  ASSERT_NE(popup, nullptr);
  EXPECT_FLOAT_EQ(popup->_slider->minValue(), 9);
  EXPECT_FLOAT_EQ(popup->_slider->maxValue(), 14);
  EXPECT_TRUE(YesEnabled(*popup));
  popup->_slider->value(12.7f);
  EXPECT_EQ(popup->TargetTokensCount(), 12) << "a match count is truncated";
  EXPECT_EQ(ButtonText(*popup), "Play 12 matches");

  popup = OpenQueue(10, 4, true);
  ASSERT_NE(popup, nullptr);
  // A cup costs 3 tokens, so 14 tokens cover 4 whole cups and the top is 12, not 14.
  EXPECT_FLOAT_EQ(popup->_slider->maxValue(), 12);
  const struct {
    float value;
    int tokens;
    const char* button;
  } cups[] = {{10.5f, 12, "Play 4 cups"}, {10.4f, 9, "Play 3 cups"}, {12, 12, "Play 4 cups"}, {9, 9, "Play 3 cups"}};
  // Cup values snap to the nearest multiple of 3, unlike match counts: 10.5 / 3 = 3.5 rounds up to
  // 4 cups, or 12 tokens, while 10.4 / 3 is about 3.47 and gives 3 cups, or 9 tokens.
  for (const auto& row : cups) {
    SCOPED_TRACE(row.value);
    popup->_slider->value(row.value);
    EXPECT_EQ(popup->TargetTokensCount(), row.tokens);
    EXPECT_EQ(Text(popup->_sliderValue.Get()), std::to_string(row.tokens));
    EXPECT_EQ(ButtonText(*popup), row.button);
  }
  // The top never passes what the tokens cover, nor 198.
  EXPECT_EQ(SoloQueuePopup::SliderMax(300, false), 198);
  // 198 is itself a multiple of 3, so the same cap serves both modes, here as 66 cups.
  EXPECT_EQ(SoloQueuePopup::SliderMax(200, true), 198);
  EXPECT_EQ(SoloQueuePopup::SliderMax(14, true), 12);
  EXPECT_EQ(SoloQueuePopup::CupTarget(13.4f, 12), 12);
}

TEST_F(SoloTokensTest, TheQueueButtonRaisesNothingBelowNine) {
  int raised = 0;
  Bus::Instance().Add<int>(BattleSoloTokensView::PvpQueueEvent, [&](const int&) { ++raised; });
  BattleSoloTokensView* panel = OpenSoloTab();
  ASSERT_NE(panel, nullptr);
  // Lowered only after the tab is open, so the popup opened by the click sees 8 tokens, one short
  // of the minimum.
  User().CurrentSingleModeTokens = 8;
  User().CurrentSingleModeTokensPayed = 0;
  Click(panel->_queueButton->gameObject());
  ASSERT_TRUE(Run([&] { return Queue() != nullptr; }, 120));
  RunSeconds(0.5);
  SoloQueuePopup* queue = Queue();
  EXPECT_EQ(queue->TargetTokensCount(), 8) << "never more than the tokens";
  // The yes button is disabled; its action still refuses a count of 8.
  queue->_basePopupControls.yesButton->onClick().Invoke();
  RunSeconds(0.3);
  EXPECT_EQ(raised, 0);
  EXPECT_TRUE(client.Peer().Requests("Matches/PlaySingleMatchQueued").empty());
}

// --open Popup:SoloQueuePopup shows the popup for the stand-in's token counts.
TEST_F(SoloTokensTest, ThePopupOpensOnItsOwnWithTheStandInsTokens) {
  client.Peer().Script("Club/GetSingleTokensInfo",
                       {peer::ScriptedAnswer::Json(200, R"({"CurrentSingleModeTokens": 20, "CurrentSingleModeTokensPayed": 7})")});
  app::ScreenOpenStep step(Tamvire::Game::ScreenName::Popup(PopupType::SoloQueuePopup));
  // The opening step advances only when AfterFrame is called, so the wait condition calls it each
  // time it is checked.
  ASSERT_TRUE(Run([&] {
    step.AfterFrame();
    return !step.Pending();
  }, 600));
  // No longer pending means only that the step has ended, so its final state is checked
  // separately.
  ASSERT_EQ(step.state(), app::ScreenOpenStep::State::Shown);
  SoloQueuePopup* queue = Queue();
  ASSERT_NE(queue, nullptr);
  EXPECT_FALSE(queue->IsTournament());
  // 20 free plus 7 paid: the popup used the scripted answer, not the 14 tokens the scenario starts
  // with.
  EXPECT_FLOAT_EQ(queue->_slider->maxValue(), 27);
  EXPECT_EQ(ButtonText(*queue), "Play 9 matches");
}

}  // namespace
}  // namespace matches_test

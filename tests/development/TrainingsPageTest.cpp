/*
 * Plays a signed-in client against a scripted peer and checks what the trainings page shows and
 * which requests it sends. A test opens the page from the home bar, taps real buttons, and waits
 * with Run until rows, popups or recorded requests reach the expected state, because answers
 * arrive some frames after a tap. Some tests take their list from the peer's answers; others hand
 * one straight to the controller and then have the page rebuild from it. Navigator, popup manager,
 * controller and two class-wide statics are shared, so the fixture resets those statics before
 * each client starts. Within a test the steps build on each other, so their order matters.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/json/Json.h"
#include "development/pages/TrainingsPage.h"
#include "development/pages/TrainingsStyle.h"
#include "development/renderers/TrainingEffectItemRenderer.h"
#include "development/renderers/TrainingItemRenderer.h"
#include "development/renderers/TrainingItemRendererEffect.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Label.h"
#include "game/development/TrainingsController.h"
#include "home/page/MainHomeNavBar.h"
#include "net/realtime/hub/WSChat.h"
#include "shell/navigation/PageNavigatorManager.h"
#include "shell/popups/BasePopup.h"
#include "shell/popups/PopupsManager.h"
#include "shell/root/GameRoot.h"
#include "shell/scenes/ScreenName.h"
#include "shell/session/GameData.h"
#include "tests/harness/ShellHarness.h"
#include "tests/harness/SignedInClientTest.h"
#include "toolkit/locale/LocaleManager.h"
#include "toolkit/timer/GameTimer.h"

namespace development_test {
namespace {

using Tamvire::Game::NavigationPageTypes;
using Tamvire::Game::PopupType;
using Tamvire::Game::Controllers::TrainingsController;
using Tamvire::Game::Popups::BasePopup;
using Tamvire::Game::Popups::IPopup;
using Tamvire::Game::Popups::PopupsManager;
using Tamvire::Game::Views::TrainingsStyle;
using Tamvire::Game::Views::Pages::TrainingsPage;
using Tamvire::Game::Views::Renderers::TrainingItemRenderer;
using Tamvire::Game::Views::Renderers::TrainingItemRendererEffect;

// Ids of the peer's trainings. The third waiting one, ending in 03, is spelled out in the few row
// lists that need it.
constexpr const char* kFirst = "7a000001-0000-4000-8000-000000000001";
constexpr const char* kSecond = "7a000002-0000-4000-8000-000000000002";
constexpr const char* kRunning = "7a000004-0000-4000-8000-000000000004";

// Expected texts come from the same locale tables the page reads, so new wording in a table does
// not break a test, while a wrong key does.
std::string Loc(std::string_view key) { return ZRTools::Localization::LocaleManager::Instance().GetText(key); }

// The cast result is used unchecked: the popup must be non-null and a BasePopup, which is why
// callers assert on Front() first.
Tamvire::Game::Popups::BasePopupControls& Controls(IPopup* popup) {
  return popup->As<BasePopup>()->_basePopupControls;
}

// The signed-in client on the home page, its server clock moved along with
// the test driver's.
class TrainingsClientTest : public hockey_test::SignedInClientTest {
 protected:
  explicit TrainingsClientTest(std::string scenario = {}) : SignedInClientTest(std::move(scenario)) {}
  void SetUp() override {
    // The flag is a static of the controller's DTO, so a value left behind by one test would be
    // seen by the next client.
    ClubEventDtoFlag() = false;
    // Each client's real-time clock starts again; the rows' tap guard is class-wide.
    TrainingItemRenderer::_clickerTimer = 0;
    // Runs last, so both statics already hold their starting values when the base fixture does its
    // work.
    SignedInClientTest::SetUp();
  }
  void TearDown() override { ClubEventDtoFlag() = false; }
  static bool& ClubEventDtoFlag() { return TrainingsController::ClubEventDto::UpgradeStarted; }

  using SignedInClientTest::Press;
  NavigationPageTypes Shown() const {
    return Tamvire::Game::Navigation::PageNavigatorManager::Instance()->SelectedPage();
  }
  TrainingsController& Trainings() const {
    return *Tamvire::Game::GameRoot::Instance()->GetController<TrainingsController>();
  }
  // Keeps the order of the rows on the page, so one comparison checks which trainings are listed
  // and how they are sorted.
  static std::vector<std::string> RowIds(const TrainingsPage& page) {
    std::vector<std::string> ids;
    for (TrainingItemRenderer* row : page.Rows()) ids.push_back(row->GetModel()->Id.ToString());
    return ids;
  }
  // Searches the current rows at each call. Tests that cause a rebuild call it again instead of
  // keeping a row pointer, and must expect null while the id is not listed.
  TrainingItemRenderer* RowOf(const TrainingsPage& page, const std::string& id) const {
    for (TrainingItemRenderer* row : page.Rows()) {
      if (row->GetModel()->Id.ToString() == id) return row;
    }
    return nullptr;
  }
  static IPopup* Front() { return PopupsManager::Instance() ? PopupsManager::Instance()->GetCurrentPopup() : nullptr; }
  // Taps a visible button and lets the tap guard of the rows pass.
  void Press(const engine::Handle<engine::Button>& button) {
    // The assertion leaves only this helper, not the calling test. Its message names the hidden
    // button, or says "none" for an empty handle.
    ASSERT_TRUE(button && button->gameObject().activeInHierarchy()) << (button ? button->gameObject().name() : "none");
    Click(button->gameObject());
    // Slightly longer than the 0.3 s in which the rows ignore a further tap, so two Press calls in
    // a row both count.
    RunSeconds(0.35);
  }
  // Confirms a popup without the pause that Press adds; whatever the confirmation causes has to be
  // awaited by the caller.
  void Apply(IPopup* popup) {
    ASSERT_NE(popup, nullptr);
    Click(Controls(popup).yesButton->gameObject());
  }

  // The way a player gets there: the home navigation bar's trainings button.
  TrainingsPage* OpenFromHomeBar() {
    // Checks here are EXPECT with an explicit null return, since ASSERT needs a function returning
    // void. Callers stop on the null page themselves.
    EXPECT_EQ(Shown(), NavigationPageTypes::Home);
    auto* bar = engine::GameObject::FindObjectOfType<Tamvire::Game::Views::MainHomeNavBar>(false);
    EXPECT_NE(bar, nullptr);
    if (bar == nullptr) return nullptr;
    engine::GameObject* button = bar->gameObject().Find("TrainingsButton");
    EXPECT_NE(button, nullptr);
    if (button == nullptr) return nullptr;
    Click(*button);
    EXPECT_TRUE(Run([&] { return Shown() == NavigationPageTypes::Training; }, 120)) << "the trainings page";
    TrainingsPage* page = TrainingsPage::Instance();
    EXPECT_NE(page, nullptr);
    if (page == nullptr) return nullptr;
    // The page can be shown before its list has arrived, so the rows are awaited separately. If
    // they never reach four, the failure is recorded and the page is still returned.
    EXPECT_TRUE(Run([&] { return page->Rows().size() == 4; }, 600)) << "the fixture's four trainings";
    RunSeconds(0.5);
    return page;
  }

  // A list whose times are seconds from the client's server clock.
  static std::string At(int offset) { return data::json::Serialize(GameTimer::ToDateTime(GameTimer::TimeStamp() + offset)); }
  // Goes through the JSON reader instead of filling fields, so the list is parsed as DTO text
  // would be. `events` holds comma-separated objects. The default next set is 900 s ahead, far
  // enough not to fall due during a short test.
  static TrainingsController::ClubEventsListDto List(int refreshes, const std::string& events, int nextSet = 900) {
    auto read = data::json::Deserialize<TrainingsController::ClubEventsListDto>(
        R"({"Events": [)" + events + R"(], "ClubEventRefreshCount": )" + std::to_string(refreshes) +
        R"(, "ClubEventNextGenerating": )" + At(nextSet) + "}");
    EXPECT_TRUE(read.Ok()) << read.Error;
    return read.Value;
  }
  // The digit completes the last group of the id, so n must stay between 0 and 9. A running
  // training has an end 60 s ahead; a waiting one has null there.
  static std::string Event(int n, bool runs) {
    return R"({"Id": "00000000-0000-4000-8000-00000000000)" + std::to_string(n) +
           R"(", "StaticId": 1, "EventTime": 10, "EndEventTime": )" + (runs ? At(60) : std::string("null")) + "}";
  }
};

// One long run in which each stage starts from the list the previous one left: four rows, three
// after finishing the running training, two after finishing the next, none after complete-all.
TEST_F(TrainingsClientTest, StartFinishAndCompleteAllThroughThePage) {
  TrainingsPage* page = OpenFromHomeBar();
  ASSERT_NE(page, nullptr);
  auto* bar = engine::GameObject::FindObjectOfType<Tamvire::Game::Views::MainHomeNavBar>(true);
  ASSERT_NE(bar, nullptr);
  EXPECT_TRUE(bar->trainingsCounter->gameObject().activeSelf());
  // The running training is counted too, so the number equals the rows on the page; it drops to 3
  // once that one is finished.
  EXPECT_EQ(bar->trainingsCounter->Count(), 4) << "the bar counts the available trainings";

  // The running training comes first with its countdown; the others show their length.
  EXPECT_EQ(RowIds(*page), (std::vector<std::string>{kRunning, kFirst, kSecond, "7a000003-0000-4000-8000-000000000003"}));
  TrainingItemRenderer* running = page->Rows()[0];
  EXPECT_TRUE(running->IsUpgradeSetted());
  EXPECT_TRUE(running->finishUpgradeButton->gameObject().activeSelf());
  EXPECT_FALSE(running->upgradeButton->gameObject().activeSelf());
  EXPECT_FALSE(running->energyCostPanel->activeSelf());
  // Only hours and minutes are compared, because the seconds depend on how long opening the page
  // took.
  EXPECT_EQ(running->upgradeTimerPanel->text().substr(0, 5), "00:09");
  // Of 1200 s, 600 remain. The tolerance of 0.01 allows for about 12 s having passed since the
  // list was answered.
  EXPECT_NEAR(running->upgradeProgressImage->fillAmount(), 600.0f / 1200.0f, 0.01f);
  TrainingItemRenderer* first = page->Rows()[1];
  // Puts the length in place of the three characters "{0}". A text without that placeholder would
  // make replace throw, as find would return npos.
  EXPECT_EQ(first->upgradeTimerPanel->text(), Loc("game.common.minutes").replace(Loc("game.common.minutes").find("{0}"), 3, "30"));
  EXPECT_EQ(first->energyCostText->text(), "-10");
  EXPECT_EQ(first->instantPrice->text(), "15");
  EXPECT_EQ(first->title->text(), Loc("jqw.trainings.title.training1"));
  // Bonuses before penalties.
  ASSERT_EQ(first->EffectLines().size(), 2u);
  EXPECT_EQ(first->EffectLines()[0]->_name->text(), Loc("jqw.skills.Speed") + " <color=#ABFF8A>+5%</color>");
  EXPECT_EQ(first->EffectLines()[1]->_name->text(), Loc("jqw.skills.Stamina") + " <color=#FF5454>-3%</color>");
  // The effects panel: the running training with effects, its value 0 among the penalties.
  EXPECT_EQ(page->EffectIcons().size(), 3u);
  EXPECT_EQ(page->_contentBuffs->gameObject().childCount(), 1);
  EXPECT_EQ(page->_contentDebuffs->gameObject().childCount(), 2);
  EXPECT_FALSE(page->_noEffects->activeSelf());
  // The complete-all block: 2 refreshes × 4 + the 3 not running.
  ASSERT_TRUE(page->_allGo->activeSelf());
  // The price per training is read from the game constants, so only the count of 11 is fixed here.
  EXPECT_EQ(page->_allPrice->text(), std::to_string(11 * Tamvire::Game::GameData::GSConstData().AllTrainsPricePerEvent()));

  // The running row: the finish popup with the price of its ten minutes.
  client.Peer().ClearRequests();
  Press(running->finishUpgradeButton);
  IPopup* finish = Front();
  ASSERT_NE(finish, nullptr);
  EXPECT_EQ(finish->Type(), PopupType::FinishTrainingUpgradePopup);
  EXPECT_EQ(Controls(finish).controls[0]->_label->text(), "27") << "3 per whole minute of 9:59 left";
  Apply(finish);
  ASSERT_TRUE(Run([&] { return Sent("ClubEvent/FinishTraining") == 1; }));
  // The body is a bare JSON string: the id in quotes, with no object around it.
  EXPECT_EQ(client.Peer().Requests("ClubEvent/FinishTraining")[0].body, std::string("\"") + kRunning + "\"");
  // The row shrinks, then the list is built again without it.
  ASSERT_TRUE(Run([&] { return page->Rows().size() == 3; }, 300));
  EXPECT_EQ(RowIds(*page), (std::vector<std::string>{kFirst, kSecond, "7a000003-0000-4000-8000-000000000003"}));
  // The two sizes measure different things: two entries in the controller stand against four icons
  // on the panel, up from three before the finish.
  EXPECT_EQ(Trainings().CurrentEffects().size(), 2u);
  EXPECT_EQ(page->EffectIcons().size(), 4u);
  EXPECT_EQ(bar->trainingsCounter->Count(), 3);

  // A start: the request, then the running look and its countdown.
  RunSeconds(0.5);
  client.Peer().ClearRequests();
  Press(RowOf(*page, kFirst)->upgradeButton);
  // A recorded request does not mean that its answer has been handled, so the wait also needs the
  // controller to name a current training.
  ASSERT_TRUE(Run([&] { return Sent("ClubEvent/BeginTrainingNew") == 1 && Trainings().GetCurrentUpgrade() != nullptr; }));
  EXPECT_EQ(client.Peer().Requests("ClubEvent/BeginTrainingNew")[0].body, std::string(R"({"id":")") + kFirst + R"(","instant":false})");
  // The null check comes first because the row may be missing for a moment while the list is
  // rebuilt.
  ASSERT_TRUE(Run([&] { return RowOf(*page, kFirst) != nullptr && RowOf(*page, kFirst)->IsUpgradeSetted(); }, 120));
  const std::string startedAt = RowOf(*page, kFirst)->upgradeTimerPanel->text();
  // The training lasts 30 minutes; depending on the frames passed, the text is still the full time
  // or already within minute 29. rfind with position 0 tests for a prefix.
  EXPECT_TRUE(startedAt == "00:30:00" || startedAt.rfind("00:29:", 0) == 0) << startedAt;
  // More than one second, so the shown seconds change at least once. Comparing the texts works
  // because fixed-width hh:mm:ss sorts in the order of time.
  RunSeconds(1.1);
  EXPECT_LT(RowOf(*page, kFirst)->upgradeTimerPanel->text(), startedAt) << "counts down";

  // Another row while it runs: the locked popup with the running one's name and finish price.
  Press(RowOf(*page, kSecond)->upgradeButton);
  IPopup* locked = Front();
  ASSERT_NE(locked, nullptr);
  EXPECT_EQ(locked->Type(), PopupType::LockedToChangePopup);
  EXPECT_EQ(Controls(locked).cashTextField->text(), Loc("jqw.trainings.title.training1"));
  EXPECT_EQ(Controls(locked).title->text(), Loc("game.main.popup.title.cannotcontinue"));
  // Just under 30 minutes are left, which is 29 whole minutes at 3 each: 87.
  EXPECT_EQ(Controls(locked).controls[0]->_label->text(), "87");
  client.Peer().ClearRequests();
  Apply(locked);
  ASSERT_TRUE(Run([&] { return Sent("ClubEvent/FinishTraining") == 1; }));
  // Confirming finishes the training that was in the way, not the one tapped: the body names the
  // first, and the second stays in the list, still waiting.
  EXPECT_EQ(client.Peer().Requests("ClubEvent/FinishTraining")[0].body, std::string("\"") + kFirst + "\"");
  ASSERT_TRUE(Run([&] { return page->Rows().size() == 2; }, 300)) << "the finished row shrinks away";
  EXPECT_EQ(RowIds(*page), (std::vector<std::string>{kSecond, "7a000003-0000-4000-8000-000000000003"}));

  // Complete all: the batch answer's list, nothing left to do.
  RunSeconds(0.5);
  client.Peer().ClearRequests();
  // Click is used instead of Press, whose pause would push the two presses further apart; both
  // must fall within the same second.
  Click(page->_btnCompleteAll->gameObject());
  Click(page->_btnCompleteAll->gameObject());
  ASSERT_TRUE(Run([&] { return page->Rows().empty(); }));
  EXPECT_EQ(Sent("ClubEvent/BatchTraining"), 1u) << "a second press within a second is ignored";
  // The batch call names no training, so the request has no body at all.
  EXPECT_EQ(client.Peer().Requests("ClubEvent/BatchTraining")[0].shape, peer::BodyShape::Absent);
  EXPECT_TRUE(page->trainingsNotExistLabel->activeSelf());
  EXPECT_FALSE(page->_allGo->activeSelf()) << "no refresh and nothing left";
  // The refresh button depends on refreshes left, and the batch has used them up.
  EXPECT_FALSE(page->upgradeTrainings->interactable());
  EXPECT_FALSE(bar->trainingsCounter->gameObject().activeSelf());
}

// Covers changes that start at the server: messages pushed over the hub must update rows, icons
// and controller without a tap on the page.
TEST_F(TrainingsClientTest, HubMessagesCompleteTheRunningTrainingAndRemoveAnExpiredIcon) {
  TrainingsPage* page = OpenFromHomeBar();
  ASSERT_NE(page, nullptr);
  // A push can reach the client only over an open connection, so the hub has to be connected
  // before the first message.
  ASSERT_TRUE(Run([] { return WSChat::State() == Network::Hub::HubConnectionState::Connected; }, 600)) << "the hub";

  // The server completed the running training: its row goes, its effect joins the panel.
  client.Peer().ClearRequests();
  ASSERT_TRUE(client.Peer().Hub().Push("CompleteClubEventMessage", std::string(R"([{"Id": ")") + kRunning +
                                                                       R"(", "StaticId": 4, "EventTime": 20}])"));
  // Completing a training also makes the client ask for the squad details again, so the wait
  // covers both the row and that request.
  ASSERT_TRUE(Run([&] { return page->Rows().size() == 3 && Sent("Club/get-actual-squad-details") >= 1; }));
  EXPECT_EQ(RowIds(*page), (std::vector<std::string>{kFirst, kSecond, "7a000003-0000-4000-8000-000000000003"}));
  EXPECT_EQ(page->EffectIcons().size(), 4u);
  EXPECT_EQ(Trainings().GetCurrentUpgrade(), nullptr);

  const auto id = engine::Guid::Parse("7a000503-0000-4000-8000-000000000503");
  // Fatal, because at() on the next line throws for a missing key.
  ASSERT_EQ(page->EffectIcons().count(id), 1u);
  // Keeps a handle of its own, since the map entry goes first and the icon itself only after its
  // shrink. The handle turns false once the object is gone.
  auto icon = page->EffectIcons().at(id);
  ASSERT_TRUE(client.Peer().Hub().Push("ClubEventEffectExpiredMessage",
                                       R"([{"Id": "7a000503-0000-4000-8000-000000000503", "Skill": 128, "Duration": 30, "Value": -4}])"));
  ASSERT_TRUE(Run([&] { return page->EffectIcons().count(id) == 0; }));
  EXPECT_TRUE(icon->IsHiding());
  ASSERT_TRUE(Run([&] { return !icon; }, 200)) << "gone after its shrink";
  EXPECT_EQ(page->EffectIcons().size(), 3u) << "the panel rebuilt with the others";
  EXPECT_EQ(Trainings().CurrentEffects().size(), 2u) << "two effects of the training still run";

  // The effects tab: the training's lines count down to their ends.
  engine::GameObject* tab = page->gameObject().Find(std::string("Tabs/") + std::string(TrainingsStyle::EffectsTabName));
  ASSERT_NE(tab, nullptr);
  Click(*tab);
  // The size is tested first, so that index 0 is valid. The flag then tells effect rows from the
  // training rows shown before the tab was tapped.
  ASSERT_TRUE(Run([&] { return page->Rows().size() == 2 && page->Rows()[0]->IsActiveEffect; }, 60));
  TrainingItemRenderer* row = page->Rows()[0];
  EXPECT_EQ(row->GetModel()->Id.ToString(), "7a000005-0000-4000-8000-000000000005");
  EXPECT_FALSE(row->upgradeButton->gameObject().activeSelf());
  EXPECT_FALSE(row->instantButton->gameObject().activeSelf());
  ASSERT_EQ(row->EffectLines().size(), 2u) << "the value 0 gets no line";
  // Four characters leave room for elapsed time: any value from 20 to 29 minutes passes.
  EXPECT_EQ(row->EffectLines()[0]->_duration->text().substr(0, 4), "00:2");
  EXPECT_EQ(row->EffectLines()[1]->_duration->text(), Loc("game.trainings.effectEnd")) << "ended, not yet dropped";
  EXPECT_FALSE(row->EffectLines()[1]->_timeIcon->activeSelf());
}

// Feeds lists straight to the controller, with no request in between, to check the count behind
// the complete-all block: refreshes times 4, plus the trainings that have no end time.
TEST_F(TrainingsClientTest, TheCompleteAllBlockCountsRefreshesAndTrainingsWithoutAnEnd) {
  TrainingsPage* page = OpenFromHomeBar();
  ASSERT_NE(page, nullptr);
  const auto event = &TrainingsClientTest::Event;
  struct Row {
    const char* name;
    int refreshes;
    std::string events;
    int count;
  };
  // The last column worked out: 2 × 4 + 2 waiting = 10; 0 + 0 = 0, which hides the block; 0 + 1
  // waiting = 1.
  const Row rows[] = {
      {"two refreshes, three of which one runs", 2, event(1, false) + "," + event(2, true) + "," + event(3, false), 10},
      {"no refresh, only a running one", 0, event(1, true), 0},
      {"no refresh, one waiting", 0, event(1, false), 1},
  };
  const int per = Tamvire::Game::GameData::GSConstData().AllTrainsPricePerEvent();
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // The controller must take in the list first, as the page builds its rows from what the
    // controller holds.
    Trainings().ProcessList(List(row.refreshes, row.events));
    page->BuildTrainingsList();
    EXPECT_EQ(page->_allGo->activeSelf(), row.count > 0);
    // Looks at refreshes alone: in the third case a training is waiting and the block is shown,
    // yet this button stays off.
    EXPECT_EQ(page->upgradeTrainings->interactable(), row.refreshes > 0);
    if (row.count > 0) {
      // Searches for the number only, so the words around it may differ between locales.
      EXPECT_NE(page->_allTitle->text().find(std::to_string(row.count)), std::string::npos) << page->_allTitle->text();
      EXPECT_EQ(page->_allPrice->text(), std::to_string(row.count * per));
    }
  }
}

TEST_F(TrainingsClientTest, TwoQuickTapsOpenOnePopupAndTheDueSetIsAskedOnce) {
  TrainingsPage* page = OpenFromHomeBar();
  ASSERT_NE(page, nullptr);
  // Two rows within 0.3 s while a training runs: one locked popup.
  RowOf(*page, kFirst)->upgradeButton->onClick().Invoke();
  client.Driver().Step(2);
  // A different row and a different button, which shows that the guard is shared by the rows and
  // not kept for each one.
  RowOf(*page, kSecond)->instantButton->onClick().Invoke();
  client.Driver().Step(2);
  EXPECT_EQ(PopupsManager::Instance()->Stack().size(), 1u);
  for (IPopup* popup : PopupsManager::Instance()->Stack()) PopupsManager::Instance()->RemovePopup(popup, true);
  RunSeconds(0.5);

  // The next set's time passes while the page is shown: one request, and
  // none more while the answer still names a time gone by.
  const std::string past = R"({"Events": [], "ClubEventRefreshCount": 0, "ClubEventNextGenerating": "@utc-10"})";
  const std::string future = R"({"Events": [], "ClubEventRefreshCount": 0, "ClubEventNextGenerating": "@utc+600"})";
  // The answers are used in order: the first request gets a time 10 s ago, the second one 600 s
  // ahead.
  client.Peer().Script("ClubEvent/GetTrainings", {peer::ScriptedAnswer::Json(200, past), peer::ScriptedAnswer::Json(200, future)});
  // The next set falls due in 2 s. The one waiting training gives the page a row, so an empty list
  // afterwards proves that the scripted answer was applied.
  Trainings().ProcessList(List(0, Event(1, false), 2));
  page->BuildTrainingsList();
  client.Peer().ClearRequests();
  ASSERT_TRUE(Run([&] { return Sent("ClubEvent/GetTrainings") == 1 && page->Rows().empty(); }, 600));
  // Time enough for a page that repeated its request on each tick to be caught by the count below.
  RunSeconds(3);
  EXPECT_EQ(Sent("ClubEvent/GetTrainings"), 1u);
  EXPECT_EQ(page->upgradeTimerPanel->text().empty(), false);

  // A new list with a time ahead: the countdown runs again, nothing is asked.
  page->UpdateTrainings();
  ASSERT_TRUE(Run([&] { return Sent("ClubEvent/GetTrainings") == 2; }, 300));
  RunSeconds(2);
  EXPECT_EQ(Sent("ClubEvent/GetTrainings"), 2u);
  // The expected text is computed from the controller's time at this very moment, so the seconds
  // spent waiting need no allowance.
  EXPECT_EQ(page->upgradeTimerPanel->text(), GameTimer::GetGameTimeString(GameTimer::TimeLeftSeconds(
                                                 GameTimer::ToUnixTimeStamp(Trainings().NextGenerateTrainingsTime()))));
}

// Opens each screen by name without walking through the client. The popup comes second in the loop
// because it must be in front for the checks that follow.
TEST_F(TrainingsClientTest, BothScreensOpenOnTheirOwn) {
  for (const auto& screen : {Tamvire::Game::ScreenName::Page(NavigationPageTypes::Training),
                             Tamvire::Game::ScreenName::Popup(PopupType::FinishTrainingUpgradePopup)}) {
    SCOPED_TRACE(screen.Text());
    app::ScreenOpenStep step(screen);
    // The step advances only through AfterFrame, once per frame. It stops being pending on success
    // and on failure alike, so the state is checked afterwards.
    ASSERT_TRUE(client.StepUntil([&step] {
      step.AfterFrame();
      return !step.Pending();
    }, 600));
    EXPECT_EQ(step.state(), app::ScreenOpenStep::State::Shown) << step.Error();
  }
  // The popup over the fixture's running training: its finish price and time left.
  IPopup* finish = Front();
  ASSERT_NE(finish, nullptr);
  EXPECT_EQ(finish->Type(), PopupType::FinishTrainingUpgradePopup);
  EXPECT_EQ(Controls(finish).title->text(), Loc("game.main.training"));
  client.Driver().Step(70);  // a second tick recomputes both
  const std::int64_t end = client.Peer().Clock().Now() + 600;  // the fixture's "@utc+600"
  EXPECT_EQ(Controls(finish).controls[0]->_label->text(),
            std::to_string(Tamvire::Game::GameData::GetTimerGoldPrice(end)));
  const std::string left = Controls(finish).controls[1]->_label->text();
  const std::int64_t now = GameTimer::TimeLeftSeconds(end);
  // The label is written on a tick and may lag behind the clock by up to a second, so the next
  // higher value is accepted too.
  EXPECT_TRUE(left == GameTimer::GetGameTimeString(now) || left == GameTimer::GetGameTimeString(now + 1)) << left;
  EXPECT_EQ(Controls(finish).controls.size(), 3u) << "the icon slot";
}

// The same fixture and helpers over another scenario, in which the player is short of gold.
class TrainingsNoGoldTest : public TrainingsClientTest {
 protected:
  TrainingsNoGoldTest() : TrainingsClientTest("trainings-no-gold") {}
};

// Sets two ways of running short of gold side by side: a restart is stopped in the client and
// leads to the shop, while complete-all is sent, refused by the peer and answered with an alert.
TEST_F(TrainingsNoGoldTest, ShortGoldGoesToTheShopAndARefusedBatchShowsTheAlert) {
  TrainingsPage* page = OpenFromHomeBar();
  ASSERT_NE(page, nullptr);
  client.Peer().ClearRequests();
  Click(page->upgradeTrainings->gameObject());
  IPopup* restart = Front();
  ASSERT_NE(restart, nullptr);
  EXPECT_EQ(restart->Type(), PopupType::RestartTrainingsPopup);
  EXPECT_EQ(Controls(restart).controls[0]->_label->text(), "40");
  Apply(restart);
  ASSERT_TRUE(Run([&] { return Shown() == NavigationPageTypes::Shop; }, 120));
  RunSeconds(0.5);
  EXPECT_EQ(Sent("ClubEvent/GetTrainings"), 0u) << "nothing is sent short of gold";

  Tamvire::Game::Navigation::PageNavigatorManager::Instance()->GotoPage(NavigationPageTypes::Training);
  ASSERT_TRUE(Run([&] { return Shown() == NavigationPageTypes::Training && page->Rows().size() == 4; }, 300));
  // Longer than the one second in which complete-all ignores a repeated press.
  RunSeconds(1.1);
  Click(page->_btnCompleteAll->gameObject());
  ASSERT_TRUE(Run([&] { return Sent("ClubEvent/BatchTraining") == 1 && Front() != nullptr; }));
  EXPECT_EQ(Front()->Type(), PopupType::AlertPopup);
  EXPECT_EQ(Controls(Front()).title->text(), Loc("game.main.popup.title.notenoughgold"));
  // A refused batch must not be applied as if it were a new, empty list.
  EXPECT_EQ(page->Rows().size(), 4u) << "the list stays";
}

}  // namespace
}  // namespace development_test

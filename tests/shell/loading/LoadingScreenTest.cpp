/*
 * Runs the client from start-up until the loading screen has gone, and checks its timing, events,
 * progress and the popups it opens. A recording hand-off answers the screen's questions about
 * team, gift and e-mail, and LoadingClient ties it to a client whose hub connects when the test
 * says so. The screen passes through stages that wait for the main scene, the team and the hub.
 * Later tests cover a second screen, the team creation scene and a copy that belongs to the main
 * scene.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/FrameLoop.h"
#include "engine/core/Resources.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "shell/loading/FixedWaits.h"
#include "shell/loading/ILoadingScreenHandOff.h"
#include "shell/loading/JqwSplash.h"
#include "shell/loading/StartScreen.h"
#include "shell/popups/BasePopup.h"
#include "tests/shell/root/LoopClient.h"

namespace shell_test {
namespace {

using Tamvire::Game::GameRoot;
using Tamvire::Game::PopupType;
using Tamvire::Game::Loading::FixedWaits;
using Tamvire::Game::Loading::ProlongLoadingScreen;
using Tamvire::Game::Loading::StartScreen;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// The public flags are the answers given to the loading screen and may be changed while it runs;
// the counters record what it asked for. With the defaults the team is loaded, an e-mail is bound
// and there is no gift, so no popup is due.
class RecordingLoadingHandOff final : public Tamvire::Game::Loading::ILoadingScreenHandOff {
 public:
  bool teamInfoLoaded = true;
  bool hasGift = false;
  bool hasEmail = true;
  bool bindingAvailable = false;
  int giftsTaken = 0;
  int emailPopups = 0;

  bool TeamInfoLoaded() override { return teamInfoLoaded; }
  // The 7 is only a marker that a test later finds in the gift popup's data; an empty value means
  // no gift.
  std::any NyGift() override { return hasGift ? std::any(7) : std::any(); }
  // Counts the call but leaves `hasGift` as it is.
  void TakeNyGift() override { ++giftsTaken; }
  bool HasEmailAddress() override { return hasEmail; }
  bool EmailBindingAvailable() override { return bindingAvailable; }
  void SetUpEmailPopup(Tamvire::Game::Popups::IPopup&) override { ++emailPopups; }
};

// A recording client whose main scene gets a popup manager as it loads,
// with the hub connecting as soon as it is asked.
struct LoadingClient {
  explicit LoadingClient(hockey_test::HarnessOptions options = {}) : loop(std::move(options)) {
    // The composition gets a plain pointer, so `handOff` must outlive the client. It does because
    // it is declared before `loop` and members are destroyed in reverse order.
    loop.client.composition->loadingHandOff = &handOff;
    engine::SceneManager::AddSceneLoadedListener([this](engine::Scene& scene) {
      // Other scenes load on the way; only the main one gets the popup manager and sets the time
      // that the minimum is measured from.
      if (scene.name() != GameRoot::MainSceneName) return;
      mainLoaded = engine::Time::realtimeSinceStartup();
      popups = engine::Handle<Tamvire::Game::Popups::PopupsManager>(LoopClient::AddPopupsManager());
    });
  }

  // Signs in, waits for the client to ask the hub to connect, lets it connect and steps until the
  // screen is destroyed. Returns false at the first stage that isn't reached. With `connectHub`
  // false the hub stays unconnected, for tests that look at the waiting itself.
  bool StartUntilGone(bool connectHub = true) {
    if (!loop.Harness().StartSignedIn()) return false;
    if (connectHub && !loop.Harness().StepUntil([&] { return loop.hub->Count("StartConnect") == 1; })) return false;
    if (connectHub) loop.hub->Connect();
    return loop.Harness().StepUntil([] { return ProlongLoadingScreen::InstanceDestroyed(); }, 1000);
  }

  std::vector<PopupType> Popups() const {
    std::vector<PopupType> types;
    if (popups) {
      for (auto* popup : popups->Stack()) types.push_back(popup->Type());
    }
    // Sorted so that comparisons don't depend on the order of the stack.
    std::sort(types.begin(), types.end());
    return types;
  }

  RecordingLoadingHandOff handOff;
  LoopClient loop;
  // Stays negative until the main scene has loaded, which the tests can check before using it.
  double mainLoaded = -1;
  engine::Handle<Tamvire::Game::Popups::PopupsManager> popups;
};

TEST(LoadingScreenTest, LeavesAfterTheMinimumTimeWithItsEventsInOrderAndAProgressThatNeverGoesBack) {
  LoadingClient loading;
  std::vector<std::pair<std::string, double>> events;
  for (const char* name : {ProlongLoadingScreen::ResetEvent.data(), ProlongLoadingScreen::UpdateQueueEvent.data(),
                           ProlongLoadingScreen::PlayEvent.data()}) {
    // The name is captured by value because the loop variable is gone by the time the event is
    // raised.
    ZRTools::EventsSystem::EventsManager::Instance().Add<>(
        name, [&events, name] { events.emplace_back(name, engine::Time::realtimeSinceStartup()); });
  }
  std::vector<float> progress;
  engine::FrameLoop::AddPhaseHook(engine::FramePhase::EndOfFrame, [&] {
    // Samples only while the screen and its progress bar exist, so the last sample is the final
    // progress shown before it went.
    if (auto* screen = ProlongLoadingScreen::Instance(); screen && screen->_progress) {
      progress.push_back(screen->_progress->CurrentProgress());
    }
  });

  ASSERT_TRUE(loading.StartUntilGone());
  const double gone = engine::Time::realtimeSinceStartup();
  ASSERT_GE(loading.mainLoaded, 0);
  // The main scene was ready at once; the screen still stays the minimum,
  // then the two fifths of a second before play and the half-second slide.
  EXPECT_GE(gone - loading.mainLoaded, ProlongLoadingScreen::kMinimumSeconds + 0.7 - 0.001);
  EXPECT_LE(gone - loading.mainLoaded, ProlongLoadingScreen::kMinimumSeconds + 0.7 + 0.2);
  ASSERT_EQ(events.size(), 3u);
  EXPECT_EQ(events[0].first, "HomeAnimPLayer.ResetEvent");
  EXPECT_EQ(events[1].first, "HomePage.UpdateQueue");
  EXPECT_EQ(events[2].first, "HomeAnimPLayer.PlayEvent");
  // Either event can be seen up to a frame late, so the gap is allowed two frames either way.
  EXPECT_NEAR(events[2].second - events[1].second, ProlongLoadingScreen::kBeforePlaySeconds,
              2 * hockey_test::ShellHarness::kFrame);
  EXPECT_EQ(ProlongLoadingScreen::Instance(), nullptr);

  ASSERT_FALSE(progress.empty());
  EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));
  EXPECT_FLOAT_EQ(progress.back(), ProlongLoadingScreen::kStages);
  // A bar that was full from the first frame would also count as sorted, so the start must be
  // below the end.
  EXPECT_LT(progress.front(), ProlongLoadingScreen::kStages);
}

// The frames the client reports as spent in the start's fixed waits: a wait
// ran before the frame and none began or ended in it (as the client's loop
// counts them). They add up to the splash, the pause before the sign-in, the
// loading screen's minimum, its delay before play and its slide; the sign-in,
// the hand-out of its answer and the loading of the main scene are no wait.
TEST(LoadingScreenTest, TheStartsFixedWaitsAreTheFramesCountedAsWaiting) {
  LoadingClient loading;
  double waited = 0;
  bool waitingBefore = false;
  std::uint64_t changesBefore = FixedWaits::Changes();
  bool waitDuringHandOut = false;
  bool waitAtMainLoad = false;
  engine::FrameLoop::AddPhaseHook(engine::FramePhase::EndOfFrame, [&] {
    // Both values are from the end of the previous frame. A wait that begins in frame 10 and ends
    // in frame 15 adds frames 11 to 14: before frame 10 nothing was waiting, and in frame 15 the
    // change count moves.
    if (waitingBefore && FixedWaits::Changes() == changesBefore) waited += engine::Time::unscaledDeltaTime();
    // Must come after the check above, since these two become the "before" of the next frame.
    waitingBefore = FixedWaits::Active();
    changesBefore = FixedWaits::Changes();
  });
  engine::SceneManager::AddSceneLoadedListener([&](engine::Scene& scene) {
    if (scene.name() == GameRoot::MainSceneName) waitAtMainLoad = FixedWaits::Active();
  });
  // Starts without signing in, so that the splash can still be observed and the listener below
  // added before the sign-in is answered.
  ASSERT_TRUE(loading.loop.Harness().Start());
  ASSERT_TRUE(loading.loop.Harness().StepUntil([] { return FixedWaits::Active(); }));
  EXPECT_EQ(loading.loop.Harness().ActiveScene(), "StartScene") << "the splash is the first wait";
  ASSERT_TRUE(loading.loop.Harness().StepUntil([&] { return loading.loop.client.Manager() != nullptr; }));
  loading.loop.client.Manager()->OnUserAuthenticatedEvent.Add(
      engine::Delegate<void()>([&] { waitDuringHandOut = FixedWaits::Active(); }));
  ASSERT_TRUE(loading.loop.Harness().StepUntilScene("Main"));
  ASSERT_TRUE(loading.loop.Harness().StepUntil([&] { return loading.loop.hub->Count("StartConnect") == 1; }));
  loading.loop.hub->Connect();
  ASSERT_TRUE(loading.loop.Harness().StepUntil([] { return ProlongLoadingScreen::InstanceDestroyed(); }, 1000));

  EXPECT_FALSE(waitDuringHandOut);
  EXPECT_FALSE(waitAtMainLoad);
  EXPECT_FALSE(FixedWaits::Active()) << "nothing waits once the loading screen has gone";
  const double expected = Tamvire::Game::Loading::JqwSplash::kNextSceneSeconds + 2 +
                          ProlongLoadingScreen::kMinimumSeconds + ProlongLoadingScreen::kBeforePlaySeconds +
                          ProlongLoadingScreen::kSlideSeconds;
  // The sum has five waits, and the frames in which one begins or ends are not counted. Ten frames
  // allow for two at each wait.
  EXPECT_NEAR(waited, expected, 10 * hockey_test::ShellHarness::kFrame);
}

TEST(LoadingScreenTest, WaitsForTheTeamAndForAHubThatNeverConnects) {
  LoadingClient loading;
  loading.handOff.teamInfoLoaded = false;
  // False is expected, since the screen can't leave. A failed sign-in would give false too, so the
  // lines below check that the screen exists and has stopped at stage 2.
  ASSERT_FALSE(loading.StartUntilGone(false));
  ASSERT_NE(ProlongLoadingScreen::Instance(), nullptr);
  EXPECT_EQ(ProlongLoadingScreen::Instance()->Stage(), 2);
  EXPECT_FALSE(FixedWaits::Active()) << "waiting for the team is no fixed wait";

  loading.handOff.teamInfoLoaded = true;
  // No time-out: the hub client's error reloads the game instead.
  loading.loop.StepSeconds(30);
  ASSERT_NE(ProlongLoadingScreen::Instance(), nullptr);
  // The team has now let it go on from stage 2 to stage 4, where the unconnected hub holds it.
  EXPECT_EQ(ProlongLoadingScreen::Instance()->Stage(), 4);
  EXPECT_FALSE(ProlongLoadingScreen::InstanceDestroyed());
  EXPECT_FALSE(FixedWaits::Active()) << "nor is waiting for the hub";

  loading.loop.hub->Connect();
  ASSERT_TRUE(loading.loop.Harness().StepUntil([] { return ProlongLoadingScreen::InstanceDestroyed(); }));
}

TEST(LoadingScreenTest, OpensTheFirstPopupsOfTheRun) {
  struct Case {
    const char* what;
    bool justCreated;
    bool gift;
    bool hasEmail;
    bool bindingAvailable;
    std::vector<PopupType> popups;
  };
  // The first row also has no e-mail and a binding on offer, yet expects only the first-run popup:
  // that one takes the place of the e-mail popup.
  for (const Case& c : {
           Case{"just created", true, false, false, true, {PopupType::FirstRunPopup}},
           Case{"no e-mail, binding offered", false, false, false, true, {PopupType::SmsPopup}},
           Case{"no e-mail, binding not offered", false, false, false, false, {}},
           Case{"e-mail bound", false, false, true, true, {}},
           Case{"gift", false, true, true, false, {PopupType::NyGiftPopup}},
       }) {
    SCOPED_TRACE(c.what);
    // A static flag, so it is set before the client starts; the run is expected to clear it, as
    // checked below.
    StartScreen::JustCreated = c.justCreated;
    LoadingClient loading;
    loading.handOff.hasGift = c.gift;
    loading.handOff.hasEmail = c.hasEmail;
    loading.handOff.bindingAvailable = c.bindingAvailable;
    ASSERT_TRUE(loading.StartUntilGone());
    EXPECT_EQ(loading.Popups(), c.popups);
    EXPECT_FALSE(StartScreen::JustCreated);
    // The hand-off is asked to set up the e-mail popup once when that popup opens, and otherwise
    // not at all.
    EXPECT_EQ(loading.handOff.emailPopups, c.popups == std::vector{PopupType::SmsPopup} ? 1 : 0);
  }
  // A failed EXPECT doesn't leave the test, so the flag is cleared here for the tests that follow.
  StartScreen::JustCreated = false;
}

TEST(LoadingScreenTest, TheGiftPopupsCancelTakesTheGift) {
  LoadingClient loading;
  loading.handOff.hasGift = true;
  ASSERT_TRUE(loading.StartUntilGone());
  // Being the only popup, it is sure to be at the front of the stack, which the next line relies
  // on.
  ASSERT_EQ(loading.Popups(), std::vector{PopupType::NyGiftPopup});
  auto* popup = dynamic_cast<Tamvire::Game::Popups::BasePopup*>(loading.popups->Stack().front());
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(std::any_cast<int>(popup->GetData()), 7);
  ASSERT_TRUE(popup->_basePopupControls.noButton);
  // Raises the button's click directly, with no pointer input.
  popup->_basePopupControls.noButton->onClick().Invoke();
  loading.loop.StepSeconds(1);
  EXPECT_EQ(loading.handOff.giftsTaken, 1);
}

TEST(LoadingScreenTest, OneLoadingScreenAtATimeAndTheTeamCreationSceneEndsTheCarriedOverOne) {
  LoadingClient loading(WithScenario("new-account"));
  ASSERT_TRUE(loading.loop.Harness().Start());
  ASSERT_TRUE(loading.loop.Harness().StepUntilScene(GameRoot::PreloadSceneName));
  ProlongLoadingScreen* first = ProlongLoadingScreen::Instance();
  ASSERT_NE(first, nullptr);
  // Makes a second screen while the first is alive. After one frame the first must still be the
  // instance and the only one left.
  engine::Resources::Instantiate(ProlongLoadingScreen::Template);
  loading.loop.Harness().Driver().Step();
  EXPECT_EQ(ProlongLoadingScreen::Instance(), first);
  EXPECT_EQ(engine::GameObject::FindObjectsOfType<ProlongLoadingScreen>().size(), 1u);

  ASSERT_TRUE(loading.loop.Harness().StepUntilScene(GameRoot::StartOnceSceneName));
  loading.loop.Harness().Driver().Step();
  EXPECT_EQ(ProlongLoadingScreen::Instance(), nullptr);
  // Tells the two endings apart: here the screen is gone without having reported the normal end
  // that StartUntilGone waits for.
  EXPECT_FALSE(ProlongLoadingScreen::InstanceDestroyed());
}

TEST(LoadingScreenTest, TheMainScenesOwnCopyClosesOnceMainIsActive) {
  LoadingClient loading(WithScenario("new-account"));
  ASSERT_TRUE(loading.loop.Harness().Start());
  ASSERT_TRUE(loading.loop.Harness().StepUntilScene(GameRoot::StartOnceSceneName));
  loading.loop.Harness().Driver().Step();
  // The carried-over screen has to be gone first, so that the copy made below is the only one.
  ASSERT_EQ(ProlongLoadingScreen::Instance(), nullptr);

  auto* object = engine::GameObject::Create("LoadingScreen");
  // Inactive while the component is added, so that `_mode2` is already set when the object is
  // switched on.
  object->SetActive(false);
  auto* copy = object->AddComponent<ProlongLoadingScreen>();
  copy->_mode2 = true;
  object->SetActive(true);
  loading.loop.hub->StartConnect(nullptr, nullptr);
  // The hub is connected beforehand, so in the next five seconds only the missing main scene can
  // hold the copy at stage 0.
  loading.loop.hub->Connect();
  const double enabled = engine::Time::realtimeSinceStartup();
  loading.loop.StepSeconds(5);
  EXPECT_EQ(copy->Stage(), 0) << "waits for the main scene";

  engine::SceneManager::LoadScene(std::string(GameRoot::MainSceneName));
  ASSERT_TRUE(loading.loop.Harness().StepUntil([] { return ProlongLoadingScreen::InstanceDestroyed(); }, 1000));
  // Main came after the minimum: its own two seconds, then the waits of the
  // routine (this copy has no panel to slide).
  const double waits = 5 + ProlongLoadingScreen::kMainCopyWaitSeconds + 0.2 + 0.6 + 0.2;
  // Measured from the moment the copy was switched on, so the five seconds before the main scene
  // are part of `waits`.
  EXPECT_GE(engine::Time::realtimeSinceStartup() - enabled, waits - 0.001);
  EXPECT_LE(engine::Time::realtimeSinceStartup() - enabled, waits + 0.2);
}

}  // namespace
}  // namespace shell_test

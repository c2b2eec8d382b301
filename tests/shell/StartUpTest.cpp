/*
 * Follows clients from start through sign-in to their first scene, using the recorded calls, bus
 * events and log lines as evidence. The tests step simulated frames until a condition holds and
 * then compare frame numbers and times. Values that can outlive a client, such as the last hub
 * connection, are sampled beforehand and compared afterwards. The later tests cover controller
 * lookup, a failing controller and how stored settings reach the sound, display and effects code.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/platform/SettingsStore.h"
#include "net/realtime/hub/WSChat.h"
#include "shell/session/GameData.h"
#include "shell/settings/DeviceSettings.h"
#include "tests/shell/ShellTestSupport.h"
#include "toolkit/sound/SoundManager.h"
#include "toolkit/widgets/ShellFacts.h"

namespace shell_test {
namespace {

using Tamvire::Game::DeviceSettings;
using Tamvire::Game::GameData;
using Tamvire::Game::GameRoot;
using ::testing::ElementsAre;

TEST(StartUpTest, SignsInHandsTheResultOutOnePerFrameAndOpensMain) {
  RecordedClient client;
  BusRecord bus;
  ASSERT_TRUE(client.harness.Start());
  ASSERT_TRUE(client.harness.StepUntil([&] { return client.Manager() != nullptr; }));
  const double managerStarted = engine::Time::time();
  // -1 means the event has not been raised. The listener has to be added once the manager exists
  // but before the sign-in completes, or the frame is missed.
  std::int64_t authenticatedFrame = -1;
  client.Manager()->OnUserAuthenticatedEvent.Add(
      engine::Delegate<void()>([&] { authenticatedFrame = engine::Time::frameCount(); }));
  const auto hubBefore = Network::Hub::WSClient::LastConnection();
  ASSERT_TRUE(client.harness.StepUntilScene("Main"));

  const CallRecord& record = *client.composition->record;
  EXPECT_THAT(record.Names(".Initialize"),
              ElementsAre("Alpha.Initialize", "Bravo.Initialize", "Charlie.Initialize", "Delta.Initialize"));
  // The first request leaves two seconds after the manager started.
  EXPECT_EQ(bus.Count("serverRequestSended 0"), 1);
  // The start time is read only after StepUntil has noticed the manager, so the measured delay may
  // fall a frame short of two seconds. The upper bound leaves a few frames for the request to go
  // out.
  EXPECT_GE(bus.TimeOf("serverRequestSended 0") - managerStarted, 2.0 - hockey_test::ShellHarness::kFrame);
  EXPECT_LT(bus.TimeOf("serverRequestSended 0") - managerStarted, 2.0 + 4 * hockey_test::ShellHarness::kFrame);
  // One response controller per end of frame, in registry order; the event in the frame after the last.
  const CallRecord::Call* alpha = record.Find("Alpha.UpdateFromGSResponce");
  const CallRecord::Call* charlie = record.Find("Charlie.UpdateFromGSResponce");
  // Find returns null for a missing call, so both are checked before their frames are read.
  ASSERT_TRUE(alpha && charlie);
  // If Alpha is called in frame n, Charlie follows in n + 1 and the event in n + 2. Bravo stands
  // between them in the registry but does not take responses, so it must not use up a frame.
  EXPECT_EQ(charlie->frame, alpha->frame + 1);
  EXPECT_EQ(authenticatedFrame, charlie->frame + 1);
  EXPECT_THAT(record.Names(".UpdateFromGSResponce"),
              ElementsAre("Alpha.UpdateFromGSResponce", "Charlie.UpdateFromGSResponce"));

  EXPECT_TRUE(client.Root()->IsGameStarted());
  EXPECT_TRUE(client.Root()->IsGameScreen());
  EXPECT_EQ(GameData::UserID().ToString(), "5d6e7f80-91a2-4b3c-8d4e-5f60718293a4");
  EXPECT_FALSE(GameData::IsNewTeam());
  // Stays false when a controller fails to initialise, as a later test checks, so true here also
  // shows that the initialisation ran to its end.
  EXPECT_TRUE(Tamvire::Game::GSManager::VerboseLog);
  // An existing team's first sign-in starts the data load with the hub.
  EXPECT_NE(Network::Hub::WSClient::LastConnection(), hubBefore);
  EXPECT_TRUE(client.harness.Driver().LogContains("StartConnect called"));
  // The built-in text table is loaded once in the whole start.
  int tableLoads = 0;
  for (const std::string& line : client.harness.LogLines()) {
    if (line.find("Loading Local Locales") != std::string::npos) ++tableLoads;
  }
  EXPECT_EQ(tableLoads, 1);
}

TEST(StartUpTest, ANewTeamGoesToTheTeamCreationSceneWithoutTheDataLoad) {
  RecordedClient client(WithScenario("new-account"));
  ASSERT_TRUE(client.harness.Start());
  // Taken before any stepping, so a hub connection made on the way to the scene would change it.
  const auto hubBefore = Network::Hub::WSClient::LastConnection();
  ASSERT_TRUE(client.harness.StepUntilScene("StartOnceScene"));
  EXPECT_TRUE(GameData::IsNewTeam());
  EXPECT_EQ(Network::Hub::WSClient::LastConnection(), hubBefore);
  // Keeps running after the scene opened, to show that nothing moves the new team on to another
  // scene by itself.
  client.harness.Driver().Step(90);
  EXPECT_EQ(client.harness.ActiveScene(), "StartOnceScene");
}

TEST(StartUpTest, AStartedGameIsNotStartedAgain) {
  RecordedClient client;
  ASSERT_TRUE(client.harness.StartSignedIn());
  int loads = 0;
  // Added after the client has signed in, so the load of "Main" is not counted and any later scene
  // load is.
  engine::SceneManager::AddSceneLoadedListener([&](engine::Scene&) { ++loads; });
  // "Main" already active: nothing is loaded.
  client.Root()->StartGame();
  // A later user-authenticated event (the manager's event raised again) finds no listener in the root.
  client.Manager()->OnUserAuthenticatedEvent.Invoke();
  client.harness.Driver().Step(90);
  EXPECT_EQ(loads, 0);
  // A re-login through the sign-in component reaches the manager's nothing and restarts nothing.
  bool answered = false;
  client.Auth()->Login([&](const Tamvire::Game::SignInResult&) { answered = true; }, false);
  ASSERT_TRUE(client.harness.StepUntil([&] { return answered; }));
  client.harness.Driver().Step(90);
  EXPECT_EQ(loads, 0);
  // Still the two calls of the first sign-in, Alpha and Charlie; handing the second result out as
  // well would make it four.
  EXPECT_EQ(client.composition->record->Names(".UpdateFromGSResponce").size(), 2u);
}

TEST(StartUpTest, FindsControllersByExactClass) {
  RecordedClient client;
  ASSERT_TRUE(client.harness.Start());
  ASSERT_TRUE(client.harness.StepUntil([&] { return client.Root() != nullptr; }));
  Tamvire::Game::Controllers::IGameRoot& root = *client.Root();
  ASSERT_EQ(root.Controllers().size(), 4u);
  // Two controllers have this class, Alpha at 0 and Charlie at 2; the lookup returns the first in
  // registry order.
  EXPECT_EQ(root.GetController<RecordingHandler>(), root.Controllers()[0]);
  EXPECT_EQ(root.GetController<RecordingPauseHandler>(), root.Controllers()[1]);
  EXPECT_EQ(root.GetController<DerivedHandler>(), root.Controllers()[3]);
  // Every registered controller derives from RecordingController; none is one exactly.
  EXPECT_EQ(root.GetController<RecordingController>(), nullptr);
}

TEST(StartUpTest, AControllerThatFailsToInitialiseEndsTheInitialisation) {
  RecordedClient client;
  // Set before Start, because the choice is made when the controllers are created.
  client.composition->failSecondInitialize = true;
  ASSERT_TRUE(client.harness.Start());
  ASSERT_TRUE(client.harness.StepUntil([&] { return client.Root() != nullptr; }));
  // Bravo is listed because it records the call before throwing. Charlie and Delta are missing, so
  // the failure stops the loop instead of skipping one controller.
  EXPECT_THAT(client.composition->record->Names(".Initialize"),
              ElementsAre("Alpha.Initialize", "Bravo.Initialize"));
  // The exception does not reach the test; its text arrives in the log as an error.
  EXPECT_TRUE(client.harness.Driver().LogContains("broken start", engine::LogType::Error));
  EXPECT_FALSE(Tamvire::Game::GSManager::VerboseLog);
}

// The stored device settings as the root applies them at start.
TEST(StartUpTest, AppliesTheStoredSoundAndDisplaySettings) {
  struct Case {
    // The stored values mean "on", the expectations below mean "muted": a music value of 0 gives
    // musicMuted true. An empty list checks the defaults, with nothing muted.
    std::vector<std::pair<std::string, int>> stored;
    bool musicMuted, soundMuted, antiBurnOut;
  };
  const Case cases[] = {
      {{}, false, false, false},
      {{{"musicOnOffPrefKey", 0}}, true, false, false},
      {{{"musicOnOffPrefKey", 1},
        {"soundOnOffPrefKey", 0},
        {"antiBurnoutPrefKey", 1},
        {"blurOnOffPrefKey", 1}},
       false,
       true,
       true},
  };
  for (const Case& c : cases) {
    RecordedClient client(WithStored(c.stored));
    // Blur starts out switched on here, and in the last case in the store too, so the checks below
    // show that the start turns it off rather than finding it off.
    client.composition->settings.blur = true;
    ASSERT_TRUE(client.harness.Start());
    ASSERT_TRUE(client.harness.StepUntil([&] { return client.Manager() != nullptr; }));
    auto* sound = ZRTools::SoundManager::SoundManager::Instance();
    ASSERT_NE(sound, nullptr);
    EXPECT_EQ(sound->MuteMusic(), c.musicMuted);
    EXPECT_EQ(sound->MuteSFX(), c.soundMuted);
    const Tamvire::Game::GameSettingsData& settings = client.composition->settings;
    // The settings hold "on" and the sound manager holds "mute", hence the negation.
    EXPECT_EQ(settings.music, !c.musicMuted);
    EXPECT_EQ(settings.sound, !c.soundMuted);
    EXPECT_EQ(settings.antiBurnOut, c.antiBurnOut);
    EXPECT_FALSE(settings.blur);
    // A second store over the same file checks what was written there, not just what the running
    // instance holds in memory.
    engine::SettingsStore stored(engine::SettingsStore::Instance().File());
    EXPECT_TRUE(stored.HasKey(DeviceSettings::BlurKey));
    // The fallback is 1, so a missing key could not pass for a stored 0.
    EXPECT_EQ(stored.GetInt(DeviceSettings::BlurKey, 1), 0);
    EXPECT_EQ(engine::Time::targetFrameRate(), 45);
  }
}

TEST(StartUpTest, HandsThePlayersSwitchesAndTheBlurAssetsToTheEffects) {
  using Tamvire::Game::UI::ShellFacts;
  RecordedClient client;
  ASSERT_TRUE(client.harness.Start());
  ASSERT_TRUE(client.harness.StepUntil([&] { return client.Manager() != nullptr; }));
  // A reference to the settings the game uses. The changes below are made after the start and must
  // show at once, so ShellFacts has to ask for the current values and not keep a copy.
  Tamvire::Game::GameSettingsData& settings = client.composition->settings;
  EXPECT_TRUE(ShellFacts::AnimationsOn());
  // Off because the start switches blur off, as the previous test shows.
  EXPECT_FALSE(ShellFacts::BlurOn());
  settings.animations = false;
  settings.blur = true;
  EXPECT_FALSE(ShellFacts::AnimationsOn());
  EXPECT_TRUE(ShellFacts::BlurOn());
  EXPECT_TRUE(ShellFacts::BlurUI());
  const auto blur = ShellFacts::BlurMaterial();
  EXPECT_EQ(blur->shaderName(), engine::UiMaterial::kBlurShader);
  // A second request gives back the same material, so its users share one instead of creating
  // their own.
  EXPECT_EQ(ShellFacts::BlurMaterial(), blur);
  EXPECT_EQ(ShellFacts::HsvShader(), engine::UiMaterial::kHueSaturationShader);
}

}  // namespace
}  // namespace shell_test

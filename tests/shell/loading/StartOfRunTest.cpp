#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "shell/loading/AntiBurnoutManager.h"
#include "shell/loading/BackgroundLoader.h"
#include "shell/loading/JqwIntroMusic.h"
#include "shell/loading/JqwSplash.h"
#include "tests/shell/root/LoopClient.h"
#include "toolkit/sound/SoundManager.h"

namespace shell_test {
namespace {

using Tamvire::Game::GameRoot;
using Tamvire::Game::Loading::JqwIntroMusic;

// The client in the preload scene with an intro of `length` seconds playing
// over a main music player of its own (the shipped intro has no clip).
struct IntroClient {
  explicit IntroClient(float length = 10) {
    EXPECT_TRUE(loop.Harness().Start());
    EXPECT_TRUE(loop.Harness().StepUntil([] { return GameRoot::Instance() != nullptr; }));
    loop.Harness().Driver().Step();
    EXPECT_EQ(JqwIntroMusic::Instance(), nullptr) << "the shipped intro without a clip has gone";

    auto* mainObject = engine::GameObject::Create("MainMusic");
    engine::DontDestroyOnLoad(mainObject);
    main = mainObject->AddComponent<engine::AudioSource>();
    main->clip(std::make_shared<engine::AudioClip>(engine::AudioClip{"theme", 60, {}}));
    main->loop(true);
    main->Play();
    auto* object = engine::GameObject::Create("IntroMusic");
    source = object->AddComponent<engine::AudioSource>();
    source->clip(std::make_shared<engine::AudioClip>(engine::AudioClip{"intro", length, {}}));
    source->Play();
    intro = object->AddComponent<JqwIntroMusic>();
    intro->_audioSource = source;
    intro->_musicSource = main;
    loop.Harness().Driver().Step();
  }

  Tamvire::Game::GameSettingsData& Settings() { return loop.client.composition->settings; }
  ZRTools::SoundManager::SoundManager& Sound() { return *ZRTools::SoundManager::SoundManager::Instance(); }

  LoopClient loop;
  engine::AudioSource* main = nullptr;
  engine::AudioSource* source = nullptr;
  JqwIntroMusic* intro = nullptr;
};

TEST(StartOfRunTest, TheIntroHandsOverToTheMainMusicFromItsStart) {
  IntroClient client(3);
  EXPECT_TRUE(client.main->mute());
  EXPECT_FALSE(client.source->mute());
  // In the last quarter second the main music is unmuted and held at 0.
  ASSERT_TRUE(client.loop.Harness().Driver().StepUntil(
      [&] { return client.source->time() >= 3 - JqwIntroMusic::kHandOverSeconds; }, 400));
  client.loop.Harness().Driver().Step();
  EXPECT_FALSE(client.main->mute());
  EXPECT_FLOAT_EQ(client.main->time(), 0);
  ASSERT_TRUE(client.loop.Harness().Driver().StepUntil([] { return JqwIntroMusic::Instance() == nullptr; }, 100));
  client.loop.Harness().Driver().Step(10);
  EXPECT_FALSE(client.main->mute());
  EXPECT_GT(client.main->time(), 0);
  EXPECT_LT(client.main->time(), 0.5);
}

TEST(StartOfRunTest, MusicOffStopsTheIntroAtOnceAndMutedMusicStaysMuted) {
  {
    IntroClient client;
    client.loop.Harness().Driver().Step(45);
    ASSERT_TRUE(client.source->isPlaying());
    client.Settings().music = false;
    client.Sound().MuteMusic(true);
    ZRTools::EventsSystem::EventsManager::Instance().Call(JqwIntroMusic::SoundSettingsChangedEvent);
    EXPECT_FALSE(client.source->isPlaying());
    EXPECT_TRUE(client.main->mute());
    client.loop.Harness().Driver().Step();
    EXPECT_EQ(JqwIntroMusic::Instance(), nullptr);
  }
  {
    // Sound effects off stops it too; music on gives the main music back.
    IntroClient client;
    client.Settings().sound = false;
    ZRTools::EventsSystem::EventsManager::Instance().Call(JqwIntroMusic::SoundSettingsChangedEvent);
    EXPECT_FALSE(client.source->isPlaying());
    EXPECT_FALSE(client.main->mute());
  }
}

TEST(StartOfRunTest, TheReloadFadesAPlayingIntro) {
  IntroClient client;
  client.intro->FadeOutMusic();
  client.loop.Harness().Driver().Step(30);
  EXPECT_FLOAT_EQ(client.source->volume(), 0);
}

TEST(StartOfRunTest, TheSplashZoomsInAndOpensThePreloadSceneAfter2_6Seconds) {
  LoopClient loop;
  ASSERT_TRUE(loop.Harness().Start());
  loop.Harness().Driver().Step();
  auto* splash = engine::GameObject::FindObjectOfType<Tamvire::Game::Loading::JqwSplash>();
  ASSERT_NE(splash, nullptr);
  EXPECT_LT(splash->gameObject().localScale().x, 0.62F);
  ASSERT_TRUE(loop.Harness().StepUntilScene(GameRoot::PreloadSceneName));
  // Asked for in the frame the 2.6 seconds pass, loaded at the next one's start.
  EXPECT_GE(engine::Time::time(), Tamvire::Game::Loading::JqwSplash::kNextSceneSeconds);
  EXPECT_LE(engine::Time::time(),
            Tamvire::Game::Loading::JqwSplash::kNextSceneSeconds + 3 * hockey_test::ShellHarness::kFrame);
}

TEST(StartOfRunTest, AntiBurnoutDimsTheInterfaceWhileItIsOn) {
  LoopClient loop;
  ASSERT_TRUE(loop.Harness().Start());
  ASSERT_TRUE(loop.Harness().StepUntil([] { return GameRoot::Instance() != nullptr; }));
  loop.client.composition->settings.antiBurnOut = true;
  auto* object = engine::GameObject::Create("Interface");
  auto* group = object->AddComponent<engine::CanvasGroup>();
  object->AddComponent<Tamvire::Game::Loading::AntiBurnoutManager>()->_canvasGroup = group;
  loop.Harness().Driver().Step();
  EXPECT_FLOAT_EQ(group->alpha(), 0.5F);
  loop.client.composition->settings.antiBurnOut = false;
  ZRTools::EventsSystem::EventsManager::Instance().Call(
      Tamvire::Game::Loading::AntiBurnoutManager::BurnoutChangedEvent);
  EXPECT_FLOAT_EQ(group->alpha(), 1);
}

TEST(StartOfRunTest, TheBackgroundPictureIsAlwaysOneOfThree) {
  engine::TestDriver driver;
  std::set<std::string> names;
  for (std::uint64_t seed = 0; seed < 40; ++seed) {
    driver.Seed(seed);
    auto* object = engine::GameObject::Create("Background");
    auto* loader = object->AddComponent<Tamvire::Game::Loading::BackgroundLoader>();
    loader->_image = object->AddComponent<engine::Image>();
    loader->_prefix = "loading";
    driver.Step();
    names.insert(loader->PictureName());
    EXPECT_EQ(loader->_image->color(), engine::Color::White());
    engine::DestroyImmediate(object);
  }
  EXPECT_EQ(names, (std::set<std::string>{"bkgs/loading1", "bkgs/loading2", "bkgs/loading3"}));
}

}  // namespace
}  // namespace shell_test

/*
 * Checks a sound manager that plays effects and music by library name, on its own sources or on
 * other objects. The fixture builds one manager on a recording backend, so tests can look both at
 * the state of the audio sources and at which voices were really started. Fades and playback times
 * advance only when the driver steps, which makes the expected volumes a matter of counting
 * frames. The last two tests deal with the single registered instance: who holds it, and how a new
 * manager can take over.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/core/TestDriver.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/UiSystem.h"
#include "tests/toolkit/LogCapture.h"
#include "tests/toolkit/sound/TestSounds.h"
#include "toolkit/sound/SoundManagerTemplate.h"
#include "toolkit/sound/SoundSource.h"

namespace ZRTools::SoundManager {
namespace {

using toolkit_test::LogCapture;
using toolkit_test::TestSounds;

class SoundManagerTest : public ::testing::Test {
 protected:
  SoundManagerTest() { engine::UiSystem::Install(); }
  // Tweens live in a global manager. This body runs before the members are destroyed, so leftover
  // tweens go while the sources they may act on still exist.
  ~SoundManagerTest() override { engine::TweenManager::Instance().Clear(); }

  engine::AudioSource* Music() const { return sounds_.manager->MusicSource(); }
  engine::AudioSource* Sfx() const { return sounds_.manager->sfxSource.Get(); }

  engine::TestDriver driver_;
  TestSounds sounds_;
  // Declaration order counts: the driver comes first so that the engine runs before the sounds are
  // built, and this reference needs sounds_ to be ready.
  SoundManager& manager_ = *sounds_.manager;
};

TEST_F(SoundManagerTest, EntryVolumeDecidesOverTheCallersVolume) {
  // The two kinds treat an entry of 0 differently. An effect takes its entry only when that is
  // above 0, so 0 falls back to the caller's 0.7. Music takes any entry from 0 up, so 0 silences
  // it, and negative zero counts as 0 there because -0.0 compares equal to 0. Only a truly
  // negative entry such as -0.3 leaves music to the caller.
  struct Row {
    float entry;
    float effect;
    float music;
  };
  // The caller asks for 0.7 each time.
  const std::vector<Row> rows = {
      {0.5f, 0.5f, 0.5f},
      {0.0f, 0.7f, 0.0f},
      {-0.0f, 0.7f, 0.0f},
      {-0.3f, 0.7f, 0.7f},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.entry);
    manager_.sfxLibrary[0].volume = row.entry;
    manager_.musicLibrary[0].volume = row.entry;
    sounds_.backend->started.clear();
    manager_.PlaySFX("click", 1, 0.7f);
    ASSERT_EQ(sounds_.backend->started.size(), 1u);
    EXPECT_FLOAT_EQ(sounds_.backend->started[0].volume, row.effect);
    // Music that is already playing is not started again, so it is stopped to let each row begin
    // afresh.
    manager_.StopMusic("theme");
    manager_.PlayMusic("theme", 0.7f, true, false);
    EXPECT_FLOAT_EQ(Music()->volume(), row.music);
    EXPECT_TRUE(Music()->isPlaying());
  }
}

TEST_F(SoundManagerTest, MissingNamesWarnOnceAndPlayNothing) {
  // Gives the effect source a pitch of its own, so that a missing name asked for at 0.5 would show
  // if it changed anything.
  manager_.PlaySFX("click", 1.5f, 1);
  ASSERT_EQ(sounds_.Plays("click"), 1);
  EXPECT_FLOAT_EQ(Sfx()->pitch(), 1.5f);

  LogCapture log;
  manager_.PlaySFX("nosuch", 0.5f, 1);
  manager_.PlayMusic("nomusic", 1, true, false);
  manager_.PlaySFXOnGameObject("nosuch", engine::GameObject::Create("Other"));
  // There is one warning for each call, not for each name: "nosuch" is reported twice, with the
  // same text for both ways of playing an effect.
  EXPECT_EQ(log.Warnings(), (std::vector<std::string>{"Play SFX sound name not found: nosuch",
                                                      "Play Music sound name not found: nomusic",
                                                      "Play SFX sound name not found: nosuch"}));
  EXPECT_FLOAT_EQ(Sfx()->pitch(), 1.5f) << "a missing name leaves the effect source as it was";
  EXPECT_EQ(sounds_.backend->started.size(), 1u);
  EXPECT_FALSE(Music()->isPlaying());

  manager_.sfxLibrary[1].soundClip = nullptr;
  manager_.PlaySFX("whoosh", 1, 1);
  EXPECT_EQ(sounds_.backend->started.size(), 1u) << "an entry without a clip plays nothing";
  EXPECT_EQ(log.Warnings().size(), 3u) << "and writes nothing";
}

TEST_F(SoundManagerTest, PlayMusicKeepsRunningMusicAndRestartsStoppedMusic) {
  manager_.musicLibrary[0].volume = 1;
  manager_.PlayMusic("theme", 1, true, false);
  // Runs one second, so a restart would show as a time back near 0.
  driver_.Step(10, 0.1);
  const float time = Music()->time();
  ASSERT_GT(time, 0.5f);

  manager_.PlayMusic("theme", 1, true, false);
  EXPECT_EQ(sounds_.backend->started.size(), 1u) << "the same music while it plays is not restarted";
  EXPECT_FLOAT_EQ(Music()->time(), time);

  manager_.StopMusic("match");
  EXPECT_TRUE(Music()->isPlaying()) << "stopping another name leaves the main music";
  manager_.StopMusic("theme");
  EXPECT_FALSE(Music()->isPlaying());
  manager_.PlayMusic("theme", 1, true, false);
  EXPECT_TRUE(Music()->isPlaying()) << "after a stop the same music starts again";
  EXPECT_EQ(sounds_.backend->started.size(), 2u);

  // A different name needs no stop first; it replaces the music that is playing.
  manager_.PlayMusic("match", 1, true, false);
  EXPECT_EQ(Music()->clipName(), "match");
  EXPECT_TRUE(Music()->isPlaying());
}

TEST_F(SoundManagerTest, MusicOnOtherObjectsFollowsTheMuteAndStopsByName) {
  engine::GameObject* before = engine::GameObject::Create("Rink");
  engine::GameObject* after = engine::GameObject::Create("Crowd");
  // The caller's 0.4 has no effect, since the library entry for this name decides.
  manager_.PlayMusicOnGameobject("theme", before, 0.4f);
  auto* beforeSource = before->GetComponent<engine::AudioSource>();
  ASSERT_NE(beforeSource, nullptr);
  EXPECT_TRUE(beforeSource->isPlaying());
  EXPECT_FLOAT_EQ(beforeSource->volume(), 0.0f) << "a music entry at negative zero counts as 0";

  manager_.MuteMusic(true);
  EXPECT_TRUE(beforeSource->mute());
  EXPECT_TRUE(Music()->mute());
  manager_.PlayMusicOnGameobject("match", after, 0.4f);
  auto* afterSource = after->GetComponent<engine::AudioSource>();
  ASSERT_NE(afterSource, nullptr);
  EXPECT_TRUE(afterSource->mute()) << "music started after the mute is muted too";

  // Both objects now play "match", which sets up the stops by name below.
  manager_.PlayMusicOnGameobject("match", before, 0.4f);
  EXPECT_EQ(before->GetComponents<engine::AudioSource>().size(), 1u) << "an object keeps its one channel";
  EXPECT_EQ(beforeSource->clipName(), "match");

  manager_.MuteMusic(false);
  EXPECT_FALSE(afterSource->mute());
  // Each stop ends a single channel, in the order in which the objects were first used, so
  // silencing both takes two calls. The main source plays nothing here and does not use up a stop.
  manager_.StopMusic("match");
  EXPECT_FALSE(beforeSource->isPlaying()) << "the first extra channel of that name stops";
  EXPECT_TRUE(afterSource->isPlaying());
  manager_.StopMusic("match");
  EXPECT_FALSE(afterSource->isPlaying());

  manager_.PlayMusicOnGameobject("theme", &manager_.gameObject(), 1);
  EXPECT_EQ(manager_.gameObject().GetComponent<engine::AudioSource>(), nullptr)
      << "the manager's own object is left alone";
}

TEST_F(SoundManagerTest, EffectsOnOtherObjectsUseTheirOwnSource) {
  engine::GameObject* puck = engine::GameObject::Create("Puck");
  // Muted before the object has any source, so the one created by the next call must pick up the
  // current setting.
  manager_.MuteSFX(true);
  manager_.PlaySFXOnGameObject("whoosh", puck);
  auto* soundSource = puck->GetComponent<SoundSource>();
  ASSERT_NE(soundSource, nullptr);
  engine::AudioSource* source = soundSource->Source();
  ASSERT_NE(source, nullptr);
  EXPECT_TRUE(source->mute());
  EXPECT_FLOAT_EQ(source->volume(), 1.0f);
  EXPECT_EQ(source->activeOneShots(), 1);
  EXPECT_TRUE(Sfx()->mute());

  manager_.MuteSFX(false);
  // Looping changes the way of playing: until now the effect ran as a one-shot on the source, now
  // the clip becomes the source's own and keeps playing.
  source->loop(true);
  manager_.sfxLibrary[1].volume = 0.3f;
  manager_.PlaySFXOnGameObject("whoosh", puck);
  EXPECT_TRUE(source->isPlaying()) << "a looping source plays the clip continuously";
  EXPECT_EQ(source->clipName(), "whoosh");
  EXPECT_FLOAT_EQ(source->volume(), 0.3f);
  EXPECT_FALSE(source->mute());
}

TEST_F(SoundManagerTest, FadeMusicVolumeMovesAtItsSpeedAndEndsOnTheTarget) {
  manager_.musicLibrary[0].volume = 0.2f;
  manager_.PlayMusic("theme", 1, true, false);
  manager_.FadeMusicVolume("ignored", 0.8f);
  // Eleven seconds at 45 frames each. From 0.2 at 0.05 per second the volume gains 0.55 and
  // reaches 0.75; the whole way to 0.8 takes 12 seconds. The name passed to the fade plays no
  // part.
  driver_.Step(45 * 11, 1.0 / 45.0);
  EXPECT_NEAR(Music()->volume(), 0.75f, 0.005f) << "0.05 per second";
  driver_.Step(45, 1.0 / 45.0);
  // Compared exactly: the last step must land on the target itself, not just close to it.
  EXPECT_EQ(Music()->volume(), 0.8f);
  driver_.Step(45, 1.0 / 45.0);
  EXPECT_EQ(Music()->volume(), 0.8f) << "the fade has ended";

  manager_.FadeMusicVolume("", 0.7f);
  // Going down 0.1 at 0.05 per second takes two seconds, or 90 frames; the extra frame absorbs
  // rounding.
  driver_.Step(45 * 2 + 1, 1.0 / 45.0);
  EXPECT_EQ(Music()->volume(), 0.7f) << "downwards it stops on the target too";

  manager_.FadeOutMusic();
  // Twelve steps of 0.05 s make 0.6 s, a little longer than the fade.
  driver_.Step(12, 0.05);
  EXPECT_FLOAT_EQ(Music()->volume(), 0.0f) << "fading out takes half a second";
}

TEST_F(SoundManagerTest, MuteSoundsPausesAllAudioOnlyOnAChange) {
  manager_.MuteSounds(true);
  EXPECT_TRUE(engine::AudioListener::pause());
  EXPECT_FLOAT_EQ(engine::AudioListener::volume(), 0.0f);
  // Undone by hand behind the manager's back, so that a repeated mute would be visible if it acted
  // again.
  engine::AudioListener::pause(false);
  manager_.MuteSounds(true);
  EXPECT_FALSE(engine::AudioListener::pause()) << "writing the current value does nothing";
  manager_.MuteAllSounds();
  EXPECT_TRUE(engine::AudioListener::pause()) << "the explicit call acts unconditionally";
  manager_.MuteSounds(false);
  EXPECT_FALSE(engine::AudioListener::pause());
  EXPECT_FLOAT_EQ(engine::AudioListener::volume(), 1.0f);
  EXPECT_FALSE(manager_.MuteSounds());
}

TEST_F(SoundManagerTest, OneManagerSurvivesScenesAndALaterDuplicateDestroysItself) {
  bool built = false;
  engine::Handle<engine::GameObject> later;
  engine::SceneManager::RegisterScene("Later", 1, [&](engine::Scene&) {
    // Tells a duplicate that was built and then destroyed from one that was never built; the
    // handle is null in both cases.
    built = true;
    later = &TestSounds::Build("LaterSoundManager")->gameObject();
  });
  ASSERT_TRUE(engine::SceneManager::LoadScene("Later"));
  // The load takes effect in a step, so the flag and the handle are checked only after it.
  driver_.Step();
  ASSERT_TRUE(built);
  EXPECT_EQ(SoundManager::Instance(), &manager_) << "the first manager survived the load";
  EXPECT_EQ(later, nullptr) << "the duplicate destroyed its object";

  // Drops the registration, so the next manager to be built becomes the instance instead of
  // destroying itself as a duplicate.
  SoundManager::Initialized(false);
  EXPECT_EQ(SoundManager::Instance(), nullptr);
  SoundManager* next = TestSounds::Build("NextSoundManager");
  EXPECT_EQ(SoundManager::Instance(), next) << "after the registration is dropped a new manager takes over";
  EXPECT_TRUE(SoundManager::Initialized());
}

TEST_F(SoundManagerTest, TemplateBuildsTheManagerWithTheShippedLibraries) {
  // The fixture's manager holds the registration, and the one from the template would otherwise
  // remove itself as a duplicate.
  SoundManager::Initialized(false);
  RegisterSoundManagerTemplate();
  engine::GameObject* persistent = engine::GameObject::Create("Persistent");
  auto manager = engine::Resources::Instantiate<SoundManager>(kSoundManagerTemplate, persistent);
  ASSERT_TRUE(manager);
  EXPECT_EQ(SoundManager::Instance(), manager.Get());
  ASSERT_NE(manager->sfxSource.Get(), nullptr);
  ASSERT_NE(manager->MusicSource(), nullptr);
  EXPECT_TRUE(manager->MusicSource()->loop());
  EXPECT_FALSE(manager->sfxSource->isPlaying());

  manager->PlaySFX("click", 1, 1);
  // The new manager plays through the same backend, so the fixture's counter sees its effects too.
  EXPECT_EQ(sounds_.Plays("click"), 1) << "the shipped effects hold a click";
  ASSERT_FALSE(manager->musicLibrary.empty());
  // The name is read from the library, so the test holds whatever music is shipped first.
  manager->PlayMusic(manager->musicLibrary[0].soundName, 0.5f, true, false);
  EXPECT_TRUE(manager->MusicSource()->isPlaying());
  EXPECT_GT(manager->MusicSource()->clipLength(), 0.0f);
}

}  // namespace
}  // namespace ZRTools::SoundManager

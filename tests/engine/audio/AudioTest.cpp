/*
 * Plays sounds through a backend without a device and checks sources, the listener and the clip
 * library against simulated time. The fixture makes two clips in memory, a short effect and a
 * longer theme, whose lengths decide when playback ends or wraps. The last test loads clips from a
 * real folder instead, to cover reading lengths from WAV files.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioClipLibrary.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/TestDriver.h"
#include "engine/tween/ObjectTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/UiSystem.h"

namespace engine {
namespace {

class AudioTest : public ::testing::Test {
 protected:
  void SetUp() override {
    backend_ = std::make_shared<NullAudioBackend>();
    AudioBackend::SetCurrent(backend_);
    UiSystem::Install();
    auto click = std::make_shared<AudioClip>();
    click->name = "click";
    click->length = 0.3f;
    effects_.Add(click);
    auto theme = std::make_shared<AudioClip>();
    theme->name = "theme";
    theme->length = 2;
    music_.Add(theme);
  }
  // The tween manager, the listener and the current backend are shared by the whole process, so
  // anything left set here would leak into the next test.
  void TearDown() override {
    TweenManager::Instance().Clear();
    AudioListener::pause(false);
    AudioListener::volume(1);
    AudioBackend::SetCurrent(nullptr);
  }

  TestDriver driver_;
  std::shared_ptr<NullAudioBackend> backend_;
  AudioClipLibrary effects_;
  AudioClipLibrary music_;
};

TEST_F(AudioTest, OneShotsOverlapAndMissingClipsPlayNothing) {
  auto* source = GameObject::Create("Sound")->AddComponent<AudioSource>();
  source->PlayOneShot(effects_.Find("click"));
  source->PlayOneShot(effects_.Find("click"), 0.5f);
  // A name the library lacks may be passed straight on: it adds no voice, so both counts below
  // stay at 2.
  source->PlayOneShot(effects_.Find("nosuchsound"));
  EXPECT_EQ(source->activeOneShots(), 2);
  EXPECT_EQ(backend_->started(), 2);
  // 20 steps of 0.02 s make 0.4 s, past the 0.3 s length of the click.
  driver_.Step(20, 0.02);
  EXPECT_EQ(source->activeOneShots(), 0);
  source->clip(effects_.Find("missing"));
  source->Play();
  EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioTest, MusicLoopsPausesMutesAndFades) {
  GameObject* object = GameObject::Create("Music");
  auto* music = object->AddComponent<AudioSource>();
  music->clip(music_.Find("theme"));
  music->loop(true);
  music->Play();
  EXPECT_EQ(music->clipName(), "theme");
  EXPECT_FLOAT_EQ(music->clipLength(), 2);
  driver_.Step(50, 0.05);  // 2.5 s: round the loop once
  EXPECT_TRUE(music->isPlaying());
  EXPECT_NEAR(music->time(), 0.5f, 1e-3);
  AudioListener::pause(true);
  // Another 0.5 s passes while the listener is paused; without the pause the time would read 1.0.
  driver_.Step(10, 0.05);
  EXPECT_NEAR(music->time(), 0.5f, 1e-3);
  AudioListener::pause(false);
  music->mute(true);
  EXPECT_TRUE(music->isPlaying());
  music->mute(false);
  TweenVolume(music, 0, 1)->SetEase(Ease::Linear);
  // The fade runs from 1 to 0 in one second, so 0.5 s in it is half way. The tolerance of 0.02
  // equals one step of the fade.
  driver_.Step(25, 0.02);
  EXPECT_NEAR(music->volume(), 0.5f, 0.02f);
  driver_.Step(30, 0.02);
  EXPECT_FLOAT_EQ(music->volume(), 0);

  auto* once = object->AddComponent<AudioSource>();
  once->playOnAwake(false);
  once->clip(effects_.Find("click"));
  once->Play();
  driver_.Step(20, 0.02);
  EXPECT_FALSE(once->isPlaying());
  // Switching the object off and on brings the music back, as its play-on-awake was left at the
  // default, unlike that of the second source.
  object->SetActive(false);
  object->SetActive(true);
  EXPECT_TRUE(music->isPlaying());
}

TEST_F(AudioTest, LibraryLoadsAFolderWithWavLengths) {
  const auto folder = std::filesystem::temp_directory_path() / "hockey-audio-test";
  std::filesystem::create_directories(folder);
  {
    // The inner scope closes the stream, which flushes the file before the library reads it.
    std::ofstream wav(folder / "popup.wav", std::ios::binary);
    // WAV numbers are little-endian, so the low byte goes first whatever the host's byte order.
    auto le32 = [&wav](std::uint32_t v) {
      for (int i = 0; i < 4; ++i) wav.put(static_cast<char>((v >> (8 * i)) & 0xFF));
    };
    auto le16 = [&wav](std::uint16_t v) {
      wav.put(static_cast<char>(v & 0xFF));
      wav.put(static_cast<char>(v >> 8));
    };
    wav.write("RIFF", 4);
    le32(36 + 8000);
    wav.write("WAVEfmt ", 8);
    le32(16);
    le16(1);
    le16(1);
    le32(8000);
    le32(16000);
    le16(2);
    le16(16);
    wav.write("data", 4);
    // 8000 bytes of data at 16000 bytes a second (8000 mono samples of 2 bytes) give the 0.5 s
    // expected below.
    le32(8000);
    for (int i = 0; i < 8000; ++i) wav.put(0);
  }
  std::ofstream(folder / "notes.txt") << "not a sound";
  AudioClipLibrary library;
  // Only the WAV counts; the text file is passed over without an error. The clip is then found by
  // its file name without the extension.
  EXPECT_EQ(library.LoadFolder(folder), 1);
  ASSERT_TRUE(library.Contains("popup"));
  EXPECT_NEAR(library.Find("popup")->length, 0.5f, 1e-4);
  EXPECT_EQ(library.LoadFolder(folder / "absent"), 0);
  std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace engine

#include "engine/render/audio/SdlMixerAudioBackend.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tests/engine/render/TestWav.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

using test::WriteWav;

// Switches SDL to an audio driver for one test and back to the dummy driver after.
class AudioDriver {
 public:
  explicit AudioDriver(const char* name) { setenv("SDL_AUDIODRIVER", name, 1); }
  ~AudioDriver() { setenv("SDL_AUDIODRIVER", "dummy", 1); }
};

TEST(SdlMixerAudioBackendTest, TheDummyDriverCountsAsNoDevice) {
  AudioDriver driver("dummy");
  EXPECT_EQ(SdlMixerAudioBackend::Create(), nullptr);
}

// The disk driver is a real mixer device that writes to a file instead of speakers.
TEST(SdlMixerAudioBackendTest, PlaysStopsAndPausesClipsAndSkipsMissingOnes) {
  const fs::path dir = fs::temp_directory_path() / ("mixer-" + std::to_string(::getpid()));
  fs::create_directories(dir);
  setenv("SDL_DISKAUDIOFILE", (dir / "out.raw").string().c_str(), 1);
  setenv("SDL_DISKAUDIODELAY", "0", 1);
  AudioDriver driver("disk");
  auto backend = SdlMixerAudioBackend::Create();
  ASSERT_NE(backend, nullptr);
  WriteWav(dir / "click.wav", 2.0f);
  const AudioClip click{"click", 2.0f, dir / "click.wav"};

  const auto voice = backend->Start(click, 0.5f, 1.0f, true, 0.0f);
  EXPECT_TRUE(backend->IsPlaying(voice));
  backend->SetPaused(voice, true);
  backend->SetMaster(0.8f, false);  // a voice paused on its own stays paused
  backend->SetVolume(voice, 0.2f);
  backend->Stop(voice);
  EXPECT_FALSE(backend->IsPlaying(voice));

  const AudioClip missing{"missing", 0, dir / "missing.wav"};
  const auto silent = backend->Start(missing, 1.0f, 1.0f, false, 0.0f);
  EXPECT_NE(silent, voice);
  EXPECT_FALSE(backend->IsPlaying(silent));
  backend->Stop(silent);
  const AudioClip made{"made by code", 1.0f, {}};
  EXPECT_FALSE(backend->IsPlaying(backend->Start(made, 1.0f, 1.0f, false, 0.0f)));

  backend.reset();
  fs::remove_all(dir);
}

}  // namespace
}  // namespace engine

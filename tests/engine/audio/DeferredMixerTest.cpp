#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/DeferredAudioBackend.h"
#include "engine/render/audio/SdlMixerAudioBackend.h"
#include "tests/engine/render/TestWav.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

using test::WriteWav;

// The mixer opened on the search thread, as the client does it: with the
// dummy driver there is no device and nothing plays; with the disk driver (a
// real mixer device writing to a file) the first sound plays once the search
// has ended.
TEST(DeferredMixerTest, TheMixerFoundOnTheSearchThreadPlaysOrIsAbsentByDriver) {
  const fs::path dir = fs::temp_directory_path() / ("deferred-mixer-" + std::to_string(::getpid()));
  fs::create_directories(dir);
  WriteWav(dir / "click.wav", 1.0f);
  const AudioClip click{"click", 1.0f, dir / "click.wav"};
  setenv("SDL_DISKAUDIOFILE", (dir / "out.raw").string().c_str(), 1);
  setenv("SDL_DISKAUDIODELAY", "0", 1);
  for (const char* driver : {"dummy", "disk"}) {
    SCOPED_TRACE(driver);
    setenv("SDL_AUDIODRIVER", driver, 1);
    {
      DeferredAudioBackend backend([] { return SdlMixerAudioBackend::Create(); },
                                   [] { SdlMixerAudioBackend::ReleaseThreadState(); });
      backend.SetMaster(0.5f, false);
      const AudioBackend::Voice voice = backend.Start(click, 1, 1, true, 0);
      auto* mixer = dynamic_cast<SdlMixerAudioBackend*>(backend.Device());
      if (std::string(driver) == "dummy") {
        EXPECT_EQ(mixer, nullptr);
      } else {
        ASSERT_NE(mixer, nullptr);
        EXPECT_TRUE(mixer->IsPlaying(voice));
        backend.Stop(voice);
        EXPECT_FALSE(mixer->IsPlaying(voice));
      }
    }
  }
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  fs::remove_all(dir);
}

}  // namespace
}  // namespace engine

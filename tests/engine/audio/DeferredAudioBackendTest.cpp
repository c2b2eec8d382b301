#include "engine/audio/DeferredAudioBackend.h"

#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace engine {
namespace {

// A device that writes down what it is told.
class RecordingBackend final : public AudioBackend {
 public:
  std::vector<std::string> calls;

  Voice Start(const AudioClip& clip, float, float, bool, float) override {
    calls.push_back("Start " + clip.name);
    return 40 + ++started_;
  }
  void Stop(Voice voice) override { calls.push_back("Stop " + std::to_string(voice)); }
  void SetPaused(Voice voice, bool paused) override {
    calls.push_back("SetPaused " + std::to_string(voice) + (paused ? " on" : " off"));
  }
  void SetVolume(Voice voice, float) override { calls.push_back("SetVolume " + std::to_string(voice)); }
  void SetPitch(Voice voice, float) override { calls.push_back("SetPitch " + std::to_string(voice)); }
  void SetMaster(float volume, bool paused) override {
    calls.push_back("SetMaster " + std::to_string(static_cast<int>(volume * 10)) + (paused ? " paused" : ""));
  }

 private:
  int started_ = 0;
};

// The search runs on its own thread and may take long: nothing but a sound
// waits for it, the master set meanwhile reaches the device, and every call
// after the first sound goes to the device.
TEST(DeferredAudioBackendTest, LooksForTheDeviceOnItsOwnThreadAndHandsItWhatWasSetMeanwhile) {
  std::promise<void> release;
  std::shared_future<void> released = release.get_future().share();
  std::thread::id searchThread;
  std::thread::id endThread;
  auto device = std::make_shared<RecordingBackend>();
  DeferredAudioBackend backend(
      [&, released] {
        searchThread = std::this_thread::get_id();
        // Bounded, so that a backend that wrongly waits fails rather than hangs.
        released.wait_for(std::chrono::seconds(10));
        return std::static_pointer_cast<AudioBackend>(device);
      },
      [&] { endThread = std::this_thread::get_id(); });

  backend.SetMaster(0.5f, false);
  backend.SetMaster(0.3f, true);
  EXPECT_FALSE(backend.Resolved());
  EXPECT_EQ(released.wait_for(std::chrono::seconds(0)), std::future_status::timeout)
      << "the master did not wait for the search";
  release.set_value();

  const AudioClip click{"click", 0.3f, {}};
  const AudioBackend::Voice voice = backend.Start(click, 1, 1, false, 0);
  EXPECT_TRUE(backend.Resolved());
  EXPECT_NE(searchThread, std::this_thread::get_id());
  EXPECT_EQ(endThread, searchThread) << "the thread's own state is released on the search thread";
  backend.SetVolume(voice, 0.2f);
  backend.SetPaused(voice, true);
  backend.Stop(voice);
  backend.SetMaster(1, false);
  EXPECT_EQ(backend.Device(), device.get());
  EXPECT_EQ(device->calls, (std::vector<std::string>{"SetMaster 3 paused", "Start click", "SetVolume 41",
                                                     "SetPaused 41 on", "Stop 41", "SetMaster 10"}));
}

// No device (the dummy driver, no sound card) or a search that failed: the
// backend plays nothing and still gives every sound its own voice.
TEST(DeferredAudioBackendTest, WithoutADevicePlaysNothing) {
  const DeferredAudioBackend::Open searches[] = {
      [] { return std::shared_ptr<AudioBackend>(); },
      []() -> std::shared_ptr<AudioBackend> { throw std::runtime_error("no mixer"); },
      {},
  };
  for (const auto& search : searches) {
    DeferredAudioBackend backend(search);
    const AudioClip click{"click", 0.3f, {}};
    const AudioBackend::Voice first = backend.Start(click, 1, 1, false, 0);
    const AudioBackend::Voice second = backend.Start(click, 1, 1, true, 0);
    EXPECT_NE(first, second);
    backend.Stop(first);
    backend.SetMaster(0, true);
    EXPECT_EQ(backend.Device(), nullptr);
  }
}

}  // namespace
}  // namespace engine

#pragma once

#include <functional>
#include <future>
#include <memory>
#include <optional>

#include "engine/audio/AudioBackend.h"

namespace engine {

// A backend whose sound device is looked for on another thread. Opening a
// device (the audio library asks each sound system in turn) takes a tenth of
// a second or more, which the start of the client need not wait for: the
// search starts when this is made and runs beside the start. The first sound
// waits for the search to end, if it has not; the master volume and pause set
// before then are kept and handed to the device. Without a device (or when
// the search fails) it plays nothing, as the null backend. Main thread only,
// apart from the search itself.
class DeferredAudioBackend final : public AudioBackend {
 public:
  // Opens the device: null when there is none.
  using Open = std::function<std::shared_ptr<AudioBackend>()>;
  // Runs last on the search thread, when the search had one of its own: it
  // releases what the audio library keeps per thread (its error texts), which
  // would otherwise outlive the thread.
  using ThreadEnd = std::function<void()>;

  explicit DeferredAudioBackend(Open open, ThreadEnd threadEnd = {});
  // Waits for a search still running, then closes the device.
  ~DeferredAudioBackend() override;
  DeferredAudioBackend(const DeferredAudioBackend&) = delete;
  DeferredAudioBackend& operator=(const DeferredAudioBackend&) = delete;

  Voice Start(const AudioClip& clip, float volume, float pitch, bool loop, float time) override;
  void Stop(Voice voice) override;
  void SetPaused(Voice voice, bool paused) override;
  void SetVolume(Voice voice, float volume) override;
  void SetPitch(Voice voice, float pitch) override;
  void SetMaster(float volume, bool paused) override;

  // Whether the search has been waited for (a sound was started).
  bool Resolved() const { return resolved_; }
  // Waits for the search: the device, or null when there is none.
  AudioBackend* Device();

 private:
  AudioBackend& Target();

  std::future<std::shared_ptr<AudioBackend>> search_;
  std::shared_ptr<AudioBackend> device_;
  NullAudioBackend none_;
  bool resolved_ = false;
  std::optional<std::pair<float, bool>> master_;
};

}  // namespace engine

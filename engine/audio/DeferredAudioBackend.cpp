/*
 * Forwards playback to a device that a std::async task opens. Device collects the task's result
 * once, and Target replaces a null result with the null backend. Start forces that collection,
 * while the other playback calls forward only after it has happened.
 */
#include "engine/audio/DeferredAudioBackend.h"

#include <exception>
#include <system_error>
#include <utility>

#include "engine/log/Log.h"

namespace engine {

DeferredAudioBackend::DeferredAudioBackend(Open open, ThreadEnd threadEnd) {
  auto search = [open = std::move(open)] { return open ? open() : std::shared_ptr<AudioBackend>(); };
  try {
    search_ = std::async(std::launch::async, [search, threadEnd = std::move(threadEnd)] {
      // Its destructor runs the callback on the search thread after the search has returned or
      // thrown.
      struct AtEnd {
        const ThreadEnd& end;
        ~AtEnd() {
          if (end) end();
        }
      } atEnd{threadEnd};
      return search();
    });
  } catch (const std::system_error&) {
    // No thread to spare: the search runs when the first sound needs it.
    search_ = std::async(std::launch::deferred, std::move(search));
  }
}

DeferredAudioBackend::~DeferredAudioBackend() {
  // Collects the result even if no sound was ever started, so the device is closed here and not
  // left in the future.
  Device();
  device_.reset();
}

AudioBackend* DeferredAudioBackend::Device() {
  if (!resolved_) {
    // Set before get(), which may be called only once on a future: after a failed search, later
    // calls return null instead of asking again.
    resolved_ = true;
    try {
      device_ = search_.get();
    } catch (const std::exception& error) {
      Log::Warning("Audio: the sound device could not be opened ({}); sounds are not played", error.what());
    }
    if (device_ && master_) device_->SetMaster(master_->first, master_->second);
  }
  return device_.get();
}

AudioBackend& DeferredAudioBackend::Target() {
  AudioBackend* device = Device();
  return device != nullptr ? *device : none_;
}

AudioBackend::Voice DeferredAudioBackend::Start(const AudioClip& clip, float volume, float pitch, bool loop,
                                                float time) {
  return Target().Start(clip, volume, pitch, loop, time);
}

// A voice comes only from Start, which has waited for the search, so before
// that there is nothing to tell.
void DeferredAudioBackend::Stop(Voice voice) {
  if (resolved_) Target().Stop(voice);
}

void DeferredAudioBackend::SetPaused(Voice voice, bool paused) {
  if (resolved_) Target().SetPaused(voice, paused);
}

void DeferredAudioBackend::SetVolume(Voice voice, float volume) {
  if (resolved_) Target().SetVolume(voice, volume);
}

void DeferredAudioBackend::SetPitch(Voice voice, float pitch) {
  if (resolved_) Target().SetPitch(voice, pitch);
}

void DeferredAudioBackend::SetMaster(float volume, bool paused) {
  // Kept for Device to apply when the search is collected later.
  master_.emplace(volume, paused);
  if (resolved_) Target().SetMaster(volume, paused);
}

}  // namespace engine

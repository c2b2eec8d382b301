/*
 * Keeps one process-wide backend in a function-local static and creates a null backend whenever
 * Current finds that slot empty.
 */
#include "engine/audio/AudioBackend.h"

namespace engine {

namespace {

std::shared_ptr<AudioBackend>& Slot() {
  static std::shared_ptr<AudioBackend> backend;
  return backend;
}

}  // namespace

AudioBackend& AudioBackend::Current() {
  auto& backend = Slot();
  if (!backend) backend = std::make_shared<NullAudioBackend>();
  return *backend;
}

void AudioBackend::SetCurrent(std::shared_ptr<AudioBackend> backend) { Slot() = std::move(backend); }

}  // namespace engine

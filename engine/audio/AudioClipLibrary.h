#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/audio/AudioClip.h"

namespace engine {

// Clips by name (one library for effects, one for music). A missing name
// gives null, which plays nothing.
class AudioClipLibrary {
 public:
  void Add(std::shared_ptr<const AudioClip> clip);
  std::shared_ptr<const AudioClip> Find(std::string_view name) const;
  bool Contains(std::string_view name) const { return Find(name) != nullptr; }
  std::size_t size() const { return clips_.size(); }
  // Adds every .wav, .ogg and .mp3 file of the folder, named by file name
  // without extension ("click.wav" -> "click"); a missing folder adds nothing.
  // Lengths are read from WAV headers; other formats read 0.
  int LoadFolder(const std::filesystem::path& folder);

 private:
  std::map<std::string, std::shared_ptr<const AudioClip>, std::less<>> clips_;
};

}  // namespace engine

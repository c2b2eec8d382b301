/*
 * Builds a name-to-clip table, by hand through Add or from a folder through LoadFolder, and Find
 * looks clips up in it. LoadFolder picks sound files by extension and names each clip after its
 * file without the extension; only WAV files have their length read, from their chunks, while the
 * others keep 0. Clips are shared, so one already handed out outlives its replacement in the
 * table.
 */
#include "engine/audio/AudioClipLibrary.h"

#include <algorithm>
#include <cstdint>
#include <fstream>

#include "engine/log/Log.h"

namespace engine {

namespace {

// Builds the value byte by byte, whatever the machine's own order: 10 27 00 00 in hex gives 10000.
std::uint32_t ReadLe32(const unsigned char* p) {
  return static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8) |
         (static_cast<std::uint32_t>(p[2]) << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}

// The length of a PCM WAV file from its chunks; 0 when it cannot be read.
float WavLength(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  unsigned char header[12];
  if (!in.read(reinterpret_cast<char*>(header), 12)) return 0;
  if (std::string(reinterpret_cast<char*>(header), 4) != "RIFF" ||
      std::string(reinterpret_cast<char*>(header) + 8, 4) != "WAVE")
    return 0;
  std::uint32_t byteRate = 0;
  for (int chunks = 0; chunks < 64; ++chunks) {
    unsigned char chunk[8];
    if (!in.read(reinterpret_cast<char*>(chunk), 8)) return 0;
    const std::string id(reinterpret_cast<char*>(chunk), 4);
    const std::uint32_t size = ReadLe32(chunk + 4);
    if (id == "fmt " && size >= 16) {
      unsigned char fmt[16];
      if (!in.read(reinterpret_cast<char*>(fmt), 16)) return 0;
      byteRate = ReadLe32(fmt + 8);
      // Chunks of odd size are followed by a padding byte; an 18-byte fmt chunk has 2 bytes left
      // to skip here.
      in.seekg(static_cast<std::streamoff>(size - 16 + (size & 1)), std::ios::cur);
    } else if (id == "data") {
      // Needs the fmt chunk first; 352800 bytes at 176400 bytes a second give 2 s.
      return byteRate == 0 ? 0.0f : static_cast<float>(size) / static_cast<float>(byteRate);
    } else {
      in.seekg(static_cast<std::streamoff>(size + (size & 1)), std::ios::cur);
    }
  }
  return 0;
}

}  // namespace

void AudioClipLibrary::Add(std::shared_ptr<const AudioClip> clip) {
  // A later clip of the same name replaces the earlier one, so with a.wav and a.ogg in one folder
  // the last listed wins, though LoadFolder counts both.
  if (clip && !clip->name.empty()) clips_[clip->name] = std::move(clip);
}

std::shared_ptr<const AudioClip> AudioClipLibrary::Find(std::string_view name) const {
  auto found = clips_.find(name);
  return found == clips_.end() ? nullptr : found->second;
}

int AudioClipLibrary::LoadFolder(const std::filesystem::path& folder) {
  std::error_code error;
  if (!std::filesystem::is_directory(folder, error)) return 0;
  int added = 0;
  for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
    if (!entry.is_regular_file(error)) continue;
    std::string extension = entry.path().extension().string();
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (extension != ".wav" && extension != ".ogg" && extension != ".mp3") continue;
    auto clip = std::make_shared<AudioClip>();
    clip->name = entry.path().stem().string();
    clip->path = entry.path();
    clip->length = extension == ".wav" ? WavLength(entry.path()) : 0.0f;
    Add(std::move(clip));
    ++added;
  }
  if (error)
    Log::Warning("Sound folder {} could not be read completely: {}", folder.string(), error.message());
  return added;
}

}  // namespace engine

#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace engine {

// Files in the persistent data folder (avatars, logs, stores). Every path is
// relative to that folder; an absolute path or a ".." segment is refused, so
// nothing is written outside it.
class DataFolder {
 public:
  static std::filesystem::path Root();
  // The full path of `relative` inside the folder, or none when it would
  // leave the folder or is empty.
  static std::optional<std::filesystem::path> Resolve(std::string_view relative);

  static bool Exists(std::string_view relative);
  static bool CreateDirectories(std::string_view relative);
  static std::optional<std::vector<std::uint8_t>> ReadBytes(std::string_view relative);
  // Creates the missing folders and replaces the file in one step.
  static bool WriteBytes(std::string_view relative, std::span<const std::uint8_t> bytes);

  // Reduces one path segment taken from outside input (a URL part) to a
  // name that is a plain file name: separators, control characters and
  // characters shells or file systems treat specially become '_', and the
  // names "." and ".." become "_" and "__". Never empty.
  static std::string SafeSegment(std::string_view segment);
};

}  // namespace engine

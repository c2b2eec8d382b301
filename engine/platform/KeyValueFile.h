#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

using SettingValue = std::variant<std::int32_t, float, std::string>;
using SettingMap = std::map<std::string, SettingValue, std::less<>>;

// The on-disk form shared by the settings store and the protected storage:
// a header line, one line per key (type, escaped key, escaped value) and a
// closing line with the entry count and a CRC-32 of everything before it, so
// a truncated or altered file is recognised instead of half-read.
class KeyValueFile {
 public:
  enum class ReadStatus { Ok, Missing, Damaged, Unreadable };

  static std::string Serialize(const SettingMap& values);
  // Answers false when the text is not a complete, intact file.
  static bool Parse(std::string_view text, SettingMap& out);

  // On failure `error` says why, never with a value from the file.
  static ReadStatus Read(const std::filesystem::path& file, SettingMap& out, std::string& error);
  // Writes a temporary file beside `file` with the given permissions,
  // flushes it to disk and renames it over `file`, so a crash at any moment
  // leaves either the old or the new file whole. The temporary file is locked
  // while it exists, so other processes see it is in use.
  static bool Write(const std::filesystem::path& file, const SettingMap& values,
                    std::filesystem::perms permissions, std::string& error);
  // Removes temporary files a crashed save left beside `file`: those no writer
  // holds locked (where locks are not available, those older than a minute).
  // A save under way in another process keeps its file.
  static void RemoveStaleTemporaries(const std::filesystem::path& file);
  // Renames a damaged file to "<name>.damaged-<UTC time>"; returns the new path or empty.
  static std::filesystem::path SetAside(const std::filesystem::path& file);
};

}  // namespace engine

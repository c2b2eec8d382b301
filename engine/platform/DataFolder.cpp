/*
 * Maps relative names to paths under the persistent data folder and reads and writes files there.
 * File operations pass through Resolve() first, so a refused path does not reach the file system.
 * Writes go to a temporary file that is renamed over the target, so a reader sees the old content
 * or the new, not a part.
 */
#include "engine/platform/DataFolder.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>

#include <fmt/format.h>

#include "engine/log/Log.h"
#include "engine/platform/PlatformPaths.h"

namespace engine {
namespace {

// Below the 255 bytes a Linux file name usually may have, which leaves room for the ".tmp-<pid>"
// suffix WriteBytes() adds.
constexpr std::size_t kMaxSegmentBytes = 200;

// Joining an absolute path to the root would replace the root, hence the checks. It looks at the
// path as given, so "a/../b" is refused although it would normalise to "b".
bool IsSafeRelative(const std::filesystem::path& path) {
  if (path.empty() || path.is_absolute() || path.has_root_name() || path.has_root_directory()) return false;
  for (const auto& part : path) {
    if (part == "..") return false;
  }
  return true;
}

}  // namespace

std::filesystem::path DataFolder::Root() { return PlatformPaths::PersistentDataPath(); }

std::optional<std::filesystem::path> DataFolder::Resolve(std::string_view relative) {
  // System calls stop at a zero byte, so the file opened would differ from the name checked.
  if (relative.find('\0') != std::string_view::npos) return std::nullopt;
  std::filesystem::path path(relative);
  if (!IsSafeRelative(path)) return std::nullopt;
  return Root() / path.lexically_normal();
}

bool DataFolder::Exists(std::string_view relative) {
  auto path = Resolve(relative);
  // With an error code nothing is thrown; a failed query counts as not existing.
  std::error_code ec;
  return path && std::filesystem::exists(*path, ec);
}

bool DataFolder::CreateDirectories(std::string_view relative) {
  auto path = Resolve(relative);
  if (!path) {
    Log::Warning("Data folder: refused path outside the folder: {}", relative);
    return false;
  }
  std::error_code ec;
  std::filesystem::create_directories(*path, ec);
  if (ec) {
    Log::Warning("Data folder: cannot create {}: {}", path->string(), ec.message());
    return false;
  }
  return true;
}

std::optional<std::vector<std::uint8_t>> DataFolder::ReadBytes(std::string_view relative) {
  auto path = Resolve(relative);
  if (!path) return std::nullopt;
  std::ifstream in(*path, std::ios::binary);
  if (!in) return std::nullopt;
  std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) return std::nullopt;
  return bytes;
}

bool DataFolder::WriteBytes(std::string_view relative, std::span<const std::uint8_t> bytes) {
  auto path = Resolve(relative);
  if (!path) {
    Log::Warning("Data folder: refused path outside the folder: {}", relative);
    return false;
  }
  std::error_code ec;
  // The result is not checked here: if the folder is still missing, open() below fails and reports
  // it.
  std::filesystem::create_directories(path->parent_path(), ec);
  std::filesystem::path temporary = *path;
  // The temporary file sits beside the target because rename() cannot cross file systems; the
  // process id keeps two processes from sharing one.
  temporary += fmt::format(".tmp-{}", ::getpid());
  int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  bool ok = fd >= 0;
  const std::uint8_t* data = bytes.data();
  std::size_t left = bytes.size();
  // write() may take only part: if 4 of 10 bytes go out, data moves on by 4 and 6 are left. An
  // interrupted call is repeated, and empty input skips the loop and leaves an empty file.
  while (ok && left > 0) {
    ssize_t written = ::write(fd, data, left);
    if (written < 0 && errno == EINTR) continue;
    ok = written > 0;
    if (ok) {
      data += written;
      left -= static_cast<std::size_t>(written);
    }
  }
  // Saved before close() and unlink(), which may change errno.
  int savedErrno = errno;
  if (fd >= 0) ok = (::close(fd) == 0) && ok;
  if (ok && ::rename(temporary.c_str(), path->c_str()) != 0) {
    savedErrno = errno;
    ok = false;
  }
  if (!ok) {
    ::unlink(temporary.c_str());
    Log::Warning("Data folder: cannot write {}: {}", path->string(), std::strerror(savedErrno));
  }
  return ok;
}

std::string DataFolder::SafeSegment(std::string_view segment) {
  std::string safe;
  for (unsigned char c : segment) {
    if (safe.size() >= kMaxSegmentBytes) break;
    // Bytes from 0x80 up are kept, so UTF-8 letters survive; "a b*c" becomes "a_b_c".
    bool plain = c >= 0x80 || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                 std::strchr("._-?=&+,@%", static_cast<char>(c)) != nullptr;
    // strchr() also finds the zero that ends its list, so a zero byte counts as plain and has to
    // be excluded here.
    safe += plain && c != 0 ? static_cast<char>(c) : '_';
  }
  if (safe.empty() || safe == ".") return "_";
  if (safe == "..") return "__";
  return safe;
}

}  // namespace engine

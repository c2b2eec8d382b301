#include "engine/platform/KeyValueFile.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zlib.h>

#include <cerrno>
#include <charconv>
#include <chrono>
#include <cstring>
#include <ctime>
#include <fstream>
#include <sstream>
#include <vector>

#include <fmt/format.h>

namespace engine {
namespace {

constexpr std::string_view kHeader = "hockey-kv 1\n";
constexpr std::string_view kTemporaryMark = ".tmp-";
// Where file locks are not available, a temporary file this old is taken for the leftover of a crash.
constexpr auto kStaleAge = std::chrono::minutes(1);

void Escape(std::string_view text, std::string& out) {
  for (char c : text) {
    switch (c) {
      case '\\': out += "\\\\"; break;
      case '\t': out += "\\t"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      default: out += c;
    }
  }
}

bool Unescape(std::string_view text, std::string& out) {
  out.clear();
  for (std::size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    if (c != '\\') {
      out += c;
      continue;
    }
    if (++i == text.size()) return false;
    switch (text[i]) {
      case '\\': out += '\\'; break;
      case 't': out += '\t'; break;
      case 'n': out += '\n'; break;
      case 'r': out += '\r'; break;
      default: return false;
    }
  }
  return true;
}

std::uint32_t Crc(std::string_view text) {
  uLong crc = crc32(0L, Z_NULL, 0);
  // zlib takes the length as uInt; feed large texts in pieces.
  while (!text.empty()) {
    std::size_t piece = std::min<std::size_t>(text.size(), 1u << 30);
    crc = crc32(crc, reinterpret_cast<const Bytef*>(text.data()), static_cast<uInt>(piece));
    text.remove_prefix(piece);
  }
  return static_cast<std::uint32_t>(crc);
}

std::vector<std::string_view> SplitTabs(std::string_view line) {
  std::vector<std::string_view> fields;
  std::size_t start = 0;
  for (;;) {
    std::size_t tab = line.find('\t', start);
    fields.push_back(
        line.substr(start, tab == std::string_view::npos ? std::string_view::npos : tab - start));
    if (tab == std::string_view::npos) break;
    start = tab + 1;
  }
  return fields;
}

template <typename T>
bool ParseNumber(std::string_view text, T& value) {
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, value);
  return ec == std::errc() && ptr == end;
}

bool WriteAll(int fd, std::string_view data) {
  while (!data.empty()) {
    ssize_t written = ::write(fd, data.data(), data.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    data.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

// Creates (or truncates) the temporary file and holds an exclusive lock on it
// until it is closed, so the start-up of another process sees it is in use.
// The lock is taken after the open; should a clean-up have removed the file
// in between, the file is created again.
int OpenLockedTemporary(const std::filesystem::path& temporary, mode_t mode) {
  for (int attempt = 0; attempt < 3; ++attempt) {
    int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, mode);
    if (fd < 0) return -1;
    int locked = ::flock(fd, LOCK_EX);
    while (locked != 0 && errno == EINTR) locked = ::flock(fd, LOCK_EX);
    if (locked != 0) return fd;  // no locks on this file system: the age rule applies
    struct stat opened {};
    struct stat named {};
    if (::fstat(fd, &opened) == 0 && ::stat(temporary.c_str(), &named) == 0 && opened.st_dev == named.st_dev &&
        opened.st_ino == named.st_ino)
      return fd;
    ::close(fd);
  }
  errno = EAGAIN;
  return -1;
}

bool OlderThan(const std::filesystem::path& file, std::chrono::minutes age) {
  std::error_code ec;
  const auto written = std::filesystem::last_write_time(file, ec);
  return !ec && std::filesystem::file_time_type::clock::now() - written > age;
}

// A temporary file is stale unless a writer holds its lock. Where locks are
// not available, it is stale once it is older than a minute.
bool RemoveIfStale(const std::filesystem::path& temporary) {
  int fd = ::open(temporary.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
  if (fd < 0) {
    if (!OlderThan(temporary, kStaleAge)) return false;
    return ::unlink(temporary.c_str()) == 0;
  }
  bool stale = false;
  if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
    stale = true;
  } else if (errno != EWOULDBLOCK) {
    stale = OlderThan(temporary, kStaleAge);
  }
  // Removed while the lock is held, so no writer can be between its open and its lock.
  const bool removed = stale && ::unlink(temporary.c_str()) == 0;
  ::close(fd);
  return removed;
}

void SyncDirectory(const std::filesystem::path& directory) {
  int fd = ::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

}  // namespace

std::string KeyValueFile::Serialize(const SettingMap& values) {
  std::string text(kHeader);
  for (const auto& [key, value] : values) {
    if (const auto* i = std::get_if<std::int32_t>(&value)) {
      text += "i\t";
      Escape(key, text);
      text += fmt::format("\t{}\n", *i);
    } else if (const auto* f = std::get_if<float>(&value)) {
      text += "f\t";
      Escape(key, text);
      text += fmt::format("\t{}\n", *f);
    } else {
      text += "s\t";
      Escape(key, text);
      text += '\t';
      Escape(std::get<std::string>(value), text);
      text += '\n';
    }
  }
  text += fmt::format("end\t{}\t{:08x}\n", values.size(), Crc(text));
  return text;
}

bool KeyValueFile::Parse(std::string_view text, SettingMap& out) {
  if (text.substr(0, kHeader.size()) != kHeader || text.empty() || text.back() != '\n') return false;
  std::size_t lastStart = text.rfind('\n', text.size() - 2);
  if (lastStart == std::string_view::npos) return false;
  ++lastStart;
  std::string_view body = text.substr(0, lastStart);
  std::vector<std::string_view> trailer = SplitTabs(text.substr(lastStart, text.size() - lastStart - 1));
  std::size_t count = 0;
  std::uint32_t crc = 0;
  if (trailer.size() != 3 || trailer[0] != "end" || !ParseNumber(trailer[1], count) || trailer[2].size() != 8)
    return false;
  auto [ptr, ec] = std::from_chars(trailer[2].data(), trailer[2].data() + 8, crc, 16);
  if (ec != std::errc() || ptr != trailer[2].data() + 8 || crc != Crc(body)) return false;

  SettingMap values;
  std::string_view lines = body.substr(kHeader.size());
  std::string key;
  std::string textValue;
  while (!lines.empty()) {
    std::size_t end = lines.find('\n');
    std::vector<std::string_view> fields = SplitTabs(lines.substr(0, end));
    lines.remove_prefix(end + 1);
    if (fields.size() != 3 || fields[0].size() != 1 || !Unescape(fields[1], key)) return false;
    switch (fields[0][0]) {
      case 'i': {
        std::int32_t i = 0;
        if (!ParseNumber(fields[2], i)) return false;
        values[key] = i;
        break;
      }
      case 'f': {
        float f = 0;
        if (!ParseNumber(fields[2], f)) return false;
        values[key] = f;
        break;
      }
      case 's':
        if (!Unescape(fields[2], textValue)) return false;
        values[key] = textValue;
        break;
      default: return false;
    }
  }
  if (values.size() != count) return false;
  out = std::move(values);
  return true;
}

KeyValueFile::ReadStatus KeyValueFile::Read(const std::filesystem::path& file, SettingMap& out,
                                            std::string& error) {
  std::error_code ec;
  if (!std::filesystem::exists(file, ec)) return ReadStatus::Missing;
  if (!std::filesystem::is_regular_file(file, ec)) {
    error = fmt::format("{} is not a regular file", file.string());
    return ReadStatus::Unreadable;
  }
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    error = fmt::format("cannot open {}: {}", file.string(), std::strerror(errno));
    return ReadStatus::Unreadable;
  }
  std::ostringstream content;
  content << in.rdbuf();
  if (in.bad()) {
    error = fmt::format("cannot read {}", file.string());
    return ReadStatus::Unreadable;
  }
  if (!Parse(content.str(), out)) {
    error = fmt::format("{} is damaged or incomplete", file.string());
    return ReadStatus::Damaged;
  }
  return ReadStatus::Ok;
}

bool KeyValueFile::Write(const std::filesystem::path& file, const SettingMap& values,
                         std::filesystem::perms permissions, std::string& error) {
  std::error_code ec;
  std::filesystem::path directory = file.parent_path();
  if (!directory.empty()) std::filesystem::create_directories(directory, ec);
  std::filesystem::path temporary = file;
  temporary += fmt::format("{}{}", kTemporaryMark, ::getpid());

  const std::string text = Serialize(values);
  const auto mode = static_cast<mode_t>(permissions & std::filesystem::perms::mask);
  int fd = OpenLockedTemporary(temporary, mode);
  if (fd < 0) {
    error = fmt::format("cannot create {}: {}", temporary.string(), std::strerror(errno));
    return false;
  }
  // The process umask may have widened or narrowed the mode; set it exactly.
  bool ok = ::fchmod(fd, mode) == 0 && WriteAll(fd, text) && ::fsync(fd) == 0;
  int savedErrno = errno;
  // Renamed before the close, while the lock still marks the file as in use.
  if (ok && ::rename(temporary.c_str(), file.c_str()) != 0) {
    savedErrno = errno;
    ok = false;
  }
  if (::close(fd) != 0 && ok) {
    savedErrno = errno;
    ok = false;
  }
  if (!ok) {
    error = fmt::format("cannot write {}: {}", file.string(), std::strerror(savedErrno));
    ::unlink(temporary.c_str());
    return false;
  }
  SyncDirectory(directory.empty() ? std::filesystem::path(".") : directory);
  return true;
}

void KeyValueFile::RemoveStaleTemporaries(const std::filesystem::path& file) {
  std::error_code ec;
  std::filesystem::path directory = file.parent_path();
  if (directory.empty()) directory = ".";
  const std::string prefix = file.filename().string() + std::string(kTemporaryMark);
  for (const auto& entry : std::filesystem::directory_iterator(directory, ec)) {
    if (entry.path().filename().string().rfind(prefix, 0) == 0) RemoveIfStale(entry.path());
  }
}

std::filesystem::path KeyValueFile::SetAside(const std::filesystem::path& file) {
  std::time_t now = std::time(nullptr);
  std::tm utc{};
  gmtime_r(&now, &utc);
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &utc);
  std::filesystem::path aside = file;
  aside += std::string(".damaged-") + stamp;
  std::error_code ec;
  for (int n = 1; std::filesystem::exists(aside, ec); ++n) {
    aside = file;
    aside += fmt::format(".damaged-{}-{}", stamp, n);
  }
  std::filesystem::rename(file, aside, ec);
  return ec ? std::filesystem::path() : aside;
}

}  // namespace engine

/*
 * Turns a picture address into a decoded image by way of a file in the data folder. GetAvatar()
 * derives the file path from the address, reads that file when it exists and otherwise downloads,
 * decodes and stores it. Both routes end in one in-memory table keyed by the relative path, so
 * callers share one image object per file. The table has no lock, so it relies on one thread.
 */
#include "engine/platform/AvatarCache.h"

#include <unordered_map>

#include "engine/log/Log.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/WebRequest.h"

namespace engine {
namespace {

// 128 is the starting number of buckets, not a limit on how many images are held.
std::unordered_map<std::string, AvatarCache::Image>& HotCache() {
  static std::unordered_map<std::string, AvatarCache::Image> cache(128);
  return cache;
}

// Holds the decoded picture under its file path, unless an earlier one is
// already held there: every caller of one file gets the same image object.
AvatarCache::Image Keep(const std::string& relative, RgbaImage image) {
  auto [it, added] = HotCache().try_emplace(relative, nullptr);
  if (added) it->second = std::make_shared<const RgbaImage>(std::move(image));
  return it->second;
}

std::optional<RgbaImage> DecodeOrLog(const std::string& relative, std::span<const std::uint8_t> bytes) {
  std::string error;
  auto image = ImageDecoder::Decode(bytes, &error);
  if (!image) Log::Error("Avatar {} cannot be decoded: {}", relative, error);
  return image;
}

// Memory is asked first, so a file is decoded once per run. When the file cannot be read or
// decoded, the error is logged and onReady is not called.
void FromFile(const std::string& relative, const AvatarCache::OnReady& onReady) {
  auto& cache = HotCache();
  if (auto it = cache.find(relative); it != cache.end()) {
    if (onReady) onReady(it->second);
    return;
  }
  auto bytes = DataFolder::ReadBytes(relative);
  if (!bytes) {
    Log::Error("Avatar file cannot be read: {}", relative);
    return;
  }
  auto image = DecodeOrLog(relative, *bytes);
  if (!image) return;
  AvatarCache::Image kept = Keep(relative, std::move(*image));
  if (onReady) onReady(kept);
}

}  // namespace

std::string AvatarCache::PathAndQuery(std::string_view url) {
  std::size_t start = 0;
  if (auto scheme = url.find("://"); scheme != std::string_view::npos) {
    std::size_t hostEnd = url.find_first_of("/?#", scheme + 3);
    start = hostEnd == std::string_view::npos ? url.size() : hostEnd;
  }
  std::string_view rest = url.substr(start);
  rest = rest.substr(0, rest.find('#'));
  if (!rest.empty() && rest.front() == '/') rest.remove_prefix(1);
  return std::string(rest);
}

std::optional<std::string> AvatarCache::LocalPath(std::string_view url) {
  if (url.empty()) return std::nullopt;
  std::string pathAndQuery = PathAndQuery(url);
  if (pathAndQuery == "files/all/") return std::nullopt;

  std::string relative(FolderName);
  std::string segment;
  bool hasFile = false;
  // Ends the current segment. Empty ones (doubled slashes) and "." add nothing, and ".." makes the
  // whole address fail. "files/a.png?v=2" becomes "jqwAvatars/files/a.png?v=2", so each query
  // value has its own file.
  auto flush = [&]() -> bool {
    if (segment.empty()) return true;
    if (segment == "..") return false;
    if (segment != ".") {
      relative += '/';
      relative += DataFolder::SafeSegment(segment);
      hasFile = true;
    }
    segment.clear();
    return true;
  };
  for (char c : pathAndQuery) {
    if (c == '/' || c == '\\') {
      if (!flush()) return std::nullopt;
      // The segment just added was a folder; an address ending in "/" therefore names no file and
      // gives none.
      hasFile = false;
    } else {
      segment += c;
    }
  }
  if (!flush() || !hasFile) return std::nullopt;
  return relative;
}

void AvatarCache::GetAvatar(std::string_view url, OnReady onReady) {
  // These two cases return before LocalPath(), which would also answer none for them, so that they
  // do not log the refusal below.
  if (url.empty()) return;
  if (PathAndQuery(url) == "files/all/") return;
  auto relative = LocalPath(url);
  if (!relative) {
    Log::Warning("Avatar address refused: {}", url);
    return;
  }
  if (DataFolder::Exists(*relative)) {
    FromFile(*relative, onReady);
    return;
  }
  WebRequest::Get(std::string(url),
                  [relative = *relative, url = std::string(url), onReady](const WebResponse& response) {
                    if (!response.Succeeded()) {
                      Log::Error("{} :: {}", response.error, url);
                      return;
                    }
                    // A download that is no picture is not kept: the next
                    // request tries again instead of failing on the file forever.
                    auto image = DecodeOrLog(relative, response.body);
                    // The file is written before the image is held, because GetAvatar() looks for
                    // the file first. A failed write also ends here without calling onReady.
                    if (!image || !DataFolder::WriteBytes(relative, response.body)) return;
                    AvatarCache::Image kept = Keep(relative, std::move(*image));
                    if (onReady) onReady(kept);
                    if (Log::Mode() == RunMode::Authoring) {
                      Log::Info("Downloaded avatar {}", (DataFolder::Root() / relative).string());
                    }
                  });
}

// Files stay on disk and images still held by callers stay alive; the next request decodes the
// file again.
void AvatarCache::Clear() { HotCache().clear(); }

}  // namespace engine

#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/platform/ImageDecoder.h"

namespace engine {

// Pictures by web address, downloaded once into the data folder
// ("jqwAvatars/<path and query of the address>") and kept decoded in memory
// for the rest of the run; nothing is evicted. The file path is built from
// the address one segment at a time, each reduced to a plain file name; an
// address with a ".." segment is refused, so no file is written outside the
// folder. Main thread only; the download runs on a worker. onReady may run
// frames later: a caller that can be destroyed meanwhile binds a weak handle
// and checks it.
class AvatarCache {
 public:
  using Image = std::shared_ptr<const RgbaImage>;
  using OnReady = std::function<void(const Image&)>;

  static constexpr std::string_view FolderName = "jqwAvatars";

  // Delivers the image at once when its file exists, otherwise after the
  // download. Nothing is delivered for an empty address, the bare
  // "files/all/" folder address, a refused address, a failed download
  // (logged as "<error> :: <url>") or a picture that does not decode.
  static void GetAvatar(std::string_view url, OnReady onReady);
  // The file of `url` relative to the data folder, or none (cases above).
  static std::optional<std::string> LocalPath(std::string_view url);
  // The path and query of an address without the leading "/".
  static std::string PathAndQuery(std::string_view url);
  // Tests: forget every decoded image.
  static void Clear();
};

}  // namespace engine

/*
 * Serves templates, text and sprites by name from one process-wide store and the asset folder.
 * Templates are builders kept in a map; text is read from disk on each call; sprites are resolved
 * once and then answered from a cache. File lookups pass through the same name check and take the
 * folder from AssetRoot, which is worked out anew on each call. Changing the folder or registering
 * a sprite therefore has to drop the cached results it could alter.
 */
#include "engine/core/Resources.h"

#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>

#include "engine/log/Log.h"

#ifndef HOCKEY_SOURCE_ASSETS
#define HOCKEY_SOURCE_ASSETS "assets"
#endif

namespace engine {
namespace {

struct Store {
  std::map<std::string, TemplateBuilder, std::less<>> templates;
  // Results of LoadSprite by requested name, placeholders included. It can be emptied at will,
  // whereas registeredSprites below is the source for sprites without a file and cannot be
  // rebuilt.
  std::map<std::string, std::shared_ptr<const Sprite>, std::less<>> sprites;
  std::map<std::string, std::shared_ptr<const Sprite>, std::less<>> registeredSprites;
  std::filesystem::path root;
};

Store& GetStore() {
  static Store store;
  return store;
}

// Names come from code and from server data ("bkgs/{prefix}{n}"), so one that
// would reach outside the asset folder is refused.
bool SafeName(std::string_view name) {
  // The backslash is tested by hand because only Windows paths treat it as a separator.
  if (name.empty() || name.front() == '/' || name.front() == '\\') return false;
  std::filesystem::path p{std::string(name)};
  if (p.has_root_name() || p.has_root_directory()) return false;
  for (const auto& part : p) {
    // Whole parts are compared, so "a..b" passes, while "a/../b" is refused even though it would
    // stay inside the folder.
    if (part == "..") return false;
  }
  return true;
}

// Width and height from a PNG header; zero when the file is no PNG.
std::pair<int, int> PngSize(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  unsigned char header[24] = {};
  // The first 24 bytes suffice: 8 of signature, 8 of chunk length and type, then width and height
  // at 16 and 20. A shorter file fails the read and gives {0, 0}.
  if (!in.read(reinterpret_cast<char*>(header), sizeof header)) return {0, 0};
  static const unsigned char signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  for (int i = 0; i < 8; ++i) {
    if (header[i] != signature[i]) return {0, 0};
  }
  auto be32 = [&](int at) {
    // PNG stores integers with the high byte first: 00 00 01 00 gives 256.
    return static_cast<int>((header[at] << 24) | (header[at + 1] << 16) | (header[at + 2] << 8) |
                            header[at + 3]);
  };
  return {be32(16), be32(20)};
}

}  // namespace

TemplateBuilder FindTemplateBuilder(std::string_view name) {
  auto& templates = GetStore().templates;
  auto it = templates.find(name);
  // An unknown name gives an empty builder, which the caller can test like any std::function.
  return it != templates.end() ? it->second : TemplateBuilder();
}

void Resources::RegisterTemplate(std::string name, TemplateBuilder builder) {
  GetStore().templates[std::move(name)] = std::move(builder);
}

bool Resources::HasTemplate(std::string_view name) { return GetStore().templates.count(name) != 0; }

Handle<GameObject> Resources::Instantiate(std::string_view name, GameObject* parent) {
  if (!HasTemplate(name)) {
    Log::Error("Resources: no template named \"{}\"", name);
    return {};
  }
  // The qualification is needed: inside the class, the plain name finds only the members called
  // Instantiate.
  return engine::Instantiate(Template(std::string(name)), parent, false);
}

std::filesystem::path Resources::AssetRoot() {
  const auto& root = GetStore().root;
  if (!root.empty()) return root;
  // A variable that is set but empty counts as unset.
  if (const char* env = std::getenv("HOCKEY_ASSETS"); env != nullptr && *env != '\0') return env;
  std::error_code ec;
  if (std::filesystem::is_directory("assets", ec)) return "assets";
  return HOCKEY_SOURCE_ASSETS;
}

void Resources::AssetRoot(std::filesystem::path root) {
  GetStore().root = std::move(root);
  // Cached sprites were resolved against the old folder. Registered ones do not depend on it and
  // stay.
  GetStore().sprites.clear();
}

std::optional<std::filesystem::path> Resources::Locate(std::string_view name) {
  if (!SafeName(name)) return std::nullopt;
  const std::filesystem::path base = AssetRoot() / std::string(name);
  std::error_code ec;
  if (std::filesystem::is_regular_file(base, ec)) return base;
  for (const char* ext : {".csv", ".txt", ".json", ".xml", ".bytes"}) {
    auto candidate = base;
    // Appends rather than replaces an extension, so "data.v2" is tried as "data.v2.csv".
    candidate += ext;
    if (std::filesystem::is_regular_file(candidate, ec)) return candidate;
  }
  return std::nullopt;
}

std::optional<std::string> Resources::LoadText(std::string_view name) {
  auto path = Locate(name);
  if (!path) {
    Log::Warning("Resources: no text asset named \"{}\"", name);
    return std::nullopt;
  }
  std::ifstream in(*path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  // A file that cannot be opened leaves the fail bit set without end-of-file. An empty file sets
  // the fail bit only on the output stream, so it loads as an empty string.
  if (!in && !in.eof()) {
    Log::Warning("Resources: text asset \"{}\" could not be read", name);
    return std::nullopt;
  }
  return text.str();
}

std::shared_ptr<const Sprite> Resources::LoadSprite(std::string_view name) {
  Store& store = GetStore();
  // Placeholders are cached too, so a missing sprite is logged once rather than on every request.
  // A file added later goes unseen until the entry is dropped.
  if (auto it = store.sprites.find(name); it != store.sprites.end()) return it->second;
  auto sprite = std::make_shared<Sprite>();
  sprite->name = std::string(name);
  bool found = false;
  if (SafeName(name)) {
    std::error_code ec;
    // The bare name comes last, for names that already carry their extension: "x.png" is tried as
    // "x.png.png" and "x.png.jpg" first.
    for (const char* ext : {".png", ".jpg", ""}) {
      auto candidate = AssetRoot() / std::string(name);
      candidate += ext;
      if (std::filesystem::is_regular_file(candidate, ec)) {
        sprite->path = candidate;
        // Only PNG headers are understood; a JPEG is found but keeps a size of 0 by 0.
        std::tie(sprite->width, sprite->height) = PngSize(candidate);
        found = true;
        break;
      }
    }
  }
  std::shared_ptr<const Sprite> result;
  if (found) {
    result = sprite;
  } else if (auto it = store.registeredSprites.find(name); it != store.registeredSprites.end()) {
    result = it->second;
  } else {
    Log::Warning("Resources: no sprite named \"{}\"; using a placeholder", name);
    sprite->placeholder = true;
    sprite->width = 32;
    sprite->height = 32;
    result = sprite;
  }
  store.sprites.emplace(std::string(name), result);
  return result;
}

void Resources::RegisterSprite(Sprite sprite) {
  Store& store = GetStore();
  std::string name = sprite.name;
  // Drops a placeholder or earlier version cached under this name, so the next load sees the new
  // sprite. Callers already holding the old one keep it through their shared pointer.
  store.sprites.erase(name);
  store.registeredSprites[name] = std::make_shared<const Sprite>(std::move(sprite));
}

void Resources::ResetForTests() {
  Store& store = GetStore();
  store.templates.clear();
  store.sprites.clear();
  store.registeredSprites.clear();
  store.root.clear();
}

}  // namespace engine

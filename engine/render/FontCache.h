#pragma once

#include <filesystem>
#include <map>
#include <utility>

typedef struct _TTF_Font TTF_Font;

namespace engine {

// Open SDL_ttf fonts by weight and pixel size. The two faces are DejaVu Sans
// and DejaVu Sans Bold unless other files are configured. Main thread only;
// SDL_ttf must be running (a RenderSurface keeps it running).
class FontCache {
 public:
  static constexpr const char* kRegularPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
  static constexpr const char* kBoldPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

  FontCache();
  FontCache(std::filesystem::path regular, std::filesystem::path bold);
  ~FontCache();
  FontCache(const FontCache&) = delete;
  FontCache& operator=(const FontCache&) = delete;

  // Fonts are opened at most this many pixels high; larger text is drawn scaled up.
  static constexpr int kMaxPixelSize = 512;

  // Null (with one warning per face) when the font file cannot be opened.
  // The size is clamped to 1..kMaxPixelSize.
  TTF_Font* Get(bool bold, int pixelSize);
  void Clear();

 private:
  std::filesystem::path regular_;
  std::filesystem::path bold_;
  std::map<std::pair<bool, int>, TTF_Font*> fonts_;
  bool warned_[2] = {false, false};
};

}  // namespace engine

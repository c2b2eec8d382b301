#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

class FontCache;

// Rendered runs of text as white textures (the caller tints them with the
// label's colour), kept while they are drawn, so an unchanged label costs no
// re-render. Entries not drawn for `keepFrames` frames are dropped at EndFrame.
class TextCache {
 public:
  struct Run {
    SDL_Texture* texture = nullptr;  // null for empty text or a missing font
    int width = 0;
    int height = 0;
    int ascent = 0;  // pixels from the texture's top to the baseline
  };

  TextCache(SDL_Renderer* renderer, FontCache& fonts, int keepFrames = 120);
  ~TextCache();
  TextCache(const TextCache&) = delete;
  TextCache& operator=(const TextCache&) = delete;

  const Run& Get(const std::string& text, bool bold, int pixelSize);
  // Width in pixels the run takes, without rendering it.
  int Measure(const std::string& text, bool bold, int pixelSize);
  void EndFrame();
  void Clear();

  // Number of runs rendered since construction (for tests and the benchmark).
  std::uint64_t RenderCount() const { return renders_; }
  std::size_t Size() const { return entries_.size(); }

 private:
  struct Entry {
    Run run;
    std::uint64_t lastUsed = 0;
  };

  SDL_Renderer* renderer_;
  FontCache& fonts_;
  int keepFrames_;
  std::uint64_t frame_ = 0;
  std::uint64_t renders_ = 0;
  std::unordered_map<std::string, Entry> entries_;
};

}  // namespace engine

/*
 * Turns one rendered frame into bytes in memory that tests can count colours in. The frame goes
 * through a temporary picture file and an SDL surface into one tightly packed buffer, which both
 * counting methods walk four bytes at a time. A failed capture leaves that buffer empty, so both
 * counts are then 0.
 */
#include "tests/home/ScreenshotSupport.h"

#include <SDL.h>
#include <SDL_image.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <set>

namespace shell_test {

std::unique_ptr<engine::RenderHost> AttachRenderHost() {
  engine::RenderHost::Options options;
  options.surface.width = 540;
  options.surface.height = 960;
  std::unique_ptr<engine::RenderHost> host = engine::RenderHost::Create(options);
  if (host) host->AttachToFrameLoop();
  return host;
}

Screenshot Screenshot::Take(engine::RenderHost& host, engine::TestDriver& driver, const std::string& name) {
  Screenshot shot;
  // The process id keeps test processes running side by side from overwriting each other's
  // picture.
  const std::filesystem::path png =
      std::filesystem::temp_directory_path() / ("hockey-" + name + "-" + std::to_string(::getpid()) + ".png");
  // The request has to come before the step, since the stepped frame is the one captured.
  host.RequestScreenshot(png);
  driver.Step(1);
  if (host.ScreenshotSaved() != std::optional<bool>(true)) {
    shot.error_ = "the screenshot was not saved";
    return shot;
  }
  SDL_Surface* loaded = IMG_Load(png.string().c_str());
  // Removed before the load is checked, so an undecodable picture is not left behind either.
  std::filesystem::remove(png);
  if (loaded == nullptr) {
    shot.error_ = IMG_GetError();
    return shot;
  }
  SDL_Surface* pixels = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  if (pixels == nullptr) {
    shot.error_ = SDL_GetError();
    return shot;
  }
  shot.width_ = pixels->w;
  shot.height_ = pixels->h;
  shot.pixels_.resize(static_cast<std::size_t>(pixels->w) * static_cast<std::size_t>(pixels->h) * 4);
  for (int y = 0; y < pixels->h; ++y) {
    // Rows are copied one by one because a surface's pitch may be larger than width * 4.
    const auto* row = static_cast<const std::uint8_t*>(pixels->pixels) + y * pixels->pitch;
    std::memcpy(shot.pixels_.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(pixels->w) * 4, row,
                static_cast<std::size_t>(pixels->w) * 4);
  }
  SDL_FreeSurface(pixels);
  return shot;
}

int Screenshot::CountColour(engine::Color colour, int tolerance) const {
  // Adding 0.5 rounds to the nearest step: a channel of 0.5 gives 127.5, then 128.
  const int r = static_cast<int>(colour.r * 255 + 0.5f);
  const int g = static_cast<int>(colour.g * 255 + 0.5f);
  const int b = static_cast<int>(colour.b * 255 + 0.5f);
  int count = 0;
  for (std::size_t i = 0; i + 3 < pixels_.size(); i += 4) {
    if (std::abs(pixels_[i] - r) <= tolerance && std::abs(pixels_[i + 1] - g) <= tolerance &&
        std::abs(pixels_[i + 2] - b) <= tolerance) {
      ++count;
    }
  }
  return count;
}

std::size_t Screenshot::DistinctColours(int rows) const {
  std::set<std::uint32_t> colours;
  // Clamped to the picture: a negative count reads nothing, and 100 rows of 540 pixels end at byte
  // 216000.
  const std::size_t end = static_cast<std::size_t>(std::clamp(rows, 0, height_)) * static_cast<std::size_t>(width_) * 4;
  for (std::size_t i = 0; i + 3 < end; i += 4) {
    std::uint32_t value = 0;
    // Alpha is part of the value, so pixels differing only in alpha count as two colours.
    std::memcpy(&value, pixels_.data() + i, 4);
    colours.insert(value);
  }
  return colours.size();
}

}  // namespace shell_test

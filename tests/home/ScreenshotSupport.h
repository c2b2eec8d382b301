#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/TestDriver.h"
#include "engine/render/RenderHost.h"
#include "engine/ui/Color.h"

namespace shell_test {

// A render host drawing the client headless as the executable draws it, on
// its default 540 x 960 surface, attached to the frame loop; null when no
// host can be made.
std::unique_ptr<engine::RenderHost> AttachRenderHost();

// One frame's pixels, saved as a picture and read back as RGBA.
class Screenshot {
 public:
  // Draws the next frame of `driver` into a temporary picture named after
  // `name`, reads it back and removes the file. On failure `error` says why
  // and the screenshot is empty.
  static Screenshot Take(engine::RenderHost& host, engine::TestDriver& driver, const std::string& name);

  bool empty() const { return pixels_.empty(); }
  const std::string& error() const { return error_; }
  int width() const { return width_; }
  int height() const { return height_; }
  // The pixels within `tolerance` steps of the colour on every channel.
  int CountColour(engine::Color colour, int tolerance = 4) const;
  // The distinct colours of the top `rows` rows.
  std::size_t DistinctColours(int rows) const;

 private:
  int width_ = 0;
  int height_ = 0;
  // Red, green, blue and alpha of each pixel, row by row.
  std::vector<std::uint8_t> pixels_;
  std::string error_;
};

}  // namespace shell_test

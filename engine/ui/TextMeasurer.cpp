/*
 * Supplies the shared text measurer, created on first use unless SetDefault has installed one. If
 * the font measurer cannot start, a fixed-advance one takes its place and is kept for later calls.
 */
#include "engine/ui/TextMeasurer.h"

#include "engine/log/Log.h"
#include "engine/ui/TtfTextMeasurer.h"

namespace engine {

namespace {

std::shared_ptr<TextMeasurer>& Current() {
  static std::shared_ptr<TextMeasurer> current;
  return current;
}

std::size_t CodePoints(std::string_view utf8) {
  std::size_t count = 0;
  for (char c : utf8) {
    // Continuation bytes have the form 10xxxxxx; counting the others counts code points.
    if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++count;
  }
  return count;
}

}  // namespace

float FixedTextMeasurer::Width(std::string_view utf8, float size, bool) {
  // Half the size per code point, bold or not: four at size 20 measure 40.
  return static_cast<float>(CodePoints(utf8)) * size * 0.5f;
}

TextMeasurer& TextMeasurer::Default() {
  auto& current = Current();
  if (!current) {
    auto ttf = std::make_shared<TtfTextMeasurer>();
    if (ttf->Ok()) {
      current = ttf;
    } else {
      Log::Warning("Text measuring: DejaVu Sans could not be opened; using fixed advances");
      current = std::make_shared<FixedTextMeasurer>();
    }
  }
  return *current;
}

void TextMeasurer::SetDefault(std::shared_ptr<TextMeasurer> measurer) { Current() = std::move(measurer); }

}  // namespace engine

// Feeds arbitrary bytes to the rich-text parser and the line layout, and
// checks that escaped text always comes back exactly as given.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/ui/RichText.h"
#include "engine/ui/TextLayout.h"
#include "engine/ui/TextMeasurer.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  const engine::RichText rich = engine::ParseRichText(input, 20);
  static engine::FixedTextMeasurer measurer;
  engine::TextLayout::Settings settings;
  settings.width = 100;
  settings.height = 50;
  settings.truncate = true;
  (void)engine::TextLayout::Build(rich.runs, settings, measurer);

  const engine::RichText escaped = engine::ParseRichText(engine::EscapeRichText(input), 20);
  if (escaped.PlainText() != input) std::abort();
  for (const auto& run : escaped.runs) {
    if (!run.link.empty() || run.IsSprite() || run.color) std::abort();
  }
  return 0;
}

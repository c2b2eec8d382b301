// Random bytes through the chat's emoji filter: it must not crash, and what
// it keeps must be well-formed UTF-8 that the filter leaves as it is.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/text/Utf8.h"
#include "shell/settings/UISettings.h"

namespace {

bool WellFormed(std::string_view text) {
  for (std::size_t pos = 0; pos < text.size();) {
    const std::size_t start = pos;
    const char32_t c = engine::Utf8::Decode(text, pos);
    if (c == engine::Utf8::Replacement && pos - start != 3) return false;
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  const std::string kept = Tamvire::Game::UISettings::RemoveEmoji(input);
  if (kept.size() > input.size() || !WellFormed(kept)) std::abort();
  if (Tamvire::Game::UISettings::RemoveEmoji(kept) != kept) std::abort();
  return 0;
}

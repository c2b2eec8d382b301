#pragma once

#include <string>
#include <string_view>

namespace engine {

// The system clipboard where a video system runs (SDL); without one (tests,
// headless runs) a clipboard of the process, so a copied text can still be
// read back.
class Clipboard {
 public:
  static void SetText(std::string_view text);
  static std::string Text();
};

}  // namespace engine

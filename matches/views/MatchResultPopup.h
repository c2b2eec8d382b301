#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace Tamvire::Game::Popups {
class IPopup;
}

namespace Tamvire::Game::Views {

// The result popup of a finished match (MatchWinLoosePopup): the upper-case
// win or loss title, the score as its win or loss text and the holders each
// match screen switches; a win plays the winner's sound.
class MatchResultPopup {
 public:
  struct Holder {
    const char* name;
    bool on;
  };

  MatchResultPopup() = delete;

  // Null when the popup manager or the popup's template is missing.
  static Popups::IPopup* Open(bool win, const std::string& score, std::initializer_list<Holder> holders);
};

}  // namespace Tamvire::Game::Views

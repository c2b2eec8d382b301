#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace Tamvire::Game::Views::Private {

// The texts of private messages as the chat rows and bubbles show them. The
// results are plain text: the labels escape them (they hold other players'
// words) before showing.
class PrivateMessageTexts {
 public:
  // Whole characters of an invitation's preview before "...".
  static constexpr std::size_t MAX_COUNT_SYMBOLS = 33;

  PrivateMessageTexts() = delete;

  // An invitation as its sentence ("unions.msgPM" with the union kind and
  // the union's name); any other text, a malformed invitation included, as
  // written.
  static std::string MessageText(std::string_view text);
  // A chat row's preview: an invitation's sentence cut to its first 33
  // whole characters and "..."; a plain text is never cut.
  static std::string PreviewText(std::string_view text);
};

}  // namespace Tamvire::Game::Views::Private

#pragma once

#include <string>
#include <string_view>

namespace Tamvire::Game::Start {

// The rules of a club name, shared by team creation and the rename popup:
// the characters a name may hold and the typing filter of the name field.
class TeamNameRules {
 public:
  TeamNameRules() = delete;

  static constexpr int MinLength = 3;

  // The allowed characters in their fixed order: the Russian capitals (Ё after
  // Е), the Russian small letters, "!-()[]:.|", the Latin capitals and small
  // letters, a space, a line feed and the digits "1234567890".
  static const std::u32string& ValidList();
  static bool IsValid(char32_t c);
  // Every character of the name is in the list.
  static bool AllValid(std::string_view name);
  // The name's length in characters (code points).
  static int Length(std::string_view name);

  // The character to insert into `text` at `charIndex`, or 0 to refuse it: a
  // letter or digit of any script, a blank, or a mark both in the interface
  // settings' mask and in the list, never "[" or "]". With `blankRules` a blank
  // is refused at position 0 and after a text that already ends in a blank.
  static char32_t Filter(std::string_view text, int charIndex, char32_t addedChar, bool blankRules);
};

}  // namespace Tamvire::Game::Start

/*
 * Builds the list of characters a club name may hold and judges typed characters and whole names
 * by it. The two checks differ: Filter lets through letters and digits of any script but no square
 * brackets, while AllValid goes by the list alone. A name typed through Filter can therefore still
 * fail AllValid, as one with an "é" does.
 */
#include "home/start/TeamNameRules.h"

#include <algorithm>

#include "engine/ui/TextClasses.h"
#include "shell/settings/UISettings.h"

namespace Tamvire::Game::Start {

namespace {

std::u32string BuildValidList() {
  std::u32string list;
  for (char32_t c = U'А'; c <= U'Я'; ++c) {
    list.push_back(c);
    // Ё lies outside the run from А to Я in Unicode, so the loop would miss it; the same goes for
    // the small ё.
    if (c == U'Е') list.push_back(U'Ё');
  }
  for (char32_t c = U'а'; c <= U'я'; ++c) {
    list.push_back(c);
    if (c == U'е') list.push_back(U'ё');
  }
  list += U"!-()[]:.|";
  for (char32_t c = U'A'; c <= U'Z'; ++c) list.push_back(c);
  for (char32_t c = U'a'; c <= U'z'; ++c) list.push_back(c);
  list += U" \n1234567890";
  return list;
}

bool InMask(char32_t c) {
  const auto& mask = UISettings::CheckMask;
  // The mask is compared as char, so anything beyond ASCII is turned away first: U+0121 cut to one
  // byte would pass for "!".
  return c < 0x80 && std::find(mask.begin(), mask.end(), static_cast<char>(c)) != mask.end();
}

}  // namespace

const std::u32string& TeamNameRules::ValidList() {
  static const std::u32string list = BuildValidList();
  return list;
}

bool TeamNameRules::IsValid(char32_t c) { return ValidList().find(c) != std::u32string::npos; }

bool TeamNameRules::AllValid(std::string_view name) {
  const std::u32string chars = engine::DecodeUtf8(name);
  // An empty name passes, as there is no character to object to; the length has to be checked
  // separately.
  return std::all_of(chars.begin(), chars.end(), IsValid);
}

int TeamNameRules::Length(std::string_view name) { return static_cast<int>(engine::DecodeUtf8(name).size()); }

char32_t TeamNameRules::Filter(std::string_view text, int charIndex, char32_t addedChar, bool blankRules) {
  const bool blank = engine::IsWhiteSpace(addedChar);
  const bool allowed =
      engine::IsLetterOrDigit(addedChar) || blank || (InMask(addedChar) && IsValid(addedChar));
  if (!allowed || addedChar == U'[' || addedChar == U']') return 0;
  if (blankRules && blank) {
    if (charIndex == 0) return 0;
    const std::u32string chars = engine::DecodeUtf8(text);
    // Looks at the end of the text and not at the character before `charIndex`, so after "AB " a
    // blank is refused at index 1 too.
    if (!chars.empty() && engine::IsWhiteSpace(chars.back())) return 0;
  }
  return addedChar;
}

}  // namespace Tamvire::Game::Start

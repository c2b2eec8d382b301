#pragma once

// Small text and navigation helpers shared by the olymp pages (and the city
// screens): a format that falls back to its pattern, a locale lookup, a
// label write that tolerates a missing label, and the page navigator.

#include <string>
#include <string_view>

#include "engine/core/Handle.h"
#include "engine/text/TextFormat.h"
#include "shell/navigation/NavigationPageTypes.h"

namespace Tamvire::Game::Views::Pages::OlympText {

// The formatted text, or the pattern itself when the arguments do not fit it.
template <typename... Args>
std::string Format(std::string_view format, const Args&... args) {
  auto result = engine::TextFormat::Format(format, args...);
  return result.ok() ? result.text : std::string(format);
}

std::string Locale(std::string_view key);

template <class T>
void Write(const engine::Handle<T>& label, const std::string& text) {
  if (label) label->text(text);
}

// Whether the page navigator shows `page` now.
bool Selected(NavigationPageTypes page);

void Navigate(NavigationPageTypes page);

}  // namespace Tamvire::Game::Views::Pages::OlympText

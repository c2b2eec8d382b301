#pragma once

#include <compare>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "shell/navigation/NavigationPageTypes.h"
#include "shell/popups/PopupType.h"

namespace Tamvire::Game {

// A screen of the client by its kind and value, written "Page:<name>" for a
// page of the main scene or "Popup:<name>" for a popup, with the value's
// exact name. None is neither.
struct ScreenName {
  enum class Kind { Page, Popup };

  Kind kind = Kind::Page;
  NavigationPageTypes page = NavigationPageTypes::None;
  PopupType popup = PopupType::None;

  static ScreenName Page(NavigationPageTypes value) { return {Kind::Page, value, PopupType::None}; }
  static ScreenName Popup(PopupType value) { return {Kind::Popup, NavigationPageTypes::None, value}; }
  // The written form; the form Parse reads.
  std::string Text() const;
  // Reads the written form; absent, with the reason in `error`, for any other text.
  static std::optional<ScreenName> Parse(std::string_view text, std::string& error);
  // Every written form Parse accepts: the pages, then the popups, each in
  // the order of their values.
  static std::vector<std::string> All();

  auto operator<=>(const ScreenName&) const = default;
};

}  // namespace Tamvire::Game

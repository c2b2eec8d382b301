/*
 * Converts screen names between their written form and a kind with its enum value. Writing,
 * reading and listing share the two prefixes and the enum name tables, so a name that All lists is
 * one that Parse reads back.
 */
#include "shell/scenes/ScreenName.h"

#include <fmt/format.h>

#include <span>

#include "data/json/EnumTable.h"

namespace Tamvire::Game {

namespace {

constexpr std::string_view kPagePrefix = "Page:";
constexpr std::string_view kPopupPrefix = "Popup:";

// The value whose name is exactly `name`: no other letter case, no number.
template <class E>
std::optional<E> ExactValue(std::string_view name) {
  // The default-constructed value only selects the name table by its type.
  for (const auto& entry : EnumNames(E{})) {
    if (entry.Name == name) return entry.Value;
  }
  return std::nullopt;
}

}  // namespace

// None is not checked here, so a default ScreenName still yields a text, though one that Parse
// refuses.
std::string ScreenName::Text() const {
  return kind == Kind::Page ? std::string(kPagePrefix) + data::json::EnumToString(page)
                            : std::string(kPopupPrefix) + data::json::EnumToString(popup);
}

std::optional<ScreenName> ScreenName::Parse(std::string_view text, std::string& error) {
  if (text.starts_with(kPagePrefix)) {
    // "Page:Home" loses its five-character prefix and leaves "Home". "page:Home" matches neither
    // prefix and reaches the last error.
    const std::string_view name = text.substr(kPagePrefix.size());
    const auto page = ExactValue<NavigationPageTypes>(name);
    // None is refused even if the table names it, so a parsed screen always has a real target.
    if (!page || *page == NavigationPageTypes::None) {
      error = fmt::format("no page is named \"{}\" (the names are those of NavigationPageTypes, such as Home)",
                          name);
      return std::nullopt;
    }
    return Page(*page);
  }
  if (text.starts_with(kPopupPrefix)) {
    const std::string_view name = text.substr(kPopupPrefix.size());
    const auto popup = ExactValue<PopupType>(name);
    if (!popup || *popup == PopupType::None) {
      error = fmt::format("no popup is named \"{}\" (the names are those of PopupType, such as AlertPopup)", name);
      return std::nullopt;
    }
    return Popup(*popup);
  }
  error = fmt::format("a screen is Page:<page name> or Popup:<popup name>, not \"{}\"", text);
  return std::nullopt;
}

std::vector<std::string> ScreenName::All() {
  std::vector<std::string> all;
  for (const auto& entry : EnumNames(NavigationPageTypes{})) {
    if (entry.Value != NavigationPageTypes::None) all.push_back(std::string(kPagePrefix) + std::string(entry.Name));
  }
  for (const auto& entry : EnumNames(PopupType{})) {
    if (entry.Value != PopupType::None) all.push_back(std::string(kPopupPrefix) + std::string(entry.Name));
  }
  return all;
}

}  // namespace Tamvire::Game

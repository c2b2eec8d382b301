#pragma once

#include <charconv>
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

namespace data::json {

// One member of an enumeration's name table.
template <class E>
struct EnumEntry {
  E Value;
  std::string_view Name;
};

// An enumeration has a name table when a function `EnumNames(E)` returning a
// span of its entries is declared next to it (found by argument-dependent
// look-up); a bit set also declares `constexpr bool EnumIsFlagSet(E)`.
template <class E>
concept NamedEnum = std::is_enum_v<E> && requires(E value) {
  { EnumNames(value) } -> std::convertible_to<std::span<const EnumEntry<E>>>;
};

template <class E>
constexpr bool IsFlagSet() {
  if constexpr (requires(E value) { EnumIsFlagSet(value); }) {
    return EnumIsFlagSet(E{});
  } else {
    return false;
  }
}

namespace detail {

constexpr char AsciiLower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

constexpr bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (AsciiLower(a[i]) != AsciiLower(b[i])) return false;
  }
  return true;
}

constexpr std::string_view Trim(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  return text;
}

// Drops the '+' a number in text may start with. False when no digit or
// point follows it, so "+-5" or "+inf" are not numbers.
constexpr bool DropPlus(std::string_view& text) {
  if (text.empty() || text.front() != '+') return true;
  text.remove_prefix(1);
  return !text.empty() && ((text.front() >= '0' && text.front() <= '9') || text.front() == '.');
}

template <class E>
std::optional<std::underlying_type_t<E>> ParseOneName(std::string_view text) {
  using U = std::underlying_type_t<E>;
  text = Trim(text);
  if (text.empty()) return std::nullopt;
  if constexpr (NamedEnum<E>) {
    for (const auto& entry : EnumNames(E{})) {
      if (EqualsIgnoreCase(entry.Name, text)) return static_cast<U>(entry.Value);
    }
  }
  // A number in text form is accepted as the value itself, as for integers.
  if (!DropPlus(text)) return std::nullopt;
  U value{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

}  // namespace detail

// The text form of a value: the member name exactly as declared; for a bit set
// without a member of that value, the names of the members it is made of,
// joined by ", "; otherwise the number.
template <class E>
std::string EnumToString(E value) {
  using U = std::underlying_type_t<E>;
  using Bits = std::make_unsigned_t<U>;
  if constexpr (NamedEnum<E>) {
    const auto names = EnumNames(E{});
    for (const auto& entry : names) {
      if (entry.Value == value) return std::string(entry.Name);
    }
    if constexpr (IsFlagSet<E>()) {
      // Largest members first, so composites are named before their parts.
      Bits remaining = static_cast<Bits>(value);
      std::string text;
      while (remaining != 0) {
        const EnumEntry<E>* best = nullptr;
        for (std::size_t i = 0; i < names.size(); ++i) {
          const Bits bits = static_cast<Bits>(names[i].Value);
          if (bits == 0 || (bits & remaining) != bits) continue;
          if (best == nullptr || bits > static_cast<Bits>(best->Value)) best = &names[i];
        }
        if (best == nullptr) break;
        text = text.empty() ? std::string(best->Name) : std::string(best->Name) + ", " + text;
        remaining = static_cast<Bits>(remaining & ~static_cast<Bits>(best->Value));
      }
      if (remaining == 0 && !text.empty()) return text;
    }
  }
  return std::to_string(static_cast<U>(value));
}

// Reads a member name (letter case ignored), a number, or for a bit set a list
// of names separated by commas.
template <class E>
std::optional<E> EnumTryParse(std::string_view text) {
  using U = std::underlying_type_t<E>;
  if constexpr (IsFlagSet<E>()) {
    if (text.find(',') != std::string_view::npos) {
      using Bits = std::make_unsigned_t<U>;
      Bits bits = 0;
      while (true) {
        const std::size_t comma = text.find(',');
        const auto part = detail::ParseOneName<E>(text.substr(0, comma));
        if (!part) return std::nullopt;
        bits = static_cast<Bits>(bits | static_cast<Bits>(*part));
        if (comma == std::string_view::npos) break;
        text.remove_prefix(comma + 1);
      }
      return static_cast<E>(static_cast<U>(bits));
    }
  }
  if (auto value = detail::ParseOneName<E>(text)) return static_cast<E>(*value);
  return std::nullopt;
}

}  // namespace data::json

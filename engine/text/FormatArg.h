#pragma once

#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/text/CultureInfo.h"
#include "engine/types/DateTime.h"
#include "engine/types/TimeSpan.h"

namespace engine {

// A type reaches the formatter through a member `std::string ToString() const`
// or a free `ToString(const T&)` found by argument-dependent lookup (enums
// included); a member `ToString(std::string_view format, const CultureInfo&)`
// also receives the format item's format.
template <typename T>
concept FormattableByMember = requires(const T& value, std::string_view itemFormat,
                                       const CultureInfo& culture) {
  { value.ToString(itemFormat, culture) } -> std::convertible_to<std::string>;
};
template <typename T>
concept PrintableByMember = requires(const T& value) {
  { value.ToString() } -> std::convertible_to<std::string>;
};
template <typename T>
concept PrintableByFunction = requires(const T& value) {
  { ToString(value) } -> std::convertible_to<std::string>;
};

// One argument of a composite format. It refers to the caller's value without
// copying it, so it lives only as long as the call it is built for.
class FormatArg {
 public:
  FormatArg() = default;
  FormatArg(std::nullptr_t) {}
  FormatArg(bool value) : type_(Type::Bool) { integer_ = value ? 1 : 0; }
  FormatArg(char value) : type_(Type::Char) { integer_ = static_cast<unsigned char>(value); }
  template <std::signed_integral T>
  requires(!std::same_as<T, char> && !std::same_as<T, bool>) FormatArg(T value)
      : type_(Type::Signed), bits_(sizeof(T) * 8) {
    integer_ = value;
  }
  template <std::unsigned_integral T>
  requires(!std::same_as<T, char> && !std::same_as<T, bool>) FormatArg(T value)
      : type_(Type::Unsigned), bits_(sizeof(T) * 8) {
    unsigned_ = value;
  }
  FormatArg(float value) : type_(Type::Float), float_(value) {}
  FormatArg(double value) : type_(Type::Double), double_(value) {}
  FormatArg(const char* value)
      : type_(value != nullptr ? Type::Text : Type::Null), text_(value != nullptr ? value : "") {}
  FormatArg(std::string_view value) : type_(Type::Text), text_(value) {}
  FormatArg(const std::string& value) : type_(Type::Text), text_(value) {}
  FormatArg(DateTime value) : type_(Type::DateTime) {
    integer_ = value.Ticks();
    kind_ = value.Kind();
  }
  FormatArg(TimeSpan value) : type_(Type::TimeSpan) { integer_ = value.Ticks(); }

  // An empty optional formats as nothing, like a null argument.
  template <typename T>
  FormatArg(const std::optional<T>& value) : FormatArg(value ? FormatArg(*value) : FormatArg()) {}

  template <typename T>
  requires(std::is_class_v<T> && !std::is_convertible_v<const T&, std::string_view> &&
           (FormattableByMember<T> || PrintableByMember<T> || PrintableByFunction<T>))
      FormatArg(const T& value)
      : type_(Type::Custom), object_(&value), custom_(&CustomText<T>) {}

  template <typename E>
  requires std::is_enum_v<E> FormatArg(E value) : type_(Type::Signed), bits_(sizeof(E) * 8) {
    integer_ = static_cast<std::int64_t>(value);
    if constexpr (PrintableByFunction<E>) {
      type_ = Type::Enum;
      enum_ = &EnumText<E>;
    }
  }

  // Appends the argument written with `itemFormat` (the text after ':' in "{0:F1}").
  bool Append(std::string& out, std::string_view itemFormat, const CultureInfo& culture,
              std::string* error) const;

 private:
  enum class Type {
    Null,
    Bool,
    Char,
    Signed,
    Unsigned,
    Float,
    Double,
    Text,
    DateTime,
    TimeSpan,
    Custom,
    Enum
  };
  using CustomFn = std::string (*)(const void*, std::string_view, const CultureInfo&);
  using EnumFn = std::string (*)(std::int64_t);

  template <typename T>
  static std::string CustomText(const void* object, std::string_view itemFormat, const CultureInfo& culture) {
    const T& value = *static_cast<const T*>(object);
    if constexpr (FormattableByMember<T>) {
      return value.ToString(itemFormat, culture);
    } else if constexpr (PrintableByMember<T>) {
      return value.ToString();
    } else {
      return ToString(value);
    }
  }

  template <typename E>
  static std::string EnumText(std::int64_t value) {
    return std::string(ToString(static_cast<E>(value)));
  }

  Type type_ = Type::Null;
  int bits_ = 64;
  union {
    std::int64_t integer_ = 0;
    std::uint64_t unsigned_;
    float float_;
    double double_;
  };
  DateTimeKind kind_ = DateTimeKind::Unspecified;
  std::string_view text_;
  const void* object_ = nullptr;
  CustomFn custom_ = nullptr;
  EnumFn enum_ = nullptr;
};

}  // namespace engine

#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/text/DateTimeFormatInfo.h"
#include "engine/text/NumberFormatInfo.h"

namespace engine {

// A culture's name with its number and calendar conventions. The client knows
// the invariant culture, "en-US" and "ru-RU". The current culture is the
// device's (from the system locale), not the game language; any thread may
// read it, and tests pin it with Current(culture).
class CultureInfo {
 public:
  CultureInfo(std::string name, NumberFormatInfo numberFormat, DateTimeFormatInfo dateTimeFormat);

  static const CultureInfo& InvariantCulture();
  static const CultureInfo& EnUs();
  static const CultureInfo& RuRu();
  // "en-US", "ru-RU", "" (invariant), matched without regard to letter case;
  // also accepts "ru", "en_US.UTF-8" and the like. Null when unknown.
  static const CultureInfo* Find(std::string_view name);
  // The culture of a system locale text such as "ru_RU.UTF-8": ru-RU for
  // Russian, en-US otherwise.
  static const CultureInfo& FromSystemLocale(std::string_view locale);

  static std::shared_ptr<const CultureInfo> Current();
  static void Current(const CultureInfo& culture);
  // Back to the device culture, read from LC_ALL, LC_MESSAGES or LANG.
  static void ResetCurrentToDevice();

  const std::string& Name() const { return name_; }
  const NumberFormatInfo& NumberFormat() const { return numberFormat_; }
  const DateTimeFormatInfo& DateTimeFormat() const { return dateTimeFormat_; }
  // The two-letter language code ("en", "ru"; "iv" for the invariant culture).
  std::string TwoLetterLanguageName() const;

 private:
  std::string name_;
  NumberFormatInfo numberFormat_;
  DateTimeFormatInfo dateTimeFormat_;
};

}  // namespace engine

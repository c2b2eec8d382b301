/*
 * Builds three fixed cultures, invariant, en-US and ru-RU, each once on first use, and chooses
 * among them by culture name or system locale. The process-wide current culture is a separate copy
 * behind a mutex. It is taken from the environment on the first read unless it was set before, and
 * can be replaced at run time.
 */
#include "engine/text/CultureInfo.h"

#include <algorithm>
#include <cstdlib>
#include <mutex>

namespace engine {

namespace {

const std::array<std::string, 12> kEnglishMonths = {"January",   "February", "March",    "April",
                                                    "May",       "June",     "July",     "August",
                                                    "September", "October",  "November", "December"};
const std::array<std::string, 12> kEnglishMonthsShort = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                         "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
// Sunday comes first here and in the Russian lists, so one weekday index fits both.
const std::array<std::string, 7> kEnglishDays = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                                 "Thursday", "Friday", "Saturday"};
const std::array<std::string, 7> kEnglishDaysShort = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};

// Fills in only names and AM/PM marks; the callers add their own patterns. English months don't
// decline, so the genitive lists repeat the plain ones.
DateTimeFormatInfo EnglishCalendar() {
  DateTimeFormatInfo info;
  info.DayNames = kEnglishDays;
  info.AbbreviatedDayNames = kEnglishDaysShort;
  info.MonthNames = kEnglishMonths;
  info.AbbreviatedMonthNames = kEnglishMonthsShort;
  info.MonthGenitiveNames = kEnglishMonths;
  info.AbbreviatedMonthGenitiveNames = kEnglishMonthsShort;
  info.AMDesignator = "AM";
  info.PMDesignator = "PM";
  return info;
}

CultureInfo MakeInvariant() {
  DateTimeFormatInfo dates = EnglishCalendar();
  dates.ShortDatePattern = "MM/dd/yyyy";
  dates.LongDatePattern = "dddd, dd MMMM yyyy";
  dates.ShortTimePattern = "HH:mm";
  dates.LongTimePattern = "HH:mm:ss";
  dates.FullDateTimePattern = "dddd, dd MMMM yyyy HH:mm:ss";
  dates.MonthDayPattern = "MMMM dd";
  dates.YearMonthPattern = "yyyy MMMM";
  return CultureInfo("", NumberFormatInfo{}, dates);
}

CultureInfo MakeEnUs() {
  NumberFormatInfo numbers;
  numbers.PercentPositivePattern = 1;
  DateTimeFormatInfo dates = EnglishCalendar();
  dates.ShortDatePattern = "M/d/yyyy";
  dates.LongDatePattern = "dddd, MMMM d, yyyy";
  dates.ShortTimePattern = "h:mm tt";
  dates.LongTimePattern = "h:mm:ss tt";
  dates.FullDateTimePattern = "dddd, MMMM d, yyyy h:mm:ss tt";
  dates.MonthDayPattern = "MMMM d";
  dates.YearMonthPattern = "MMMM yyyy";
  return CultureInfo("en-US", numbers, dates);
}

CultureInfo MakeRuRu() {
  NumberFormatInfo numbers;
  numbers.NumberDecimalSeparator = ",";
  numbers.NumberGroupSeparator = "\u00A0";
  numbers.PercentDecimalSeparator = ",";
  numbers.PercentGroupSeparator = "\u00A0";
  numbers.PercentPositivePattern = 0;
  numbers.PositiveInfinitySymbol = "\u221E";
  numbers.NegativeInfinitySymbol = "-\u221E";
  // Starts from the defaults, not the English calendar. The time patterns use the 24-hour H
  // without tt, so no AM/PM marks are set.
  DateTimeFormatInfo dates;
  dates.DayNames = {"воскресенье", "понедельник", "вторник", "среда", "четверг", "пятница", "суббота"};
  dates.AbbreviatedDayNames = {"Вс", "Пн", "Вт", "Ср", "Чт", "Пт", "Сб"};
  dates.MonthNames = {"Январь", "Февраль", "Март",     "Апрель",  "Май",    "Июнь",
                      "Июль",   "Август",  "Сентябрь", "Октябрь", "Ноябрь", "Декабрь"};
  dates.AbbreviatedMonthNames = {"янв", "фев", "мар", "апр", "май", "июн",
                                 "июл", "авг", "сен", "окт", "ноя", "дек"};
  // Russian declines a month after a day number: "Январь" alone, but "1 января". Of the short
  // forms only May changes, from "май" to "мая".
  dates.MonthGenitiveNames = {"января", "февраля", "марта",    "апреля",  "мая",    "июня",
                              "июля",   "августа", "сентября", "октября", "ноября", "декабря"};
  dates.AbbreviatedMonthGenitiveNames = {"янв", "фев", "мар", "апр", "мая", "июн",
                                         "июл", "авг", "сен", "окт", "ноя", "дек"};
  dates.DateSeparator = ".";
  dates.ShortDatePattern = "dd.MM.yyyy";
  dates.LongDatePattern = "d MMMM yyyy 'г.'";
  dates.ShortTimePattern = "H:mm";
  dates.LongTimePattern = "H:mm:ss";
  dates.FullDateTimePattern = "d MMMM yyyy 'г.' H:mm:ss";
  dates.MonthDayPattern = "d MMMM";
  dates.YearMonthPattern = "MMMM yyyy";
  return CultureInfo("ru-RU", numbers, dates);
}

// Changes only ASCII letters, whatever the C locale; other bytes, such as those of UTF-8 text,
// pass through untouched.
std::string Lower(std::string_view text) {
  std::string out(text);
  std::transform(out.begin(), out.end(), out.begin(),
                 [](unsigned char c) { return static_cast<char>(c >= 'A' && c <= 'Z' ? c + 32 : c); });
  return out;
}

// The mutex guards the pointer, which stays null until the first read or set. The culture behind
// it is const, so holders can read it without the lock.
struct CurrentState {
  std::mutex mutex;
  std::shared_ptr<const CultureInfo> culture;
};

CurrentState& State() {
  static CurrentState state;
  return state;
}

// The first variable that is set and not empty decides, even if its language is unsupported:
// LC_ALL=de_DE with LANG=ru_RU gives en-US, not Russian.
const CultureInfo& DeviceCulture() {
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(name);
    if (value != nullptr && *value != '\0') return CultureInfo::FromSystemLocale(value);
  }
  return CultureInfo::EnUs();
}

}  // namespace

CultureInfo::CultureInfo(std::string name, NumberFormatInfo numberFormat, DateTimeFormatInfo dateTimeFormat)
    : name_(std::move(name)),
      numberFormat_(std::move(numberFormat)),
      dateTimeFormat_(std::move(dateTimeFormat)) {}

const CultureInfo& CultureInfo::InvariantCulture() {
  static const CultureInfo culture = MakeInvariant();
  return culture;
}

const CultureInfo& CultureInfo::EnUs() {
  static const CultureInfo culture = MakeEnUs();
  return culture;
}

const CultureInfo& CultureInfo::RuRu() {
  static const CultureInfo culture = MakeRuRu();
  return culture;
}

const CultureInfo* CultureInfo::Find(std::string_view name) {
  const std::string lower = Lower(name);
  // Must come before the separator check below, which would refuse "invariant" for its third
  // character.
  if (lower.empty() || lower == "iv" || lower == "invariant") return &InvariantCulture();
  const std::string language = lower.substr(0, 2);
  const char next = lower.size() > 2 ? lower[2] : '\0';
  // The language code has to end after two letters, so "ru", "ru-RU" and "ru_RU.UTF-8" match while
  // "rus" gives null. The region is ignored: "en-GB" finds en-US.
  if (next != '\0' && next != '-' && next != '_' && next != '.') return nullptr;
  if (language == "en") return &EnUs();
  if (language == "ru") return &RuRu();
  return nullptr;
}

const CultureInfo& CultureInfo::FromSystemLocale(std::string_view locale) {
  const CultureInfo* found = Find(locale);
  // Comparing addresses works because Find returns the same static object as RuRu(). Everything
  // else, including null and the invariant culture, becomes en-US.
  return found == &RuRu() ? RuRu() : EnUs();
}

// Returns shared ownership, so a caller's culture stays valid after another thread replaces the
// current one. DeviceCulture runs with the lock held; it must not call Current itself, as
// std::mutex is not recursive.
std::shared_ptr<const CultureInfo> CultureInfo::Current() {
  auto& state = State();
  std::lock_guard lock(state.mutex);
  if (!state.culture) state.culture = std::make_shared<const CultureInfo>(DeviceCulture());
  return state.culture;
}

void CultureInfo::Current(const CultureInfo& culture) {
  // Copied before locking to keep the lock short; the caller's object needn't outlive the call.
  auto next = std::make_shared<const CultureInfo>(culture);
  auto& state = State();
  std::lock_guard lock(state.mutex);
  state.culture = std::move(next);
}

void CultureInfo::ResetCurrentToDevice() {
  auto& state = State();
  std::lock_guard lock(state.mutex);
  // Reads the environment again at once instead of leaving it to the next Current().
  state.culture = std::make_shared<const CultureInfo>(DeviceCulture());
}

// An empty name gives "iv", which Find maps back to the invariant culture.
std::string CultureInfo::TwoLetterLanguageName() const { return name_.empty() ? "iv" : name_.substr(0, 2); }

}  // namespace engine

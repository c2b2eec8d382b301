/*
 * Turns one news record into the two texts of its row. SetData() takes the first line from
 * TitleLine(), which joins the formatted date and the title; title and description are locale
 * keys, looked up on each call.
 */
#include "account/news/NewsItemRenderer.h"

#include <optional>
#include <stdexcept>

#include "engine/text/CultureInfo.h"
#include "engine/text/DateTimeFormatter.h"
#include "engine/types/DateTime.h"
#include "toolkit/locale/LocaleManager.h"

namespace Tamvire::Game::Views::Renderers {

namespace {

std::optional<engine::DateTime> Published(std::int64_t seconds) {
  try {
    return engine::DateTime::FromUnixTimeSeconds(seconds);
  } catch (const std::out_of_range&) {
    // The exception becomes an empty value, so the caller only has to test for a date.
    return std::nullopt;
  }
}

}  // namespace

std::string NewsItemRenderer::TitleLine(const Models::NewsData& news) {
  std::string date;
  // A time outside the calendar shows no date rather than failing the row.
  if (const auto published = Published(news.timestamp)) {
    // With "/" as the culture's separator, a timestamp of 86400 gives "02/01/70". A failed format
    // yields an empty date as well.
    date = engine::DateTimeFormatter::Format(*published, "dd/MM/yy", engine::CultureInfo::Current()->DateTimeFormat())
               .value_or(std::string());
  }
  return date + " " + ZRTools::Localization::LocaleManager::Instance().GetText(news.title);
}

void NewsItemRenderer::SetData(const Models::NewsData& news) {
  if (titleLabel) titleLabel->text(TitleLine(news));
  if (descriptionLabel) descriptionLabel->text(ZRTools::Localization::LocaleManager::Instance().GetText(news.desc));
}

}  // namespace Tamvire::Game::Views::Renderers

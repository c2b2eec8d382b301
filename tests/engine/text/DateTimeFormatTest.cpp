/*
 * Formats dates with DateTimeFormatter under the invariant, English and Russian cultures, parses
 * text back into dates, and formats durations through TextFormat. Most checks are tables in which
 * a row holds a pattern and the text expected for it. Cultures are passed in explicitly, while
 * conversions between local time and UTC depend on the fixed UTC+3 zone set by the fixture. The
 * date formatter reports a bad pattern or text with an empty optional, and TextFormat with a
 * result whose ok() is false.
 */
#include "engine/text/DateTimeFormatter.h"
#include "engine/text/TextFormat.h"
#include "tests/engine/text/CultureFixture.h"

namespace engine {
namespace {

using DateTimeFormatTest = text_test::CultureFixture;

// One-digit day, month, minute and second reveal missing zero padding, and an hour after noon
// tells the 12-hour clock from the 24-hour one.
const DateTime kSample = DateTime(2024, 5, 1, 14, 5, 9, 123);

TEST_F(DateTimeFormatTest, PatternsUnderEachCulture) {
  struct Case {
    const char* format;
    const char* invariant;
    const char* enUs;
    const char* ruRu;
  };
  // A slash stands for the culture's date separator, so Russian writes a dot, unless the slash is
  // quoted as in the last row. Russian has no PM text, which leaves a trailing blank after "tt".
  // Its month name changes form beside a day number. A lone "d" is the short date format, and "%d"
  // makes it the day field.
  const Case cases[] = {
      {"MM/dd/yyyy HH:mm:ss:fff", "05/01/2024 14:05:09:123", "05/01/2024 14:05:09:123",
       "05.01.2024 14:05:09:123"},
      {"dd/MM/yy", "01/05/24", "01/05/24", "01.05.24"},
      {"d.M.yy", "1.5.24", "1.5.24", "1.5.24"},
      {"d.M  HH:mm", "1.5  14:05", "1.5  14:05", "1.5  14:05"},
      {"dd.MM.yyyy HH:mm", "01.05.2024 14:05", "01.05.2024 14:05", "01.05.2024 14:05"},
      {"h:mm:ss tt", "2:05:09 PM", "2:05:09 PM", "2:05:09 "},
      {"G", "05/01/2024 14:05:09", "5/1/2024 2:05:09 PM", "01.05.2024 14:05:09"},
      {"T", "14:05:09", "2:05:09 PM", "14:05:09"},
      {"d", "05/01/2024", "5/1/2024", "01.05.2024"},
      {"d MMMM", "1 May", "1 May", "1 \u043c\u0430\u044f"},
      {"MMMM yyyy", "May 2024", "May 2024", "\u041c\u0430\u0439 2024"},
      {"ddd, dddd", "Wed, Wednesday", "Wed, Wednesday", "\u0421\u0440, \u0441\u0440\u0435\u0434\u0430"},
      {"yyyy-MM-dd'T'HH:mm:ss.FFF", "2024-05-01T14:05:09.123", "2024-05-01T14:05:09.123",
       "2024-05-01T14:05:09.123"},
      {"s", "2024-05-01T14:05:09", "2024-05-01T14:05:09", "2024-05-01T14:05:09"},
      {"%d", "1", "1", "1"},
      {"\\d\"/\"y", "d/24", "d/24", "d/24"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(DateTimeFormatter::Format(kSample, c.format, CultureInfo::InvariantCulture().DateTimeFormat()),
              c.invariant)
        << c.format;
    EXPECT_EQ(DateTimeFormatter::Format(kSample, c.format, CultureInfo::EnUs().DateTimeFormat()), c.enUs)
        << c.format;
    EXPECT_EQ(DateTimeFormatter::Format(kSample, c.format, CultureInfo::RuRu().DateTimeFormat()), c.ruRu)
        << c.format;
  }
  // No fraction digits left: "F" drops the point before it too.
  EXPECT_EQ(DateTimeFormatter::Format(DateTime(2024, 5, 1, 14, 5, 9), "HH:mm:ss.FFF",
                                      CultureInfo::EnUs().DateTimeFormat()),
            "14:05:09");
  // An unknown single letter, too many fraction digits, an unclosed quote, and a backslash with
  // nothing after it.
  for (const char* bad : {"Q", "fffffffff", "'open", "HH\\"}) {
    EXPECT_FALSE(DateTimeFormatter::Format(kSample, bad, CultureInfo::EnUs().DateTimeFormat()).has_value())
        << bad;
  }
}

TEST_F(DateTimeFormatTest, KindAndOffsetFields) {
  // SpecifyKind only labels the value and does not shift the clock: "o" below still writes
  // 14:05:09.
  const DateTime utc = DateTime::SpecifyKind(kSample, DateTimeKind::Utc);
  const DateTimeFormatInfo& info = CultureInfo::EnUs().DateTimeFormat();
  EXPECT_EQ(DateTimeFormatter::Format(utc, "o", info), "2024-05-01T14:05:09.1230000Z");
  EXPECT_EQ(DateTimeFormatter::Format(utc.ToLocalTime(), "HH:mm K zz", info), "17:05 +03:00 +03");
  // "u" writes the clock reading unchanged, 17:05:09, and adds a Z. "R" on the next line converts
  // to UTC first and gets 14:05:09.
  EXPECT_EQ(DateTimeFormatter::Format(utc.ToLocalTime(), "u", info), "2024-05-01 17:05:09Z");
  EXPECT_EQ(DateTimeFormatter::Format(utc.ToLocalTime(), "R", info), "Wed, 01 May 2024 14:05:09 GMT");
}

TEST_F(DateTimeFormatTest, ParsesThePatternsItWrites) {
  struct Case {
    const char* text;
    const char* format;
    const CultureInfo* culture;
    DateTime expected;
  };
  // Two-digit years split by century: 24 becomes 2024 and 99 becomes 1999. 12 am is hour 0, and
  // the am mark and month names match in either letter case. Fields absent from the pattern become
  // zero, so a date alone means midnight.
  const Case cases[] = {
      {"05/01/2024 14:05:09:123", "MM/dd/yyyy HH:mm:ss:fff", &CultureInfo::InvariantCulture(), kSample},
      {"01.05.24", "dd/MM/yy", &CultureInfo::RuRu(), DateTime(2024, 5, 1)},
      {"1.5.24", "d.M.yy", &CultureInfo::EnUs(), DateTime(2024, 5, 1)},
      {"01.05.2024 14:05", "dd.MM.yyyy HH:mm", &CultureInfo::RuRu(), DateTime(2024, 5, 1, 14, 5, 0)},
      {"5/1/2024 2:05:09 PM", "G", &CultureInfo::EnUs(), DateTime(2024, 5, 1, 14, 5, 9)},
      {"5/1/2024 12:00:00 am", "G", &CultureInfo::EnUs(), DateTime(2024, 5, 1)},
      {"1 \u041c\u0410\u042f 2024", "d MMMM yyyy", &CultureInfo::RuRu(), DateTime(2024, 5, 1)},
      {"01/01/99", "dd/MM/yy", &CultureInfo::InvariantCulture(), DateTime(1999, 1, 1)},
  };
  for (const auto& c : cases) {
    const auto parsed = DateTimeFormatter::ParseExact(c.text, c.format, c.culture->DateTimeFormat());
    // A fatal check, because the next line dereferences the result.
    ASSERT_TRUE(parsed.has_value()) << c.text;
    EXPECT_EQ(*parsed, c.expected) << c.text;
  }
  // A local time typed by the player and sent as UTC.
  const auto local = DateTimeFormatter::ParseExact("01.05.2024 14:05", "dd.MM.yyyy HH:mm",
                                                   CultureInfo::RuRu().DateTimeFormat(), DateTimeKind::Local);
  ASSERT_TRUE(local.has_value());
  // 14:05 at UTC+3 is 11:05 in UTC.
  EXPECT_EQ(local->ToUniversalTime().ToIsoString(), "2024-05-01T11:05:00.0000000Z");
  EXPECT_EQ(DateTimeFormatter::Parse("05/01/2024 14:05:09", CultureInfo::InvariantCulture().DateTimeFormat()),
            DateTime(2024, 5, 1, 14, 5, 9));
  // Text ending in Z comes back as a local time, not as UTC.
  EXPECT_EQ(DateTimeFormatter::Parse("2024-05-01T14:05:09Z", CultureInfo::RuRu().DateTimeFormat())->Kind(),
            DateTimeKind::Local);

  // In order: month 13, 30 February, text left over, text that ends before the pattern, empty
  // text, one digit where two are required, and hour 13 on a 12-hour clock.
  const char* bad[][2] = {{"13/01/2024 00:00:00:000", "MM/dd/yyyy HH:mm:ss:fff"},
                          {"02/30/2024 00:00:00:000", "MM/dd/yyyy HH:mm:ss:fff"},
                          {"01.05.2024 14:05 extra", "dd.MM.yyyy HH:mm"},
                          {"01.05.2024", "dd.MM.yyyy HH:mm"},
                          {"", "HH:mm"},
                          {"1:5", "HH:mm"},
                          {"13:00:00 PM", "h:mm:ss tt"}};
  for (const auto& b : bad) {
    EXPECT_FALSE(DateTimeFormatter::ParseExact(b[0], b[1], CultureInfo::InvariantCulture().DateTimeFormat()))
        << b[0];
  }
}

TEST_F(DateTimeFormatTest, DurationsInCompositeFormats) {
  struct Case {
    TimeSpan span;
    const char* format;
    const char* enUs;
    const char* ruRu;
  };
  // 1500 minutes are 25 hours, written as 1 day and 1 hour. "g" drops a zero day count and
  // trailing fraction zeros, while "G" keeps the day and seven fraction digits. Both use the
  // culture's decimal mark; "c" does not vary. A negative span gets one leading minus for the
  // whole value.
  const Case cases[] = {
      {TimeSpan::FromMinutes(1500), "{0}", "1.01:00:00", "1.01:00:00"},
      {TimeSpan::FromMinutes(90), "{0:c}", "01:30:00", "01:30:00"},
      {TimeSpan(0, 1, 2, 3, 500), "{0:g}", "1:02:03.5", "1:02:03,5"},
      {-TimeSpan(2, 1, 2, 3, 0), "{0:g}", "-2:1:02:03", "-2:1:02:03"},
      {TimeSpan(0, 1, 2, 3, 500), "{0:G}", "0:01:02:03.5000000", "0:01:02:03,5000000"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(TextFormat::Format(CultureInfo::EnUs(), c.format, c.span).text, c.enUs) << c.format;
    EXPECT_EQ(TextFormat::Format(CultureInfo::RuRu(), c.format, c.span).text, c.ruRu) << c.format;
  }
  // A pattern of single fields is reported as a failure, unlike the letters used above.
  EXPECT_FALSE(TextFormat::Format("{0:hh}", TimeSpan::Zero()).ok());
}

}  // namespace
}  // namespace engine

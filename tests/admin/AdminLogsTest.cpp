/*
 * Checks the logs an administrator can open for a user, first as plain functions and then through
 * the card itself. The AdminLogTexts tests call the period, filter and row text functions directly
 * with tables of cases. The AdminLogsTest fixture opens a card on a recording gateway, presses its
 * buttons, feeds in JSON answers and reads the labels of the rows that result. Local time matters
 * throughout: dates are typed and shown in the local zone but sent in UTC, so tests that depend on
 * it fix the zone, and it has to be reset afterwards because it is static state of DateTime.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "admin/player/AdminLogRows.h"
#include "admin/player/AdminPlayerInfo.h"
#include "engine/text/TextFormat.h"
#include "engine/types/DateTime.h"
#include "engine/types/TimeSpan.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/RichText.h"
#include "shell/settings/UISettings.h"
#include "tests/admin/AdminCardTest.h"
#include "tests/admin/RecordingAdminGateway.h"

// The admin player card's user logs: the currency log's period and filter,
// the rows of the three logs, and the panels the card's log buttons open,
// against a recording gateway.
namespace admin_test {
namespace {

using Tamvire::Game::UISettings;
using Tamvire::Game::Controllers::AdminStatus;
using Tamvire::Game::Views::Admin::AdminAuthLogItemRenderer;
using Tamvire::Game::Views::Admin::AdminCurrenciesLogItemRenderer;
using Tamvire::Game::Views::Admin::AdminPlayerLogItemRenderer;
using Operation = Network::Admin::AdminCurrencyOperationDto;
using Currency = Network::Data::DataModels::Party::CurrencyType;
using OperationType = Network::Admin::CurrencyOperationType;

// Builds the expected instants with an explicit UTC kind, so the fixed zone of a case plays no
// part in them.
engine::DateTime Utc(int year, int month, int day, int hour, int minute = 0, int second = 0, int ms = 0) {
  return engine::DateTime(year, month, day, hour, minute, second, ms, engine::DateTimeKind::Utc);
}

TEST(AdminLogTexts, ThePeriodIsTheWholeLocalDaysInUtc) {
  // The zone is a whole number of hours from UTC; start and end are compared only when valid is
  // true, so the rejected cases leave them empty.
  struct Case {
    int zone;
    const char* from;
    const char* to;
    bool valid;
    engine::DateTime start, end;
  };
  // At +3 local midnight on 1 December is 21:00 UTC on 30 November, and the day ends at
  // 20:59:59.999 UTC. At -5 the same day runs from 05:00 UTC to 04:59:59.999 UTC on 2 December.
  // The UTC case spans two days across the end of February. The last four are refused: a day of
  // one digit, a date that does not exist, an empty text and a date followed by a time.
  const Case cases[] = {
      // The same day east and west of UTC: that local day, midnight to 23:59:59.999.
      {3, "01.12.2026", "01.12.2026", true, Utc(2026, 11, 30, 21), Utc(2026, 12, 1, 20, 59, 59, 999)},
      {-5, "01.12.2026", "01.12.2026", true, Utc(2026, 12, 1, 5), Utc(2026, 12, 2, 4, 59, 59, 999)},
      {0, "28.02.2026", "01.03.2026", true, Utc(2026, 2, 28, 0), Utc(2026, 3, 1, 23, 59, 59, 999)},
      {3, "1.12.2026", "01.12.2026", false, {}, {}},
      {3, "01.12.2026", "31.02.2026", false, {}, {}},
      {3, "", "01.12.2026", false, {}, {}},
      {3, "01.12.2026 10:00", "01.12.2026", false, {}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.from) + " - " + c.to + " @" + std::to_string(c.zone));
    // The zone must be set before LogPeriod runs, because the typed dates are read as days in that
    // zone.
    engine::DateTime::SetFixedZone(engine::TimeSpan::FromHours(c.zone));
    const auto period = AdminPlayerInfo::LogPeriod(c.from, c.to);
    ASSERT_EQ(period.has_value(), c.valid);
    if (!period) continue;
    // Comparing ticks checks the exact instant, down to the last millisecond of the closing day.
    EXPECT_EQ(period->first.Ticks(), c.start.Ticks());
    EXPECT_EQ(period->second.Ticks(), c.end.Ticks());
  }
  // Drops the fixed zone of the last case, which would otherwise carry over into the tests that
  // follow.
  engine::DateTime::SetZone({});
}

// Five operations in no useful order: by date they run 3, 4, 5, 1 from newest to oldest, 2 has no
// date and 3 has no quantity. The expected ids in the filter test depend on these values, so a
// change here means working those lists out again.
std::vector<Operation> SampleOperations() {
  // Date and quantity are optional because a missing one is a case of its own: the first affects
  // sorting, the second the bounds.
  const auto op = [](int id, std::optional<engine::DateTime> date, std::optional<double> quantity, Currency type,
                     OperationType operation) {
    Operation o;
    o.Id = id;
    o.OperationDate = date;
    o.Quantity = quantity;
    o.CurrencyType = type;
    o.OperationType = operation;
    return o;
  };
  return {op(1, Utc(2026, 12, 1, 8), 3, Currency::Money, OperationType::Income),
          op(2, std::nullopt, 50, Currency::Gold, OperationType::Set),
          op(3, Utc(2026, 12, 1, 12), std::nullopt, Currency::Gold, OperationType::Outcome),
          op(4, Utc(2026, 12, 1, 10), 5, Currency::League, OperationType::Income),
          op(5, Utc(2026, 12, 1, 9), 12, Currency::Gold, OperationType::Income)};
}

TEST(AdminLogTexts, TheCurrencyFilterKeepsBoundsTypesAndNewestFirst) {
  // The four texts are passed as the card's inputs and drop-downs would give them, with ---
  // standing for no choice.
  struct Case {
    const char* min;
    const char* max;
    const char* type;
    const char* operation;
    std::vector<int> ids;  // empty with `aborts`
    bool aborts = false;
  };
  // Both bounds are inclusive: a minimum of 5 drops operation 1 with 3 but keeps 4 with exactly 5,
  // and a maximum of 12 drops 2 with 50 but keeps 5 with exactly 12. With 4 to 20 and Gold, 2
  // fails on its 50 and 4 on its currency, which leaves 3 and 5. The conditions are combined, so
  // Gold with Income leaves 5 alone.
  const Case cases[] = {
      // Newest first; the operation without a date last.
      {"", "", "---", "---", {3, 4, 5, 1, 2}},
      // A bound of 0 or below is none; an operation without a quantity passes every bound.
      {"0", " ", "---", "---", {3, 4, 5, 1, 2}},
      {"-3", "", "---", "---", {3, 4, 5, 1, 2}},
      {"5", "", "---", "---", {3, 4, 5, 2}},
      {"", "12", "---", "---", {3, 4, 5, 1}},
      {"4", "20", "Gold", "---", {3, 5}},
      {"", "", "Gold", "Income", {5}},
      {"", "", "---", "Set", {2}},
      {"", "", "CareerCurrency", "---", {}},
      {"5x", "", "---", "---", {}, true},
      {"", "1.5", "---", "---", {}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.min) + "|" + c.max + "|" + c.type + "|" + c.operation);
    // The result has two kinds of nothing: an empty list when no operation matches, as for
    // CareerCurrency, and no value at all when a bound cannot be read, as for 5x or 1.5. The card
    // needs the difference to know whether to replace its list.
    const auto filtered = AdminPlayerInfo::FilterCurrencies(SampleOperations(), c.min, c.max, c.type, c.operation);
    ASSERT_EQ(filtered.has_value(), !c.aborts) << "a bound that is no whole number aborts the filter";
    if (!filtered) continue;
    std::vector<int> ids;
    for (const Operation& o : *filtered) ids.push_back(o.Id);
    EXPECT_EQ(ids, c.ids);
  }
}

// These text and colour functions take the record alone, so they are tested without a card or a
// row object.
TEST(AdminLogTexts, RowsNameTheirValuesAndColourThem) {
  Operation op;
  op.Quantity = 15;
  // ActualValue is not set yet, so the text is the bare quantity; once it is set, it follows in
  // bold within brackets.
  EXPECT_EQ(AdminCurrenciesLogItemRenderer::QuantityText(op), "15");
  op.ActualValue = 115.5;
  EXPECT_EQ(AdminCurrenciesLogItemRenderer::QuantityText(op), "15 <b>(115.5)</b>");

  // One record's three inputs followed by the three colours expected from them, in the same order.
  struct Colour {
    Currency type;
    Network::Admin::CurrencyOperationOrigin origin;
    OperationType operation;
    UISettings::Color32 typeColour, originColour, operationColour;
  };
  const UISettings::Color32 white{255, 255, 255, 255}, red{255, 0, 0, 255};
  // The table pairs each currency, origin and operation with its colour. The last case uses
  // CityFans, origin User and an operation value of 7, and all three come out white, the colour
  // used when nothing special applies.
  for (const Colour& c :
       {Colour{Currency::Money, Network::Admin::CurrencyOperationOrigin::Admin, OperationType::Income,
               UISettings::GreenTextColor, red, UISettings::GreenTextColor},
        Colour{Currency::Gold, Network::Admin::CurrencyOperationOrigin::User, OperationType::Outcome,
               UISettings::YellowTextColor, white, UISettings::redBonusColot},
        Colour{Currency::League, Network::Admin::CurrencyOperationOrigin::User, OperationType::Set,
               UISettings::OrangeTextColor, white, UISettings::YellowTextColor},
        Colour{Currency::CityFans, Network::Admin::CurrencyOperationOrigin::User, OperationType{7}, white, white,
               white}}) {
    // The record is reused from above, and only the fields that decide the colours change from
    // case to case.
    op.CurrencyType = c.type;
    op.OperationOrigin = c.origin;
    op.OperationType = c.operation;
    EXPECT_EQ(AdminCurrenciesLogItemRenderer::TypeColor(op), c.typeColour.ToColor());
    EXPECT_EQ(AdminCurrenciesLogItemRenderer::OriginColor(op), c.originColour.ToColor());
    EXPECT_EQ(AdminCurrenciesLogItemRenderer::OperationColor(op), c.operationColour.ToColor());
  }

  Network::Admin::AdminPersonOperationDto person;
  // ExcellenceTree and PartyRush are two names for one number, so the value alone cannot tell them
  // apart and the name found first is shown.
  person.PersonCardOrigin = Network::Admin::AdminPersonCardOrigin::ExcellenceTree;
  EXPECT_EQ(AdminPlayerLogItemRenderer::SourceText(person), "PartyRush") << "a shared value shows the first name";
  // The origin is still set at this point, which shows that the study level takes precedence over
  // it.
  person.StudyProp = 7;
  EXPECT_EQ(AdminPlayerLogItemRenderer::SourceText(person), "S => 7") << "a study level replaces the origin";
  // Clears both fields, so with neither an origin nor a study level the text is empty.
  person = {};
  EXPECT_EQ(AdminPlayerLogItemRenderer::SourceText(person), "");

  using Auth = Network::Admin::AuthLogType;
  // Each kind of sign-in is expected to have its own background, taken from colours the settings
  // define for other parts of the game.
  EXPECT_EQ(AdminAuthLogItemRenderer::BackColor(Auth::Device), UISettings::lowerPlayerBackgroundColor.ToColor());
  EXPECT_EQ(AdminAuthLogItemRenderer::BackColor(Auth::Password), UISettings::masterPlayerBackgroundColor.ToColor());
  EXPECT_EQ(AdminAuthLogItemRenderer::BackColor(Auth::External), UISettings::legendPlayerBackgroundColor.ToColor());
  EXPECT_EQ(AdminAuthLogItemRenderer::BackColor(Auth::CreateMeta), UISettings::LeagueNameColor.ToColor());
}

// Adds helpers that find things by name or text, as the rows and drop-downs here are looked up in
// the built card and not only through its fields.
class AdminLogsTest : public AdminCardTest {
 protected:
  // The zone is reset here and not at the end of a test, so it also happens after a fatal
  // assertion has cut the test short. The base class is torn down first, while the test's zone
  // still applies.
  void TearDown() override {
    AdminCardTest::TearDown();
    engine::DateTime::SetZone({});
  }

  // The label `name` of the list row showing `index`.
  static std::string RowText(engine::RecyclingListView* list, int index, std::string_view name) {
    // A missing list, row or label comes back as a marker text, so a comparison fails with a
    // readable message and no null pointer is followed.
    engine::GameObject* row = list != nullptr ? list->RowAt(index) : nullptr;
    if (row == nullptr) return "<no row>";
    // Searches the whole tree under the row, and the label may sit on the named object or on one
    // of its children.
    engine::GameObject* found = FindDeep(*row, name);
    auto* label = found != nullptr ? found->GetComponentInChildren<engine::Label>() : nullptr;
    return label != nullptr ? label->text() : std::string("<none>");
  }

  // Opens the drop-down `name` and clicks the option reading `option`.
  void Choose(AdminPlayerInfo& card, std::string_view name, std::string_view option) {
    // Finds the drop-down by object name, so a wrong name or an object without the component is
    // reported with that name.
    auto* dropdown = Object(card, name).GetComponent<engine::Dropdown>();
    ASSERT_NE(dropdown, nullptr) << name;
    Click(dropdown->gameObject());
    ASSERT_TRUE(dropdown->IsExpanded()) << name;
    // The list items exist as objects once the drop-down is expanded, so their labels are compared
    // one by one.
    for (engine::GameObject* item : dropdown->ListItems()) {
      auto* label = item->GetComponentInChildren<engine::Label>();
      if (label != nullptr && label->text() == option) {
        Click(*item);
        EXPECT_EQ(dropdown->selectedText(), option);
        // Returning on the first match means the failure after the loop is reached only when no
        // label fitted.
        return;
      }
    }
    ADD_FAILURE() << "no option " << option << " in " << name;
  }
};

TEST_F(AdminLogsTest, TheCurrencyLogAsksForTodayAndFiltersWhatCameBack) {
  // Set before the card opens, because the card fills its date inputs with today's date and shows
  // the offset of the zone.
  engine::DateTime::SetFixedZone(engine::TimeSpan::FromHours(3));
  auto gateway = std::make_shared<RecordingAdminGateway>();
  AdminGateway::Install(gateway);
  AdminPlayerInfo* card = OpenCard();
  ASSERT_NE(card, nullptr);
  const std::string zone = card->_transactionsZone->text();
  // A search from the end limited to position 0 matches only at the start, so this asks whether
  // the text begins with UTC.
  EXPECT_EQ(zone.rfind("UTC", 0), 0u) << zone;
  EXPECT_EQ(zone.find_first_of("() "), std::string::npos) << "the offset alone: " << zone;
  EXPECT_EQ(card->_filterCurType->selectedText(), "---");
  EXPECT_EQ(card->_filterCurType->options().size(), 14u) << "\"---\" and every balance type";
  // The placeholder and the three operation types Income, Outcome and Set.
  EXPECT_EQ(card->_filterCurOpType->options().size(), 4u);

  // The first log covers today only: both inputs start at today's date.
  Press(*card, "_btnCurrenciesLog");
  ASSERT_EQ(gateway->calls.size(), 1u);
  EXPECT_EQ(gateway->calls[0].operation, "AdminGetCurrenciesLog");
  auto args = gateway->Arguments(0);
  EXPECT_EQ(args.GetString("UserId"), "1a2b0082-0000-4000-8000-000000000082");
  // The expected period is worked out from the texts in the card's own inputs, then checked
  // against the clock on the next lines.
  const auto today = AdminPlayerInfo::LogPeriod(card->_transactionsFrom->text(), card->_transactionsTo->text());
  ASSERT_TRUE(today.has_value());
  // Today is midnight in the fixed zone of +3, so three hours less gives the same instant in UTC.
  EXPECT_EQ(today->first.Ticks(), engine::DateTime::Today().AddHours(-3).Ticks());
  // The first 19 characters are the date and time to the second, so the comparison does not depend
  // on how the fraction and the zone are written.
  EXPECT_EQ(args.GetString("StartDate").value_or("").substr(0, 19),
            engine::TextFormat::Format("{0:yyyy-MM-ddTHH:mm:ss}", today->first).text);

  // A failed answer changes nothing.
  gateway->Answer(0, AdminStatus::Failed);
  EXPECT_FALSE(card->_transactionsPopup->activeSelf());

  // A period that is no date sends nothing; a new one is sent by the search.
  Type(*card, "_transactionsFrom", "yesterday");
  // One of the two dates is still valid here; a single unreadable one is enough to stop the
  // request.
  Press(*card, "_btnCurrenciesLog");
  EXPECT_EQ(gateway->calls.size(), 1u);
  Type(*card, "_transactionsFrom", "28.11.2026");
  Type(*card, "_transactionsTo", "30.11.2026");
  Press(*card, "_btnCurrenciesLog");
  ASSERT_EQ(gateway->calls.size(), 2u);
  args = gateway->Arguments(1);
  // Midnight on 28 November at +3 is 21:00 UTC on the 27th.
  EXPECT_EQ(args.GetString("StartDate").value_or("").substr(0, 19), "2026-11-27T21:00:00");
  // The end takes 23 characters, to include the milliseconds: the last moment of 30 November at +3
  // is 20:59:59.999 UTC.
  EXPECT_EQ(args.GetString("EndDate").value_or("").substr(0, 23), "2026-11-30T20:59:59.999");
  // By date the order is 2, 3, 1, which differs from the order in the answer. Operation 2 is the
  // only one with an actual value, and operations 2 and 3 are both Gold.
  gateway->Answer(1, AdminStatus::Ok, R"([
    {"Id":1,"OperationDate":"2026-11-28T08:00:00Z","Quantity":3,"CurrencyType":1,"OperationType":1,"OperationOrigin":1},
    {"Id":2,"OperationDate":"2026-11-29T08:00:00Z","Quantity":40,"ActualValue":140,"CurrencyType":2,
     "OperationType":3,"OperationOrigin":2,"Subject":405},
    {"Id":3,"OperationDate":"2026-11-28T09:00:00Z","Quantity":12,"CurrencyType":2,"OperationType":2,
     "OperationOrigin":1,"Subject":12}])");
  ASSERT_TRUE(card->_transactionsPopup->activeSelf());
  // The rows are built by the running list, so the test waits for the first one before reading
  // labels.
  ASSERT_TRUE(Run([&] { return card->_recyclingList->RowAt(0) != nullptr; }));
  EXPECT_EQ(Shown(*card, "_transactionsUser"), "ЛОГ ВАЛЮТ");
  EXPECT_TRUE(card->_filterCurrenciesBlock->activeSelf());
  ASSERT_EQ(card->CurrenciesLog().size(), 3u);
  EXPECT_EQ(card->_recyclingList->RowCount(), 3);
  EXPECT_EQ(RowText(card->_recyclingList.Get(), 0, "_quantity"), "40 <b>(140)</b>") << "newest first";
  EXPECT_EQ(RowText(card->_recyclingList.Get(), 0, "_subject"), "CityIncome");
  EXPECT_EQ(RowText(card->_recyclingList.Get(), 0, "_type"), "Gold");
  EXPECT_EQ(RowText(card->_recyclingList.Get(), 0, "_origin"), "Admin");
  EXPECT_EQ(RowText(card->_recyclingList.Get(), 0, "_opType"), "Set");
  // The operation was made at 08:00 UTC, which is 11:00 at +3.
  EXPECT_EQ(RowText(card->_recyclingList.Get(), 0, "_date"),
            engine::TextFormat::Format("{0:G}", engine::DateTime(2026, 11, 29, 11, 0, 0)).text)
      << "the date in local time";
  // Row 1 is operation 3, made an hour after operation 1 on the same day.
  EXPECT_EQ(RowText(card->_recyclingList.Get(), 1, "_subject"), "Market");

  // The filter runs on what was received, through the drop-downs and the apply button.
  Choose(*card, "_filterCurType", "Gold");
  // Of the two Gold operations, 40 passes a minimum of 20 and 12 does not, so operation 2 remains.
  Type(*card, "_filterCurMin", "20");
  Press(*card, "_filterCurApply");
  ASSERT_EQ(card->CurrenciesLog().size(), 1u);
  EXPECT_EQ(card->CurrenciesLog()[0].Id, 2);
  EXPECT_EQ(card->_recyclingList->RowCount(), 1);
  // An unreadable bound gives no result at all, so the card keeps the single row from the filter
  // before.
  Type(*card, "_filterCurMin", "lots");
  Press(*card, "_filterCurApply");
  EXPECT_EQ(card->CurrenciesLog().size(), 1u) << "a bound that is no number leaves the list";
  // The bound has to be emptied first, or the next apply would be aborted again whatever the
  // drop-downs say.
  Type(*card, "_filterCurMin", "");
  Choose(*card, "_filterCurType", "---");
  Choose(*card, "_filterCurOpType", "Outcome");
  Press(*card, "_filterCurApply");
  ASSERT_EQ(card->CurrenciesLog().size(), 1u);
  // Operation 3 had been dropped by the earlier filter. Its return shows that each apply starts
  // from the full answer and not from the list already narrowed.
  EXPECT_EQ(card->CurrenciesLog()[0].Id, 3);
  EXPECT_EQ(gateway->calls.size(), 2u) << "the filter asks nothing of the server";

  // A new record of the card hides the panel.
  card->SetData(card->Record());
  EXPECT_FALSE(card->_transactionsPopup->activeSelf());
}

// The player log shares its panel and list with the currency log, while the sign-in log has a
// panel and list of its own. No zone is fixed here, since no date label is compared.
TEST_F(AdminLogsTest, ThePlayerCardAndSignInLogsShowTheirRows) {
  auto gateway = std::make_shared<RecordingAdminGateway>();
  AdminGateway::Install(gateway);
  AdminPlayerInfo* card = OpenCard();
  ASSERT_NE(card, nullptr);

  Press(*card, "_btnPlayersLog");
  ASSERT_EQ(gateway->calls.size(), 1u);
  EXPECT_EQ(gateway->calls[0].operation, "AdminGetPlayersLog");
  EXPECT_EQ(gateway->Arguments(0).GetString("userId"), "1a2b0082-0000-4000-8000-000000000082");
  // Record 11 is the newer one and must move to row 0. It has a study level and no origin, while
  // 10 has an origin and no study level, so the two rows cover both forms of the source text.
  gateway->Answer(0, AdminStatus::Ok, R"([
    {"Id":10,"Role":16,"OperationDate":"2026-11-28T08:00:00Z","Rarity":32,"OperationType":1,"PersonCardOrigin":12},
    {"Id":11,"Role":1,"OperationDate":"2026-11-29T08:00:00Z","Rarity":16,"StudyProp":7,"OperationType":6}])");
  ASSERT_TRUE(card->_transactionsPopup->activeSelf());
  ASSERT_TRUE(Run([&] { return card->_recyclingList->RowAt(1) != nullptr; }));
  EXPECT_EQ(card->ListType(), AdminPlayerInfo::ListPrefabType::Players);
  EXPECT_EQ(Shown(*card, "_transactionsUser"), "ЛОГ ИГРОКОВ");
  EXPECT_FALSE(card->_filterCurrenciesBlock->activeSelf());
  EXPECT_EQ(RowText(card->_recyclingList.Get(), 0, "_id"), "11") << "newest first";
  EXPECT_EQ(RowText(card->_recyclingList.Get(), 0, "_role"), "MainTrainer");
  // The label named _personId shows the rarity here: 16 reads Violet.
  EXPECT_EQ(RowText(card->_recyclingList.Get(), 0, "_personId"), "Violet");
  EXPECT_EQ(RowText(card->_recyclingList.Get(), 0, "_type"), "IamStudent");
  EXPECT_EQ(RowText(card->_recyclingList.Get(), 0, "_source"), "S => 7");
  EXPECT_EQ(RowText(card->_recyclingList.Get(), 1, "_role"), "GoalKeeper");
  EXPECT_EQ(RowText(card->_recyclingList.Get(), 1, "_source"), "PartyRush");

  // The search asks for the log shown again; the period does not apply to it.
  Type(*card, "_transactionsFrom", "not a date");
  // The same kind of text stops the currency log from being requested, so a call going out shows
  // that the period is not read for this log.
  Press(*card, "_transactionsSearch");
  ASSERT_EQ(gateway->calls.size(), 2u);
  EXPECT_EQ(gateway->calls[1].operation, "AdminGetPlayersLog");

  // The second request is left unanswered, which makes the sign-in request the third call, at
  // index 2.
  Press(*card, "CloseTransactions");
  Press(*card, "_btnShowAuthLog");
  ASSERT_TRUE(card->_goAuthLog->activeSelf()) << "the panel opens before the answer";
  ASSERT_EQ(gateway->calls.size(), 3u);
  EXPECT_EQ(gateway->calls[2].operation, "AdminGetAuthLog");
  // The older sign-in comes first, so sorting by date as in the other two logs would swap the rows
  // and fail the checks below.
  gateway->Answer(2, AdminStatus::Ok, R"([
    {"Time":"2026-11-28T08:00:00Z","LoginType":2,"DeviceOS":"Android 14","DeviceName":"<b>Pixel</b>","Ip":"10.0.0.8","Param":"vk"},
    {"Time":"2026-11-29T08:00:00Z","LoginType":0,"DeviceOS":"iOS","DeviceName":"Phone","Ip":"10.0.0.9","Param":""}])");
  auto* list = card->_recyclingListAuthLog.Get();
  ASSERT_TRUE(Run([&] { return list->RowAt(1) != nullptr; }));
  EXPECT_EQ(RowText(list, 0, "_loginType"), "External") << "the server's order is kept";
  // The name comes from the user's device and holds markup; it has to be escaped so that the label
  // shows the tags as text and does not turn bold.
  EXPECT_EQ(RowText(list, 0, "_deviceName"), engine::EscapeRichText("<b>Pixel</b>"));
  EXPECT_EQ(RowText(list, 0, "_ip"), "10.0.0.8");
  EXPECT_EQ(RowText(list, 1, "_loginType"), "Device");
  auto* back = list->RowAt(0)->GetComponent<AdminAuthLogItemRenderer>()->_back.Get();
  ASSERT_NE(back, nullptr);
  // Row 0 has login type 2, External, so this ties the colour function tested above to the row
  // actually drawn.
  EXPECT_EQ(back->color(), UISettings::legendPlayerBackgroundColor.ToColor());
}

}  // namespace
}  // namespace admin_test

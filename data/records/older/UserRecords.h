/*
 * Keeps per-user data as plain records: analytics reports, currency changes, quest progress,
 * statistics, sale offers and votes on players. The records do not refer to one another, and where
 * a user is named it is by Guid instead of a pointer. None of them acts on its values: dates,
 * counters and flags are only stored and paired with JSON keys, so resetting a period or advancing
 * a quest is up to the code that holds the record.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/enums/DataEnums.h"
#include "data/json/Fields.h"
#include "engine/types/DateTime.h"
#include "engine/types/Guid.h"

namespace BrelloqDraskel::Data::DataModels {

// The state of the paid analytics reports.
struct AnalyticsDataModel {
  std::int64_t NextReport = 0;
  std::int32_t PayedReports = 0;
  // Null until set, which differs from a report that has no lines. Copies of the record share the
  // same strings.
  std::shared_ptr<std::vector<std::string>> LastReport;

  static constexpr auto JsonFields() {
    using namespace data::json;
    using M = AnalyticsDataModel;
    return Fields(Field<&M::NextReport>("NextReport"), Field<&M::PayedReports>("PayedReports"),
                  Field<&M::LastReport>("LastReport"));
  }
};

// One change of a currency balance.
struct CurrencyOperationHistoryDataModel {
  // Lower case in both the member and its JSON key, unlike the Id of the other records here.
  engine::Guid id;
  // A bare integer, while the currency beside it is an enum, so the compiler does not restrict its
  // values.
  std::int32_t Type = 0;
  Enums::CurrencyTypeEnum TypeCurrency{};
  // Signed, so the type can hold a negative change as well as a positive one.
  std::int32_t Size = 0;
  engine::DateTime Date;

  static constexpr auto JsonFields() {
    using namespace data::json;
    using M = CurrencyOperationHistoryDataModel;
    return Fields(Field<&M::id>("id"), Field<&M::Type>("Type"), Field<&M::TypeCurrency>("TypeCurrency"),
                  Field<&M::Size>("Size"), Field<&M::Date>("Date"));
  }
};

// A user's progress in the older quest.
struct QuestUserDataModel {
  std::int32_t CupsPlay = 0;
  std::int32_t CupsWin = 0;
  std::int32_t Trains = 0;
  std::int32_t Goals = 0;
  std::int32_t Competitions = 0;
  std::int32_t Matches = 0;
  // Stored separately from State, and nothing in the record ties the two together; code that
  // changes one must decide about the other.
  bool GoldTaken = false;
  Enums::StateUserQuestEnum State{};

  static constexpr auto JsonFields() {
    using namespace data::json;
    using M = QuestUserDataModel;
    return Fields(Field<&M::CupsPlay>("CupsPlay"), Field<&M::CupsWin>("CupsWin"), Field<&M::Trains>("Trains"),
                  Field<&M::Goals>("Goals"), Field<&M::Competitions>("Competitions"),
                  Field<&M::Matches>("Matches"), Field<&M::GoldTaken>("GoldTaken"),
                  Field<&M::State>("State"));
  }
};

// One statistic entry of a user.
struct StatisticDataModel {
  engine::Guid Id;
  // Optional, so an entry may belong to no named user; test it before comparing it with a user's
  // Guid.
  std::optional<engine::Guid> UserId;
  Enums::StatisticTypeEnum Type{};
  std::int32_t Value = 0;
  engine::DateTime Date;

  static constexpr auto JsonFields() {
    using namespace data::json;
    using M = StatisticDataModel;
    return Fields(Field<&M::Id>("Id"), Field<&M::UserId>("UserId"), Field<&M::Type>("Type"),
                  Field<&M::Value>("Value"), Field<&M::Date>("Date"));
  }
};

// The sale offers a user has taken and when their periods restart.
struct UserOffersDataModel {
  engine::Guid Id;
  engine::Guid UserId;
  // The five NYSale values have no reset date of their own below, unlike the daily, weekly and
  // monthly groups.
  std::int32_t NYSale1 = 0;
  std::int32_t NYSale2 = 0;
  std::int32_t NYSale3 = 0;
  std::int32_t NYSale4 = 0;
  std::int32_t NYSale5 = 0;
  // The sale values are grouped by the prefix of their names, and DailyReset, WeeklyReset and
  // MonthlyReset follow the same prefixes. A new periodic offer needs a member in its group and an
  // entry in JsonFields.
  std::int32_t DailyGoldSale = 0;
  std::int32_t DailySilverSale = 0;
  std::int32_t DailyStoneSale = 0;
  std::int32_t WeeklyLegSale = 0;
  std::int32_t WeeklyEpicSale = 0;
  std::int32_t WeeklyGoldSale = 0;
  std::int32_t WeeklySilverSale = 0;
  std::int32_t WeeklyStoneSale = 0;
  std::int32_t WeeklyPrev = 0;
  std::int32_t WeeklyPlatinaSale = 0;
  std::int32_t MonthlyYellowPlayerSale = 0;
  std::int32_t MonthlyFiorSale = 0;
  std::int32_t MonthlyPlatinaSale = 0;
  std::int32_t MonthlyPlatinaLevelSale = 0;
  std::int32_t MonthlyGoldSale = 0;
  std::int32_t MonthlySilverSale = 0;
  std::int32_t MonthlyStoneSale = 0;
  // The three dates are independent of each other. Setting one does not clear the values of its
  // group, so the code that moves a date has to clear them itself.
  engine::DateTime DailyReset;
  engine::DateTime WeeklyReset;
  engine::DateTime MonthlyReset;

  static constexpr auto JsonFields() {
    using namespace data::json;
    using M = UserOffersDataModel;
    // The list names each member by hand, and neither the compiler nor this function reports one
    // that was left out. After adding an offer, compare this list with the members above.
    return Fields(
        Field<&M::Id>("Id"), Field<&M::UserId>("UserId"), Field<&M::NYSale1>("NYSale1"),
        Field<&M::NYSale2>("NYSale2"), Field<&M::NYSale3>("NYSale3"), Field<&M::NYSale4>("NYSale4"),
        Field<&M::NYSale5>("NYSale5"), Field<&M::DailyGoldSale>("DailyGoldSale"),
        Field<&M::DailySilverSale>("DailySilverSale"), Field<&M::DailyStoneSale>("DailyStoneSale"),
        Field<&M::WeeklyLegSale>("WeeklyLegSale"), Field<&M::WeeklyEpicSale>("WeeklyEpicSale"),
        Field<&M::WeeklyGoldSale>("WeeklyGoldSale"), Field<&M::WeeklySilverSale>("WeeklySilverSale"),
        Field<&M::WeeklyStoneSale>("WeeklyStoneSale"), Field<&M::WeeklyPrev>("WeeklyPrev"),
        Field<&M::WeeklyPlatinaSale>("WeeklyPlatinaSale"),
        Field<&M::MonthlyYellowPlayerSale>("MonthlyYellowPlayerSale"),
        Field<&M::MonthlyFiorSale>("MonthlyFiorSale"), Field<&M::MonthlyPlatinaSale>("MonthlyPlatinaSale"),
        Field<&M::MonthlyPlatinaLevelSale>("MonthlyPlatinaLevelSale"),
        Field<&M::MonthlyGoldSale>("MonthlyGoldSale"), Field<&M::MonthlySilverSale>("MonthlySilverSale"),
        Field<&M::MonthlyStoneSale>("MonthlyStoneSale"), Field<&M::DailyReset>("DailyReset"),
        Field<&M::WeeklyReset>("WeeklyReset"), Field<&M::MonthlyReset>("MonthlyReset"));
  }
};

}  // namespace BrelloqDraskel::Data::DataModels

namespace BrelloqDraskel::Data::InfoModels {

// When a player was last voted for.
struct PlayerPopularityInfo {
  engine::Guid Id;
  // Only one date is held, so storing a newer vote overwrites the previous one.
  engine::DateTime VotingDate;

  static constexpr auto JsonFields() {
    using namespace data::json;
    using M = PlayerPopularityInfo;
    return Fields(Field<&M::Id>("Id"), Field<&M::VotingDate>("VotingDate"));
  }
};

// One vote for or against a player.
struct VoteForPlayerInfo {
  engine::Guid Id;
  // VoterId and UserId have the same type, so swapping them compiles without complaint.
  engine::Guid VoterId;
  engine::Guid UserId;
  // Starts as false, so this flag alone cannot tell a vote against from a record that was never
  // filled in.
  bool Approve = false;

  static constexpr auto JsonFields() {
    using namespace data::json;
    using M = VoteForPlayerInfo;
    return Fields(Field<&M::Id>("Id"), Field<&M::VoterId>("VoterId"), Field<&M::UserId>("UserId"),
                  Field<&M::Approve>("Approve"));
  }
};

}  // namespace BrelloqDraskel::Data::InfoModels

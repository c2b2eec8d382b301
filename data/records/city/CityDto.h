/*
 * Holds a club's city as one record, CityDto, made of lists of smaller records plus balances,
 * prices and timers. Current state and reference tables travel side by side: a BuildingDto says
 * which type stands at which level, and the BuildingInfo row with the same type and level gives
 * its price, income and requirements. Slots work alike, with one struct serving both roles. Each
 * struct lists its own JSON keys, so nested records are described by their own JsonFields and the
 * outer list only names them.
 */
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "data/enums/NetworkEnums.h"
#include "data/json/Fields.h"
#include "data/records/PlayerDto.h"
#include "data/records/RecordSupport.h"
#include "data/records/SmallNetworkRecords.h"
#include "engine/types/DateTime.h"

namespace Network::Data::DataModels {

// One building of the city.
struct BuildingDto {
  // Together with Level this is the key for finding the building's row in BuildingsMeta; neither
  // is enough alone.
  Network::Data::Enums::BuildingType Type{};
  int Level = 0;
  // Income produced and not yet collected; only the server changes it.
  int IncomeAccumulator = 0;
  // The building's own hourly rate and cap, for a level row that has none.
  std::optional<int> ExternalMetaPassiveIncome;
  // Counts only where the level row has no cap. A row whose PassiveIncomeMaximum is 0 does have
  // one, so test for presence and not for zero.
  std::optional<int> ExternalMetaPassiveIncomeMaximum;

  static constexpr auto JsonFields() {
    using namespace data::json;
    using T = BuildingDto;
    // The External keys are spelled in full and differ from the PassiveIncome keys of
    // BuildingInfo, so the two sources of a rate stay distinct in JSON.
    return Fields(Field<&T::Type>("Type"), Field<&T::Level>("Level"),
                  Field<&T::IncomeAccumulator>("IncomeAccumulator"),
                  Field<&T::ExternalMetaPassiveIncome>("ExternalMetaPassiveIncome"),
                  Field<&T::ExternalMetaPassiveIncomeMaximum>("ExternalMetaPassiveIncomeMaximum"));
  }
};

// One row of the building level table: one building type at one level.
struct BuildingInfo {
  // Several rows share a type and differ in level, so a search by type alone would stop at
  // whichever level comes first.
  Network::Data::Enums::BuildingType Type{};
  int Level = 0;
  int Price = 0;
  // Empty means the row gives no rate, and the building's own ExternalMetaPassiveIncome applies
  // instead. For example, with an empty value here and 50 there the rate is 50, but with 0 here it
  // is 0.
  std::optional<int> PassiveIncome;
  std::optional<int> PassiveIncomeMaximum;
  std::optional<int> MaxSlotLevel;
  // Empty is a different state from a required level of 0, as with the power requirement below.
  std::optional<int> RequireArenaLevel;
  std::optional<int> RequireTeamFootballPower;

  static constexpr auto JsonFields() {
    using namespace data::json;
    using T = BuildingInfo;
    return Fields(Field<&T::Type>("Type"), Field<&T::Level>("Level"), Field<&T::Price>("Price"),
                  Field<&T::PassiveIncome>("PassiveIncome"),
                  Field<&T::PassiveIncomeMaximum>("PassiveIncomeMaximum"),
                  Field<&T::MaxSlotLevel>("MaxSlotLevel"), Field<&T::RequireArenaLevel>("RequireArenaLevel"),
                  Field<&T::RequireTeamFootballPower>("RequireTeamFootballPower"));
  }
};

// A headquarter slot, or a row of the slot level table.
struct CitySlotDto {
  int Id = 0;
  int Level = 0;
  int Price = 0;
  // A double, so the bonus can have a fraction while level and price are whole numbers.
  double Bonus = 0;

  static constexpr auto JsonFields() {
    using namespace data::json;
    using T = CitySlotDto;
    return Fields(Field<&T::Id>("Id"), Field<&T::Level>("Level"), Field<&T::Price>("Price"),
                  Field<&T::Bonus>("Bonus"));
  }
};

// An offer of the city olymp shop.
struct CityOffer {
  // Starts at 0 like the other numbers, so a default offer can't be told from one sent with zeros.
  int Id = 0;
  int Limit = 0;
  int Price = 0;
  int TokensAmount = 0;

  static constexpr auto JsonFields() {
    using namespace data::json;
    using T = CityOffer;
    return Fields(Field<&T::Id>("Id"), Field<&T::Limit>("Limit"), Field<&T::Price>("Price"),
                  Field<&T::TokensAmount>("TokensAmount"));
  }
};

// A rung of the city olymp ladder.
struct CityOlympBot {
  int Id = 0;
  int FootballPower = 0;
  int Reward = 0;

  static constexpr auto JsonFields() {
    using namespace data::json;
    using T = CityOlympBot;
    return Fields(Field<&T::Id>("Id"), Field<&T::FootballPower>("FootballPower"),
                  Field<&T::Reward>("Reward"));
  }
};

// The whole city. The level tables, the excellence catalogue, the olymp token
// price and the shop offers are sent only when the request asked for them.
struct CityDto {
  Network::Data::SharedList<BuildingDto> Buildings;
  Network::Data::SharedList<BuildingInfo> BuildingsMeta;
  // The entries are bare flags without an id, so only their position tells them apart; sorting or
  // filtering the list would lose the meaning.
  Network::Data::SharedList<bool> CityEchelonsOpen;
  Network::Data::SharedList<CitySlotDto> Slots;
  // Has the same element type as Slots, so mixing up the two lists compiles. This one holds the
  // level table, Slots the club's own slots.
  Network::Data::SharedList<CitySlotDto> SlotsMeta;
  int CityCurrency = 0;
  int CityFans = 0;
  int CityTokens = 0;
  int OlympTokens = 0;
  int OlympCurrency = 0;
  Network::Data::SharedList<int> OlympLastBot;
  Network::Data::SharedList<CityOlympBot> CityOlympBots;
  int MaxBot = 0;
  // Separate from TokenTimer below: each is an optional time of its own, and either can be empty
  // while the other is set.
  std::optional<engine::DateTime> OlympNextTokenTime;
  int MaxFootballPower = 0;
  std::optional<engine::DateTime> TokenTimer;
  std::optional<engine::DateTime> RivalsNextDay;
  // The voucher waiting in the bank; null when there is none.
  std::shared_ptr<VoucherDto> Voucher;
  // Stored apart from Voucher, so a null Voucher doesn't by itself mean that this is 0. Copies of
  // a CityDto share the Voucher object but have their own count.
  int VouchersCount = 0;
  int PackPrice = 0;
  int PackCur = 0;
  int PackFans = 0;
  int PriceUnsetCentral = 0;
  int PriceUnsetSatellite = 0;
  Network::Data::SharedList<JQW::Application::Managers::DTOs::PlayerDto> ExcellencePlayers;
  int OlympTokenPrice = 0;
  // Counts carry no offer Id, so nothing in an entry ties it to an offer. Keep the order as
  // received.
  Network::Data::SharedList<int> ShopLimitsBuyCount;
  Network::Data::SharedList<CityOffer> Offers;
  std::optional<engine::DateTime> OffersResetAt;
  int ResetLimitsPrice = 0;

  static constexpr auto JsonFields() {
    using namespace data::json;
    using T = CityDto;
    // The optional parts of the answer are listed too, so one field list serves both a full and a
    // reduced city. Code that reads the tables or offers must allow for their absence.
    return Fields(Field<&T::Buildings>("Buildings"), Field<&T::BuildingsMeta>("BuildingsMeta"),
                  Field<&T::CityEchelonsOpen>("CityEchelonsOpen"), Field<&T::Slots>("Slots"),
                  Field<&T::SlotsMeta>("SlotsMeta"), Field<&T::CityCurrency>("CityCurrency"),
                  Field<&T::CityFans>("CityFans"), Field<&T::CityTokens>("CityTokens"),
                  Field<&T::OlympTokens>("OlympTokens"), Field<&T::OlympCurrency>("OlympCurrency"),
                  Field<&T::OlympLastBot>("OlympLastBot"), Field<&T::CityOlympBots>("CityOlympBots"),
                  Field<&T::MaxBot>("MaxBot"), Field<&T::OlympNextTokenTime>("OlympNextTokenTime"),
                  Field<&T::MaxFootballPower>("MaxFootballPower"), Field<&T::TokenTimer>("TokenTimer"),
                  Field<&T::RivalsNextDay>("RivalsNextDay"), Field<&T::Voucher>("Voucher"),
                  Field<&T::VouchersCount>("VouchersCount"), Field<&T::PackPrice>("PackPrice"),
                  Field<&T::PackCur>("PackCur"), Field<&T::PackFans>("PackFans"),
                  Field<&T::PriceUnsetCentral>("PriceUnsetCentral"),
                  Field<&T::PriceUnsetSatellite>("PriceUnsetSatellite"),
                  Field<&T::ExcellencePlayers>("ExcellencePlayers"),
                  Field<&T::OlympTokenPrice>("OlympTokenPrice"),
                  Field<&T::ShopLimitsBuyCount>("ShopLimitsBuyCount"), Field<&T::Offers>("Offers"),
                  Field<&T::OffersResetAt>("OffersResetAt"), Field<&T::ResetLimitsPrice>("ResetLimitsPrice"));
  }
};

}  // namespace Network::Data::DataModels

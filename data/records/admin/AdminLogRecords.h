/*
 * Describes the entries of three per-user logs and the requests that pick a period of them, as
 * plain data with a JSON field list in each struct. An enum here comes with a constexpr table of
 * value and name pairs and an EnumNames overload that hands out that table, so generic code can
 * get from an enum type to its names without knowing the table. A struct's JsonFields pairs JSON
 * keys with member pointers, so the fields can be walked without code written for that struct.
 * Adding a value or a member therefore takes two edits: the declaration, and its row in the table
 * or field list.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "data/enums/DomainEnums.h"
#include "data/json/EnumTable.h"
#include "data/json/Fields.h"
#include "data/records/party/PartyEnums.h"
#include "engine/types/DateTime.h"
#include "engine/types/Guid.h"

// The records of the administration's user logs: balance changes, player-card
// operations and sign-ins of one user.
namespace Network::Admin {

// Numbering starts at 1, so a value-initialised CurrencyOperationType is 0 and equals none of the
// three names. The fixed 32-bit underlying type lets a variable hold a number outside the list, so
// a switch on it needs a default path.
enum class CurrencyOperationType : std::int32_t { Income = 1, Outcome = 2, Set = 3 };
// Inline constexpr gives the array one definition shared by all sources that include the header.
// The texts are literals of their own, not derived from the enumerators, so renaming an enumerator
// leaves its text unchanged.
inline constexpr data::json::EnumEntry<CurrencyOperationType> kCurrencyOperationTypeNames[] = {
    {CurrencyOperationType::Income, "Income"},
    {CurrencyOperationType::Outcome, "Outcome"},
    {CurrencyOperationType::Set, "Set"}};
// The parameter is unnamed because its value is never read: it only selects the overload by type,
// so EnumNames(CurrencyOperationType{}) gives the same table as a call with Set. The span borrows
// the table, which has static storage, so it may be kept after the call.
constexpr std::span<const data::json::EnumEntry<CurrencyOperationType>> EnumNames(CurrencyOperationType) {
  return kCurrencyOperationTypeNames;
}

// Leaves 0 unnamed too, so an origin that was never filled in doesn't pass for User.
enum class CurrencyOperationOrigin : std::int32_t { User = 1, Admin = 2 };
inline constexpr data::json::EnumEntry<CurrencyOperationOrigin> kCurrencyOperationOriginNames[] = {
    {CurrencyOperationOrigin::User, "User"}, {CurrencyOperationOrigin::Admin, "Admin"}};
// Scoped enums don't convert to one another, so this overload can't be picked by mistake for a
// CurrencyOperationType argument.
constexpr std::span<const data::json::EnumEntry<CurrencyOperationOrigin>> EnumNames(CurrencyOperationOrigin) {
  return kCurrencyOperationOriginNames;
}

// What a balance change was for. CityIncome and CityVoucherExchange share
// 405; the first declared name is the one shown.
enum class SpendSubjectType : std::int32_t {
  // The numbers are written out, so inserting a line doesn't shift those after it. They run in
  // blocks with gaps, such as 19 followed by 99, and so can't index the name table: BluePack,
  // value 1, sits at index 0, and AdminCompensation, value 99, at index 19.
  BluePack = 1,
  RedPack = 2,
  RestoreEnergy = 3,
  RefreshEvent = 4,
  FinishEvent = 5,
  RatingMatchTokenBuy = 6,
  RatingMatchRefreshEnemyList = 7,
  StudyPlatinum = 8,
  OlympTokenBuy = 9,
  CreateLeague = 10,
  SellConsumables = 11,
  Market = 12,
  UpgradeCard = 13,
  UpgradeEquipment = 14,
  MeltToPlatinum = 15,
  StudyPlatinumStaff = 16,
  Rush = 17,
  CallsTokenBuy = 18,
  OlympBot = 19,
  AdminCompensation = 99,
  Init = 200,
  TakeReward = 201,
  UpgradeSkill = 202,
  DailyPack = 300,
  PlaySeasonMatch = 301,
  SeasonPack = 302,
  SeasonBot = 303,
  Cinema = 304,
  CityBuildingUpgrade = 401,
  CityOpenPack = 402,
  CityMatch = 403,
  CityFreeToken = 404,
  CityIncome = 405,
  // An alias, not a distinct value: comparing it with CityIncome gives true, so a stored 405
  // doesn't tell which of the two was meant. A switch with a case for both doesn't compile,
  // because the labels are duplicates.
  CityVoucherExchange = 405,
  CityUpgradeSlot = 406,
  CityTokensPurchased = 407,
  CitySlotUnsetSatellite = 408,
  CitySlotUnsetCentral = 409,
  CityTutorial = 410,
  CityGetExcellence = 411,
  CityOlympMatch = 412,
  CityOlympTokenBuy = 413,
  CityBuyTokenForOlymp = 414,
  CityResetLimits = 415,
  CityCurrencyBoostPurchased = 416,
  Season3X3BuyToken = 500,
  Season3X3AddCityTokens = 501,
  RestoreEnergyByLot = 600,
  RestoreEnergyLotLimits = 601,
  Party = 700,
  CaptainFace = 701,
  CaptainResetPoints = 702,
  InstantFinishEvent = 800,
  AllEvents = 801,
  CareerTokenBuy = 900,
  SkillsTreeReset = 901,
  Fuss = 1000,
};
// Row order matters for 405: CityIncome stands before CityVoucherExchange, so a front-to-back
// search by value stops at CityIncome, while a search by name can find either text and yields 405.
// A forgotten row isn't a compile error; the value merely has no name in the table.
inline constexpr data::json::EnumEntry<SpendSubjectType> kSpendSubjectTypeNames[] = {
    {SpendSubjectType::BluePack, "BluePack"},
    {SpendSubjectType::RedPack, "RedPack"},
    {SpendSubjectType::RestoreEnergy, "RestoreEnergy"},
    {SpendSubjectType::RefreshEvent, "RefreshEvent"},
    {SpendSubjectType::FinishEvent, "FinishEvent"},
    {SpendSubjectType::RatingMatchTokenBuy, "RatingMatchTokenBuy"},
    {SpendSubjectType::RatingMatchRefreshEnemyList, "RatingMatchRefreshEnemyList"},
    {SpendSubjectType::StudyPlatinum, "StudyPlatinum"},
    {SpendSubjectType::OlympTokenBuy, "OlympTokenBuy"},
    {SpendSubjectType::CreateLeague, "CreateLeague"},
    {SpendSubjectType::SellConsumables, "SellConsumables"},
    {SpendSubjectType::Market, "Market"},
    {SpendSubjectType::UpgradeCard, "UpgradeCard"},
    {SpendSubjectType::UpgradeEquipment, "UpgradeEquipment"},
    {SpendSubjectType::MeltToPlatinum, "MeltToPlatinum"},
    {SpendSubjectType::StudyPlatinumStaff, "StudyPlatinumStaff"},
    {SpendSubjectType::Rush, "Rush"},
    {SpendSubjectType::CallsTokenBuy, "CallsTokenBuy"},
    {SpendSubjectType::OlympBot, "OlympBot"},
    {SpendSubjectType::AdminCompensation, "AdminCompensation"},
    {SpendSubjectType::Init, "Init"},
    {SpendSubjectType::TakeReward, "TakeReward"},
    {SpendSubjectType::UpgradeSkill, "UpgradeSkill"},
    {SpendSubjectType::DailyPack, "DailyPack"},
    {SpendSubjectType::PlaySeasonMatch, "PlaySeasonMatch"},
    {SpendSubjectType::SeasonPack, "SeasonPack"},
    {SpendSubjectType::SeasonBot, "SeasonBot"},
    {SpendSubjectType::Cinema, "Cinema"},
    {SpendSubjectType::CityBuildingUpgrade, "CityBuildingUpgrade"},
    {SpendSubjectType::CityOpenPack, "CityOpenPack"},
    {SpendSubjectType::CityMatch, "CityMatch"},
    {SpendSubjectType::CityFreeToken, "CityFreeToken"},
    {SpendSubjectType::CityIncome, "CityIncome"},
    {SpendSubjectType::CityVoucherExchange, "CityVoucherExchange"},
    {SpendSubjectType::CityUpgradeSlot, "CityUpgradeSlot"},
    {SpendSubjectType::CityTokensPurchased, "CityTokensPurchased"},
    {SpendSubjectType::CitySlotUnsetSatellite, "CitySlotUnsetSatellite"},
    {SpendSubjectType::CitySlotUnsetCentral, "CitySlotUnsetCentral"},
    {SpendSubjectType::CityTutorial, "CityTutorial"},
    {SpendSubjectType::CityGetExcellence, "CityGetExcellence"},
    {SpendSubjectType::CityOlympMatch, "CityOlympMatch"},
    {SpendSubjectType::CityOlympTokenBuy, "CityOlympTokenBuy"},
    {SpendSubjectType::CityBuyTokenForOlymp, "CityBuyTokenForOlymp"},
    {SpendSubjectType::CityResetLimits, "CityResetLimits"},
    {SpendSubjectType::CityCurrencyBoostPurchased, "CityCurrencyBoostPurchased"},
    {SpendSubjectType::Season3X3BuyToken, "Season3X3BuyToken"},
    {SpendSubjectType::Season3X3AddCityTokens, "Season3X3AddCityTokens"},
    {SpendSubjectType::RestoreEnergyByLot, "RestoreEnergyByLot"},
    {SpendSubjectType::RestoreEnergyLotLimits, "RestoreEnergyLotLimits"},
    {SpendSubjectType::Party, "Party"},
    {SpendSubjectType::CaptainFace, "CaptainFace"},
    {SpendSubjectType::CaptainResetPoints, "CaptainResetPoints"},
    {SpendSubjectType::InstantFinishEvent, "InstantFinishEvent"},
    {SpendSubjectType::AllEvents, "AllEvents"},
    {SpendSubjectType::CareerTokenBuy, "CareerTokenBuy"},
    {SpendSubjectType::SkillsTreeReset, "SkillsTreeReset"},
    {SpendSubjectType::Fuss, "Fuss"}};
// The span takes its length from the array, so a new row needs no count changed here.
constexpr std::span<const data::json::EnumEntry<SpendSubjectType>> EnumNames(SpendSubjectType) {
  return kSpendSubjectTypeNames;
}

enum class AdminPersonUserOperationType : std::int32_t {
  Add = 1,
  Sell = 2,
  SpendForStudy = 3,
  Melted = 4,
  SpendForExcellence = 5,
  IamStudent = 6,
  IamStudentBatch = 7,
  // Numbering jumps from 7 to 10. A range check from Add to ByBranchesReset would let the unnamed
  // 8 and 9 through, so test a raw number against the table instead.
  SpendForExcellenceBranch = 10,
  IamExcellenceStudent = 11,
  ByBranchesReset = 12,
};
// Ten rows cover values up to 12, so a row has to be found by its value and not by position:
// SpendForExcellenceBranch is 10 but sits at index 7.
inline constexpr data::json::EnumEntry<AdminPersonUserOperationType> kAdminPersonUserOperationTypeNames[] = {
    {AdminPersonUserOperationType::Add, "Add"},
    {AdminPersonUserOperationType::Sell, "Sell"},
    {AdminPersonUserOperationType::SpendForStudy, "SpendForStudy"},
    {AdminPersonUserOperationType::Melted, "Melted"},
    {AdminPersonUserOperationType::SpendForExcellence, "SpendForExcellence"},
    {AdminPersonUserOperationType::IamStudent, "IamStudent"},
    {AdminPersonUserOperationType::IamStudentBatch, "IamStudentBatch"},
    {AdminPersonUserOperationType::SpendForExcellenceBranch, "SpendForExcellenceBranch"},
    {AdminPersonUserOperationType::IamExcellenceStudent, "IamExcellenceStudent"},
    {AdminPersonUserOperationType::ByBranchesReset, "ByBranchesReset"}};
constexpr std::span<const data::json::EnumEntry<AdminPersonUserOperationType>> EnumNames(
    AdminPersonUserOperationType) {
  return kAdminPersonUserOperationTypeNames;
}

// Where a player card came from. PartyRush and ExcellenceTree share 12; the
// first declared name is the one shown.
enum class AdminPersonCardOrigin : std::int32_t {
  // Several names also occur in SpendSubjectType with other numbers: Market is 5 here and 12
  // there, Rush is 7 here and 17 there. Casting a number from one enum to the other would give a
  // wrong meaning.
  BluePack = 1,
  RedPack = 2,
  DailyPack = 3,
  ByAdmin = 4,
  Market = 5,
  Olymp = 6,
  Rush = 7,
  Season = 8,
  SeasonPack = 9,
  GetExcellence = 10,
  Reward = 11,
  PartyRush = 12,
  // Comparing an origin with this name or with PartyRush gives the same answer, so 12 alone
  // doesn't say which source the card had.
  ExcellenceTree = 12,
};
// Thirteen rows stand for twelve distinct values. With both rows for 12 present either text can be
// turned into a value, but going back by the first match gives PartyRush.
inline constexpr data::json::EnumEntry<AdminPersonCardOrigin> kAdminPersonCardOriginNames[] = {
    {AdminPersonCardOrigin::BluePack, "BluePack"},
    {AdminPersonCardOrigin::RedPack, "RedPack"},
    {AdminPersonCardOrigin::DailyPack, "DailyPack"},
    {AdminPersonCardOrigin::ByAdmin, "ByAdmin"},
    {AdminPersonCardOrigin::Market, "Market"},
    {AdminPersonCardOrigin::Olymp, "Olymp"},
    {AdminPersonCardOrigin::Rush, "Rush"},
    {AdminPersonCardOrigin::Season, "Season"},
    {AdminPersonCardOrigin::SeasonPack, "SeasonPack"},
    {AdminPersonCardOrigin::GetExcellence, "GetExcellence"},
    {AdminPersonCardOrigin::Reward, "Reward"},
    {AdminPersonCardOrigin::PartyRush, "PartyRush"},
    {AdminPersonCardOrigin::ExcellenceTree, "ExcellenceTree"}};
constexpr std::span<const data::json::EnumEntry<AdminPersonCardOrigin>> EnumNames(AdminPersonCardOrigin) {
  return kAdminPersonCardOriginNames;
}

// One change of one balance of a user.
struct AdminCurrencyOperationDto {
  // Has no empty state, unlike UserId, so an unfilled record holds 0 here.
  std::int32_t Id = 0;
  std::optional<engine::Guid> UserId;
  // UTC.
  std::optional<engine::DateTime> OperationDate;
  // Empty and 0 are different states: no quantity given, against a quantity of zero. Test for
  // presence first, since dereferencing an empty optional is undefined behaviour.
  std::optional<double> Quantity;
  // The balance after the operation.
  std::optional<double> ActualValue;
  // The member takes the name of its type, so the plain word CurrencyType inside this struct means
  // the member. The type is therefore written with its full namespace.
  Network::Data::DataModels::Party::CurrencyType CurrencyType{};
  CurrencyOperationType OperationType{};
  CurrencyOperationOrigin OperationOrigin{};
  // Absence is expressed by the empty optional, as the enum has no 0 entry that could stand for no
  // subject.
  std::optional<SpendSubjectType> Subject;

  static constexpr auto JsonFields() {
    using namespace data::json;
    using T = AdminCurrencyOperationDto;
    // Renaming a member breaks the build here, while a changed key string compiles and alters the
    // JSON. A member left out of the list compiles as well, but code that walks the list won't see
    // it.
    return Fields(Field<&T::Id>("Id"), Field<&T::UserId>("UserId"), Field<&T::OperationDate>("OperationDate"),
                  Field<&T::Quantity>("Quantity"), Field<&T::ActualValue>("ActualValue"),
                  Field<&T::CurrencyType>("CurrencyType"), Field<&T::OperationType>("OperationType"),
                  Field<&T::OperationOrigin>("OperationOrigin"), Field<&T::Subject>("Subject"));
  }
};

// One operation on one player card of a user.
struct AdminPersonOperationDto {
  std::int32_t Id = 0;
  // The braces set the value to 0, so a fresh record never carries an indeterminate role.
  JQW::Domain::Models::Enums::Role Role{};
  std::optional<engine::Guid> PersonId;
  std::optional<engine::Guid> UserId;
  // UTC.
  std::optional<engine::DateTime> OperationDate;
  JQW::Domain::Models::Enums::Rarity Rarity{};
  // The study level reached, for study operations.
  std::optional<std::int32_t> StudyProp;
  AdminPersonUserOperationType OperationType{};
  // The only enum member of this record that can be absent; check it before looking up a name.
  std::optional<AdminPersonCardOrigin> PersonCardOrigin;

  static constexpr auto JsonFields() {
    using namespace data::json;
    using T = AdminPersonOperationDto;
    // PersonId and UserId have the same type, so swapping their member pointers would compile.
    // Keep each key beside the member of the same name.
    return Fields(Field<&T::Id>("Id"), Field<&T::Role>("Role"), Field<&T::PersonId>("PersonId"),
                  Field<&T::UserId>("UserId"), Field<&T::OperationDate>("OperationDate"),
                  Field<&T::Rarity>("Rarity"), Field<&T::StudyProp>("StudyProp"),
                  Field<&T::OperationType>("OperationType"), Field<&T::PersonCardOrigin>("PersonCardOrigin"));
  }
};

// How a sign-in was made.
enum class AuthLogType : std::int32_t { Device = 0, Password = 1, External = 2, CreateMeta = 3 };
// Here 0 is a real entry, unlike in the enums above. Values run from 0 to 3 in row order, so index
// and value happen to agree; reordering the rows would end that.
inline constexpr data::json::EnumEntry<AuthLogType> kAuthLogTypeNames[] = {{AuthLogType::Device, "Device"},
                                                                           {AuthLogType::Password, "Password"},
                                                                           {AuthLogType::External, "External"},
                                                                           {AuthLogType::CreateMeta, "CreateMeta"}};
constexpr std::span<const data::json::EnumEntry<AuthLogType>> EnumNames(AuthLogType) { return kAuthLogTypeNames; }

// One sign-in of a user.
struct AuthLogItem {
  using Type = AuthLogType;

  // UTC.
  engine::DateTime Time;
  // Starts as Device, since that is 0, so an entry whose type was never set looks like a device
  // sign-in.
  Type LoginType{};
  // A plain string has no null state: a missing text and an empty one look the same in the record.
  std::string DeviceOS;
  std::string DeviceName;
  std::string Ip;
  std::string Param;

  static constexpr auto JsonFields() {
    using namespace data::json;
    using T = AuthLogItem;
    return Fields(Field<&T::Time>("Time"), Field<&T::LoginType>("LoginType"), Field<&T::DeviceOS>("DeviceOS"),
                  Field<&T::DeviceName>("DeviceName"), Field<&T::Ip>("Ip"), Field<&T::Param>("Param"));
  }
};

// A period of market or balance records (UTC).
struct AdminMarketTransactionsRequest {
  // Neither end is optional, so an open-ended period can't be expressed by leaving one out.
  // Nothing here compares the two dates; putting them in order is up to the caller.
  engine::DateTime StartDate;
  engine::DateTime EndDate;

  static constexpr auto JsonFields() {
    using namespace data::json;
    using T = AdminMarketTransactionsRequest;
    return Fields(Field<&T::StartDate>("StartDate"), Field<&T::EndDate>("EndDate"));
  }
};

// The period request of a user's currency log.
struct AdminUserMarketTransactionsRequest : AdminMarketTransactionsRequest {
  engine::Guid UserId;

  // Hides the base function of the same name and isn't virtual, so the static type decides which
  // list is used. Handled as its base type, this request would lose UserId.
  static constexpr auto JsonFields() {
    using namespace data::json;
    using T = AdminUserMarketTransactionsRequest;
    // The base name in front of the call is required: a plain JsonFields() would mean this
    // function itself, whose return type isn't deduced yet, and wouldn't compile.
    return Join(AdminMarketTransactionsRequest::JsonFields(), Fields(Field<&T::UserId>("UserId")));
  }
};

}  // namespace Network::Admin

/*
 * Turns the numeric codes of result records into typed values and pairs them with text names. The
 * type of the argument to EnumNames selects the table, and the argument's value plays no part.
 * OlympBotRewardType and RushRewardType go through HOCKEY_FLAG_SET; the other enums hold one plain
 * number at a time. A code has meaning only together with its enum: Gold is 2 in MarketItemGroup,
 * 7 in MarketItemType, 1024 in OlympBotRewardType and 4 in the season and rush enums. Converting
 * between these enums therefore has to go by enumerator, not by number.
 */
#pragma once

#include <cstdint>
#include <span>

#include "data/enums/EnumFlags.h"
#include "data/json/EnumTable.h"

// Kinds and states carried by the result records: packs, weekly cups, tours,
// shop offers, bot and ladder rewards and tutorial steps. OlympBotRewardType
// mixes bits with plain numbers from 150001 on.
namespace Network::Data::ResultModels::Dtos {

// Plain modes, compared whole. The number 2 has no enumerator, so the values cannot serve as a
// dense index, and 3 is a mode of its own rather than AlreadyInParty plus something else.
enum class PartyModes : std::int32_t {
  // Zero is a real mode here, so a value-initialised PartyModes reads as CanInvite and cannot be
  // told from one that was set on purpose.
  CanInvite = 0,
  AlreadyInParty = 1,
  CanExclude = 3,
};
inline constexpr data::json::EnumEntry<PartyModes> kPartyModesNames[] = {
    {PartyModes::CanInvite, "CanInvite"},
    {PartyModes::AlreadyInParty, "AlreadyInParty"},
    {PartyModes::CanExclude, "CanExclude"}};
constexpr std::span<const data::json::EnumEntry<PartyModes>> EnumNames(PartyModes) {
  return kPartyModesNames;
}

// Identifiers, not bits: 1 and 2 combined would give 3, which is Red. Numbering starts at 1, so a
// zero value matches no row of the table.
enum class PackTypeId : std::int32_t {
  Blue = 1,
  Daily = 2,
  Red = 3,
  Pack4 = 4,
  Season = 5,
};
inline constexpr data::json::EnumEntry<PackTypeId> kPackTypeIdNames[] = {{PackTypeId::Blue, "Blue"},
                                                                         {PackTypeId::Daily, "Daily"},
                                                                         {PackTypeId::Red, "Red"},
                                                                         {PackTypeId::Pack4, "Pack4"},
                                                                         {PackTypeId::Season, "Season"}};
constexpr std::span<const data::json::EnumEntry<PackTypeId>> EnumNames(PackTypeId) {
  return kPackTypeIdNames;
}

// The states are numbered from 1 without gaps, and zero is not a state. A value-initialised field
// therefore differs from every named state, unlike TourState below.
enum class RegularCupState : std::int32_t {
  WaitRegistration = 1,
  Registration = 2,
  CupsRunning = 3,
  Finished = 4,
};
inline constexpr data::json::EnumEntry<RegularCupState> kRegularCupStateNames[] = {
    {RegularCupState::WaitRegistration, "WaitRegistration"},
    {RegularCupState::Registration, "Registration"},
    {RegularCupState::CupsRunning, "CupsRunning"},
    {RegularCupState::Finished, "Finished"}};
constexpr std::span<const data::json::EnumEntry<RegularCupState>> EnumNames(RegularCupState) {
  return kRegularCupStateNames;
}

// The digit in each name is one more than its number: State1 is 0 and State3 is 2. A
// value-initialised TourState equals State1.
enum class TourState : std::int32_t {
  State1 = 0,
  State2 = 1,
  State3 = 2,
};
inline constexpr data::json::EnumEntry<TourState> kTourStateNames[] = {
    {TourState::State1, "State1"}, {TourState::State2, "State2"}, {TourState::State3, "State3"}};
constexpr std::span<const data::json::EnumEntry<TourState>> EnumNames(TourState) { return kTourStateNames; }

// Has no enumerators, yet the fixed underlying type lets it hold any 32-bit number, so a code
// keeps its value when cast in and back out.
enum class MarketPromotionType : std::int32_t {};
// An empty span stands in for a table, because C++ does not allow an array of zero length. Callers
// can treat this type like the others but will find no name for any value.
constexpr std::span<const data::json::EnumEntry<MarketPromotionType>> EnumNames(MarketPromotionType) {
  return {};
}

// A coarser numbering than MarketItemType, and the two do not line up. Card is 6 here but 4 there,
// so casting group Card straight to an item type would yield Equipment.
enum class MarketItemGroup : std::int32_t {
  Money = 1,
  Gold = 2,
  Pack = 3,
  Contract = 4,
  Equipment = 5,
  Card = 6,
  LeagueCurrency = 7,
  VariousInGame = 8,
};
inline constexpr data::json::EnumEntry<MarketItemGroup> kMarketItemGroupNames[] = {
    {MarketItemGroup::Money, "Money"},
    {MarketItemGroup::Gold, "Gold"},
    {MarketItemGroup::Pack, "Pack"},
    {MarketItemGroup::Contract, "Contract"},
    {MarketItemGroup::Equipment, "Equipment"},
    {MarketItemGroup::Card, "Card"},
    {MarketItemGroup::LeagueCurrency, "LeagueCurrency"},
    {MarketItemGroup::VariousInGame, "VariousInGame"}};
constexpr std::span<const data::json::EnumEntry<MarketItemGroup>> EnumNames(MarketItemGroup) {
  return kMarketItemGroupNames;
}

// One plain number per item kind, with no bit meaning: PlayerBlueOrYellow is 13 in its own right,
// not a blend of PlayerBlueOnly (9) and PlayerYellowOnly (11). The numbers run unbroken from 0 to
// 34, then jump to 40, 41, 50, 1023 and 1024.
enum class MarketItemType : std::int32_t {
  // As zero, this is what a value-initialised item type holds, and it has a name in the table like
  // any other kind.
  Default = 0,
  PlayerRandom = 1,
  TrainerRandom = 2,
  PresidentRandom = 3,
  Card = 4,
  Contract = 5,
  Equipment = 6,
  Gold = 7,
  Money = 8,
  PlayerBlueOnly = 9,
  SeasonPlayerRandom = 10,
  PlayerYellowOnly = 11,
  PlayerVioletOnly = 12,
  PlayerBlueOrYellow = 13,
  PlayerYellowOrViolet = 14,
  PlayerPlatinumOnly = 15,
  LeagueCurrency = 16,
  PlayerGreenOnly = 17,
  PlatinumAndGold = 18,
  StaffRandom = 19,
  PlatinumByChoice = 20,
  RushStage2 = 21,
  RushStage3 = 22,
  BattleSingletonTokens = 23,
  CityTokens = 24,
  SeasonStage2 = 25,
  SeasonStage3 = 26,
  SeasonBoost = 27,
  PartyStage2 = 28,
  PartyStage3 = 29,
  PartyBoost = 30,
  PartyBoostExp = 31,
  CaptainExp = 32,
  CityVouchers = 33,
  PartyMaterial = 34,
  // Numbers stop being consecutive after 34. An array indexed directly by this enum would need
  // 1025 slots for 40 kinds, so a lookup by value suits it better.
  CareerUniTokens = 40,
  CareerCurrency = 41,
  FussPrem = 50,
  // Distinct from BattleSingletonTokens (23) and from BattleSoloTokens (1024); the three numbers
  // are unrelated codes and none contains another.
  BattleSingleton1kTokens = 1023,
  BattleSoloTokens = 1024,
};
// One row per enumerator, gaps left out, so a row's position matches its number only up to 34. The
// row at position 35 is CareerUniTokens, whose number is 40; find a row by its value, not by its
// index.
inline constexpr data::json::EnumEntry<MarketItemType> kMarketItemTypeNames[] = {
    {MarketItemType::Default, "Default"},
    {MarketItemType::PlayerRandom, "PlayerRandom"},
    {MarketItemType::TrainerRandom, "TrainerRandom"},
    {MarketItemType::PresidentRandom, "PresidentRandom"},
    {MarketItemType::Card, "Card"},
    {MarketItemType::Contract, "Contract"},
    {MarketItemType::Equipment, "Equipment"},
    {MarketItemType::Gold, "Gold"},
    {MarketItemType::Money, "Money"},
    {MarketItemType::PlayerBlueOnly, "PlayerBlueOnly"},
    {MarketItemType::SeasonPlayerRandom, "SeasonPlayerRandom"},
    {MarketItemType::PlayerYellowOnly, "PlayerYellowOnly"},
    {MarketItemType::PlayerVioletOnly, "PlayerVioletOnly"},
    {MarketItemType::PlayerBlueOrYellow, "PlayerBlueOrYellow"},
    {MarketItemType::PlayerYellowOrViolet, "PlayerYellowOrViolet"},
    {MarketItemType::PlayerPlatinumOnly, "PlayerPlatinumOnly"},
    {MarketItemType::LeagueCurrency, "LeagueCurrency"},
    {MarketItemType::PlayerGreenOnly, "PlayerGreenOnly"},
    {MarketItemType::PlatinumAndGold, "PlatinumAndGold"},
    {MarketItemType::StaffRandom, "StaffRandom"},
    {MarketItemType::PlatinumByChoice, "PlatinumByChoice"},
    {MarketItemType::RushStage2, "RushStage2"},
    {MarketItemType::RushStage3, "RushStage3"},
    {MarketItemType::BattleSingletonTokens, "BattleSingletonTokens"},
    {MarketItemType::CityTokens, "CityTokens"},
    {MarketItemType::SeasonStage2, "SeasonStage2"},
    {MarketItemType::SeasonStage3, "SeasonStage3"},
    {MarketItemType::SeasonBoost, "SeasonBoost"},
    {MarketItemType::PartyStage2, "PartyStage2"},
    {MarketItemType::PartyStage3, "PartyStage3"},
    {MarketItemType::PartyBoost, "PartyBoost"},
    {MarketItemType::PartyBoostExp, "PartyBoostExp"},
    {MarketItemType::CaptainExp, "CaptainExp"},
    {MarketItemType::CityVouchers, "CityVouchers"},
    {MarketItemType::PartyMaterial, "PartyMaterial"},
    {MarketItemType::CareerUniTokens, "CareerUniTokens"},
    {MarketItemType::CareerCurrency, "CareerCurrency"},
    {MarketItemType::FussPrem, "FussPrem"},
    {MarketItemType::BattleSingleton1kTokens, "BattleSingleton1kTokens"},
    {MarketItemType::BattleSoloTokens, "BattleSoloTokens"}};
constexpr std::span<const data::json::EnumEntry<MarketItemType>> EnumNames(MarketItemType) {
  return kMarketItemTypeNames;
}

// The powers of two begin at 2, so the number 1 has no name. Trainers and the doctor have the same
// numbers as in SeasonBotRewardType, 32 to 256, but Money, Gold, Equipment, Card and Contract do
// not.
enum class OlympBotRewardType : std::int32_t {
  Contract = 2,
  Equipment = 4,
  Card = 8,
  Player = 16,
  MainTrainer = 32,
  GoalkeeperTrainer = 64,
  SecondTrainer = 128,
  Doctor = 256,
  Money = 512,
  Gold = 1024,
  BluePack = 2048,
  RedPack = 4096,
  CityTokens = 8192,
  CityOlympCurrency = 16384,
  CityVouchers = 32768,
  PartyMaterial = 65536,
  Exp = 131072,
  SoloTokens = 262144,
  // From here to ExcTokenBranch5 the numbers rise by one, and they equal those of the same names
  // in SeasonBotRewardType. Branch n is 150002 + n, so branch 3 is 150005.
  ExcCurrency = 150001,
  ExcTokenUniversal = 150002,
  ExcTokenBranch1 = 150003,
  ExcTokenBranch2 = 150004,
  ExcTokenBranch3 = 150005,
  ExcTokenBranch4 = 150006,
  ExcTokenBranch5 = 150007,
};
// The rows follow declaration order, which is not numeric order: SoloTokens (262144) comes before
// ExcCurrency (150001). A binary search by number would therefore miss rows.
inline constexpr data::json::EnumEntry<OlympBotRewardType> kOlympBotRewardTypeNames[] = {
    {OlympBotRewardType::Contract, "Contract"},
    {OlympBotRewardType::Equipment, "Equipment"},
    {OlympBotRewardType::Card, "Card"},
    {OlympBotRewardType::Player, "Player"},
    {OlympBotRewardType::MainTrainer, "MainTrainer"},
    {OlympBotRewardType::GoalkeeperTrainer, "GoalkeeperTrainer"},
    {OlympBotRewardType::SecondTrainer, "SecondTrainer"},
    {OlympBotRewardType::Doctor, "Doctor"},
    {OlympBotRewardType::Money, "Money"},
    {OlympBotRewardType::Gold, "Gold"},
    {OlympBotRewardType::BluePack, "BluePack"},
    {OlympBotRewardType::RedPack, "RedPack"},
    {OlympBotRewardType::CityTokens, "CityTokens"},
    {OlympBotRewardType::CityOlympCurrency, "CityOlympCurrency"},
    {OlympBotRewardType::CityVouchers, "CityVouchers"},
    {OlympBotRewardType::PartyMaterial, "PartyMaterial"},
    {OlympBotRewardType::Exp, "Exp"},
    {OlympBotRewardType::SoloTokens, "SoloTokens"},
    {OlympBotRewardType::ExcCurrency, "ExcCurrency"},
    {OlympBotRewardType::ExcTokenUniversal, "ExcTokenUniversal"},
    {OlympBotRewardType::ExcTokenBranch1, "ExcTokenBranch1"},
    {OlympBotRewardType::ExcTokenBranch2, "ExcTokenBranch2"},
    {OlympBotRewardType::ExcTokenBranch3, "ExcTokenBranch3"},
    {OlympBotRewardType::ExcTokenBranch4, "ExcTokenBranch4"},
    {OlympBotRewardType::ExcTokenBranch5, "ExcTokenBranch5"}};
constexpr std::span<const data::json::EnumEntry<OlympBotRewardType>> EnumNames(OlympBotRewardType) {
  return kOlympBotRewardTypeNames;
}
HOCKEY_FLAG_SET(OlympBotRewardType)

enum class SeasonBotRewardType : std::int32_t {
  // Most of these numbers are powers of two, but no HOCKEY_FLAG_SET follows this enum, so a value
  // stands for one reward kind and is compared whole.
  Money = 2,
  Gold = 4,
  Player = 8,
  // A kind of its own, not a union of the four staff roles below it, whose numbers add up to 480.
  // This differs from Role::Staff, which is the sum of its members.
  Staff = 16,
  MainTrainer = 32,
  GoalkeeperTrainer = 64,
  SecondTrainer = 128,
  Doctor = 256,
  Equipment = 512,
  Card = 1024,
  Contract = 2048,
  CityTokens = 4096,
  CityVoucher = 8192,
  PartyMaterial = 16384,
  PartyCard = 32768,
  CaptainExp = 65536,
  // Leaves the doubling sequence, which ends at CaptainExp (65536), and counts up by one from
  // here.
  ExcCurrency = 150001,
  ExcTokenUniversal = 150002,
  ExcTokenBranch1 = 150003,
  ExcTokenBranch2 = 150004,
  ExcTokenBranch3 = 150005,
  ExcTokenBranch4 = 150006,
  ExcTokenBranch5 = 150007,
};
// Spellings are specific to this enum: the row here is CityVoucher, while the ladder table has
// CityVouchers. Text written from one table does not always match a row in another.
inline constexpr data::json::EnumEntry<SeasonBotRewardType> kSeasonBotRewardTypeNames[] = {
    {SeasonBotRewardType::Money, "Money"},
    {SeasonBotRewardType::Gold, "Gold"},
    {SeasonBotRewardType::Player, "Player"},
    {SeasonBotRewardType::Staff, "Staff"},
    {SeasonBotRewardType::MainTrainer, "MainTrainer"},
    {SeasonBotRewardType::GoalkeeperTrainer, "GoalkeeperTrainer"},
    {SeasonBotRewardType::SecondTrainer, "SecondTrainer"},
    {SeasonBotRewardType::Doctor, "Doctor"},
    {SeasonBotRewardType::Equipment, "Equipment"},
    {SeasonBotRewardType::Card, "Card"},
    {SeasonBotRewardType::Contract, "Contract"},
    {SeasonBotRewardType::CityTokens, "CityTokens"},
    {SeasonBotRewardType::CityVoucher, "CityVoucher"},
    {SeasonBotRewardType::PartyMaterial, "PartyMaterial"},
    {SeasonBotRewardType::PartyCard, "PartyCard"},
    {SeasonBotRewardType::CaptainExp, "CaptainExp"},
    {SeasonBotRewardType::ExcCurrency, "ExcCurrency"},
    {SeasonBotRewardType::ExcTokenUniversal, "ExcTokenUniversal"},
    {SeasonBotRewardType::ExcTokenBranch1, "ExcTokenBranch1"},
    {SeasonBotRewardType::ExcTokenBranch2, "ExcTokenBranch2"},
    {SeasonBotRewardType::ExcTokenBranch3, "ExcTokenBranch3"},
    {SeasonBotRewardType::ExcTokenBranch4, "ExcTokenBranch4"},
    {SeasonBotRewardType::ExcTokenBranch5, "ExcTokenBranch5"}};
constexpr std::span<const data::json::EnumEntry<SeasonBotRewardType>> EnumNames(SeasonBotRewardType) {
  return kSeasonBotRewardTypeNames;
}

// Each value is a single bit, from bit 1 to bit 19, so any combination splits back into its parts
// without ambiguity. Gold with Card is 4 + 32 = 36, and only those two produce it.
enum class RushRewardType : std::int32_t {
  Money = 2,
  Gold = 4,
  Player = 8,
  // Money, Gold and Player share their numbers with SeasonBotRewardType, but the match ends here:
  // 16 is Equipment in this enum and Staff in that one.
  Equipment = 16,
  Card = 32,
  CityTokens = 64,
  SoloToken = 128,
  CardPhys = 256,
  CityVoucher = 512,
  PartyMaterial = 1024,
  PartyCard = 2048,
  CaptainExp = 4096,
  // Here the Exc kinds continue the doubling, so ExcCurrency is 8192 rather than the 150001 used
  // by the bot reward enums. A number taken from one of those enums cannot be cast to this type.
  ExcCurrency = 8192,
  ExcTokenUniversal = 16384,
  ExcTokenBranch1 = 32768,
  ExcTokenBranch2 = 65536,
  ExcTokenBranch3 = 131072,
  ExcTokenBranch4 = 262144,
  ExcTokenBranch5 = 524288,
};
inline constexpr data::json::EnumEntry<RushRewardType> kRushRewardTypeNames[] = {
    {RushRewardType::Money, "Money"},
    {RushRewardType::Gold, "Gold"},
    {RushRewardType::Player, "Player"},
    {RushRewardType::Equipment, "Equipment"},
    {RushRewardType::Card, "Card"},
    {RushRewardType::CityTokens, "CityTokens"},
    {RushRewardType::SoloToken, "SoloToken"},
    {RushRewardType::CardPhys, "CardPhys"},
    {RushRewardType::CityVoucher, "CityVoucher"},
    {RushRewardType::PartyMaterial, "PartyMaterial"},
    {RushRewardType::PartyCard, "PartyCard"},
    {RushRewardType::CaptainExp, "CaptainExp"},
    {RushRewardType::ExcCurrency, "ExcCurrency"},
    {RushRewardType::ExcTokenUniversal, "ExcTokenUniversal"},
    {RushRewardType::ExcTokenBranch1, "ExcTokenBranch1"},
    {RushRewardType::ExcTokenBranch2, "ExcTokenBranch2"},
    {RushRewardType::ExcTokenBranch3, "ExcTokenBranch3"},
    {RushRewardType::ExcTokenBranch4, "ExcTokenBranch4"},
    {RushRewardType::ExcTokenBranch5, "ExcTokenBranch5"}};
constexpr std::span<const data::json::EnumEntry<RushRewardType>> EnumNames(RushRewardType) {
  return kRushRewardTypeNames;
}
HOCKEY_FLAG_SET(RushRewardType)

enum class TutorialStepType : std::int32_t {
  // Step codes are plain numbers: 1 and 2 combined would give 3, which is OpenPaidPack. Zero names
  // no step, so a value-initialised field matches none of them.
  AllDailyTasks = 1,
  OpenDailyPack = 2,
  OpenPaidPack = 3,
  Replacement = 4,
  Castling = 5,
  // The number 6 has no enumerator, nor does 11, so counting from 1 to 15 meets values without a
  // name.
  SetEquipment = 7,
  SetCard = 8,
  CollectReward = 9,
  FootballPower = 10,
  LinkEmail = 12,
  CommunityGroup = 13,
  // An ordinary code despite covering a group by name: it contains no other step's number, and
  // CreateCaptain (15) comes after it, so it does not mark the end of the range.
  AllTutorial = 14,
  CreateCaptain = 15,
  // The City steps form a separate block from 1001 to 1010, well clear of the lower codes; a new
  // step in either block can take a free number without moving existing ones.
  CityIncomeCashbox = 1001,
  CityIncomeShop = 1002,
  CityPlayMatch = 1003,
  CityOpenPack = 1004,
  CityExchangeVoucher = 1005,
  CitySetCentralPlayer = 1006,
  CitySetSatellitePlayer = 1007,
  CityUpgradeSlot = 1008,
  CityUpgradeArena = 1009,
  // Like AllTutorial, a single code and not a union of 1001 to 1009. It is also the highest number
  // in the enum.
  CityAll = 1010,
};
// Holds one row per step and none for the unnamed numbers, so a search for 6, 11 or anything
// between 16 and 1000 finds nothing and the caller has to handle that result.
inline constexpr data::json::EnumEntry<TutorialStepType> kTutorialStepTypeNames[] = {
    {TutorialStepType::AllDailyTasks, "AllDailyTasks"},
    {TutorialStepType::OpenDailyPack, "OpenDailyPack"},
    {TutorialStepType::OpenPaidPack, "OpenPaidPack"},
    {TutorialStepType::Replacement, "Replacement"},
    {TutorialStepType::Castling, "Castling"},
    {TutorialStepType::SetEquipment, "SetEquipment"},
    {TutorialStepType::SetCard, "SetCard"},
    {TutorialStepType::CollectReward, "CollectReward"},
    {TutorialStepType::FootballPower, "FootballPower"},
    {TutorialStepType::LinkEmail, "LinkEmail"},
    {TutorialStepType::CommunityGroup, "CommunityGroup"},
    {TutorialStepType::AllTutorial, "AllTutorial"},
    {TutorialStepType::CreateCaptain, "CreateCaptain"},
    {TutorialStepType::CityIncomeCashbox, "CityIncomeCashbox"},
    {TutorialStepType::CityIncomeShop, "CityIncomeShop"},
    {TutorialStepType::CityPlayMatch, "CityPlayMatch"},
    {TutorialStepType::CityOpenPack, "CityOpenPack"},
    {TutorialStepType::CityExchangeVoucher, "CityExchangeVoucher"},
    {TutorialStepType::CitySetCentralPlayer, "CitySetCentralPlayer"},
    {TutorialStepType::CitySetSatellitePlayer, "CitySetSatellitePlayer"},
    {TutorialStepType::CityUpgradeSlot, "CityUpgradeSlot"},
    {TutorialStepType::CityUpgradeArena, "CityUpgradeArena"},
    {TutorialStepType::CityAll, "CityAll"}};
// The span views the static table without copying it, so it stays valid for the whole run and the
// call costs no allocation.
constexpr std::span<const data::json::EnumEntry<TutorialStepType>> EnumNames(TutorialStepType) {
  return kTutorialStepTypeNames;
}

}  // namespace Network::Data::ResultModels::Dtos

/*
 * Gives the data layer's enumerations fixed integer values and pairs their members with text
 * names. One pattern repeats throughout: an enum, a constexpr array of value and name entries, and
 * an EnumNames overload that returns the array as a span, so generic code that knows just the enum
 * type reaches the right table through overload resolution. Enums meant to be combined as bits are
 * also passed to HOCKEY_FLAG_SET. Everything is a compile-time constant, so there is no state and
 * no call order. The numbers are what records carry, so members may be added but existing values
 * must not be renumbered.
 */
#pragma once

#include <cstdint>
#include <span>

#include "data/enums/EnumFlags.h"
#include "data/json/EnumTable.h"

// Enumerations of the older data-layer records. They travel as integers; a
// value outside the members is carried through unchanged.
namespace BrelloqDraskel::Data::Enums {

// Each member is a single bit, so one value can hold several: MatchPlay and MatchWin together give
// 2 + 4 = 6. A new member needs the next free power of two, here 512. Zero means no bit is set and
// has no member of its own.
enum class AchievementTypeEnum : std::int32_t {
  Activities = 1,
  MatchPlay = 2,
  MatchWin = 4,
  RatingMatchPlay = 8,
  RatingMatchWin = 16,
  CupPlay = 32,
  CupWin = 64,
  Packs = 128,
  Rating85Plus = 256,
};
// The table is kept by hand next to the enum, and nothing here checks that the two agree. A member
// added above without an entry here would have a value but no name. Being inline, the array is one
// object shared by the source files that include this header.
inline constexpr data::json::EnumEntry<AchievementTypeEnum> kAchievementTypeEnumNames[] = {
    {AchievementTypeEnum::Activities, "Activities"},
    {AchievementTypeEnum::MatchPlay, "MatchPlay"},
    {AchievementTypeEnum::MatchWin, "MatchWin"},
    {AchievementTypeEnum::RatingMatchPlay, "RatingMatchPlay"},
    {AchievementTypeEnum::RatingMatchWin, "RatingMatchWin"},
    {AchievementTypeEnum::CupPlay, "CupPlay"},
    {AchievementTypeEnum::CupWin, "CupWin"},
    {AchievementTypeEnum::Packs, "Packs"},
    {AchievementTypeEnum::Rating85Plus, "Rating85Plus"}};
// The unnamed parameter serves only to select the overload; its value is ignored. The function
// sits in the enum's own namespace, so a template elsewhere can find it by argument-dependent
// lookup. The span points at an array with static storage and therefore stays valid for the whole
// program.
constexpr std::span<const data::json::EnumEntry<AchievementTypeEnum>> EnumNames(AchievementTypeEnum) {
  return kAchievementTypeEnumNames;
}
// Used just for enums whose members are distinct bits. A combined value such as 6 is not an entry
// of the name table, so a lookup by the whole value does not find it; the bits have to be looked
// up one by one.
HOCKEY_FLAG_SET(AchievementTypeEnum)

enum class ActivityTypeEnum : std::int32_t {
  // The values run without gaps through three groups: Matches from 0, Cups from 5 and Trains from
  // 8. The suffix counts from one inside its group, so Cups2 is 5 + 2 - 1 = 6. Adding a Matches6
  // in sequence would shift the later groups, so a new member belongs at the end.
  Matches1 = 0,
  Matches2 = 1,
  Matches3 = 2,
  Matches4 = 3,
  Matches5 = 4,
  Cups1 = 5,
  Cups2 = 6,
  Cups3 = 7,
  Trains1 = 8,
  Trains2 = 9,
  Trains3 = 10,
  Trains4 = 11,
};
inline constexpr data::json::EnumEntry<ActivityTypeEnum> kActivityTypeEnumNames[] = {
    {ActivityTypeEnum::Matches1, "Matches1"}, {ActivityTypeEnum::Matches2, "Matches2"},
    {ActivityTypeEnum::Matches3, "Matches3"}, {ActivityTypeEnum::Matches4, "Matches4"},
    {ActivityTypeEnum::Matches5, "Matches5"}, {ActivityTypeEnum::Cups1, "Cups1"},
    {ActivityTypeEnum::Cups2, "Cups2"},       {ActivityTypeEnum::Cups3, "Cups3"},
    {ActivityTypeEnum::Trains1, "Trains1"},   {ActivityTypeEnum::Trains2, "Trains2"},
    {ActivityTypeEnum::Trains3, "Trains3"},   {ActivityTypeEnum::Trains4, "Trains4"}};
constexpr std::span<const data::json::EnumEntry<ActivityTypeEnum>> EnumNames(ActivityTypeEnum) {
  return kActivityTypeEnumNames;
}

// Numbering starts at 1, so a zero-initialized value matches no member and has no name in the
// table.
enum class BattleTypeEnum : std::int32_t {
  PvP = 1,
  Rating = 2,
  Cup = 3,
  LeagueCall = 4,
  Season3X3 = 5,
};
inline constexpr data::json::EnumEntry<BattleTypeEnum> kBattleTypeEnumNames[] = {
    {BattleTypeEnum::PvP, "PvP"},
    {BattleTypeEnum::Rating, "Rating"},
    {BattleTypeEnum::Cup, "Cup"},
    {BattleTypeEnum::LeagueCall, "LeagueCall"},
    {BattleTypeEnum::Season3X3, "Season3X3"}};
constexpr std::span<const data::json::EnumEntry<BattleTypeEnum>> EnumNames(BattleTypeEnum) {
  return kBattleTypeEnumNames;
}

enum class CampaignRewardType : std::int32_t {
  Money = 0,
  Gold = 1,
  // The two members marked obsolete keep 2 and 3 occupied. Dropping them would leave records that
  // still carry those numbers without a name, and reusing the numbers would give such records a
  // new meaning.
  SilverOBSOLETE = 2,
  StonesOBSOLETE = 3,
  Simple = 4,
  Normal = 5,
  Big = 6,
  Legend = 7,
  Epic = 8,
};
inline constexpr data::json::EnumEntry<CampaignRewardType> kCampaignRewardTypeNames[] = {
    {CampaignRewardType::Money, "Money"},
    {CampaignRewardType::Gold, "Gold"},
    {CampaignRewardType::SilverOBSOLETE, "SilverOBSOLETE"},
    {CampaignRewardType::StonesOBSOLETE, "StonesOBSOLETE"},
    {CampaignRewardType::Simple, "Simple"},
    {CampaignRewardType::Normal, "Normal"},
    {CampaignRewardType::Big, "Big"},
    {CampaignRewardType::Legend, "Legend"},
    {CampaignRewardType::Epic, "Epic"}};
constexpr std::span<const data::json::EnumEntry<CampaignRewardType>> EnumNames(CampaignRewardType) {
  return kCampaignRewardTypeNames;
}

// All is zero, so it is also what a zero-initialized value reads as.
enum class ChatRoom : std::int32_t {
  All = 0,
  League = 1,
};
inline constexpr data::json::EnumEntry<ChatRoom> kChatRoomNames[] = {{ChatRoom::All, "All"},
                                                                     {ChatRoom::League, "League"}};
constexpr std::span<const data::json::EnumEntry<ChatRoom>> EnumNames(ChatRoom) { return kChatRoomNames; }

// A zero-initialized value is Default, the ordinary case rather than an error marker.
enum class CupTypeEnum : std::int32_t {
  Default = 0,
  Tourney = 1,
  InternalLeague = 2,
};
inline constexpr data::json::EnumEntry<CupTypeEnum> kCupTypeEnumNames[] = {
    {CupTypeEnum::Default, "Default"},
    {CupTypeEnum::Tourney, "Tourney"},
    {CupTypeEnum::InternalLeague, "InternalLeague"}};
constexpr std::span<const data::json::EnumEntry<CupTypeEnum>> EnumNames(CupTypeEnum) {
  return kCupTypeEnumNames;
}

// The members are not listed in numeric order: coins are 1 and gold is 2. The values are far from
// contiguous, so they cannot serve as array indexes. Although each is a power of two, this enum is
// not passed to HOCKEY_FLAG_SET and stands for one currency at a time.
enum class CurrencyTypeEnum : std::int32_t {
  CurrencyGold = 2,
  CurrencyCoins = 1,
  CaptainExp = 1024,
};
inline constexpr data::json::EnumEntry<CurrencyTypeEnum> kCurrencyTypeEnumNames[] = {
    {CurrencyTypeEnum::CurrencyGold, "CurrencyGold"},
    {CurrencyTypeEnum::CurrencyCoins, "CurrencyCoins"},
    {CurrencyTypeEnum::CaptainExp, "CaptainExp"}};
constexpr std::span<const data::json::EnumEntry<CurrencyTypeEnum>> EnumNames(CurrencyTypeEnum) {
  return kCurrencyTypeEnumNames;
}

// A bit set like AchievementTypeEnum, and the bits from 2 to 64 follow the same sequence there,
// with Tournament in place of Cup. The two part at 256, which is OpenFreePack here and
// Rating85Plus there, so a value must not be cast from one type to the other.
enum class DailyTaskType : std::int32_t {
  TeamActivity = 1,
  MatchPlay = 2,
  MatchWin = 4,
  RatingMatchPlay = 8,
  RatingMatchWin = 16,
  TournamentPlay = 32,
  TournamentWin = 64,
  OpenPack = 128,
  OpenFreePack = 256,
  CompleteRegularQuest = 512,
  // The highest bit in use; the next free one is 2048.
  CompleteAllDailyQuests = 1024,
};
inline constexpr data::json::EnumEntry<DailyTaskType> kDailyTaskTypeNames[] = {
    {DailyTaskType::TeamActivity, "TeamActivity"},
    {DailyTaskType::MatchPlay, "MatchPlay"},
    {DailyTaskType::MatchWin, "MatchWin"},
    {DailyTaskType::RatingMatchPlay, "RatingMatchPlay"},
    {DailyTaskType::RatingMatchWin, "RatingMatchWin"},
    {DailyTaskType::TournamentPlay, "TournamentPlay"},
    {DailyTaskType::TournamentWin, "TournamentWin"},
    {DailyTaskType::OpenPack, "OpenPack"},
    {DailyTaskType::OpenFreePack, "OpenFreePack"},
    {DailyTaskType::CompleteRegularQuest, "CompleteRegularQuest"},
    {DailyTaskType::CompleteAllDailyQuests, "CompleteAllDailyQuests"}};
constexpr std::span<const data::json::EnumEntry<DailyTaskType>> EnumNames(DailyTaskType) {
  return kDailyTaskTypeNames;
}
// Lets several task types be held in one value, for example MatchPlay with OpenPack as 2 + 128 =
// 130.
HOCKEY_FLAG_SET(DailyTaskType)

enum class EffectTypeEnum : std::int32_t {
  // From Faceoff on, the members follow TypeSkillEnum in the same order but two higher, because
  // Attack and Defence come first here. Speed is 4 in this enum and 2 in that one, so converting
  // between them needs the offset and not a plain cast.
  Attack = 0,
  Defence = 1,
  Faceoff = 2,
  Stamina = 3,
  Speed = 4,
  Throw = 5,
  Dribbling = 6,
  Steal = 7,
  Power = 8,
  Discipline = 9,
  Reaction = 10,
  Reliability = 11,
  Catcher = 12,
  PuckControl = 13,
};
inline constexpr data::json::EnumEntry<EffectTypeEnum> kEffectTypeEnumNames[] = {
    {EffectTypeEnum::Attack, "Attack"},       {EffectTypeEnum::Defence, "Defence"},
    {EffectTypeEnum::Faceoff, "Faceoff"},     {EffectTypeEnum::Stamina, "Stamina"},
    {EffectTypeEnum::Speed, "Speed"},         {EffectTypeEnum::Throw, "Throw"},
    {EffectTypeEnum::Dribbling, "Dribbling"}, {EffectTypeEnum::Steal, "Steal"},
    {EffectTypeEnum::Power, "Power"},         {EffectTypeEnum::Discipline, "Discipline"},
    {EffectTypeEnum::Reaction, "Reaction"},   {EffectTypeEnum::Reliability, "Reliability"},
    {EffectTypeEnum::Catcher, "Catcher"},     {EffectTypeEnum::PuckControl, "PuckControl"}};
constexpr std::span<const data::json::EnumEntry<EffectTypeEnum>> EnumNames(EffectTypeEnum) {
  return kEffectTypeEnumNames;
}

// These are bits that can be combined, unlike EmployeeTypeEnum below, whose members are
// consecutive numbers. Attack and Goalkeeper together give 1 + 4 = 5, which is not the value of
// any single member.
enum class EmployeeStateEnum : std::int32_t {
  Attack = 1,
  Defense = 2,
  Goalkeeper = 4,
  Motivation = 8,
  Physical = 16,
};
inline constexpr data::json::EnumEntry<EmployeeStateEnum> kEmployeeStateEnumNames[] = {
    {EmployeeStateEnum::Attack, "Attack"},
    {EmployeeStateEnum::Defense, "Defense"},
    {EmployeeStateEnum::Goalkeeper, "Goalkeeper"},
    {EmployeeStateEnum::Motivation, "Motivation"},
    {EmployeeStateEnum::Physical, "Physical"}};
constexpr std::span<const data::json::EnumEntry<EmployeeStateEnum>> EnumNames(EmployeeStateEnum) {
  return kEmployeeStateEnumNames;
}
HOCKEY_FLAG_SET(EmployeeStateEnum)

enum class EmployeeTypeEnum : std::int32_t {
  // Consecutive numbers that name one type at a time. Combining them with bitwise operators would
  // be meaningless: 1 | 2 is 3, which is already Adman.
  MainCouch = 0,
  SecondCouch = 1,
  Doctor = 2,
  Adman = 3,
};
inline constexpr data::json::EnumEntry<EmployeeTypeEnum> kEmployeeTypeEnumNames[] = {
    {EmployeeTypeEnum::MainCouch, "MainCouch"},
    {EmployeeTypeEnum::SecondCouch, "SecondCouch"},
    {EmployeeTypeEnum::Doctor, "Doctor"},
    {EmployeeTypeEnum::Adman, "Adman"}};
constexpr std::span<const data::json::EnumEntry<EmployeeTypeEnum>> EnumNames(EmployeeTypeEnum) {
  return kEmployeeTypeEnumNames;
}

// The values are consecutive from 0, so a zero-initialized value is Standard.
enum class EquipmentSetEnum : std::int32_t {
  Standard = 0,
  Profi = 1,
  Premium = 2,
  Ultra = 3,
};
inline constexpr data::json::EnumEntry<EquipmentSetEnum> kEquipmentSetEnumNames[] = {
    {EquipmentSetEnum::Standard, "Standard"},
    {EquipmentSetEnum::Profi, "Profi"},
    {EquipmentSetEnum::Premium, "Premium"},
    {EquipmentSetEnum::Ultra, "Ultra"}};
constexpr std::span<const data::json::EnumEntry<EquipmentSetEnum>> EnumNames(EquipmentSetEnum) {
  return kEquipmentSetEnumNames;
}

// Stored in 16 bits, unlike the 32-bit enums around it. Code that reads or writes the raw integer
// must use the underlying type, and changing the width would change the size of any structure that
// holds the enum.
enum class EquipmentTypeEnum : std::int16_t {
  Pullover = 0,
  Shorts = 1,
  Gloves = 2,
  Helmet = 3,
  Skates = 4,
  HockeyStick = 5,
};
inline constexpr data::json::EnumEntry<EquipmentTypeEnum> kEquipmentTypeEnumNames[] = {
    {EquipmentTypeEnum::Pullover, "Pullover"}, {EquipmentTypeEnum::Shorts, "Shorts"},
    {EquipmentTypeEnum::Gloves, "Gloves"},     {EquipmentTypeEnum::Helmet, "Helmet"},
    {EquipmentTypeEnum::Skates, "Skates"},     {EquipmentTypeEnum::HockeyStick, "HockeyStick"}};
constexpr std::span<const data::json::EnumEntry<EquipmentTypeEnum>> EnumNames(EquipmentTypeEnum) {
  return kEquipmentTypeEnumNames;
}

// None is -1, not 0, so a zero-initialized value reads as Training. A field that should start with
// no action has to be set to None explicitly, and a value must be tested against None before it is
// used as an index.
enum class GameActionStateEnum : std::int32_t {
  Training = 0,
  PlayMatch = 1,
  PlayTournament = 2,
  PlayLeagueCup = 3,
  None = -1,
};
inline constexpr data::json::EnumEntry<GameActionStateEnum> kGameActionStateEnumNames[] = {
    {GameActionStateEnum::Training, "Training"},
    {GameActionStateEnum::PlayMatch, "PlayMatch"},
    {GameActionStateEnum::PlayTournament, "PlayTournament"},
    {GameActionStateEnum::PlayLeagueCup, "PlayLeagueCup"},
    {GameActionStateEnum::None, "None"}};
constexpr std::span<const data::json::EnumEntry<GameActionStateEnum>> EnumNames(GameActionStateEnum) {
  return kGameActionStateEnumNames;
}

// A zero-initialized value is Card, so a missing type cannot be told from a real card by the
// number alone.
enum class PackCardItemTypeEnum : std::int32_t {
  Card = 0,
  Player = 1,
};
inline constexpr data::json::EnumEntry<PackCardItemTypeEnum> kPackCardItemTypeEnumNames[] = {
    {PackCardItemTypeEnum::Card, "Card"}, {PackCardItemTypeEnum::Player, "Player"}};
constexpr std::span<const data::json::EnumEntry<PackCardItemTypeEnum>> EnumNames(PackCardItemTypeEnum) {
  return kPackCardItemTypeEnumNames;
}

// The values are contiguous from 0 to 3, but a number outside that range can still arrive and
// should be checked before it indexes anything.
enum class PlayerFaceTypeEnum : std::int32_t {
  Euro = 0,
  Asia = 1,
  Arab = 2,
  Afro = 3,
};
inline constexpr data::json::EnumEntry<PlayerFaceTypeEnum> kPlayerFaceTypeEnumNames[] = {
    {PlayerFaceTypeEnum::Euro, "Euro"},
    {PlayerFaceTypeEnum::Asia, "Asia"},
    {PlayerFaceTypeEnum::Arab, "Arab"},
    {PlayerFaceTypeEnum::Afro, "Afro"}};
constexpr std::span<const data::json::EnumEntry<PlayerFaceTypeEnum>> EnumNames(PlayerFaceTypeEnum) {
  return kPlayerFaceTypeEnumNames;
}

// The ranks rise with their numbers from 0 to 6, so they can be compared by order as long as All
// is handled first.
enum class RankTypeEnum : std::int32_t {
  Beginner = 0,
  Amateur = 1,
  Professional = 2,
  Master = 3,
  TopStar = 4,
  Legend = 5,
  LegendH = 6,
  // All lies far outside the ladder. It compares higher than every rank and must not be used as an
  // index or as the upper bound of a loop over the ranks.
  All = 10000,
};
inline constexpr data::json::EnumEntry<RankTypeEnum> kRankTypeEnumNames[] = {
    {RankTypeEnum::Beginner, "Beginner"},         {RankTypeEnum::Amateur, "Amateur"},
    {RankTypeEnum::Professional, "Professional"}, {RankTypeEnum::Master, "Master"},
    {RankTypeEnum::TopStar, "TopStar"},           {RankTypeEnum::Legend, "Legend"},
    {RankTypeEnum::LegendH, "LegendH"},           {RankTypeEnum::All, "All"}};
constexpr std::span<const data::json::EnumEntry<RankTypeEnum>> EnumNames(RankTypeEnum) {
  return kRankTypeEnumNames;
}

// The same two numbers as StateUserQuestEnum and QuestState further down, but a separate type with
// its own spelling: the finished state is named Completed here, COMPLETE and Complete there.
// Matching by text therefore has to use the table of the right enum.
enum class RegularQuestState : std::int32_t {
  InProgress = 0,
  Completed = 1,
};
inline constexpr data::json::EnumEntry<RegularQuestState> kRegularQuestStateNames[] = {
    {RegularQuestState::InProgress, "InProgress"}, {RegularQuestState::Completed, "Completed"}};
constexpr std::span<const data::json::EnumEntry<RegularQuestState>> EnumNames(RegularQuestState) {
  return kRegularQuestStateNames;
}

// One bit per source of a reward, running without gaps from bit 0 to bit 21 (2097152). The next
// free bit is 4194304; bits 22 to 30 are unused, and the sign bit is taken by AdminCompensation.
enum class RewardTypeEnum : std::int32_t {
  Achievement = 1,
  ClubEvent = 2,
  MatchWin = 4,
  MatchLost = 8,
  TournamentWin = 16,
  TournamentLost = 32,
  Rating = 64,
  VipLevel = 128,
  LeagueBattleBotWin = 256,
  LeagueBattlePlace = 512,
  RegularCups = 1024,
  RegularCupsWeek = 2048,
  LeagueCallTopLeagues = 4096,
  LeagueCallTopTeams = 8192,
  Promocode = 16384,
  Party = 32768,
  PartyWeek = 65536,
  PartyExpBoost = 131072,
  CapParty = 262144,
  CapPartyWeek = 524288,
  CapPartyRegularCups = 1048576,
  CapPartyRegularCupsWeek = 2097152,
  // This is the lowest 32-bit integer, whose only set bit is the sign bit. The literal 2147483648
  // does not fit a 32-bit int, so the value is reached by subtraction. Any combination that
  // contains it is negative, so a test for a bit must compare with zero for inequality and not for
  // greater than.
  AdminCompensation = -2147483647 - 1,
};
inline constexpr data::json::EnumEntry<RewardTypeEnum> kRewardTypeEnumNames[] = {
    {RewardTypeEnum::Achievement, "Achievement"},
    {RewardTypeEnum::ClubEvent, "ClubEvent"},
    {RewardTypeEnum::MatchWin, "MatchWin"},
    {RewardTypeEnum::MatchLost, "MatchLost"},
    {RewardTypeEnum::TournamentWin, "TournamentWin"},
    {RewardTypeEnum::TournamentLost, "TournamentLost"},
    {RewardTypeEnum::Rating, "Rating"},
    {RewardTypeEnum::VipLevel, "VipLevel"},
    {RewardTypeEnum::LeagueBattleBotWin, "LeagueBattleBotWin"},
    {RewardTypeEnum::LeagueBattlePlace, "LeagueBattlePlace"},
    {RewardTypeEnum::RegularCups, "RegularCups"},
    {RewardTypeEnum::RegularCupsWeek, "RegularCupsWeek"},
    {RewardTypeEnum::LeagueCallTopLeagues, "LeagueCallTopLeagues"},
    {RewardTypeEnum::LeagueCallTopTeams, "LeagueCallTopTeams"},
    {RewardTypeEnum::Promocode, "Promocode"},
    {RewardTypeEnum::Party, "Party"},
    {RewardTypeEnum::PartyWeek, "PartyWeek"},
    {RewardTypeEnum::PartyExpBoost, "PartyExpBoost"},
    {RewardTypeEnum::CapParty, "CapParty"},
    {RewardTypeEnum::CapPartyWeek, "CapPartyWeek"},
    {RewardTypeEnum::CapPartyRegularCups, "CapPartyRegularCups"},
    {RewardTypeEnum::CapPartyRegularCupsWeek, "CapPartyRegularCupsWeek"},
    {RewardTypeEnum::AdminCompensation, "AdminCompensation"}};
constexpr std::span<const data::json::EnumEntry<RewardTypeEnum>> EnumNames(RewardTypeEnum) {
  return kRewardTypeEnumNames;
}
// The combined values use the sign bit as well, so shifting one to the right as a signed number
// copies that bit downwards; convert to unsigned before walking through the bits.
HOCKEY_FLAG_SET(RewardTypeEnum)

enum class SocialAccountType : std::int32_t {
  // There are two members for the absence of an account: RestoreNone is 0 and None is 4. A
  // zero-initialized value is RestoreNone, so a check against None alone does not catch it.
  RestoreNone = 0,
  GooglePlayGames = 1,
  GameCenter = 2,
  Facebook = 3,
  None = 4,
  LoginPass = 5,
  Phone = 6,
};
inline constexpr data::json::EnumEntry<SocialAccountType> kSocialAccountTypeNames[] = {
    {SocialAccountType::RestoreNone, "RestoreNone"},
    {SocialAccountType::GooglePlayGames, "GooglePlayGames"},
    {SocialAccountType::GameCenter, "GameCenter"},
    {SocialAccountType::Facebook, "Facebook"},
    {SocialAccountType::None, "None"},
    {SocialAccountType::LoginPass, "LoginPass"},
    {SocialAccountType::Phone, "Phone"}};
constexpr std::span<const data::json::EnumEntry<SocialAccountType>> EnumNames(SocialAccountType) {
  return kSocialAccountTypeNames;
}

// Has the same members and numbers as SocialAccountType but is a distinct type, so assigning one
// to the other needs a cast. That cast keeps its meaning only while both lists stay identical, so
// a change to one has to be made in the other.
enum class SocialAccountTypeEnum : std::int32_t {
  RestoreNone = 0,
  GooglePlayGames = 1,
  GameCenter = 2,
  Facebook = 3,
  None = 4,
  LoginPass = 5,
  Phone = 6,
};
inline constexpr data::json::EnumEntry<SocialAccountTypeEnum> kSocialAccountTypeEnumNames[] = {
    {SocialAccountTypeEnum::RestoreNone, "RestoreNone"},
    {SocialAccountTypeEnum::GooglePlayGames, "GooglePlayGames"},
    {SocialAccountTypeEnum::GameCenter, "GameCenter"},
    {SocialAccountTypeEnum::Facebook, "Facebook"},
    {SocialAccountTypeEnum::None, "None"},
    {SocialAccountTypeEnum::LoginPass, "LoginPass"},
    {SocialAccountTypeEnum::Phone, "Phone"}};
constexpr std::span<const data::json::EnumEntry<SocialAccountTypeEnum>> EnumNames(SocialAccountTypeEnum) {
  return kSocialAccountTypeEnumNames;
}

// Differs from RegularQuestState in the upper-case spelling of its names, which the table below
// repeats exactly.
enum class StateUserQuestEnum : std::int32_t {
  IN_PROGRESS = 0,
  COMPLETE = 1,
};
inline constexpr data::json::EnumEntry<StateUserQuestEnum> kStateUserQuestEnumNames[] = {
    {StateUserQuestEnum::IN_PROGRESS, "IN_PROGRESS"}, {StateUserQuestEnum::COMPLETE, "COMPLETE"}};
constexpr std::span<const data::json::EnumEntry<StateUserQuestEnum>> EnumNames(StateUserQuestEnum) {
  return kStateUserQuestEnumNames;
}

// The values run without gaps from 0 to 23. Related counters are not always neighbours:
// MatchHardWins is 0 while MatchLoss is 13, so a range of numbers cannot stand for a group such as
// match results. New members belong after 23.
enum class StatisticTypeEnum : std::int32_t {
  MatchHardWins = 0,
  MatchEqualWins = 1,
  MatchWeakWins = 2,
  MatchBullitesWins = 3,
  MatchBullitesLoss = 4,
  Trainings = 5,
  CupWins = 6,
  TournamentWins = 7,
  TournamentMedalist = 8,
  CompetitionsWin = 9,
  CompetitionsMedalist = 10,
  Goals = 11,
  MissedGoals = 12,
  MatchLoss = 13,
  CupLoss = 14,
  MatchPenalty = 15,
  CreateTeam = 16,
  Ads = 17,
  BattleWinner = 18,
  BattlePrizer = 19,
  MedalsCoef = 20,
  TakedCoins = 21,
  PlayoffAllWin = 22,
  PlayoffAllParticipate = 23,
};
// The entries follow the order of the values, so at present an entry's position equals its number.
// Search by value all the same, since nothing enforces that order.
inline constexpr data::json::EnumEntry<StatisticTypeEnum> kStatisticTypeEnumNames[] = {
    {StatisticTypeEnum::MatchHardWins, "MatchHardWins"},
    {StatisticTypeEnum::MatchEqualWins, "MatchEqualWins"},
    {StatisticTypeEnum::MatchWeakWins, "MatchWeakWins"},
    {StatisticTypeEnum::MatchBullitesWins, "MatchBullitesWins"},
    {StatisticTypeEnum::MatchBullitesLoss, "MatchBullitesLoss"},
    {StatisticTypeEnum::Trainings, "Trainings"},
    {StatisticTypeEnum::CupWins, "CupWins"},
    {StatisticTypeEnum::TournamentWins, "TournamentWins"},
    {StatisticTypeEnum::TournamentMedalist, "TournamentMedalist"},
    {StatisticTypeEnum::CompetitionsWin, "CompetitionsWin"},
    {StatisticTypeEnum::CompetitionsMedalist, "CompetitionsMedalist"},
    {StatisticTypeEnum::Goals, "Goals"},
    {StatisticTypeEnum::MissedGoals, "MissedGoals"},
    {StatisticTypeEnum::MatchLoss, "MatchLoss"},
    {StatisticTypeEnum::CupLoss, "CupLoss"},
    {StatisticTypeEnum::MatchPenalty, "MatchPenalty"},
    {StatisticTypeEnum::CreateTeam, "CreateTeam"},
    {StatisticTypeEnum::Ads, "Ads"},
    {StatisticTypeEnum::BattleWinner, "BattleWinner"},
    {StatisticTypeEnum::BattlePrizer, "BattlePrizer"},
    {StatisticTypeEnum::MedalsCoef, "MedalsCoef"},
    {StatisticTypeEnum::TakedCoins, "TakedCoins"},
    {StatisticTypeEnum::PlayoffAllWin, "PlayoffAllWin"},
    {StatisticTypeEnum::PlayoffAllParticipate, "PlayoffAllParticipate"}};
constexpr std::span<const data::json::EnumEntry<StatisticTypeEnum>> EnumNames(StatisticTypeEnum) {
  return kStatisticTypeEnumNames;
}

// Completed and Finished are separate states, 2 and 3. Code that asks whether a tournament is over
// has to decide about both and not test just one.
enum class TournamentStateEnum : std::int32_t {
  Preparing = 0,
  InProgress = 1,
  Completed = 2,
  Finished = 3,
};
inline constexpr data::json::EnumEntry<TournamentStateEnum> kTournamentStateEnumNames[] = {
    {TournamentStateEnum::Preparing, "Preparing"},
    {TournamentStateEnum::InProgress, "InProgress"},
    {TournamentStateEnum::Completed, "Completed"},
    {TournamentStateEnum::Finished, "Finished"}};
constexpr std::span<const data::json::EnumEntry<TournamentStateEnum>> EnumNames(TournamentStateEnum) {
  return kTournamentStateEnumNames;
}

// The numbers match the first six ranks of RankTypeEnum, but two names differ: 0 is Newbie here
// and Beginner there, 4 is Star here and TopStar there. There is no counterpart to LegendH or All,
// so rank values 6 and 10000 have no class.
enum class TourneyClassesEnum : std::int32_t {
  Newbie = 0,
  Amateur = 1,
  Professional = 2,
  Master = 3,
  Star = 4,
  Legend = 5,
};
inline constexpr data::json::EnumEntry<TourneyClassesEnum> kTourneyClassesEnumNames[] = {
    {TourneyClassesEnum::Newbie, "Newbie"},
    {TourneyClassesEnum::Amateur, "Amateur"},
    {TourneyClassesEnum::Professional, "Professional"},
    {TourneyClassesEnum::Master, "Master"},
    {TourneyClassesEnum::Star, "Star"},
    {TourneyClassesEnum::Legend, "Legend"}};
constexpr std::span<const data::json::EnumEntry<TourneyClassesEnum>> EnumNames(TourneyClassesEnum) {
  return kTourneyClassesEnumNames;
}

enum class TourneyStateEnum : std::int32_t {
  BattlePreparation = 0,
  BattleStarted = 1,
  BattlePlayed = 2,
  EndTourney = 3,
  // Its number is above EndTourney, so a test such as state >= EndTourney takes in this state too.
  // Compare with the exact member instead of relying on the order.
  POTourney = 4,
};
inline constexpr data::json::EnumEntry<TourneyStateEnum> kTourneyStateEnumNames[] = {
    {TourneyStateEnum::BattlePreparation, "BattlePreparation"},
    {TourneyStateEnum::BattleStarted, "BattleStarted"},
    {TourneyStateEnum::BattlePlayed, "BattlePlayed"},
    {TourneyStateEnum::EndTourney, "EndTourney"},
    {TourneyStateEnum::POTourney, "POTourney"}};
constexpr std::span<const data::json::EnumEntry<TourneyStateEnum>> EnumNames(TourneyStateEnum) {
  return kTourneyStateEnumNames;
}

// Stored in a single unsigned byte, so the raw value lies between 0 and 255 and a negative marker
// cannot be represented. Streams print a uint8_t as a character, so widen the value to an int
// before writing it as a number.
enum class TypePlayerCardEnum : std::uint8_t {
  Default = 0,
  Rare = 1,
  Unique = 2,
  Legendary = 3,
  // Epic is 4 and Legendary 3, whereas in CampaignRewardType Legend is 7 and Epic 8; the numbers
  // of the two enums are unrelated and must not be mixed.
  Epic = 4,
  EpicFromEpic = 5,
  Excellence = 6,
};
inline constexpr data::json::EnumEntry<TypePlayerCardEnum> kTypePlayerCardEnumNames[] = {
    {TypePlayerCardEnum::Default, "Default"},
    {TypePlayerCardEnum::Rare, "Rare"},
    {TypePlayerCardEnum::Unique, "Unique"},
    {TypePlayerCardEnum::Legendary, "Legendary"},
    {TypePlayerCardEnum::Epic, "Epic"},
    {TypePlayerCardEnum::EpicFromEpic, "EpicFromEpic"},
    {TypePlayerCardEnum::Excellence, "Excellence"}};
constexpr std::span<const data::json::EnumEntry<TypePlayerCardEnum>> EnumNames(TypePlayerCardEnum) {
  return kTypePlayerCardEnumNames;
}

// The same skills as in EffectTypeEnum but two lower, since there is no Attack or Defence here:
// Throw is 3 here and 5 there. The text also differs once, PowerReception against Power, so
// neither the number nor the name can be carried over unchanged.
enum class TypeSkillEnum : std::int32_t {
  Faceoff = 0,
  Stamina = 1,
  Speed = 2,
  Throw = 3,
  Dribbling = 4,
  Steal = 5,
  PowerReception = 6,
  Discipline = 7,
  Reaction = 8,
  Reliability = 9,
  Catcher = 10,
  PuckControl = 11,
};
inline constexpr data::json::EnumEntry<TypeSkillEnum> kTypeSkillEnumNames[] = {
    {TypeSkillEnum::Faceoff, "Faceoff"},
    {TypeSkillEnum::Stamina, "Stamina"},
    {TypeSkillEnum::Speed, "Speed"},
    {TypeSkillEnum::Throw, "Throw"},
    {TypeSkillEnum::Dribbling, "Dribbling"},
    {TypeSkillEnum::Steal, "Steal"},
    {TypeSkillEnum::PowerReception, "PowerReception"},
    {TypeSkillEnum::Discipline, "Discipline"},
    {TypeSkillEnum::Reaction, "Reaction"},
    {TypeSkillEnum::Reliability, "Reliability"},
    {TypeSkillEnum::Catcher, "Catcher"},
    {TypeSkillEnum::PuckControl, "PuckControl"}};
constexpr std::span<const data::json::EnumEntry<TypeSkillEnum>> EnumNames(TypeSkillEnum) {
  return kTypeSkillEnumNames;
}

// Zero is the unfinished state, so a zero-initialized achievement counts as not completed.
enum class UserAchievementStateEnum : std::int32_t {
  Processing = 0,
  Completed = 1,
};
inline constexpr data::json::EnumEntry<UserAchievementStateEnum> kUserAchievementStateEnumNames[] = {
    {UserAchievementStateEnum::Processing, "Processing"}, {UserAchievementStateEnum::Completed, "Completed"}};
constexpr std::span<const data::json::EnumEntry<UserAchievementStateEnum>> EnumNames(
    UserAchievementStateEnum) {
  return kUserAchievementStateEnumNames;
}

// Area members take 0 to 3 and player members 4 to 6, so value >= PlayerGoal separates the two
// groups for the members listed here. Adding an area member at the end would break that test.
enum class VisualTypeEnum : std::int32_t {
  AreaGoal = 0,
  AreaThrow = 1,
  AreaStartRound = 2,
  AreaRandomEvent = 3,
  PlayerGoal = 4,
  PlayerThrow = 5,
  PlayerAssist = 6,
};
inline constexpr data::json::EnumEntry<VisualTypeEnum> kVisualTypeEnumNames[] = {
    {VisualTypeEnum::AreaGoal, "AreaGoal"},
    {VisualTypeEnum::AreaThrow, "AreaThrow"},
    {VisualTypeEnum::AreaStartRound, "AreaStartRound"},
    {VisualTypeEnum::AreaRandomEvent, "AreaRandomEvent"},
    {VisualTypeEnum::PlayerGoal, "PlayerGoal"},
    {VisualTypeEnum::PlayerThrow, "PlayerThrow"},
    {VisualTypeEnum::PlayerAssist, "PlayerAssist"}};
constexpr std::span<const data::json::EnumEntry<VisualTypeEnum>> EnumNames(VisualTypeEnum) {
  return kVisualTypeEnumNames;
}

}  // namespace BrelloqDraskel::Data::Enums

namespace BrelloqDraskel::Data::DataModels {

// Declared in the DataModels namespace, apart from the enums above. It shares 0 and 1 with the
// other quest states but does not convert to them without a cast.
enum class QuestState : std::int32_t {
  InProgress = 0,
  Complete = 1,
};
inline constexpr data::json::EnumEntry<QuestState> kQuestStateNames[] = {
    {QuestState::InProgress, "InProgress"}, {QuestState::Complete, "Complete"}};
// This overload has to stay in the same namespace as QuestState, because argument-dependent lookup
// searches there and not in Enums.
constexpr std::span<const data::json::EnumEntry<QuestState>> EnumNames(QuestState) {
  return kQuestStateNames;
}

}  // namespace BrelloqDraskel::Data::DataModels

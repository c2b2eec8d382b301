/*
 * Declares plain data records for users, teams, statistics, chat companions and currency updates.
 * Each type pairs its members with JSON keys in a static JsonFields list, which is what its reader
 * and writer work from; nothing here validates a value or computes one from another. Plain numbers
 * and flags start from the initialisers shown, while optionals and shared pointers start empty and
 * have to be tested before use. UserStatisticResultModel is the one type that nests another,
 * holding two UserStatisticDataModel blocks by pointer.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "data/enums/DataEnums.h"
#include "data/json/Fields.h"
#include "engine/types/DateTime.h"
#include "engine/types/Guid.h"

namespace BrelloqDraskel::Data::DataModels {

// A user and the user's team; for the signed-in club also its live wallet.
struct UserDataModel {
  engine::Guid Id;
  std::string TeamName;
  int LogoId = 0;
  float LogoColor = 0;
  int CurrentSingleModeTokens = 0;
  int CurrentSingleModeTokensPayed = 0;
  // Stays empty when no time is given, so test it before working out a countdown.
  std::optional<engine::DateTime> SingleModeNextTokenTime;
  // These four counts are optional, unlike the single-mode ones above: empty means that no count
  // was given, while 0 is a count.
  std::optional<int> MatchesQueueTokens;
  std::optional<int> MatchesQueueTokensPassed;
  std::optional<int> TournamentsQueueTokens;
  std::optional<int> TournamentsQueueTokensPassed;
  float LogoSaturation = 0;
  std::string UserName;
  // A RankTypeEnum value.
  int Rank = 0;
  int Fans = 0;
  int MaxFans = 0;
  int GoldCount = 0;
  int CoinCount = 0;
  int PartyMaterialCount = 0;
  int Energy = 0;
  Enums::GameActionStateEnum GameState{};
  int RewardFansCount = 0;
  // Sixteen bits wide: a step taken from a wider integer has to lie within -32768 to 32767. Empty
  // differs from step 0.
  std::optional<std::int16_t> TutorialStep;

  static constexpr auto JsonFields() {
    using namespace data::json;
    using T = UserDataModel;
    // The member pointers are checked by the compiler, the key strings are not: renaming a member
    // breaks the build here, while a changed key only shows up as a value that no longer arrives.
    // A new member needs an entry here as well, or it is not read or written.
    return Fields(
        Field<&T::Id>("Id"), Field<&T::TeamName>("TeamName"), Field<&T::LogoId>("LogoId"),
        Field<&T::LogoColor>("LogoColor"), Field<&T::CurrentSingleModeTokens>("CurrentSingleModeTokens"),
        Field<&T::CurrentSingleModeTokensPayed>("CurrentSingleModeTokensPayed"),
        Field<&T::SingleModeNextTokenTime>("SingleModeNextTokenTime"),
        Field<&T::MatchesQueueTokens>("MatchesQueueTokens"),
        Field<&T::MatchesQueueTokensPassed>("MatchesQueueTokensPassed"),
        Field<&T::TournamentsQueueTokens>("TournamentsQueueTokens"),
        Field<&T::TournamentsQueueTokensPassed>("TournamentsQueueTokensPassed"),
        Field<&T::LogoSaturation>("LogoSaturation"), Field<&T::UserName>("UserName"), Field<&T::Rank>("Rank"),
        Field<&T::Fans>("Fans"), Field<&T::MaxFans>("MaxFans"), Field<&T::GoldCount>("GoldCount"),
        Field<&T::CoinCount>("CoinCount"), Field<&T::PartyMaterialCount>("PartyMaterialCount"),
        Field<&T::Energy>("Energy"), Field<&T::GameState>("GameState"),
        Field<&T::RewardFansCount>("RewardFansCount"), Field<&T::TutorialStep>("TutorialStep"));
  }
};

// A team's identity and powers.
struct UserTeamDetailsDataModel {
  std::string Name;
  // The owner's display name.
  std::string CommonName;
  int LogoId = 0;
  float LogoColor = 0;
  float LogoSaturation = 0;
  // Plain doubles cannot show absence, so a missing power looks like 0. UpdateTeamPowerMessage
  // uses optionals; test its values before copying them here.
  double TotalMediaPower = 0;
  double TotalFootballPower = 0;
  double AverageCourage = 0;

  static constexpr auto JsonFields() {
    using namespace data::json;
    using T = UserTeamDetailsDataModel;
    return Fields(Field<&T::Name>("Name"), Field<&T::CommonName>("CommonName"), Field<&T::LogoId>("LogoId"),
                  Field<&T::LogoColor>("LogoColor"), Field<&T::LogoSaturation>("LogoSaturation"),
                  Field<&T::TotalMediaPower>("TotalMediaPower"),
                  Field<&T::TotalFootballPower>("TotalFootballPower"),
                  Field<&T::AverageCourage>("AverageCourage"));
  }
};

// A club's attack and defence and their parts.
struct StatsBonusDataModel {
  // Each side has a total and five parts: team, level, arena, trainings and boosters. Nothing in
  // this type adds them up, so changing a part leaves the total as it was.
  std::optional<double> TotalAttack;
  std::optional<double> TotalDefence;
  // The team pair encloses the level pair in this order, so positional initialisation is easy to
  // get wrong; set the members by name.
  std::optional<double> TeamAttack;
  std::optional<double> LevelAttack;
  std::optional<double> LevelDefence;
  std::optional<double> TeamDefence;
  std::optional<double> ArenaAttack;
  std::optional<double> ArenaDefence;
  std::optional<double> TrainingsAttack;
  std::optional<double> TrainingsDefence;
  std::optional<double> BoostersAttack;
  std::optional<double> BoostersDefence;
  // A whole number here but a double in UserStatisticResultModel: copying from there drops the
  // fraction, so 12.7 becomes 12.
  std::optional<int> EffectiveBonus;

  static constexpr auto JsonFields() {
    using namespace data::json;
    using T = StatsBonusDataModel;
    return Fields(Field<&T::TotalAttack>("TotalAttack"), Field<&T::TotalDefence>("TotalDefence"),
                  Field<&T::TeamAttack>("TeamAttack"), Field<&T::LevelAttack>("LevelAttack"),
                  Field<&T::LevelDefence>("LevelDefence"), Field<&T::TeamDefence>("TeamDefence"),
                  Field<&T::ArenaAttack>("ArenaAttack"), Field<&T::ArenaDefence>("ArenaDefence"),
                  Field<&T::TrainingsAttack>("TrainingsAttack"),
                  Field<&T::TrainingsDefence>("TrainingsDefence"),
                  Field<&T::BoostersAttack>("BoostersAttack"), Field<&T::BoostersDefence>("BoostersDefence"),
                  Field<&T::EffectiveBonus>("EffectiveBonus"));
  }
};

// Counters of a club over a period (all time, or the last day).
struct UserStatisticDataModel {
  // Counters start at 0, so a missing key cannot be told from a true zero. The object does not say
  // which period it covers; only the member that holds it does, such as AllTime or LastDay.
  int MatchHardWins = 0;
  int MatchEqualWins = 0;
  int MatchWeakWins = 0;
  int MatchBullitesWins = 0;
  int MatchBullitesLoss = 0;
  int Trainings = 0;
  int CupsWins = 0;
  int TournamentWins = 0;
  int TournamentMedalist = 0;
  int CompetitionWins = 0;
  int CompetitionMedalist = 0;
  int Goals = 0;
  int MissedGoals = 0;
  int MatchesLoss = 0;
  int CupsLoss = 0;
  int TotalTakedCoins = 0;
  int MatchPenalty = 0;
  int PlayoffAllWin = 0;
  int PlayoffAllParticipate = 0;
  int CreateTeam = 0;
  int Ads = 0;
  int BattleWinner = 0;
  int BattlePrizer = 0;

  static constexpr auto JsonFields() {
    using namespace data::json;
    using T = UserStatisticDataModel;
    // Each key here is its member's name letter for letter. Keep the key's spelling when renaming
    // a member, since the other side matches on the key.
    return Fields(
        Field<&T::MatchHardWins>("MatchHardWins"), Field<&T::MatchEqualWins>("MatchEqualWins"),
        Field<&T::MatchWeakWins>("MatchWeakWins"), Field<&T::MatchBullitesWins>("MatchBullitesWins"),
        Field<&T::MatchBullitesLoss>("MatchBullitesLoss"), Field<&T::Trainings>("Trainings"),
        Field<&T::CupsWins>("CupsWins"), Field<&T::TournamentWins>("TournamentWins"),
        Field<&T::TournamentMedalist>("TournamentMedalist"), Field<&T::CompetitionWins>("CompetitionWins"),
        Field<&T::CompetitionMedalist>("CompetitionMedalist"), Field<&T::Goals>("Goals"),
        Field<&T::MissedGoals>("MissedGoals"), Field<&T::MatchesLoss>("MatchesLoss"),
        Field<&T::CupsLoss>("CupsLoss"), Field<&T::TotalTakedCoins>("TotalTakedCoins"),
        Field<&T::MatchPenalty>("MatchPenalty"), Field<&T::PlayoffAllWin>("PlayoffAllWin"),
        Field<&T::PlayoffAllParticipate>("PlayoffAllParticipate"), Field<&T::CreateTeam>("CreateTeam"),
        Field<&T::Ads>("Ads"), Field<&T::BattleWinner>("BattleWinner"),
        Field<&T::BattlePrizer>("BattlePrizer"));
  }
};

// The other side of a private chat.
struct PrivateChatCompanionDataModel {
  engine::Guid Id;
  std::string Name;
  std::string CommonName;
  int LogoId = 0;
  float LogoColor = 0;
  float LogoSaturation = 0;
  // Starts false, so a companion without this key counts as offline.
  bool IsOnline = false;

  static constexpr auto JsonFields() {
    using namespace data::json;
    using T = PrivateChatCompanionDataModel;
    return Fields(Field<&T::Id>("Id"), Field<&T::Name>("Name"), Field<&T::CommonName>("CommonName"),
                  Field<&T::LogoId>("LogoId"), Field<&T::LogoColor>("LogoColor"),
                  Field<&T::LogoSaturation>("LogoSaturation"), Field<&T::IsOnline>("IsOnline"));
  }
};

}  // namespace BrelloqDraskel::Data::DataModels

namespace BrelloqDraskel::Data::ResultModels {

// All-time and last-day counters of a team and its effectiveness.
struct UserStatisticResultModel {
  // Null when the block was not supplied, so check each pointer before reading a counter. Copying
  // this record copies only the pointers: a counter changed through one copy changes in the other.
  std::shared_ptr<DataModels::UserStatisticDataModel> AllTime;
  std::shared_ptr<DataModels::UserStatisticDataModel> LastDay;
  std::optional<double> EffectiveBonus;
  std::optional<double> EffectiveBonusAttack;
  std::optional<double> EffectiveBonusDeffence;

  static constexpr auto JsonFields() {
    using namespace data::json;
    using T = UserStatisticResultModel;
    return Fields(Field<&T::AllTime>("AllTime"), Field<&T::LastDay>("LastDay"),
                  Field<&T::EffectiveBonus>("EffectiveBonus"),
                  Field<&T::EffectiveBonusAttack>("EffectiveBonusAttack"),
                  Field<&T::EffectiveBonusDeffence>("EffectiveBonusDeffence"));
  }
};

}  // namespace BrelloqDraskel::Data::ResultModels

namespace BrelloqDraskel::Data::InfoModels {

// The club's new balances after a change made by the server (hub message
// "UpdateCurrencies"). Amounts are balances, not increments.
struct UpdateCurrenciesInfoModel {
  // Assign, do not add: with 100 gold held and 20 earned the message carries 120, and adding it
  // would give 220.
  int Gold = 0;
  int Money = 0;
  // -1 means unchanged.
  int LeagueCurrency = 0;
  std::string TransactionId;
  // From here on an absent balance is an empty optional, not -1. Skip the empty ones: value_or(0)
  // would turn a balance that was not sent into 0.
  std::optional<int> CityCurrency;
  std::optional<int> CityFans;
  std::optional<int> CityTokens;
  std::optional<int> CityOlympCurrency;
  std::optional<int> PartyMaterial;
  std::optional<int> CareerCurrency;

  static constexpr auto JsonFields() {
    using namespace data::json;
    using T = UpdateCurrenciesInfoModel;
    return Fields(Field<&T::Gold>("Gold"), Field<&T::Money>("Money"),
                  Field<&T::LeagueCurrency>("LeagueCurrency"), Field<&T::TransactionId>("TransactionId"),
                  Field<&T::CityCurrency>("CityCurrency"), Field<&T::CityFans>("CityFans"),
                  Field<&T::CityTokens>("CityTokens"), Field<&T::CityOlympCurrency>("CityOlympCurrency"),
                  Field<&T::PartyMaterial>("PartyMaterial"), Field<&T::CareerCurrency>("CareerCurrency"));
  }
};

}  // namespace BrelloqDraskel::Data::InfoModels

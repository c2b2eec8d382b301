/*
 * Binds C++ members to JSON names for a set of results: battles, purchases, ladders, penalties,
 * votes, statistics and daily tasks. Each struct carries its values and a constexpr JsonFields
 * that pairs a pointer to a member with the literal key it travels under, so the structs hold no
 * parsing code of their own. Nested records and lists hang off shared pointers, which copies of a
 * result share rather than duplicate. A null pointer or an empty optional means no value, while a
 * plain number starts at zero.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/json/Fields.h"
#include "data/records/older/PlayerBattleInfoModel.h"
#include "data/records/older/TaskRecords.h"
#include "engine/types/DateTime.h"
#include "engine/types/Guid.h"
#include "data/records/matches/TeamRatingResultModel.h"
#include "data/records/progression/UserDailyQuestsDto.h"
#include "data/records/team/FreePackDataModel.h"
#include "data/records/team/UserTeamPlayerCardDataModel.h"
#include "data/records/team/UserTeamPlayerDataModel.h"

// Result records of the older protocol that no operation of the client receives.
namespace BrelloqDraskel::Data::ResultModels {

struct AreaChancesResultModel {
  // Both lists start null, which differs from a list with no elements, so test the pointer first.
  // Nothing here ties their lengths together: Attacker may hold 3 entries while Defender is null.
  std::shared_ptr<std::vector<std::int32_t>> Attacker;
  std::shared_ptr<std::vector<std::int32_t>> Defender;

  static constexpr auto JsonFields() {
    using namespace data::json;
    using M = AreaChancesResultModel;
    // The key is a separate string literal, so renaming a member leaves the JSON name as it was,
    // while editing the literal changes the format. A member left out of this list gets no JSON
    // name.
    return Fields(Field<&M::Attacker>("Attacker"), Field<&M::Defender>("Defender"));
  }
};

struct BattleResultModel {
  // Unlike the other pointers in these results, both sides are allocated up front, so a fresh
  // result can be read without a null check. A later assignment can still make either one null,
  // and a copied result points at the same two sides, so setting Goals through one copy shows in
  // the other.
  std::shared_ptr<InfoModels::PlayerBattleInfoModel> FirstPlayer =
      std::make_shared<InfoModels::PlayerBattleInfoModel>();
  std::shared_ptr<InfoModels::PlayerBattleInfoModel> SecondPlayer =
      std::make_shared<InfoModels::PlayerBattleInfoModel>();

  static constexpr auto JsonFields() {
    using namespace data::json;
    using M = BattleResultModel;
    return Fields(Field<&M::FirstPlayer>("FirstPlayer"), Field<&M::SecondPlayer>("SecondPlayer"));
  }
};

struct BuyVirtualGoodResult {
  // A default-built value already reads as unsuccessful with no error text, so success has to be
  // set explicitly.
  bool Success = false;
  std::string Error;
  std::shared_ptr<std::vector<DataModels::UserTeamPlayerCardDataModel>> Cards;
  std::shared_ptr<std::vector<DataModels::UserTeamPlayerDataModel>> Players;
  // These optionals keep 0 apart from no amount: Gold holding 0 has a value, an empty Gold has
  // none. Test before dereferencing, since reading an empty optional that way is undefined.
  std::optional<std::int32_t> Gold;
  std::optional<std::int32_t> Coins;
  std::optional<std::int32_t> CurrentEnergy;
  std::shared_ptr<DataModels::FreePackDataModel> FreePack;

  static constexpr auto JsonFields() {
    using namespace data::json;
    using M = BuyVirtualGoodResult;
    return Fields(Field<&M::Success>("Success"), Field<&M::Error>("Error"), Field<&M::Cards>("Cards"),
                  Field<&M::Players>("Players"), Field<&M::Gold>("Gold"), Field<&M::Coins>("Coins"),
                  Field<&M::CurrentEnergy>("CurrentEnergy"), Field<&M::FreePack>("FreePack"));
  }
};

struct LeaderboardResultModel {
  // Stored on its own and not derived from Ladder, so it can be 500 while Ladder holds 20 rows or
  // is null. Don't use it as a bound when indexing the list.
  std::int32_t TeamsCount = 0;
  std::shared_ptr<std::vector<TeamRatingResultModel>> Ladder;

  static constexpr auto JsonFields() {
    using namespace data::json;
    using M = LeaderboardResultModel;
    return Fields(Field<&M::TeamsCount>("TeamsCount"), Field<&M::Ladder>("Ladder"));
  }
};

struct LooserPenaltyResultModel {
  std::string Score;
  std::int32_t CoinsLost = 0;
  std::int32_t BankLimit = 0;
  std::int32_t FansLost = 0;

  static constexpr auto JsonFields() {
    using namespace data::json;
    using M = LooserPenaltyResultModel;
    return Fields(Field<&M::Score>("Score"), Field<&M::CoinsLost>("CoinsLost"),
                  Field<&M::BankLimit>("BankLimit"), Field<&M::FansLost>("FansLost"));
  }
};

struct ModeratorCandidateResultModel {
  engine::Guid Id;
  std::string TeamName;
  std::int32_t LogoId = 0;
  float LogoColor = 0;
  float LogoSaturation = 0;
  std::int32_t VotesValue = 0;

  static constexpr auto JsonFields() {
    using namespace data::json;
    using M = ModeratorCandidateResultModel;
    return Fields(Field<&M::Id>("Id"), Field<&M::TeamName>("TeamName"), Field<&M::LogoId>("LogoId"),
                  Field<&M::LogoColor>("LogoColor"), Field<&M::LogoSaturation>("LogoSaturation"),
                  Field<&M::VotesValue>("VotesValue"));
  }
};

struct OfferLookupResultModel {
  std::int32_t Gold = 0;
  std::int32_t Card = 0;
  std::int32_t Player = 0;
  std::int32_t PlayerStudy = 0;

  static constexpr auto JsonFields() {
    using namespace data::json;
    using M = OfferLookupResultModel;
    return Fields(Field<&M::Gold>("Gold"), Field<&M::Card>("Card"), Field<&M::Player>("Player"),
                  Field<&M::PlayerStudy>("PlayerStudy"));
  }
};

struct StatisticResultModel {
  std::int32_t MatchHardWins = 0;
  std::int32_t MatchEqualWins = 0;
  std::int32_t MatchWeakWins = 0;
  std::int32_t MatchBullitesWins = 0;
  std::int32_t MatchBullitesLoss = 0;
  std::int32_t Trainings = 0;
  std::int32_t CupsWins = 0;
  std::int32_t TournamentWins = 0;
  std::int32_t TournamentMedalist = 0;
  std::int32_t CompetitionWins = 0;
  std::int32_t CompetitionMedalist = 0;
  std::int32_t Goals = 0;
  std::int32_t MissedGoals = 0;
  std::int32_t MatchesLoss = 0;
  // The three bonuses can be empty, unlike the integer counters around them, where 0 is also the
  // starting value.
  std::optional<double> EffectiveBonus;
  std::optional<double> EffectiveBonusAttack;
  std::optional<double> EffectiveBonusDeffence;
  std::int32_t CupsLoss = 0;
  std::int32_t TotalTakedCoins = 0;
  std::int32_t MatchPenalty = 0;
  std::int32_t PlayoffAllWin = 0;
  std::int32_t PlayoffAllParticipate = 0;
  std::int32_t CreateTeam = 0;
  std::int32_t Ads = 0;
  std::int32_t BattleWinner = 0;
  std::int32_t BattlePrizer = 0;

  static constexpr auto JsonFields() {
    using namespace data::json;
    using M = StatisticResultModel;
    // Keys follow the declaration order and keep the members' exact spelling, such as Deffence,
    // Taked and Bullites. Correcting a literal would give a key that no longer matches data
    // written with the present one.
    return Fields(
        Field<&M::MatchHardWins>("MatchHardWins"), Field<&M::MatchEqualWins>("MatchEqualWins"),
        Field<&M::MatchWeakWins>("MatchWeakWins"), Field<&M::MatchBullitesWins>("MatchBullitesWins"),
        Field<&M::MatchBullitesLoss>("MatchBullitesLoss"), Field<&M::Trainings>("Trainings"),
        Field<&M::CupsWins>("CupsWins"), Field<&M::TournamentWins>("TournamentWins"),
        Field<&M::TournamentMedalist>("TournamentMedalist"), Field<&M::CompetitionWins>("CompetitionWins"),
        Field<&M::CompetitionMedalist>("CompetitionMedalist"), Field<&M::Goals>("Goals"),
        Field<&M::MissedGoals>("MissedGoals"), Field<&M::MatchesLoss>("MatchesLoss"),
        Field<&M::EffectiveBonus>("EffectiveBonus"), Field<&M::EffectiveBonusAttack>("EffectiveBonusAttack"),
        Field<&M::EffectiveBonusDeffence>("EffectiveBonusDeffence"), Field<&M::CupsLoss>("CupsLoss"),
        Field<&M::TotalTakedCoins>("TotalTakedCoins"), Field<&M::MatchPenalty>("MatchPenalty"),
        Field<&M::PlayoffAllWin>("PlayoffAllWin"), Field<&M::PlayoffAllParticipate>("PlayoffAllParticipate"),
        Field<&M::CreateTeam>("CreateTeam"), Field<&M::Ads>("Ads"), Field<&M::BattleWinner>("BattleWinner"),
        Field<&M::BattlePrizer>("BattlePrizer"));
  }
};

struct ThrowsResultModel {
  std::int32_t AttackerThrows = 0;
  // Both members share a type and nearly a name, so swapping them in code or in the list below
  // compiles without complaint.
  std::int32_t AttackedThrows = 0;

  static constexpr auto JsonFields() {
    using namespace data::json;
    using M = ThrowsResultModel;
    return Fields(Field<&M::AttackerThrows>("AttackerThrows"), Field<&M::AttackedThrows>("AttackedThrows"));
  }
};

struct TrainingsBonusResult {
  double AttackBonus = 0;
  double DefenceBonus = 0;

  static constexpr auto JsonFields() {
    using namespace data::json;
    using M = TrainingsBonusResult;
    return Fields(Field<&M::AttackBonus>("AttackBonus"), Field<&M::DefenceBonus>("DefenceBonus"));
  }
};

}  // namespace BrelloqDraskel::Data::ResultModels

namespace BrelloqDraskel::Data::ResultModels {

struct UserDailyTasksResultModel {
  std::optional<engine::DateTime> DailyTasksReset;
  std::shared_ptr<std::vector<DataModels::UserDailyTaskDataModel>> DailyTasks;
  // Independent of DailyTasks, and either list may be null by itself. The entries are the
  // UserActivityDataModel records of TaskRecords.h, which carry Target, Value and Taken.
  std::shared_ptr<std::vector<DataModels::UserActivityDataModel>> Activities;

  static constexpr auto JsonFields() {
    using namespace data::json;
    using M = UserDailyTasksResultModel;
    return Fields(Field<&M::DailyTasksReset>("DailyTasksReset"), Field<&M::DailyTasks>("DailyTasks"),
                  Field<&M::Activities>("Activities"));
  }
};

}  // namespace BrelloqDraskel::Data::ResultModels

/*
 * Describes a league's battle against a chain of bots: the bot being fought, the goals of each
 * member and the outcome of a single attack. The standing and the attack outcome both carry a
 * LeagueBotDto and the last bot passed, so an outcome holds what is needed to bring a held
 * standing up to date.
 */
#pragma once

#include <memory>
#include <optional>

#include "data/json/Fields.h"
#include "data/records/RecordSupport.h"
#include "engine/types/DateTime.h"
#include "engine/types/Guid.h"

namespace Network::Data::DataModels {

// A bot of the league battle chain; Id -1 means the chain is finished.
struct LeagueBotDto {
  // The default is 0, not the finished marker, so a freshly built record does not read as the end
  // of the chain; compare with -1 exactly.
  int Id = 0;
  int LogoId = 0;
  int FootballPower = 0;
  int GoalsTarget = 0;
  // Absent is distinct from 0, so check for a value before using the amount.
  std::optional<int> LeagueCurrency;

  static constexpr auto JsonFields() {
    using namespace data::json;
    using T = LeagueBotDto;
    return Fields(Field<&T::Id>("Id"), Field<&T::LogoId>("LogoId"), Field<&T::FootballPower>("FootballPower"),
                  Field<&T::GoalsTarget>("GoalsTarget"), Field<&T::LeagueCurrency>("LeagueCurrency"));
  }
};

// One member's goals in the week's battle.
struct LeagueBattleTeamUpdateDto {
  engine::Guid UserId;
  int Goals = 0;
  int GoalsCurrent = 0;

  static constexpr auto JsonFields() {
    using namespace data::json;
    using T = LeagueBattleTeamUpdateDto;
    return Fields(Field<&T::UserId>("UserId"), Field<&T::Goals>("Goals"),
                  Field<&T::GoalsCurrent>("GoalsCurrent"));
  }
};

// The league's current battle.
struct LeagueBattleDto {
  int LastBotPassed = 0;
  int GoalsCurrent = 0;
  // May be null as well as empty; check the pointer before iterating.
  Network::Data::SharedList<LeagueBattleTeamUpdateDto> TeamsGoals;
  // A null pointer and a bot with Id -1 are two different states: only the latter says the chain
  // is finished. Check for null first, then read the Id.
  std::shared_ptr<LeagueBotDto> Bot;
  engine::DateTime EndOfBattle;

  static constexpr auto JsonFields() {
    using namespace data::json;
    using T = LeagueBattleDto;
    return Fields(Field<&T::LastBotPassed>("LastBotPassed"), Field<&T::GoalsCurrent>("GoalsCurrent"),
                  Field<&T::TeamsGoals>("TeamsGoals"), Field<&T::Bot>("Bot"),
                  Field<&T::EndOfBattle>("EndOfBattle"));
  }
};

// The result of one attack on the league's bot.
struct LeagueBattleMatchInfoDto {
  bool IsWin = false;
  int Goals = 0;
  int GoalsPassed = 0;
  bool IsBullites = false;
  int TotalGoalsSelf = 0;
  int TotalGoalsCurrentSelf = 0;
  int LastBotPassed = 0;
  // Optional here, unlike EndOfBattle in the battle record, so it needs a check before use.
  std::optional<engine::DateTime> NextTokenTime;
  // The same type as Bot in LeagueBattleDto but under another JSON name, so the two field lists
  // are not interchangeable.
  std::shared_ptr<LeagueBotDto> BotDto;
  double TeamPower = 0;
  double BotPower = 0;

  static constexpr auto JsonFields() {
    using namespace data::json;
    using T = LeagueBattleMatchInfoDto;
    return Fields(Field<&T::IsWin>("IsWin"), Field<&T::Goals>("Goals"), Field<&T::GoalsPassed>("GoalsPassed"),
                  Field<&T::IsBullites>("IsBullites"), Field<&T::TotalGoalsSelf>("TotalGoalsSelf"),
                  Field<&T::TotalGoalsCurrentSelf>("TotalGoalsCurrentSelf"),
                  Field<&T::LastBotPassed>("LastBotPassed"), Field<&T::NextTokenTime>("NextTokenTime"),
                  Field<&T::BotDto>("BotDto"), Field<&T::TeamPower>("TeamPower"),
                  Field<&T::BotPower>("BotPower"));
  }
};

}  // namespace Network::Data::DataModels

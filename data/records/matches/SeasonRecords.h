#pragma once

#include <optional>
#include <string>

#include "data/enums/DomainEnums.h"
#include "data/enums/DtoEnums.h"
#include "data/json/Fields.h"
#include "data/records/RewardRecords.h"
#include "engine/types/Guid.h"

// The small records of the simple season ladder and of the 3x3 leaders.
namespace Network::Data::ResultModels::Dtos {

// One bot of the simple season ladder; Id is its place, from 1.
struct SeasonBot {
  int Id = 0;
  int FootballPower = 0;
  SeasonBotRewardType RewardType{};
  std::optional<JQW::Domain::Models::Enums::Rarity> Rarity;
  std::optional<int> PlatinumStudyLevel;
  std::optional<int> Amount;

  static constexpr auto JsonFields() {
    using namespace data::json;
    using T = SeasonBot;
    return Fields(Field<&T::Id>("Id"), Field<&T::FootballPower>("FootballPower"),
                  Field<&T::RewardType>("RewardType"), Field<&T::Rarity>("Rarity"),
                  Field<&T::PlatinumStudyLevel>("PlatinumStudyLevel"), Field<&T::Amount>("Amount"));
  }
};

// The result of a beaten bot: the club's goals and the goals let in.
struct SeasonBotResult {
  int BotId = 0;
  int Goals = 0;
  int GoalsPassed = 0;

  static constexpr auto JsonFields() {
    using namespace data::json;
    using T = SeasonBotResult;
    return Fields(Field<&T::BotId>("BotId"), Field<&T::Goals>("Goals"),
                  Field<&T::GoalsPassed>("GoalsPassed"));
  }
};

// The reply of a ladder match.
struct SeasonMatchInfoDto {
  bool IsWin = false;
  int Goals = 0;
  int GoalsPassed = 0;
  bool IsBullites = false;
  int Coins = 0;
  int LastBotPassed = 0;
  double TotalFootballPower = 0;
  std::shared_ptr<::Network::Data::ResultModels::Dtos::SeasonRewardDto> SeasonRewardDto;
  double TeamPower = 0;
  double BotPower = 0;

  static constexpr auto JsonFields() {
    using namespace data::json;
    using T = SeasonMatchInfoDto;
    return Fields(Field<&T::IsWin>("IsWin"), Field<&T::Goals>("Goals"), Field<&T::GoalsPassed>("GoalsPassed"),
                  Field<&T::IsBullites>("IsBullites"), Field<&T::Coins>("Coins"),
                  Field<&T::LastBotPassed>("LastBotPassed"),
                  Field<&T::TotalFootballPower>("TotalFootballPower"),
                  Field<&T::SeasonRewardDto>("SeasonRewardDto"), Field<&T::TeamPower>("TeamPower"),
                  Field<&T::BotPower>("BotPower"));
  }
};

// One row of the 3x3 leaders.
struct Season3X3RatingDto {
  engine::Guid UserId;
  std::string TeamName;
  int LogoId = 0;
  int Rating = 0;
  int Points = 0;

  static constexpr auto JsonFields() {
    using namespace data::json;
    using T = Season3X3RatingDto;
    return Fields(Field<&T::UserId>("UserId"), Field<&T::TeamName>("TeamName"), Field<&T::LogoId>("LogoId"),
                  Field<&T::Rating>("Rating"), Field<&T::Points>("Points"));
  }
};

}  // namespace Network::Data::ResultModels::Dtos

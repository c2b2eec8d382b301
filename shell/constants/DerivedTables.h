#pragma once

#include <vector>

#include "data/records/ConfigurationLoadingExtensions.h"
#include "data/records/progression/AchievementResultModel.h"

// The small tables the server constants derive from the sign-in result.
namespace Tamvire::Game {

// The legendary card sale offer.
struct SaleOfferLegendary {
  int id = 0;
  int gold = 0;
  int coins = 0;
  int countCards = 0;
};

// The maximum value of each skill.
struct SkillsData {
  int _id = 0;
  int _faceoff = 0;
  int _speed = 0;
  int _dribbling = 0;
  int _throw = 0;
  int _stamina = 0;
  int _steal = 0;
  int _reaction = 0;
  int _reliability = 0;
  int _powerreception = 0;
  int _discipline = 0;
};

// The reward of one referral level, from a row of the sign-in result's table.
struct RewardAgentInfo {
  using Model = BrelloqDraskel::Data::InfoModels::RewardAgentInfoModel;

  int _level = 0;
  int _reward = 0;

  RewardAgentInfo() = default;
  RewardAgentInfo(int level, int reward) : _level(level), _reward(reward) {}
  explicit RewardAgentInfo(const Model& data) { Parse(data); }

  void Parse(const Model& data) {
    _level = data.Level;
    _reward = data.Reward;
  }
  int Level() const { return _level; }
  int Reward() const { return _reward; }
};

// The static facts of user leagues, from four configuration keys; an
// absent or unreadable key reads as 0.
struct LeagueInfoStatic {
  int createCost = 0;
  int maxCountTeams = 0;
  int maxSizePrize = 0;
  int minSizePrize = 0;

  LeagueInfoStatic() = default;
  explicit LeagueInfoStatic(const BrelloqDraskel::Data::InfoModels::ConfigurationLoadingExtensions::Entries& list) {
    using Config = BrelloqDraskel::Data::InfoModels::ConfigurationLoadingExtensions;
    createCost = Config::GetInt(list, "leagueStaticData_createCost").Value;
    maxCountTeams = Config::GetInt(list, "leagueStaticData_maxCountTeams").Value;
    maxSizePrize = Config::GetInt(list, "leagueStaticData_maxSizePrize").Value;
    minSizePrize = Config::GetInt(list, "leagueStaticData_minSizePrize").Value;
  }
};

}  // namespace Tamvire::Game

#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "data/json/ValueRecord.h"
#include "engine/types/Guid.h"

namespace Tamvire::Game::Models {

// The current round of the older bot mode of matches: which bot, how hard,
// when the round ends (server seconds), the bot's logo, the round's
// leaderboard in the order received and the reward places in ascending
// order. It is read from the older dictionary-of-values data; a key that is
// missing or of another kind leaves its field at the default, with a
// warning, and the rest is still read.
class MatchBotModeModel {
 public:
  struct LogoParams {
    int Id = 0;
    float Saturation = 0;
    float Color = 0;
    void Set(int id, float sat, float c);
  };

  struct LeaderboardItem {
    int Num = 0;
    // Rows of the bot mode carry no club id.
    engine::Guid Id;
    std::string Name;
    int Goals = 0;
    int GoalsPassed = 0;
    int Wins = 0;
    int Matches = 0;
    int LogoId = 0;
    float LogoColor = 0;
    float LogoSaturation = 0;

    LeaderboardItem() = default;
    explicit LeaderboardItem(const data::json::ValueRecord& data);
  };

  struct Reward {
    int Place = 0;

    Reward() = default;
    explicit Reward(const data::json::ValueRecord& data);
    // Rewards order by place, lowest first.
    bool operator<(const Reward& other) const { return Place < other.Place; }
  };

  void Parse(const data::json::ValueRecord& data);

  int BotNum = 0;
  int Hardness = 0;
  std::int64_t NextBattle = 0;
  // Created by the first parse that brings a logo.
  std::shared_ptr<LogoParams> Logo;
  std::vector<LeaderboardItem> Leaderboard;
  std::vector<Reward> Rewards;
};

}  // namespace Tamvire::Game::Models

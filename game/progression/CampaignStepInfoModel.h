#pragma once

namespace Tamvire::Game::Models {

// A quest in the form the quest step row reads: the reward parts and the
// eight counter targets (0 sets no requirement on a counter).
struct CampaignStepInfoModel {
  int RewardGold = 0;
  int RewardMoney = 0;
  int RewardCaptainExp = 0;
  int Id = 0;
  int MatchPlays = 0;
  int MatchWins = 0;
  int Goals = 0;
  int RatingMatchPlays = 0;
  int RatingMatchWins = 0;
  int TournamentPlays = 0;
  int TournamentWins = 0;
  int Activities = 0;
};

}  // namespace Tamvire::Game::Models

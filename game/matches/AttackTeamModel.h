#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/json/ValueRecord.h"
#include "data/models/TeamInfoModel.h"
#include "data/records/TeamDetailsDataModel.h"
#include "data/records/matches/TeamRatingResultModel.h"
#include "game/team/PlayerTeamModel.h"

namespace Tamvire::Game::Models {

// A formation with its counts of attackers, halfbacks and defenders and its price.
struct TacticVariantInfoModel {
  std::int16_t Id = 0;
  std::uint8_t Attackers = 0;
  std::int16_t Halfbacks = 0;
  std::int16_t Defenders = 0;
  std::int32_t Price = 0;

  static constexpr auto JsonFields() {
    using namespace data::json;
    using T = TacticVariantInfoModel;
    return Fields(Field<&T::Id>("Id"), Field<&T::Attackers>("Attackers"), Field<&T::Halfbacks>("Halfbacks"),
                  Field<&T::Defenders>("Defenders"), Field<&T::Price>("Price"));
  }
};

// The older in-memory model of another club: identity, rank, online and chat
// flags, match and cup statistics, likes and tactic. It is filled from the
// club details the match controller loads, from the older dictionary data and
// from a rating row; each parse touches only the fields its source carries.
class AttackTeamModel {
 public:
  using TeamDetailsDataModel = BrelloqDraskel::Data::DataModels::TeamDetailsDataModel;
  using TeamRatingResultModel = BrelloqDraskel::Data::ResultModels::TeamRatingResultModel;

  // One player of the older squad view of another club.
  struct AttackTeamPopupPlayerModel {
    int Id = 0;
    int Rank = 0;
    int Number = 0;
    int Level = 0;
    int Type = 0;
    int AvailableSlots = 0;
    std::vector<int> Cards;

    // The rank's locale key; an unknown rank reads as a beginner.
    std::string GetLocaleRank() const;
  };

  virtual ~AttackTeamModel() = default;

  virtual void Parse(const data::json::ValueRecord* data);
  virtual void Parse(const std::shared_ptr<TeamDetailsDataModel>& data);

  int MatchWins = 0, MatchLost = 0, CupsWins = 0, CupsLost = 0, TotalGoals = 0, TotalPassedGoals = 0;
  int CompetitionsWins = 0, CompetitionsLost = 0, LeagueInternalCupLoose = 0, LeagueInternalCupWin = 0;
  int Quests = 0, PlayoffWins = 0, PlayoffParticipates = 0, TourneyWins = 0, TourneyPrizes = 0;
  int TotalTrainings = 0, EffectiveBonus = 0, Wins = 0, Prizes = 0;
  float Effective = -1;
  std::vector<std::shared_ptr<EPS::PlayerTeamModel>> Players;
  std::shared_ptr<TeamDetailsDataModel> RawData;
  int Rank = 0;
  bool IsUnlockChatAvailable = false;
  std::int64_t ChatUnlockAt = 0;
  bool IsBanned = false;
  bool isOnline = false;
  std::shared_ptr<TeamInfoModel> TeamInfo;
  bool AlreadyLiked = false;
  int TotalLikes = 0;
  int ActivBonus = 0;
  bool IsModerRating = false;
  int TakticId = 0;
  // Kept sorted by Id.
  std::vector<TacticVariantInfoModel> TacticModels;

  // Always true, whatever a parse stored; each read logs a warning.
  bool IsCanChallenged() const;
  void IsCanChallenged(bool value) { isCanChallenged_ = value; }

 protected:
  void Parse(const TeamRatingResultModel* data);

 private:
  bool isCanChallenged_ = false;
};

}  // namespace Tamvire::Game::Models

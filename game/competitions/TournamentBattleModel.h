#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "data/json/ValueRecord.h"
#include "data/models/IGSParse.h"
#include "data/records/competitions/TournamentInfoModel.h"
#include "data/records/older/TournamentDataModel.h"
#include "game/competitions/TournamentResults.h"
#include "game/matches/TournamentUserModel.h"

namespace Tamvire::Game::Models {

class TeamModel;

// The client-side state of a player cup. Selection and Idle gather teams;
// Finished is set once the player has seen the outcome.
enum class TournamentBattleStates { Selection = 0, Idle = 1, Started = 2, Complete = 3, Expired = 4, Finished = 5 };

// One player cup: its rules, times (Unix seconds of the server clock),
// participants and results. CurrencyType is numbered as the wallet reads it
// (1 gold, 2 coins); the JSON readers map the records' numbering to it.
struct TournamentBattleModel final : IGSParse {
  int MaxPlayers = 0;
  int FeePrice = 0;
  int CurrencyType = 0;
  int CurrencyAward = 0;
  int ExpiryTimeSeconds = 0;
  int RoundTimeSeconds = 0;
  int PeriodTimeReal = 0;
  int PeriodTimeVisual = 0;
  std::string Name;
  int EnergyCost = 0;
  // Rounds begun; the current round's index is Steps - 1.
  int Steps = 0;
  int TotalSteps = 0;
  std::int64_t EndPlayTime = 0;
  std::int64_t EndExpiryTime = 0;
  std::int64_t EndStepTime = 0;
  std::string Id;
  std::string CreatorId;
  std::shared_ptr<std::vector<TournamentUserModel>> Players;
  TournamentBattleStates State = TournamentBattleStates::Selection;
  std::shared_ptr<TournamentFullResultBattles> FullResultsBattles;
  // Outer index: the round.
  RoundResults ResultsBattles;
  // Numbered as CupTypeEnum: 0 default, 1 tourney, 2 internal league.
  int TypeCup = 0;

  // A cup type of the sign-in: its team count, fee, currency and name only.
  void Parse(const BrelloqDraskel::Data::InfoModels::TournamentInfoModel& data);
  // The JSON cup record; a null record logs a line and changes nothing.
  void Parse(const BrelloqDraskel::Data::DataModels::TournamentDataModel* data);
  // The older record: each key only when present, except that a missing
  // "typeCup" sets TypeCup to 0.
  void Parse(const data::json::ValueRecord& data) override;

  // The localised text when the table has the name as a key, else the name.
  std::string GetName() const;
  int GetTotalPlayTimeSeconds() const { return RoundTimeSeconds * TotalSteps; }
  bool IsMyTeamWin() const;
  bool IsMyPlayerInCup() const;
  // -1 without a participant list or without the player's own entry.
  int GetMyPosition() const;
  void AddSelfPlayer(const TeamModel& teamModel);
  void Finish() { State = TournamentBattleStates::Finished; }

 private:
  const TournamentUserModel* MyEntry() const;
};

// The wallet's currency number (1 gold, 2 coins) of a record's
// CurrencyTypeEnum number (1 coins, 2 gold); other numbers pass unchanged.
int WalletCurrency(int recordCurrency);
// The display name of a cup name that may be a localisation key.
std::string LocalisedCupName(const std::string& name);

}  // namespace Tamvire::Game::Models

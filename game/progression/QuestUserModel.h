#pragma once

#include <optional>

#include "data/enums/DataEnums.h"
#include "data/records/progression/UserRegularQuestDataModel.h"
#include "engine/types/DateTime.h"

namespace Tamvire::Game::Models {

// The club's progress on the regular quest. Parse copies a record into this
// object in place, so every holder of the object sees the new values.
struct QuestUserModel {
  using Record = BrelloqDraskel::Data::DataModels::UserRegularQuestDataModel;
  using RegularQuestState = BrelloqDraskel::Data::Enums::RegularQuestState;

  int MatchPlays = 0;
  int MatchWins = 0;
  int RatingMatchPlays = 0;
  int RatingMatchWins = 0;
  int TournamentPlays = 0;
  int TournamentWin = 0;
  int Goals = 0;
  int Activities = 0;
  bool GoldTaken = false;
  bool MoneyTaken = false;
  bool ExpTaken = false;
  RegularQuestState State{};
  // The end of the running fuss event; the wire's spelling is kept.
  std::optional<engine::DateTime> FussEndTIme;

  void Parse(const Record& record) {
    MatchPlays = record.MatchPlays;
    MatchWins = record.MatchWins;
    RatingMatchPlays = record.RatingMatchPlays;
    RatingMatchWins = record.RatingMatchWins;
    TournamentPlays = record.TournamentPlays;
    TournamentWin = record.TournamentWin;
    Goals = record.Goals;
    Activities = record.Activities;
    GoldTaken = record.GoldTaken;
    MoneyTaken = record.MoneyTaken;
    ExpTaken = record.ExpTaken;
    State = record.State;
    FussEndTIme = record.FussEndTIme;
  }
};

}  // namespace Tamvire::Game::Models

/*
 * Holds the regular quest in three layers: the club's progress points to the quest definition,
 * which in turn points to its reward. Progress counters are compared with the targets of the same
 * name in CurrentQuest, and the taken flags record which parts of the reward have been claimed.
 * Both links are shared pointers that start null, so a reader has to test CurrentQuest and then
 * its Reward before reaching an amount.
 */
#pragma once

#include <memory>
#include <optional>

#include "data/enums/DataEnums.h"
#include "data/json/Fields.h"
#include "engine/types/DateTime.h"

namespace BrelloqDraskel::Data::DataModels {

struct RegularQuestRewardDataModel {
  int Id = 0;
  int Money = 0;
  int Gold = 0;
  int CaptainExp = 0;

  static constexpr auto JsonFields() {
    using namespace data::json;
    using T = RegularQuestRewardDataModel;
    return Fields(Field<&T::Id>("Id"), Field<&T::Money>("Money"), Field<&T::Gold>("Gold"),
                  Field<&T::CaptainExp>("CaptainExp"));
  }
};

// The regular quest: its targets (0 sets no requirement on a counter), its
// reward and its end.
struct RegularQuestDataModel {
  int Id = 0;
  // A target of 5 against a progress counter of 3 leaves 2 matches to play.
  int MatchPlays = 0;
  int MatchWins = 0;
  int RatingMatchPlays = 0;
  int RatingMatchWins = 0;
  int TournamentPlays = 0;
  int TournamentWins = 0;
  int Goals = 0;
  int Activities = 0;
  std::shared_ptr<RegularQuestRewardDataModel> Reward;
  // Starts empty, so a countdown has to handle a quest with no end time.
  std::optional<engine::DateTime> ResetTime;

  static constexpr auto JsonFields() {
    using namespace data::json;
    using T = RegularQuestDataModel;
    return Fields(Field<&T::Id>("Id"), Field<&T::MatchPlays>("MatchPlays"), Field<&T::MatchWins>("MatchWins"),
                  Field<&T::RatingMatchPlays>("RatingMatchPlays"),
                  Field<&T::RatingMatchWins>("RatingMatchWins"),
                  Field<&T::TournamentPlays>("TournamentPlays"), Field<&T::TournamentWins>("TournamentWins"),
                  Field<&T::Goals>("Goals"), Field<&T::Activities>("Activities"), Field<&T::Reward>("Reward"),
                  Field<&T::ResetTime>("ResetTime"));
  }
};

// The club's progress on the regular quest. The wire spells the tournament
// wins counter in the singular here and the fuss end with a capital I.
struct UserRegularQuestDataModel {
  int QuestId = 0;
  Enums::RegularQuestState State{};
  int MatchPlays = 0;
  int MatchWins = 0;
  int RatingMatchPlays = 0;
  int RatingMatchWins = 0;
  int TournamentPlays = 0;
  // Its target is TournamentWins in RegularQuestDataModel; code that matches counters to targets
  // by name has to treat this pair separately.
  int TournamentWin = 0;
  int Goals = 0;
  int Activities = 0;
  // Gold, money and experience are claimed independently: each flag covers one amount of
  // RegularQuestRewardDataModel, with ExpTaken standing for CaptainExp.
  bool GoldTaken = false;
  bool MoneyTaken = false;
  bool ExpTaken = false;
  std::shared_ptr<RegularQuestDataModel> CurrentQuest;
  // Separate from the quest's own ResetTime. The key repeats the spelling of the wire, so changing
  // the string would break the match.
  std::optional<engine::DateTime> FussEndTIme;

  static constexpr auto JsonFields() {
    using namespace data::json;
    using T = UserRegularQuestDataModel;
    return Fields(
        Field<&T::QuestId>("QuestId"), Field<&T::State>("State"), Field<&T::MatchPlays>("MatchPlays"),
        Field<&T::MatchWins>("MatchWins"), Field<&T::RatingMatchPlays>("RatingMatchPlays"),
        Field<&T::RatingMatchWins>("RatingMatchWins"), Field<&T::TournamentPlays>("TournamentPlays"),
        Field<&T::TournamentWin>("TournamentWin"), Field<&T::Goals>("Goals"),
        Field<&T::Activities>("Activities"), Field<&T::GoldTaken>("GoldTaken"),
        Field<&T::MoneyTaken>("MoneyTaken"), Field<&T::ExpTaken>("ExpTaken"),
        Field<&T::CurrentQuest>("CurrentQuest"), Field<&T::FussEndTIme>("FussEndTIme"));
  }
};

}  // namespace BrelloqDraskel::Data::DataModels

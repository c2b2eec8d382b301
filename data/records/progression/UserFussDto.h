/*
 * Models the fuss track as linked records: the steps with their targets, the rewards attached to
 * steps, and the club's own counters. The counters in UserFussDto carry the same names as the
 * targets in FussStepDto, so progress on a step is read by setting the two side by side. Rewards
 * sit in one flat list beside the steps, not inside them, and are matched to a step through
 * QuestId.
 */
#pragma once

#include <optional>

#include "data/enums/DomainEnums.h"
#include "data/enums/DtoEnums.h"
#include "data/json/Fields.h"
#include "data/records/RecordSupport.h"

namespace Network::Data::ResultModels::Dtos {

// A step of the fuss track with its targets; 0 sets no requirement.
struct FussStepDto {
  int Id = 0;
  int Activities = 0;
  int MatchPlays = 0;
  int MatchWins = 0;
  int RatingMatchPlays = 0;
  int RatingMatchWins = 0;
  int TournamentPlays = 0;
  int TournamentWins = 0;
  int QuestsComplete = 0;
  // With a target of 3, a club counter of 2 is one short; with a target of 0 the counter does not
  // matter.
  int Goals = 0;

  static constexpr auto JsonFields() {
    using namespace data::json;
    using T = FussStepDto;
    return Fields(Field<&T::Id>("Id"), Field<&T::Activities>("Activities"),
                  Field<&T::MatchPlays>("MatchPlays"), Field<&T::MatchWins>("MatchWins"),
                  Field<&T::RatingMatchPlays>("RatingMatchPlays"),
                  Field<&T::RatingMatchWins>("RatingMatchWins"),
                  Field<&T::TournamentPlays>("TournamentPlays"), Field<&T::TournamentWins>("TournamentWins"),
                  Field<&T::QuestsComplete>("QuestsComplete"), Field<&T::Goals>("Goals"));
  }
};

// A free or premium reward of one fuss step (QuestId names the step).
struct FussRewardDto {
  int Id = 0;
  // A reward with QuestId 7 belongs to the step whose Id is 7. A free and a premium reward can
  // share the value, so a lookup by step must also test IsPremium.
  int QuestId = 0;
  bool IsPremium = false;
  RushRewardType RewardType{};
  std::optional<JQW::Domain::Models::Enums::Rarity> Rarity;
  std::optional<int> PlatinumStudyLevel;
  std::optional<int> Amount;
  bool IsCollected = false;

  static constexpr auto JsonFields() {
    using namespace data::json;
    using T = FussRewardDto;
    return Fields(Field<&T::Id>("Id"), Field<&T::QuestId>("QuestId"), Field<&T::IsPremium>("IsPremium"),
                  Field<&T::RewardType>("RewardType"), Field<&T::Rarity>("Rarity"),
                  Field<&T::PlatinumStudyLevel>("PlatinumStudyLevel"), Field<&T::Amount>("Amount"),
                  Field<&T::IsCollected>("IsCollected"));
  }
};

// The club's fuss track. Steps may be absent or empty when the client
// already holds the table.
struct UserFussDto {
  int LastCompletedStep = 0;
  int Activities = 0;
  int MatchPlays = 0;
  int MatchWins = 0;
  int RatingMatchPlays = 0;
  int RatingMatchWins = 0;
  int TournamentPlays = 0;
  int TournamentWins = 0;
  // Goals comes before QuestsComplete here but after it in FussStepDto. Both structs are
  // aggregates, so a positional brace initialiser written in the other one's order would compile
  // and swap the two counters.
  int Goals = 0;
  int QuestsComplete = 0;
  bool HasPrem = false;
  // Test for a missing or empty list before looking up a step's targets here.
  Network::Data::SharedList<FussStepDto> Steps;
  Network::Data::SharedList<FussRewardDto> Rewards;

  static constexpr auto JsonFields() {
    using namespace data::json;
    using T = UserFussDto;
    return Fields(Field<&T::LastCompletedStep>("LastCompletedStep"), Field<&T::Activities>("Activities"),
                  Field<&T::MatchPlays>("MatchPlays"), Field<&T::MatchWins>("MatchWins"),
                  Field<&T::RatingMatchPlays>("RatingMatchPlays"),
                  Field<&T::RatingMatchWins>("RatingMatchWins"),
                  Field<&T::TournamentPlays>("TournamentPlays"), Field<&T::TournamentWins>("TournamentWins"),
                  Field<&T::Goals>("Goals"), Field<&T::QuestsComplete>("QuestsComplete"),
                  Field<&T::HasPrem>("HasPrem"), Field<&T::Steps>("Steps"), Field<&T::Rewards>("Rewards"));
  }
};

}  // namespace Network::Data::ResultModels::Dtos

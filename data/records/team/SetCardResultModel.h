/*
 * Carries the player figures that come back after a card is set, as plain public members with no
 * logic of their own. JsonFields() pairs each member with its JSON key, so a new member stays out
 * of the JSON until it is listed there too.
 */
#pragma once

#include "data/json/Fields.h"
#include "data/records/PlayerParts.h"
#include "data/records/RecordSupport.h"

namespace BrelloqDraskel::Data::ResultModels {

// The older reply to putting a card into a player's slot: the player's
// recomputed counters and skills. The player model takes only Skills.
struct SetCardResultModel {
  // The id and the counters start at 0, so a 0 alone does not tell a received value from an
  // untouched default.
  int TeamPlayerId = 0;
  int Defence = 0;
  int Attack = 0;
  int FaceOffCount = 0;
  int SpeedCount = 0;
  int DribblingCount = 0;
  int ThrowCount = 0;
  int StaminaCount = 0;
  int StealCount = 0;
  int PowerReceptionCount = 0;
  int DisciplineCount = 0;
  int ReactionCount = 0;
  int ReliabilityCount = 0;
  int CatcherCount = 0;
  int PuckControlCount = 0;
  // Shares the SkillDto element type with the newer player records, so a change to SkillDto
  // reaches this reply as well.
  Network::Data::SharedList<JQW::Application::Managers::DTOs::SkillDto> Skills;

  static constexpr auto JsonFields() {
    using namespace data::json;
    using T = SetCardResultModel;
    return Fields(Field<&T::TeamPlayerId>("TeamPlayerId"), Field<&T::Defence>("Defence"),
                  Field<&T::Attack>("Attack"), Field<&T::FaceOffCount>("FaceOffCount"),
                  Field<&T::SpeedCount>("SpeedCount"), Field<&T::DribblingCount>("DribblingCount"),
                  Field<&T::ThrowCount>("ThrowCount"), Field<&T::StaminaCount>("StaminaCount"),
                  Field<&T::StealCount>("StealCount"), Field<&T::PowerReceptionCount>("PowerReceptionCount"),
                  Field<&T::DisciplineCount>("DisciplineCount"), Field<&T::ReactionCount>("ReactionCount"),
                  Field<&T::ReliabilityCount>("ReliabilityCount"), Field<&T::CatcherCount>("CatcherCount"),
                  Field<&T::PuckControlCount>("PuckControlCount"), Field<&T::Skills>("Skills"));
  }
};

}  // namespace BrelloqDraskel::Data::ResultModels

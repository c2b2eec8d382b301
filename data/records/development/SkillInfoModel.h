/*
 * Stores a whole number for each skill next to an Id, and ties every member to its JSON key in a
 * compile-time table.
 */
#pragma once

#include "data/json/Fields.h"

namespace BrelloqDraskel::Data::InfoModels {

// The maximum skill values of the sign-in reply.
struct SkillInfoModel {
  int Id = 0;
  int Faceoff = 0;
  int Speed = 0;
  int Dribbling = 0;
  int Throw = 0;
  int Stamina = 0;
  int Steal = 0;
  int Reaction = 0;
  int Reliability = 0;
  int PowerReception = 0;
  int Discipline = 0;

  static constexpr auto JsonFields() {
    using namespace data::json;
    using T = SkillInfoModel;
    // The keys are separate strings, so renaming a member leaves the wire format alone. A new
    // member stays out of the JSON until it gets an entry here.
    return Fields(Field<&T::Id>("Id"), Field<&T::Faceoff>("Faceoff"), Field<&T::Speed>("Speed"),
                  Field<&T::Dribbling>("Dribbling"), Field<&T::Throw>("Throw"), Field<&T::Stamina>("Stamina"),
                  Field<&T::Steal>("Steal"), Field<&T::Reaction>("Reaction"),
                  Field<&T::Reliability>("Reliability"), Field<&T::PowerReception>("PowerReception"),
                  Field<&T::Discipline>("Discipline"));
  }
};

}  // namespace BrelloqDraskel::Data::InfoModels

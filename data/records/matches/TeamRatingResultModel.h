/*
 * Carries one team's identity and logo for a rating list, with a table of JSON keys.
 */
#pragma once

#include <string>

#include "data/json/Fields.h"
#include "engine/types/Guid.h"

namespace BrelloqDraskel::Data::ResultModels {

// One team of an older rating list.
struct TeamRatingResultModel {
  // The record has no place or score member, so any rank must come from outside it.
  engine::Guid UserId;
  std::string TeamName;
  int LogoId = 0;
  float LogoColor = 0;
  float LogoSaturation = 0;

  static constexpr auto JsonFields() {
    using namespace data::json;
    using T = TeamRatingResultModel;
    return Fields(Field<&T::UserId>("UserId"), Field<&T::TeamName>("TeamName"), Field<&T::LogoId>("LogoId"),
                  Field<&T::LogoColor>("LogoColor"), Field<&T::LogoSaturation>("LogoSaturation"));
  }
};

}  // namespace BrelloqDraskel::Data::ResultModels

#pragma once

#include <string>

#include "data/json/Fields.h"

namespace BrelloqDraskel::Data::QueryModels {

// The name and logo of a new club. Locale is the number of the current
// language; AgentCode is -1 when no whole-number code was entered.
struct SetTeamDataQueryModel {
  std::string Name;
  int LogoId = 0;
  float LogoColor = 0;
  float LogoSaturation = 0;
  int Locale = 0;
  int AgentCode = 0;

  static constexpr auto JsonFields() {
    using namespace data::json;
    using T = SetTeamDataQueryModel;
    return Fields(Field<&T::Name>("Name"), Field<&T::LogoId>("LogoId"), Field<&T::LogoColor>("LogoColor"),
                  Field<&T::LogoSaturation>("LogoSaturation"), Field<&T::Locale>("Locale"),
                  Field<&T::AgentCode>("AgentCode"));
  }
};

}  // namespace BrelloqDraskel::Data::QueryModels

#pragma once

#include <string>

#include "data/json/Fields.h"
#include "engine/types/Guid.h"

namespace Tamvire::Game::Models {
class TeamInfoModel;
}

namespace BrelloqDraskel::Data::DataModels {

// A blacklisted player.
struct BlackListUserDataModel {
  BlackListUserDataModel() = default;
  // The entry of a team the player blocks: both names are the team's name.
  explicit BlackListUserDataModel(const Tamvire::Game::Models::TeamInfoModel& team);

  engine::Guid Id;
  std::string Name;
  std::string CommonName;
  int LogoId = 0;
  float LogoColor = 0;
  float LogoSaturation = 0;

  static constexpr auto JsonFields() {
    using namespace data::json;
    using T = BlackListUserDataModel;
    return Fields(Field<&T::Id>("Id"), Field<&T::Name>("Name"), Field<&T::CommonName>("CommonName"),
                  Field<&T::LogoId>("LogoId"), Field<&T::LogoColor>("LogoColor"),
                  Field<&T::LogoSaturation>("LogoSaturation"));
  }
};

}  // namespace BrelloqDraskel::Data::DataModels

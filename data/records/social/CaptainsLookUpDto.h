/*
 * Carries a row of the captains' leaderboard: the numbers that draw the face, the owner's id and
 * name, and the captain's role, rarity and standing. The face parts follow the same order as in
 * NewCaptainFaceRequest.
 */
#pragma once

#include <optional>
#include <string>

#include "data/enums/DomainEnums.h"
#include "data/json/Fields.h"
#include "engine/types/Guid.h"

namespace Network::Data::ResultModels::Dtos {

// One row of the captains' leaderboard, with the captain's face parts.
struct CaptainsLookUpDto {
  int FaceOval = 0;
  int FaceLips = 0;
  int FaceHair = 0;
  int FaceBeard = 0;
  int FaceEyes = 0;
  int FaceNose = 0;
  int FaceColor = 0;
  // Identifies the user, whereas the captain requests are keyed by CapId; the two ids are not
  // interchangeable.
  engine::Guid UserId;
  std::string Name;
  JQW::Domain::Models::Enums::Role Role{};
  JQW::Domain::Models::Enums::Rarity Rarity{};
  std::optional<double> FootballPower;
  // A double here, while the reward records hold CaptainExp as an int, so assigning it to one of
  // those drops the fraction.
  std::optional<double> CaptainExp;
  std::optional<int> CaptainLevel;

  static constexpr auto JsonFields() {
    using namespace data::json;
    using T = CaptainsLookUpDto;
    return Fields(
        Field<&T::FaceOval>("FaceOval"), Field<&T::FaceLips>("FaceLips"), Field<&T::FaceHair>("FaceHair"),
        Field<&T::FaceBeard>("FaceBeard"), Field<&T::FaceEyes>("FaceEyes"), Field<&T::FaceNose>("FaceNose"),
        Field<&T::FaceColor>("FaceColor"), Field<&T::UserId>("UserId"), Field<&T::Name>("Name"),
        Field<&T::Role>("Role"), Field<&T::Rarity>("Rarity"), Field<&T::FootballPower>("FootballPower"),
        Field<&T::CaptainExp>("CaptainExp"), Field<&T::CaptainLevel>("CaptainLevel"));
  }
};

}  // namespace Network::Data::ResultModels::Dtos

/*
 * Computes a tour player's media power by scanning the skills, and places the JSON codec of
 * TourDto in this translation unit.
 */
#include "data/records/team/TourDto.h"

#include "data/json/ReadTypes.h"
#include "data/json/Writer.h"

namespace Network::Data::ResultModels::Dtos {

double TourPlayerDto::MediaPower() const {
  for (const auto& skill : Skills) {
    // The first match ends the scan; later matches are not added.
    if (!skill.Type || *skill.Type == DomainEnums::Skills{} ||
        HasFlag(*skill.Type, DomainEnums::Skills::PhysicalForm))
      return skill.Points.value_or(0);
  }
  return 0;
}

}  // namespace Network::Data::ResultModels::Dtos

HOCKEY_RECORD_CODEC_HERE(::Network::Data::ResultModels::Dtos::TourDto)

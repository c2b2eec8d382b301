#include "data/records/party/CaptainPartyDto.h"

#include <cmath>

namespace Network::Data::DataModels::Party {

void CaptainPartyDto::CalcPowerAndLevels() {
  int levels = 0;
  double power = 0;
  int count = 0;
  if (Members) {
    for (const CaptainPartyMemberDto& member : *Members) {
      if (member.CaptainModel && member.CaptainModel->CaptainLevel)
        levels += *member.CaptainModel->CaptainLevel;
      power += member.FootballPower.value_or(0.0);
      ++count;
    }
  }
  // The level sum and the member count are divided as single-precision
  // floats; std::nearbyint rounds halves to even in the default rounding mode.
  AverageLevel =
      count == 0 ? 0
                 : static_cast<int>(std::nearbyint(static_cast<float>(levels) / static_cast<float>(count)));
  SumPower = static_cast<int>(std::nearbyint(power));
}

}  // namespace Network::Data::DataModels::Party

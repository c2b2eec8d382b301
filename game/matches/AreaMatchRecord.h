#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "data/json/Fields.h"
#include "data/records/older/VisualAreaInfoModel.h"
#include "game/matches/MatchPlayerModel.h"

namespace Tamvire::Game::Models {

// An older single-rival match as the server's older records describe it:
// the rink events, the score steps, the period ends (server Unix seconds)
// and both sides. The rink view opens one of these from the stand-in.
struct AreaMatchRecord {
  std::shared_ptr<std::vector<BrelloqDraskel::Data::InfoModels::VisualAreaInfoModel>> Events;
  std::shared_ptr<std::vector<BrelloqDraskel::Data::InfoModels::VisualGoalsInfoModel>> Scores;
  std::vector<std::int64_t> EndPeriods;
  std::int32_t SizeRealtime = 180;
  std::int32_t SizeVisual = 5400;
  MatchPlayerModel Me;
  MatchPlayerModel Enemy;
  bool IsMeAttacker = true;
  bool IsPlayoff = false;

  static constexpr auto JsonFields() {
    using namespace data::json;
    using M = AreaMatchRecord;
    return Fields(Field<&M::Events>("Events"), Field<&M::Scores>("Scores"), Field<&M::EndPeriods>("EndPeriods"),
                  Field<&M::SizeRealtime>("SizeRealtime"), Field<&M::SizeVisual>("SizeVisual"),
                  Field<&M::Me>("Me"), Field<&M::Enemy>("Enemy"), Field<&M::IsMeAttacker>("IsMeAttacker"),
                  Field<&M::IsPlayoff>("IsPlayoff"));
  }
};

}  // namespace Tamvire::Game::Models

#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "data/enums/DataEnums.h"
#include "data/json/Fields.h"
#include "engine/types/Guid.h"

namespace BrelloqDraskel::Data::ResultModels {

// A position on the rink: the zone (0 easy, 1 normal, 2 hard) and the point.
struct AreaPositionResultModel {
  engine::Guid Id;
  std::int32_t Type = 0;
  double X = 0;
  double Y = 0;

  static constexpr auto JsonFields() {
    using namespace data::json;
    using M = AreaPositionResultModel;
    return Fields(Field<&M::Id>("Id"), Field<&M::Type>("Type"), Field<&M::X>("X"), Field<&M::Y>("Y"));
  }
};

// A player taking part in a rink event, with his part in it and his place.
struct AssistanceResultModel {
  engine::Guid Id;
  std::int32_t Number = 0;
  Enums::VisualTypeEnum Type{};
  std::shared_ptr<AreaPositionResultModel> AreaInfo;

  static constexpr auto JsonFields() {
    using namespace data::json;
    using M = AssistanceResultModel;
    return Fields(Field<&M::Id>("Id"), Field<&M::Number>("Number"), Field<&M::Type>("Type"),
                  Field<&M::AreaInfo>("AreaInfo"));
  }
};

}  // namespace BrelloqDraskel::Data::ResultModels

namespace BrelloqDraskel::Data::InfoModels {

// One event of the rink area timeline of the older match view.
struct VisualAreaInfoModel {
  engine::Guid Id;
  Enums::VisualTypeEnum Type{};
  // The number of a random event's kind; the view picks its text by it.
  std::optional<std::int32_t> TypeEvent;
  // The period number for the start of a period, else the player's number.
  std::int32_t Number = 0;
  std::int64_t Time = 0;
  std::optional<engine::Guid> PlayerId;
  std::shared_ptr<std::vector<ResultModels::AssistanceResultModel>> PlayersOp;
  std::optional<std::int32_t> IndexThrow;

  static constexpr auto JsonFields() {
    using namespace data::json;
    using M = VisualAreaInfoModel;
    return Fields(Field<&M::Id>("Id"), Field<&M::Type>("Type"), Field<&M::TypeEvent>("TypeEvent"),
                  Field<&M::Number>("Number"), Field<&M::Time>("Time"), Field<&M::PlayerId>("PlayerId"),
                  Field<&M::PlayersOp>("PlayersOp"), Field<&M::IndexThrow>("IndexThrow"));
  }
};

// One step of the score shown during a match, shown from ShowTime on.
struct VisualGoalsInfoModel {
  engine::Guid Id;
  std::int32_t Attacker = 0;
  std::int32_t Attacked = 0;
  std::int64_t ShowTime = 0;

  static constexpr auto JsonFields() {
    using namespace data::json;
    using M = VisualGoalsInfoModel;
    return Fields(Field<&M::Id>("Id"), Field<&M::Attacker>("Attacker"), Field<&M::Attacked>("Attacked"),
                  Field<&M::ShowTime>("ShowTime"));
  }
};

}  // namespace BrelloqDraskel::Data::InfoModels

/*
 * Builds the players of a rink event and their shot positions, from typed records or from a
 * dictionary-of-values record. AreaPlayerModel::Parse passes the nested record to AreaInfo::Parse,
 * whose answer decides whether the position is kept.
 */
#include "data/models/AreaPlayerModel.h"

#include "engine/log/Log.h"

namespace Tamvire::Game::Models::Area {

using BrelloqDraskel::Data::Enums::VisualTypeEnum;

AreaInfo::AreaInfo(const BrelloqDraskel::Data::ResultModels::AreaPositionResultModel& position)
    : x_(static_cast<float>(position.X)),
      y_(static_cast<float>(position.Y)),
      type_(static_cast<AreaType>(position.Type)) {}

bool AreaInfo::Parse(const data::json::ValueRecord& data) {
  const auto x = data.GetDouble("x");
  const auto y = data.GetDouble("y");
  const auto type = data.GetInt("type");
  if (!x || !y || !type) engine::Log::Warning("AreaInfo: \"x\", \"y\" and \"type\" are required");
  if (x) x_ = static_cast<float>(*x);
  if (y) y_ = static_cast<float>(*y);
  if (type) type_ = static_cast<AreaType>(*type);
  return x && y && type;
}

AreaPlayerModel::AreaPlayerModel(const BrelloqDraskel::Data::ResultModels::AssistanceResultModel& assistance)
    : number_(assistance.Number) {
  // The three listed kinds become their number less 4, so a kind numbered 5 would turn into
  // PlayerThrowType; other kinds keep the default PlayerGoalType.
  switch (assistance.Type) {
    case VisualTypeEnum::PlayerGoal:
    case VisualTypeEnum::PlayerThrow:
    case VisualTypeEnum::PlayerAssist:
      type_ = static_cast<TypeAreaPlayerAction>(static_cast<std::int32_t>(assistance.Type) - 4);
      break;
    default: break;
  }
  if (assistance.AreaInfo) areaInfo_.emplace(*assistance.AreaInfo);
}

void AreaPlayerModel::Parse(const data::json::ValueRecord& data) {
  if (const auto number = data.GetInt("number")) number_ = *number;
  if (const auto type = data.GetInt("type")) type_ = static_cast<TypeAreaPlayerAction>(*type);
  if (data.ContainsKey("areaInfo")) {
    const data::json::ValueRecord info = data.Get("areaInfo");
    // Parsing into a fresh object keeps a partial position from mixing with the one held before. A
    // present but unusable key clears the old position; an absent key leaves it.
    AreaInfo parsed;
    if (info.IsRecord() && parsed.Parse(info)) {
      areaInfo_ = parsed;
    } else {
      areaInfo_.reset();
    }
  }
}

}  // namespace Tamvire::Game::Models::Area

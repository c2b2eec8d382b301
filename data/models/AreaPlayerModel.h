#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "data/json/EnumTable.h"
#include "data/json/ValueRecord.h"
#include "data/records/older/VisualAreaInfoModel.h"

namespace Tamvire::Game::Models::Area {

enum class TypeAreaPlayerAction : std::int32_t {
  PlayerGoalType = 0,
  PlayerThrowType = 1,
  PlayerAssistType = 2
};
inline constexpr data::json::EnumEntry<TypeAreaPlayerAction> kTypeAreaPlayerActionNames[] = {
    {TypeAreaPlayerAction::PlayerGoalType, "PlayerGoalType"},
    {TypeAreaPlayerAction::PlayerThrowType, "PlayerThrowType"},
    {TypeAreaPlayerAction::PlayerAssistType, "PlayerAssistType"}};
constexpr std::span<const data::json::EnumEntry<TypeAreaPlayerAction>> EnumNames(TypeAreaPlayerAction) {
  return kTypeAreaPlayerActionNames;
}

enum class AreaType : std::int32_t { Ez = 0, Normal = 1, Hard = 2 };
inline constexpr data::json::EnumEntry<AreaType> kAreaTypeNames[] = {
    {AreaType::Ez, "Ez"}, {AreaType::Normal, "Normal"}, {AreaType::Hard, "Hard"}};
constexpr std::span<const data::json::EnumEntry<AreaType>> EnumNames(AreaType) { return kAreaTypeNames; }

// Where on the rink a shot was taken: distance and angle fractions and the
// zone class.
class AreaInfo {
 public:
  AreaInfo() = default;
  explicit AreaInfo(const BrelloqDraskel::Data::ResultModels::AreaPositionResultModel& position);

  // Reads "x", "y" and "type", all three required: a key that is missing or
  // of another kind keeps its value, is reported as a warning and makes the
  // answer false.
  bool Parse(const data::json::ValueRecord& data);

  float X() const { return x_; }
  float Y() const { return y_; }
  AreaType Type() const { return type_; }

 private:
  float x_ = 0;
  float y_ = 0;
  AreaType type_ = AreaType::Ez;
};

// A player taking part in an event of the older rink view. The match view
// owns what is drawn from it; the data layer only builds it.
class AreaPlayerModel {
 public:
  AreaPlayerModel() = default;
  explicit AreaPlayerModel(const BrelloqDraskel::Data::ResultModels::AssistanceResultModel& assistance);

  // Reads "number", "type" and "areaInfo", each only when present. An area
  // info that lacks one of its three values is left out, so no rink point is
  // drawn from a position that was never sent.
  void Parse(const data::json::ValueRecord& data);

  std::int32_t Number() const { return number_; }
  TypeAreaPlayerAction Type() const { return type_; }
  const std::optional<AreaInfo>& InfoArea() const { return areaInfo_; }

 private:
  std::int32_t number_ = 0;
  TypeAreaPlayerAction type_ = TypeAreaPlayerAction::PlayerGoalType;
  std::optional<AreaInfo> areaInfo_;
};

}  // namespace Tamvire::Game::Models::Area

#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "data/json/EnumTable.h"
#include "data/models/AreaPlayerModel.h"
#include "data/models/IGSParse.h"
#include "data/records/older/VisualAreaInfoModel.h"
#include "engine/types/Guid.h"

namespace Tamvire::Game::Models::Area {

enum class TypeAreaAction : std::int32_t {
  AreaGoal = 0,
  AreaThrow = 1,
  AreaStartRound = 2,
  AreaRandomEvent = 3
};
inline constexpr data::json::EnumEntry<TypeAreaAction> kTypeAreaActionNames[] = {
    {TypeAreaAction::AreaGoal, "AreaGoal"},
    {TypeAreaAction::AreaThrow, "AreaThrow"},
    {TypeAreaAction::AreaStartRound, "AreaStartRound"},
    {TypeAreaAction::AreaRandomEvent, "AreaRandomEvent"}};
constexpr std::span<const data::json::EnumEntry<TypeAreaAction>> EnumNames(TypeAreaAction) {
  return kTypeAreaActionNames;
}

enum class TypeRandomEventArea : std::int32_t { StringReception = 0, Offside = 1, Forwarding = 2 };
inline constexpr data::json::EnumEntry<TypeRandomEventArea> kTypeRandomEventAreaNames[] = {
    {TypeRandomEventArea::StringReception, "StringReception"},
    {TypeRandomEventArea::Offside, "Offside"},
    {TypeRandomEventArea::Forwarding, "Forwarding"}};
constexpr std::span<const data::json::EnumEntry<TypeRandomEventArea>> EnumNames(TypeRandomEventArea) {
  return kTypeRandomEventAreaNames;
}

// One rink event of the older match view, built from an older event record or
// from a dictionary-of-values record, with its minute label on the visual
// scale of the rink page (180 real seconds shown as 5400).
class AreaDataModel final : public IGSParse {
 public:
  using PlayerList = std::vector<AreaPlayerModel>;

  AreaDataModel() = default;
  explicit AreaDataModel(const data::json::ValueRecord& data);
  explicit AreaDataModel(const BrelloqDraskel::Data::InfoModels::VisualAreaInfoModel& data);

  // Applies each known key only when the record holds it.
  void Parse(const data::json::ValueRecord& data) override;

  // Recomputes the label from the end of the third period; sizeRealTime is
  // not used and sizeVisual only bounds the upward jitter. With fewer than
  // three period ends the label is left as it was and a warning is logged.
  void RegenerateTime(std::span<const std::int64_t> endPeriods, std::int32_t sizeRealTime,
                      std::int32_t sizeVisual);

  // realTimeLeft / sizeReal * sizeVisual in single precision, truncated
  // toward zero.
  static std::int32_t ConvertTime(std::int64_t realTimeLeft, float sizeReal, float sizeVisual);

  const engine::Guid& PlayerId() const { return playerId_; }
  TypeAreaAction Type() const { return type_; }
  TypeRandomEventArea TypeEvt() const { return typeEvt_; }
  std::int32_t Number() const { return number_; }
  std::int32_t IndexThrow() const { return indexThrow_; }
  std::int64_t Time() const { return time_; }
  // Null until RegenerateTime has run.
  const std::optional<std::string>& GeneratedTime() const { return generatedTime_; }
  // Null when the source has no players.
  const std::shared_ptr<PlayerList>& PlayersOp() const { return playersOp_; }

 private:
  engine::Guid playerId_;
  TypeAreaAction type_ = TypeAreaAction::AreaGoal;
  TypeRandomEventArea typeEvt_ = TypeRandomEventArea::StringReception;
  std::int32_t number_ = 0;
  std::int32_t indexThrow_ = 0;
  std::int64_t time_ = 0;
  std::optional<std::string> generatedTime_;
  std::shared_ptr<PlayerList> playersOp_;
};

}  // namespace Tamvire::Game::Models::Area

/*
 * Turns a rink event record into a model and computes its minute label. Both constructors and
 * Parse only fill the fields; none of them touches generatedTime_, so RegenerateTime has to run
 * once time_ is set, and again whenever it changes. RegenerateTime scales the time left through
 * ConvertTime, shifts it by a small random amount and formats the result.
 */
#include "data/models/AreaDataModel.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/log/Log.h"
#include "engine/util/Random.h"
#include "toolkit/utils/MathUtils.h"

namespace Tamvire::Game::Models::Area {

namespace {

// The rink page shows the 180 real seconds of a match as 90 visual minutes.
constexpr float kRealSeconds = 180.0F;
constexpr std::int32_t kVisualSeconds = 5400;
constexpr std::int32_t kJitter = 10;

}  // namespace

AreaDataModel::AreaDataModel(const data::json::ValueRecord& data) { Parse(data); }

AreaDataModel::AreaDataModel(const BrelloqDraskel::Data::InfoModels::VisualAreaInfoModel& data) {
  if (data.PlayerId) playerId_ = *data.PlayerId;
  // The older record numbers the player events from 4 on; the rink model
  // takes them as the area kinds 0 to 2.
  type_ = static_cast<TypeAreaAction>(static_cast<std::int32_t>(data.Type) - 4);
  if (data.TypeEvent) typeEvt_ = static_cast<TypeRandomEventArea>(*data.TypeEvent);
  number_ = data.Number;
  if (data.IndexThrow) indexThrow_ = *data.IndexThrow;
  time_ = data.Time;
  // Without a player list the pointer stays null, while an empty list gives a non-null empty one.
  if (data.PlayersOp) {
    playersOp_ = std::make_shared<PlayerList>();
    playersOp_->reserve(data.PlayersOp->size());
    for (const auto& assistance : *data.PlayersOp) playersOp_->emplace_back(assistance);
  }
}

void AreaDataModel::Parse(const data::json::ValueRecord& data) {
  // An absent key passes silently; a key whose text is missing or does not parse leaves the
  // earlier id in place and logs a warning.
  if (data.ContainsKey("playerId")) {
    const auto text = data.GetString("playerId");
    const auto id = text ? engine::Guid::TryParse(*text) : std::nullopt;
    if (id) {
      playerId_ = *id;
    } else {
      engine::Log::Warning("AreaDataModel: \"playerId\" is not an identifier");
    }
  }
  if (const auto type = data.GetInt("type")) type_ = static_cast<TypeAreaAction>(*type);
  if (const auto typeEvt = data.GetInt("typeEvt")) typeEvt_ = static_cast<TypeRandomEventArea>(*typeEvt);
  if (const auto number = data.GetInt("number")) number_ = *number;
  if (const auto indexThrow = data.GetInt("indexThrow")) indexThrow_ = *indexThrow;
  if (const auto time = data.GetLong("time")) time_ = *time;
  if (const auto players = data.GetList("playersOp")) {
    // A new list replaces the old one instead of being edited in place, so a holder of the earlier
    // shared pointer keeps its players unchanged.
    playersOp_ = std::make_shared<PlayerList>(players->size());
    for (std::size_t i = 0; i < players->size(); ++i) (*playersOp_)[i].Parse((*players)[i]);
  }
}

void AreaDataModel::RegenerateTime(std::span<const std::int64_t> endPeriods, std::int32_t /*sizeRealTime*/,
                                   std::int32_t sizeVisual) {
  if (endPeriods.size() < 3) {
    engine::Log::Warning("AreaDataModel.RegenerateTime: {} period ends, three are needed", endPeriods.size());
    return;
  }
  // A third period end of zero or less counts as no time left, which puts the event at 5400.
  const std::int64_t left = endPeriods[2] > 0 ? endPeriods[2] - time_ : 0;
  // Time left runs down while the label counts up, hence the subtraction: 90 left is half of 180,
  // ConvertTime gives 2700 and the event lands at 5400 - 2700 = 2700. The 64-bit type matters
  // because ConvertTime may return the lowest 32-bit value, and subtracting that would overflow 32
  // bits.
  const std::int64_t visual =
      kVisualSeconds - std::int64_t{ConvertTime(left, kRealSeconds, static_cast<float>(kVisualSeconds))};
  // Downward jitter starts at 10, so 10 - 10 still gives 0 and never a negative time.
  const std::int32_t lower = visual > 9 ? -kJitter : 0;
  // With sizeVisual 5400, upward jitter is allowed up to 5390, so the shift cannot pass 5400.
  const std::int32_t upper = visual <= sizeVisual - kJitter ? kJitter : 0;
  // An empty range adds nothing rather than relying on what the random
  // source makes of it.
  const std::int32_t jitter = upper > lower ? engine::Random::Range(lower, upper) : 0;
  const std::int64_t shown = std::clamp<std::int64_t>(
      visual + jitter, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max());
  generatedTime_ = ZRTools::Utils::MathUtils::SecondsToMinutsStringLong(static_cast<std::int32_t>(shown));
}

std::int32_t AreaDataModel::ConvertTime(std::int64_t realTimeLeft, float sizeReal, float sizeVisual) {
  const float visual = std::trunc(static_cast<float>(realTimeLeft) / sizeReal * sizeVisual);
  // A stamp far from the period end must not overflow the conversion.
  constexpr float kLimit = 2147483520.0F;
  // Zero time left over a zero sizeReal is 0/0, and casting that NaN to an integer would be
  // undefined.
  if (std::isnan(visual)) return 0;
  // The limit is the largest float below 2^31; the next one no longer fits, so larger values and
  // infinity saturate.
  if (visual >= kLimit) return std::numeric_limits<std::int32_t>::max();
  if (visual <= -kLimit) return std::numeric_limits<std::int32_t>::min();
  return static_cast<std::int32_t>(visual);
}

}  // namespace Tamvire::Game::Models::Area

/*
 * Declares the contract through which callers start an upgrade countdown, follow its seconds and
 * hear of model changes, along with the entity kinds and their names.
 */
#pragma once

#include <cstdint>
#include <span>

#include "data/json/EnumTable.h"
#include "data/models/IGSParse.h"
#include "engine/events/Event.h"

namespace Tamvire::Game::Models::Base {

enum class EntityType : std::int32_t { Building = 0, Equipment = 1, Personal = 2, Training = 3 };
inline constexpr data::json::EnumEntry<EntityType> kEntityTypeNames[] = {{EntityType::Building, "Building"},
                                                                         {EntityType::Equipment, "Equipment"},
                                                                         {EntityType::Personal, "Personal"},
                                                                         {EntityType::Training, "Training"}};
// The argument's value is ignored; its type alone selects this overload and so the table.
constexpr std::span<const data::json::EnumEntry<EntityType>> EnumNames(EntityType) {
  return kEntityTypeNames;
}

// An event that reports the seconds left of a countdown.
using TimerLeftSecondsEvent = engine::Event<std::int64_t>;

// The countdown view of an upgradable entity, used by pages and renderers.
class IBaseGameEntityModel : public IGSParse {
 public:
  virtual std::int32_t UpgradeTimeSeconds() const = 0;
  virtual std::int64_t EndUpgradeTimeSeconds() const = 0;
  // The Base:: qualifier is needed because this method's name hides the enum inside the class.
  virtual Base::EntityType EntityType() const = 0;
  // Listeners for the seconds should be added beforehand, since BaseGameEntityModel ticks once
  // within this call.
  virtual bool StartUpgradeTimer() = 0;
  // In BaseGameEntityModel this also turns true when a countdown is stopped early.
  virtual bool UpgradeTimerComplete() const = 0;
  virtual bool IsUpgrading() const = 0;
  virtual engine::Event<>& OnModelChangedEvent() = 0;
  virtual TimerLeftSecondsEvent& OnTimerLeftSecondsEvent() = 0;
};

}  // namespace Tamvire::Game::Models::Base

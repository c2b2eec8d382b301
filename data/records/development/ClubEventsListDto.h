#pragma once

#include <optional>
#include <string>
#include <vector>

#include "data/enums/DomainEnums.h"
#include "data/json/Fields.h"
#include "engine/types/DateTime.h"
#include "engine/types/Guid.h"

// Trainings, called club events by the server.
namespace BrelloqDraskel::Data::DataModels {

// One effect a training grants; Value is a percent, negative for a penalty.
// It is also the payload of the hub message that reports an expired effect.
struct ClubEventEffectDto {
  engine::Guid Id;
  JQW::Domain::Models::Enums::Skills Skill{};
  int Duration = 0;
  int Value = 0;
  std::optional<engine::DateTime> EndEffectTime;

  static constexpr auto JsonFields() {
    using namespace data::json;
    using T = ClubEventEffectDto;
    return Fields(Field<&T::Id>("Id"), Field<&T::Skill>("Skill"), Field<&T::Duration>("Duration"),
                  Field<&T::Value>("Value"), Field<&T::EndEffectTime>("EndEffectTime"));
  }
};

// One training. EndEventTime is set while it runs. It is also the payload of
// the hub message that reports a completed training.
struct ClubEventDto {
  // True while a start or batch request is on its way; one flag for every
  // training, read by the rows to ignore taps. Main thread only.
  static inline bool UpgradeStarted = false;

  engine::Guid Id;
  int StaticId = 0;
  int EventTime = 0;
  int EnergyCost = 0;
  int CaptainExp = 0;
  int InstantPrice = 0;
  std::optional<engine::DateTime> EndEventTime;
  std::vector<ClubEventEffectDto> Effects;

  int EventTimeSeconds() const { return EventTime * 60; }
  // True while the training runs by the server clock.
  bool IsUpgrading() const;
  // The localised name of the kind of training.
  std::string GetName() const;

  static constexpr auto JsonFields() {
    using namespace data::json;
    using T = ClubEventDto;
    return Fields(Field<&T::Id>("Id"), Field<&T::StaticId>("StaticId"), Field<&T::EventTime>("EventTime"),
                  Field<&T::EnergyCost>("EnergyCost"), Field<&T::CaptainExp>("CaptainExp"),
                  Field<&T::InstantPrice>("InstantPrice"), Field<&T::EndEventTime>("EndEventTime"),
                  Field<&T::Effects>("Effects"), Computed<&T::EventTimeSeconds>("EventTimeSeconds"),
                  Computed<&T::IsUpgrading>("IsUpgrading"));
  }
};

// Every training of the club, available, running or with running effects.
struct ClubEventsListDto {
  std::vector<ClubEventDto> Events;
  int ClubEventRefreshCount = 0;
  engine::DateTime ClubEventNextGenerating;

  static constexpr auto JsonFields() {
    using namespace data::json;
    using T = ClubEventsListDto;
    return Fields(Field<&T::Events>("Events"), Field<&T::ClubEventRefreshCount>("ClubEventRefreshCount"),
                  Field<&T::ClubEventNextGenerating>("ClubEventNextGenerating"));
  }
};

}  // namespace BrelloqDraskel::Data::DataModels

/*
 * Carries the beginner checklist as one overall flag and a list of steps, each with its progress
 * value, its target and optional reward amounts. Completion and reward collection are separate
 * flags on a step, so a finished step can still have its reward waiting.
 */
#pragma once

#include <optional>

#include "data/enums/DtoEnums.h"
#include "data/json/Fields.h"
#include "data/records/RecordSupport.h"

namespace Network::Data::ResultModels::Dtos {

// A task of the beginner checklist; types from 1001 up form the city half.
struct TutorialStepDto {
  int Id = 0;
  TutorialStepType Type{};
  bool IsCompleted = false;
  bool IsRewardCollected = false;
  std::optional<int> MoneyReward;
  std::optional<int> GoldReward;
  std::optional<int> CityReward;
  int Value = 0;
  int Target = 0;

  static constexpr auto JsonFields() {
    using namespace data::json;
    using T = TutorialStepDto;
    return Fields(Field<&T::Id>("Id"), Field<&T::Type>("Type"), Field<&T::IsCompleted>("IsCompleted"),
                  Field<&T::IsRewardCollected>("IsRewardCollected"), Field<&T::MoneyReward>("MoneyReward"),
                  Field<&T::GoldReward>("GoldReward"), Field<&T::CityReward>("CityReward"),
                  Field<&T::Value>("Value"), Field<&T::Target>("Target"));
  }
};

struct TutorialDto {
  // Testing the optional itself only tells whether a flag was given: one that holds false still
  // converts to true. Read it with value_or(false).
  std::optional<bool> IsCompleted;
  // The tasks of both halves, in the server's order.
  Network::Data::SharedList<TutorialStepDto> Steps;

  static constexpr auto JsonFields() {
    using namespace data::json;
    return Fields(Field<&TutorialDto::IsCompleted>("IsCompleted"), Field<&TutorialDto::Steps>("Steps"));
  }
};

}  // namespace Network::Data::ResultModels::Dtos

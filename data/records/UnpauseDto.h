#pragma once

#include <cstdint>
#include <memory>

#include "data/json/Fields.h"
#include "data/records/progression/UserDailyQuestsDto.h"
#include "data/records/progression/UserRegularQuestDataModel.h"
#include "data/records/social/AllHistories.h"

namespace Network::Data::DataModels {

// The refresh reply when the application resumes after a short pause; the
// shell applies it in the order clock, chats, quests, daily tasks, energy.
struct UnpauseDto {
  std::shared_ptr<AllHistories> Chats;
  std::shared_ptr<BrelloqDraskel::Data::DataModels::UserRegularQuestDataModel> UserRegularQuestDto;
  std::shared_ptr<Network::Data::ResultModels::Dtos::UserDailyQuestsDto> UserDailyQuestsDto;
  int Energy = 0;
  std::int64_t Timestamp = 0;

  static constexpr auto JsonFields() {
    using namespace data::json;
    using T = UnpauseDto;
    return Fields(Field<&T::Chats>("Chats"), Field<&T::UserRegularQuestDto>("UserRegularQuestDto"),
                  Field<&T::UserDailyQuestsDto>("UserDailyQuestsDto"), Field<&T::Energy>("Energy"),
                  Field<&T::Timestamp>("Timestamp"));
  }
};

}  // namespace Network::Data::DataModels

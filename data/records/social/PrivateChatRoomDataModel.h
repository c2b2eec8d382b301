#pragma once

#include <memory>

#include "data/json/Fields.h"
#include "data/records/RecordSupport.h"
#include "data/records/UserRecords.h"
#include "data/records/social/ChatMessageDto.h"

namespace BrelloqDraskel::Data::DataModels {

// One private chat; the last message is the latest.
struct PrivateChatRoomDataModel {
  int Id = 0;
  // False while the room holds a message the player has not read.
  bool IsRead = false;
  Network::Data::SharedList<Network::Data::DataModels::ChatMessageDto> Messages;
  // The other player.
  std::shared_ptr<PrivateChatCompanionDataModel> Companion;

  static constexpr auto JsonFields() {
    using namespace data::json;
    using T = PrivateChatRoomDataModel;
    return Fields(Field<&T::Id>("Id"), Field<&T::IsRead>("IsRead"), Field<&T::Messages>("Messages"),
                  Field<&T::Companion>("Companion"));
  }
};

}  // namespace BrelloqDraskel::Data::DataModels

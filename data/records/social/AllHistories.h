/*
 * Gathers the chat histories into one record, with a list for each shared chat and a list of rooms
 * for private ones.
 */
#pragma once

#include "data/json/Fields.h"
#include "data/records/RecordSupport.h"
#include "data/records/social/ChatMessageDto.h"
#include "data/records/social/PrivateChatRoomDataModel.h"

namespace Network::Data::DataModels {

// The histories of all chats.
struct AllHistories {
  // One level deeper than the other lists: each room keeps its own Messages beside its companion
  // and read flag, while the lists below hold messages directly.
  Network::Data::SharedList<BrelloqDraskel::Data::DataModels::PrivateChatRoomDataModel> PrivateRooms;
  Network::Data::SharedList<ChatMessageDto> Main;
  Network::Data::SharedList<ChatMessageDto> League;
  Network::Data::SharedList<ChatMessageDto> Party;
  Network::Data::SharedList<ChatMessageDto> CapParty;

  static constexpr auto JsonFields() {
    using namespace data::json;
    using T = AllHistories;
    return Fields(Field<&T::PrivateRooms>("PrivateRooms"), Field<&T::Main>("Main"),
                  Field<&T::League>("League"), Field<&T::Party>("Party"), Field<&T::CapParty>("CapParty"));
  }
};

}  // namespace Network::Data::DataModels

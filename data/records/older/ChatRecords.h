/*
 * Groups the chat records of the older data layer: a blocked user, a connected participant and a
 * private message. They refer to users by Guid rather than by pointer, so they can be copied and
 * stored independently.
 */
#pragma once

#include <cstdint>
#include <string>

#include "data/json/Fields.h"
#include "engine/types/DateTime.h"
#include "engine/types/Guid.h"

namespace BrelloqDraskel::Data::DataModels {

// A user the signed-in user has blocked in the chat.
struct ChatBlacklistDataModel {
  // Only the blocked side is recorded; the user who did the blocking has to be known from the
  // context.
  engine::Guid BlockUserId;

  static constexpr auto JsonFields() {
    using namespace data::json;
    using M = ChatBlacklistDataModel;
    return Fields(Field<&M::BlockUserId>("BlockUserId"));
  }
};

// A chat participant with his hub connection.
struct ChatUserDataModel {
  engine::Guid UserId;
  // Text, kept apart from UserId, which identifies the user rather than the connection.
  std::string ConnectionId;
  std::string TeamName;
  bool ChatBlocked = false;

  static constexpr auto JsonFields() {
    using namespace data::json;
    using M = ChatUserDataModel;
    return Fields(Field<&M::UserId>("UserId"), Field<&M::ConnectionId>("ConnectionId"),
                  Field<&M::TeamName>("TeamName"), Field<&M::ChatBlocked>("ChatBlocked"));
  }
};

// A private chat message of the older data layer.
struct PrivateMessageDataModel {
  // Messages are numbered with an integer, while users are identified by Guid.
  std::int32_t Id = 0;
  engine::Guid FromId;
  engine::Guid ReferToId;
  std::string ChatName;
  // The team names are stored beside the ids, and nothing here updates them when a team is
  // renamed.
  std::string FromTeamName;
  std::string ReferToTeamName;
  std::string Message;
  engine::DateTime Time;

  static constexpr auto JsonFields() {
    using namespace data::json;
    using M = PrivateMessageDataModel;
    return Fields(Field<&M::Id>("Id"), Field<&M::FromId>("FromId"), Field<&M::ReferToId>("ReferToId"),
                  Field<&M::ChatName>("ChatName"), Field<&M::FromTeamName>("FromTeamName"),
                  Field<&M::ReferToTeamName>("ReferToTeamName"), Field<&M::Message>("Message"),
                  Field<&M::Time>("Time"));
  }
};

}  // namespace BrelloqDraskel::Data::DataModels

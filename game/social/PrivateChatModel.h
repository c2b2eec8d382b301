#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/models/TeamInfoModel.h"
#include "data/records/EnemyTeamDto.h"
#include "data/records/social/ChatMessageDto.h"
#include "data/records/social/PrivateChatRoomDataModel.h"
#include "engine/types/Guid.h"

namespace Tamvire::Game::Models {

// One private message as the client keeps it. `fromCompanion` is true for a
// message the chat's companion sent and false for the player's own ones
// (the local copy of a sent message included): every builder passes the
// companion's user id, and the page picks the bubble by it.
struct PrivateMessageModel {
  std::string Text;
  // Unix time in whole seconds.
  std::int64_t Time = 0;
  bool fromCompanion = false;

  PrivateMessageModel() = default;
  PrivateMessageModel(const Network::Data::DataModels::ChatMessageDto& data, const engine::Guid& companionId);
};

// One private chat. Id 0 is a chat opened on the client that has no room
// on the server yet; LastMessage is absent until it holds a message.
class PrivateChatModel {
 public:
  explicit PrivateChatModel(const BrelloqDraskel::Data::DataModels::PrivateChatRoomDataModel& room);
  // A chat with that club and no messages, read, online.
  explicit PrivateChatModel(const Network::Data::ResultModels::Dtos::EnemyTeamDto& team);

  // Appends the message (built with the companion's id), makes it the last
  // one and sets the read flag.
  void AddNewMessage(const Network::Data::DataModels::ChatMessageDto& data, bool isRead);

  int Id = 0;
  TeamInfoModel User;
  std::optional<PrivateMessageModel> LastMessage;
  std::vector<PrivateMessageModel> Messages;
  bool IsRead = true;
};

// Newest last message first; a chat without one (just opened on the client)
// counts as newest. Equal times keep their order.
void SortNewestFirst(std::vector<PrivateChatModel>& chats);

// An invitation into a union, as the server writes it into a private
// message: "<marker>|name|...|type". Texts with fewer than four parts or a
// type that is not a whole number are no invitation and show as plain text.
struct PrivateInvite {
  static constexpr std::string_view Marker = "[[[!--INVITE---]]]";
  // 0 league, 1 party, any other value captain party.
  int type = 0;
  std::string name;

  static bool HasMarker(std::string_view text) { return text.starts_with(Marker); }
  static std::optional<PrivateInvite> Parse(std::string_view text);
};

}  // namespace Tamvire::Game::Models

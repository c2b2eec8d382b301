#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/records/social/ChatMessageDto.h"
#include "engine/events/Event.h"
#include "engine/types/DateTime.h"
#include "game/social/ChatUnreadType.h"

namespace Tamvire::Game::Models {

// The messages of one group chat (league, party or captain party) with its
// unread state. The chat is unread when, after an Add, its newest message is
// more than 600 ms later than the moment the player last saw the list
// (MarkRead). That moment survives restarts in the device settings under
// "bufferLastRead_" + the chat's name. Main thread only.
class ChatBuffer {
 public:
  using Message = std::shared_ptr<Network::Data::DataModels::ChatMessageDto>;

  static constexpr std::size_t Capacity = 24;
  static constexpr std::int64_t UnreadThresholdMs = 600;
  // The stored text of the last-read time, written with "/" and ":" whatever
  // the device's culture.
  static constexpr std::string_view LastReadPattern = "MM/dd/yyyy HH:mm:ss:fff";

  explicit ChatBuffer(ChatUnreadType type);

  // Appends; the chat becomes unread when the newest message is more than
  // 600 ms newer than the last-read time. Otherwise the state is left alone.
  void Add(Message message);
  // The newest message's time becomes the last-read time (stored and saved
  // at once); the chat is read. An empty list keeps its last-read time.
  void MarkRead();
  void Clear();
  void RemoveAt(std::size_t index);
  // The first message that is the same as `message` (see SameMessage).
  Message Find(const Network::Data::DataModels::ChatMessageDto& message) const;
  // Oldest first; equal times keep their order.
  void SortByTime();
  // Removes every message with that server id; answers how many went.
  std::size_t RemoveById(std::int64_t id);

  std::size_t Count() const { return messages_.size(); }
  const Message& operator[](std::size_t index) const { return messages_.at(index); }
  const std::vector<Message>& Messages() const { return messages_; }

  bool State() const { return state_; }
  ChatUnreadType TypeChat() const { return type_; }
  engine::DateTime LastRead() const { return lastRead_; }
  // Raised each time the state is set, also when it keeps its value.
  engine::Event<bool> UnreadChanged;

  // The settings key of a chat's read mark.
  static std::string LastReadKey(ChatUnreadType type);
  static std::string FormatLastRead(engine::DateTime time);
  // Reads the pattern above; the separators may be any other non-digit
  // characters (a text written under another culture). None for anything else.
  static std::optional<engine::DateTime> ParseLastRead(std::string_view text);
  // Two entries are one message when their server ids are equal; a message
  // without an id (0) is matched by its time.
  static bool SameMessage(const Network::Data::DataModels::ChatMessageDto& a,
                          const Network::Data::DataModels::ChatMessageDto& b);

 private:
  void OnUnreadChanged(bool isUnread);
  std::optional<engine::DateTime> Newest() const;

  ChatUnreadType type_;
  std::vector<Message> messages_;
  engine::DateTime lastRead_ = engine::DateTime::MinValue();
  bool state_ = false;
};

}  // namespace Tamvire::Game::Models

#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/records/social/BlackListUserDataModel.h"
#include "data/records/social/ChatMessageDto.h"
#include "data/records/social/PrivateChatRoomDataModel.h"
#include "engine/events/LifetimeToken.h"
#include "engine/types/Guid.h"
#include "game/social/PrivateChatModel.h"
#include "shell/controllers/ICheckMessages.h"
#include "shell/controllers/IGameController.h"

namespace Tamvire::Game::Controllers {

class TeamController;

// The player's private chats and blacklist in memory. It loads them from the
// server, takes the hub's "Private" messages, sends the player's messages as
// "SendPrivateMessage" with a local copy, marks chats read, deletes chats and
// changes the blacklist. It owns no view: the private messages page reads its
// lists and listens to its bus events. Main thread only.
class PrivateMessagesController final : public IGameController,
                                        public ICheckMessages,
                                        public engine::LifetimeToken {
 public:
  using Room = BrelloqDraskel::Data::DataModels::PrivateChatRoomDataModel;
  using BlackListUser = BrelloqDraskel::Data::DataModels::BlackListUserDataModel;
  using ChatMessageDto = Network::Data::DataModels::ChatMessageDto;
  using PrivateChatModel = Models::PrivateChatModel;
  using Callback = std::function<void()>;

  // What became of a send.
  enum class SendResult {
    Sent,
    // The hub was not connected: nothing went out, nothing was listed.
    NotConnected,
    // No chat is open, or the text is not one the player may send (an
    // invitation is composed by the server only).
    Refused,
  };
  using SendCallback = std::function<void(SendResult)>;

  static constexpr std::string_view ReceiveNewMessage = "ReceiveNewMessage";
  static constexpr std::string_view UpdateAvailableMessages = "priv.UpdateAvailableMessages";
  static constexpr std::string_view SendPrivateMessage = "SendPrivateMessage";
  // Seconds of real time between two chat-list requests.
  static constexpr float ChatListThrottle = 2.0f;

  PrivateMessagesController() = default;
  ~PrivateMessagesController() override;
  PrivateMessagesController(const PrivateMessagesController&) = delete;
  PrivateMessagesController& operator=(const PrivateMessagesController&) = delete;

  // Looks up the team controller and subscribes to the hub's private messages.
  void Initialize(IGameRoot* root) override;
  void Reset() override {}

  // The private rooms of an all-histories record: replaces the chat list
  // and counts as a chat-list request for the throttle.
  void SetHistory(const std::vector<Room>& data);

  // "Chat/GetPrivateChatHistory"; within 2 s of real time of the last one
  // nothing is asked and the callback runs at once. A failure keeps the list.
  void GetPrivateChats(Callback callback, bool onlyUnread = false);
  // The new-messages flag from the chats' read flags.
  void UpdateLocalStateChats();
  PrivateChatModel* GetChatByUserId(const engine::Guid& userId);
  PrivateChatModel* GetChatByChatId(int id);
  // False while the open chat's companion is on the player's blacklist.
  bool AvailableSendCurrentChat() const;

  // "Chat/GetBlackList" until one answer succeeded; afterwards the callback
  // runs at once. A failed load stays to be retried on the next call.
  void GetBlackList(Callback callback);
  // "Chat/GetPrivateChatHistoryMessages" for the chat of that user; the
  // callback runs after the answer, also after a failure.
  void LoadChatMessages(const engine::Guid& userId, Callback callback);
  // Hands the text to the hub for the open chat's companion. Only a text the
  // connected hub took is listed locally (the chat stays read).
  void SendMessageToUser(const std::string& message, SendCallback callback);
  // "Chat/AddToBlacklist" or "Chat/RemoveFromBlacklist" with the bare user
  // id; the callback runs after the answer, successful or not, with whether
  // the change succeeded.
  void ChangeBlackListUser(const engine::Guid& userId, bool addToList, std::function<void(bool)> callback);
  // "Chat/DeletePrivateChat": on success the chat leaves the list, then the
  // callback; a failure changes nothing and drops the callback.
  void ClearChat(int chatId, Callback callback);
  // "Chat/ReadMessage": on success the chat is read, then the callback; a
  // failure changes nothing and drops the callback.
  void CheckPrivateChat(const engine::Guid& userId, int chatId, Callback callback);

  // The hub's "Private" message (also for tests).
  void OnPrivateMessage(std::shared_ptr<ChatMessageDto> data);

  bool CanCheckMessage(const std::string& msgType, const data::json::ValueRecord& data) override;
  void CheckMessage(const data::json::ValueRecord& msgData, const std::string& msgCode) override;

  std::vector<PrivateChatModel>& Chats() { return chats_; }
  const std::optional<std::vector<BlackListUser>>& BlackList() const { return blackList_; }
  // The chat open on the page; kept by its room id or, for a chat without a
  // room yet, its companion, so a reload of the list does not leave it dangling.
  PrivateChatModel* CurrentChat();
  void SetCurrentChat(const engine::Guid& companionId) { currentCompanion_ = companionId; }
  bool NeedUpdatePrivateMessages() const { return needUpdatePrivateMessages_; }
  bool NeedUpdateBlackList() const { return needUpdateBlackList_; }
  bool IsAvailableNewMessages() const { return isAvailableNewMessages_; }

 private:
  void ReplaceChats(const std::vector<Room>& rooms);
  engine::Guid MyUserId() const;
  void Subscribe();
  void Unsubscribe();
  static void RaiseNewMessage(const engine::Guid& sender);

  IGameRoot* root_ = nullptr;
  TeamController* team_ = nullptr;
  std::vector<PrivateChatModel> chats_;
  std::optional<std::vector<BlackListUser>> blackList_;
  std::optional<engine::Guid> currentCompanion_;
  bool needUpdatePrivateMessages_ = true;
  bool needUpdateBlackList_ = true;
  bool isAvailableNewMessages_ = false;
  double lastChatListRequest_ = -1;
  bool subscribed_ = false;
};

}  // namespace Tamvire::Game::Controllers

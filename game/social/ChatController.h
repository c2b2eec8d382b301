#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "data/records/social/AllHistories.h"
#include "data/records/social/ChatMessageDto.h"
#include "data/records/social/SendChatMessageRequest.h"
#include "engine/events/LifetimeToken.h"
#include "game/social/ChatBuffer.h"
#include "shell/controllers/ICheckMessages.h"
#include "shell/controllers/IGSResponceHandler.h"
#include "shell/controllers/IGameController.h"

namespace Tamvire::Game::Controllers {

class LeagueController;
class PartyController;
class CaptainPartyController;
class PrivateMessagesController;

// The four public chats in memory: the main chat (a plain list, no unread
// state, and the last lines the chat page joins into a short text) and the
// league, party and captain-party buffers. It loads their histories, takes
// the hub's new messages and sends the player's ones through the hub. It owns
// no view: the chat page and the rows read its lists and listen to its bus
// events. Main thread only.
class ChatController final : public IGameController,
                             public IGSResponceHandler,
                             public ICheckMessages,
                             public engine::LifetimeToken {
 public:
  using ChatMessageDto = Network::Data::DataModels::ChatMessageDto;
  using Message = std::shared_ptr<ChatMessageDto>;
  using Histories = std::shared_ptr<Network::Data::DataModels::AllHistories>;
  using ChatBuffer = Models::ChatBuffer;
  using Callback = std::function<void()>;

  // What became of a send.
  enum class SendResult {
    Sent,
    // The hub was not connected: nothing went out.
    NotConnected,
    // A group chat the player is not in (no league record, no party loaded).
    NoChat,
  };
  using SendCallback = std::function<void(SendResult)>;

  static constexpr std::size_t Capacity = ChatBuffer::Capacity;
  static constexpr std::size_t MaxLastMessagesLines = 3;

  static constexpr std::string_view NewChatMessage = "ChatController.newChatMessage";
  static constexpr std::string_view NewChatMessageLeague = "ChatController.newChatMessageLeague";
  static constexpr std::string_view NewChatMessageParty = "ChatController.newChatMessageParty";
  static constexpr std::string_view NewChatMessageCapParty = "ChatController.newChatMessageCapParty";
  static constexpr std::string_view UpdateChatHistory = "ChatController.updateChatHistory";
  static constexpr std::string_view UpdateChatHistoryFull = "ChatController.updateChatHistoryFull";
  static constexpr std::string_view FillLeagueMessagesEvent = "ChatPage.FillLeagueMessages";
  static constexpr std::string_view FillPartyMessagesEvent = "ChatPage.FillPartyMessages";
  static constexpr std::string_view FillCapPartyMessagesEvent = "ChatPage.FillCapPartyMessages";
  static constexpr std::string_view SendPublicMessage = "SendPublicMessage";

  ChatController();
  ~ChatController() override;
  ChatController(const ChatController&) = delete;
  ChatController& operator=(const ChatController&) = delete;

  // Looks up the league, party, captain-party and private-message
  // controllers and subscribes to the hub's chat messages.
  void Initialize(IGameRoot* root) override;
  // Empties the main lists and the league buffer; party and captain party stay.
  void Reset() override;
  // The sign-in result reaches the chats through SetAllHistories instead.
  void UpdateFromGSResponce(const BrelloqDraskel::Data::ResultModels::SignInResultModel&) override {}

  // Replaces every list with the record (sign-in "chst", the resume's
  // Chats, "Chat/GetAllHistories"); hands the private rooms on. None changes
  // nothing.
  void SetAllHistories(const Histories& histories);

  void LoadAllChatHistories(Callback callback);
  // "Chat/GetMainChatHistory"; the limit is not sent.
  void LoadChatHistory(Callback callback, int limit = 25);
  // While a request of the same chat runs, a second call is dropped and its
  // callback never runs. On success the buffer is refilled, then the callback.
  void LoadLeagueChatHistory(Callback callback);
  void LoadPartyChatHistory(Callback callback);
  void LoadCapPartyChatHistory(Callback callback);

  void InsertMessage(Message msgData, bool isDefaultMessage, bool isDeleteOldMessage);
  void InsertLeagueMessage(Message msgData, bool isDefaultMessage, bool isDeleteOldMessage);
  void InsertPartyMessage(Message msgData, bool isDefaultMessage, bool isDeleteOldMessage);
  void InsertCapPartyMessage(Message msgData, bool isDefaultMessage, bool isDeleteOldMessage);

  // Each hands a SendChatMessageRequest to the hub ("SendPublicMessage") and
  // calls back with what became of it; the message is not listed locally.
  void SendChatMessage(const std::string& message, SendCallback callback);
  void SendLeagueChatMessage(const std::string& message, SendCallback callback);
  void SendPartyChatMessage(const std::string& message, SendCallback callback);
  void SendCapPartyChatMessage(const std::string& message, SendCallback callback);

  // Oldest first, the newest three kept.
  void RebuildCommonBuffer();
  // A deleted main-chat message leaves the main list and the last lines.
  // Answers whether any entry went.
  bool RemoveMainMessage(std::int64_t id);

  const std::vector<Message>& LastChatMessages() const { return lastChatMessages_; }
  const std::vector<Message>& MetaChatBufferCommon() const { return metaChatBufferCommon_; }
  std::vector<Message>& MetaChatBufferCommon() { return metaChatBufferCommon_; }
  ChatBuffer& MetaChatBufferLeague() { return league_; }
  ChatBuffer& MetaChatBufferParty() { return party_; }
  ChatBuffer& MetaChatBufferCapParty() { return capParty_; }
  bool IsLeagueLoading() const { return leagueLoading_; }
  bool IsPartyLoading() const { return partyLoading_; }
  bool IsCapPartyLoading() const { return capPartyLoading_; }

  // The hub messages (also for tests).
  void OnMainChatMessage(Message msg);
  void OnLeagueChatMessage(Message msg);
  void OnPartyChatMessage(Message msg);
  void OnCapPartyChatMessage(Message msg);
  void OnReloadChats();

  // Older message codes: recognised, nothing done with them.
  bool CanCheckMessage(const std::string& msgType, const data::json::ValueRecord& data) override;
  void CheckMessage(const data::json::ValueRecord&, const std::string&) override {}

 private:
  // Steps 1 and 2 of every insertion: a missing name becomes " "; a default
  // message of the player's own is not listed. False: stop.
  static bool Prepare(ChatMessageDto& msg, bool isDefaultMessage);
  void InsertGroup(ChatBuffer& buffer, Message msg, bool isDefaultMessage);
  enum class Group { League, Party, CapParty };
  void LoadGroup(Group group, Callback callback);
  void Send(Network::Data::DataModels::SendChatMessageRequest request, const SendCallback& callback);
  bool InPlayersLeague(const ChatMessageDto& msg) const;
  void Subscribe();
  void Unsubscribe();

  IGameRoot* root_ = nullptr;
  LeagueController* league_controller_ = nullptr;
  PartyController* party_controller_ = nullptr;
  CaptainPartyController* cap_party_controller_ = nullptr;
  PrivateMessagesController* private_messages_ = nullptr;
  std::vector<Message> lastChatMessages_;
  std::vector<Message> metaChatBufferCommon_;
  ChatBuffer league_;
  ChatBuffer party_;
  ChatBuffer capParty_;
  bool leagueLoading_ = false;
  bool partyLoading_ = false;
  bool capPartyLoading_ = false;
  bool subscribed_ = false;
};

}  // namespace Tamvire::Game::Controllers

/*
 * Feeds the main, league, party and captain-party chats from two sources, downloaded histories and
 * live hub messages, and sends the player's own texts. Both sources end in InsertMessage or
 * InsertGroup, which prepare the message, skip one already listed and drop the front entry when a
 * list outgrows Capacity. The main chat lives in two plain vectors, the group chats in ChatBuffer
 * objects with an unread state. Live messages are inserted first and announced on the bus
 * afterwards. Sending leaves the lists alone. Initialize has to run first: it finds the group
 * controllers that group sends and the league filter depend on.
 */
#include "game/social/ChatController.h"

#include <algorithm>
#include <utility>

#include "data/records/SignInResultModel.h"
#include "engine/events/Delegate.h"
#include "engine/events/WhileAlive.h"
#include "engine/log/Log.h"
#include "game/competitions/LeagueController.h"
#include "game/party/CaptainPartyController.h"
#include "game/party/PartyController.h"
#include "game/social/PrivateMessagesController.h"
#include "net/realtime/hub/WSChat.h"
#include "net/rest/facade/KVServerRequests.h"
#include "shell/controllers/IGameRoot.h"
#include "shell/session/GameData.h"
#include "toolkit/events/EventsManager.h"

namespace Tamvire::Game::Controllers {

using Assets::Scripts::Network::KVServerRequests;
using Network::Data::DataModels::SendChatMessageRequest;
using Network::Data::Enums::UserLeagueState;
using Models::ChatUnreadType;
using Bus = ZRTools::EventsSystem::EventsManager;

namespace {

using MessageList = KVServerRequests::List<Network::Data::DataModels::ChatMessageDto>;
using ListResult = KVServerRequests::Result<MessageList>;

// The messages of a history, oldest first (equal times keep the server's order).
std::vector<ChatController::Message> Ascending(const MessageList& list) {
  // Each record is copied into its own shared object, so the name that Prepare fills in later does
  // not reach the downloaded history. Sorting before insertion matters because the lists trim at
  // the front: the entries dropped there are then the oldest.
  std::vector<ChatController::Message> messages;
  // A missing list gives an empty result, so a refill from it leaves the chat empty rather than
  // failing.
  if (!list) return messages;
  messages.reserve(list->size());
  for (const auto& message : *list) messages.push_back(std::make_shared<ChatController::ChatMessageDto>(message));
  std::stable_sort(messages.begin(), messages.end(),
                   [](const ChatController::Message& a, const ChatController::Message& b) { return a->Time < b->Time; });
  return messages;
}

// Uses the same identity rule as ChatBuffer::Find, so the main lists and the group buffers agree
// on what a duplicate is. Null entries never match.
bool Listed(const std::vector<ChatController::Message>& list, const ChatController::ChatMessageDto& msg) {
  return std::any_of(list.begin(), list.end(), [&](const ChatController::Message& listed) {
    return listed && Models::ChatBuffer::SameMessage(*listed, msg);
  });
}

}  // namespace

// The type given to each buffer also picks its settings key, so the three read marks are stored
// apart.
ChatController::ChatController()
    : league_(ChatUnreadType::League), party_(ChatUnreadType::Party), capParty_(ChatUnreadType::CapParty) {}

// The hub is reached through a singleton and holds delegates bound to this object, so they must be
// taken off before it goes.
ChatController::~ChatController() { Unsubscribe(); }

// With a null root the controller pointers stay null, and the hub is subscribed to all the same.
// The methods that use those pointers check them first, for instance a league send then answers
// NoChat.
void ChatController::Initialize(IGameRoot* root) {
  root_ = root;
  if (root_ != nullptr) {
    league_controller_ = root_->GetController<LeagueController>();
    party_controller_ = root_->GetController<PartyController>();
    cap_party_controller_ = root_->GetController<CaptainPartyController>();
    private_messages_ = root_->GetController<PrivateMessagesController>();
  }
  Subscribe();
}

void ChatController::Subscribe() {
  // Makes a repeated Initialize harmless: a second round of += would otherwise register the same
  // handlers again.
  if (subscribed_) return;
  WSChat& hub = WSChat::Instance();
  hub.ChatMessageReceived += engine::MakeDelegate(this, &ChatController::OnMainChatMessage);
  hub.LeagueChatMessage += engine::MakeDelegate(this, &ChatController::OnLeagueChatMessage);
  hub.PartyChatMessage += engine::MakeDelegate(this, &ChatController::OnPartyChatMessage);
  hub.CapPartyChatMessage += engine::MakeDelegate(this, &ChatController::OnCapPartyChatMessage);
  hub.ReloadChatsMessage += engine::MakeDelegate(this, &ChatController::OnReloadChats);
  subscribed_ = true;
}

void ChatController::Unsubscribe() {
  if (!subscribed_) return;
  subscribed_ = false;
  WSChat& hub = WSChat::Instance();
  hub.ChatMessageReceived -= engine::MakeDelegate(this, &ChatController::OnMainChatMessage);
  hub.LeagueChatMessage -= engine::MakeDelegate(this, &ChatController::OnLeagueChatMessage);
  hub.PartyChatMessage -= engine::MakeDelegate(this, &ChatController::OnPartyChatMessage);
  hub.CapPartyChatMessage -= engine::MakeDelegate(this, &ChatController::OnCapPartyChatMessage);
  hub.ReloadChatsMessage -= engine::MakeDelegate(this, &ChatController::OnReloadChats);
}

// Subscriptions and loading flags are left as they are, so a history request already under way
// still refills its buffer when it answers.
void ChatController::Reset() {
  engine::Log::Warning("Reset chat controller");
  lastChatMessages_.clear();
  metaChatBufferCommon_.clear();
  league_.Clear();
}

// ---------------------------------------------------------------- histories

void ChatController::SetAllHistories(const Histories& histories) {
  if (!histories) return;
  lastChatMessages_.clear();
  metaChatBufferCommon_.clear();
  league_.Clear();
  party_.Clear();
  capParty_.Clear();
  // The first false lists the player's own messages too. The second leaves lastChatMessages_
  // untrimmed: after a history of 30 distinct messages metaChatBufferCommon_ holds the last 24 and
  // lastChatMessages_ all 30, until RebuildCommonBuffer cuts it to three.
  for (auto& m : Ascending(histories->Main)) InsertMessage(std::move(m), false, false);
  for (auto& m : Ascending(histories->League)) InsertLeagueMessage(std::move(m), false, false);
  for (auto& m : Ascending(histories->Party)) InsertPartyMessage(std::move(m), false, false);
  for (auto& m : Ascending(histories->CapParty)) InsertCapPartyMessage(std::move(m), false, false);
  if (private_messages_ != nullptr) {
    // A record without private rooms passes an empty list on, which replaces the chats held there
    // instead of keeping them.
    private_messages_->SetHistory(histories->PrivateRooms ? *histories->PrivateRooms
                                                          : std::vector<PrivateMessagesController::Room>());
  }
}

void ChatController::LoadAllChatHistories(Callback callback) {
  KVServerRequests::ChatGetAllHistories(engine::WhileAlive(
      *this, [this, callback = std::move(callback)](KVServerRequests::Result<Histories> result) {
        // On failure the lists stay as they were and the callback does not run, so a caller must
        // not wait for it to end a loading state.
        if (!result.IsSuccess()) return;
        SetAllHistories(result.Data);
        if (callback) callback();
      }));
}

void ChatController::LoadChatHistory(Callback callback, int /*limit*/) {
  KVServerRequests::ChatHistoryAll(
      engine::WhileAlive(*this, [this, callback = std::move(callback)](ListResult result) {
        if (!result.IsSuccess()) return;
        // Cleared only once a successful answer is here, so the old messages stay visible during
        // the request and after a failure.
        lastChatMessages_.clear();
        metaChatBufferCommon_.clear();
        for (auto& m : Ascending(result.Data)) InsertMessage(std::move(m), false, false);
        if (callback) callback();
      }));
}

void ChatController::LoadLeagueChatHistory(Callback callback) { LoadGroup(Group::League, std::move(callback)); }
void ChatController::LoadPartyChatHistory(Callback callback) { LoadGroup(Group::Party, std::move(callback)); }
void ChatController::LoadCapPartyChatHistory(Callback callback) { LoadGroup(Group::CapParty, std::move(callback)); }

// Common path of the three group loads. The loading flag lets one request per chat run at a time,
// while different chats may load side by side.
void ChatController::LoadGroup(Group group, Callback callback) {
  bool& loading = group == Group::League ? leagueLoading_ : group == Group::Party ? partyLoading_ : capPartyLoading_;
  if (loading) return;
  // Set before the request is issued, so the flag ends up off even if the answer comes at once.
  loading = true;
  auto onResult = engine::WhileAlive(*this, [this, group, callback = std::move(callback)](ListResult result) {
    // The flag is picked again from the captured group, since the answer can arrive after this
    // call has returned. It is cleared before the success check; otherwise one failed request
    // would block every later load of that chat.
    bool& flag = group == Group::League ? leagueLoading_ : group == Group::Party ? partyLoading_ : capPartyLoading_;
    flag = false;
    if (!result.IsSuccess()) return;
    ChatBuffer& buffer = group == Group::League ? league_ : group == Group::Party ? party_ : capParty_;
    buffer.Clear();
    // InsertGroup runs the usual duplicate check and trimming here too, so a history longer than
    // Capacity keeps its newest part.
    for (auto& m : Ascending(result.Data)) InsertGroup(buffer, std::move(m), false);
    if (callback) callback();
  });
  switch (group) {
    case Group::League: KVServerRequests::ChatHistoryLeague(std::move(onResult)); break;
    case Group::Party: KVServerRequests::ChatHistoryParty(std::move(onResult)); break;
    case Group::CapParty: KVServerRequests::ChatHistoryCapParty(std::move(onResult)); break;
  }
}

// ---------------------------------------------------------------- insertion

bool ChatController::Prepare(ChatMessageDto& msg, bool isDefaultMessage) {
  if (msg.FromTeamName.empty()) msg.FromTeamName.push_back(' ');  // push_back: GCC 12 misreads assign here (-Wstringop-overflow)
  // Stops only when all three hold: a default message, a known sender, and that sender is the
  // player. A message without FromId passes. The name above is filled in either way, in the object
  // the caller shares.
  return !(isDefaultMessage && msg.FromId && GameData::IsMyUserId(*msg.FromId));
}

// Keeps one message in two lists of different length, each with its own duplicate check. Both hold
// the same object, so a change to it shows in both.
void ChatController::InsertMessage(Message msgData, bool isDefaultMessage, bool isDeleteOldMessage) {
  if (!msgData || !Prepare(*msgData, isDefaultMessage)) return;
  if (!Listed(metaChatBufferCommon_, *msgData)) {
    metaChatBufferCommon_.push_back(msgData);
    // Trimmed after the append: a 25th entry makes the size 25, and the front one goes to bring it
    // back to 24. The front is the earliest inserted, which need not be the earliest by Time.
    if (metaChatBufferCommon_.size() > Capacity) metaChatBufferCommon_.erase(metaChatBufferCommon_.begin());
  }
  // Makes room before the append, so three lines become two and then three again. The test is for
  // exactly three; a longer list left by a history load is not shortened here.
  if (isDeleteOldMessage && lastChatMessages_.size() == MaxLastMessagesLines) {
    lastChatMessages_.erase(lastChatMessages_.begin());
  }
  // The pointer is moved only in this last step, because the lines above still read the message
  // through it.
  if (!Listed(lastChatMessages_, *msgData)) lastChatMessages_.push_back(std::move(msgData));
}

void ChatController::InsertGroup(ChatBuffer& buffer, Message msg, bool isDefaultMessage) {
  if (!msg || !Prepare(*msg, isDefaultMessage)) return;
  // Must come before Add, which can turn the chat unread: a message delivered twice neither
  // appears twice nor affects the unread state again.
  if (buffer.Find(*msg)) return;
  buffer.Add(std::move(msg));
  // Add first, then trim: 24 messages become 25 and index 0 is removed. The buffer thus holds at
  // most Capacity entries after each insertion.
  if (buffer.Count() > Capacity) buffer.RemoveAt(0);
}

// The unnamed last flag has no effect for group chats; InsertGroup always trims by Capacity. The
// party and captain-party versions work the same way.
void ChatController::InsertLeagueMessage(Message msgData, bool isDefaultMessage, bool) {
  InsertGroup(league_, std::move(msgData), isDefaultMessage);
}
void ChatController::InsertPartyMessage(Message msgData, bool isDefaultMessage, bool) {
  InsertGroup(party_, std::move(msgData), isDefaultMessage);
}
void ChatController::InsertCapPartyMessage(Message msgData, bool isDefaultMessage, bool) {
  InsertGroup(capParty_, std::move(msgData), isDefaultMessage);
}

void ChatController::RebuildCommonBuffer() {
  std::stable_sort(lastChatMessages_.begin(), lastChatMessages_.end(),
                   [](const Message& a, const Message& b) { return a->Time < b->Time; });
  // With five sorted entries, end() - 3 points at index 2, so indexes 0 and 1 go and the newest
  // three stay. The size check keeps that iterator from falling before begin() on a short list.
  if (lastChatMessages_.size() > MaxLastMessagesLines) {
    lastChatMessages_.erase(lastChatMessages_.begin(),
                            lastChatMessages_.end() - static_cast<std::ptrdiff_t>(MaxLastMessagesLines));
  }
}

bool ChatController::RemoveMainMessage(std::int64_t id) {
  const auto byId = [id](const Message& m) { return m && m->Id == id; };
  // The two counts are added rather than joined with a logical or, which would skip the second
  // list once the first had a hit. An id of 0 would remove every entry that has no server id.
  const std::size_t removed = std::erase_if(metaChatBufferCommon_, byId) + std::erase_if(lastChatMessages_, byId);
  return removed != 0;
}

// ---------------------------------------------------------------- hub

void ChatController::OnMainChatMessage(Message msg) {
  if (!msg) return;
  // Inserted before the event, so listeners already find the message in the lists. The pointer is
  // copied, not moved, because the event needs it too; listeners also see the name Prepare filled
  // in.
  InsertMessage(msg, false, true);
  Bus::Instance().Call<Message>(NewChatMessage, msg);
}

bool ChatController::InPlayersLeague(const ChatMessageDto& msg) const {
  const auto* record = league_controller_ != nullptr ? league_controller_->UserLeague().get() : nullptr;
  if (record == nullptr) return false;
  const int state = static_cast<int>(record->State);
  // True when the state has no bit outside NotInLeague. A state of 0 counts as well, since 0
  // masked with anything is 0 again.
  if ((state & static_cast<int>(UserLeagueState::NotInLeague)) == state) return false;
  return msg.LeagueId == record->LeagueId;
}

void ChatController::OnLeagueChatMessage(Message msg) {
  // A message for another league, or one that comes before the league record is loaded, is dropped
  // here: neither listed nor announced.
  if (!msg || !InPlayersLeague(*msg)) return;
  InsertLeagueMessage(msg, false, false);
  Bus::Instance().Call<Message>(NewChatMessageLeague, msg);
}

void ChatController::OnPartyChatMessage(Message msg) {
  if (!msg) return;
  InsertPartyMessage(msg, false, false);
  Bus::Instance().Call<Message>(NewChatMessageParty, msg);
}

void ChatController::OnCapPartyChatMessage(Message msg) {
  if (!msg) return;
  InsertCapPartyMessage(msg, false, false);
  Bus::Instance().Call<Message>(NewChatMessageCapParty, msg);
}

// Announces the full update, then reloads the three group chats; the main chat is not requested
// here. Each fill event follows its own successful answer, so the three may come in any order, and
// a failed load raises none. A chat that is already loading ignores this call, and its fill event
// from here does not come.
void ChatController::OnReloadChats() {
  Bus::Instance().Call(UpdateChatHistoryFull);
  LoadLeagueChatHistory([] { Bus::Instance().Call(FillLeagueMessagesEvent); });
  LoadPartyChatHistory([] { Bus::Instance().Call(FillPartyMessagesEvent); });
  LoadCapPartyChatHistory([] { Bus::Instance().Call(FillCapPartyMessagesEvent); });
}

// ---------------------------------------------------------------- sending

void ChatController::Send(SendChatMessageRequest request, const SendCallback& callback) {
  // The result says whether the hub took the request, not whether the server accepted the text.
  // The callback runs before Send returns.
  const bool sent = WSChat::Send(SendPublicMessage, request);
  if (!sent) engine::Log::Warning("ChatController: the message was not sent: the hub is not connected");
  if (callback) callback(sent ? SendResult::Sent : SendResult::NotConnected);
}

// Sets no league, party or captain-party id, which is what tells a main-chat request from the
// group ones below.
void ChatController::SendChatMessage(const std::string& message, SendCallback callback) {
  SendChatMessageRequest request;
  request.Message = message;
  Send(std::move(request), callback);
}

void ChatController::SendLeagueChatMessage(const std::string& message, SendCallback callback) {
  const auto* record = league_controller_ != nullptr ? league_controller_->UserLeague().get() : nullptr;
  // Covers both a record not loaded yet and one without a league id. The hub is not tried, and the
  // caller gets NoChat instead of NotConnected.
  if (record == nullptr || !record->LeagueId) {
    engine::Log::Warning("ChatController: no league message sent: the player has no league");
    if (callback) callback(SendResult::NoChat);
    return;
  }
  SendChatMessageRequest request;
  request.LeagueId = record->LeagueId;
  request.Message = message;
  Send(std::move(request), callback);
}

void ChatController::SendPartyChatMessage(const std::string& message, SendCallback callback) {
  // Also guards the read of Party->Id below, which needs a loaded party.
  if (party_controller_ == nullptr || !party_controller_->Party) {
    engine::Log::Warning("ChatController: no party message sent: no party is loaded");
    if (callback) callback(SendResult::NoChat);
    return;
  }
  SendChatMessageRequest request;
  request.PartyId = party_controller_->Party->Id;
  request.Message = message;
  Send(std::move(request), callback);
}

void ChatController::SendCapPartyChatMessage(const std::string& message, SendCallback callback) {
  if (cap_party_controller_ == nullptr || !cap_party_controller_->CaptainParty) {
    engine::Log::Warning("ChatController: no captain-party message sent: no captain party is loaded");
    if (callback) callback(SendResult::NoChat);
    return;
  }
  SendChatMessageRequest request;
  request.CapPartyId = cap_party_controller_->CaptainParty->Id;
  request.Message = message;
  Send(std::move(request), callback);
}

// ---------------------------------------------------------------- older codes

bool ChatController::CanCheckMessage(const std::string& msgType, const data::json::ValueRecord& data) {
  // This code counts only when it carries data; the others are recognised by their name alone.
  if (msgType == "CHAT_MSG") return !data.IsNull();
  return msgType == "CHAT_MSG_REMOVED" || msgType == "CHAT_MSG_LEAGUE" || msgType == "CHAT_HST_UPDATE";
}

}  // namespace Tamvire::Game::Controllers

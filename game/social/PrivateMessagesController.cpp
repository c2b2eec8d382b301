/*
 * Holds the player's private chats, the open companion and the blacklist, and keeps them in step
 * with server answers and hub messages. The chat list comes from SetHistory or GetPrivateChats;
 * until one of them has cleared needUpdatePrivateMessages_, incoming messages are announced but
 * not stored. Chats are found by user id or room id in one vector, and pointers into it do not
 * outlive a list change, so the asynchronous answers look their chat up again. Server-side changes
 * such as reading, deleting or blacklisting are applied locally only after the server confirms
 * them.
 */
#include "game/social/PrivateMessagesController.h"

#include <algorithm>
#include <utility>

#include "data/records/social/SendChatMessageRequest.h"
#include "engine/core/Time.h"
#include "engine/events/Delegate.h"
#include "engine/events/WhileAlive.h"
#include "engine/log/Log.h"
#include "engine/types/DateTime.h"
#include "game/team/TeamController.h"
#include "net/realtime/hub/WSChat.h"
#include "net/rest/facade/KVServerRequests.h"
#include "shell/controllers/IGameRoot.h"
#include "toolkit/events/EventsManager.h"

namespace Tamvire::Game::Controllers {

using Assets::Scripts::Network::KVServerRequests;
using Network::Data::DataModels::SendChatMessageRequest;
using Bus = ZRTools::EventsSystem::EventsManager;

// Takes the delegate off the hub singleton, which would otherwise keep a pointer to a destroyed
// controller.
PrivateMessagesController::~PrivateMessagesController() { Unsubscribe(); }

void PrivateMessagesController::Initialize(IGameRoot* root) {
  root_ = root;
  if (root_ != nullptr) team_ = root_->GetController<TeamController>();
  Subscribe();
}

void PrivateMessagesController::Subscribe() {
  // Keeps a repeated Initialize from registering the handler twice, which would append each
  // incoming message two times.
  if (subscribed_) return;
  WSChat::Instance().OnPrivateChatMessageReceived +=
      engine::MakeDelegate(this, &PrivateMessagesController::OnPrivateMessage);
  subscribed_ = true;
}

void PrivateMessagesController::Unsubscribe() {
  if (!subscribed_) return;
  subscribed_ = false;
  WSChat::Instance().OnPrivateChatMessageReceived -=
      engine::MakeDelegate(this, &PrivateMessagesController::OnPrivateMessage);
}

engine::Guid PrivateMessagesController::MyUserId() const {
  // Before the team is loaded the answer is an empty id, so callers get a value in every case but
  // cannot count on it naming the player.
  if (team_ == nullptr || team_->TeamData() == nullptr) return engine::Guid();
  return team_->TeamData()->TeamInfo().UserId();
}

// Called from a lambda in OnPrivateMessage that captures the sender and not the controller.
void PrivateMessagesController::RaiseNewMessage(const engine::Guid& sender) {
  Bus::Instance().Call<engine::Guid>(ReceiveNewMessage, sender);
}

// ---------------------------------------------------------------- chat list

void PrivateMessagesController::ReplaceChats(const std::vector<Room>& rooms) {
  // The new list is built aside and then swapped in whole. Every PrivateChatModel pointer taken
  // earlier is invalid afterwards.
  std::vector<PrivateChatModel> chats;
  chats.reserve(rooms.size());
  for (const Room& room : rooms) chats.emplace_back(room);
  chats_ = std::move(chats);
}

void PrivateMessagesController::SetHistory(const std::vector<Room>& data) {
  // Counts as a list request, so a GetPrivateChats shortly after sign-in uses this data instead of
  // asking the server again.
  lastChatListRequest_ = engine::Time::realtimeSinceStartup();
  ReplaceChats(data);
  // From here on hub messages are added to the stored chats. The event comes last, when listeners
  // can already read the new list.
  needUpdatePrivateMessages_ = false;
  Bus::Instance().Call(UpdateAvailableMessages);
}

void PrivateMessagesController::GetPrivateChats(Callback callback, bool onlyUnread) {
  const double now = engine::Time::realtimeSinceStartup();
  // A negative time means that nothing was requested yet. After a request at 100, calls are
  // answered from the held list while the clock is below 100 + ChatListThrottle; their callback
  // runs at once, before this method returns.
  if (lastChatListRequest_ >= 0 && now < lastChatListRequest_ + ChatListThrottle) {
    if (callback) callback();
    return;
  }
  // Taken when the request leaves, not when it answers, so a second call during a slow request is
  // held back by the throttle too.
  lastChatListRequest_ = now;
  KVServerRequests::ChatHistoryPrivate(
      onlyUnread, engine::WhileAlive(*this, [this, callback = std::move(callback)](
                                                KVServerRequests::Result<KVServerRequests::List<Room>> result) {
        // A success without data keeps the present list silently, a failure keeps it with a
        // warning. The callback runs in all cases, so it does not prove that the list is new.
        if (result.IsSuccess() && result.Data) {
          ReplaceChats(*result.Data);
        } else if (!result.IsSuccess()) {
          engine::Log::Warning("PrivateMessagesController: the chat list did not load; the old one stays");
        }
        needUpdatePrivateMessages_ = false;
        if (callback) callback();
      }));
}

// Works the flag out afresh from the chats. Incoming messages only ever set it, so this must run
// after a chat is read or removed for it to go off again.
void PrivateMessagesController::UpdateLocalStateChats() {
  isAvailableNewMessages_ =
      std::any_of(chats_.begin(), chats_.end(), [](const PrivateChatModel& chat) { return !chat.IsRead; });
}

// Points into chats_ and is null when there is no such chat. Use it at once: replacing the list or
// removing a chat can leave it dangling.
PrivateMessagesController::PrivateChatModel* PrivateMessagesController::GetChatByUserId(const engine::Guid& userId) {
  const auto it = std::find_if(chats_.begin(), chats_.end(),
                               [&](const PrivateChatModel& chat) { return chat.User.UserId() == userId; });
  return it != chats_.end() ? &*it : nullptr;
}

PrivateMessagesController::PrivateChatModel* PrivateMessagesController::GetChatByChatId(int id) {
  const auto it = std::find_if(chats_.begin(), chats_.end(), [&](const PrivateChatModel& chat) { return chat.Id == id; });
  return it != chats_.end() ? &*it : nullptr;
}

PrivateMessagesController::PrivateChatModel* PrivateMessagesController::CurrentChat() {
  // The companion's id is stored rather than a pointer, so the open chat is still found after the
  // list was replaced.
  return currentCompanion_ ? GetChatByUserId(*currentCompanion_) : nullptr;
}

bool PrivateMessagesController::AvailableSendCurrentChat() const {
  // With no blacklist loaded or no open chat, sending counts as allowed; the answer is reliable
  // only after GetBlackList has succeeded.
  if (!blackList_ || !currentCompanion_) return true;
  return std::none_of(blackList_->begin(), blackList_->end(),
                      [&](const BlackListUser& entry) { return entry.Id == *currentCompanion_; });
}

// ---------------------------------------------------------------- one chat

void PrivateMessagesController::LoadChatMessages(const engine::Guid& userId, Callback callback) {
  const PrivateChatModel* chat = GetChatByUserId(userId);
  // The request needs the room's id, which only a known chat has. For an unknown user the callback
  // runs straight away without a request.
  if (chat == nullptr) {
    if (callback) callback();
    return;
  }
  KVServerRequests::ChatHistoryMessagesPrivate(
      chat->Id, engine::WhileAlive(*this, [this, userId, callback = std::move(callback)](
                                               KVServerRequests::Result<KVServerRequests::Ptr<Room>> result) {
        // Searched again, because the list may have been replaced or the chat deleted while the
        // request ran; the pointer from above is not captured for that reason.
        PrivateChatModel* chat = GetChatByUserId(userId);
        if (result.IsSuccess() && result.Data && chat != nullptr) {
          // This id decides which messages are marked as the companion's. If the answer names no
          // companion, the user asked for stands in.
          const engine::Guid companion = result.Data->Companion ? result.Data->Companion->Id : userId;
          chat->Messages.clear();
          if (result.Data->Messages) {
            for (const auto& message : *result.Data->Messages) chat->Messages.emplace_back(message, companion);
          }
        } else if (!result.IsSuccess()) {
          engine::Log::Warning("PrivateMessagesController: the chat's messages did not load");
        }
        if (callback) callback();
      }));
}

void PrivateMessagesController::SendMessageToUser(const std::string& message, SendCallback callback) {
  PrivateChatModel* chat = CurrentChat();
  // Typed text that starts with the invitation marker is refused, since it could be read as an
  // invitation instead of plain text.
  if (chat == nullptr || Models::PrivateInvite::HasMarker(message)) {
    engine::Log::Warning("PrivateMessagesController: the message was not sent: no open chat or an invitation text");
    if (callback) callback(SendResult::Refused);
    return;
  }
  SendChatMessageRequest request;
  request.To = chat->User.UserId();
  request.Message = message;
  // Sent before the local copy is made, so a message the hub did not take never shows up in the
  // chat.
  if (!WSChat::Send(SendPrivateMessage, request)) {
    engine::Log::Warning("PrivateMessagesController: the message was not sent: the hub is not connected");
    if (callback) callback(SendResult::NotConnected);
    return;
  }
  ChatMessageDto local;
  // The player's own id differs from the companion's, so AddNewMessage marks the copy as not from
  // the companion. The true passed below leaves the chat read.
  local.FromId = MyUserId();
  local.Message = message;
  local.Time = engine::DateTime::UtcNow();
  chat->AddNewMessage(local, true);
  if (callback) callback(SendResult::Sent);
}

void PrivateMessagesController::CheckPrivateChat(const engine::Guid& userId, int chatId, Callback callback) {
  KVServerRequests::ChatReadMessagePrivate(
      chatId, engine::WhileAlive(*this, [this, userId, callback = std::move(callback)](KVServerRequests::Result<> result) {
        // On failure the chat stays unread and the callback does not run.
        if (!result.IsSuccess()) return;
        // Must precede UpdateLocalStateChats, which reads this flag: with one unread chat left,
        // setting it here is what lets the overall flag go off.
        if (PrivateChatModel* chat = GetChatByUserId(userId)) chat->IsRead = true;
        UpdateLocalStateChats();
        if (callback) callback();
      }));
}

void PrivateMessagesController::ClearChat(int chatId, Callback callback) {
  KVServerRequests::ChatDeletePrivateChat(
      chatId, engine::WhileAlive(*this, [this, chatId, callback = std::move(callback)](KVServerRequests::Result<> result) {
        if (!result.IsSuccess()) return;
        const auto it = std::find_if(chats_.begin(), chats_.end(),
                                     [&](const PrivateChatModel& chat) { return chat.Id == chatId; });
        // Shifts the chats behind it, so pointers to them are no longer valid. The new-message
        // flag is worked out afterwards, otherwise a deleted unread chat would keep it on.
        if (it != chats_.end()) chats_.erase(it);
        UpdateLocalStateChats();
        if (callback) callback();
      }));
}

// ---------------------------------------------------------------- blacklist

void PrivateMessagesController::GetBlackList(Callback callback) {
  if (!needUpdateBlackList_) {
    if (callback) callback();
    if (!blackList_) blackList_.emplace();
    return;
  }
  KVServerRequests::ChatGetBlacklistPrivate(engine::WhileAlive(
      *this, [this, callback = std::move(callback)](KVServerRequests::Result<KVServerRequests::List<BlackListUser>> result) {
        if (result.IsSuccess()) {
          // A success without data means an empty blacklist and counts as loaded, so later calls
          // do not ask again.
          blackList_ = result.Data ? *result.Data : std::vector<BlackListUser>();
          needUpdateBlackList_ = false;
        } else {
          // Counted as not loaded: the next call asks again, so a companion
          // on the blacklist is not taken as allowed for the rest of the run.
          engine::Log::Warning("PrivateMessagesController: the blacklist did not load; it is asked again next time");
        }
        // Also runs after a failure; blackList_ may then still be unset.
        if (callback) callback();
      }));
}

void PrivateMessagesController::ChangeBlackListUser(const engine::Guid& userId, bool addToList,
                                                    std::function<void(bool)> callback) {
  auto onResult = engine::WhileAlive(
      *this, [this, userId, addToList, callback = std::move(callback)](KVServerRequests::Result<> result) {
        const bool ok = result.IsSuccess();
        if (ok && addToList) {
          // An entry can be added before the blacklist was ever loaded. needUpdateBlackList_ is
          // not touched, so the next GetBlackList still fetches the full list and replaces this
          // partial one.
          if (!blackList_) blackList_.emplace();
          if (const PrivateChatModel* chat = GetChatByUserId(userId)) {
            blackList_->emplace_back(chat->User);
          } else {
            // Without a chat there is no team data to copy, so the entry holds just the id, which
            // is what AvailableSendCurrentChat compares.
            BlackListUser entry;
            entry.Id = userId;
            blackList_->push_back(std::move(entry));
          }
        } else if (ok && blackList_) {
          const auto it = std::find_if(blackList_->begin(), blackList_->end(),
                                       [&](const BlackListUser& entry) { return entry.Id == userId; });
          if (it != blackList_->end()) blackList_->erase(it);
        }
        // Runs on success and failure alike and tells them apart by its argument; the local list
        // is already changed by then.
        if (callback) callback(ok);
      });
  if (addToList) {
    KVServerRequests::ChatAddToBlacklist(userId, std::move(onResult));
  } else {
    KVServerRequests::ChatRemoveFromBlacklist(userId, std::move(onResult));
  }
}

// ---------------------------------------------------------------- hub

void PrivateMessagesController::OnPrivateMessage(std::shared_ptr<ChatMessageDto> data) {
  if (!data) return;
  // A message without a sender is handled under an empty id instead of being dropped.
  const engine::Guid sender = data->FromId.value_or(engine::Guid());
  isAvailableNewMessages_ = true;
  // The text is the players' private business: only the sender is logged.
  engine::Log::Warning("On Private. From " + sender.ToString() + " :: " +
                       (needUpdatePrivateMessages_ ? "True" : "False"));
  // While the list is still to be loaded, nothing is stored and the sender is only announced.
  if (!needUpdatePrivateMessages_) {
    PrivateChatModel* chat = GetChatByUserId(sender);
    if (chat == nullptr) {
      // The message belongs to a chat not held here, so the whole list is requested. The
      // announcement moves into that callback, and the return below keeps it from being raised
      // twice.
      GetPrivateChats([sender] { RaiseNewMessage(sender); }, false);
      return;
    }
    // The chat was found by the sender's id, so the message is marked as the companion's, and the
    // false makes the chat unread.
    chat->AddNewMessage(*data, false);
    isAvailableNewMessages_ = true;
  }
  RaiseNewMessage(sender);
}

bool PrivateMessagesController::CanCheckMessage(const std::string& msgType, const data::json::ValueRecord&) {
  return msgType == "NEW_PRIVATE_MESSAGE";
}

void PrivateMessagesController::CheckMessage(const data::json::ValueRecord& msgData, const std::string& msgCode) {
  if (msgCode != "NEW_PRIVATE_MESSAGE") return;
  const auto sender = engine::Guid::TryParse(msgData.GetString("userId").value_or(""));
  // Without a readable sender nothing is changed and no event goes out.
  if (!sender) {
    engine::Log::Warning("PrivateMessagesController: NEW_PRIVATE_MESSAGE without a readable userId");
    return;
  }
  isAvailableNewMessages_ = true;
  if (!needUpdatePrivateMessages_) {
    // A sender without a chat here triggers no list request, unlike in OnPrivateMessage; the event
    // below still goes out.
    if (PrivateChatModel* chat = GetChatByUserId(*sender)) {
      const data::json::ValueRecord message = msgData.Get("message");
      Models::PrivateMessageModel model;
      model.fromCompanion = message.GetBool("isMe").value_or(false);
      model.Text = message.GetString("text").value_or("");
      model.Time = message.GetLong("time").value_or(0);
      // The fields come from a loose record rather than a ChatMessageDto, so AddNewMessage cannot
      // be used. The list, LastMessage and the read flag are therefore set by hand and have to
      // stay in step.
      chat->Messages.push_back(model);
      chat->LastMessage = model;
      chat->IsRead = false;
    }
  }
  RaiseNewMessage(*sender);
}

}  // namespace Tamvire::Game::Controllers

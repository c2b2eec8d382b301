/*
 * Sends the chat requests: the histories, the private rooms and the blacklist. Each method is a
 * single Send that moves the callback on, so the reply reaches the caller through that callback
 * alone and nothing is cached here. Reading histories and marking a chat as read are silent, while
 * deleting a chat and the blacklist calls raise the request events.
 */
#include "net/rest/facade/KVServerRequests.h"

#include "net/rest/facade/FacadeReplies.h"

// Chat operations, one statement each, in the order of the
// declaration file.

namespace Assets::Scripts::Network {

using B = RequestBody;

void KVServerRequests::ChatHistoryAll(OnResult<List<ChatMessageDto>> onResult) {
  Send<List<ChatMessageDto>>(Mode::Silent, ChatHistoryAllUrl, std::move(onResult));
}

void KVServerRequests::ChatHistoryLeague(OnResult<List<ChatMessageDto>> onResult) {
  Send<List<ChatMessageDto>>(Mode::Silent, ChatHistoryLeagueUrl, std::move(onResult));
}

void KVServerRequests::ChatHistoryParty(OnResult<List<ChatMessageDto>> onResult) {
  Send<List<ChatMessageDto>>(Mode::Silent, ChatHistoryPartyUrl, std::move(onResult));
}

void KVServerRequests::ChatHistoryCapParty(OnResult<List<ChatMessageDto>> onResult) {
  Send<List<ChatMessageDto>>(Mode::Silent, ChatHistoryCapPartyUrl, std::move(onResult));
}

void KVServerRequests::ChatGetAllHistories(OnResult<Ptr<AllHistories>> onResult) {
  Send<Ptr<AllHistories>>(Mode::Silent, ChatGetAllHistoriesUrl, std::move(onResult));
}

// The flag goes out as a bare JSON true or false, so the request has a body in both cases.
void KVServerRequests::ChatHistoryPrivate(bool onlyUnread,
                                          OnResult<List<PrivateChatRoomDataModel>> onResult) {
  Send<List<PrivateChatRoomDataModel>>(Mode::Silent, ChatHistoryPrivateUrl, std::move(onResult),
                                       B::Value(onlyUnread));
}

// Asks for one room and gets a single record, where ChatHistoryPrivate gets a list of the same
// type. The pointer can be null even on success, so the callback must test it.
void KVServerRequests::ChatHistoryMessagesPrivate(int chatId,
                                                  OnResult<Ptr<PrivateChatRoomDataModel>> onResult) {
  Send<Ptr<PrivateChatRoomDataModel>>(Mode::Silent, ChatHistoryMessagesPrivateUrl, std::move(onResult),
                                      B::Value(chatId));
}

// The body is the chat's id, so the call names a whole chat and no single message in it.
void KVServerRequests::ChatReadMessagePrivate(int chatId, OnResult<> onResult) {
  Send<>(Mode::Silent, ChatReadMessagePrivateUrl, std::move(onResult), B::Value(chatId));
}

void KVServerRequests::ChatDeletePrivateChat(int chatId, OnResult<> onResult) {
  Send<>(Mode::Announcing, ChatDeletePrivateChatUrl, std::move(onResult), B::Value(chatId));
}

void KVServerRequests::ChatGetBlacklistPrivate(OnResult<List<BlackListUserDataModel>> onResult) {
  Send<List<BlackListUserDataModel>>(Mode::Announcing, ChatGetBlacklistPrivateUrl, std::move(onResult));
}

// The reply carries no data; a caller that wants the blacklist after the change asks for it with
// ChatGetBlacklistPrivate.
void KVServerRequests::ChatAddToBlacklist(Guid playerId, OnResult<> onResult) {
  Send<>(Mode::Announcing, ChatAddToBlacklistUrl, std::move(onResult), B::Value(playerId));
}

void KVServerRequests::ChatRemoveFromBlacklist(Guid playerId, OnResult<> onResult) {
  Send<>(Mode::Announcing, ChatRemoveFromBlacklistUrl, std::move(onResult), B::Value(playerId));
}

}  // namespace Assets::Scripts::Network

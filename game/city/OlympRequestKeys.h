#pragma once

#include "net/rest/HttpRequestResult.h"
#include "net/rest/facade/KVServerRequests.h"
#include "toolkit/events/EventsManager.h"

namespace Tamvire::Game::Controllers {

// The request layer's busy bracket for an operation made of several silent
// requests: the key comes from the layer's per-process counter, so it never
// equals another request's key, and the busy indicator follows it as it
// follows a single announcing request.
struct OlympRequestKeys : private Assets::Scripts::Network::KVServerRequests {
  static int Next() { return NextBusyToken(); }
  static void AnnounceSent(int key) { KVServerRequests::AnnounceSent(key); }
  // "serverResponceRecieved" with the key.
  static void AnnounceReceived(int key) {
    ZRTools::EventsSystem::EventsManager::Instance().Call<int>(ResponceRecievedEvent, key);
  }
  // "serverResponceError" with the reply's error messages.
  static void AnnounceError(const ::Network::BaseHttpRequestResult& result) {
    ZRTools::EventsSystem::EventsManager::Instance().Call<ErrorMessageMap>(ResponceErrorEvent,
                                                                           result.ErrorMessages());
  }
};

}  // namespace Tamvire::Game::Controllers

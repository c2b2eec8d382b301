// The preloader of the popup manager: the busy indicator over the screen
// while blocking requests are under way, and the fixed preloader while the
// device has no network.

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "shell/popups/PopupsManager.h"
#include "shell/session/GlobalEventTypes.h"
#include "toolkit/events/EventsManager.h"

namespace Tamvire::Game::Popups {

using ZRTools::EventsSystem::EventsManager;

void PopupsManager::OnEnable() {
  EventsManager& bus = EventsManager::Instance();
  bus.Add(GlobalEventTypes::InternetConnectionLost, this, &PopupsManager::OnInternetConnectionLost);
  bus.Add(GlobalEventTypes::InternetConnectionExist, this, &PopupsManager::OnInternetConnectionExist);
  bus.Add(GlobalEventTypes::ServerRequestSended, this, &PopupsManager::OnServerRequestSended);
  bus.Add(GlobalEventTypes::ServerResponceRecieved, this, &PopupsManager::OnServerResponceRecieved);
  bus.Add(GlobalEventTypes::ServerResponceError, this, &PopupsManager::OnServerResponceError);
}

void PopupsManager::OnDisable() {
  EventsManager& bus = EventsManager::Instance();
  bus.Remove(GlobalEventTypes::InternetConnectionLost, this, &PopupsManager::OnInternetConnectionLost);
  bus.Remove(GlobalEventTypes::InternetConnectionExist, this, &PopupsManager::OnInternetConnectionExist);
  bus.Remove(GlobalEventTypes::ServerRequestSended, this, &PopupsManager::OnServerRequestSended);
  bus.Remove(GlobalEventTypes::ServerResponceRecieved, this, &PopupsManager::OnServerResponceRecieved);
  bus.Remove(GlobalEventTypes::ServerResponceError, this, &PopupsManager::OnServerResponceError);
}

void PopupsManager::OnInternetConnectionLost() { ShowFixedPreloader(); }

void PopupsManager::OnInternetConnectionExist() { RemoveFixedPreloader(); }

void PopupsManager::OnServerRequestSended(int key) {
  if (std::find(_requestHashCodes.begin(), _requestHashCodes.end(), key) == _requestHashCodes.end()) {
    _requestHashCodes.push_back(key);
  }
  if (!preloaderPopup || PreloaderShowing() || _isFixedPreloader) return;
  // One appearance and one time-out at a time: a second request of the frame
  // replaces them (stopping a routine that already ended does nothing).
  StopCoroutine(preloaderAppearance_);
  StopCoroutine(preloaderTimeout_);
  preloaderAppearance_ = StartCoroutine(ShowPreloaderAtEndOfFrame());
  preloaderTimeout_ = StartCoroutine(RemovePreloaderAfterDelay());
}

void PopupsManager::OnServerResponceRecieved(int key) {
  const auto it = std::find(_requestHashCodes.begin(), _requestHashCodes.end(), key);
  if (it == _requestHashCodes.end()) {
    // A key this manager never saw (or forgot at the time-out) settles nothing
    // while others are pending.
    if (!_requestHashCodes.empty()) return;
  } else {
    _requestHashCodes.erase(it);
    if (!_requestHashCodes.empty()) return;
  }
  HidePreloader();
}

void PopupsManager::OnServerResponceError(const ::Network::ErrorMessageMap&) {
  _requestHashCodes.clear();
  HidePreloader();
}

engine::Coroutine PopupsManager::ShowPreloaderAtEndOfFrame() {
  co_await engine::WaitForEndOfFrame();
  if (!preloaderPopup || _isFixedPreloader) co_return;
  preloaderPopup->SetActive(true);
  preloaderPopup->SetAsLastSibling();
  EventsManager::Instance().Call(PopupAddedEvent);
}

engine::Coroutine PopupsManager::RemovePreloaderAfterDelay() {
  // Real time, so that a paused game (time scale 0) cannot keep the screen blocked.
  co_await engine::WaitForSecondsRealtime(removePreloaderDelay);
  engine::Log::Warning("Preloader removed after {0} s without a response", removePreloaderDelay);
  HidePreloader();
  _requestHashCodes.clear();
}

void PopupsManager::HidePreloader() {
  if (!preloaderPopup || _isFixedPreloader) return;
  preloadDelaySeconds = _originDelaySeconds;
  StopCoroutine(preloaderAppearance_);
  StopCoroutine(preloaderTimeout_);
  preloaderPopup->SetActive(false);
  if (_popupsList.empty()) EventsManager::Instance().Call(LastPopupRemoved);
  // A popup that waited for the preloader on the shop page is shown now.
  RemovePopup(nullptr);
}

void PopupsManager::ShowFixedPreloader() {
  if (!preloaderPopup || _isFixedPreloader) return;
  engine::Log::Info("fixed preloader show!");
  _isFixedPreloader = true;
  preloaderPopup->SetAsLastSibling();
  preloaderPopup->SetActive(true);
}

void PopupsManager::RemoveFixedPreloader() {
  if (!preloaderPopup || !_isFixedPreloader) return;
  engine::Log::Info("fixed preloader removed!");
  _isFixedPreloader = false;
  preloaderPopup->SetActive(false);
  RemovePopup(nullptr);
}

}  // namespace Tamvire::Game::Popups

/*
 * Keeps one chat client for the process and turns its hub events into actions of the installed
 * host. StartConnect stores the callbacks and creates the client on demand; once the hub connects,
 * the stored callback runs and the message handlers are registered. The token, callbacks and host
 * live in shared state outside the client, so they survive Destroy and serve the next client.
 * Server events such as a block or maintenance reach the host, and without one those host actions
 * are skipped.
 */
#include "net/realtime/hub/WSChat.h"

#include <utility>

#include "engine/log/Log.h"
#include "net/realtime/hub/HubLogText.h"
#include "net/realtime/hub/WSChatMessages.h"
#include "toolkit/events/EventsManager.h"

namespace {

using Network::Hub::HubConnection;
using Network::Hub::HubConnectionState;

// The process-wide state: the singleton, the token and the callbacks
// outlive one another as the hub's callers expect.
struct ChatState {
  std::unique_ptr<WSChat> instance;
  std::string token;
  WSChat::Callback connectionCallback;
  WSChat::Callback connectionErrorCallback;
  std::shared_ptr<Network::Hub::IWSChatHost> host;
};

ChatState& Shared() {
  static ChatState state;
  return state;
}

// Runs the stored callback once: it is taken out first, so a callback that
// stores a new one (a StartConnect inside it) keeps that one.
void RunOnce(WSChat::Callback& stored) {
  WSChat::Callback callback = std::move(stored);
  // A moved-from callback need not be empty, so the slot is cleared explicitly; otherwise a later
  // connect could run the old one again.
  stored = nullptr;
  if (callback) callback();
}

}  // namespace

WSChat& WSChat::Instance() {
  auto& state = Shared();
  if (!state.instance) state.instance.reset(new WSChat());
  return *state.instance;
}

void WSChat::Token(std::string token) { Shared().token = std::move(token); }

bool WSChat::HasToken() { return !Shared().token.empty(); }

void WSChat::StartConnect(Callback callback, Callback callbackError) {
  auto& state = Shared();
  // An empty argument keeps the callback stored earlier, so a retry without arguments still runs
  // one that hasn't fired yet. Both are stored before Connect, so its outcome finds them in place.
  if (callback) state.connectionCallback = std::move(callback);
  if (callbackError) state.connectionErrorCallback = std::move(callbackError);
  Instance().Connect(state.token);
}

HubConnectionState WSChat::State() {
  auto* hub = CurrentHub();
  return hub != nullptr ? hub->State() : HubConnectionState::Closed;
}

bool WSChat::Send(std::string_view methodName) {
  auto* hub = CurrentHub();
  return hub != nullptr ? hub->Send(methodName) : NotSent(methodName);
}

void WSChat::StopConnection() {
  if (auto* hub = CurrentHub()) hub->StopConnection();
}

void WSChat::Destroy() {
  auto& state = Shared();
  // Checked directly because Instance() would create a client just to destroy it.
  if (!state.instance) return;
  // The connection stays in the base's list until the next connection or a
  // close of all: the shell reads its state there.
  if (const auto& hub = state.instance->Hub()) hub->StopConnection();
  state.instance->ForgetHub();
  state.instance.reset();
}

void WSChat::Host(std::shared_ptr<Network::Hub::IWSChatHost> host) { Shared().host = std::move(host); }

Network::Hub::IWSChatHost* WSChat::Host() { return Shared().host.get(); }

void WSChat::ResetForTests() {
  // Destroy leaves the connection in the base's list, so CloseAll has to follow.
  Destroy();
  CloseAll();
  auto& state = Shared();
  state.token.clear();
  state.connectionCallback = nullptr;
  state.connectionErrorCallback = nullptr;
}

void WSChat::CallOnUpdateSeasonStatusReceived(bool isActive) { OnUpdateSeasonStatusReceived.Invoke(isActive); }

std::string WSChat::GetUrl() const { return WSClient::GetUrl(); }

void WSChat::Hub_OnConnected(HubConnection& hub) {
  WSClient::Hub_OnConnected(hub);
  // The callback may end this client (a reload destroys it); then nothing is registered.
  const auto alive = LifetimeWatch();
  RunOnce(Shared().connectionCallback);
  if (!alive.expired()) Network::Hub::WSChatMessages::Register(hub, *this);
}

void WSChat::Hub_OnClosed(HubConnection& hub) {
  WSClient::Hub_OnClosed(hub);
  OnDisconnected.Invoke();
}

void WSChat::Hub_OnError(HubConnection& hub, const std::string& error) {
  WSClient::Hub_OnError(hub, error);
  // The callback runs at most once per StartConnect that stored it, while the reload is requested
  // on every error. After the callback only shared state is read, not this object.
  RunOnce(Shared().connectionErrorCallback);
  if (auto* host = Host()) host->ReloadGame(false);
}

// Null before the first connect and after Destroy, and it never creates a client; State then
// reports Closed and Send returns false.
HubConnection* WSChat::CurrentHub() {
  auto& state = Shared();
  return state.instance ? state.instance->Hub().get() : nullptr;
}

bool WSChat::NotSent(std::string_view methodName) {
  engine::Log::Warning("HUB: \"{}\" not sent: no connection", methodName);
  return false;
}

void WSChat::OnUserBlocked(const std::shared_ptr<UserBlockedMessage>& message) {
  using namespace Network::Hub::LogText;
  // An absent message logs empty fields, and the alert is still shown.
  engine::Log::Warning(Format("[EVENT] UserBlockedMessage: {0} // {1}", Of(message, &UserBlockedMessage::Text),
                              Of(message, &UserBlockedMessage::BlockExpired)));
  if (auto* host = Host()) host->ShowReloadAlert("game.main.popup.youBanned");
}

void WSChat::OnUserUnblocked(const std::shared_ptr<UserBlockedMessage>& message) {
  engine::Log::Warning("[EVENT] UserUnblockedMessage: " + (message ? message->Text : std::string()));
  if (auto* host = Host()) host->ReloadGame(false);
}

void WSChat::OnMaintenanceMode() {
  engine::Log::Warning("[EVENT] OnMaintenanceMode");
  auto* host = Host();
  if (host == nullptr) return;
  if (host->IsAdmin()) {
    // The flag is set before the event is raised, so listeners that read it see the new value.
    host->IsTechWorks(true);
    ZRTools::EventsSystem::EventsManager::Instance().Call("maintenance");
  } else {
    host->ShowReloadAlert("game.main.popup.techworks");
  }
}

void WSChat::OnDisableMaintenanceMode() {
  engine::Log::Warning("[EVENT] OnDisableMaintenanceMode");
  auto* host = Host();
  // Players who aren't administrators get nothing here; their way back is the reload on closing
  // the alert.
  if (host == nullptr || !host->IsAdmin()) return;
  host->IsTechWorks(false);
  ZRTools::EventsSystem::EventsManager::Instance().Call("maintenance");
}

void WSChat::OnSingleModeTokensPayed(int count) {
  // The count is stored first, so subscribers to the event find it already in the user data;
  // without a host the event is still raised.
  if (auto* host = Host()) host->CurrentSingleModeTokensPayed(count);
  OnUpdateSoloPayedTokensReceived.Invoke(count);
}

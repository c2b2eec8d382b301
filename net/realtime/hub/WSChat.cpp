#include "net/realtime/hub/WSChat.h"

#include <utility>

#include "engine/log/Log.h"

namespace {

struct HubState {
  std::string token;
  WSChat::Callback connectionCallback;
  WSChat::Callback connectionErrorCallback;
  bool reportConnected = false;
  int attempts = 0;
};

HubState& State() {
  static HubState state;
  return state;
}

}  // namespace

void WSChat::Token(std::string token) { State().token = std::move(token); }

bool WSChat::HasToken() { return !State().token.empty(); }

void WSChat::StartConnect(Callback callback, Callback callbackError) {
  HubState& state = State();
  state.connectionCallback = std::move(callback);
  state.connectionErrorCallback = std::move(callbackError);
  ++state.attempts;
  engine::Log::Info("HUB StartConnect: {} (the hub connection is not built; waiting)",
                    state.token.empty() ? "no token" : "with the sign-in token");
  if (state.reportConnected) RunConnected();
}

void WSChat::Destroy() {
  HubState& state = State();
  state.connectionCallback = nullptr;
  state.connectionErrorCallback = nullptr;
  state.token.clear();
}

void WSChat::ReportConnected(bool connected) {
  State().reportConnected = connected;
  if (connected) RunConnected();
}

int WSChat::ConnectAttempts() { return State().attempts; }

void WSChat::RunConnected() {
  HubState& state = State();
  Callback callback = std::move(state.connectionCallback);
  state.connectionCallback = nullptr;
  state.connectionErrorCallback = nullptr;
  if (callback) callback();
}

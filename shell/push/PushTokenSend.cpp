/*
 * Brings together two events that may come in either order, a push token and the player's sign-in,
 * and registers the token with the server once both are there. The token comes from the service's
 * token event or from a query made a second after the service proves available; both end in
 * OnToken. The sign-in comes from the network manager, which Update keeps looking for until it
 * exists. The service and timer callbacks that reach this component hold a handle, since they can
 * run after it is gone.
 */
#include "shell/push/PushTokenSend.h"

#include "data/records/account/RegisterNotificationQueryModel.h"
#include "engine/core/Handle.h"
#include "engine/core/Timers.h"
#include "engine/events/Delegate.h"
#include "engine/log/Log.h"
#include "engine/platform/Device.h"
#include "engine/platform/DeviceFacts.h"
#include "engine/platform/PlatformServices.h"
#include "net/rest/facade/KVServerRequests.h"
#include "shell/network/GSManager.h"
#include "shell/root/GameRoot.h"

namespace Tamvire::Game {

namespace {

using Assets::Scripts::Network::KVServerRequests;
constexpr float kTokenQueryDelaySeconds = 1.0f;

bool IsRussianSystem() {
  const engine::SystemLanguage language = engine::Device::Facts().systemLanguage;
  return language == engine::SystemLanguage::Russian || language == engine::SystemLanguage::Belarusian;
}

bool Authoring() { return engine::Log::Mode() == engine::RunMode::Authoring; }

}  // namespace

void PushTokenSend::Start() {
  engine::Log::Info("<color=blue>Push. Start init</color>");
  TrySubscribe();
  engine::Handle<PushTokenSend> self(this);
  engine::PlatformServices::Push().CheckAndFixDependencies([self](engine::PushDependencyStatus status) {
    if (auto* push = self.Get()) push->OnDependencies(status);
  });
}

// The null pointer marks that no subscription exists yet; once it is set the lookup stops, which
// keeps the handler from being added twice.
void PushTokenSend::Update() {
  if (subscribedTo_ == nullptr) TrySubscribe();
}

void PushTokenSend::TrySubscribe() {
  auto* root = GameRoot::Instance();
  auto* net = root != nullptr ? dynamic_cast<GSManager*>(root->NetManager()) : nullptr;
  if (net == nullptr) return;
  net->OnUserAuthenticatedEvent.Add(engine::MakeDelegate(this, &PushTokenSend::OnUserAuthenticated));
  subscribedTo_ = net;
}

void PushTokenSend::OnDestroy() {
  if (started_) {
    engine::IPushService& service = engine::PlatformServices::Push();
    service.OnTokenReceived({});
    service.OnMessageReceived({});
  }
  if (auto* root = GameRoot::Instance()) {
    // The manager may have been replaced or destroyed since, so the stored pointer is first
    // compared with the root's current one and used only when they match.
    if (subscribedTo_ != nullptr && dynamic_cast<GSManager*>(root->NetManager()) == subscribedTo_) {
      subscribedTo_->OnUserAuthenticatedEvent.Remove(
          engine::MakeDelegate(this, &PushTokenSend::OnUserAuthenticated));
    }
  }
  subscribedTo_ = nullptr;
}

void PushTokenSend::OnDependencies(engine::PushDependencyStatus status) {
  dependencyStatus_ = status;
  // With any status but Available no handlers are set and no token is queried; the status stays
  // readable through DependencyStatus.
  if (status != engine::PushDependencyStatus::Available) {
    engine::Log::Error("Push. Could not resolve all push service dependencies: {0}", static_cast<int>(status));
    return;
  }
  engine::IPushService& service = engine::PlatformServices::Push();
  engine::Handle<PushTokenSend> self(this);
  service.OnMessageReceived([self](const engine::PushMessage& message) {
    if (auto* push = self.Get()) push->OnMessage(message);
  });
  service.OnTokenReceived([self](const std::string& token) {
    if (auto* push = self.Get()) {
      engine::Log::Info("<color=blue>Push. GET TOKEN ASYNC </color>");
      push->OnToken(token);
    }
  });
  service.RequestPermission([](bool granted) {
    engine::Log::Info(granted ? "RequestPermissionAsync completed" : "RequestPermissionAsync canceled.");
  });
  started_ = true;
  StartTokenQuery();
}

void PushTokenSend::StartTokenQuery() {
  engine::Handle<PushTokenSend> self(this);
  engine::Timers::After(
      kTokenQueryDelaySeconds,
      [self] {
        auto* push = self.Get();
        // The token event may have delivered a token during the delay, which makes the query
        // needless.
        if (push == nullptr || push->HasToken()) return;
        engine::Log::Info("<color=blue>Push. Start token received</color>");
        engine::PlatformServices::Push().QueryToken([self](std::optional<std::string> token, std::string error) {
          auto* owner = self.Get();
          if (owner == nullptr) return;
          if (!token) {
            engine::Log::Warning("GetTokenAsync encounted an error. {0}", error);
            return;
          }
          engine::Log::Info("<color=blue>Push. GET TOKEN ASYNC </color>");
          owner->OnToken(*token);
        });
      },
      engine::TimeKind::Unscaled, gameObject().Id());
}

void PushTokenSend::OnToken(const std::string& token) {
  token_ = token;
  Register();
}

void PushTokenSend::OnUserAuthenticated() {
  signedIn_ = true;
  // Without a waiting token a sign-in sends nothing, so repeated sign-ins do not register the same
  // token again.
  if (pending_) Register();
}

// Called from both sides: with a token but no sign-in it only marks the token as waiting, and
// OnUserAuthenticated calls it again. For example, a token at 1 s and a sign-in at 3 s give one
// request at 3 s; with the sign-in first, the request goes out when the token arrives.
void PushTokenSend::Register() {
  if (token_.empty()) return;
  if (!signedIn_) {
    pending_ = true;
    return;
  }
  pending_ = false;
  BrelloqDraskel::Data::QueryModels::RegisterNotificationQueryModel query;
  query.Token = token_;
  query.IsRus = IsRussianSystem();
  KVServerRequests::RegisterNotification(query, [](KVServerRequests::Result<> result) {
    const auto* response = result.MessageResponse();
    engine::Log::Info("<color=blue>PUSH registration: {0}: {1}</color>", result.IsSuccess(),
                      response != nullptr ? response->StatusCode : 0);
  });
}

void PushTokenSend::OnMessage(const engine::PushMessage& message) {
  engine::Log::Info("Received a new message");
  // Outside the authoring mode the function ends after a line that reveals no content. The fields
  // below are optional and are read only when set.
  if (!Authoring()) return;
  if (message.title) engine::Log::Info("title: {0}", *message.title);
  if (message.body) engine::Log::Info("body: {0}", *message.body);
  if (message.channelId) engine::Log::Info("android channel_id: {0}", *message.channelId);
  if (message.from) engine::Log::Info("from: {0}", *message.from);
  if (message.link) engine::Log::Info("link: {0}", *message.link);
  if (!message.data.empty()) {
    engine::Log::Info("data:");
    for (const auto& [key, value] : message.data) engine::Log::Info("  {0}: {1}", key, value);
  }
}

}  // namespace Tamvire::Game

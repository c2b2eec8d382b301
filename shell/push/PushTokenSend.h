#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/platform/PushService.h"

namespace Tamvire::Game {

class GSManager;

// Connects the client to the phone's push service: checks the service,
// subscribes to its events, asks for the notification permission, obtains the
// device's token and registers it with the server
// ("Notification/RegisterNotification" with the token and whether the system
// language is Russian or Belarusian). A token that arrives before the player
// has signed in waits for the network manager's sign-in event, so the request
// never goes out without a session. The token itself is never logged, and
// the contents of received messages only in the authoring run mode.
class PushTokenSend : public engine::Component {
 public:
  engine::PushDependencyStatus DependencyStatus() const { return dependencyStatus_; }
  bool Started() const { return started_; }
  bool HasToken() const { return !token_.empty(); }
  // Whether a token waits for the sign-in.
  bool RegistrationPending() const { return pending_; }

  // The network manager signed the player in; a waiting token is registered.
  void OnUserAuthenticated();

 protected:
  void Start() override;
  // Subscribes to the network manager's sign-in as soon as the root has one
  // (it signs in two seconds after it starts, so no sign-in is missed).
  void Update() override;
  void OnDestroy() override;

 private:
  void TrySubscribe();
  void OnDependencies(engine::PushDependencyStatus status);
  void StartTokenQuery();
  void OnToken(const std::string& token);
  void OnMessage(const engine::PushMessage& message);
  void Register();

  engine::PushDependencyStatus dependencyStatus_ = engine::PushDependencyStatus::UnavailableOther;
  bool started_ = false;
  bool signedIn_ = false;
  bool pending_ = false;
  std::string token_;
  GSManager* subscribedTo_ = nullptr;
};

}  // namespace Tamvire::Game

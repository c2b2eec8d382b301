/*
 * Plays the push service in tests. Queries call their callback before they return, with answers
 * taken from public fields the test sets beforehand; handlers are stored and run only through
 * RaiseToken and RaiseMessage.
 */
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/platform/PushService.h"

namespace engine {

// A push service for tests: answers at once with the status, permission and
// token it is given, and raises its events when the test says so.
class FakePushService : public IPushService {
 public:
  PushDependencyStatus status = PushDependencyStatus::Available;
  bool permission = true;
  // Set to nullopt to play a failed query; QueryToken then passes the error "no token".
  std::optional<std::string> token = "fake-token";
  int tokenQueries = 0;

  void CheckAndFixDependencies(std::function<void(PushDependencyStatus)> onStatus) override {
    // The callback must not be empty, since calling an empty std::function throws.
    onStatus(status);
  }
  void RequestPermission(std::function<void(bool granted)> onDone) override { onDone(permission); }
  void QueryToken(std::function<void(std::optional<std::string> token, std::string error)> onDone) override {
    ++tokenQueries;
    onDone(token, token ? std::string() : std::string("no token"));
  }
  void OnTokenReceived(std::function<void(const std::string& token)> handler) override {
    // A later handler replaces the earlier one.
    tokenHandler_ = std::move(handler);
  }
  void OnMessageReceived(std::function<void(const PushMessage&)> handler) override {
    messageHandler_ = std::move(handler);
  }

  void RaiseToken(const std::string& value) {
    // Without a handler the token is dropped, not kept for a later subscriber.
    if (tokenHandler_) tokenHandler_(value);
  }
  void RaiseMessage(const PushMessage& message) {
    if (messageHandler_) messageHandler_(message);
  }
  bool Subscribed() const { return tokenHandler_ && messageHandler_; }

 private:
  std::function<void(const std::string&)> tokenHandler_;
  std::function<void(const PushMessage&)> messageHandler_;
};

}  // namespace engine

#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>

namespace engine {

// The push service's readiness; any value but Available means no pushes.
enum class PushDependencyStatus { Available = 0, UnavailableMissing = 3, UnavailableOther = 7 };

struct PushMessage {
  std::optional<std::string> title;
  std::optional<std::string> body;
  std::optional<std::string> channelId;
  std::optional<std::string> from;
  std::optional<std::string> link;
  std::map<std::string, std::string> data;
};

// The phone's push-messaging service. Answers come later on the main thread.
class IPushService {
 public:
  virtual ~IPushService() = default;

  virtual void CheckAndFixDependencies(std::function<void(PushDependencyStatus)> onStatus) = 0;
  virtual void RequestPermission(std::function<void(bool granted)> onDone) = 0;
  // Answers the token, or none with the reason the query failed.
  virtual void QueryToken(
      std::function<void(std::optional<std::string> token, std::string error)> onDone) = 0;
  // One handler each; an empty function unsubscribes.
  virtual void OnTokenReceived(std::function<void(const std::string& token)> handler) = 0;
  virtual void OnMessageReceived(std::function<void(const PushMessage&)> handler) = 0;
};

// A desktop has no push service: the dependency check answers
// UnavailableMissing, no permission is granted, no token exists and no
// event is ever raised.
class LocalPushService : public IPushService {
 public:
  void CheckAndFixDependencies(std::function<void(PushDependencyStatus)> onStatus) override;
  void RequestPermission(std::function<void(bool granted)> onDone) override;
  void QueryToken(std::function<void(std::optional<std::string> token, std::string error)> onDone) override;
  void OnTokenReceived(std::function<void(const std::string& token)>) override {}
  void OnMessageReceived(std::function<void(const PushMessage&)>) override {}
};

}  // namespace engine

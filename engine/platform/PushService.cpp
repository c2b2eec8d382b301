#include "engine/platform/PushService.h"

#include "engine/core/MainThreadQueue.h"

namespace engine {

void LocalPushService::CheckAndFixDependencies(std::function<void(PushDependencyStatus)> onStatus) {
  if (!onStatus) return;
  MainThreadQueue::Post(
      [onStatus = std::move(onStatus)] { onStatus(PushDependencyStatus::UnavailableMissing); });
}

void LocalPushService::RequestPermission(std::function<void(bool granted)> onDone) {
  if (!onDone) return;
  MainThreadQueue::Post([onDone = std::move(onDone)] { onDone(false); });
}

void LocalPushService::QueryToken(std::function<void(std::optional<std::string>, std::string)> onDone) {
  if (!onDone) return;
  MainThreadQueue::Post(
      [onDone = std::move(onDone)] { onDone(std::nullopt, "no push service on this device"); });
}

}  // namespace engine

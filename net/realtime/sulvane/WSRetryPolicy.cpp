#include "net/realtime/sulvane/WSRetryPolicy.h"

#include <utility>

namespace Network::Sulvane {

WSRetryPolicy::WSRetryPolicy(DelayFunction delay) : delay_(std::move(delay)) {}

std::optional<std::chrono::milliseconds> WSRetryPolicy::NextRetryDelay(const RetryContext& retryContext) {
  if (!delay_) return std::nullopt;
  return delay_(retryContext);
}

std::shared_ptr<WSRetryPolicy> WSRetryPolicy::CreateStaticPolicy(std::chrono::milliseconds waitTime) {
  return std::make_shared<WSRetryPolicy>([waitTime](const RetryContext&) { return std::optional(waitTime); });
}

std::shared_ptr<WSRetryPolicy> WSRetryPolicy::CreateNone() {
  return std::make_shared<WSRetryPolicy>(
      [](const RetryContext&) { return std::optional<std::chrono::milliseconds>(); });
}

}  // namespace Network::Sulvane

#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

#include "net/realtime/sulvane/IRetryPolicy.h"

namespace Network::Sulvane {

// A retry policy that answers with one function of the context.
class WSRetryPolicy final : public IRetryPolicy {
 public:
  using DelayFunction = std::function<std::optional<std::chrono::milliseconds>(const RetryContext&)>;

  explicit WSRetryPolicy(DelayFunction delay);

  std::optional<std::chrono::milliseconds> NextRetryDelay(const RetryContext& retryContext) override;

  // Always waitTime, whatever the context.
  static std::shared_ptr<WSRetryPolicy> CreateStaticPolicy(std::chrono::milliseconds waitTime);
  // Never reconnects.
  static std::shared_ptr<WSRetryPolicy> CreateNone();

 private:
  DelayFunction delay_;
};

}  // namespace Network::Sulvane

#pragma once

#include <chrono>
#include <optional>

#include "net/realtime/sulvane/RetryContext.h"

namespace Network::Sulvane {

// Decides the delay before an automatic reconnection; no delay stops it.
class IRetryPolicy {
 public:
  virtual ~IRetryPolicy() = default;

  virtual std::optional<std::chrono::milliseconds> NextRetryDelay(const RetryContext& retryContext) = 0;
};

}  // namespace Network::Sulvane

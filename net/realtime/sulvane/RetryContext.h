#pragma once

#include <chrono>
#include <cstdint>
#include <exception>

namespace Network::Sulvane {

// What a retry policy is told about the reconnection it is asked about.
struct RetryContext {
  // The reconnection cycles begun before this one since the connection was
  // last Connected.
  std::int64_t PreviousRetryCount = 0;
  // Always zero: the stack does not measure it.
  std::chrono::milliseconds ElapsedTime{0};
  // Always empty: the stack does not pass the reason on.
  std::exception_ptr RetryReason;
};

}  // namespace Network::Sulvane

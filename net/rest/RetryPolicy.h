#pragma once

#include <chrono>
#include <functional>
#include <vector>

#include "net/rest/HttpMessageHandler.h"
#include "net/rest/StopSignal.h"

namespace Network {

// Wait-and-retry over transient outcomes: a transport failure, a time-out,
// or a response with status 408 or 500 and above. Each wait is taken in turn
// (2, 4 and 8 seconds by default), so there are at most waits + 1 attempts;
// the last attempt's outcome is returned whatever it is. Retries are silent.
class RetryPolicy {
 public:
  using Sleeper = std::function<void(std::chrono::milliseconds)>;

  static std::vector<std::chrono::milliseconds> DefaultWaits();
  // Without a sleeper of its own the policy sleeps on the calling thread, a
  // sleep that a stop signal cuts short.
  explicit RetryPolicy(std::vector<std::chrono::milliseconds> waits = DefaultWaits(),
                       Sleeper sleeper = nullptr);

  // Runs the attempt until its outcome is not transient or the waits are used up.
  // The attempt learns its number (0 for the first). Once `stop` is raised no
  // further attempt is made and the last outcome is returned.
  HttpSendResult Execute(const std::function<HttpSendResult(int attempt)>& attempt,
                         const StopSignal* stop = nullptr) const;

  static bool IsTransient(const HttpSendResult& outcome);
  const std::vector<std::chrono::milliseconds>& Waits() const { return waits_; }

 private:
  std::vector<std::chrono::milliseconds> waits_;
  Sleeper sleeper_;
};

}  // namespace Network

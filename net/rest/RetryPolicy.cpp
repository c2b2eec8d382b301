#include "net/rest/RetryPolicy.h"

#include <thread>

namespace Network {

std::vector<std::chrono::milliseconds> RetryPolicy::DefaultWaits() {
  using namespace std::chrono_literals;
  return {2000ms, 4000ms, 8000ms};
}

void RetryPolicy::RealSleep(std::chrono::milliseconds wait) { std::this_thread::sleep_for(wait); }

RetryPolicy::RetryPolicy(std::vector<std::chrono::milliseconds> waits, Sleeper sleeper)
    : waits_(std::move(waits)), sleeper_(sleeper ? std::move(sleeper) : Sleeper(&RealSleep)) {}

bool RetryPolicy::IsTransient(const HttpSendResult& outcome) {
  if (outcome.Response) {
    const int status = outcome.Response->StatusCode;
    return status >= 500 || status == 408;
  }
  return outcome.Error == HttpSendError::Transport || outcome.Error == HttpSendError::Timeout;
}

HttpSendResult RetryPolicy::Execute(const std::function<HttpSendResult(int attempt)>& attempt) const {
  for (std::size_t retry = 0;; ++retry) {
    HttpSendResult outcome = attempt(static_cast<int>(retry));
    if (!IsTransient(outcome) || retry >= waits_.size()) return outcome;
    sleeper_(waits_[retry]);
  }
}

}  // namespace Network

#include "net/rest/RetryPolicy.h"

#include <thread>

namespace Network {

std::vector<std::chrono::milliseconds> RetryPolicy::DefaultWaits() {
  using namespace std::chrono_literals;
  return {2000ms, 4000ms, 8000ms};
}

RetryPolicy::RetryPolicy(std::vector<std::chrono::milliseconds> waits, Sleeper sleeper)
    : waits_(std::move(waits)), sleeper_(std::move(sleeper)) {}

bool RetryPolicy::IsTransient(const HttpSendResult& outcome) {
  if (outcome.Response) {
    const int status = outcome.Response->StatusCode;
    return status >= 500 || status == 408;
  }
  return outcome.Error == HttpSendError::Transport || outcome.Error == HttpSendError::Timeout;
}

HttpSendResult RetryPolicy::Execute(const std::function<HttpSendResult(int attempt)>& attempt,
                                    const StopSignal* stop) const {
  for (std::size_t retry = 0;; ++retry) {
    HttpSendResult outcome = attempt(static_cast<int>(retry));
    if (!IsTransient(outcome) || retry >= waits_.size()) return outcome;
    if (stop != nullptr && stop->Stopped()) return outcome;
    if (sleeper_) {
      sleeper_(waits_[retry]);
    } else if (stop != nullptr) {
      if (stop->WaitFor(waits_[retry])) return outcome;
    } else {
      std::this_thread::sleep_for(waits_[retry]);
    }
  }
}

}  // namespace Network

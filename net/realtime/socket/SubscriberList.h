#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

namespace Network::Socket {

// Identifies one subscription, for unsubscribing it later; 0 is never handed out.
using SubscriptionToken = std::uint64_t;

template <class Signature>
class SubscriberList;

// A list of subscribers that any thread may change while another thread
// calls it: subscribing and unsubscribing replace the whole list at once,
// and a call runs over the list as it was when the call began. A subscriber
// that throws ends the call and its error goes on to the caller.
template <class... Args>
class SubscriberList<void(Args...)> {
 public:
  using Handler = std::function<void(Args...)>;

  SubscriberList() = default;
  SubscriberList(const SubscriberList&) = delete;
  SubscriberList& operator=(const SubscriberList&) = delete;

  // An empty handler is not added and gets the token 0.
  SubscriptionToken Subscribe(Handler handler) {
    if (!handler) return 0;
    std::lock_guard lock(mutex_);
    auto next = list_ ? std::make_shared<Entries>(*list_) : std::make_shared<Entries>();
    const SubscriptionToken token = ++lastToken_;
    next->emplace_back(token, std::move(handler));
    list_ = std::move(next);
    return token;
  }

  // Returns whether the subscription was present.
  bool Unsubscribe(SubscriptionToken token) {
    std::lock_guard lock(mutex_);
    if (!list_) return false;
    auto next = std::make_shared<Entries>(*list_);
    const auto removed = std::erase_if(*next, [token](const auto& entry) { return entry.first == token; });
    if (removed == 0) return false;
    list_ = next->empty() ? nullptr : std::move(next);
    return true;
  }

  bool HasSubscribers() const { return Snapshot() != nullptr; }

  void Invoke(Args... args) const {
    const auto snapshot = Snapshot();
    if (!snapshot) return;
    for (const auto& entry : *snapshot) entry.second(args...);
  }

 private:
  using Entries = std::vector<std::pair<SubscriptionToken, Handler>>;

  std::shared_ptr<const Entries> Snapshot() const {
    std::lock_guard lock(mutex_);
    return list_;
  }

  mutable std::mutex mutex_;
  std::shared_ptr<const Entries> list_;
  SubscriptionToken lastToken_ = 0;
};

}  // namespace Network::Socket

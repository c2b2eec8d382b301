#include "engine/platform/Reachability.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <sys/socket.h>

#include <atomic>
#include <mutex>

#include "engine/platform/WebRequest.h"

namespace engine {
namespace {

using Clock = Reachability::Clock;

struct ReachabilityState {
  std::mutex mutex;
  std::function<NetworkReachability()> source;
  std::optional<Clock::time_point> readAt;
  NetworkReachability value = NetworkReachability::NotReachable;
  std::optional<std::string> probeUrl;
  std::atomic<bool> probeFailed{false};
  std::atomic<bool> probeRunning{false};
  // Bumped when the probe address changes, so a late answer about an old
  // address is dropped.
  std::atomic<unsigned> probeGeneration{0};
};

ReachabilityState& State() {
  static ReachabilityState state;
  return state;
}

void StartProbe(const std::string& url) {
  ReachabilityState& state = State();
  if (state.probeRunning.exchange(true)) return;
  WebRequestOptions options;
  options.timeout = std::chrono::seconds(10);
  options.deliverOnMainThread = false;
  unsigned generation = state.probeGeneration.load();
  WebRequest::Get(
      url,
      [generation](const WebResponse& response) {
        ReachabilityState& state = State();
        if (state.probeGeneration.load() == generation) state.probeFailed.store(!response.Succeeded());
        state.probeRunning.store(false);
      },
      options);
}

}  // namespace

NetworkReachability Reachability::ReadInterfaces() {
  ifaddrs* list = nullptr;
  if (::getifaddrs(&list) != 0) return NetworkReachability::NotReachable;
  NetworkReachability result = NetworkReachability::NotReachable;
  for (ifaddrs* entry = list; entry; entry = entry->ifa_next) {
    if (!entry->ifa_addr) continue;
    int family = entry->ifa_addr->sa_family;
    if (family != AF_INET && family != AF_INET6) continue;
    unsigned flags = entry->ifa_flags;
    if ((flags & IFF_UP) && (flags & IFF_RUNNING) && !(flags & IFF_LOOPBACK)) {
      result = NetworkReachability::ReachableViaLocalAreaNetwork;
      break;
    }
  }
  ::freeifaddrs(list);
  return result;
}

NetworkReachability Reachability::Current() { return Current(Clock::now()); }

NetworkReachability Reachability::Current(Clock::time_point now) {
  ReachabilityState& state = State();
  std::unique_lock lock(state.mutex);
  if (!state.readAt || now - *state.readAt >= ReadInterval || now < *state.readAt) {
    auto source = state.source;
    state.readAt = now;
    lock.unlock();
    NetworkReachability read = source ? source() : ReadInterfaces();
    lock.lock();
    state.value = read;
    if (state.probeUrl && read != NetworkReachability::NotReachable) StartProbe(*state.probeUrl);
  }
  if (state.probeUrl && state.probeFailed.load()) return NetworkReachability::NotReachable;
  return state.value;
}

void Reachability::Invalidate() {
  std::lock_guard lock(State().mutex);
  State().readAt.reset();
}

void Reachability::ProbeAddress(std::optional<std::string> httpsUrl) {
  ReachabilityState& state = State();
  std::lock_guard lock(state.mutex);
  state.probeUrl = std::move(httpsUrl);
  ++state.probeGeneration;
  state.probeFailed.store(false);
  state.readAt.reset();
}

void Reachability::SetSource(std::function<NetworkReachability()> source) {
  ReachabilityState& state = State();
  std::lock_guard lock(state.mutex);
  state.source = std::move(source);
  state.readAt.reset();
}

}  // namespace engine

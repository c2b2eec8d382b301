/*
 * Holds the process-wide state behind the request facade: the base address, the retry waits and
 * the single instance whose pool sends the requests. The address sits behind a mutex and is copied
 * out by Host(). The instance is built on first use from the address and waits in force then, so
 * waits must be set before it, while a later ConfigureHost passes the new address on to its pool.
 * The announcing helpers turn a request's start and outcome into events.
 */
#include "net/rest/facade/KVServerRequests.h"

#include "net/rest/HttpClientHandler.h"

#include <mutex>

#include "engine/log/Log.h"
#include "engine/platform/WebAddress.h"
#include "toolkit/events/EventsManager.h"

namespace Assets::Scripts::Network {

namespace {

std::mutex& HostMutex() {
  static std::mutex mutex;
  return mutex;
}

std::string& HostValue() {
  static std::string host = KVServerRequests::DefaultHost;
  return host;
}

// The host part of an address "scheme://host[:port]/...", without the port.
std::string HostOf(const std::string& address, std::size_t schemeEnd) {
  // With the scheme "http" schemeEnd is 4, so the authority starts at 7.
  const std::size_t start = schemeEnd + 3;
  const std::size_t end = address.find_first_of("/?#", start);
  std::string authority = address.substr(start, end == std::string::npos ? std::string::npos : end - start);
  // An IPv6 literal keeps its brackets, since its own colons would stop the search below:
  // "[::1]:8080" gives "[::1]". Without a closing bracket npos + 1 wraps to 0 and the result is
  // empty, which ConfigureHost refuses.
  if (!authority.empty() && authority.front() == '[') return authority.substr(0, authority.find(']') + 1);
  return authority.substr(0, authority.find(':'));
}

bool* InstanceCreated() {
  static bool created = false;
  return &created;
}

// Unset means the default waits; a set but empty list means no waits, hence a single attempt.
std::optional<std::vector<std::chrono::milliseconds>>& RetryWaitsSlot() {
  static std::optional<std::vector<std::chrono::milliseconds>> waits;
  return waits;
}

}  // namespace

KVServerRequests::KVServerRequests(std::string baseDomain)
    : BaseWebRequests(
          std::move(baseDomain),
          ::Network::RetryPolicy(RetryWaitsSlot().value_or(::Network::RetryPolicy::DefaultWaits()))) {}

bool KVServerRequests::RetryWaitsForTests(std::vector<std::chrono::milliseconds> waits) {
  // An unset slot equals no list, so once an instance runs on the default waits this is false
  // whatever is passed.
  if (*InstanceCreated()) return RetryWaitsSlot() == waits;
  RetryWaitsSlot() = std::move(waits);
  return true;
}

KVServerRequests& KVServerRequests::Instance() {
  // Deliberately never destroyed: requests may still be under way at exit.
  static KVServerRequests* instance = [] {
    StaticTactics.clear();
    OpenTactics.clear();
    auto* created = new KVServerRequests(Host());
    *InstanceCreated() = true;
    return created;
  }();
  return *instance;
}

std::string KVServerRequests::Host() {
  std::lock_guard lock(HostMutex());
  return HostValue();
}

bool KVServerRequests::ConfigureHost(std::string baseAddress) {
  const std::size_t schemeEnd = baseAddress.find("://");
  const std::string host = schemeEnd == std::string::npos ? std::string() : HostOf(baseAddress, schemeEnd);
  const bool allowed = engine::WebAddress::IsAllowed(baseAddress);
  if (host.empty() || !allowed || baseAddress.find_first_of("?# \t\r\n@") != std::string::npos) {
    // An address with user information may carry a password: it is not echoed.
    const bool secret = baseAddress.find('@') != std::string::npos;
    engine::Log::Warning(
        "KVServerRequests: server address \"{}\" refused (https, or http to this machine only)",
        secret ? std::string("<with user information>") : baseAddress);
    return false;
  }
  if (baseAddress.back() != '/') baseAddress += '/';
  {
    // The lock ends with this block, before the pool is touched: the mutex is not recursive, so
    // calling Host() or GetBaseDomain() under it would deadlock.
    std::lock_guard lock(HostMutex());
    HostValue() = baseAddress;
  }
  // The instance took its address at construction, so an existing pool must be told; an instance
  // created later reads it from Host().
  if (*InstanceCreated()) Instance().ClientPool().SetBaseUsl(baseAddress);
  return true;
}

int KVServerRequests::GetTimeout() const { return RequestTimeout; }

std::string KVServerRequests::GetBaseDomain() const { return Host(); }

std::string KVServerRequests::WithSuffix(const char* url, bool append, const char* suffix) {
  std::string path = url;
  if (append) path += suffix;
  return path;
}

// fetch_add returns the old count, so the first token is 1; after 2147483647 comes -2147483648.
int KVServerRequests::NextBusyToken() {
  // Unsigned arithmetic wraps without overflow; the token is its bit pattern.
  return static_cast<int>(busyCounter_.fetch_add(1, std::memory_order_relaxed) + 1);
}

void KVServerRequests::AnnounceSent(int token) {
  ZRTools::EventsSystem::EventsManager::Instance().Call<int>(RequestSendedEvent, token);
}

void KVServerRequests::AnnounceResult(int token, const ::Network::BaseHttpRequestResult& result) {
  auto& bus = ZRTools::EventsSystem::EventsManager::Instance();
  if (result.IsSuccess()) {
    bus.Call<int>(ResponceRecievedEvent, token);
  } else {
    bus.Call<ErrorMessageMap>(ResponceErrorEvent, result.ErrorMessages());
  }
}

void KVServerRequests::ResetStateForTests() {
  StaticTactics.clear();
  OpenTactics.clear();
  ClearRoomsCache();
}

void KVServerRequests::InstallBearer(const std::string& token) {
  Instance().SetDefaultHeader("Authorization", "Bearer " + token);
}

}  // namespace Assets::Scripts::Network

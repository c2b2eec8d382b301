#include "net/rest/facade/KVServerRequests.h"

#include <mutex>

#include "engine/log/Log.h"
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

// localhost, [::1] or an IPv4 literal 127.a.b.c; a name that merely starts with "127." is not.
bool IsLoopbackHost(const std::string& host) {
  if (host == "localhost" || host == "[::1]") return true;
  if (host.rfind("127.", 0) != 0) return false;
  int parts = 1;
  std::size_t digits = 0;
  for (const char c : host) {
    if (c == '.') {
      if (digits == 0) return false;
      ++parts;
      digits = 0;
    } else if (c >= '0' && c <= '9' && digits < 3) {
      ++digits;
    } else {
      return false;
    }
  }
  return parts == 4 && digits > 0;
}

// The host part of an address "scheme://host[:port]/...", without the port.
std::string HostOf(const std::string& address, std::size_t schemeEnd) {
  const std::size_t start = schemeEnd + 3;
  const std::size_t end = address.find_first_of("/?#", start);
  std::string authority = address.substr(start, end == std::string::npos ? std::string::npos : end - start);
  if (!authority.empty() && authority.front() == '[') return authority.substr(0, authority.find(']') + 1);
  return authority.substr(0, authority.find(':'));
}

bool* InstanceCreated() {
  static bool created = false;
  return &created;
}

}  // namespace

KVServerRequests::KVServerRequests(std::string baseDomain) : BaseWebRequests(std::move(baseDomain)) {}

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
  const std::string scheme =
      schemeEnd == std::string::npos ? std::string() : baseAddress.substr(0, schemeEnd);
  const std::string host = schemeEnd == std::string::npos ? std::string() : HostOf(baseAddress, schemeEnd);
  const bool allowed = scheme == "https" || (scheme == "http" && IsLoopbackHost(host));
  if (host.empty() || !allowed || baseAddress.find_first_of("?# \t\r\n@") != std::string::npos) {
    engine::Log::Warning(
        "KVServerRequests: server address \"{}\" refused (https, or http to this machine only)", baseAddress);
    return false;
  }
  if (baseAddress.back() != '/') baseAddress += '/';
  {
    std::lock_guard lock(HostMutex());
    HostValue() = baseAddress;
  }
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

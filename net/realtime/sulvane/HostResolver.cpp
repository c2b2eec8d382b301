/*
 * Turns a host name into printable IP addresses with the blocking system resolver, then picks one
 * of them. Resolve keeps the resolver's order, and ChooseAddress relies on it to choose within a
 * family.
 */
#include "net/realtime/sulvane/HostResolver.h"

#include <arpa/inet.h>
#include <netdb.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <algorithm>

namespace Network::Sulvane {

std::vector<HostResolver::ResolvedAddress> HostResolver::Resolve(const std::string& host) {
  std::vector<ResolvedAddress> found;
  addrinfo hints{};
  hints.ai_family = AF_UNSPEC;
  // Asking for one socket type keeps an address from being listed once for each type.
  hints.ai_socktype = SOCK_STREAM;
  addrinfo* list = nullptr;
  if (getaddrinfo(host.c_str(), nullptr, &hints, &list) != 0) return found;
  for (const addrinfo* entry = list; entry != nullptr; entry = entry->ai_next) {
    char text[INET6_ADDRSTRLEN] = {};
    if (entry->ai_family == AF_INET) {
      const auto* address = reinterpret_cast<const sockaddr_in*>(entry->ai_addr);
      if (inet_ntop(AF_INET, &address->sin_addr, text, sizeof text)) found.push_back({false, text});
    } else if (entry->ai_family == AF_INET6) {
      const auto* address = reinterpret_cast<const sockaddr_in6*>(entry->ai_addr);
      if (inet_ntop(AF_INET6, &address->sin6_addr, text, sizeof text)) found.push_back({true, text});
    }
  }
  freeaddrinfo(list);
  return found;
}

std::optional<std::string> HostResolver::ChooseAddress(const std::vector<ResolvedAddress>& addresses) {
  // For the list IPv6, IPv4, IPv4 this gives the second entry; with IPv6 entries only, the first
  // is taken below.
  const auto v4 = std::find_if(addresses.begin(), addresses.end(), [](const auto& a) { return !a.ipv6; });
  if (v4 != addresses.end()) return v4->text;
  if (!addresses.empty()) return addresses.front().text;
  return std::nullopt;
}

}  // namespace Network::Sulvane

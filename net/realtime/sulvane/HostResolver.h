#pragma once

#include <optional>
#include <string>
#include <vector>

namespace Network::Sulvane {

// Name resolution for the socket endpoint of a hub connection.
class HostResolver {
 public:
  struct ResolvedAddress {
    bool ipv6 = false;
    // The address literal, without brackets.
    std::string text;

    friend bool operator==(const ResolvedAddress&, const ResolvedAddress&) = default;
  };

  // The addresses of a host name or literal, in the resolver's order; empty
  // when it cannot be resolved.
  static std::vector<ResolvedAddress> Resolve(const std::string& host);
  // The first IPv4 address, else the first IPv6 address, else none.
  static std::optional<std::string> ChooseAddress(const std::vector<ResolvedAddress>& addresses);
};

}  // namespace Network::Sulvane

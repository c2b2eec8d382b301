#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// The parts of an http or https address, and the one rule for every address
// the client opens itself (REST, downloads, the hub): https to any host, plain
// http only to a loopback host (127.0.0.1, ::1, localhost), for local test
// servers; never an address with user information, which could carry a
// credential or dress another host up as a loopback one
// ("http://127.0.0.1@evil.example"). Any thread.
struct WebAddress {
  // In lower case: "https" or "http".
  std::string Scheme;
  // In lower case; an IPv6 address keeps its brackets ("[::1]").
  std::string Host;
  std::uint16_t Port = 0;
  // Path and query as given, "/" at least.
  std::string Target;

  bool Secure() const { return Scheme == "https"; }
  // The host without the brackets of an IPv6 address, as a resolver takes it.
  std::string HostName() const;
  // "host" or "host:port" when the port is not the scheme's default.
  std::string HostHeader() const;

  // The parts of an http or https address without user information; none
  // for anything else or an address that does not parse.
  static std::optional<WebAddress> Parse(std::string_view url);
  // Whether the client may open the address (the rule above).
  static bool IsAllowed(std::string_view url);
  static bool IsLoopbackHost(std::string_view host);
};

}  // namespace engine

#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "net/realtime/sulvane/SulvaneRequestResult.h"

namespace Network::Sulvane {

// The HTTP handshake that opens a hub connection: its query, the GET and the
// reading of the reply, and the rules for the socket endpoint the reply names.
class SulvaneHandshake {
 public:
  // The largest reply body read.
  static constexpr std::size_t MaxReplyBytes = 64 * 1024;

  struct UrlParts {
    std::string scheme;
    // Lower case, without the brackets of an IPv6 literal.
    std::string host;
    std::optional<std::int32_t> port;
  };

  // "?session=S" when there is a session, then "?" or "&" and
  // "access_token=T" when there is a token; both values percent-encoded, so
  // neither can add keys to the query.
  static std::string Query(std::string_view session, std::string_view accessToken);
  // Every byte but the unreserved ones (letters, digits, "-._~") as %XX.
  static std::string PercentEncode(std::string_view value);
  // scheme://[user@]host[:port][/...]; none when there is no scheme or host.
  static std::optional<UrlParts> ParseUrl(std::string_view url);
  // The reply may name the handshake's own host or one of the allowed hosts.
  static bool SocketHostAllowed(const std::string& socketHost, const std::string& handshakeUrl,
                                const std::vector<std::string>& allowedHosts);

  // GETs the address followed by the query within the time limit and reads
  // the reply. Throws std::runtime_error on a refused address, a network
  // error, a status that is not a success ("cannot connected") or a reply
  // that cannot be read. No error text carries the address, the token or the
  // session.
  static SulvaneRequestResult Request(const std::string& url, const std::string& query,
                                      std::chrono::milliseconds timeout);
};

}  // namespace Network::Sulvane

/*
 * Builds the handshake query, fetches the reply over HTTP and judges the socket host that the
 * reply names. A start calls Query and then Request; the network client afterwards runs ParseUrl
 * on the address in the reply and passes its host to SocketHostAllowed. Both sides of that host
 * comparison are lower-cased and stripped of IPv6 brackets first. The functions keep no state
 * between calls.
 */
#include "net/realtime/sulvane/SulvaneHandshake.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <stdexcept>

#include "data/json/Json.h"
#include "engine/platform/WebAddress.h"
#include "engine/platform/WebRequest.h"

namespace Network::Sulvane {

namespace {

std::string Lower(std::string_view text) {
  std::string out(text);
  // std::tolower is undefined for negative values, which a plain char above 127 can hold, so the
  // lambda takes unsigned char.
  std::transform(out.begin(), out.end(), out.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return out;
}

bool IsBlank(std::string_view text) {
  // True for an empty text as well, so Query drops empty and whitespace-only values alike.
  return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c) != 0; });
}

}  // namespace

std::string SulvaneHandshake::PercentEncode(std::string_view value) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  out.reserve(value.size());
  for (const char ch : value) {
    const auto c = static_cast<unsigned char>(ch);
    if (std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~') {
      out += ch;
    } else {
      out += '%';
      // High half first: a space, 0x20, becomes "%20" and a slash, 0x2F, becomes "%2F".
      out += kHex[c >> 4];
      out += kHex[c & 0x0F];
    }
  }
  return out;
}

std::string SulvaneHandshake::Query(std::string_view session, std::string_view accessToken) {
  std::string query;
  if (!IsBlank(session)) query = "?session=" + PercentEncode(session);
  if (!IsBlank(accessToken)) {
    // Session "a b" with token "t" gives "?session=a%20b&access_token=t"; the token alone gives
    // "?access_token=t".
    query += query.empty() ? "?" : "&";
    query += "access_token=" + PercentEncode(accessToken);
  }
  return query;
}

std::optional<SulvaneHandshake::UrlParts> SulvaneHandshake::ParseUrl(std::string_view url) {
  const auto schemeEnd = url.find("://");
  if (schemeEnd == std::string_view::npos || schemeEnd == 0) return std::nullopt;
  UrlParts parts;
  parts.scheme = Lower(url.substr(0, schemeEnd));
  std::string_view rest = url.substr(schemeEnd + 3);
  // The cut comes before the searches for '@' and ':', or such characters in a path or query would
  // be read as user info or a port.
  rest = rest.substr(0, rest.find_first_of("/?#"));
  if (const auto at = rest.rfind('@'); at != std::string_view::npos) rest = rest.substr(at + 1);
  std::string_view portText;
  // An IPv6 literal contains colons itself, so its port is looked for after the bracket:
  // "[::1]:443" gives host "::1" and port 443.
  if (!rest.empty() && rest.front() == '[') {
    const auto close = rest.find(']');
    if (close == std::string_view::npos) return std::nullopt;
    parts.host = Lower(rest.substr(1, close - 1));
    const std::string_view after = rest.substr(close + 1);
    if (!after.empty()) {
      if (after.front() != ':') return std::nullopt;
      portText = after.substr(1);
    }
  } else {
    const auto colon = rest.find(':');
    parts.host = Lower(rest.substr(0, colon));
    if (colon != std::string_view::npos) portText = rest.substr(colon + 1);
  }
  if (parts.host.empty()) return std::nullopt;
  // "host:" counts as having no port. None is derived from the scheme, so the caller has to handle
  // an unset port.
  if (!portText.empty()) {
    std::int32_t port = 0;
    const auto [end, error] = std::from_chars(portText.data(), portText.data() + portText.size(), port);
    // from_chars stops at the first character that is no digit, so the end check is what rejects
    // "80x"; "0" and "65536" fail the range.
    if (error != std::errc() || end != portText.data() + portText.size() || port < 1 || port > 65535) {
      return std::nullopt;
    }
    parts.port = port;
  }
  return parts;
}

bool SulvaneHandshake::SocketHostAllowed(const std::string& socketHost, const std::string& handshakeUrl,
                                         const std::vector<std::string>& allowedHosts) {
  const std::string host = Lower(socketHost);
  if (host.empty()) return false;
  if (const auto handshake = ParseUrl(handshakeUrl); handshake && handshake->host == host) return true;
  return std::any_of(allowedHosts.begin(), allowedHosts.end(), [&](const std::string& allowed) {
    std::string candidate = Lower(allowed);
    // ParseUrl yields hosts without brackets, so an allowed entry "[::1]" is reduced to "::1" to
    // match.
    if (candidate.size() > 2 && candidate.front() == '[' && candidate.back() == ']') {
      candidate = candidate.substr(1, candidate.size() - 2);
    }
    return candidate == host;
  });
}

SulvaneRequestResult SulvaneHandshake::Request(const std::string& url, const std::string& query,
                                               std::chrono::milliseconds timeout) {
  // Checked before the GET, so the session and token are not sent to a refused address.
  if (!engine::WebAddress::IsAllowed(url)) {
    throw std::runtime_error("The hub handshake address must be https (http only to a loopback host)");
  }
  engine::WebRequestOptions options;
  options.timeout = timeout;
  options.connectTimeout = timeout;
  options.maxBodyBytes = MaxReplyBytes;
  options.deliverOnMainThread = false;
  const engine::WebResponse response = engine::WebRequest::GetNow(url + query, options);
  if (response.status == 0) throw std::runtime_error("The hub handshake failed: " + response.error);
  if (response.status < 200 || response.status > 299) throw std::runtime_error("cannot connected");
  // A success status can still come with an error, and the body is parsed only when there is none.
  if (!response.error.empty()) throw std::runtime_error("The hub handshake failed: " + response.error);
  auto result = data::json::Deserialize<SulvaneRequestResult>(response.BodyText());
  if (!result.Ok()) throw std::runtime_error("The hub handshake reply is not a valid JSON record");
  return std::move(result.Value);
}

}  // namespace Network::Sulvane

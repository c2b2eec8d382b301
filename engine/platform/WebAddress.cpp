/*
 * Splits an http or https address into scheme, host, port and target with libcurl's URL parser,
 * the library that also makes the transfers. Parse does the main work and gives none at the first
 * part that does not fit. IsAllowed judges its result, while HostName and HostHeader derive their
 * text from the stored parts.
 */
#include "engine/platform/WebAddress.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <memory>
#include <mutex>

namespace engine {
namespace {

// call_once lets several threads enter Parse together: one initialises libcurl and the others wait
// until it is ready.
void GlobalInit() {
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

struct UrlDeleter {
  void operator()(CURLU* url) const { curl_url_cleanup(url); }
};

std::string Lower(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

// The part, or none when the address has none.
std::optional<std::string> Part(CURLU* url, CURLUPart part, unsigned flags = 0) {
  char* text = nullptr;
  if (curl_url_get(url, part, &text, flags) != CURLUE_OK || text == nullptr) return std::nullopt;
  // libcurl allocated the text, so it is copied before curl_free releases it.
  std::string value(text);
  curl_free(text);
  return value;
}

}  // namespace

std::string WebAddress::HostName() const {
  if (Host.size() >= 2 && Host.front() == '[' && Host.back() == ']') return Host.substr(1, Host.size() - 2);
  return Host;
}

std::string WebAddress::HostHeader() const {
  // Plain http on port 8080 to "[::1]" gives "[::1]:8080"; https on 443 gives the host alone.
  const std::uint16_t standard = Secure() ? 443 : 80;
  return Port == standard ? Host : Host + ":" + std::to_string(Port);
}

std::optional<WebAddress> WebAddress::Parse(std::string_view url) {
  // Blanks and control characters never belong in an address.
  if (url.empty() ||
      std::any_of(url.begin(), url.end(), [](unsigned char c) { return c <= 0x20 || c == 0x7f; })) {
    return std::nullopt;
  }
  GlobalInit();
  std::unique_ptr<CURLU, UrlDeleter> parsed(curl_url());
  if (!parsed) return std::nullopt;
  // curl_url_set needs a terminated string, which a string_view does not promise.
  const std::string text(url);
  if (curl_url_set(parsed.get(), CURLUPART_URL, text.c_str(), 0) != CURLUE_OK) return std::nullopt;
  WebAddress address;
  address.Scheme = Lower(Part(parsed.get(), CURLUPART_SCHEME).value_or(""));
  if (address.Scheme != "http" && address.Scheme != "https") return std::nullopt;
  if (Part(parsed.get(), CURLUPART_USER) || Part(parsed.get(), CURLUPART_PASSWORD) ||
      Part(parsed.get(), CURLUPART_OPTIONS)) {
    return std::nullopt;
  }
  address.Host = Lower(Part(parsed.get(), CURLUPART_HOST).value_or(""));
  if (address.Host.empty()) return std::nullopt;
  const std::optional<std::string> port = Part(parsed.get(), CURLUPART_PORT, CURLU_DEFAULT_PORT);
  if (!port) return std::nullopt;
  const unsigned long number = std::strtoul(port->c_str(), nullptr, 10);
  if (number == 0 || number > 65535) return std::nullopt;
  address.Port = static_cast<std::uint16_t>(number);
  address.Target = Part(parsed.get(), CURLUPART_PATH).value_or("/");
  if (address.Target.empty()) address.Target = "/";
  // The fragment is not read: "/a?b=1#c" becomes "/a?b=1".
  if (const auto query = Part(parsed.get(), CURLUPART_QUERY)) address.Target += "?" + *query;
  return address;
}

bool WebAddress::IsLoopbackHost(std::string_view host) {
  const std::string lower = Lower(std::string(host));
  return lower == "127.0.0.1" || lower == "[::1]" || lower == "::1" || lower == "localhost";
}

bool WebAddress::IsAllowed(std::string_view url) {
  const std::optional<WebAddress> address = Parse(url);
  return address && (address->Secure() || IsLoopbackHost(address->Host));
}

}  // namespace engine

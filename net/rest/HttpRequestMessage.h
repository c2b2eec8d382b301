#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace Network {

// One HTTP request as the pipeline builds, fills and sends it. The address is
// relative to the client's base address unless it is absolute. The body is
// written by HttpExtensions::SetRequestBody (Body and ContentType).
struct HttpRequestMessage {
  std::string Method = "POST";
  std::string RequestUri;
  std::vector<std::pair<std::string, std::string>> Headers;
  std::string Body;
  std::string ContentType;
  // Content headers other than the content type.
  std::vector<std::pair<std::string, std::string>> ContentHeaders;
  // A copy made for a retry carries the same bytes as plain bytes, not as text.
  bool BodyIsBytes = false;
  std::string Version = "1.1";
  std::map<std::string, std::string> Properties;

  bool HasBody() const { return !Body.empty() || !ContentType.empty() || BodyIsBytes; }
  bool HasTextBody() const { return HasBody() && !BodyIsBytes; }
};

}  // namespace Network

#pragma once

#include <cstddef>
#include <string>

#include "net/rest/HttpMessageHandler.h"

namespace Network {

enum class DecompressionMethods { None, GZip };

// The libcurl transport. Each thread sends through one easy handle of its
// own, its options reset before every send, so a thread's next request to the
// same host reuses the kept-alive connection (idle for at most 20 seconds).
// Only a GET may be sent twice by the transport: when a reused connection
// dies under any other request before its answer, libcurl's resend on a new
// connection is refused and the send fails as a lost connection. TLS sessions and name lookups are
// shared by all threads. No cookie is ever kept (the handle's cookie
// engine is never turned on), and no option carries over between sends.
// Certificates are always verified; plain http is accepted only for a
// loopback host (127.0.0.1, localhost, ::1).
class HttpClientHandler : public HttpMessageHandler {
 public:
  // Upper bound of a reply body after decompression; a larger reply fails the send.
  static constexpr std::size_t DefaultMaxResponseBytes = 64u * 1024u * 1024u;

  bool AllowAutoRedirect() const { return allowAutoRedirect_; }
  void AllowAutoRedirect(bool value) { allowAutoRedirect_ = value; }
  DecompressionMethods AutomaticDecompression() const { return decompression_; }
  void AutomaticDecompression(DecompressionMethods value) { decompression_ = value; }
  std::size_t MaxResponseBytes() const { return maxResponseBytes_; }
  void MaxResponseBytes(std::size_t value) { maxResponseBytes_ = value; }
  // A PEM bundle of trusted authorities; empty uses the system's.
  const std::string& CertificateAuthorityFile() const { return caFile_; }
  void CertificateAuthorityFile(std::string path) { caFile_ = std::move(path); }

  HttpSendResult Send(const HttpRequestMessage& message, const HttpSendContext& context) override;

  // Header values may not carry CR, LF or NUL (they would split the header block).
  static bool IsValidHeader(const std::string& name, const std::string& value);

 private:
  bool allowAutoRedirect_ = false;
  DecompressionMethods decompression_ = DecompressionMethods::None;
  std::size_t maxResponseBytes_ = DefaultMaxResponseBytes;
  std::string caFile_;
};

}  // namespace Network

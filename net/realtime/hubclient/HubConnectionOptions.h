#pragma once

#include <chrono>
#include <cstddef>
#include <string>

namespace Network::Hub {

// How a hub connection is opened and kept. The defaults are the client's own;
// tests shorten the intervals.
struct HubConnectionOptions {
  // The hub address: https (TLS with certificate and host checks), or plain
  // http to a loopback host only. The WebSocket opens straight there.
  std::string Url;
  // Sent as "Authorization: Bearer <token>" on the upgrade request only;
  // never put into the address or a log line. Empty sends no header.
  std::string Token;
  // Trusted certificate authorities (PEM); empty uses the system's.
  std::string CertificateAuthorityFile;

  // From the start of a connect to the hub's handshake reply.
  std::chrono::milliseconds ConnectTimeout{std::chrono::seconds(900)};
  // A ping record goes out after this long without anything sent.
  std::chrono::milliseconds PingInterval{std::chrono::seconds(15)};
  // Nothing received for this long is a lost transport.
  std::chrono::milliseconds ServerTimeout{std::chrono::seconds(30)};
  // How long our own close waits for the server to finish it.
  std::chrono::milliseconds CloseTimeout{std::chrono::seconds(5)};
  // The largest record, and the largest WebSocket message; more is a protocol
  // error that ends the connection.
  std::size_t MaxMessageBytes = 1024 * 1024;
  // Records received but not yet handled on the main thread, and their bytes:
  // past either bound the transport stops reading until the main thread
  // catches up. Nothing is dropped.
  std::size_t MaxRecordsInFlight = 4096;
  std::size_t MaxBytesInFlight = 4 * 1024 * 1024;
  // After an unexpected loss of a connected connection: one attempt at once.
  bool ReconnectOnce = true;
};

}  // namespace Network::Hub

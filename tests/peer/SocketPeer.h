#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace peer {

using SocketBytes = std::vector<std::uint8_t>;

// One packet the peer received, framed by its header.
struct SocketPacket {
  // 1 for the first connection the peer accepted, 2 for the next, and so on.
  int connection = 0;
  std::uint16_t id = 0;
  SocketBytes payload;
};

// One invocation (packet 2) of the hub protocol, read back.
struct SocketInvocation {
  int connection = 0;
  std::string method;
  // The JSON text of each argument, in order.
  std::vector<std::string> arguments;

  friend bool operator==(const SocketInvocation&, const SocketInvocation&) = default;
};

// What the peer writes back for a received packet, in order, one write each.
using SocketResponder = std::function<std::vector<SocketBytes>(const SocketPacket&)>;

// The stand-in for the server side of the socket protocol: a TCP peer on a
// loopback address and an ephemeral port. It frames and records every packet
// it receives (id and payload), answers by script per packet id, writes raw
// bytes in chosen chunks to the newest connection, and closes or drops it on
// request. It holds fixtures and scripts, not game rules. Every member may be
// called from any thread while the peer runs.
class SocketPeer {
 public:
  SocketPeer();
  ~SocketPeer();
  SocketPeer(const SocketPeer&) = delete;
  SocketPeer& operator=(const SocketPeer&) = delete;

  // Listens on the loopback address given ("127.0.0.1" or "::1"); false when
  // it cannot.
  bool Start(const std::string& address = "127.0.0.1");
  void Stop();
  std::uint16_t Port() const;
  const std::string& Address() const;
  // Whether this machine has an IPv6 loopback address to listen on.
  static bool Ipv6LoopbackAvailable();

  // Replaces the script of a packet id.
  void Answer(std::uint16_t id, SocketResponder responder);
  // Answers every ping (65535) with a ping.
  void EchoPings();
  // Answers every session recovery request (65533) with this result and,
  // for result 0, the session and keys.
  void AnswerRecovery(std::uint8_t result, const std::string& session = {}, const std::vector<std::string>& keys = {});

  // Answers every hub session packet (1) with this byte.
  void AnswerSession(std::uint8_t answer);
  // The hub invocations (packet 2) received so far, in order; a payload that
  // is not a well-formed invocation is left out.
  std::vector<SocketInvocation> Invocations() const;
  // Pushes an invocation to the newest connection.
  bool Invoke(const std::string& method, const std::vector<std::string>& jsonArguments);

  // Writes raw bytes to the newest connection (after a reconnection, wait
  // for it with WaitForConnections first): at once (chunk 0) or in
  // writes of `chunk` bytes with a short pause between them. Returns once
  // everything was written; false without an open connection.
  bool Write(const SocketBytes& bytes, std::size_t chunk = 0);
  // Closes the newest connection cleanly (the client reads the end of the stream).
  void Close();
  // Drops the newest connection with a reset.
  void Drop();

  std::vector<SocketPacket> Packets() const;
  std::vector<SocketPacket> Packets(std::uint16_t id) const;
  bool WaitForPackets(std::size_t count, std::chrono::milliseconds wait = std::chrono::seconds(20)) const;
  int Connections() const;
  bool WaitForConnections(int count, std::chrono::milliseconds wait = std::chrono::seconds(20)) const;
  // Waits until the client has closed connection `connection` (1-based).
  bool WaitForClientClose(int connection, std::chrono::milliseconds wait = std::chrono::seconds(20)) const;

  // A packet as the protocol frames it: total length, id, check byte 0, payload.
  static SocketBytes Frame(std::uint16_t id, const SocketBytes& payload = {});
  // Little-endian payload writers.
  static void PutInt32(SocketBytes& out, std::int32_t value);
  static void PutInt64(SocketBytes& out, std::int64_t value);
  static void PutString16(SocketBytes& out, const std::string& text);
  // Packet 2: the method name, the argument count and each JSON text as String16.
  static SocketBytes InvocationFrame(const std::string& method, const std::vector<std::string>& jsonArguments);
  // Reads a packet 2 payload; false when it is not a well-formed one.
  static bool ReadInvocation(const SocketBytes& payload, SocketInvocation& out);

  class Impl;

 private:
  std::unique_ptr<Impl> impl_;
};

}  // namespace peer

#pragma once

// A bench-only notifications hub on loopback and a bare WebSocket reader of
// it, so the client's transport can be timed against the plainest reader of
// the same server and the same bytes. Beast and Asio stay in BenchHub.cpp.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace bench_hub {

// The pushed invocations of one run, already cut into WebSocket frames: the
// handshake reply, then `records` invocations `perMessage` to a text message,
// then a close record without an error. Three invocations take turns, each
// carrying its sequence number: "UpdateEnergy" (a number), "UpdateCurrencies"
// (a record with "Gold") and "MainChat" (a chat message with "Id").
struct Stream {
  Stream(std::size_t records, std::size_t perMessage);

  // The expected text of record `index` (no separator).
  std::string_view Record(std::size_t index) const;
  std::size_t Records() const { return offsets.size(); }
  // The expected target of record `index` and the number it carries.
  static std::string_view Target(std::size_t index);

  // The server's bytes after the WebSocket upgrade, as they go on the wire.
  std::string wire;
  // The bytes of the records' texts (separators included).
  std::size_t recordBytes = 0;
  std::string texts;
  std::vector<std::pair<std::size_t, std::size_t>> offsets;
};

// Takes one connection at a time: the WebSocket upgrade, the client's
// handshake record, then the stream's bytes in large writes; it reads (and
// drops) what the client sends until the client goes.
class Server {
 public:
  explicit Server(std::shared_ptr<const Stream> stream);
  ~Server();
  Server(const Server&) = delete;
  Server& operator=(const Server&) = delete;

  std::uint16_t Port() const;
  std::string Url() const;

  class Impl;

 private:
  std::unique_ptr<Impl> impl_;
};

// The baseline: a synchronous Beast WebSocket client that reads whole
// messages, splits them on the record separator and compares every record
// with the stream's. Returns the number of invocations that matched, or -1
// at the first one that did not (or a failed connection).
std::int64_t BareRead(std::uint16_t port, const Stream& stream);

}  // namespace bench_hub

#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "net/realtime/hubclient/HubConnectionOptions.h"
#include "net/realtime/hubclient/HubProtocol.h"

namespace Network::Hub {

// How a transport ended.
enum class HubTransportEnd {
  // Our close finished (or was cut short by its time-out).
  ClosedByUs,
  // The server closed cleanly: a close record without an error, or a bare
  // WebSocket close.
  ClosedByServer,
  // The server closed with an error and did not allow a reconnection.
  ServerError,
  // The transport failed after the handshake: dropped, silent past the
  // server time-out, or closed by the server with a reconnection allowed.
  Lost,
  // The connect failed (address, TLS, upgrade, handshake, time-out) or the
  // server broke the protocol.
  Failed,
};

// Whole records (separators removed) side by side in one buffer, so a batch
// of them costs two allocations however many it holds.
class HubRecordBatch {
 public:
  void Add(std::string_view record) {
    bytes_.append(record);
    ends_.push_back(bytes_.size());
  }
  // Room for that much, so a burst does not grow the batch step by step.
  void Reserve(std::size_t bytes, std::size_t records) {
    bytes_.reserve(bytes);
    ends_.reserve(records);
  }
  // Gives back room well beyond what the records use.
  void Trim() {
    constexpr std::size_t kSlack = 4096;
    if (bytes_.capacity() > 2 * bytes_.size() + kSlack) bytes_.shrink_to_fit();
    if (ends_.capacity() > 2 * ends_.size() + kSlack / sizeof(std::size_t)) ends_.shrink_to_fit();
  }
  std::size_t Size() const { return ends_.size(); }
  bool Empty() const { return ends_.empty(); }
  // The records' bytes together.
  std::size_t Bytes() const { return bytes_.size(); }
  std::string_view operator[](std::size_t index) const {
    const std::size_t begin = index == 0 ? 0 : ends_[index - 1];
    return std::string_view(bytes_).substr(begin, ends_[index] - begin);
  }

 private:
  std::string bytes_;
  std::vector<std::size_t> ends_;
};

struct HubTransportEvent {
  enum class Kind { Authenticating, Connected, Messages, Finished };
  Kind EventKind = Kind::Finished;
  // Messages: the invocation records read since the last batch, in order,
  // unparsed: the owner parses them (a record that does not parse is the
  // owner's protocol error) and reports them with Delivered. A batch holds
  // what one read brought, and more while more is already waiting in the
  // socket, up to MaxRecordsInFlight records or MaxBytesInFlight bytes.
  HubRecordBatch Records;
  HubTransportEnd End = HubTransportEnd::Failed;
  // Why it ended; never holds the token or the upgrade request.
  std::string Error;
  // Finished: whether anything (a ping included) arrived after the handshake.
  bool Received = false;
};

// One WebSocket connection to the hub, from the connect to its end, on an I/O
// thread of its own. The sink is called on that thread, in the order things
// happen, and last with Finished. The destructor stops the thread; the sink
// is not called after it returns. Start, Send, Close and Delivered are called
// from one owning thread.
//
// Records that do not open as an invocation ({"type":1,...) are parsed here:
// the handshake reply, pings, closes, and anything else, so a close or a
// record that is not JSON ends the transport as it arrives.
//
// Messages emitted but not yet Delivered are in flight: past
// MaxRecordsInFlight of them (or MaxBytesInFlight of their records) the
// transport stops reading until the owner catches up, so a flooding server
// fills its own socket buffers instead of this process's memory. A write
// error is a lost connection, as a read error is.
class HubTransport {
 public:
  using Sink = std::function<void(HubTransportEvent)>;

  HubTransport(HubConnectionOptions options, Sink sink);
  ~HubTransport();
  HubTransport(const HubTransport&) = delete;
  HubTransport& operator=(const HubTransport&) = delete;

  void Start();
  // Queues a whole record (separator included); dropped once the transport ends.
  void Send(std::string record);
  // Our clean close: the close record, then a normal WebSocket close; in a
  // connect the attempt is abandoned. Ends with ClosedByUs.
  void Close();
  // The owner has taken these many records (and bytes) of emitted batches.
  // Any thread.
  void Delivered(std::size_t records, std::size_t bytes);

  class Impl;

 private:
  std::shared_ptr<Impl> impl_;
};

}  // namespace Network::Hub

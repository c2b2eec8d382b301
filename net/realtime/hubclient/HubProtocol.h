#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/json/ValueRecord.h"

namespace Network::Hub {

// Message types of the JSON hub protocol.
enum class HubMessageType : int {
  Invocation = 1,
  StreamItem = 2,
  Completion = 3,
  StreamInvocation = 4,
  CancelInvocation = 5,
  Ping = 6,
  Close = 7,
};

// One record the server sent, read as far as the connection needs it. The
// arguments stay parsed but untyped until a handler reads them.
struct HubMessage {
  int Type = 0;
  std::string Target;
  std::vector<data::json::ValueRecord> Arguments;
  std::optional<std::string> InvocationId;
  // Close: the server's reason, and whether it lets the client come back.
  std::optional<std::string> Error;
  bool AllowReconnect = false;
};

struct HubParseResult {
  std::optional<HubMessage> Message;
  // Why the record breaks the protocol; empty when Message is set.
  std::string Error;
};

struct HubHandshakeReply {
  bool Accepted = false;
  // The server's refusal, or why the reply could not be read.
  std::string Error;
};

// The JSON hub protocol's records: UTF-8 JSON texts, each followed by the
// record separator 0x1E. Pure functions, safe on any thread.
class HubProtocol {
 public:
  static constexpr char RecordSeparator = '\x1e';

  // {"protocol":"json","version":1} and the separator.
  static std::string HandshakeRequest();
  static std::string PingRecord();
  static std::string CloseRecord();
  // An invocation that awaits no completion; each argument is JSON text.
  static std::string InvocationRecord(std::string_view target, const std::vector<std::string>& argumentsJson);

  // The handshake reply (without its separator): {} accepts, a reply with
  // "error" refuses.
  static HubHandshakeReply ParseHandshake(std::string_view record);
  // A record without its separator. A record that is not a JSON object or has
  // no integer "type" is a protocol error.
  static HubParseResult ParseMessage(std::string_view record);
  // Whether the record opens as the servers write an invocation,
  // {"type":1, followed by more fields, so its type is known without a
  // parse. Says nothing about the rest of the record.
  static bool OpensAsInvocation(std::string_view record) { return record.starts_with(R"({"type":1,)"); }
};

}  // namespace Network::Hub

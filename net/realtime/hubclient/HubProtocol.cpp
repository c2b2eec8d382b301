/*
 * Builds the records the client sends and reads the ones the server returns. Outgoing records are
 * JSON text closed by the separator; incoming ones arrive with it already removed. Both parsers
 * report failure through the Error text of their result instead of throwing it themselves, and the
 * transport turns that text into the reason the connection ended.
 */
#include "net/realtime/hubclient/HubProtocol.h"

#include <cmath>
#include <limits>

#include "data/json/Json.h"

namespace Network::Hub {
namespace {

using data::json::ValueRecord;

std::string WithSeparator(std::string text) {
  text += HubProtocol::RecordSeparator;
  return text;
}

// An integer, or a number with no fraction that fits one.
std::optional<int> WholeNumber(const ValueRecord& value) {
  switch (value.GetKind()) {
    case ValueRecord::Kind::Integer: return value.AsInt();
    case ValueRecord::Kind::Double: {
      const double number = *value.AsDouble();
      // The range is checked before the cast because converting a double that does not fit an int
      // is undefined. So 6.0 gives 6, while 6.5, 3e9 and infinity give nothing; NaN fails the
      // first test, being unequal to itself.
      if (std::trunc(number) != number || number < std::numeric_limits<int>::min() ||
          number > std::numeric_limits<int>::max()) {
        return std::nullopt;
      }
      return static_cast<int>(number);
    }
    default: return std::nullopt;
  }
}

}  // namespace

std::string HubProtocol::HandshakeRequest() { return WithSeparator(R"({"protocol":"json","version":1})"); }

std::string HubProtocol::PingRecord() { return WithSeparator(R"({"type":6})"); }

std::string HubProtocol::CloseRecord() { return WithSeparator(R"({"type":7})"); }

std::string HubProtocol::InvocationRecord(std::string_view target, const std::vector<std::string>& argumentsJson) {
  std::string record = R"({"type":1,"target":)";
  // Only the target is serialized here. The arguments are pasted in unchanged, so each must
  // already be one valid JSON value: target Move with the texts 1 and true gives
  // {"type":1,"target":"Move","arguments":[1,true]}.
  record += data::json::Serialize(std::string(target));
  record += R"(,"arguments":[)";
  for (std::size_t i = 0; i < argumentsJson.size(); ++i) {
    if (i > 0) record += ',';
    record += argumentsJson[i];
  }
  record += "]}";
  return WithSeparator(std::move(record));
}

HubHandshakeReply HubProtocol::ParseHandshake(std::string_view record) {
  HubHandshakeReply reply;
  std::string error;
  const auto document = ValueRecord::Parse(record, &error);
  if (!document) {
    reply.Error = "The hub's handshake reply is not JSON: " + error;
    return reply;
  }
  if (!document->IsRecord()) {
    reply.Error = "The hub's handshake reply is not a JSON object";
    return reply;
  }
  // The key's presence alone refuses, even when no text can be read from it; any other object
  // accepts, whatever fields it has.
  if (document->ContainsKey("error")) {
    reply.Error = "The hub refused the handshake: " + document->GetString("error").value_or("no reason given");
    return reply;
  }
  reply.Accepted = true;
  return reply;
}

HubParseResult HubProtocol::ParseMessage(std::string_view record) {
  HubParseResult result;
  std::string error;
  const auto document = ValueRecord::Parse(record, &error);
  if (!document) {
    result.Error = "Hub record is not JSON: " + error;
    return result;
  }
  if (!document->IsRecord()) {
    result.Error = "Hub record is not a JSON object";
    return result;
  }
  const std::optional<int> type = WholeNumber(document->Get("type"));
  if (!type) {
    result.Error = "Hub record without a numeric type";
    return result;
  }
  HubMessage message;
  message.Type = *type;
  // Missing fields are not protocol errors: an invocation falls back to an empty target and no
  // arguments, and a close without allowReconnect counts as final. Other types, unknown ones
  // included, carry just their number.
  if (message.Type == static_cast<int>(HubMessageType::Invocation)) {
    message.Target = document->GetString("target").value_or("");
    message.Arguments = document->GetList("arguments").value_or(std::vector<ValueRecord>{});
    message.InvocationId = document->GetString("invocationId");
  } else if (message.Type == static_cast<int>(HubMessageType::Close)) {
    message.Error = document->GetString("error");
    message.AllowReconnect = document->GetBool("allowReconnect").value_or(false);
  }
  result.Message = std::move(message);
  return result;
}

}  // namespace Network::Hub

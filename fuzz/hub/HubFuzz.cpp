// Feeds random bytes, cut into WebSocket messages of sizes chosen by the
// input, through the hub's record reader, then reads every record as the
// connection does: the first as the handshake reply, the others as messages,
// and dispatches invocations to handlers of several argument shapes and to
// the notifications hub's message table. With the high bit of the first byte
// set, the rest is instead the argument list of a table message chosen by the
// second byte. The reader must never hold more than its bound.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <iterator>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/json/Fields.h"
#include "engine/log/Log.h"
#include "net/realtime/hub/WSChat.h"
#include "net/realtime/hub/WSChatMessages.h"
#include "net/realtime/hubclient/HubConnection.h"
#include "net/realtime/hubclient/HubHandlerTable.h"
#include "net/realtime/hubclient/HubProtocol.h"
#include "net/realtime/hubclient/HubRecordReader.h"

namespace {

using namespace Network::Hub;

constexpr std::size_t kBound = 4096;

struct FuzzRecord {
  int A = 0;
  std::string B;
  std::optional<std::vector<double>> C;
  std::map<std::string, bool> D;

  static constexpr auto JsonFields() {
    using namespace data::json;
    return Fields(Field<&FuzzRecord::A>("A"), Field<&FuzzRecord::B>("B"), Field<&FuzzRecord::C>("C"),
                  Field<&FuzzRecord::D>("D"));
  }
};

HubHandlerTable& Table() {
  static HubHandlerTable* table = [] {
    auto* built = new HubHandlerTable();
    built->On<>("a", [] {});
    built->On<int>("a", [](int) {});
    built->On<std::string>("b", [](const std::string&) {});
    built->On<bool, int>("c", [](bool, int) {});
    built->On<std::shared_ptr<FuzzRecord>>("d", [](const std::shared_ptr<FuzzRecord>&) {});
    built->On<std::int64_t, std::vector<int>>("e", [](std::int64_t, const std::vector<int>&) {});
    return built;
  }();
  return *table;
}

// Messages of every argument shape the table has.
constexpr const char* kTableTargets[] = {
    "UpdateEnergy",       "UpdateCurrencies",        "MainChat",           "PartyNewInvite",
    "PartyCancelInvite",  "CaptainLevel",            "MainChatDeletedMessage", "StartRegistrationRegularCup",
    "UserBlockedMessage", "UserUnblockedMessage",    "OnMaintenanceMode",  "UpdateTeamPowerMessage",
    "LeagueCancelInvite", "ConsumablesRealizedMessage", "BeginTournamentMessage", "NewRegularCupCapParticipant",
    "UpdatePartyTask",    "UpdateLeagueBattleGoalsCount", "SeasonStatusChanged", "ExcludeFromLeague",
};

// A never-started connection with the table registered: dispatch only.
HubConnection& TableHub() {
  static HubConnection* hub = [] {
    auto* built = new HubConnection(HubConnectionOptions{});
    WSChatMessages::Register(*built, WSChat::Instance());
    return built;
  }();
  return *hub;
}

void Dispatch(const HubMessage& message) {
  Table().Dispatch(message);
  TableHub().Handlers().Dispatch(message);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool quiet = [] {
    engine::Log::EnableStandardError(false);
    return true;
  }();
  (void)quiet;
  if (size < 1) return 0;
  if ((data[0] & 0x80) != 0 && size >= 2) {
    const char* target = kTableTargets[data[1] % std::size(kTableTargets)];
    const std::string record = std::string(R"({"type":1,"target":")") + target + R"(","arguments":)" +
                               std::string(reinterpret_cast<const char*>(data + 2), size - 2) + "}";
    const HubParseResult parsed = HubProtocol::ParseMessage(record);
    if (parsed.Message) Dispatch(*parsed.Message);
    engine::Log::DeliverPending();
    return 0;
  }
  // The first byte picks the message size pattern; the rest is the stream.
  const std::size_t step = 1 + data[0] % 64;
  const std::string_view stream(reinterpret_cast<const char*>(data + 1), size - 1);

  HubRecordReader reader(kBound);
  std::vector<std::string> records;
  bool handshakeDone = false;
  for (std::size_t at = 0; at < stream.size(); at += step) {
    records.clear();
    const bool ok = reader.Feed(stream.substr(at, step), records);
    if (reader.Buffered() > kBound) std::abort();
    for (const std::string& record : records) {
      if (record.size() > kBound) std::abort();
      if (!handshakeDone) {
        handshakeDone = HubProtocol::ParseHandshake(record).Accepted;
        continue;
      }
      const HubParseResult parsed = HubProtocol::ParseMessage(record);
      if (parsed.Message && parsed.Message->Type == static_cast<int>(HubMessageType::Invocation)) {
        Dispatch(*parsed.Message);
      }
    }
    if (!ok) break;
  }
  engine::Log::DeliverPending();
  return 0;
}

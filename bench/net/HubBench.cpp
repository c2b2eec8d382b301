// Pushed hub messages per second, read and dispatched on the main thread the
// way a connection does it: each record parsed by the hub protocol, posted
// through the main-thread queue, drained, its arguments read into their types
// and its WSChat event raised to one listener. Three messages take turns: an
// integer ("UpdateEnergy"), a record ("UpdateCurrencies") and a chat message
// ("MainChat"); the log lines of the first two go to a log without sinks.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/MainThreadQueue.h"
#include "engine/log/Log.h"
#include "net/realtime/hub/WSChat.h"
#include "net/realtime/hub/WSChatMessages.h"
#include "net/realtime/hubclient/HubConnection.h"
#include "net/realtime/hubclient/HubProtocol.h"

namespace {

using Network::Hub::HubConnection;
using Network::Hub::HubConnectionOptions;
using Network::Hub::HubProtocol;

const std::vector<std::string> kRecords = {
    R"({"type":1,"target":"UpdateEnergy","arguments":[37]})",
    R"({"type":1,"target":"UpdateCurrencies","arguments":[{"Gold":3600,"Money":36000,"LeagueCurrency":-1,)"
    R"("TransactionId":"tx-36","CityFans":360}]})",
    R"({"type":1,"target":"MainChat","arguments":[{"Id":9000000020,)"
    R"("FromId":"1a2b0014-0000-4000-8000-000000000014","ChatName":"main","FromTeamName":"Team 20",)"
    R"("Message":"Good game, see you in the cup final tonight!","Time":"2026-12-30T10:00:00Z","LeagueId":null}]})",
};

void BM_HubPushedMessages(benchmark::State& state) {
  engine::Log::EnableStandardError(false);
  engine::Log::CloseFile();
  WSChat::ResetForTests();
  WSChat& chat = WSChat::Instance();
  HubConnection hub{HubConnectionOptions{}};
  Network::Hub::WSChatMessages::Register(hub, chat);
  std::int64_t seen = 0;
  chat.OnEnergyUpdatedMessageReceived.Add([&](int energy) { seen += energy; });
  chat.OnUpdateCurrenciesReceived.Add([&](std::shared_ptr<WSChat::UpdateCurrenciesInfoModel> c) { seen += c->Gold; });
  chat.ChatMessageReceived.Add([&](std::shared_ptr<WSChat::ChatMessageDto> m) { seen += m->Id > 0; });

  for (auto _ : state) {
    for (const std::string& record : kRecords) {
      auto parsed = HubProtocol::ParseMessage(record);
      engine::MainThreadQueue::Post([&hub, message = std::move(*parsed.Message)] { hub.Handlers().Dispatch(message); });
    }
    engine::MainThreadQueue::Drain();
  }
  benchmark::DoNotOptimize(seen);
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(kRecords.size()));
  WSChat::ResetForTests();
}
BENCHMARK(BM_HubPushedMessages);

}  // namespace

// Pushed hub records per second end to end on loopback: the bench hub
// (BenchHub.h) streams the same frames to a bare Beast WebSocket reader (the
// baseline) and to the client, and each iteration times both, one after the
// other, so the ratio holds under the same load. Every record is counted and
// checked against the stream on both sides.
//
// - BM_HubTransport/<records per message>: the client's HubTransport, its
//   events posted through the main-thread queue (as the connection posts
//   them) to this thread, which compares each record with the stream's, as
//   the bare reader does, and reports it delivered.
// - BM_HubEndToEnd/<records per message>: a HubConnection with the chat
//   client's handlers registered; each record is parsed and dispatched on
//   this thread, its arguments read into their types and its WSChat event
//   raised, and the number it carries checked.
//
// Counters: records_per_s and bare_records_per_s over all iterations,
// of_bare their ratio, of_goal that ratio against the goal of half the bare
// reader's rate (1 or more meets it).

#include <benchmark/benchmark.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <string>
#include <thread>

#include "bench/net/BenchHub.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/log/Log.h"
#include "net/realtime/ThreadHelper.h"
#include "net/realtime/hub/WSChat.h"
#include "net/realtime/hub/WSChatMessages.h"
#include "net/realtime/hubclient/HubConnection.h"
#include "net/realtime/hubclient/HubTransport.h"

namespace {

using Clock = std::chrono::steady_clock;
using Network::Hub::HubConnection;
using Network::Hub::HubConnectionOptions;
using Network::Hub::HubTransport;
using Network::Hub::HubTransportEnd;
using Network::Hub::HubTransportEvent;

constexpr std::size_t kRecords = 300000;
constexpr double kGoal = 0.5;

std::shared_ptr<const bench_hub::Stream> StreamOf(std::size_t perMessage) {
  return std::make_shared<const bench_hub::Stream>(kRecords, perMessage);
}

double Seconds(Clock::duration d) { return std::chrono::duration<double>(d).count(); }

// Times the bare reader once; false when a record did not match.
bool TimeBare(const bench_hub::Server& server, const bench_hub::Stream& stream, double& seconds) {
  const auto start = Clock::now();
  const std::int64_t read = bench_hub::BareRead(server.Port(), stream);
  seconds += Seconds(Clock::now() - start);
  return read == static_cast<std::int64_t>(stream.Records());
}

void Report(benchmark::State& state, std::size_t records, double seconds, double bareSeconds) {
  const double rate = static_cast<double>(records) / seconds;
  const double bare = static_cast<double>(records) / bareSeconds;
  state.counters["records_per_s"] = rate;
  state.counters["bare_records_per_s"] = bare;
  state.counters["of_bare"] = rate / bare;
  state.counters["of_goal"] = rate / bare / kGoal;
}

void Quiet() {
  engine::Log::EnableStandardError(false);
  engine::Log::CloseFile();
  engine::MainThreadQueue::Clear();
}

void BM_HubTransport(benchmark::State& state) {
  Quiet();
  const auto stream = StreamOf(static_cast<std::size_t>(state.range(0)));
  bench_hub::Server server(stream);
  double seconds = 0;
  double bareSeconds = 0;
  std::size_t records = 0;
  for (auto _ : state) {
    if (!TimeBare(server, *stream, bareSeconds)) {
      state.SkipWithError("the bare reader's records did not match");
      return;
    }
    HubConnectionOptions options;
    options.Url = server.Url();
    std::size_t next = 0;
    bool mismatch = false;
    std::atomic<bool> finished{false};
    HubTransportEnd end = HubTransportEnd::Failed;
    std::unique_ptr<HubTransport> transport;
    const auto consume = [&](HubTransportEvent& event) {
      if (event.EventKind == HubTransportEvent::Kind::Finished) {
        end = event.End;
        finished = true;
        return;
      }
      if (event.EventKind != HubTransportEvent::Kind::Messages) return;
      for (std::size_t i = 0; i < event.Records.Size(); ++i) {
        if (next >= stream->Records() || event.Records[i] != stream->Record(next)) mismatch = true;
        ++next;
      }
      transport->Delivered(event.Records.Size(), event.Records.Bytes());
    };
    transport = std::make_unique<HubTransport>(options, [&consume](HubTransportEvent event) {
      ThreadHelper::InvokeOnMain([&consume, event = std::move(event)]() mutable { consume(event); });
    });
    const auto start = Clock::now();
    transport->Start();
    while (!finished) {
      if (engine::MainThreadQueue::Drain() == 0) std::this_thread::yield();
    }
    const auto elapsed = Clock::now() - start;
    transport.reset();
    state.SetIterationTime(Seconds(elapsed));
    seconds += Seconds(elapsed);
    if (mismatch || next != stream->Records() || end != HubTransportEnd::ClosedByServer) {
      state.SkipWithError("the transport's records did not match the stream");
      return;
    }
    records += next;
  }
  state.SetItemsProcessed(static_cast<std::int64_t>(records));
  Report(state, records, seconds, bareSeconds);
}
BENCHMARK(BM_HubTransport)->Arg(1)->Arg(32)->Iterations(5)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_HubEndToEnd(benchmark::State& state) {
  Quiet();
  const auto stream = StreamOf(static_cast<std::size_t>(state.range(0)));
  bench_hub::Server server(stream);
  double seconds = 0;
  double bareSeconds = 0;
  std::size_t records = 0;
  for (auto _ : state) {
    if (!TimeBare(server, *stream, bareSeconds)) {
      state.SkipWithError("the bare reader's records did not match");
      return;
    }
    WSChat::ResetForTests();
    WSChat& chat = WSChat::Instance();
    HubConnectionOptions options;
    options.Url = server.Url();
    HubConnection hub{options};
    Network::Hub::WSChatMessages::Register(hub, chat);
    std::int64_t next = 0;
    bool mismatch = false;
    bool closed = false;
    const auto expect = [&](std::int64_t number) {
      if (number != next) mismatch = true;
      ++next;
    };
    chat.OnEnergyUpdatedMessageReceived.Add([&](int energy) { expect(energy); });
    chat.OnUpdateCurrenciesReceived.Add([&](std::shared_ptr<WSChat::UpdateCurrenciesInfoModel> c) { expect(c->Gold); });
    chat.ChatMessageReceived.Add([&](std::shared_ptr<WSChat::ChatMessageDto> m) { expect(m->Id); });
    hub.Closed += [&](HubConnection&) { closed = true; };
    hub.Error += [&](HubConnection&, const std::string&) { closed = true; };
    const auto start = Clock::now();
    hub.StartConnect();
    while (!closed) {
      if (engine::MainThreadQueue::Drain() == 0) std::this_thread::yield();
    }
    const auto elapsed = Clock::now() - start;
    state.SetIterationTime(Seconds(elapsed));
    seconds += Seconds(elapsed);
    if (mismatch || next != static_cast<std::int64_t>(stream->Records())) {
      state.SkipWithError("the dispatched records did not match the stream");
      return;
    }
    records += static_cast<std::size_t>(next);
  }
  WSChat::ResetForTests();
  state.SetItemsProcessed(static_cast<std::int64_t>(records));
  Report(state, records, seconds, bareSeconds);
}
BENCHMARK(BM_HubEndToEnd)->Arg(1)->Arg(32)->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

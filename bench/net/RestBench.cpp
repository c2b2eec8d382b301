// Requests per second of the REST pipeline against the stand-in server on
// loopback, next to bare libcurl POST loops: one that opens a new connection
// per request and one that reuses its handle (and so its kept-alive
// connection), which is what the pipeline's request threads do. Every timed
// answer is checked; a wrong one fails the benchmark. The callback form is
// timed twice: with a main thread that waits for the callback (polling
// briefly, then sleeping), and with one that drains the engine's main-thread
// queue as the frame loop does.

#include <benchmark/benchmark.h>
#include <curl/curl.h>
#include <sys/resource.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "engine/core/MainThreadQueue.h"
#include "engine/log/Log.h"
#include "net/rest/BaseWebRequests.h"
#include "tests/peer/PeerServer.h"

namespace {

const std::string kBody = R"({"teamId":"7a3c2d14-4e5f-4a6b-8c7d-9e0f1a2b3c4d","page":1,"count":20})";
const std::string kReply = R"({"players":[{"id":1,"n":"A"},{"id":2,"n":"B"}],"total":2})";

peer::PeerServer& Server() {
  static peer::PeerServer* server = [] {
    engine::Log::EnableStandardError(false);
    peer::PeerOptions options;
    options.threads = 4;
    auto* created = new peer::PeerServer(options);
    created->Start();
    created->Route("Team/Players", peer::ScriptedAnswer::Json(200, kReply));
    return created;
  }();
  return *server;
}

// CPU time of the whole process (client, request threads and the in-process
// server alike), so the pipeline's threads are counted as well as the caller's.
double ProcessCpuMicroseconds() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  const auto micros = [](const timeval& t) { return t.tv_sec * 1e6 + t.tv_usec; };
  return micros(usage.ru_utime) + micros(usage.ru_stime);
}

void ReportProcessCpu(benchmark::State& state, double startMicros, double requestsPerIteration) {
  const double requests = static_cast<double>(state.iterations()) * requestsPerIteration;
  state.counters["process_cpu_us_per_request"] = (ProcessCpuMicroseconds() - startMicros) / requests;
}

std::size_t Collect(char* data, std::size_t size, std::size_t count, void* user) {
  static_cast<std::string*>(user)->append(data, size * count);
  return size * count;
}

CURL* NewPost(const std::string& url, curl_slist* headers, std::string* sink) {
  CURL* easy = curl_easy_init();
  curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
  curl_easy_setopt(easy, CURLOPT_POSTFIELDS, kBody.c_str());
  curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE, static_cast<long>(kBody.size()));
  curl_easy_setopt(easy, CURLOPT_HTTPHEADER, headers);
  curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Collect);
  curl_easy_setopt(easy, CURLOPT_WRITEDATA, sink);
  return easy;
}

void BM_BareCurlPost(benchmark::State& state) {
  const std::string url = Server().BaseUrl() + "Team/Players";
  curl_slist* headers = curl_slist_append(nullptr, "Content-Type: text/json; charset=utf-8");
  headers = curl_slist_append(headers, "Authorization: Bearer bench");
  const double cpu = ProcessCpuMicroseconds();
  for (auto _ : state) {
    std::string sink;
    CURL* easy = NewPost(url, headers, &sink);
    curl_easy_perform(easy);
    curl_easy_cleanup(easy);
    benchmark::DoNotOptimize(sink);
  }
  ReportProcessCpu(state, cpu, 1);
  curl_slist_free_all(headers);
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_BareCurlPost)->UseRealTime();

// One handle for every request: libcurl keeps the connection alive between them.
void BM_BareCurlPostReused(benchmark::State& state) {
  const std::string url = Server().BaseUrl() + "Team/Players";
  curl_slist* headers = curl_slist_append(nullptr, "Content-Type: text/json; charset=utf-8");
  headers = curl_slist_append(headers, "Authorization: Bearer bench");
  std::string sink;
  CURL* easy = NewPost(url, headers, &sink);
  const double cpu = ProcessCpuMicroseconds();
  for (auto _ : state) {
    sink.clear();
    const CURLcode code = curl_easy_perform(easy);
    long status = 0;
    curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
    if (code != CURLE_OK || status != 200 || sink != kReply) {
      state.SkipWithError("a wrong answer");
      break;
    }
  }
  ReportProcessCpu(state, cpu, 1);
  curl_easy_cleanup(easy);
  curl_slist_free_all(headers);
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_BareCurlPostReused)->UseRealTime();

void BM_BareCurlMulti255InFlight(benchmark::State& state) {
  const std::string url = Server().BaseUrl() + "Team/Players";
  curl_slist* headers = curl_slist_append(nullptr, "Content-Type: text/json; charset=utf-8");
  const double cpu = ProcessCpuMicroseconds();
  for (auto _ : state) {
    CURLM* multi = curl_multi_init();
    std::vector<std::string> sinks(255);
    std::vector<CURL*> handles;
    for (auto& sink : sinks) {
      handles.push_back(NewPost(url, headers, &sink));
      curl_multi_add_handle(multi, handles.back());
    }
    int running = 0;
    do {
      curl_multi_perform(multi, &running);
      if (running > 0) curl_multi_poll(multi, nullptr, 0, 100, nullptr);
    } while (running > 0);
    for (CURL* easy : handles) {
      curl_multi_remove_handle(multi, easy);
      curl_easy_cleanup(easy);
    }
    curl_multi_cleanup(multi);
  }
  ReportProcessCpu(state, cpu, 255);
  curl_slist_free_all(headers);
  state.SetItemsProcessed(state.iterations() * 255);
}
BENCHMARK(BM_BareCurlMulti255InFlight)->UseRealTime()->Unit(benchmark::kMillisecond);

class BenchRequests : public Network::BaseWebRequests {
 public:
  BenchRequests(std::string base, bool logging) : BaseWebRequests(std::move(base)), logging_(logging) {}
  bool GetLogging() const override { return logging_; }
  using BaseWebRequests::LogRequestResult;

 private:
  bool logging_;
};

// The "logging" argument of the pipeline benchmarks: 0 writes no log block; 1
// writes it to a log with no sink open (standard error is off here), so it is
// never built; 2 prints it to a log file (/dev/null), so it is built and written.
constexpr int kPrintedBlock = 2;

// Opens the log file for the benchmark's run when the block is printed.
class PrintedLog {
 public:
  explicit PrintedLog(bool open) : open_(open) {
    if (open_) engine::Log::OpenFile("/dev/null");
  }
  ~PrintedLog() {
    if (open_) engine::Log::CloseFile();
  }
  PrintedLog(const PrintedLog&) = delete;
  PrintedLog& operator=(const PrintedLog&) = delete;

 private:
  bool open_;
};

// The main thread's part: callbacks are counted as they are handed over. The
// waiting thread stands in for the client's main thread, which runs its frame
// loop rather than sleeping until a callback comes: it looks at the count for
// up to a millisecond (about ten requests) before it sleeps, so the time
// measured is the pipeline's and not a sleeping thread's wake-up.
struct Completion {
  std::mutex mutex;
  std::condition_variable done;
  std::atomic<int> pending{0};
  void Start(int count) { pending.store(count, std::memory_order_relaxed); }
  void Wait() {
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(1);
    for (unsigned round = 1; pending.load(std::memory_order_acquire) != 0; ++round) {
      if (round % 64 == 0 && std::chrono::steady_clock::now() >= until) break;
#if defined(__x86_64__) || defined(__i386__)
      __builtin_ia32_pause();
#endif
    }
    std::unique_lock lock(mutex);
    done.wait(lock, [&] { return pending.load(std::memory_order_acquire) == 0; });
  }
  void Finished() {
    if (pending.fetch_sub(1, std::memory_order_acq_rel) != 1) return;
    // Under the lock, so that a thread about to sleep sees the count or the notice.
    std::lock_guard lock(mutex);
    done.notify_all();
  }
};

Completion& InstallPoster() {
  static Completion completion;
  Network::BaseWebRequests::SetMainThreadPoster([](std::function<void()> action) {
    action();
    completion.Finished();
  });
  return completion;
}

Network::BaseWebRequests::Configurator Body() {
  return [](Network::HttpRequestMessage& message) {
    message.Body = kBody;
    message.ContentType = "text/json; charset=utf-8";
  };
}

void RunPipeline(benchmark::State& state, int inFlight, int logging) {
  BenchRequests requests(Server().BaseUrl(), logging != 0);
  PrintedLog printed(logging == kPrintedBlock);
  requests.SetDefaultHeader("Authorization", "Bearer bench");
  Completion& completion = InstallPoster();
  std::atomic<int> wrong{0};
  const double cpu = ProcessCpuMicroseconds();
  for (auto _ : state) {
    completion.Start(inFlight);
    for (int i = 0; i < inFlight; ++i) {
      requests.SafeRequest(
          "Team/Players",
          [&wrong](Network::HttpRequestResult<> r) {
            const auto* reply = r.MessageResponse();
            if (!r.IsSuccess() || !reply || reply->Body != kReply) wrong.fetch_add(1);
          },
          Body());
    }
    completion.Wait();
    engine::Log::DeliverPending();
    if (wrong.load() != 0) {
      state.SkipWithError("a wrong answer");
      break;
    }
  }
  ReportProcessCpu(state, cpu, inFlight);
  state.SetItemsProcessed(state.iterations() * inFlight);
}

// The pipeline on the calling thread (client-given form): no hand-off between threads.
void BM_PipelineOnCallingThread(benchmark::State& state) {
  BenchRequests requests(Server().BaseUrl(), state.range(0) != 0);
  PrintedLog printed(state.range(0) == kPrintedBlock);
  requests.SetDefaultHeader("Authorization", "Bearer bench");
  const double cpu = ProcessCpuMicroseconds();
  for (auto _ : state) {
    auto client = requests.GetClient();
    Network::HttpRequestMessage message;
    message.RequestUri = "Team/Players";
    Body()(message);
    auto result = requests.SafeRequest(*client, std::move(message));
    requests.FreeClient(std::move(client));
    engine::Log::DeliverPending();
    if (!result.IsSuccess() || !result.MessageResponse() || result.MessageResponse()->Body != kReply) {
      state.SkipWithError("a wrong answer");
      break;
    }
  }
  ReportProcessCpu(state, cpu, 1);
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_PipelineOnCallingThread)->DenseRange(0, kPrintedBlock)->ArgName("logging")->UseRealTime();

void BM_PipelineRequest(benchmark::State& state) { RunPipeline(state, 1, static_cast<int>(state.range(0))); }
BENCHMARK(BM_PipelineRequest)->DenseRange(0, kPrintedBlock)->ArgName("logging")->UseRealTime();

void BM_Pipeline255InFlight(benchmark::State& state) {
  RunPipeline(state, 255, static_cast<int>(state.range(0)));
}
BENCHMARK(BM_Pipeline255InFlight)
    ->DenseRange(0, kPrintedBlock)
    ->ArgName("logging")
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

// The callback form as the client's frame loop sees it: callbacks go to the
// engine's main-thread queue, which this thread drains over and over like a
// frame loop with nothing to draw, instead of sleeping until it is woken.
// The callback checks the answer on the main thread.
void RunPipelineOnMainLoop(benchmark::State& state, int inFlight, int logging) {
  BenchRequests requests(Server().BaseUrl(), logging != 0);
  PrintedLog printed(logging == kPrintedBlock);
  requests.SetDefaultHeader("Authorization", "Bearer bench");
  Network::BaseWebRequests::SetMainThreadPoster(nullptr);
  engine::MainThreadQueue::Clear();
  int pending = 0;
  int wrong = 0;
  const double cpu = ProcessCpuMicroseconds();
  for (auto _ : state) {
    pending = inFlight;
    for (int i = 0; i < inFlight; ++i) {
      requests.SafeRequest(
          "Team/Players",
          [&pending, &wrong](Network::HttpRequestResult<> r) {
            const auto* reply = r.MessageResponse();
            if (!r.IsSuccess() || !reply || reply->Body != kReply) ++wrong;
            --pending;
          },
          Body());
    }
    // Between drains the thread yields, as a frame loop with nothing to draw
    // does, rather than taking the queue's lock back to back.
    while (pending > 0) {
      engine::MainThreadQueue::Drain();
      if (pending > 0) std::this_thread::yield();
    }
    engine::Log::DeliverPending();
    if (wrong != 0) {
      state.SkipWithError("a wrong answer");
      break;
    }
  }
  ReportProcessCpu(state, cpu, inFlight);
  state.SetItemsProcessed(state.iterations() * inFlight);
}

void BM_PipelineRequestMainLoop(benchmark::State& state) {
  RunPipelineOnMainLoop(state, 1, static_cast<int>(state.range(0)));
}
BENCHMARK(BM_PipelineRequestMainLoop)->DenseRange(0, kPrintedBlock)->ArgName("logging")->UseRealTime();

void BM_Pipeline255InFlightMainLoop(benchmark::State& state) {
  RunPipelineOnMainLoop(state, 255, static_cast<int>(state.range(0)));
}
BENCHMARK(BM_Pipeline255InFlightMainLoop)
    ->DenseRange(0, kPrintedBlock)
    ->ArgName("logging")
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

// The log block alone, as a request writes it after a short reply (the stack
// included); the "printed" argument as the pipeline's "logging" 1 and 2.
void BM_LogBlock(benchmark::State& state) {
  const bool printed = state.range(0) != 0;
  BenchRequests requests(Server().BaseUrl(), true);
  PrintedLog log(printed);
  Network::HttpClient client(nullptr, Server().BaseUrl(), std::chrono::seconds(10));
  Network::HttpRequestMessage sent;
  sent.RequestUri = "Team/Players";
  Body()(sent);
  Network::HttpResponse reply;
  reply.StatusCode = 200;
  reply.Body = kReply;
  for (auto _ : state) requests.LogRequestResult(client, sent, reply);
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_LogBlock)->Arg(0)->Arg(1)->ArgName("printed");

}  // namespace

#include "engine/log/Log.h"

#include <atomic>
#include <cstdlib>
#include <cstdio>
#include <ctime>
#include <exception>
#include <fstream>
#include <iterator>
#include <map>
#include <mutex>
#include <vector>

namespace engine {
namespace {

// How long an information line may wait in the file's buffer. Warnings and
// errors are flushed at once, with every line before them, so a crash loses
// at most the information lines of the last moment, never an error.
constexpr std::chrono::milliseconds kFlushInterval{250};

struct LogState {
  std::mutex mutex;
  bool standardError = true;
  std::ofstream file;
  // Whether the file holds lines not yet flushed, and when it was flushed last.
  bool unflushed = false;
  std::chrono::steady_clock::time_point lastFlush;
  // Whether any sink or listener takes messages, readable without the lock.
  std::atomic<bool> writes{true};
  std::vector<LogMessage> pending;
  std::map<Log::ListenerId, Log::Listener> listeners;
  Log::ListenerId nextId = 1;
  std::atomic<RunMode> mode{RunMode::Device};
};

LogState& State() {
  static LogState* state = new LogState();  // never destroyed: threads may log during exit
  return *state;
}

// Under the state's lock, after a sink or a listener changed.
void UpdateWrites(LogState& state) {
  state.writes.store(state.standardError || state.file.is_open() || !state.listeners.empty(),
                     std::memory_order_relaxed);
}

// Under the state's lock.
void FlushFile(LogState& state, std::chrono::steady_clock::time_point now) {
  if (state.unflushed) state.file.flush();
  state.unflushed = false;
  state.lastFlush = now;
}

bool FlushesAtOnce(LogType type) { return type != LogType::Info; }

// Information lines still in the buffer when the process exits normally.
void FlushAtExit() {
  auto& state = State();
  std::lock_guard lock(state.mutex);
  if (state.file.is_open()) FlushFile(state, std::chrono::steady_clock::now());
}

void AppendTimestamp(std::string& out, std::chrono::system_clock::time_point time) {
  // The date and time of day change once a second: they are worked out then, per thread.
  thread_local std::time_t second = -1;
  thread_local char dateAndTime[32];
  thread_local std::size_t length = 0;
  const auto seconds = std::chrono::system_clock::to_time_t(time);
  if (seconds != second) {
    std::tm utc{};
    gmtime_r(&seconds, &utc);
    length = std::strftime(dateAndTime, sizeof dateAndTime, "%Y-%m-%dT%H:%M:%S", &utc);
    second = seconds;
  }
  const auto millis =
      std::chrono::duration_cast<std::chrono::milliseconds>(time.time_since_epoch()).count() % 1000;
  out.append(dateAndTime, length);
  fmt::format_to(std::back_inserter(out), ".{:03}Z", millis);
}

}  // namespace

std::string_view ToString(LogType type) {
  switch (type) {
    case LogType::Info: return "info";
    case LogType::Warning: return "warning";
    case LogType::Error: return "error";
    case LogType::Exception: return "exception";
    case LogType::Assert: return "assert";
  }
  return "info";
}

void Log::Info(std::string_view text) { Write(LogType::Info, text); }
void Log::Warning(std::string_view text) { Write(LogType::Warning, text); }
void Log::Error(std::string_view text) { Write(LogType::Error, text); }
void Log::Exception(std::string_view text, std::string stack) {
  Write(LogType::Exception, text, std::move(stack));
}
void Log::Assert(std::string_view text) { Write(LogType::Assert, text, CurrentStack()); }

void Log::Write(LogType type, std::string_view text, std::string stack) {
  const auto time = std::chrono::system_clock::now();
  // A plain local, not a buffer kept per thread: threads may log while they and the process end.
  std::string line;
  line.reserve(text.size() + 48);  // the time stamp and the type name fit in that
  AppendTimestamp(line, time);
  line.append(" [").append(ToString(type)).append("] ").append(text).append("\n");
  // The stack goes out with its line in one write.
  if (!stack.empty()) line.append(stack).append("\n");
  auto& state = State();
  std::lock_guard lock(state.mutex);
  if (state.standardError) std::fwrite(line.data(), 1, line.size(), stderr);
  if (state.file.is_open()) {
    state.file.write(line.data(), static_cast<std::streamsize>(line.size()));
    state.unflushed = true;
    const auto now = std::chrono::steady_clock::now();
    if (FlushesAtOnce(type) || now - state.lastFlush >= kFlushInterval) FlushFile(state, now);
  }
  // The message is copied only for the listeners, when there are any.
  if (!state.listeners.empty()) state.pending.push_back(LogMessage{type, std::string(text), std::move(stack), time});
}

bool Log::Writes(LogType) { return State().writes.load(std::memory_order_relaxed); }

void Log::EnableStandardError(bool enabled) {
  auto& state = State();
  std::lock_guard lock(state.mutex);
  state.standardError = enabled;
  UpdateWrites(state);
}

bool Log::OpenFile(const std::filesystem::path& path) {
  std::error_code error;
  if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), error);
  auto& state = State();
  static std::once_flag atExit;
  std::call_once(atExit, [] { std::atexit(&FlushAtExit); });
  std::lock_guard lock(state.mutex);
  if (state.file.is_open()) state.file.close();
  state.file.open(path, std::ios::app);
  state.unflushed = false;
  state.lastFlush = std::chrono::steady_clock::now();
  UpdateWrites(state);
  return state.file.is_open();
}

void Log::CloseFile() {
  auto& state = State();
  std::lock_guard lock(state.mutex);
  state.file.close();
  state.unflushed = false;
  UpdateWrites(state);
}

Log::ListenerId Log::AddListener(Listener listener) {
  auto& state = State();
  std::lock_guard lock(state.mutex);
  const ListenerId id = state.nextId++;
  state.listeners.emplace(id, std::move(listener));
  UpdateWrites(state);
  return id;
}

void Log::RemoveListener(ListenerId id) {
  auto& state = State();
  std::lock_guard lock(state.mutex);
  state.listeners.erase(id);
  UpdateWrites(state);
}

void Log::DeliverPending() {
  auto& state = State();
  std::vector<LogMessage> messages;
  std::vector<Listener> listeners;
  {
    std::lock_guard lock(state.mutex);
    // The frame loop calls this every frame: information lines reach the file within the interval.
    if (state.unflushed) {
      const auto now = std::chrono::steady_clock::now();
      if (now - state.lastFlush >= kFlushInterval) FlushFile(state, now);
    }
    if (state.pending.empty()) return;
    messages.swap(state.pending);
    for (auto& [id, listener] : state.listeners) listeners.push_back(listener);
  }
  // Listeners run unlocked: they may log themselves (those lines arrive next time).
  for (const auto& message : messages)
    for (const auto& listener : listeners) listener(message);
}

void Log::InstallTerminateHandler() {
  std::set_terminate([] {
    std::string what = "unknown exception";
    if (auto current = std::current_exception()) {
      try {
        std::rethrow_exception(current);
      } catch (const std::exception& e) {
        what = e.what();
      } catch (...) {
      }
    }
    Log::Exception(fmt::format("Uncaught exception: {}", what));
    std::abort();
  });
}

RunMode Log::Mode() { return State().mode.load(); }
void Log::Mode(RunMode mode) { State().mode.store(mode); }

void Log::ResetForTests() {
  auto& state = State();
  std::lock_guard lock(state.mutex);
  state.listeners.clear();
  state.pending.clear();
  UpdateWrites(state);
}

}  // namespace engine

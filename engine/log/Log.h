#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include <fmt/format.h>

namespace engine {

enum class LogType { Info, Warning, Error, Exception, Assert };

std::string_view ToString(LogType type);

struct LogMessage {
  LogType type = LogType::Info;
  std::string text;
  std::string stack;
  std::chrono::system_clock::time_point time;
};

// How the client was started: "authoring" is a developer build that prints
// more (for example whole request bodies); "device" is what players run.
enum class RunMode { Device, Authoring };

// The one log of the process. Any thread may write; the text goes out exactly
// as given (features add their own prefixes and colour tags). Sinks: standard
// error and, once a file is set, a file in the data folder. Listeners receive
// every message on the main thread, in order, when the frame loop calls
// DeliverPending().
class Log {
 public:
  using Listener = std::function<void(const LogMessage&)>;
  using ListenerId = std::uint64_t;

  static void Info(std::string_view text);
  static void Warning(std::string_view text);
  static void Error(std::string_view text);
  static void Exception(std::string_view text, std::string stack = CurrentStack());
  static void Assert(std::string_view text);
  static void Write(LogType type, std::string_view text, std::string stack = {});

  template <typename... Args>
  static void Info(fmt::format_string<Args...> f, Args&&... args) {
    Info(std::string_view(fmt::format(f, std::forward<Args>(args)...)));
  }
  template <typename... Args>
  static void Warning(fmt::format_string<Args...> f, Args&&... args) {
    Warning(std::string_view(fmt::format(f, std::forward<Args>(args)...)));
  }
  template <typename... Args>
  static void Error(fmt::format_string<Args...> f, Args&&... args) {
    Error(std::string_view(fmt::format(f, std::forward<Args>(args)...)));
  }

  // True when a message of this type reaches a sink or a listener, so a
  // writer may skip building text that nothing would print.
  static bool Writes(LogType type);

  static void EnableStandardError(bool enabled);
  // Opens (appends to) the log file; the folder is created when missing.
  // Returns false and keeps logging to standard error when it cannot be opened.
  static bool OpenFile(const std::filesystem::path& path);
  static void CloseFile();

  static ListenerId AddListener(Listener listener);
  static void RemoveListener(ListenerId id);
  // Main thread only: hands queued messages to the listeners.
  static void DeliverPending();

  // Best-effort text of the current call stack.
  static std::string CurrentStack();
  // The calling thread's stack as return addresses, innermost first: frames[0]
  // is where this call returns to in the calling function. Returns how many
  // were written, at most `capacity` (and at most 64). Fills the same frames
  // as glibc's backtrace() would, at a fraction of its cost for a call site
  // seen before on the same thread.
  static int CaptureReturnAddresses(void** frames, int capacity);
  // Logs an uncaught exception (with its what()) before the process ends.
  static void InstallTerminateHandler();

  static RunMode Mode();
  static void Mode(RunMode mode);

  // Tests: drop every listener and queued message.
  static void ResetForTests();
};

}  // namespace engine

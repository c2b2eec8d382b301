/*
 * Buffers log messages in a listener from construction to destruction, and hands back their text
 * filtered by type.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/log/Log.h"

namespace toolkit_test {

// Collects the log lines written while it exists (delivered on this thread).
class LogCapture {
 public:
  LogCapture() {
    // Flushes lines queued earlier before the listener exists, so they don't land in this capture.
    engine::Log::DeliverPending();
    id_ = engine::Log::AddListener([this](const engine::LogMessage& m) { messages_.push_back(m); });
  }
  ~LogCapture() { engine::Log::RemoveListener(id_); }
  // The listener holds `this`, and the destructor removes `id_`; a copy would remove the same
  // listener again.
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  std::vector<std::string> Lines(engine::LogType type) {
    // Lines still queued reach `messages_` only here, so a query right after a log call sees them.
    engine::Log::DeliverPending();
    std::vector<std::string> lines;
    for (const auto& m : messages_) {
      if (m.type == type) lines.push_back(m.text);
    }
    return lines;
  }
  std::vector<std::string> Warnings() { return Lines(engine::LogType::Warning); }
  std::vector<std::string> Errors() { return Lines(engine::LogType::Error); }

 private:
  engine::Log::ListenerId id_ = 0;
  std::vector<engine::LogMessage> messages_;
};

}  // namespace toolkit_test

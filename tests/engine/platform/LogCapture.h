/*
 * Records log messages through a listener so that a test can search them by type and text. Pending
 * messages are delivered before the listener is added and again before each look, so the record
 * starts at construction and is up to date when read.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/log/Log.h"

namespace engine::platform_testing {

// Collects the log lines written while it lives.
class LogCapture {
 public:
  LogCapture() {
    Log::DeliverPending();
    id_ = Log::AddListener([this](const LogMessage& message) { messages_.push_back(message); });
  }
  ~LogCapture() { Log::RemoveListener(id_); }
  // A copy would hold the same id_ and remove the same listener a second time.
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  const std::vector<LogMessage>& Messages() {
    Log::DeliverPending();
    return messages_;
  }
  bool Contains(LogType type, const std::string& part) {
    for (const LogMessage& message : Messages()) {
      if (message.type == type && message.text.find(part) != std::string::npos) return true;
    }
    return false;
  }
  bool AnyContains(const std::string& part) {
    for (const LogMessage& message : Messages()) {
      if (message.text.find(part) != std::string::npos) return true;
    }
    return false;
  }

 private:
  Log::ListenerId id_ = 0;
  std::vector<LogMessage> messages_;
};

}  // namespace engine::platform_testing

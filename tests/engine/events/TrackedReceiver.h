#pragma once

#include <string>
#include <vector>

#include "engine/core/ObjectId.h"

namespace engine::test {

// A receiver registered in the object registry like a component; Kill() plays
// its destruction. Calls are recorded in a log the test owns, so a call
// reaching a dead receiver would still be visible.
class TrackedReceiver {
 public:
  explicit TrackedReceiver(std::vector<std::string>& log, std::string name = "r")
      : log_(&log), name_(std::move(name)), id_(ObjectRegistry::Register(this)) {}
  ~TrackedReceiver() { Kill(); }
  TrackedReceiver(const TrackedReceiver&) = delete;
  TrackedReceiver& operator=(const TrackedReceiver&) = delete;

  ObjectId Id() const { return id_; }
  void Kill() { ObjectRegistry::Release(id_); }

  void OnPing() { log_->push_back(name_ + ".ping"); }
  void OnValue(int v) { log_->push_back(name_ + ".int " + std::to_string(v)); }
  void OnValue(bool v) { log_->push_back(name_ + ".bool " + (v ? "true" : "false")); }
  void OnText(const std::string& s) { log_->push_back(name_ + ".text " + s); }
  int Twice(int v) const { return 2 * v; }

 private:
  std::vector<std::string>* log_;
  std::string name_;
  ObjectId id_;
};

// A plain receiver (not registered): nothing tracks its lifetime.
struct PlainReceiver {
  std::vector<std::string>* log;
  void OnPing() { log->push_back("plain.ping"); }
  void OnPong() { log->push_back("plain.pong"); }
};

}  // namespace engine::test

/*
 * Stands in for the analytics and attribution services in tests: the calls are kept in public
 * fields that a test reads directly. Identity fields hold the last value given, while counters and
 * lists grow with each call, as no method resets them.
 */
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/platform/AnalyticsService.h"
#include "engine/platform/AttributionService.h"

namespace engine {

// Records every analytics call for tests to inspect.
class FakeAnalyticsService : public IAnalyticsService {
 public:
  std::string userId;
  std::string accountKey;
  std::string dataRegion;
  int registrations = 0;
  int logins = 0;
  // In call order; a repeated event is a separate entry.
  std::vector<std::pair<std::string, AnalyticsParameters>> events;

  // The intervals are accepted and not recorded.
  void Configure(std::chrono::seconds, std::chrono::seconds) override {}
  void Initialize(std::string_view key, std::string_view region) override {
    accountKey = std::string(key);
    dataRegion = std::string(region);
  }
  void SetUserId(std::string_view id) override { userId = std::string(id); }
  void TrackRegistration() override { ++registrations; }
  void TrackLogin() override { ++logins; }
  void TrackEvent(std::string_view name, const AnalyticsParameters& parameters = {}) override {
    // Name and parameters are copied, so the entry outlives the caller's arguments.
    events.emplace_back(std::string(name), parameters);
  }
};

// Records the levels reported to the attribution tracker.
class FakeAttributionService : public IAttributionService {
 public:
  std::vector<int> levels;
  void TrackLevel(int level) override { levels.push_back(level); }
};

}  // namespace engine

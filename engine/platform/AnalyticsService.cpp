/*
 * Turns analytics calls into log lines. The methods share no state, so the code here asks for no
 * order of calls.
 */
#include "engine/platform/AnalyticsService.h"

#include <fmt/format.h>

#include "engine/log/Log.h"

namespace engine {

void LocalAnalyticsService::Configure(std::chrono::seconds buffering, std::chrono::seconds forcing) {
  Log::Info("Analytics (local): configured, buffering {} s, forcing {} s", buffering.count(),
            forcing.count());
}

void LocalAnalyticsService::Initialize(std::string_view accountKey, std::string_view dataRegion) {
  // Only whether a key was given is logged, not the key itself.
  Log::Info("Analytics (local): initialised {}, data region {}",
            accountKey.empty() ? "without an account key" : "with the account key", dataRegion);
}

void LocalAnalyticsService::SetUserId(std::string_view) { Log::Info("Analytics (local): user id set"); }

void LocalAnalyticsService::TrackRegistration() { Log::Info("Analytics (local): registration"); }

void LocalAnalyticsService::TrackLogin() { Log::Info("Analytics (local): login"); }

void LocalAnalyticsService::TrackEvent(std::string_view name, const AnalyticsParameters& parameters) {
  std::string text = fmt::format("Analytics (local): event {}", name);
  // The map is sorted by key, so parameters {b=2, a=1} end the line with " a=1 b=2".
  for (const auto& [key, value] : parameters) text += fmt::format(" {}={}", key, value);
  // Passed as finished text, not as a format, so braces in a value are printed as they are.
  Log::Info(text);
}

}  // namespace engine

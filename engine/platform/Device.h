#pragma once

#include "engine/platform/DeviceFacts.h"

namespace engine {

// The device facts of this run. Main thread reads; tests may replace them.
class Device {
 public:
  static const DeviceFacts& Facts();
  static void Facts(DeviceFacts facts);
  // Forgets a replacement; the next Facts() reads the system again.
  static void ResetFacts();
  // The application's version text, set by the executable at start-up.
  static void ApplicationVersion(std::string version);

  // Reads the facts from the running system.
  static DeviceFacts ReadSystemFacts();
};

}  // namespace engine

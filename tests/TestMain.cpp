#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/log/Log.h"

int main(int argc, char** argv) {
  // Tests run headless: no window, no sound device.
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  // Log lines of the code under test stay out of the test report unless asked for.
  if (std::getenv("HOCKEY_TEST_LOG") == nullptr) engine::Log::EnableStandardError(false);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}

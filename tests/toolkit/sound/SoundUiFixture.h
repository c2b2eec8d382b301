#pragma once

#include <optional>

#include "tests/engine/ui/UiFixture.h"
#include "tests/toolkit/sound/TestSounds.h"

namespace toolkit_test {

// The engine's headless interface world with a registered sound manager on a
// recording backend (see TestSounds), so tests can count the clicks heard.
class SoundUiFixture : public engine::testing::UiFixture {
 protected:
  void SetUp() override {
    UiFixture::SetUp();
    sounds_.emplace();
  }
  void TearDown() override {
    sounds_.reset();
    UiFixture::TearDown();
  }

  std::optional<TestSounds> sounds_;
};

}  // namespace toolkit_test

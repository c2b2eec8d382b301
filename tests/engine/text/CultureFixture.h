#pragma once

#include <gtest/gtest.h>

#include "engine/text/CultureInfo.h"
#include "engine/types/DateTime.h"

namespace engine::text_test {

// Pins the current culture to en-US and the local zone to UTC+3 for a test,
// and restores the device defaults afterwards.
class CultureFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    CultureInfo::Current(CultureInfo::EnUs());
    DateTime::SetFixedZone(TimeSpan(3, 0, 0));
  }
  void TearDown() override {
    CultureInfo::ResetCurrentToDevice();
    DateTime::SetZone(nullptr);
  }
};

}  // namespace engine::text_test

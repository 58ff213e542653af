#pragma once
#include <gtest/gtest.h>

#include "platform/core/App.h"
#include "platform/core/Singleton.h"

namespace testsupport {

// Every test starts from a clean process state on a manual clock; step time with advance().
class AppFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::resetSingletonsForTests();
    clock = &platform::App::instance().useManualClock();
  }
  void TearDown() override { platform::resetSingletonsForTests(); }
  platform::App& app() { return platform::App::instance(); }
  void advance(int64_t ms, int64_t frameMs = 16) { app().advance(ms, frameMs); }

  platform::ManualClock* clock = nullptr;
};

}  // namespace testsupport

#pragma once
// A headless stage on the null renderer, driven by the manual clock, with a touch script.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "TouchScript.h"
#include "platform/controls/Control.h"
#include "platform/core/Log.h"
#include "platform/display/DisplayRuntime.h"
#include "platform/display/Quad.h"
#include "platform/render/NullRenderer.h"
#include "support/AppFixture.h"

namespace controls_test {

class ControlsFixture : public testsupport::AppFixture {
 protected:
  void SetUp() override {
    AppFixture::SetUp();
    runtime = std::make_unique<platform::DisplayRuntime>(std::make_shared<platform::NullRenderer>());
    runtime->attach(app());
    stage = runtime->stage();
    touch = std::make_unique<TouchScript>(*runtime, [this](int64_t ms) { advance(ms); });
    sink = platform::log::addSink([this](platform::log::Level level, const std::string& line) {
      if (level >= platform::log::Level::Warn) warnings.push_back(line);
    });
  }
  void TearDown() override {
    platform::log::removeSink(sink);
    touch.reset();
    runtime.reset();
    AppFixture::TearDown();
  }
  // One display frame: touches, tweens, validation.
  void frame() { advance(16); }

  std::unique_ptr<platform::DisplayRuntime> runtime;
  std::shared_ptr<platform::Stage> stage;
  std::unique_ptr<TouchScript> touch;
  std::vector<std::string> warnings;
  int sink = 0;
};

// Counts the events of one type raised on a dispatcher.
struct EventCounter {
  int count = 0;
  std::vector<std::any> data;
  platform::Listener listener() {
    return platform::Listener([this](platform::Event& e) {
      ++count;
      data.push_back(e.data());
    });
  }
};

inline std::shared_ptr<platform::Quad> box(double w, double h, uint32_t color = 0xFFFFFF) {
  return std::make_shared<platform::Quad>(w, h, color);
}

}  // namespace controls_test

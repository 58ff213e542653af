#pragma once
#include <memory>

#include "FriendFixture.h"
#include "platform/display/DisplayRuntime.h"
#include "platform/display/Stage.h"
#include "platform/display/TouchEvent.h"
#include "platform/render/NullRenderer.h"
#include "shell/root/GameNavigator.h"
#include "shell/startup/Global.h"

namespace friendtest {

// The friend world on a headless stage with the screen navigator, and touches sent to a chosen object.
class FriendScreenFixture : public FriendFixture {
 protected:
  void SetUp() override {
    FriendFixture::SetUp();
    runtime = std::make_unique<platform::DisplayRuntime>(std::make_shared<platform::NullRenderer>());
    runtime->attach(app());
    nav = std::make_shared<game::GameNavigator>();
    game::Global::navigator = nav;
    runtime->stage()->addChild(nav);
  }
  void TearDown() override {
    game::Global::navigator.reset();
    FriendFixture::TearDown();
    runtime.reset();
  }
  platform::Stage& stageRoot() { return *runtime->stage(); }
  // One touch at a stage point on an object (the pack-less tree has no skins for a hit test to find).
  void touch(platform::TouchPhase phase, double x, double y, const platform::DisplayObjectPtr& on, int id = 1) {
    auto t = std::make_shared<platform::Touch>();
    t->id = id;
    t->phase = phase;
    t->globalX = x;
    t->globalY = y;
    t->target = on;
    platform::TouchEvent e({t});
    on->dispatchEvent(e);
    advance(16);
  }
  void tap(const platform::DisplayObjectPtr& on, double x, double y) {
    touch(platform::TouchPhase::Began, x, y, on);
    touch(platform::TouchPhase::Ended, x, y, on);
  }
  // A tap at the middle of an object.
  void tap(const platform::DisplayObjectPtr& on) {
    const auto b = on->getBounds(nullptr);
    tap(on, b.x + b.width / 2, b.y + b.height / 2);
  }
  std::unique_ptr<platform::DisplayRuntime> runtime;
  std::shared_ptr<game::GameNavigator> nav;
};

}  // namespace friendtest

#pragma once
#include <memory>
#include <string>

#include "ShellFixture.h"
#include "platform/controls/ScreenNavigator.h"
#include "platform/display/DisplayRuntime.h"
#include "platform/io/NetworkInfo.h"
#include "platform/media/Audio.h"
#include "platform/render/NullRenderer.h"
#include "shell/root/Game.h"
#include "shell/root/GameLayerMgr.h"
#include "shell/startup/Global.h"
#include "shell/startup/StageManager.h"

namespace shelltest {

// The root of the game on a null display, online, with whatever files a test puts in the application folder.
// With no files the first batch is empty and the root is up as soon as it is on the stage.
class GameFixture : public ShellFixture {
 protected:
  void SetUp() override {
    ShellFixture::SetUp();
    platform::media::AudioEngine::setForceSilent(true);
    platform::NetworkInfo::instance().setOverride(std::vector<platform::NetworkInfo::Interface>{{"lo", true, true}});
    platform::NetworkInfo::instance().check();
    runtime = std::make_unique<platform::DisplayRuntime>(std::make_shared<platform::NullRenderer>());
    runtime->attach(app());
    game::StageManager::gpuStage = runtime->stage();
  }
  void TearDown() override {
    stopGame();
    ShellFixture::TearDown();
    platform::media::AudioEngine::setForceSilent(false);
  }
  void startGame() {
    root = std::make_shared<game::Game>();
    runtime->stage()->addChild(root);
    for (int i = 0; i < 500 && !root->started(); ++i) advance(2, 2);
    ASSERT_TRUE(root->started());
  }
  void stopGame() {
    game::GameLayerMgr::clear();
    if (root) root->removeFromParent();
    game::Global::currentGame.reset();
    game::Global::navigator.reset();
    root.reset();
    game::StageManager::gpuStage.reset();
    runtime.reset();
  }
  game::frontViews& overlay() { return *root->frontView(); }
  game::GameNavigator& nav() { return *root->navigator(); }
  std::string active() { return nav().platform::ScreenNavigator::activeScreenID(); }
  // A tap in stage coordinates (the null display is 960 x 640 at scale 1).
  void tap(double x, double y) {
    runtime->pointer(0, platform::TouchPhase::Began, x, y);
    advance(16);
    runtime->pointer(0, platform::TouchPhase::Ended, x, y);
    advance(16);
  }

  std::unique_ptr<platform::DisplayRuntime> runtime;
  std::shared_ptr<game::Game> root;
};

}  // namespace shelltest

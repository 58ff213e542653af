#include "shell/root/Game.h"

#include "platform/core/Log.h"
#include "platform/display/Stage.h"
#include "shell/audio/SoundManager.h"
#include "shell/config/GameConfig.h"
#include "shell/resources/Assets.h"
#include "shell/resources/GameLoadinMan.h"
#include "shell/resources/ResAssetManager.h"
#include "shell/root/GameLayerMgr.h"
#include "shell/startup/Global.h"
#include "shell/startup/StageManager.h"
#include "shell/startup/quor_mobile.h"

namespace game {

namespace {
const char* const kAddedKey = "game.added";
}

Game::Game() {
  addEventListener(platform::DisplayEvents::ADDED_TO_STAGE,
                   platform::Listener::keyed(this, kAddedKey, [this](platform::Event&) { onAddedToStage(); }));
}

Game::~Game() { *alive_ = false; }

void Game::onAddedToStage() {
  if (begun_) return;
  begun_ = true;
  removeEventListener(platform::DisplayEvents::ADDED_TO_STAGE, platform::CallbackId::keyed(this, kAddedKey));
  platform::Stage* stage = this->stage();
  if (!stage) return;
  StageManager::gpuStage = std::static_pointer_cast<platform::Stage>(stage->shared_from_this());
  Global::currentGame = std::static_pointer_cast<Game>(shared_from_this());

  // One queue configuration for the run: scale 1, no mipmaps, detailed log only on a debugger runtime.
  ResAssetManager settings(1, false, true);
  ResAssetManager::verbose = GameConfig::DEBUGGER;

  std::weak_ptr<bool> alive = alive_;
  Assets::enqueue({},
                  [this, alive](const std::any&) {
                    if (auto a = alive.lock(); a && *a) onFirstBatch();
                  },
                  {}, false,
                  {Assets::getAllResByDir({"textures/1x/game/loading"}), Assets::getResFile("ScreensPos.xml"),
                   Assets::getResFile("xml/ResourceConfig.xml"), Assets::getResFile("xml/Animotion.xml")});
}

void Game::onFirstBatch() {
  if (Global::main) Global::main->removeLogoView();
  GameLoadinMan::getIns().setupXml(Assets::getXml("ResourceConfig"));
  GameLayerMgr::initLayer();
  frontView_ = std::make_shared<frontViews>();
  if (StageManager::gpuStage) StageManager::gpuStage->addChild(frontView_);
  SoundManager::getInstance()._bgSoundVolume = 0.7;
  started_ = true;
}

}  // namespace game

/*
 * Brings the program from an empty stage to its first screen in two steps joined by the asset
 * queue. Landing on the stage publishes the stage and this object in globals and queues the first
 * files. Once they are loaded, the callback builds theme, navigator, layers and overlay, then
 * picks the login or the loading screen. Later entries into a server arrive as dispatcher events
 * and take the same path to the loading screen.
 */
#include "shell/root/Game.h"

#include <filesystem>

#include "platform/core/Log.h"
#include "platform/core/Singleton.h"
#include "platform/display/Stage.h"
#include "shell/ShellHooks.h"
#include "shell/audio/SoundManager.h"
#include "shell/config/GameConfig.h"
#include "shell/events/GameDispatcher.h"
#include "shell/resources/Assets.h"
#include "shell/resources/GameLoadinMan.h"
#include "shell/resources/ResAssetManager.h"
#include "shell/root/GameLayerMgr.h"
#include "shell/screens/ScreenManager.h"
#include "shell/startup/Global.h"
#include "shell/startup/StageManager.h"
#include "shell/startup/quor_mobile.h"

namespace game {

namespace {
const char* const kAddedKey = "game.added";
const char* const TO_LOGIN = "to_login";
const char* const kStartDir = "textures/1x/game/loading";
// Role creation's sheet, dropped on entering the game: the login and loading screens do without it.
const char* const kLoadingSheet = "loading_spritesheet";

// The stem drops the folder and the last extension, so loading_spritesheet.png and
// loading_spritesheet.xml both match and a picture travels with its description.
bool isLoadingSheet(const AssetFile& f) { return std::filesystem::path(f.relative).stem() == kLoadingSheet; }

// The start folder's files, without the loading screen's sheet or with only it.
std::vector<AssetItem> startFiles(bool loadingSheet) {
  std::vector<AssetItem> out;
  // False and true split the folder without overlap: a file left out of the first batch is exactly
  // one that gotoLoadingScreen queues.
  for (auto& f : Assets::getAllResByDir({kStartDir}))
    if (isLoadingSheet(f) == loadingSheet) out.emplace_back(std::move(f));
  return out;
}
}  // namespace

Game::Game() {
  addEventListener(platform::DisplayEvents::ADDED_TO_STAGE,
                   platform::Listener::keyed(this, kAddedKey, [this](platform::Event&) { onAddedToStage(); }));
}

Game::~Game() {
  *alive_ = false;
  // The exists() check keeps a late teardown from reaching for a dispatcher that is already gone.
  if (toLoginHeard_ && platform::Singleton<GameDispatcher>::exists())
    GameDispatcher::getInstance().removeEventListener(TO_LOGIN, platform::Listener::bind(this, &Game::onToLogin));
  // Cleared only while it still points at this object's navigator, so one set by another owner
  // survives.
  if (navigator_ && Global::navigator == navigator_) Global::navigator.reset();
}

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

  // The queue can finish after this object is destroyed. Its callback therefore carries a weak
  // token beside the raw this, and touches this only if the token still locks and reads true.
  std::weak_ptr<bool> alive = alive_;
  Assets::enqueue({},
                  [this, alive](const std::any&) {
                    if (auto a = alive.lock(); a && *a) onFirstBatch();
                  },
                  {}, false,
                  {startFiles(false), Assets::getResFile("ScreensPos.xml"),
                   Assets::getResFile("xml/ResourceConfig.xml"), Assets::getResFile("xml/Animotion.xml")});
}

void Game::onFirstBatch() {
  if (Global::main) Global::main->removeLogoView();
  GameLoadinMan::getIns().setupXml(Assets::getXml("ResourceConfig"));
  // Comes after gpuStage is set, because the theme watches that stage, and before the navigator is
  // added, so that controls arriving with the screens find their styles registered.
  theme_ = std::make_unique<Theme>();
  navigator_ = std::make_shared<GameNavigator>();
  addChild(navigator_);
  Global::navigator = navigator_;
  GameLayerMgr::initLayer();
  // Added to the stage after the five layers, so it draws above them; chooseFirstScreen uses it
  // without a check and must run later.
  frontView_ = std::make_shared<frontViews>();
  if (StageManager::gpuStage) StageManager::gpuStage->addChild(frontView_);
  chooseFirstScreen();
  SoundManager::getInstance()._bgSoundVolume = 0.7;
  started_ = true;
}

void Game::chooseFirstScreen() {
  auto& hooks = ShellHooks::instance();
  frontView_->showMsg("初始化登陆信息");
  if (hooks.initLoginData) hooks.initLoginData();
  // For the whole run, whichever screen comes first: every entry into a server leads to the loading screen.
  if (!toLoginHeard_) {
    GameDispatcher::getInstance().addEventListener(TO_LOGIN, platform::Listener::bind(this, &Game::onToLogin));
    toLoginHeard_ = true;
  }
  // An unset hook counts as no saved login. A saved login with isChangeVersion set still goes to
  // the login screen.
  const bool saved = hooks.hasSavedLogin && hooks.hasSavedLogin();
  if (saved && !GameConfig::isChangeVersion) {
    frontView_->showMsg("准备进入LoadingScreen ......");
    gotoLoadingScreen();
    return;
  }
  frontView_->showMsg("准备进入登录界面 ......");
  ScreenManager::getInstance().gotoScene(ScreenManager::LOGIN_SCREEN);
}

void Game::onToLogin(platform::Event&) {
  if (frontView_) frontView_->showMsg("准备进入LoadingScreen ......");
  gotoLoadingScreen();
}

void Game::gotoLoadingScreen() {
  ScreenManager::getInstance().gotoScene(ScreenManager::LOADING_SCREEN);
  // Role creation, which follows the loading screen, draws from the loading sheet: it loads meanwhile.
  if (loadingSheetPending_ || Assets::getTextureAtlas(kLoadingSheet)) return;
  auto files = startFiles(true);
  if (files.empty()) return;
  // Raised before queuing and lowered on completion, so repeated entries meanwhile do not queue
  // the sheet twice, while an entry after the sheet was dropped loads it again.
  loadingSheetPending_ = true;
  std::weak_ptr<bool> alive = alive_;
  Assets::enqueue(
      {},
      [this, alive](const std::any&) {
        if (auto a = alive.lock(); a && *a) loadingSheetPending_ = false;
      },
      {}, false, std::move(files));
}

}  // namespace game

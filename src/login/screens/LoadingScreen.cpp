/*
 * Runs the loading sequence as a chain of callbacks: patcher completion starts the asset queue,
 * and the queue reaching exactly 1 starts the connect step. Progress from both stages drives the
 * same bar, head and caption. The patcher and the asset queue can both call back late, so the
 * patcher's listeners are taken off explicitly and the queue's callback goes through the alive_
 * flag. The connect callback holds no reference to the screen, since it may run after the screen
 * is gone.
 */
#include "login/screens/LoadingScreen.h"

#include <fmt/format.h>

#include "login/LoginHooks.h"
#include "login/patch/VerConfig.h"
#include "platform/core/Log.h"
#include "platform/core/Singleton.h"
#include "session/SessionHooks.h"
#include "session/net/MsgKey.h"
#include "session/state/StateConnectServer.h"
#include "session/state/StateManager.h"
#include "shell/config/GameConfig.h"
#include "shell/config/LoadConfig.h"
#include "shell/events/EventName.h"
#include "shell/events/GameDispatcher.h"
#include "shell/resources/Assets.h"
#include "tables/csv/CsvManager.h"
#include "uikit/controls/BackgroundImage.h"
#include "uikit/controls/ComponentsFactory.h"

namespace game {

using platform::Listener;

namespace {
// The head rides this far into the filled part while the bar moves.
constexpr double kHeadOverlap = 7;
}  // namespace

LoadingScreen::LoadingScreen() = default;

LoadingScreen::~LoadingScreen() {
  *alive_ = false;
  // dispose() has already taken the listeners off a disposed screen; this covers one destroyed
  // without it.
  if (!isDisposed()) unlistenPatcher();
}

std::string LoadingScreen::progressText(const std::string& kind, double loadedKb, double totalKb) {
  return fmt::format("正在更新{}({:.1f}KB/{:.1f}KB)", kind, loadedKb, totalKb);
}

void LoadingScreen::initialize() {
  build();
  LoginHooks::showDebug("进入加载界面");
  if (GameConfig::isBanShu) {
    loadGameData();
    return;
  }
  // Set before the listeners go on, because unlistenPatcher() does nothing while it is false. The
  // listeners in turn precede checkResDirFile(), so a run that completes inside that call is still
  // heard.
  patching_ = true;
  auto& patcher = VerConfig::Instance();
  patcher.addEventListener(VerConfig::UPDATE_PROGRESS, Listener::bind(this, &LoadingScreen::onProgress));
  patcher.addEventListener(VerConfig::FILE_UPDATE_COMP, Listener::bind(this, &LoadingScreen::onPatched));
  patcher.checkResDirFile();
}

// The parts are added from back to front: the caps come after the bar and its head so that they
// cover the ends. moveHead() runs last because it needs both the bar and the head in place.
void LoadingScreen::build() {
  bg_ = std::make_shared<BackgroundImage>(Assets::getTexture("loadingbg"));
  if (bg_->texture()) {
    bg_->setWidth(GameConfig::GAME_WIDTH);
    bg_->setHeight(GameConfig::GAME_HEIGHT);
  }
  addChild(bg_);
  barBg_ = ComponentsFactory::skinImage("progressbg");
  Assets::positionDisplay(barBg_.get(), LAYOUT, "progressbg");
  addChild(barBg_);
  // Placed while full, so that the layout's width is the bar's full width; it starts empty.
  bar_ = std::make_shared<Gauge>(Assets::getTexture("progress"));
  Assets::positionDisplay(bar_.get(), LAYOUT, "progress");
  bar_->setRatio(0);
  addChild(bar_);
  head_ = ComponentsFactory::skinImage("progresshead");
  Assets::positionDisplay(head_.get(), LAYOUT, "progresshead");
  addChild(head_);
  capLeft_ = ComponentsFactory::skinImage("progressbgleft");
  Assets::positionDisplay(capLeft_.get(), LAYOUT, "progressbgleft");
  addChild(capLeft_);
  capRight_ = ComponentsFactory::skinImage("progressbgright");
  Assets::positionDisplay(capRight_.get(), LAYOUT, "progressbgright");
  addChild(capRight_);
  label_ = std::make_shared<MyLabel>(FIRST_TEXT, 600, 0x16D6FF, "center");
  label_->setPosition(160, 583);
  addChild(label_);
  loadMc_ = std::make_shared<LoadMC>(UPDATING_CAPTION);
  loadMc_->setPosition((GameConfig::GAME_WIDTH - loadMc_->theWidth) / 2,
                       (GameConfig::GAME_HEIGHT - loadMc_->theHeight) / 2);
  addChild(loadMc_);
  moveHead();
}

void LoadingScreen::moveHead(bool atEnd) {
  if (!bar_ || !head_) return;
  // Puts the head's right edge on the bar's right edge. With the bar at x 100 and 300 wide and a
  // head 40 wide, the head stands at 360 when finished and at 367 while moving.
  double x = bar_->x() + bar_->width() - head_->width();
  head_->setX(atEnd ? x : x + kHeadOverlap);
}

void LoadingScreen::onProgress(platform::Event&) {
  if (isDisposed()) return;
  auto& patcher = VerConfig::Instance();
  loadMc_->setInfo(UPDATING_CAPTION);
  label_->setText(progressText(VerConfig::getUpdataFileNameTitle(patcher.currentUpdataFileName), patcher.loadedByte,
                               patcher.totalByte));
  // The total may still be 0, which would divide by zero, so the bar stays empty then. 512 of 2048
  // KB gives 0.25.
  bar_->setRatio(patcher.totalByte > 0 ? patcher.loadedByte / patcher.totalByte : 0);
  moveHead();
}

void LoadingScreen::onPatched(platform::Event&) {
  if (isDisposed()) return;
  // The listeners go off before loading starts, so a later patcher run cannot start a second load
  // on this screen.
  unlistenPatcher();
  loadGameData();
}

void LoadingScreen::unlistenPatcher() {
  if (!patching_) return;
  patching_ = false;
  // Asking first keeps teardown from creating a new patcher just to remove listeners from it. The
  // removal works with freshly bound listeners, so object and method must match those given in
  // initialize().
  if (!platform::Singleton<VerConfig>::exists()) return;
  auto& patcher = VerConfig::Instance();
  patcher.removeEventListener(VerConfig::UPDATE_PROGRESS, Listener::bind(this, &LoadingScreen::onProgress));
  patcher.removeEventListener(VerConfig::FILE_UPDATE_COMP, Listener::bind(this, &LoadingScreen::onPatched));
}

void LoadingScreen::loadGameData() {
  label_->setText(LOADING_TEXT);
  loadMc_->setInfo(LOADING_CAPTION);
  // The weak pointer covers a destroyed screen, and the flag behind it covers one that is disposed
  // but still held by somebody.
  std::weak_ptr<bool> alive = alive_;
  // Files registered before are passed over, so a second showing in a run finishes at once.
  Assets::enqueue(
      [this, alive](double ratio) {
        if (auto a = alive.lock(); a && *a) onLoadProgress(ratio);
      },
      {}, {}, false, {Assets::getAllResByDir({"csv", "xml", "textures/1x/ui"})});
}

void LoadingScreen::onLoadProgress(double ratio) {
  // loaded_ lets the final step through once, even if the queue reports 1 again.
  if (isDisposed() || loaded_) return;
  bar_->setRatio(ratio);
  moveHead();
  // An exact comparison: 0.999 still counts as loading, and the connect step waits for a ratio of
  // 1.
  if (ratio != 1) return;
  loaded_ = true;
  moveHead(true);
  loadMc_->setInfo(CONNECTING_CAPTION);
  if (!GameConfig::isActived) {
    LoginHooks::showAlert(NO_NETWORK, false);
    return;
  }
  connect();
}

// The tables are filled before the connect state is entered. A missing archive is logged and does
// not stop the connection.
void LoadingScreen::connect() {
  connecting_ = true;
  if (auto bytes = Assets::getByteArray(TABLE_ARCHIVE)) {
    CsvManager::Instance().configData(*bytes);
  } else {
    platform::log::error("loading: the table archive \"res/csv/csv_config.zip\" was not loaded; the tables stay empty");
  }
  GameConfig::setConfigData("");
  // The box may outlive this screen in the login state; it is only ever captioned there.
  std::weak_ptr<LoadMC> box = loadMc_;
  StateConnectServer::ConnectCallback callback = [box] {
    // Set before the event goes out, so its listeners already find the flag true. If the box has
    // gone by then, the parameter is sent without it.
    LoadConfig::loadResourceOk = true;
    ResourceLoadedParam param;
    if (auto b = box.lock()) param.lable = b;
    GameDispatcher::getInstance().dispatch(EventName::RESOURCE_LOADED_FINISHED, param);
  };
  StateManager::Instance().GotoState(MsgKey::State_ConnectServer, {callback});
}

void LoadingScreen::dispose() {
  if (isDisposed()) return;
  // Holds the screen for the rest of this method, since leaving the parent could drop the last
  // outside reference.
  auto keep = handle();
  *alive_ = false;
  unlistenPatcher();
  if (loadMc_) loadMc_->dispose();
  platform::Screen::dispose();
  removeChildren(0, -1, true);
  bg_.reset();
  barBg_.reset();
  bar_.reset();
  head_.reset();
  capLeft_.reset();
  capRight_.reset();
  label_.reset();
  loadMc_.reset();
}

}  // namespace game

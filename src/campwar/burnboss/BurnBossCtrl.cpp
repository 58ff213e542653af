/*
 * Opens the boss screen and passes the player's attacks and purchases on to the battle and
 * protocol code. The HP check before an attack reads the model. After the screen is disposed, a
 * listener on the navigator waits for the running transition to end, to see whether the player
 * went back to the main screen.
 */
#include "campwar/burnboss/BurnBossCtrl.h"

#include "battle/BattleSceneCtrl.h"
#include "battle/BattleSceneModel.h"
#include "campwar/burnboss/BurnBossModel.h"
#include "campwar/burnboss/ProtocalBurnBossInfo.h"
#include "platform/controls/ScreenNavigator.h"
#include "platform/core/Singleton.h"
#include "shell/screens/ScreenManager.h"
#include "tables/text/KeyWord.h"
#include "uikit/notify/MessageCtrl.h"

namespace game {

using platform::Listener;
using platform::ScreenNavigator;

namespace {
constexpr int32_t kEnter = 1;
// The model's _curHP starts at 1, so attacks are also refused until the first HP message arrives.
constexpr int32_t kLowestAttackableHp = 2;
}  // namespace

BurnBossCtrl& BurnBossCtrl::getInstance() { return platform::Singleton<BurnBossCtrl>::getInstance(); }

BurnBossCtrl::BurnBossCtrl() { m_moduleName = ScreenManager::BURNBOSS_SCREEN; }

BurnBossCtrl::~BurnBossCtrl() { listenNavigator(false); }

void BurnBossCtrl::openView(std::any data) {
  ProtocalBurnBossInfo::getInstance().intoBurnBoss(kEnter);
  AModuleCtrl::openView(std::move(data));
}

void BurnBossCtrl::killBurnBoss(int32_t weapon) {
  if (BurnBossModel::getInstance()._curHP < kLowestAttackableHp) {
    MessageCtrl::getInstance().showMessage(lan(135));
    return;
  }
  BattleSceneCtrl::getInstance().requestReport(weapon, BattleSceneModel::REPORT_TYPE_BURNBOSS);
}

void BurnBossCtrl::buyShopItem(int32_t key) { ProtocalBurnBossInfo::getInstance().buyBurnBossShop(key); }

void BurnBossCtrl::buyCD(int32_t type) { ProtocalBurnBossInfo::getInstance().buyCD(type); }

void BurnBossCtrl::dispose() {
  AModuleCtrl::dispose();
  // The screen is disposed before the next one is shown: where the player went is known at the transition's end.
  listenNavigator(true);
}

// Takes the listener off before adding it, so repeated dispose() calls leave a single
// registration. Without a navigator it does nothing.
void BurnBossCtrl::listenNavigator(bool on) {
  auto* nav = navigator();
  if (!nav) return;
  nav->removeEventListener(ScreenNavigator::TRANSITION_COMPLETE, Listener::bind(this, &BurnBossCtrl::onNavigated));
  if (on) nav->addEventListener(ScreenNavigator::TRANSITION_COMPLETE, Listener::bind(this, &BurnBossCtrl::onNavigated));
}

// Fires once: the listener goes at the first finished transition, whichever screen that led to.
void BurnBossCtrl::onNavigated(platform::Event&) {
  listenNavigator(false);
  if (ScreenManager::getInstance().isScreen(ScreenManager::MAINUI_SCREEN))
    ProtocalBurnBossInfo::getInstance().intoBurnBoss(kEnter);
}

BurnBossShopCtrl& BurnBossShopCtrl::getInstance() { return platform::Singleton<BurnBossShopCtrl>::getInstance(); }

BurnBossShopCtrl::BurnBossShopCtrl() { m_moduleName = ScreenManager::BURNBOSS_SHOP_SCREEN; }

}  // namespace game

/*
 * Connects the cross-server boss to the program's registries in one call. Incoming messages reach
 * ProtocalBurnBossInfo through SMsgNo, a pushed state goes straight to the model, and entering or
 * killing leaves through the handler's senders. The hooks are plain lambdas, so a caller can reach
 * these classes without including them.
 */
#include "campwar/burnboss/BurnBossWiring.h"

#include <any>
#include <memory>

#include "battle/BattleHooks.h"
#include "campwar/burnboss/BurnBossCtrl.h"
#include "campwar/burnboss/BurnBossModel.h"
#include "campwar/burnboss/BurnBossShopView.h"
#include "campwar/burnboss/BurnBossView.h"
#include "campwar/burnboss/ProtocalBurnBossInfo.h"
#include "session/SessionHooks.h"
#include "session/models/ModenManager.h"
#include "session/net/SMsgNo.h"
#include "shell/screens/CtrlRegistry.h"
#include "shell/screens/ScreenManager.h"

namespace game {

void BurnBossWiring::install() {
  SMsgNo::install("ProtocalBurnBossInfo", ProtocalBurnBossInfo::getInstance());
  // The model is provided as a factory, and the state hook below looks the model up only when it
  // runs.
  ModenManager::getInstance().provide<BurnBossModel>([] { return std::make_unique<BurnBossModel>(); });
  auto& session = SessionHooks::instance();
  session.burnBossSetState = [](int32_t state) { BurnBossModel::getInstance().setState(state); };
  session.intoBurnBoss = [](int32_t value) { ProtocalBurnBossInfo::getInstance().intoBurnBoss(value); };
  BattleHooks::instance().killBurnBoss = [](int32_t weapon) {
    ProtocalBurnBossInfo::getInstance().killBurnBoss(weapon);
  };

  CtrlRegistry::add(BurnBossCtrl::NAME, [](const std::any& data) { BurnBossCtrl::getInstance().openView(data); });
  CtrlRegistry::add(BurnBossShopCtrl::NAME,
                    [](const std::any& data) { BurnBossShopCtrl::getInstance().openView(data); });
  // Each call of the factory makes a new view, so whatever must outlive the screen belongs in the
  // model.
  ScreenManager::registerScreen(ScreenManager::BURNBOSS_SCREEN, [] { return std::make_shared<BurnBossView>(); });
  ScreenManager::registerScreen(ScreenManager::BURNBOSS_SHOP_SCREEN,
                                [] { return std::make_shared<BurnBossShopView>(); });
}

}  // namespace game

/*
 * Gives the capsule screen its controller: constructing it names the screen and sends the opening
 * request, and later draws are forwarded to ProtocalLuckyEggInfo, with replies going to
 * TurnEggModel.
 */
#include "quests/capsule/TurnEggCtrl.h"

#include "platform/core/Singleton.h"
#include "quests/capsule/ProtocalLuckyEggInfo.h"
#include "shell/screens/ScreenManager.h"

namespace game {

TurnEggCtrl& TurnEggCtrl::getInstance() { return platform::Singleton<TurnEggCtrl>::getInstance(); }

TurnEggCtrl::TurnEggCtrl() {
  m_moduleName = ScreenManager::TURNEGG_SCREEN;
  ProtocalLuckyEggInfo::getInstance().sendOpenEgg();
}

void TurnEggCtrl::useLuckyEgg(int32_t machine, int32_t option) {
  ProtocalLuckyEggInfo::getInstance().useLuckyEgg(machine, option);
}

}  // namespace game

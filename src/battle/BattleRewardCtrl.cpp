#include "battle/BattleRewardCtrl.h"

#include "platform/core/Singleton.h"
#include "shell/screens/ScreenManager.h"

namespace game {

BattleRewardCtrl& BattleRewardCtrl::getInstance() { return platform::Singleton<BattleRewardCtrl>::getInstance(); }

void BattleRewardCtrl::setRewardPacker(std::shared_ptr<BattleRewardPacker> packer) {
  packer_ = std::move(packer);
  auto& screens = ScreenManager::getInstance();
  if (!screens.isScreen(SCREEN_BATTLE_REPORT)) screens.gotoScene(SCREEN_BATTLE_REPORT);
}

void BattleRewardCtrl::openRewardWnd(bool isFailed, int32_t countDown) {
  failed_ = isFailed;
  auto packer = std::make_shared<BattleRewardPacker>();
  packer->countDown = countDown;
  setRewardPacker(std::move(packer));
}

}  // namespace game

// The readers of the towers' messages over arbitrary bodies: the progress report (163), the refused sweep (165)
// and a swept floor's loot (166), each followed by the floor arithmetic the screens read. The first byte picks
// the reader.
#include <cstddef>
#include <cstdint>

#include "AtMessageBoundary.h"
#include "battle/BattleWiring.h"
#include "campaign/CampaignWiring.h"
#include "campaign/ProtocalTowerInfo.h"
#include "campaign/TowerModel.h"
#include "cards/CardsWiring.h"
#include "platform/core/Log.h"
#include "session/models/ModenManager.h"
#include "session/net/Order.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  platform::log::setLevel(platform::log::Level::Error);
  game::CardsWiring::install();
  game::BattleWiring::install();
  game::CampaignWiring::install();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  game::Order body(data + 1, size - 1);
  auto& tower = game::ProtocalTowerInfo::getInstance();
  auto& model = game::ModenManager::getInstance().initTowerModel();
  fuzz::atMessageBoundary([&] {
    switch (data[0] % 3) {
      case 0:
        tower.BackBattleTowerInfo(body);
        break;
      case 1:
        tower.BackSweepTowerFailed(body);
        break;
      default:
        tower.BackUpdateSweepTowerInfo(body);
        if (model.sweepInfoList.size() > 64) model.sweepInfoList.clear();
        break;
    }
  });
  model.towerType = data[0] & 4 ? game::TowerModel::Tower_Dif : game::TowerModel::Tower_Easy;
  model.number = model.towerType ? game::TowerModel::NUMBER_1 : game::TowerModel::NUMBER;
  model.getnextLevel();
  model.getcurrenOpenBarrier();
  model.getPerfectList(data[0] % 60);
  model.isReset();
  return 0;
}

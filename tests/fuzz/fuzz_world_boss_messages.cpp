// The readers of the world boss's listed messages over arbitrary bodies: the inspire lists (589), the damage
// ranking (592), the result board (595), the enemy heads (598) and the kill notices (599). The first byte picks
// the reader.
#include <cstddef>
#include <cstdint>

#include "AtMessageBoundary.h"
#include "battle/BattleWiring.h"
#include "campwar/CampWarWiring.h"
#include "campwar/worldboss/ProtocalWorldBossInfo.h"
#include "campwar/worldboss/WorldBossModel.h"
#include "cards/CardsWiring.h"
#include "platform/core/Log.h"
#include "session/net/Order.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  platform::log::setLevel(platform::log::Level::Error);
  game::CardsWiring::install();
  game::BattleWiring::install();
  game::CampWarWiring::install();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  game::Order body(data + 1, size - 1);
  auto& p = game::ProtocalWorldBossInfo::getInstance();
  auto& model = game::WorldBossModel::getInstance();
  fuzz::atMessageBoundary([&] {
    switch (data[0] % 5) {
      case 0:
        p.BackUpdateInspireListInfo(body);
        break;
      case 1:
        p.BackUpdateDamageOrderInfo(body);
        break;
      case 2:
        p.BackRewordListInfo(body);
        break;
      case 3:
        p.BackPkListInfo(body);
        // Single rows append; keep the list bounded across runs.
        if (model.playerList() && model.playerList()->size() > 64) model.mergePlayerList({});
        break;
      default:
        p.BackPkNoticeInfo(body);
        break;
    }
  });
  return 0;
}

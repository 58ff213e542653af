#include "cards/CardsHooks.h"

#include "cards/CardPartModen.h"
#include "platform/core/Log.h"
#include "platform/core/Singleton.h"
#include "session/models/ModenManager.h"

namespace game {

namespace log = platform::log;

CardsHooks& CardsHooks::instance() { return platform::Singleton<CardsHooks>::getInstance(); }

CardsHooks::CardsHooks() {
  showEvolutionSucceed = [] { log::info("evolution succeeded (no strengthening screen)"); };
  playEvolveEff = [](bool succ) { log::info("evolution effect {} (no strengthening screen)", succ); };
  playChangeEff = [](bool succ) { log::info("change effect {} (no strengthening screen)", succ); };
  breakThroughCardRushSuccess = [](bool succ) { log::info("breakthrough {} (no strengthening screen)", succ); };
  skillBeginUpAnimation = [] { log::info("skill feeding accepted (no skill screen)"); };
  checkCardHasEquip = [](double guid) {
    auto card = ModenManager::getInstance().initCardPartModel().getCardByGuid(guid);
    return card && CardPartModen::wearsEquipment(*card);
  };
  helpFriend = [] { return std::optional<HelpFriend>(); };
}

}  // namespace game

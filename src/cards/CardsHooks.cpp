#include "cards/CardsHooks.h"

#include "cards/CardPartModen.h"
#include "platform/core/Log.h"
#include "platform/core/Singleton.h"
#include "session/models/ModenManager.h"
#include "session/records/Card.h"
#include "shell/screens/CtrlRegistry.h"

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

  // Card list and card detail.
  strengthSetSelectCard = [](const std::shared_ptr<Card>& card) {
    log::info("strengthening card {} (no strengthening screen)", card ? card->Card_Guid : -1.0);
  };
  strengthSelectTabIndex = [](int32_t tab) { log::info("strengthening tab {} (no strengthening screen)", tab); };
  strengthPreScreen = [](const std::string& id) { CtrlRegistry::preScreen("CardStrengthCtrl", id); };
  strengthOpenView = [] { CtrlRegistry::open("CardStrengthCtrl"); };
  skillCardListData = [] { return ModenManager::getInstance().initCardPartModel().getSkillSystemNeedCardList(); };
  skillOpenView = [] { CtrlRegistry::open("SkillSystemCtrl"); };
  userEquipByCard = [](double) { return std::vector<std::shared_ptr<EquipmentInfo>>(); };
}

}  // namespace game

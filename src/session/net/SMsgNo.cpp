#include "session/net/SMsgNo.h"

#include <map>
#include <string>

#include "platform/core/Log.h"
#include "platform/core/Singleton.h"
#include "session/protocal/ProtocalAdultInfoBox.h"
#include "session/protocal/ProtocalBuffInfo.h"
#include "session/protocal/ProtocalCommonInfo.h"
#include "session/protocal/ProtocalCreateRoleInfo.h"
#include "session/protocal/ProtocalEntityInfo.h"
#include "session/protocal/ProtocalLoginState.h"
#include "session/protocal/ProtocalMessageInfo.h"
#include "session/protocal/ProtocalRandInfo.h"
#include "session/protocal/pending/PendingProtocal.h"

namespace game {

namespace {

// The feature classes put into slots at wiring, by the slot's name.
struct Installed {
  std::map<std::string, IProtocal*, std::less<>> slots;
};

// The battle messages' ids until battle playback installs its handler class.
struct PendingBattle : PendingProtocal {
  PendingBattle() : PendingProtocal("ProtocalBattleReport", {145, 146, 149, 151, 152, 153, 158, 169, 307}) {}
};

// The towers' ids until campaign and towers installs its handler class.
struct PendingTower : PendingProtocal {
  PendingTower() : PendingProtocal("ProtocalTowerInfo", {163, 165, 166}) {}
};

// The goddesses' ids until the goddess system installs its handler class.
struct PendingGoddess : PendingProtocal {
  PendingGoddess()
      : PendingProtocal("ProtocalGoddessSystem", {821, 822, 823, 824, 825, 826, 827, 828, 829, 830,
                                                  831, 832, 833, 834, 835, 836, 837, 838, 839, 1001}) {}
};

// The arena's ids until arena and rankings installs its handler class.
struct PendingArena : PendingProtocal {
  PendingArena()
      : PendingProtocal("ProtocalArenaInfo",
                        {501, 502, 503, 504, 505, 506, 508, 509, 510, 511, 541, 545, 546, 547, 548, 549, 550}) {}
};

// The card collection's ids until its feature installs its handler class.
struct PendingCards : PendingProtocal {
  PendingCards()
      : PendingProtocal("ProtocalCardInfo",
                        {205, 206, 207, 208, 210, 213, 217, 218, 304, 781, 782, 785, 786, 881, 882}) {}
};

// The item ids until equipment and items installs its handler class.
struct PendingItem : PendingProtocal {
  PendingItem() : PendingProtocal("ProtocalItemInfo", {221, 222}) {}
};

// The equipment ids until equipment and items installs its handler class.
struct PendingEquipment : PendingProtocal {
  PendingEquipment()
      : PendingProtocal("ProtocalEquipmentSystem", {662, 663, 664, 665, 666, 667, 668, 670, 671, 672, 673}) {}
};

// The world boss ids until camp war and world bosses installs its handler class.
struct PendingWorldBoss : PendingProtocal {
  PendingWorldBoss()
      : PendingProtocal("ProtocalWorldBossInfo",
                        {584, 585, 586, 587, 588, 589, 590, 591, 592, 593, 594, 595, 596, 598, 599}) {}
};

// The camp war's ids until camp war and world bosses installs its handler class.
struct PendingCampBattle : PendingProtocal {
  PendingCampBattle() : PendingProtocal("ProtocalCampBattle", {563, 564, 565, 566, 567, 568, 569, 570, 571, 572}) {}
};

// The leaderboards' ids until arena and rankings installs its handler class.
struct PendingRank : PendingProtocal {
  PendingRank() : PendingProtocal("ProtocalRankInfo", {461, 462, 463, 464, 465, 466, 467, 468, 474}) {}
};

// The shops' ids until shops and recharge installs its handler class.
struct PendingShop : PendingProtocal {
  PendingShop() : PendingProtocal("ProtocalShopInfo", {244, 248, 521, 523}) {}
};

// The recharge gifts' ids until shops and recharge installs its handler class.
struct PendingGiveCard : PendingProtocal {
  PendingGiveCard() : PendingProtocal("ProtocalGiveCard", {742, 743}) {}
};
struct PendingActiviData : PendingProtocal {
  PendingActiviData() : PendingProtocal("ProtocalActiviData", {621, 622, 624, 625, 627, 631, 634, 641, 643}) {}
};

// Mail's ids until friends, mail and chat installs its handler class.
struct PendingMail : PendingProtocal {
  PendingMail() : PendingProtocal("ProtocalMailInfo", {401, 402, 403, 404, 406, 407, 408, 409}) {}
};

// The qualifying ladder's ids until arena and rankings installs its handler class.
struct PendingQualify : PendingProtocal {
  PendingQualify() : PendingProtocal("ProtocalQualifyInfo", {862, 863, 864, 866, 867, 868, 870}) {}
};

// The full war's ids until camp war and world bosses installs its handler class.
struct PendingFullWar : PendingProtocal {
  PendingFullWar() : PendingProtocal("ProtocalFullWarInfo", {309, 470, 481, 482, 483, 484, 485, 486, 487, 488, 490}) {}
};

// Chat lines and web checks until the social subsystem installs its handler class.
struct PendingChat : PendingProtocal {
  PendingChat() : PendingProtocal("ProtocalChatInfo", {284, 289}) {}
};

// Friends and help-battle friends until the social subsystem installs its handler class.
struct PendingFriend : PendingProtocal {
  PendingFriend()
      : PendingProtocal("ProtocalFriendInfo", {154, 155, 310, 381, 389, 390, 391, 392, 395, 396, 398, 399, 412}) {}
};

// Quests and seven-day tasks until quests, activities and lotteries installs its handler class.
struct PendingAchieve : PendingProtocal {
  PendingAchieve() : PendingProtocal("ProtocalAchieveInfo", {116, 262, 263, 264, 265, 267, 268, 269, 270}) {}
};

// The cross-server boss's ids until camp war and world bosses installs its handler class.
struct PendingBurnBoss : PendingProtocal {
  PendingBurnBoss() : PendingProtocal("ProtocalBurnBossInfo", {801, 802, 803, 804, 805, 806, 807, 808, 809}) {}
};

// The auction's offer list until shops and recharge installs its handler class.
struct PendingBlackMarket : PendingProtocal {
  PendingBlackMarket() : PendingProtocal("ProtocalBlackMarket", {723}) {}
};

// The egg lottery, the gold-tree prayer and the capsule machines until their subsystem installs its classes.
struct PendingGoldenEgg : PendingProtocal {
  PendingGoldenEgg() : PendingProtocal("ProtocalGoldenEggInfo", {701, 702, 703}) {}
};
struct PendingBlessTrees : PendingProtocal {
  PendingBlessTrees() : PendingProtocal("ProtocalBlessTrees", {253}) {}
};
struct PendingLuckyEgg : PendingProtocal {
  PendingLuckyEgg() : PendingProtocal("ProtocalLuckyEggInfo", {1041, 1042, 1043, 1044, 1045, 1046}) {}
};

}  // namespace

bool SMsgNo::install(std::string_view slot, IProtocal& handler) {
  if (built()) {
    platform::log::error("handler class for slot {} installed after the dispatch table was built; refused", slot);
    return false;
  }
  platform::Singleton<Installed>::getInstance().slots[std::string(slot)] = &handler;
  return true;
}

SMsgNo::SMsgNo() {
  auto installed = platform::Singleton<Installed>::getInstance().slots;
  auto slot = [this, &installed](std::string_view name, IProtocal& pending) {
    auto it = installed.find(name);
    if (it == installed.end()) return pending.init(map_);
    it->second->init(map_);
    installed.erase(it);
  };
  // The fixed order of the handler classes; a later entry under an id would replace an earlier one.
  slot("ProtocalCommonInfo", ProtocalCommonInfo::getInstance());
  slot("ProtocalLoginState", ProtocalLoginState::getInstance());
  slot("ProtocalEntityInfo", ProtocalEntityInfo::getInstance());
  slot("ProtocalRandInfo", ProtocalRandInfo::getInstance());
  slot("ProtocalBattleReport", platform::Singleton<PendingBattle>::getInstance());
  slot("ProtocalCardInfo", platform::Singleton<PendingCards>::getInstance());
  slot("ProtocalItemInfo", platform::Singleton<PendingItem>::getInstance());
  slot("ProtocalMessageInfo", ProtocalMessageInfo::getInstance());
  slot("ProtocalAchieveInfo", platform::Singleton<PendingAchieve>::getInstance());
  slot("ProtocalFriendInfo", platform::Singleton<PendingFriend>::getInstance());
  slot("ProtocalShopInfo", platform::Singleton<PendingShop>::getInstance());
  slot("ProtocalRankInfo", platform::Singleton<PendingRank>::getInstance());
  slot("ProtocalArenaInfo", platform::Singleton<PendingArena>::getInstance());
  slot("ProtocalFullWarInfo", platform::Singleton<PendingFullWar>::getInstance());
  slot("ProtocalMailInfo", platform::Singleton<PendingMail>::getInstance());
  slot("ProtocalTowerInfo", platform::Singleton<PendingTower>::getInstance());
  slot("ProtocalAdultInfoBox", ProtocalAdultInfoBox::getInstance());
  slot("ProtocalWorldBossInfo", platform::Singleton<PendingWorldBoss>::getInstance());
  slot("ProtocalCampBattle", platform::Singleton<PendingCampBattle>::getInstance());
  slot("ProtocalBuffInfo", ProtocalBuffInfo::getInstance());
  slot("ProtocalActiviData", platform::Singleton<PendingActiviData>::getInstance());
  slot("ProtocalCreateRoleInfo", ProtocalCreateRoleInfo::getInstance());
  slot("ProtocalEquipmentSystem", platform::Singleton<PendingEquipment>::getInstance());
  slot("ProtocalGoldenEggInfo", platform::Singleton<PendingGoldenEgg>::getInstance());
  slot("ProtocalBlessTrees", platform::Singleton<PendingBlessTrees>::getInstance());
  slot("ProtocalGiveCard", platform::Singleton<PendingGiveCard>::getInstance());
  slot("ProtocalGoddessSystem", platform::Singleton<PendingGoddess>::getInstance());
  slot("ProtocalBlackMarket", platform::Singleton<PendingBlackMarket>::getInstance());
  slot("ProtocalQualifyInfo", platform::Singleton<PendingQualify>::getInstance());
  slot("ProtocalChatInfo", platform::Singleton<PendingChat>::getInstance());
  slot("ProtocalBurnBossInfo", platform::Singleton<PendingBurnBoss>::getInstance());
  slot("ProtocalLuckyEggInfo", platform::Singleton<PendingLuckyEgg>::getInstance());
  for (const auto& [name, handler] : installed)
    platform::log::error("no dispatch slot named {}; its handler class is unused", name);
}

const MsgHandler* SMsgNo::getMsg(int32_t id) {
  auto& table = platform::Singleton<SMsgNo>::getInstance();
  auto it = table.map_.find(id);
  return it == table.map_.end() ? nullptr : &it->second;
}

bool SMsgNo::built() { return platform::Singleton<SMsgNo>::exists(); }

size_t SMsgNo::size() { return built() ? platform::Singleton<SMsgNo>::getInstance().map_.size() : 0; }

}  // namespace game

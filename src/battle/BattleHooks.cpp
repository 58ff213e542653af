/*
 * Gives every battle hook a working default in the constructor: notices are logged, queries answer
 * with start values, and requests go out through sendInts. Subsystems assign over their entries on
 * the shared instance, so a caller should read a hook at the moment of the call rather than keep a
 * copy.
 */
#include "battle/BattleHooks.h"

#include <initializer_list>
#include <memory>

#include "platform/core/Log.h"
#include "platform/core/Singleton.h"
#include "session/net/Connection.h"
#include "session/net/MsgKey.h"

namespace game {

namespace {
// A request of int32 fields, sent as the owning feature sends it (arming the wait indicator).
void sendInts(int32_t id, std::initializer_list<int32_t> fields) {
  Order body;
  // The order inside the braces is the order on the wire; an empty list, as fightWorldBoss passes,
  // sends the id with an empty body.
  for (int32_t f : fields) body.writeInt(f);
  Connection::getInstance().sendOrder(id, body);
}
}  // namespace

BattleHooks& BattleHooks::instance() { return platform::Singleton<BattleHooks>::getInstance(); }

BattleHooks::BattleHooks() {
  setEnterNumList = [](int32_t kind, std::vector<std::string> list) {
    platform::log::info("campaign list {} of {} entries; no campaign to keep it", kind, list.size());
  };
  cooldown = [](int64_t ms) { platform::log::info("battle cooldown {} ms; no campaign to keep it", ms); };
  selectBoxChange = [] { platform::log::info("perfect-clear box claimed; no campaign to show it"); };

  // Both lambdas share ownership of this one flag, which is how the getter sees what the setter
  // wrote. Replace them as a pair: a new setter alone would leave the old getter reading this
  // flag.
  auto autoFight = std::make_shared<bool>(false);
  curFubenIsAuto = [autoFight] { return *autoFight; };
  setCurFubenIsAuto = [autoFight](bool on) { *autoFight = on; };
  // With no row, BattleRewardCtrl::sendAutoOrder falls back to its default stamina cost.
  selectBarrier = [] { return CsvRowPtr(); };
  isWanShen = [](int32_t) { return false; };
  checkStamina = [](int32_t) { return false; };
  checkBag = [] { return false; };
  checkLead = [](int32_t) { return false; };
  checkEnterNum = [] { return false; };
  getTowerInfoDes = [] { return TowerInfoDes{}; };
  arenaTypeName = [] { return std::string(); };
  towerNextLevel = [] { return 1; };
  towerNowLevel = [] { return 1; };
  towerCurrenBarrier = [] { return 0; };
  rankHonourURLByLvCamp = [](int32_t level, int32_t camp) -> std::string {
    const std::string n = std::to_string(level + 1);
    // Level 25 gives "rankHonour_a26" in any camp. Level 26 gives "rankHonour_a27" in camp 1,
    // "rankHonour_b27" in camp 2 and an empty name in any other camp.
    if (level < 26 || camp == 1) return "rankHonour_a" + n;
    return camp == 2 ? "rankHonour_b" + n : std::string();
  };
  battleTower = [](int32_t level) { sendInts(MsgKey::MsgId_Battle_BattleTower, {level, 4}); };
  sendRaceBattle = [](int32_t index) { sendInts(MsgKey::MsgId_Race_Battle, {index}); };
  sendRaceReport = [](int32_t reportId) { sendInts(MsgKey::MsgId_Race_Report, {reportId}); };
  reqQualifyBattleReport = [](int32_t id) { sendInts(MsgKey::MsgId_Qualitying_ReqBattleReport, {id}); };
  sendWarFire = [](int32_t index) { sendInts(MsgKey::MsgId_War_Fire, {index}); };
  sendWarResport = [](int32_t id) { sendInts(MsgKey::MsgId_War_Resport, {id}); };
  fightWorldBoss = [] { sendInts(MsgKey::MsgId_WorldBoss_MeetBoss, {}); };
  killOnePlayer = [](int32_t actorId) { sendInts(MsgKey::MsgId_WorldBoss_PkPlayer, {actorId}); };
  killBurnBoss = [](int32_t type) { sendInts(MsgKey::MsgId_Burn_PkBoss, {type}); };
  getFriendCardByByActorId = [](int32_t) { return std::shared_ptr<Card>(); };
  // The friend prompt sends its request only on true, so this default lets it through.
  isLimit = [] { return true; };
  requestAddFriend = [](int32_t actorId) { sendInts(MsgKey::MsgId_Friend_RequestAddFriend, {actorId}); };
}

}  // namespace game

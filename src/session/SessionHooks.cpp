/*
 * Fills the session's hook table with defaults, so that session code can call out before the
 * surrounding subsystems are wired. Some defaults just log, others act through the overlay, the
 * connection, the skill table or the card passed in. Hooks that the constructor does not assign,
 * such as showCamp, stay empty: calling one directly throws std::bad_function_call, while fire
 * skips it. installShellHooks works in the other direction and gives the shell callbacks into the
 * session.
 */
#include "session/SessionHooks.h"

#include "platform/core/Log.h"
#include "platform/core/Singleton.h"
#include "session/net/Connection.h"
#include "session/net/MsgKey.h"
#include "session/protocal/ProtocalLoginState.h"
#include "session/records/Card.h"
#include "session/records/PlayerCtrl.h"
#include "session/state/StateManager.h"
#include "shell/ShellHooks.h"
#include "shell/root/Game.h"
#include "shell/startup/Global.h"
#include "tables/csv/CsvManager.h"

namespace game {

namespace log = platform::log;

namespace {
// Looked up on each call rather than stored, so the hooks can be built before the game exists.
// Yields null while there is no current game, which the two overlay hooks test for. The pointer
// owns nothing and is meant for immediate use.
frontViews* overlay() { return Global::currentGame ? Global::currentGame->frontView().get() : nullptr; }
}  // namespace

SessionHooks& SessionHooks::instance() { return platform::Singleton<SessionHooks>::getInstance(); }

SessionHooks::SessionHooks() {
  setLoadMcstate = [](bool visible) {
    if (auto* front = overlay()) front->setLoadMcstate(visible);
  };
  showMsg = [](const std::string& text) {
    if (auto* front = overlay()) front->showMsg(text);
  };
  // Without a navigator the answer is an empty id, so a caller comparing screen ids needs no
  // separate null case.
  activeScreenID = [] { return Global::navigator ? Global::navigator->activeScreenID() : std::string(); };
  gotoScene = [](const std::string& id) { log::info("screen {} asked for (no screen manager)", id); };
  gotoMainScene = [] { log::info("main screen asked for (no screen manager)"); };
  removeSubT = [](const std::string& name, bool) { log::debug("atlas {} released", name); };
  alertShow = [](const AlertRequest& a) { log::warn("dialog (type {}): {}", a.type, a.text); };
  showMessage = [](const std::string& text, int32_t type, const std::string&) {
    log::info("notice (type {}): {}", type, text);
  };
  setLoadMcInfo = [](const std::any&, const std::string& text) { log::debug("wait label: {}", text); };
  // The time sync is started before the login. loginServer is read from the singleton when the
  // hook runs, so an adapter installed after construction is the one called, and replacing
  // loginServer alone keeps the sync step.
  requestLogin = [](int32_t fromWorldId) {
    ProtocalLoginState::getInstance().synchronizationTimer();
    fire(instance().loginServer, fromWorldId);
  };
  loginServer = [](int32_t fromWorldId) {
    log::warn("login asked for (origin world {}) but no channel adapter is wired", fromWorldId);
  };
  openCreateRole = [] { log::info("role creation asked for (no login screens)"); };
  guideStart = [] { log::debug("tutorial start asked for"); };
  openBarrier = [] { log::info("campaign map asked for (no campaign)"); };
  campWarSetStateType = [](int32_t type, int32_t state) { log::info("camp war {} state {}", type, state); };
  worldBossSetState = [](int32_t state) { log::info("world boss state {}", state); };
  burnBossSetState = [](int32_t state) { log::info("cross-server boss state {}", state); };
  intoBurnBoss = [](int32_t value) {
    Order body;
    body.writeByte(value);
    Connection::getInstance().sendOrder(MsgKey::MsgId_Burn_PlayerEnter, body);
  };
  campWarPlayerEnter = [](int32_t type) {
    Order body;
    body.writeByte(type);
    Connection::getInstance().sendOrder(MsgKey::MsgId_CampWar_PlayerEnter, body);
  };
  chatSetTip = [](const std::string&) {};
  chatGetMessage = [](const ChatLine& line) { log::info("chat tip: {}", line.msg); };
  payforweb = [] { log::info("recharge list asked for"); };
  setActivityData = [](int32_t id, int32_t state) { log::info("activity {} is now in state {}", id, state); };
  // Both setters run, so a bonus left in the card by an earlier calculation does not linger.
  checkEquipRecast = [](Card& card) {
    card.setCard_Client_EquipHp(0);
    card.setCard_Client_EquipAttack(0);
  };
  updateCardByUid = [](const Int64& uid, Order&) {
    log::debug("card update for uid {}/{} left unread (no card collection)", uid.low, uid.high);
  };
  skillInfoById = [](int32_t id) { return CsvManager::Instance().skillCsv().getRecord(id); };
  sendArena = [] {
    Order body;
    Connection::getInstance().sendOrder(MsgKey::MsgId_Arena_Update, body);
  };
}

// Overwrites whatever the shell had in these hooks. The lambdas capture nothing and fetch their
// singletons when called, so installing them does not touch the session's state.
void SessionHooks::installShellHooks() {
  auto& shell = ShellHooks::instance();
  shell.closeConnection = [] { StateManager::Instance().CloseCon(); };
  shell.playerActorId = []() -> std::optional<int32_t> { return PlayerCtrl::getInstance().playerData.Player_ActorId; };
  shell.fromWorldId = [] { return ProtocalLoginState::getInstance().fromWorldId(); };
}

}  // namespace game

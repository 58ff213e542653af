/*
 * Runs the login exchange and the moves between the home server and a cross server. A login answer
 * leads to a quiet retry or an alert. A move sets its target, listens for the outcome and
 * connects; on success the login is requested and, on a cross server, the activity entry is
 * scheduled. _fromWorldId ties the steps together: a cross move sets it, a return or a failed move
 * clears it, and the login requests fired here pass it on.
 */
#include "session/protocal/ProtocalLoginState.h"

#include "platform/core/App.h"
#include "platform/core/Log.h"
#include "platform/core/Singleton.h"
#include "session/SessionHooks.h"
#include "session/net/Connection.h"
#include "session/net/MsgKey.h"
#include "session/state/StateManager.h"
#include "shell/config/GameConfig.h"
#include "shell/screens/CtrlRegistry.h"
#include "shell/timer/TimerManager.h"
#include "tables/text/KeyWord.h"

namespace game {

namespace log = platform::log;
using TimerFn = TimerDriver::TimerFn;

namespace {
constexpr const char* kVersionTooLow = "您当前版本过低，请更新最新版，才能正常游戏！";
constexpr const char* kNoNetwork = "当前网络不可用，请检查你的网络设置。";

// A one-shot timer of the shared scheduler, restarted when it is pending already.
void once(int64_t delay, const TimerFn& fn) {
  auto& timers = TimerManager::getInstance();
  timers.remove(fn);
  timers.add(delay, fn, 1);
}

// Keeps the source and sid fields of the login body from ever being empty.
std::string orRobot(const std::string& tag) { return tag.empty() || tag == "undefined" ? "robot" : tag; }
}  // namespace

ProtocalLoginState& ProtocalLoginState::getInstance() { return platform::Singleton<ProtocalLoginState>::getInstance(); }

ProtocalLoginState::ProtocalLoginState() = default;

ProtocalLoginState::~ProtocalLoginState() {
  if (platform::Singleton<Connection>::exists()) unlistenMove();
  // Every callback given to once() is bound to this object, so each one needs its removal here,
  // including any added later. The connection and the scheduler are touched only if they still
  // exist at shutdown.
  if (platform::Singleton<TimerDriver>::exists()) {
    auto& timers = TimerManager::getInstance();
    timers.remove(TimerFn::bind(this, &ProtocalLoginState::retryLogin));
    timers.remove(TimerFn::bind(this, &ProtocalLoginState::enterBurnBoss));
    timers.remove(TimerFn::bind(this, &ProtocalLoginState::enterCampWar));
    timers.remove(TimerFn::bind(this, &ProtocalLoginState::enterQualify));
    timers.remove(TimerFn::bind(this, &ProtocalLoginState::closeForReturn));
    timers.remove(TimerFn::bind(this, &ProtocalLoginState::connectHome));
  }
}

void ProtocalLoginState::init(MsgMap& map) {
  map[MsgKey::MsgId_Login_SwitchState] = [this](Order& o) { backSwitchState(o); };
  map[MsgKey::MsgId_Login_LoginResponse] = [this](Order& o) { backLoginResponse(o); };
  map[MsgKey::MsgId_Common_Reset] = [this](Order& o) { backReset(o); };
  map[MsgKey::MsgId_Login_Timestamp] = [this](Order& o) { backTimestamp(o); };
  map[MsgKey::MsgId_Common_ChangeToCross] = [this](Order& o) { backChangeToCross(o); };
  map[MsgKey::MsgId_Common_ChangeBack] = [this](Order& o) { backChangeBack(o); };
  map[MsgKey::MsgId_Gateway_NotifyDisconnect] = [this](Order& o) { backNotifyDisconnect(o); };
  map[MsgKey::MsgId_Common_RandomlyConsumeByDiamond] = [this](Order& o) { backRandomlyConsume(o); };
}

void ProtocalLoginState::requestLoginServerWithServer(int32_t type, const std::string& user, int32_t time,
                                                      const std::string& hash, int32_t pid, const std::string& source,
                                                      const std::string& sid, int32_t regdate, int32_t non_kid,
                                                      int32_t worldid, int32_t fromWorldId, int32_t serverId) {
  // Without lowestVersion nothing is sent; the player only gets the alert.
  if (!GameConfig::lowestVersion) {
    AlertRequest alert;
    alert.text = kVersionTooLow;
    SessionHooks::fire(SessionHooks::instance().alertShow, alert);
    return;
  }
  std::string src = orRobot(source);
  std::string s = orRobot(sid);
  // The write order is the layout of the login message, so a field can't be moved or left out on
  // its own. String sizes are in bytes, and src and s stand in for the raw source and sid.
  Order body;
  body.writeInt(type);
  body.writeLength(user, user.size());
  body.writeInt(time);
  body.writeLength(hash, hash.size());
  body.writeInt(pid);
  body.writeLength(src, src.size());
  body.writeLength(s, s.size());
  body.writeInt(regdate);
  body.writeInt(non_kid);
  body.writeInt(worldid);
  body.writeInt(fromWorldId);
  body.writeInt(serverId);
  Connection::getInstance().sendOrder(MsgKey::MsgId_Login_Login, body);
}

void ProtocalLoginState::synchronizationTimer() {
  Order body;
  // The division drops the fraction: 5999 is sent as 5.
  body.writeInt(static_cast<int32_t>(platform::App::instance().wallNow() / 1000));
  Connection::getInstance().sendOrder(MsgKey::MsgId_Login_Timestamp, body);
}

void ProtocalLoginState::backSwitchState(Order& body) {
  int32_t id = body.readInt();
  // Any switch message, even one with an ignored state, ends the current run of quiet retries, so
  // the next run starts with the full number.
  hiddenRetries_ = 0;
  // Both ends of the range are valid states. An id outside it never reaches StateManager, but the
  // message line below is still shown.
  if (id < MsgKey::State_LoadingConfig || id > MsgKey::State_ConnectServer) {
    log::warn("switch to session state {} ignored: no such state", id);
  } else {
    StateManager::Instance().GotoState(id);
  }
  std::string line = "state is " + std::to_string(id) + " info:>>>>" + std::to_string(id);
  SessionHooks::fire(SessionHooks::instance().showMsg, line);
}

void ProtocalLoginState::backLoginResponse(Order& body) {
  int32_t code = body.readInt();
  std::string text = body.readUTF();
  // Codes from HIDDEN_STRING upwards are retried with only a log line. Once MAX_HIDDEN_RETRIES are
  // used up, the next such answer falls through, resets the count and is shown like a lower code.
  if (code >= HIDDEN_STRING && hiddenRetries_ < MAX_HIDDEN_RETRIES) {
    ++hiddenRetries_;
    log::info("login answer {} ({}): retry {} in {} ms", code, text, hiddenRetries_, LOGIN_RETRY_MS);
    once(LOGIN_RETRY_MS, TimerFn::bind(this, &ProtocalLoginState::retryLogin));
    return;
  }
  hiddenRetries_ = 0;
  AlertRequest alert;
  alert.text = text;
  alert.type = 1;
  SessionHooks::fire(SessionHooks::instance().alertShow, alert);
  SessionHooks::fire(SessionHooks::instance().showMsg, "登录反馈:" + text);
}

// Reads _fromWorldId when the timer fires, not when the retry was scheduled, so a move in between
// changes which login is requested.
void ProtocalLoginState::retryLogin() { SessionHooks::fire(SessionHooks::instance().requestLogin, _fromWorldId); }

void ProtocalLoginState::backTimestamp(Order& body) {
  int32_t first = body.readInt();
  int32_t second = body.readInt();
  // The values 1000 and 1005 give an interval of 5. Subtracting as doubles keeps two far apart
  // values from overflowing an int32.
  GameConfig::clientServerTimeInterval = static_cast<double>(second) - static_cast<double>(first);
}

// Answers the gateway at once with the same value it sent.
void ProtocalLoginState::backNotifyDisconnect(Order& body) {
  int32_t value = body.readInt();
  Order reply;
  reply.writeInt(value);
  Connection::getInstance().sendOrder(MsgKey::MsgId_Gateway_DisconnectReply, reply);
}

void ProtocalLoginState::backReset(Order&) { SessionHooks::fire(SessionHooks::instance().sendArena); }

// Only the byte 1 clears the flag; any other value sets it.
void ProtocalLoginState::backRandomlyConsume(Order& body) { GameConfig::ISNEEDCHANGE = body.readByte() != 1; }

void ProtocalLoginState::listenMove() {
  // Removing first keeps a single registration of each handler, even when a new move starts before
  // the last one has ended.
  unlistenMove();
  auto& conn = Connection::getInstance();
  conn.addEventListener(ConnectionEvent::CONN_SUCCESS,
                        platform::Listener::bind(this, &ProtocalLoginState::onMoveSuccess));
  conn.addEventListener(ConnectionEvent::CONN_FAILD, platform::Listener::bind(this, &ProtocalLoginState::onMoveFaild));
  listening_ = true;
}

void ProtocalLoginState::unlistenMove() {
  auto& conn = Connection::getInstance();
  // The listeners are built anew here, so removal depends on the same object and method comparing
  // equal. It is also called when nothing is registered.
  conn.removeEventListener(ConnectionEvent::CONN_SUCCESS,
                           platform::Listener::bind(this, &ProtocalLoginState::onMoveSuccess));
  conn.removeEventListener(ConnectionEvent::CONN_FAILD,
                           platform::Listener::bind(this, &ProtocalLoginState::onMoveFaild));
  listening_ = false;
}

void ProtocalLoginState::backChangeToCross(Order& body) {
  std::string host = body.readUTF();
  int32_t port = body.readInt();
  auto origin = static_cast<int32_t>(body.readUnsignedInt());
  int32_t activity = body.readInt();
  crossHost_ = host;
  crossPort_ = port;
  _fromWorldId = origin;
  _activityId = activity;
  log::info("moving to cross server {}:{} (origin world {}, activity {})", host, port, origin, activity);
  // The fields are filled and the listeners in place before connect, because the outcome handlers
  // depend on both.
  listenMove();
  Connection::getInstance().connect(crossHost_, crossPort_);
}

void ProtocalLoginState::onMoveSuccess(platform::Event&) {
  // The handlers serve one move only; left registered, a later ordinary reconnect would request
  // this login and enter the activity again.
  unlistenMove();
  SessionHooks::fire(SessionHooks::instance().requestLogin, _fromWorldId);
  // Zero means the home server, where the login is enough. _activityId still holds the last cross
  // move's activity, so without this return coming home would enter it again.
  if (_fromWorldId == 0) return;
  switch (_activityId) {
    case BURNBOSS_ACTIVITY:
      CtrlRegistry::open("BurnBossCtrl");
      // The entry is delayed by ACTIVITY_ENTRY_MS so that it follows the login request instead of
      // going out together with it.
      once(ACTIVITY_ENTRY_MS, TimerFn::bind(this, &ProtocalLoginState::enterBurnBoss));
      break;
    case CAMPWAR_ACTIVITY:
      CtrlRegistry::open("CampWarCtrl", true);
      once(ACTIVITY_ENTRY_MS, TimerFn::bind(this, &ProtocalLoginState::enterCampWar));
      break;
    case QUALIFY_ACTIVITY:
      once(ACTIVITY_ENTRY_MS, TimerFn::bind(this, &ProtocalLoginState::enterQualify));
      break;
    default:
      break;
  }
}

void ProtocalLoginState::enterBurnBoss() { SessionHooks::fire(SessionHooks::instance().intoBurnBoss, 1); }
void ProtocalLoginState::enterCampWar() { SessionHooks::fire(SessionHooks::instance().campWarPlayerEnter, 1); }
// The qualifying screen's opening enters the qualifying (861 with 1), so its board, challenges and fights are
// played on the cross world.
void ProtocalLoginState::enterQualify() { CtrlRegistry::open("QualifyCtrl"); }

void ProtocalLoginState::onMoveFaild(platform::Event&) {
  int32_t state = StateManager::Instance().getCurState();
  std::string line = "conn login server err:ip:" + GameConfig::ip + " port:" + std::to_string(GameConfig::port) +
                     " State:" + std::to_string(state);
  SessionHooks::fire(SessionHooks::instance().showMsg, line);
  // The move is over: the session's own reconnect goes to the home server, which must not get the move's login.
  unlistenMove();
  // A login retry still pending reads this as well and then asks for a home login.
  _fromWorldId = 0;
  // In any other state the failed move leaves just the message line, with no alert.
  if (state != MsgKey::State_GameInIt) return;
  AlertRequest alert;
  if (GameConfig::isActived) {
    alert.text = lan(451);
    alert.type = -1;
    // Only this alert gets an OK action, which leads to the login screen; the network alert keeps
    // the defaults of AlertRequest.
    alert.okFunction = [] { SessionHooks::fire(SessionHooks::instance().gotoScene, std::string("LOGIN_SCREEN")); };
  } else {
    alert.text = kNoNetwork;
  }
  SessionHooks::fire(SessionHooks::instance().alertShow, alert);
}

void ProtocalLoginState::backChangeBack(Order&) {
  // A repeated message restarts both timers. The close delay has to stay below the connect delay,
  // or the close would hit the new home connection.
  once(CHANGE_BACK_CLOSE_MS, TimerFn::bind(this, &ProtocalLoginState::closeForReturn));
  once(CHANGE_BACK_CONNECT_MS, TimerFn::bind(this, &ProtocalLoginState::connectHome));
}

void ProtocalLoginState::closeForReturn() { Connection::getInstance().close(); }

void ProtocalLoginState::connectHome() {
  // Cleared before connecting, so that onMoveSuccess requests a home login and skips the activity
  // entry.
  _fromWorldId = 0;
  listenMove();
  Connection::getInstance().connect(GameConfig::ip, GameConfig::port);
}

}  // namespace game

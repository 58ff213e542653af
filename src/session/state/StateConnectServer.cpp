/*
 * Opens the connection on entry and handles its outcome through two listeners that live as long as
 * the state object, not just while it is current. Success sends the policy request and runs the
 * stored callback; failure sets GameConfig::isConnFaild, then retries or shows a dialog. retry
 * comes back in through StateManager without arguments, which drops the callback.
 */
#include "session/state/StateConnectServer.h"

#include "platform/core/Log.h"
#include "platform/core/Singleton.h"
#include "session/SessionHooks.h"
#include "session/net/Connection.h"
#include "session/net/MsgKey.h"
#include "session/state/StateManager.h"
#include "shell/config/GameConfig.h"
#include "tables/text/KeyWord.h"

namespace game {

namespace {
constexpr const char* kNoNetwork = "当前网络不可用，请检查你的网络设置。";
constexpr int32_t kDialogEvery = 3;
}  // namespace

// Both listeners must be removed with the same object and method in the destructor, since
// Connection is a separate singleton.
StateConnectServer::StateConnectServer() {
  auto& conn = Connection::getInstance();
  conn.addEventListener(ConnectionEvent::CONN_SUCCESS,
                        platform::Listener::bind(this, &StateConnectServer::onConnSuccess));
  conn.addEventListener(ConnectionEvent::CONN_FAILD, platform::Listener::bind(this, &StateConnectServer::onConnFaild));
}

StateConnectServer::~StateConnectServer() {
  if (!platform::Singleton<Connection>::exists()) return;
  auto& conn = Connection::getInstance();
  conn.removeEventListener(ConnectionEvent::CONN_SUCCESS,
                           platform::Listener::bind(this, &StateConnectServer::onConnSuccess));
  conn.removeEventListener(ConnectionEvent::CONN_FAILD,
                           platform::Listener::bind(this, &StateConnectServer::onConnFaild));
}

int32_t StateConnectServer::policyPort() const { return Connection::policyPort; }

void StateConnectServer::onEnter(const Args& args) {
  callback_ = nullptr;
  if (!args.empty()) {
    // The pointer form of any_cast gives null on a type mismatch instead of throwing. The match is
    // exact: a bare lambda stored in the any is not a ConnectCallback and must be wrapped first.
    if (auto* cb = std::any_cast<ConnectCallback>(&args[0]))
      callback_ = *cb;
    else
      platform::log::warn("connect state entered with an argument that is no callback");
  }
  // The loading screen's entry starts a new login: a failure of an earlier one is no longer a reconnect.
  if (callback_) GameConfig::isConnFaild = false;
  Connection::getInstance().connect(GameConfig::ip, policyPort());
}

void StateConnectServer::onConnSuccess(platform::Event&) {
  auto& conn = Connection::getInstance();
  // Every policy connection asks for the policy: a service that waits to be asked must not stall a reconnect.
  if (conn.port() == policyPort()) {
    platform::ByteArray request;
    request.writeUTFBytes(Connection::POLICY_REQUEST);
    // The request text ends with a zero byte.
    request.writeByte(0);
    conn.sendByteArray(request);
    policyWritten_ = true;
  }
  if (callback_) {
    ConnectCallback cb = callback_;  // the callback may enter state 9 again, which replaces it
    cb();
  }
}

void StateConnectServer::onConnFaild(platform::Event&) {
  // StateGameInIt reads this flag to tell a reconnect from a clean entry, and clears it.
  GameConfig::isConnFaild = true;
  std::string line = "conn server err:ip:" + GameConfig::ip + " port:" + std::to_string(GameConfig::port) +
                     " State:" + std::to_string(StateManager::Instance().getCurState());
  platform::log::warn("{}", line);
  SessionHooks::fire(SessionHooks::instance().showMsg, line);
  AlertRequest alert;
  if (GameConfig::isActived) {
    // The count starts at 1, so failures one and two retry silently and raise it to 2 and 3. The
    // third finds 3 % 3 == 0, resets it to 1 and shows the dialog, whose button does the retry. A
    // successful connection does not reset the count.
    if (failCount_ % kDialogEvery == 0) {
      failCount_ = 1;
      alert.text = lan(451);
      alert.type = -1;
      alert.okFunction = [] { retry(); };
      SessionHooks::fire(SessionHooks::instance().alertShow, alert);
      return;
    }
    retry();
    ++failCount_;
    return;
  }
  alert.text = kNoNetwork;
  SessionHooks::fire(SessionHooks::instance().alertShow, alert);
}

void StateConnectServer::retry() {
  auto& hooks = SessionHooks::instance();
  // Without the hook the name is empty, which leads to the reconnect below.
  std::string screen = hooks.activeScreenID ? hooks.activeScreenID() : std::string();
  if (screen == "LOADING_SCREEN") {
    SessionHooks::fire(hooks.gotoScene, std::string("LOGIN_SCREEN"));
    return;
  }
  GameConfig::setConfigData("");
  StateManager::Instance().GotoState(MsgKey::State_ConnectServer);
}

}  // namespace game

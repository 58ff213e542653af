/*
 * Carries a channel login from the native extension to the game's token check. login() opens the
 * context once and asks for a login; the answer comes back through onStatus(), and a good one is
 * parsed into ids that set GameConfig and go to the check. Those ids stay in members, so pay() and
 * setExtRoleData() later send the values of the last login. Device and runtime activity events
 * both lead to onActive(), which arms or cancels the exit.
 */
#include "login/loginsdk/LJSDK.h"

#include "login/LoginHooks.h"
#include "login/LoginSettings.h"
#include "login/loginsdk/LoginSDKEvent.h"
#include "login/patch/VerConfig.h"
#include "login/utils/NativeUtils.h"
#include "platform/codec/Json.h"
#include "platform/core/App.h"
#include "platform/core/Log.h"
#include "platform/device/Device.h"
#include "platform/display/DisplayRuntime.h"
#include "platform/ext/Extension.h"
#include "shell/config/GameConfig.h"

namespace game {

using platform::codec::Json;
using platform::device::Device;

namespace {

// Ids may arrive as text or as integers: "42" and 42 both give "42". A missing name, or a value of
// another kind such as null or a fraction, gives an empty string.
std::string textOf(const Json& o, const char* name) {
  auto it = o.find(name);
  if (it == o.end()) return {};
  if (it->is_string()) return it->get<std::string>();
  if (it->is_number_integer()) return it->dump();
  return {};
}

}  // namespace

LJSDK::LJSDK() : ChannelSDK(NAME) {}

void LJSDK::login() {
  // The flag is set whether or not the context opens, so the listeners below are added once; a
  // later login() only repeats the "login" call.
  if (!inited_) {
    inited_ = true;
    ctx_ =
        openContext(EXTENSION_ID, [this](const std::string& code, const std::string& level) { onStatus(code, level); });
    if (ctx_) {
      ctx_->call("init");
      ctx_->call("setLoginListener");
    }
    // The device and the runtime are shared objects that may outlive this adapter, so each
    // listener tests the weak guard before it touches the captured pointer.
    std::weak_ptr<bool> alive = guard();
    auto on = [this, alive](bool active) {
      return [this, alive, active](platform::Event&) {
        if (!alive.expired()) onActive(active);
      };
    };
    auto& device = Device::getInstance();
    device.addEventListener(Device::DEACTIVATE, on(false));
    device.addEventListener(Device::ACTIVATE, on(true));
    auto& runtime = platform::App::instance().runtime();
    runtime.addEventListener(platform::RuntimeEvents::DEACTIVATE, on(false));
    runtime.addEventListener(platform::RuntimeEvents::ACTIVATE, on(true));
  }
  if (ctx_) ctx_->call("login");
}

void LJSDK::onActive(bool active) {
  if (active)
    cancelExit();
  else
    armExit(EXIT_APP_TIME);
}

void LJSDK::endLogin() {
  loggedIn_ = false;
  authed_ = false;
}

void LJSDK::onStatus(const std::string& code, const std::string& level) {
  if (code == "loginSuccess") {
    onLoginSuccess(level);
  } else if (code == "loginFailed") {
    // A failed login is shown to the game as a closed view, the same event that an unreadable
    // login record raises.
    loggedIn_ = false;
    raise(LoginSDKEvent::VIEW_CLOSED);
  } else if (code == "logout") {
    restartDialog(LOGOUT_TEXT);
  }
}

// The record is the status event's level, a JSON object as text. Anything else ends the attempt
// before an id or a GameConfig field changes. Only its size is logged, since the record carries
// the token.
void LJSDK::onLoginSuccess(const std::string& record) {
  auto user = platform::codec::parseJson(record);
  if (!user || !user->is_object()) {
    platform::log::error("LJSDK: the login record is not a JSON object ({} bytes); dropped", record.size());
    loggedIn_ = false;
    raise(LoginSDKEvent::VIEW_CLOSED);
    return;
  }
  userId_ = textOf(*user, "userId");
  token_ = textOf(*user, "token");
  channelId_ = textOf(*user, "channelId");
  productCode_ = textOf(*user, "productCode");
  // The channel's settings give the pid as text. It is kept in pid_ for the token check and for
  // payments, and copied to GameConfig::PID for the rest of the game.
  pid_ = static_cast<int32_t>(toInt(ctx_->callWith("getConfig", "XMGAME_PRODUCT_PID").toString()));
  GameConfig::SOURCE = "android";
  GameConfig::SID = ctx_->callWith("getConfig", "XMGAME_PRODUCT_PLATFORM_NAME").toString();
  GameConfig::PID = pid_;
  GameConfig::IS_SHARE = false;
  VerConfig::needloadsize = 5;
  GameConfig::isBanShu = false;
  // Being logged in does not open payments yet: pay() also tests authed_, which is separate from
  // this flag.
  loggedIn_ = true;
  checkToken(TOKEN_SCRIPT,
             {{"userId", userId_, false},
              {"channel", channelId_, false},
              {"token", token_, true},
              {"productCode", productCode_, false},
              {"pid", std::to_string(pid_), false}},
             {true, true});
}

// Reports the server entry with an empty role name, level 1 and balance 0; setExtRoleData() adds
// the user id and the zone.
void LJSDK::beforeLoginServer() { setExtRoleData("enterServer", "", 1, 0); }

void LJSDK::pay(const PayProduct& product) {
  if (!authed_ || !payAllowed() || !ctx_) return;
  int32_t server = serverid();
  Json extra = {{"pid", pid_},
                {"userid", userId_},
                {"serverid", server},
                {"channelid", channelId_},
                {"productcode", productCode_}};
  // The amount is widened to 64 bits before it is multiplied, so 648 becomes 64800 and a price
  // above 21474836 does not overflow a 32-bit product. The login's ids travel as one JSON text
  // argument.
  ctx_->callWith("pay", int64_t{product.money} * 100, "钻石", product.coin, platform::codec::toJsonText(extra),
                 LoginSettings::channelScriptHost + PAY_NOTIFY_SCRIPT);
}

// Needs an open context but no finished login; before the first success the user id sent as
// "roleId" is empty.
void LJSDK::setExtRoleData(const std::string& id, const std::string& roleName, int32_t roleLevel, int32_t balance) {
  if (!ctx_) return;
  Json data = {{"_id", id},
               {"roleId", userId_},
               {"roleName", roleName},
               {"roleLevel", roleLevel},
               {"zoneId", serverid()},
               {"zoneName", LoginSettings::zoneName},
               {"balance", balance},
               {"vip", 0},
               {"partyName", "quor"}};
  ctx_->callWith("setRoleData", platform::codec::toJsonText(data));
}

}  // namespace game

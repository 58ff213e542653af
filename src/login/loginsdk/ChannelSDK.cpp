/*
 * Turns a store login into a game-server login. checkToken trades the store's token for a pid and
 * a hash, and loginServer later sends both with the chosen server, whose id payAllowed then tests.
 * Callbacks given to timers, dialogs, extensions and the device hold a weak pointer to alive_, and
 * its expiry tells them that the adapter is gone. The remaining helpers end the app and build
 * order ids and GUIDs.
 */
#include "login/loginsdk/ChannelSDK.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <ctime>
#include <random>

#include "login/LoginHooks.h"
#include "login/loginsdk/LoginSDKEvent.h"
#include "login/serverlist/LoginDataManager.h"
#include "login/utils/NativeUtils.h"
#include "platform/core/App.h"
#include "platform/core/Log.h"
#include "platform/device/Device.h"
#include "platform/ext/Extension.h"
#include "shell/config/GameConfig.h"
#include "tables/utils/Utils.h"

namespace game {

namespace {

// One generator, seeded at first use and shared by order ids and GUIDs. It has no lock, so its
// callers must not run at the same time.
std::mt19937_64& rng() {
  static std::mt19937_64 r{std::random_device{}()};
  return r;
}

}  // namespace

ChannelSDK::ChannelSDK(std::string name) : name_(std::move(name)), alive_(std::make_shared<bool>(true)) {}

ChannelSDK::~ChannelSDK() {
  *alive_ = false;
  cancelExit();
}

void ChannelSDK::raise(const std::string& type) {
  if (!eventTag_.empty()) NativeUtils::log(eventTag_, type);
  LoginSDKEvent e(type);
  dispatchEvent(e);
}

// The answer is handled in a fixed order: drop tests, stored fields, event, then done. A false
// return means that nothing was sent, so neither AUTHING nor done follows.
bool ChannelSDK::checkToken(const std::string& script, const std::vector<TokenCheck::Param>& params, CheckRules rules,
                            std::function<void(const TokenCheck::Reply&)> taken, std::function<void(bool)> done) {
  std::weak_ptr<bool> alive = alive_;
  bool sent = tokenCheck_.start(script, params, [this, alive, rules, taken, done](const TokenCheck::Reply& reply) {
    // This test must come before any use of a member, since `this` may already be destroyed.
    if (alive.expired()) return;
    // Dropping here leaves pid_, hash_ and authed_ untouched and skips done as well.
    if (rules.dropWhenLoggedOut && !isLogin()) {
      platform::log::info("{}: token check answered after the channel login ended; dropped", name_);
      return;
    }
    if (reply.ok) {
      pid_ = reply.pid;
      hash_ = reply.hash;
      // Runs before userID() is read, because `taken` may replace the user id that the adapter
      // reports.
      if (taken) taken(reply);
      GameConfig::name = userID();
      authed_ = true;
    } else if (!rules.keepAuthOnFailure) {
      authed_ = false;
    }
    // Raised after a failed check too, so a listener has to ask isAuth() for the outcome.
    raise(LoginSDKEvent::AUTHED);
    if (done) done(reply.ok);
  });
  if (sent) raise(LoginSDKEvent::AUTHING);
  return sent;
}

int32_t ChannelSDK::loginServerId() const { return LoginDataManager::instance().getSelectIp(); }

void ChannelSDK::loginServer(int32_t fromWorldId) {
  // The step through uint32_t lets a large clock value wrap into int32_t: 3000000000 becomes
  // -1294967296.
  auto time = static_cast<int32_t>(static_cast<uint32_t>(platform::App::instance().now()));
  int32_t serverId = loginServerId();
  // Returns before serverId_ is written, so an earlier server id stays in force.
  if (serverId == 0) {
    LoginHooks::showAlert(NO_SERVER);
    return;
  }
  // A zero pid is only logged; the login is still sent.
  if (pid_ == 0 && logsZeroPid()) NativeUtils::log("pid==0");
  // Stored before the hook runs, so that an override can already read the new id through
  // serverid().
  serverId_ = serverId;
  beforeLoginServer();
  sendServerLogin(userID(), hash_, pid_, serverId, fromWorldId, time);
}

void ChannelSDK::sendServerLogin(const std::string& user, const std::string& hash, int32_t pid, int32_t serverId,
                                 int32_t fromWorldId, int32_t time) {
  GameServerLogin m;
  m.type = GameConfig::GAMECONFIGTYPE;
  m.user = user;
  m.time = time;
  m.hash = hash;
  m.pid = pid;
  m.source = GameConfig::SOURCE;
  m.sid = GameConfig::SID;
  m.regdate = time;
  m.non_kid = 1;
  m.worldid = GameConfig::gameConfigWorld;
  m.fromWorldId = fromWorldId;
  m.serverId = serverId;
  auto& hooks = LoginHooks::instance();
  if (hooks.sendLoginServer)
    hooks.sendLoginServer(m);
  else
    platform::log::warn("login: no session to send the game-server login to");
}

// Negative ids are refused like zero.
bool ChannelSDK::payAllowed() const {
  if (serverid() > 0) return true;
  LoginHooks::showToast(ZERO_SERVER_PAY);
  return false;
}

void ChannelSDK::restartDialog(const std::string& text) {
  std::weak_ptr<bool> alive = alive_;
  LoginHooks::showAlert(text, true, [this, alive] {
    // If the adapter has gone while the dialog was open, OK still ends the app, only without
    // endLogin().
    if (alive.expired())
      NativeUtils::exitapp();
    else
      exitApp();
  });
}

void ChannelSDK::exitApp() {
  endLogin();
  cancelExit();
  NativeUtils::exitapp();
}

void ChannelSDK::armExit(int64_t ms) {
  // Arming again replaces the earlier timer, so at most one exit is pending.
  cancelExit();
  std::weak_ptr<bool> alive = alive_;
  exitTimer_ = platform::App::instance().timers().setTimeout(
      [this, alive] {
        if (alive.expired()) return;
        // The timer has fired, so its id is forgotten before exitApp() reaches cancelExit(), which
        // would otherwise clear a spent id.
        exitTimer_ = 0;
        exitApp();
      },
      ms);
}

void ChannelSDK::cancelExit() {
  // Zero means that no timer is armed. The exists() test covers an adapter destroyed after the
  // App.
  if (exitTimer_ && platform::App::exists()) platform::App::instance().timers().clear(exitTimer_);
  exitTimer_ = 0;
}

bool ChannelSDK::onLoginScreen() { return LoginHooks::screenShown() == LOGIN_SCREEN; }

std::shared_ptr<platform::ext::ExtensionContext> ChannelSDK::openContext(
    const std::string& id, std::function<void(const std::string&, const std::string&)> onStatus) {
  auto ctx = platform::ext::createExtensionContext(id);
  if (!ctx) {
    platform::log::warn("{}: the extension {} is not present", name_, id);
    return nullptr;
  }
  std::weak_ptr<bool> alive = alive_;
  // The listener captures no reference to ctx, so the context does not keep itself alive.
  ctx->addEventListener(platform::ext::ExtensionContext::STATUS, [alive, onStatus](platform::Event& e) {
    if (alive.expired()) return;
    auto* s = e.dataAs<platform::ext::ExtensionStatus>();
    if (s && onStatus) onStatus(s->code, s->level);
  });
  return ctx;
}

void ChannelSDK::reportStartError(const std::string& what, const std::string& message, bool dialog) {
  // The player sees the message alone; the kind of error and the call go to the trace log.
  platform::log::error("channel start failed: ExtensionError in {}: {}", what, message);
  if (dialog)
    LoginHooks::showAlert(message);
  else
    LoginHooks::showToast(message);
}

void ChannelSDK::listenInvoke(std::function<void(const std::string&, const std::string&)> handOff) {
  // Only the first handOff is kept; later calls change nothing.
  if (invokeHeard_) return;
  invokeHeard_ = true;
  std::weak_ptr<bool> alive = alive_;
  platform::device::Device::getInstance().addEventListener(
      platform::device::Device::INVOKE, [alive, handOff](platform::Event& e) {
        if (alive.expired()) return;
        auto* args = e.dataAs<platform::device::Device::InvokeArgs>();
        if (!args) return;
        if (auto url = urlHandOff(args->arguments)) handOff(url->first, url->second);
      });
}

std::optional<std::pair<std::string, std::string>> ChannelSDK::urlHandOff(const std::vector<std::string>& args) {
  if (args.empty() || args[0].empty()) return std::nullopt;
  const std::string& url = args[0];
  if (url.find("//platformId=wechat") != std::string::npos || url.find("//response_from_qq") != std::string::npos)
    return std::nullopt;
  // A missing second argument gives an empty source.
  return std::make_pair(url, args.size() > 1 ? args[1] : std::string());
}

int64_t ChannelSDK::toInt(const std::string& text) {
  int64_t v = 0;
  auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
  // The whole text must be consumed: "-5" gives -5, while "12a", "+5", " 5", an empty text and an
  // overflow give 0.
  return ec == std::errc() && p == text.data() + text.size() ? v : 0;
}

std::string ChannelSDK::dateStamp(double serverSeconds) {
  // Fractions of a second are dropped; the result is then expressed in the device's time zone.
  auto t = static_cast<std::time_t>(std::floor(serverSeconds));
  std::tm local{};
  localtime_r(&t, &local);
  return fmt::format("{:04}{:02}{:02}{:02}{:02}{:02}", local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
                     local.tm_hour, local.tm_min, local.tm_sec);
}

// Server 7, user "u1", stamp "S" and n 42 give "7_u1_S42"; with a null userId it is "7_S42". n is
// not padded, so the length varies.
std::string ChannelSDK::orderId(int32_t serverId, const std::string* userId, const std::string& stamp, int64_t n) {
  std::string out = std::to_string(serverId) + "_";
  if (userId) out += *userId + "_";
  return out + stamp + std::to_string(n);
}

std::string ChannelSDK::newOrderId(int32_t serverId, const std::string* userId, int64_t below) {
  // Both bounds are inclusive, so `below` must be at least 1; 100 yields 0 to 99.
  std::uniform_int_distribution<int64_t> pick(0, below - 1);
  return orderId(serverId, userId, dateStamp(Utils::getServerTime()), pick(rng()));
}

std::string ChannelSDK::createGUID(const std::function<double()>& uniform, int64_t epochMs) {
  static constexpr char kDigits[] = "0123456789abcdef";
  auto digits = [&](int n) {
    std::string s;
    // uniform() must stay within 0 to 1 to keep the index inside the table. 0.5 gives 7.5, which
    // rounds to 8.
    for (int i = 0; i < n; ++i) s += kDigits[static_cast<int>(std::lround(uniform() * 15))];
    return s;
  };
  std::string clock = fmt::format("{:08x}", static_cast<uint64_t>(epochMs));
  // Keeps the low 32 bits: "18bcfe56800" becomes "cfe56800". The padding above guarantees at least
  // eight digits.
  clock = clock.substr(clock.size() - 8);
  return digits(8) + "-" + digits(4) + "-" + digits(4) + "-" + digits(4) + "-" + clock + digits(4);
}

std::string ChannelSDK::createGUID() {
  std::uniform_real_distribution<double> r(0.0, 1.0);
  return createGUID([&] { return r(rng()); }, platform::App::instance().wallNow());
}

}  // namespace game

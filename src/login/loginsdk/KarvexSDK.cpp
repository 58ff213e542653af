#include "login/loginsdk/KarvexSDK.h"

#include <charconv>

#include "login/LoginHooks.h"
#include "login/LoginSettings.h"
#include "login/loginsdk/ChannelSDK.h"
#include "login/loginsdk/LoginSDKEvent.h"
#include "login/serverlist/LoginDataManager.h"
#include "login/utils/NativeUtils.h"
#include "platform/codec/Base64.h"
#include "platform/codec/Hash.h"
#include "platform/codec/Json.h"
#include "platform/core/App.h"
#include "platform/core/Log.h"
#include "platform/device/Device.h"
#include "platform/io/HttpClient.h"
#include "shell/config/GameConfig.h"

namespace game {

using platform::HttpRequest;
using platform::codec::Json;

namespace {

constexpr size_t kMaxReply = 64 * 1024;
constexpr const char* kZeroServer = "serverid == 0,充值参数有误，请重新登录游戏";
constexpr const char* kNoServer = "服务器编号不正确,serverid=0";

// Members of an account reply that never go to the log.
constexpr const char* kSecretMembers[] = {"session", "sessionid", "password", "token", "hash"};

std::string memberText(const Json& o, const char* name) {
  auto it = o.find(name);
  if (it == o.end()) return {};
  if (it->is_string()) return it->get<std::string>();
  if (it->is_number_integer()) return it->dump();
  return {};
}

// "code" as a number or as its text.
int64_t codeOf(const Json& o) {
  auto it = o.find("code");
  if (it == o.end()) return 0;
  if (it->is_number_integer()) return it->get<int64_t>();
  if (it->is_string()) {
    const auto& s = it->get_ref<const std::string&>();
    int64_t v = 0;
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (ec == std::errc() && p == s.data() + s.size()) return v;
  }
  return 0;
}

int32_t toInt32(const std::string& s) {
  int32_t v = 0;
  auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  return ec == std::errc() && p == s.data() + s.size() ? v : 0;
}

std::string seconds() { return std::to_string(platform::App::instance().wallNow() / 1000); }

}  // namespace

struct KarvexSDK::AccountReply {
  bool ok = false;
  Json json;
};

KarvexSDK::KarvexSDK(std::string applicationId)
    : applicationId_(std::move(applicationId)), alive_(std::make_shared<bool>(true)) {}

KarvexSDK::~KarvexSDK() {
  *alive_ = false;
  if (regRequest_) regRequest_->cancel();
  if (loginRequest_) loginRequest_->cancel();
}

void KarvexSDK::raise(const std::string& type, std::any data) {
  NativeUtils::log("KarvexSDK event:", type);
  LoginSDKEvent e(type, std::move(data));
  dispatchEvent(e);
}

void KarvexSDK::updateReferral() {
  std::vector<std::string> parts;
  size_t start = 0;
  while (start <= applicationId_.size()) {
    size_t dot = applicationId_.find('.', start);
    if (dot == std::string::npos) dot = applicationId_.size();
    parts.push_back(applicationId_.substr(start, dot - start));
    start = dot + 1;
  }
  if (parts.size() > 3) {
    referralId_ = parts[3];
    referralSubId_ = parts.size() > 4 && !parts[4].empty() ? parts[4] : "0";
  }
}

void KarvexSDK::send(const std::string& url, std::shared_ptr<HttpRequest>& slot,
                     std::function<void(const AccountReply&)> done) {
  auto req = HttpRequest::get(url);
  req->setMaxBytes(kMaxReply);
  std::weak_ptr<bool> alive = alive_;
  auto* slotPtr = &slot;
  auto finish = [alive, slotPtr, done](platform::Event& e) {
    if (alive.expired()) return;
    auto req = std::move(*slotPtr);
    AccountReply reply;
    if (e.type() != HttpRequest::COMPLETE) {
      auto* why = e.dataAs<std::string>();
      platform::log::warn("account service: {}", why ? *why : e.type());
      done(reply);
      return;
    }
    std::string why;
    auto json = platform::codec::parseJson(req->text(), &why);
    // The parser quotes the text it last read, which may be part of a session id or login hash.
    if (size_t quote = why.find("; last read"); quote != std::string::npos) why.resize(quote);
    if (!json || !json->is_object()) {
      // The player sees what went wrong; the trace log adds only the reply's size, never its text.
      platform::log::error("account service: unreadable reply ({}), {} bytes", json ? "not an object" : why,
                           req->body().size());
      LoginHooks::showAlert(json ? "the reply is not a JSON object" : why);
      done(reply);
      return;
    }
    reply.json = *json;
    int64_t code = codeOf(reply.json);
    if (code == 1) {
      reply.ok = true;
    } else if (code == -1) {
      auto it = reply.json.find("message");
      std::string message = it == reply.json.end() ? std::string()
                            : it->is_string()      ? it->get<std::string>()
                                                   : platform::codec::toJsonText(*it);
      LoginHooks::showAlert(message);
    }
    done(reply);
  };
  req->addEventListener(HttpRequest::COMPLETE, finish);
  req->addEventListener(HttpRequest::IO_ERROR, finish);
  req->addEventListener(HttpRequest::SECURITY_ERROR, finish);
  slot = req;
  req->start();
}

void KarvexSDK::reg(const std::string& name, const std::string& password) {
  if (regRequest_) return;
  userName_ = name;
  password_ = password;
  registered_ = false;
  std::string time = seconds();
  std::string encoded = platform::codec::base64Encode(password);
  std::string sign = platform::codec::md5Hex(name + encoded + time + LoginSettings::regSignKey);
  updateReferral();
  std::string url = LoginSettings::accountRegHost + REGISTER_PATH;
  for (const auto& [k, v] :
       std::initializer_list<std::pair<const char*, std::string>>{{"username", name},
                                                                  {"password", encoded},
                                                                  {"gameid", std::to_string(LoginSettings::gameId)},
                                                                  {"time", time},
                                                                  {"sign", sign},
                                                                  {"RecommendUserId", referralId_},
                                                                  {"radid", referralSubId_}})
    url = platform::urlWithParam(url, k, v);
  send(url, regRequest_, [this](const AccountReply& reply) {
    if (!reply.json.is_null()) {
      Json shown = reply.json;
      for (const char* m : kSecretMembers) shown.erase(m);
      NativeUtils::log("reg,back:", platform::codec::toJsonText(shown));
    }
    registered_ = reply.ok;
    raise(LoginSDKEvent::REG_BACK, registered_);
    if (registered_) login();
  });
  raise(LoginSDKEvent::REG_ING);
}

void KarvexSDK::loginBy(const std::string& name, const std::string& password) {
  userName_ = name;
  password_ = password;
  authed_ = false;
}

void KarvexSDK::login() {
  authed_ = false;
  if (loginRequest_) return;
  auto& saved = LoginDataManager::instance();
  saved.login(userName_, password_, saved.getSelectIp());
  std::string time = seconds();
  std::string uuid = NativeUtils::getuuid();
  std::string passwordHash = platform::codec::sha1Hex(password_);
  std::string sign = platform::codec::md5Hex(std::to_string(LoginSettings::gameId) + "_" + uuid + "_" + userName_ +
                                             "_" + passwordHash + "_" + time + "_" + LoginSettings::loginSignKey);
  updateReferral();
  std::string url = LoginSettings::accountLoginHost + LOGIN_PATH;
  for (const auto& [k, v] :
       std::initializer_list<std::pair<const char*, std::string>>{{"gameid", std::to_string(LoginSettings::gameId)},
                                                                  {"uuid", uuid},
                                                                  {"username", userName_},
                                                                  {"password", passwordHash},
                                                                  {"type", "json"},
                                                                  {"time", time},
                                                                  {"sign", sign},
                                                                  {"RecommendUserId", referralId_},
                                                                  {"radid", referralSubId_}})
    url = platform::urlWithParam(url, k, v);
  send(url, loginRequest_, [this](const AccountReply& reply) { onLoginReply(reply); });
  raise(LoginSDKEvent::LOGINING);
}

void KarvexSDK::onLoginReply(const AccountReply& reply) {
  if (!reply.json.is_null()) {
    Json shown = reply.json;
    for (const char* m : kSecretMembers) shown.erase(m);
    NativeUtils::log("login,back:", platform::codec::toJsonText(shown));
  }
  if (reply.ok) {
    pid_ = toInt32(memberText(reply.json, "pid"));
    userId_ = memberText(reply.json, "user");
    sessionId_ = memberText(reply.json, "session");
  }
  raise(LoginSDKEvent::LOGINED, reply.ok);
  if (reply.ok) checkToken();
}

void KarvexSDK::checkToken() {
  bool sent = tokenCheck_.start(TOKEN_SCRIPT, {{"userid", userId_, false}, {"sessionid", sessionId_, true}},
                                [this](const TokenCheck::Reply& reply) {
                                  if (reply.ok) {
                                    pid_ = reply.pid;
                                    userId_ = reply.userid;
                                    hash_ = reply.hash;
                                    GameConfig::name = userId_;
                                  }
                                  authed_ = reply.ok;
                                  raise(LoginSDKEvent::AUTHED);
                                });
  if (sent) raise(LoginSDKEvent::AUTHING);
}

void KarvexSDK::loginServer(int32_t fromWorldId) {
  auto time = static_cast<int32_t>(static_cast<uint32_t>(platform::App::instance().now()));
  int32_t serverId = LoginDataManager::instance().getSelectIp();
  if (serverId == 0) {
    LoginHooks::showAlert(kNoServer);
    return;
  }
  if (pid_ == 0) NativeUtils::log("pid==0");
  serverId_ = serverId;
  ChannelSDK::sendServerLogin(userId_, hash_, pid_, serverId, fromWorldId, time);
}

void KarvexSDK::pay(const PayProduct& product) {
  if (serverId_ <= 0) {
    LoginHooks::showToast(kZeroServer);
    return;
  }
  auto& hooks = LoginHooks::instance();
  std::string actor = hooks.playerName ? hooks.playerName() : std::string();
  std::string url = LoginSettings::payPageHost;
  if (url.empty() || url.back() != '/') url += '/';
  for (const auto& [k, v] : std::initializer_list<std::pair<const char*, std::string>>{
           {"gameid", std::to_string(LoginSettings::gameId)},
           {"serverid", std::to_string(int64_t(serverId_) + 10000)},
           {"userid", userId_},
           {"money", std::to_string(product.money)},
           {"actorname", actor},
           {"RecommendUserId", referralId_},
           {"radid", referralSubId_}})
    url = platform::urlWithParam(url, k, v);
  if (!platform::device::Device::getInstance().openUrl(url)) platform::log::warn("pay page could not be opened");
}

}  // namespace game

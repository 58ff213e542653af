#include "devserver/WebScripts.h"

#include "platform/codec/Base64.h"
#include "platform/codec/Hash.h"
#include "platform/codec/Json.h"

namespace devserver {

using platform::codec::Json;
using platform::codec::md5Hex;
using webpeer::Answer;
using webpeer::Request;

namespace {

constexpr const char* kJson = "application/json; charset=utf-8";

Answer json(const Json& body) { return {200, platform::codec::toJsonText(body), kJson}; }
Answer refused(const std::string& message) { return json({{"code", -1}, {"message", message}}); }

}  // namespace

Answer registerAnswer(const Request& r, Accounts& accounts, const PackData& pack) {
  std::string name = r.param("username");
  std::string encoded = r.param("password");
  std::string time = r.param("time");
  if (name.empty() || encoded.empty()) return refused("账号和密码不能为空");
  if (r.param("gameid") != std::to_string(pack.gameId)) return refused("游戏编号不正确");
  if (r.param("sign") != md5Hex(name + encoded + time + pack.regSignKey)) return refused("签名错误");
  auto password = platform::codec::base64Decode(encoded);
  if (!password) return refused("密码格式错误");
  switch (accounts.registerAccount(name, platform::codec::sha1Hex(*password))) {
    case Accounts::Registered::Created:
    case Accounts::Registered::Again:
      return json({{"code", 1}, {"message", "注册成功"}});
    case Accounts::Registered::Taken:
      break;
  }
  return refused("该账号已被注册");
}

Answer loginAnswer(const Request& r, Accounts& accounts, const PackData& pack) {
  std::string gameId = r.param("gameid");
  std::string name = r.param("username");
  std::string passwordSha1 = r.param("password");
  std::string expected = md5Hex(gameId + "_" + r.param("uuid") + "_" + name + "_" + passwordSha1 + "_" +
                                r.param("time") + "_" + pack.loginSignKey);
  if (name.empty() || passwordSha1.empty()) return refused("账号和密码不能为空");
  if (gameId != std::to_string(pack.gameId)) return refused("游戏编号不正确");
  if (r.param("sign") != expected) return refused("签名错误");
  auto session = accounts.login(name, passwordSha1);
  if (!session) return refused("密码错误");
  return json({{"code", 1}, {"pid", pack.pid}, {"user", session->userId}, {"session", session->session}});
}

Answer tokenAnswer(const Request& r, Accounts& accounts, const PackData& pack) {
  std::string userId = r.param("userid");
  auto hash = accounts.checkToken(userId, r.param("sessionid"));
  if (!hash) return {200, "status=1", "text/plain; charset=utf-8"};
  return {200, "status=0&pid=" + std::to_string(pack.pid) + "&userid=" + userId + "&hash=" + *hash,
          "text/plain; charset=utf-8"};
}

void installWebScripts(webpeer::WebPeer& web, Accounts& accounts, const PackData& pack, DevLog& log) {
  auto traced = [&log](const char* what, Answer a) {
    if (a.body.find("\"code\":-1") != std::string::npos || a.body == "status=1")
      log.line(std::string(what) + " refused: " + a.body);
    return a;
  };
  web.script(webpeer::WebPeer::ACCOUNT_REGISTER, [&accounts, &pack, traced](const Request& r) {
    return traced("registration", registerAnswer(r, accounts, pack));
  });
  web.script(webpeer::WebPeer::ACCOUNT_LOGIN, [&accounts, &pack, traced](const Request& r) {
    return traced("account login", loginAnswer(r, accounts, pack));
  });
  web.script(webpeer::WebPeer::TOKEN_CHECK, [&accounts, &pack, traced](const Request& r) {
    return traced("token check", tokenAnswer(r, accounts, pack));
  });
}

}  // namespace devserver

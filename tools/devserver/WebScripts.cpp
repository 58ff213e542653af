/*
 * Turns account, token and receipt requests into answers, one function per kind, and ties them to
 * their paths in installWebScripts. Registration and login reply in JSON with a code of 1 or -1;
 * token and receipt replies are name=value text led by status=0 or status=1, apart from one test
 * receipt. A refusal still has HTTP status 200. The handlers hold references to the accounts, the
 * pack and the log, so these must live as long as the web peer can call a handler.
 */
#include "devserver/WebScripts.h"

#include <cstdlib>

#include "devserver/ChatWorld.h"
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
// The logger in installWebScripts knows a refusal by the text "code":-1 in the body, so a change
// of this code or of the JSON spacing has to be made there too.
Answer refused(const std::string& message) { return json({{"code", -1}, {"message", message}}); }

}  // namespace

Answer registerAnswer(const Request& r, Accounts& accounts, const PackData& pack) {
  std::string name = r.param("username");
  std::string encoded = r.param("password");
  std::string time = r.param("time");
  if (name.empty() || encoded.empty()) return refused("账号和密码不能为空");
  if (r.param("gameid") != std::to_string(pack.gameId)) return refused("游戏编号不正确");
  // The signature covers the password still in base64, as it was sent: name "bob", password "MTIz"
  // and time "5" are hashed as "bobMTIz5" plus the key.
  if (r.param("sign") != md5Hex(name + encoded + time + pack.regSignKey)) return refused("签名错误");
  auto password = platform::codec::base64Decode(encoded);
  if (!password) return refused("密码格式错误");
  // Login passes its password parameter on as it comes, so the text registered here has to be the
  // same SHA-1 hex the client sends there.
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
  // Game id 7, uuid "u", name "bob", password "p" and time 9 are signed as "7_u_bob_p_9_" followed
  // by the key; order and underscores both count.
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

namespace {

constexpr const char* kForm = "text/plain; charset=utf-8";

// Where each channel's token check carries its user id and its token (empty: none).
struct ChannelScript {
  const char* path;
  const char* userParam;
  const char* tokenParam;
};
// With an empty user name the id is cut from the token; with an empty token name the id is taken
// alone. A row with both needs the same user in both.
constexpr ChannelScript kChannelScripts[] = {
    {"/token_apple.php", "", "sessionid"},      {"/token_PP.php", "", "key"},
    {"/token_ITools.php", "", "sessionid"},     {"/token_seahorse.php", "userid", ""},
    {"/token_aisi.php", "", "token"},           {"/token_kuaiyong.php", "", "tokenKey"},
    {"/token_XY.php", "uid", "token"},          {"/token_91.php", "uin", "sessionid"},
    {"/token_lengjing.php", "userId", "token"}, {"/token_uc.php", "", "sid"},
};

}  // namespace

Answer channelTokenAnswer(const Request& r, const std::string& userParam, const std::string& tokenParam,
                          const PackData& pack) {
  // A dev channel token is "<user id>.<anything>": the stand-in extensions hand out such tokens, so every
  // check maps to the account the channel names.
  std::string token = tokenParam.empty() ? std::string() : r.param(tokenParam);
  // Without a dot this is the whole token, so the dot is tested separately: "42.abc" gives 42,
  // while "42" and ".abc" are refused.
  std::string tokenUser = token.substr(0, token.find('.'));
  std::string user = userParam.empty() ? tokenUser : r.param(userParam);
  bool tokenOk = tokenParam.empty() || (token.find('.') != std::string::npos && !tokenUser.empty());
  if (user.empty() || !tokenOk || (!tokenParam.empty() && tokenUser != user)) return {200, "status=1", kForm};
  // The game server takes this hash for the user, as it takes the review build's direct login.
  std::string hash = md5Hex(std::to_string(pack.pid) + "_" + user + pack.directLoginSuffix);
  return {200, "status=0&pid=" + std::to_string(pack.pid) + "&userid=" + user + "&username=" + user + "&hash=" + hash,
          kForm};
}

Answer receiptAnswer(const Request& r) {
  std::string receipt = r.param("receipt");
  // Tested first, so this receipt needs neither an account nor a server id.
  if (receipt == "dev-unreadable") return {200, "<html>receipt service error</html>", "text/html"};
  // atoi gives 0 for text that does not start with a number, so such a server id fails like a 0.
  int server = std::atoi(r.param("serverid").c_str());
  if (receipt.empty() || r.param("account").empty() || server <= 0) return {200, "status=1", kForm};
  return {200, "status=0", kForm};
}

void installWebScripts(webpeer::WebPeer& web, Accounts& accounts, const PackData& pack, DevLog& log) {
  auto traced = [&log](const char* what, Answer a) {
    // The text form of a refusal is matched whole, so a longer body starting with status=1 would
    // go unlogged.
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
  // The test below asks whether the field is present, not whether it is filled: an empty userid
  // still goes to the publisher's own account check.
  web.script(webpeer::WebPeer::TOKEN_CHECK, [&accounts, &pack, traced](const Request& r) {
    // The publisher's extension on iOS sends its session alone.
    if (!r.has("userid")) return traced("token check", channelTokenAnswer(r, "", "sessionid", pack));
    return traced("token check", tokenAnswer(r, accounts, pack));
  });
  for (const auto& c : kChannelScripts) {
    std::string user = c.userParam, token = c.tokenParam, path = c.path;
    web.script(path, [&pack, traced, user, token, path](const Request& r) {
      return traced(path.c_str(), channelTokenAnswer(r, user, token, pack));
    });
  }
  web.script("/buygold_apple.php", [traced](const Request& r) { return traced("receipt", receiptAnswer(r)); });
  // The chat's web check (289): the page answers "1" when all is well.
  web.script(chatworld::kCheckPage, [](const Request&) { return Answer{200, "1", "text/plain"}; });
}

}  // namespace devserver

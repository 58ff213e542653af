/*
 * Sends HTTP requests to the dev server's web port and checks the pack files, the account scripts,
 * the channels' token scripts and the receipt post. Two tests call the scripts by address, while
 * the account test goes through the client's publisher adapter and looks at its events and alerts.
 * A refusal by a script is a normal reply with the verdict in its text, so those tests compare
 * bodies. A failed request is expected only for a file that does not exist.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "DevServerFixture.h"
#include "platform/codec/Base64.h"
#include "platform/codec/Hash.h"
#include "platform/io/HttpClient.h"

namespace devservertest {
namespace {

using platform::HttpRequest;

// Adds a blocking get() on top of the fixture, and file(), which reads the pack from disk for
// comparison with what the server sends.
class DevServerWeb : public DevServerFixture {
 protected:
  struct Got {
    bool ok = false;
    std::string body;
  };
  Got get(const std::string& path) {
    auto req = HttpRequest::get(webUrl(path));
    // Either event ends the wait, but only COMPLETE sets ok, so a failed request returns promptly
    // instead of running into the time limit.
    bool done = false, ok = false;
    req->addEventListener(HttpRequest::COMPLETE, [&](platform::Event&) { done = ok = true; });
    req->addEventListener(HttpRequest::IO_ERROR, [&](platform::Event&) { done = true; });
    req->start();
    EXPECT_TRUE(pumpUntil([&] { return done; })) << path;
    return {ok, req->text()};
  }
  static std::string file(const std::string& rel) {
    // Opened as binary so that line ends stay as they are on disk; sizes and digests are compared
    // to the byte. A file that cannot be opened reads as empty text.
    std::ifstream in(packDir() / rel, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
  }
};

TEST_F(DevServerWeb, ServesThePackFilesWhateverTheVersionQuery) {
  for (const char* name : {"ver.xml", "serverlist.xml", "config.xml", "changelog.xml", "filelist.xml"}) {
    auto got = get(std::string("/") + name + "?v=10301");
    EXPECT_TRUE(got.ok) << name;
    EXPECT_EQ(got.body, file(name)) << name;
  }
  // Every file the list names arrives with its listed size and digest.
  std::istringstream list(file("filelist.xml"));
  std::string line;
  size_t checked = 0;
  while (std::getline(list, line)) {
    // A carriage return left at the end would become part of the digest and fail the comparison.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty()) continue;
    // A line is path, size and digest with bars between. For "a.dat|12|..." the bars are at 5 and
    // 8, so the size is the 8 - 5 - 1 = 2 characters from 6. A line with one bar or none gives
    // equal positions and stops the test.
    auto bar1 = line.find('|'), bar2 = line.rfind('|');
    ASSERT_NE(bar1, bar2) << line;
    auto got = get("/" + line.substr(0, bar1) + "?v=2");
    ASSERT_TRUE(got.ok) << line;
    EXPECT_EQ(std::to_string(got.body.size()), line.substr(bar1 + 1, bar2 - bar1 - 1)) << line;
    EXPECT_EQ(platform::codec::md5Hex(got.body), line.substr(bar2 + 1)) << line;
    ++checked;
  }
  // An empty list would pass the loop without checking anything.
  EXPECT_GT(checked, 0u) << "the table archive at least";
  EXPECT_FALSE(get("/no-such-file.xml").ok);
}

TEST_F(DevServerWeb, AccountScriptsAnswerThePublisherAdapter) {
  // The sign and the space in the password show that it survives the encoding on its way to the
  // server.
  ASSERT_TRUE(signIn("newcomer", "p@ss word", true));
  EXPECT_EQ(sdkEvents, (std::vector<std::string>{"reg_back:true", "logined:true", "authed"}));
  EXPECT_EQ(sdk->pid(), server->pack().pid);
  EXPECT_GE(std::stoi(sdk->userID()), devserver::Accounts::kFirstUserId);
  EXPECT_EQ(sdk->loginHash().size(), 32u);
  EXPECT_EQ(game::GameConfig::name, sdk->userID());
  EXPECT_TRUE(server->accounts().tokenHashMatches(sdk->userID(), sdk->loginHash()));
  std::string firstUser = sdk->userID();

  // The same account signs in again; a wrong password is refused with the service's message.
  ASSERT_TRUE(signIn("newcomer", "p@ss word", false));
  EXPECT_EQ(sdk->userID(), firstUser);
  EXPECT_FALSE(signIn("newcomer", "guess", false));
  // Only the last attempt's events are listed, so the successful sign-ins before it do not appear.
  EXPECT_EQ(sdkEvents, (std::vector<std::string>{"logined:false"}));
  EXPECT_EQ(alerts, (std::vector<std::string>{"密码错误"}));
  // Registering the taken name with another password is refused too.
  alerts.clear();
  EXPECT_FALSE(signIn("newcomer", "other", true));
  EXPECT_EQ(alerts, (std::vector<std::string>{"该账号已被注册"}));
  EXPECT_EQ(server->accounts().accountCount(), 1u);
}

// Every channel's token script and the App Store receipt post answer as the client's adapters expect: a dev token
// "<user id>.<anything>" for the user the channel names passes with the hash the game server takes for that user;
// a missing, foreign or malformed token is refused with "status=1".
TEST_F(DevServerWeb, ChannelScriptsAnswerEveryCheckAndReceipt) {
  const auto& pack = server->pack();
  const std::string user = "100123";
  // The whole reply is compared, so the order of its fields counts too. The hash is the MD5 of the
  // pid, an underscore, the user id and the pack's suffix.
  const std::string pass = "status=0&pid=" + std::to_string(pack.pid) + "&userid=" + user + "&username=" + user +
                           "&hash=" + platform::codec::md5Hex(std::to_string(pack.pid) + "_" + user +
                                                              pack.directLoginSuffix);
  struct Script {
    const char* path;
    const char* userParam;
    const char* tokenParam;
  };
  // An empty user parameter marks a script that learns the user from the token alone. An empty
  // token parameter marks the one that is given only the user.
  const Script scripts[] = {
      {"/token_apple.php", "", "sessionid"},      {"/token_PP.php", "", "key"},
      {"/token_ITools.php", "", "sessionid"},     {"/token_seahorse.php", "userid", ""},
      {"/token_aisi.php", "", "token"},           {"/token_kuaiyong.php", "", "tokenKey"},
      {"/token_XY.php", "uid", "token"},          {"/token_91.php", "uin", "sessionid"},
      {"/token_lengjing.php", "userId", "token"}, {"/token_uc.php", "", "sid"},
  };
  for (const auto& sc : scripts) {
    auto query = [&](const std::string& u, const std::string& token) {
      // The filler x=1 lets each real parameter be added with an ampersand, whichever of them a
      // script has. For XY the result is /token_XY.php?x=1&uid=100123&token=100123.dev.
      std::string q = std::string(sc.path) + "?x=1";
      if (*sc.userParam) q += std::string("&") + sc.userParam + "=" + u;
      if (*sc.tokenParam) q += std::string("&") + sc.tokenParam + "=" + token;
      return q;
    };
    auto good = get(query(user, user + ".dev"));
    EXPECT_TRUE(good.ok) << sc.path;
    EXPECT_EQ(good.body, pass) << sc.path;
    if (*sc.tokenParam) {
      EXPECT_EQ(get(query(user, "")).body, "status=1") << sc.path << " without a token";
      EXPECT_EQ(get(query(user, "nodot")).body, "status=1") << sc.path << " a malformed token";
      if (*sc.userParam) {
        // The token names user 999 while the query names 100123. Only a script that gets the user
        // separately can notice this, so the others are left out.
        EXPECT_EQ(get(query(user, "999.dev")).body, "status=1") << sc.path << " a foreign token";
      }
    } else {
      EXPECT_EQ(get(query("", "")).body, "status=1") << sc.path << " without a user";
    }
  }
  struct Receipt {
    const char* query;
    const char* answer;
  };
  // The first receipt is accepted, the next two fail for server 0 and for a missing receipt, and
  // the last text makes the script reply with an error page instead of a status.
  for (const Receipt& r : {Receipt{"receipt=abc&account=100123&serverid=1", "status=0"},
                           Receipt{"receipt=abc&account=100123&serverid=0", "status=1"},
                           Receipt{"account=100123&serverid=1", "status=1"},
                           Receipt{"receipt=dev-unreadable&account=100123&serverid=1",
                                   "<html>receipt service error</html>"}}) {
    EXPECT_EQ(get(std::string("/buygold_apple.php?") + r.query).body, r.answer) << r.query;
  }
}

TEST_F(DevServerWeb, UnsignedOrForgedRequestsAreRefused) {
  std::string gameId = std::to_string(server->pack().gameId);
  std::string enc = platform::codec::base64Encode("pw");
  // The signature covers the name, the encoded password, the time and the key, but not the game
  // number. The same value therefore fits the request with gameid=1, which gets past the signature
  // check and fails on the number.
  std::string goodRegSign = platform::codec::md5Hex("bob" + enc + "5" + server->pack().regSignKey);
  struct Case {
    std::string path;
    std::string answer;
  };
  // The third request is the valid one and creates the single account counted at the end. The
  // others must leave no account behind.
  const Case cases[] = {
      {"/mapi.asmx/register?username=bob&password=" + enc + "&gameid=" + gameId + "&time=5&sign=bad", "签名错误"},
      {"/mapi.asmx/register?username=bob&password=" + enc + "&gameid=1&time=5&sign=" + goodRegSign, "游戏编号不正确"},
      {"/mapi.asmx/register?username=bob&password=" + enc + "&gameid=" + gameId + "&time=5&sign=" + goodRegSign,
       "\"code\":1"},
      {"/mapi.asmx/register?username=&password=" + enc, "不能为空"},
      {"/mapi.asmx/mlogin?gameid=" + gameId + "&uuid=u&username=bob&password=x&type=json&time=5&sign=bad", "签名错误"},
      {"/token.php?userid=100001&sessionid=not-the-session", "status=1"},
      {"/token.php", "status=1"},
  };
  for (const auto& c : cases) {
    auto got = get(c.path);
    EXPECT_TRUE(got.ok) << c.path;
    EXPECT_NE(got.body.find(c.answer), std::string::npos) << c.path << " -> " << got.body;
  }
  EXPECT_EQ(server->accounts().accountCount(), 1u) << "only the signed registration";
}

}  // namespace
}  // namespace devservertest

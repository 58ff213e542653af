/*
 * Exercises the login classes together against a scripted web peer, from choosing an adapter
 * through account login, token check and registration to the game-server login, payment and the
 * hooks offered to other modules. The fixture tests script the HTTP answers first, start a call,
 * then pump the application loop until an event, alert or toast shows that the reply has been
 * handled. Results are read back from the recorded SDK events, from the requests the peer kept and
 * from fixture lists such as alerts, toasts and logins. GameConfig, LoginDataManager and the
 * current SDK are shared state, so the order of steps inside a test matters.
 */
#include <gtest/gtest.h>

#include "LoginFixture.h"
#include "login/LoginWiring.h"
#include "login/loginsdk/KarvexSDK.h"
#include "login/loginsdk/LoginSDKCtrl.h"
#include "login/loginsdk/LoginSDKEvent.h"
#include "login/loginsdk/TokenCheck.h"
#include "login/rolelogin/RoleLoginCtrl.h"
#include "login/serverlist/LoginDataManager.h"
#include "login/utils/NativeUtils.h"
#include "platform/codec/Base64.h"
#include "platform/codec/Hash.h"
#include "platform/core/Log.h"
#include "platform/device/Device.h"
#include "platform/ext/ScriptedExtension.h"
#include "platform/io/KeyValueStore.h"
#include "session/SessionHooks.h"
#include "shell/ShellHooks.h"

using game::GameConfig;
using game::KarvexSDK;
using game::LoginSDKCtrl;
using game::LoginSDKEvent;
using game::LoginSettings;
using game::NativeUtils;
using platform::codec::md5Hex;
using platform::codec::sha1Hex;
using webpeer::Answer;
using webpeer::WebPeer;

TEST(LoginSdkSelectionTest, TheDescriptorChoosesTheChannel) {
  struct Case {
    std::vector<std::string> ids;
    const char* manufacturer;
    int32_t platform;
    const char* adapter;
  };
  // List order can change the platform number without changing the adapter: PPAne before iap gives
  // 1, iap before PPAne gives 6, and both give PPSDK. The i4 and xy pair gives 4 and i4SDK in
  // either order. Unrecognised ids fall back to KarvexSDK with platform 0.
  const Case cases[] = {
      {{}, "Linux", 0, "KarvexSDK"},
      {{"com.karvex.nd", "com.ane.ljsdk"}, "Android", 11, "LJSDK"},
      {{"com.teiron.PPAne", "com.karvex.iap"}, "iOS", 1, "PPSDK"},
      {{"com.karvex.iap", "com.teiron.PPAne"}, "iOS", 6, "PPSDK"},
      {{"com.karvex.iap"}, "iOS", 0, "KarvexSDK"},
      {{"com.karvex.karvexane"}, "Android", 0, "KarvexSDK"},
      {{"com.karvex.karvexane", "com.karvex.iap"}, "Apple iOS 17", 6, "KarvexANESDK"},
      {{"com.karvex.i4", "com.karvex.xy"}, "iOS", 4, "i4SDK"},
      {{"com.karvex.xy", "com.karvex.i4"}, "iOS", 4, "i4SDK"},
      {{"cn.uc.gamesdk.ane.android"}, "Android", 12, "UCForAndroidSDK"},
      {{"com.example.other", "com.karvex.utils"}, "Linux", 0, "KarvexSDK"},
  };
  for (const auto& c : cases) {
    auto choice = LoginSDKCtrl::choose(c.ids, c.manufacturer);
    // The first row has no ids, so the message tests for an empty list before it reads ids[0].
    EXPECT_EQ(choice.platform, c.platform) << c.ids.size() << " ids, first " << (c.ids.empty() ? "" : c.ids[0]);
    EXPECT_EQ(choice.adapter, c.adapter);
  }
}

// Adds two things to the login fixture: a scripted native extension whose calls can be inspected,
// and the SDK events in the order they were dispatched.
class LoginSdkTest : public logintest::LoginFixture {
 protected:
  void SetUp() override {
    LoginFixture::SetUp();
    // A restart drops the installed extension, so a test that restarts and still needs it must
    // install it again and reassign utils.
    utils = platform::ext::ScriptedExtension::install(NativeUtils::EXTENSION_ID);
    game::LoginDataManager::instance().init();
  }
  // Call this before login() or reg(), or the first events are missed. Each event becomes a
  // string; LOGINED and REG_BACK also get their outcome, as in "logined:false", while the others
  // stay bare.
  void listen(KarvexSDK& sdk) {
    for (const char* t : {LoginSDKEvent::LOGINING, LoginSDKEvent::LOGINED, LoginSDKEvent::AUTHING,
                          LoginSDKEvent::AUTHED, LoginSDKEvent::REG_ING, LoginSDKEvent::REG_BACK})
      sdk.addEventListener(t, [this](platform::Event& e) {
        // The cast relies on the SDK dispatching these six types as LoginSDKEvent objects.
        auto& ev = static_cast<LoginSDKEvent&>(e);
        bool flagged = ev.type() == LoginSDKEvent::LOGINED || ev.type() == LoginSDKEvent::REG_BACK;
        events.push_back(ev.type() + (flagged ? (ev.success() ? ":true" : ":false") : ""));
      });
  }
  // "authed" marks the end of the token check, passed or failed, so a caller must ask isAuth() for
  // the outcome.
  bool sawAuthed() {
    for (const auto& e : events)
      if (e == "authed") return true;
    return false;
  }
  // Joins the first argument of each trace call, one per line, so a test can search the whole log
  // for text that must or must not be there.
  std::string nativeLog() const {
    std::string all;
    for (const auto& c : utils->callsOf("trace")) all += c.args.at(0).asString() + "\n";
    return all;
  }

  std::shared_ptr<platform::ext::ScriptedExtension> utils;
  std::vector<std::string> events;
};

TEST_F(LoginSdkTest, LoginSignsItsRequestAndChecksTheToken) {
  // The two replies disagree on the pid, 42 here and 43 in the token reply; the later check for 43
  // proves that the token check's value wins.
  peer->script(WebPeer::ACCOUNT_LOGIN, Answer{200, R"({"code":1,"pid":"42","user":"9001","session":"sess-xyz"})"});
  peer->script(WebPeer::TOKEN_CHECK, Answer{200, "status=0&pid=43&userid=9001&hash=h4sh"});
  // The fourth and fifth segments of this id, ref7 and sub3, come back below as RecommendUserId
  // and radid.
  KarvexSDK sdk("com.quor.game.ref7.sub3");
  listen(sdk);
  sdk.loginBy("a b&c=d", "pä$$word");
  sdk.login();
  ASSERT_TRUE(pumpUntil([&] { return sawAuthed(); }));
  EXPECT_EQ(events, (std::vector<std::string>{"logining", "logined:true", "authing", "authed"}));
  EXPECT_TRUE(sdk.isAuth());
  EXPECT_EQ(sdk.pid(), 43);
  EXPECT_EQ(sdk.userID(), "9001");
  EXPECT_EQ(sdk.loginHash(), "h4sh");
  EXPECT_EQ(GameConfig::name, "9001");

  auto req = peer->requestsTo(WebPeer::ACCOUNT_LOGIN).at(0);
  // The comparison covers the order of the parameters as well as their names.
  EXPECT_EQ(req.names(), (std::vector<std::string>{"gameid", "uuid", "username", "password", "type", "time", "sign",
                                                   "RecommendUserId", "radid"}));
  // Values travel percent-encoded, so a name with "&" and "=" stays one value.
  EXPECT_NE(req.query.find("username=a%20b%26c%3Dd"), std::string::npos) << req.query;
  EXPECT_EQ(req.param("username"), "a b&c=d");
  std::string uuid = NativeUtils::getuuid();
  EXPECT_EQ(req.param("uuid"), uuid);
  EXPECT_EQ(req.param("password"), sha1Hex("pä$$word"));
  EXPECT_EQ(req.param("type"), "json");
  EXPECT_EQ(req.param("time"), std::to_string(app().wallNow() / 1000));
  // The signature joins game id, uuid, user name, password digest, time and key with underscores.
  // It takes the user name before percent-encoding and the SHA-1 digest in place of the password,
  // so signing the encoded query text would give another value.
  EXPECT_EQ(req.param("sign"),
            md5Hex(std::to_string(LoginSettings::gameId) + "_" + uuid + "_a b&c=d_" + sha1Hex("pä$$word") + "_" +
                   req.param("time") + "_" + LoginSettings::loginSignKey));
  EXPECT_EQ(req.param("RecommendUserId"), "ref7");
  EXPECT_EQ(req.param("radid"), "sub3");

  auto token = peer->requestsTo(WebPeer::TOKEN_CHECK).at(0);
  EXPECT_EQ(token.names(), (std::vector<std::string>{"userid", "sessionid"}));
  EXPECT_EQ(token.param("sessionid"), "sess-xyz");

  // The saved login keeps the password (protected); no log line carries a secret.
  EXPECT_EQ(game::LoginDataManager::instance().getKeyWordCount(), "pä$$word");
  std::string log = nativeLog();
  EXPECT_NE(log.find("checktoken,send:"), std::string::npos);
  EXPECT_NE(log.find("KarvexSDK event:\tauthed"), std::string::npos);
  for (const char* secret : {"pä$$word", "sess-xyz", "h4sh"}) EXPECT_EQ(log.find(secret), std::string::npos) << secret;
}

TEST_F(LoginSdkTest, AccountAnswers) {
  struct Case {
    const char* body;
    bool ok;
    const char* alert;  // nullptr: no dialog
  };
  // The code is accepted as a number or as a string. A code of -1 shows the server's message, 0
  // fails without a dialog, and a body that is not JSON shows the parser's error, which the empty
  // alert string marks.
  const Case cases[] = {
      {R"({"code":1,"user":"7","session":"s"})", true, nullptr},
      {R"({"code":"1","user":"7","session":"s"})", true, nullptr},
      {R"({"code":-1,"message":"密码错误"})", false, "密码错误"},
      {R"({"code":"-1","message":"账号不存在"})", false, "账号不存在"},
      {R"({"code":0})", false, nullptr},
      {"<html>", false, ""},
  };
  // Scripted once, this answers the token check of both successful rows, whereas each row queues
  // its own account answer.
  peer->script(WebPeer::TOKEN_CHECK, Answer{200, "status=1"});
  for (const auto& c : cases) {
    // The checks below index events and count alerts per row, so leftovers from the previous row
    // would break them.
    events.clear();
    alerts.clear();
    peer->queue(WebPeer::ACCOUNT_LOGIN, Answer{200, c.body});
    KarvexSDK sdk;
    listen(sdk);
    sdk.loginBy("u", "p");
    sdk.login();
    // Each row yields "logining" and then "logined", so the outcome stands at index 1.
    ASSERT_TRUE(pumpUntil([&] { return events.size() >= 2; })) << c.body;
    EXPECT_EQ(events[1], c.ok ? "logined:true" : "logined:false") << c.body;
    if (c.alert) {
      ASSERT_EQ(alerts.size(), 1u) << c.body;
      if (*c.alert) {
        EXPECT_EQ(alerts[0].text, c.alert);
      } else {
        EXPECT_NE(alerts[0].text.find("parse error"), std::string::npos);  // the reading error itself
      }
    } else {
      EXPECT_TRUE(alerts.empty()) << c.body;
    }
    if (c.ok) {
      // A token check answered with status 1 fails the sign-in.
      ASSERT_TRUE(pumpUntil([&] { return sawAuthed(); }));
      EXPECT_FALSE(sdk.isAuth());
      EXPECT_EQ(GameConfig::name, "");
    }
  }
}

TEST_F(LoginSdkTest, TokenReplies) {
  EXPECT_TRUE(game::TokenCheck::parseForm("status=0&pid=1&hash=a%3Db+c"));
  // Pairs keep their order, so at(1) is the hash. Decoding turns %3D into "=" and "+" into a
  // space, and "a%3Db+c" becomes "a=b c".
  EXPECT_EQ(game::TokenCheck::parseForm("status=0&hash=a%3Db+c")->at(1).second, "a=b c");
  // One bad piece rejects the whole reply: a broken percent escape or a part without "=" fails it
  // even after a valid status=0.
  for (const char* bad : {"", "<html>", "status=0&broken%zz=1", "status=0&junk"})
    EXPECT_FALSE(game::TokenCheck::parseForm(bad)) << bad;

  // An unreadable reply fails the check and shows the reading error.
  peer->script(WebPeer::TOKEN_CHECK, Answer{200, "<html>error</html>"});
  peer->script(WebPeer::ACCOUNT_LOGIN, Answer{200, R"({"code":1,"user":"7","session":"s"})"});
  KarvexSDK sdk;
  listen(sdk);
  sdk.login();
  ASSERT_TRUE(pumpUntil([&] { return sawAuthed(); }));
  EXPECT_FALSE(sdk.isAuth());
  // A token reply that cannot be read is reported as a toast, while an unreadable account answer
  // raises an alert.
  ASSERT_EQ(toasts.size(), 1u);
  EXPECT_NE(toasts[0].find("name=value"), std::string::npos);
}

TEST_F(LoginSdkTest, OneRequestAtATime) {
  peer->script(WebPeer::ACCOUNT_LOGIN, Answer{200, R"({"code":1,"user":"7","session":"s"})"});
  peer->script(WebPeer::TOKEN_CHECK, Answer{200, "status=0&userid=7&hash=h"});
  KarvexSDK sdk;
  listen(sdk);
  sdk.login();
  // The loop has not been pumped since the first call, so that request is still open and this call
  // must add none.
  sdk.login();
  ASSERT_TRUE(pumpUntil([&] { return sawAuthed(); }));
  // The extra turns give a wrongly started second request time to reach the peer before the counts
  // are read.
  pumpTurns(5);
  EXPECT_EQ(peer->count(WebPeer::ACCOUNT_LOGIN), 1u);
  EXPECT_EQ(peer->count(WebPeer::TOKEN_CHECK), 1u);

  game::TokenCheck check;
  EXPECT_TRUE(check.start("token.php", {{"sessionid", "x", true}}, [](const game::TokenCheck::Reply&) {}));
  // A TokenCheck refuses a second start while its first request is outstanding, and says so by
  // returning false.
  EXPECT_FALSE(check.start("token.php", {{"sessionid", "x", true}}, [](const game::TokenCheck::Reply&) {}));
}

TEST_F(LoginSdkTest, RegistrationSignsAndThenLogsIn) {
  peer->script(WebPeer::ACCOUNT_REGISTER, Answer{200, R"({"code":1})"});
  peer->script(WebPeer::ACCOUNT_LOGIN, Answer{200, R"({"code":1,"user":"8","session":"s"})"});
  peer->script(WebPeer::TOKEN_CHECK, Answer{200, "status=0&userid=8&hash=h"});
  // This id has no fourth segment, so both referral parameters fall back to "Karvex".
  KarvexSDK sdk("com.quor");
  listen(sdk);
  sdk.reg("new user", "pw+1");
  ASSERT_TRUE(pumpUntil([&] { return sawAuthed(); }));
  // A successful registration goes straight into a login with the same user name, without a call
  // from the test.
  EXPECT_EQ(events,
            (std::vector<std::string>{"reg_ing", "reg_back:true", "logining", "logined:true", "authing", "authed"}));
  auto req = peer->requestsTo(WebPeer::ACCOUNT_REGISTER).at(0);
  EXPECT_EQ(req.names(),
            (std::vector<std::string>{"username", "password", "gameid", "time", "sign", "RecommendUserId", "radid"}));
  std::string encoded = platform::codec::base64Encode("pw+1");
  EXPECT_EQ(req.param("password"), encoded);
  // Unlike the login signature, this one joins its parts without separators and uses the Base64
  // text of the password, not a digest.
  EXPECT_EQ(req.param("sign"), md5Hex("new user" + encoded + req.param("time") + LoginSettings::regSignKey));
  EXPECT_EQ(req.param("RecommendUserId"), "Karvex");
  EXPECT_EQ(req.param("radid"), "Karvex");
  EXPECT_EQ(peer->requestsTo(WebPeer::ACCOUNT_LOGIN).at(0).param("username"), "new user");
  // Base64 can be reversed, so the encoded password must stay out of the log just like the plain
  // one.
  EXPECT_EQ(nativeLog().find(encoded), std::string::npos);
}

TEST(KarvexReferralTest, ReferralIdsFromTheApplicationId) {
  struct Case {
    const char* id;
    const char* ref;
    const char* sub;
  };
  // The fourth segment is the referral id and the fifth the sub id; later ones are ignored.
  // Without a fourth, both are "Karvex". With a fourth but a missing or empty fifth, as in
  // "com.quor.game.r1.", the sub id is "0".
  const Case cases[] = {
      {"com.quor.game", "Karvex", "Karvex"}, {"com.quor.game.r1", "r1", "0"},       {"com.quor.game.r1.", "r1", "0"},
      {"com.quor.game.r1.s2", "r1", "s2"},   {"com.quor.game.r1.s2.x", "r1", "s2"},
  };
  for (const auto& c : cases) {
    KarvexSDK sdk(c.id);
    sdk.updateReferral();
    EXPECT_EQ(sdk.referralId(), c.ref) << c.id;
    EXPECT_EQ(sdk.referralSubId(), c.sub) << c.id;
  }
}

TEST_F(LoginSdkTest, GameServerLoginAndPay) {
  KarvexSDK sdk;
  std::vector<std::string> opened;
  // Records each URL instead of opening it; returning true reports it as opened.
  platform::device::Device::getInstance().setUrlOpener([&](const std::string& u) {
    opened.push_back(u);
    return true;
  });
  // No saved server: the alert, and no message 81.
  sdk.loginServer(0);
  ASSERT_EQ(alerts.size(), 1u);
  EXPECT_EQ(alerts[0].text, "服务器编号不正确,serverid=0");
  EXPECT_TRUE(logins.empty());
  sdk.pay({6, 60, "", ""});
  EXPECT_EQ(toasts, std::vector<std::string>{"serverid == 0,充值参数有误，请重新登录游戏"});
  EXPECT_TRUE(opened.empty());

  // Saves server 3 as the last login, which is what loginServer and pay read below.
  game::LoginDataManager::instance().login("acc", "", 3);
  GameConfig::gameConfigWorld = 957;
  GameConfig::SOURCE = "android";
  advance(1234);
  sdk.loginServer(7);
  ASSERT_EQ(logins.size(), 1u);
  const auto& m = logins[0];
  EXPECT_EQ(m.type, 3);
  EXPECT_EQ(m.time, static_cast<int32_t>(app().now()));
  EXPECT_EQ(m.regdate, m.time);
  EXPECT_EQ(m.non_kid, 1);
  EXPECT_EQ(m.worldid, 957);
  // The argument of loginServer travels as fromWorldId, while serverId comes from the saved login:
  // 7 and 3 here.
  EXPECT_EQ(m.fromWorldId, 7);
  EXPECT_EQ(m.serverId, 3);
  EXPECT_EQ(m.source, "android");
  EXPECT_EQ(sdk.serverid(), 3);
  // No token check gave this sdk a pid; the login is still sent, and the log notes it.
  EXPECT_NE(nativeLog().find("pid==0"), std::string::npos);

  playerName = "勇者 & co";
  sdk.pay({6, 60, "", ""});
  ASSERT_EQ(opened.size(), 1u);
  // rfind with position 0 tests for a prefix: it can match at the start alone.
  EXPECT_EQ(opened[0].rfind(peer->url("/pay/?gameid="), 0), 0u) << opened[0];
  // The saved server 3 appears in the payment URL as 10003.
  EXPECT_NE(opened[0].find("&serverid=10003&"), std::string::npos);
  EXPECT_NE(opened[0].find("&money=6&"), std::string::npos);
  // The name is encoded byte by byte as UTF-8, and its "&" becomes %26, so it cannot begin a new
  // parameter.
  EXPECT_NE(opened[0].find("&actorname=%E5%8B%87%E8%80%85%20%26%20co&"), std::string::npos);
}

TEST_F(LoginSdkTest, InitReadsTheDescriptor) {
  // This descriptor declares a default XML namespace and the second one below has none; init must
  // read both.
  putApp("app.xml",
         "<application xmlns=\"urn:quor:app\"><id>com.quor.dev</id><versionNumber>1.3.1</versionNumber>"
         "<extensions><extensionID>com.karvex.utils</extensionID></extensions></application>");
  LoginSDKCtrl::init();
  auto sdk = LoginSDKCtrl::currentSDK();
  ASSERT_TRUE(sdk);
  EXPECT_EQ(sdk->adapterName(), "KarvexSDK");
  EXPECT_EQ(GameConfig::Platform, 0);
  EXPECT_EQ(LoginSDKCtrl::descriptor().id, "com.quor.dev");
  LoginSDKCtrl::init();  // a second call keeps the adapter
  EXPECT_EQ(LoginSDKCtrl::currentSDK(), sdk);

  // A store channel's extension chooses its adapter.
  restart();
  // The adapters are registered again after the restart, before init needs them to create the
  // chosen one.
  game::LoginWiring::registerAdapters();
  putApp("app.xml", "<application><extensions><extensionID>com.teiron.PPAne</extensionID></extensions></application>");
  LoginSDKCtrl::init();
  EXPECT_EQ(GameConfig::Platform, 1);
  ASSERT_TRUE(LoginSDKCtrl::currentSDK());
  EXPECT_EQ(LoginSDKCtrl::currentSDK()->adapterName(), "PPSDK");
}

TEST_F(LoginSdkTest, DirectLoginOfTheReviewBuild) {
  // Without a current adapter, RoleLoginCtrl builds and sends the login message itself.
  LoginSDKCtrl::setCurrentSDK(nullptr);
  auto& ctrl = game::RoleLoginCtrl::getInstance();
  // With name, PID and world not yet set, the request syncs the time but sends no login.
  ctrl.requestLogin();
  EXPECT_EQ(timeSyncs, 1);
  EXPECT_TRUE(logins.empty());

  GameConfig::name = "tester";
  GameConfig::PID = 5;
  GameConfig::gameConfigWorld = 3;
  ctrl.requestLogin(0);
  EXPECT_EQ(timeSyncs, 2);
  ASSERT_EQ(logins.size(), 1u);
  EXPECT_EQ(logins[0].user, "tester");
  // The hash covers pid, underscore, name and suffix, so the text starts with "5_tester" and the
  // suffix follows directly.
  EXPECT_EQ(logins[0].hash, md5Hex("5_tester" + LoginSettings::directLoginSuffix));
  EXPECT_EQ(logins[0].pid, 5);
  EXPECT_EQ(logins[0].serverId, 1);
  EXPECT_EQ(logins[0].worldid, 3);

  // With an adapter the adapter sends the login.
  LoginSDKCtrl::setCurrentSDK(std::make_shared<KarvexSDK>());
  // The adapter takes its server from the saved login; with none saved it would raise an alert
  // instead of sending a message.
  game::LoginDataManager::instance().login("tester", "", 2);
  ctrl.requestLogin(0);
  EXPECT_EQ(timeSyncs, 3);
  ASSERT_EQ(logins.size(), 2u);
  EXPECT_EQ(logins[1].serverId, 2);
}

TEST_F(LoginSdkTest, DeviceUtilities) {
  // Bytes are written in hex without zero padding, so 5 becomes "5" and 0xA0 becomes "a0". Sixteen
  // bytes below 16 give 16 characters and sixteen from 16 up give 32, which explains the length
  // range checked for getuuid.
  const uint8_t low[16] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15};
  const uint8_t high[16] = {16,   0xA0, 0xFF, 0x10, 0x20, 0x30, 0x40, 0x50,
                            0x60, 0x70, 0x80, 0x90, 0xB0, 0xC0, 0xD0, 0xE0};
  EXPECT_EQ(NativeUtils::uuidText(low, 16), "0123456789abcdef");
  EXPECT_EQ(NativeUtils::uuidText(high, 16).size(), 32u);

  std::string id = NativeUtils::getuuid();
  EXPECT_GE(id.size(), 16u);
  EXPECT_LE(id.size(), 32u);
  EXPECT_EQ(NativeUtils::getuuid(), id);

  // A stored identifier is used as it stands.
  restart();
  utils = platform::ext::ScriptedExtension::install(NativeUtils::EXTENSION_ID);
  // The identifier is stored before the first getuuid after the restart. Its three characters show
  // that a stored value need not have the generated length.
  platform::KeyValueStore::open(NativeUtils::UUID_STORE)->set(NativeUtils::UUID_KEY, "abc");
  EXPECT_EQ(NativeUtils::getuuid(), "abc");

  utils->answer("getbundleid", platform::ext::ExtValue("com.quor.dev"));
  EXPECT_EQ(NativeUtils::getbundleid(), "com.quor.dev");
  NativeUtils::log("tag:", 7, "x");
  NativeUtils::log("alone");
  auto traces = utils->callsOf("trace");
  ASSERT_GE(traces.size(), 2u);
  // The arguments are joined with tabs. Counting from the end skips whatever earlier calls have
  // traced.
  EXPECT_EQ(traces[traces.size() - 2].args.at(0).asString(), "tag:\t7\tx");
  EXPECT_EQ(traces.back().args.at(0).asString(), "alone");

  // On iOS the app ends through the extension; elsewhere at once.
  platform::device::Device::getInstance().setManufacturer("Apple iOS");
  NativeUtils::exitapp();
  // Turns are pumped so that a quit request, if one were made, would have time to show.
  pumpTurns(2);
  EXPECT_FALSE(app().quitRequested());
  EXPECT_EQ(utils->callsOf("exitapp").size(), 1u);
  restart();  // without the extension
  platform::device::Device::getInstance().setManufacturer("Android");
  EXPECT_EQ(NativeUtils::getbundleid(), "");
  NativeUtils::exitapp();
  pumpTurns(2);
  EXPECT_TRUE(app().quitRequested());
}

TEST_F(LoginSdkTest, WiringFillsTheNeighboursHooks) {
  game::LoginWiring::installShellHooks();
  game::LoginWiring::installSessionHooks();
  auto& shell = game::ShellHooks::instance();
  // The saved name is an optional: empty before a login is stored, and equal to the name
  // afterwards.
  EXPECT_FALSE(shell.savedLoginName());
  game::LoginDataManager::instance().login("erin", "k", 4);
  EXPECT_EQ(shell.savedLoginName(), "erin");
  EXPECT_FALSE(shell.showSdkPause());
  // showSdkPause changes from false to true across this call, since it needs an adapter to act on.
  shell.initLoginSdk();
  EXPECT_TRUE(shell.showSdkPause());

  // The session's login state reaches the adapter through the game-server login.
  game::SessionHooks::instance().requestLogin(0);
  EXPECT_EQ(timeSyncs, 1);
  ASSERT_EQ(logins.size(), 1u);
  EXPECT_EQ(logins[0].serverId, 4);
  game::SessionHooks::instance().openCreateRole();
  EXPECT_EQ(openedViews, std::vector<std::string>{"CREATEROLE_SCREEN"});
}

// A reply the client cannot read may still carry a session id or a login hash: its text never reaches the
// trace log, whichever script sent it.
TEST_F(LoginSdkTest, UnreadableRepliesAreNotLogged) {
  // The sink holds a reference to this vector, so it is removed before the lines are examined and
  // before the vector goes away.
  std::vector<std::string> lines;
  int sink = platform::log::addSink([&](platform::log::Level, const std::string& s) { lines.push_back(s); });
  // The closing brace is missing, so the body cannot be parsed although the session value is
  // plainly in it.
  peer->script(WebPeer::ACCOUNT_LOGIN, Answer{200, R"({"code":1,"session":"SESSIONSECRET")"});
  {
    KarvexSDK sdk;
    listen(sdk);
    sdk.login();
    ASSERT_TRUE(pumpUntil([&] { return sawAuthed() || !alerts.empty(); }));
  }
  peer->script(WebPeer::ACCOUNT_LOGIN, Answer{200, R"({"code":1,"user":"7","session":"s"})"});
  // The hash pair is well formed, but the part after "&" has no "=", so the whole reply is
  // refused.
  peer->script(WebPeer::TOKEN_CHECK, Answer{200, "<html>hash=HASHSECRET&junk</html>"});
  {
    KarvexSDK sdk;
    listen(sdk);
    sdk.login();
    // An unreadable token reply ends in a toast, so that is the signal to wait for, where the
    // first round could wait for an alert.
    ASSERT_TRUE(pumpUntil([&] { return !toasts.empty(); }));
  }
  platform::log::removeSink(sink);
  size_t unreadable = 0;
  for (const auto& l : lines) {
    // The comparison adds 0 or 1, which counts the lines that report an unreadable reply.
    unreadable += l.find("unreadable reply") != std::string::npos;
    EXPECT_EQ(l.find("SECRET"), std::string::npos) << l;
  }
  // One line per bad reply is expected. The count also keeps the secrecy check from passing merely
  // because nothing was logged.
  EXPECT_EQ(unreadable, 2u);
  for (const auto& a : alerts) EXPECT_EQ(a.text.find("SECRET"), std::string::npos) << a.text;
}

/*
 * Runs the channel login adapters against scripted native extensions, test wrappers and a scripted
 * web peer. A typical test installs the extension, builds the adapter, attaches listeners, calls
 * login(), feeds in status codes and pumps turns until the token check is answered. It then
 * compares the raised events with the calls, requests, dialogs and toasts recorded on the way. The
 * extension has to be there before login(), which does nothing without it. Events, alerts, toasts
 * and logins are shared by the rounds of a loop, so rounds clear them or start over with restart()
 * and setUpProcess().
 */
#include <gtest/gtest.h>

#include <condition_variable>
#include <ctime>
#include <mutex>

#include "LoginFixture.h"
#include "login/LoginWiring.h"
#include "login/loginsdk/HaiMaSDK.h"
#include "login/loginsdk/KarvexANESDK.h"
#include "login/loginsdk/KuaiYongSDK.h"
#include "login/loginsdk/LJSDK.h"
#include "login/loginsdk/LoginSDKCtrl.h"
#include "login/loginsdk/LoginSDKEvent.h"
#include "login/loginsdk/NdForAndroidSDK.h"
#include "login/loginsdk/NdSDK.h"
#include "login/loginsdk/PPSDK.h"
#include "login/loginsdk/UCForAndroidSDK.h"
#include "login/loginsdk/XYSDK.h"
#include "login/loginsdk/i4SDK.h"
#include "login/loginsdk/iToolsSDK.h"
#include "login/patch/VerConfig.h"
#include "login/serverlist/LoginDataManager.h"
#include "login/utils/NativeUtils.h"
#include "peer/ChannelStandIns.h"
#include "platform/codec/Json.h"
#include "platform/core/Log.h"
#include "platform/device/Device.h"
#include "platform/display/DisplayRuntime.h"
#include "platform/display/KeyboardEvent.h"
#include "platform/display/Stage.h"
#include "platform/ext/ScriptedExtension.h"
#include "platform/render/NullRenderer.h"

using game::ChannelSDK;
using game::GameConfig;
using game::LoginSDKEvent;
using game::LoginSettings;
using game::NativeUtils;
using game::PayProduct;
using platform::device::Device;
using platform::ext::ExtValue;
using platform::ext::ScriptedExtension;
using webpeer::Answer;

namespace {

// listen() subscribes to exactly these types. A type missing here would not be recorded, and the
// exact comparisons of event sequences would pass without noticing it.
const char* const kAllEvents[] = {
    LoginSDKEvent::UPDATING,    LoginSDKEvent::UPDATED,        LoginSDKEvent::INITING,      LoginSDKEvent::AUTHING,
    LoginSDKEvent::AUTHED,      LoginSDKEvent::LOGINING,       LoginSDKEvent::LOGINED,      LoginSDKEvent::LOGOUTED,
    LoginSDKEvent::VIEW_CLOSED, LoginSDKEvent::PAYVIEW_CLOSED, LoginSDKEvent::PAY_RESULT_OK};

// The secrets of every road: what the stand-ins hand out and the scripts answer.
constexpr const char* kToken = "u1.TOKSECRET";
// Has to match the hash field of kReply, because the login test compares the hash sent in message
// 81 with this constant.
constexpr const char* kHash = "HASHSECRET";
// A successful check is form-encoded with status 0. The pid 77 and the hash in it are expected
// again in the recorded login, while "status=1" is used below for a refused check.
constexpr const char* kReply = "status=0&pid=77&userid=u1&username=player&hash=HASHSECRET";

// The separator is added once there is text in front of it: "6" and "5" give "6|5", while an empty
// argument at the very start leaves no mark.
std::string argsOf(const ScriptedExtension::Call& c) {
  std::string out;
  for (const auto& a : c.args) out += (out.empty() ? "" : "|") + a.toString();
  return out;
}

bool isGuid(const std::string& s) {
  if (s.size() != 36) return false;
  for (size_t i = 0; i < s.size(); ++i) {
    bool dash = i == 8 || i == 13 || i == 18 || i == 23;
    // One comparison covers both mistakes: a missing dash at positions 8, 13, 18 and 23, and a
    // stray dash anywhere else.
    if (dash != (s[i] == '-')) return false;
    // The cast matters because passing a negative char to the ctype functions is undefined
    // behaviour.
    if (!dash && !std::isxdigit(static_cast<unsigned char>(s[i]))) return false;
    if (!dash && std::isupper(static_cast<unsigned char>(s[i]))) return false;
  }
  return true;
}

// `want` with "#" for a run of 15 or more digits (a date stamp and its random number) and "%" for a GUID.
bool shaped(const std::string& got, const std::string& want) {
  // The two indexes move at different speeds: w by one pattern character, g by what that character
  // consumed. With want "5_u1_#" and got "5_u1_20140703120000123", the first five characters match
  // one by one and "#" then takes the remaining 17 digits.
  size_t g = 0;
  for (size_t w = 0; w < want.size(); ++w) {
    if (want[w] == '#') {
      size_t start = g;
      while (g < got.size() && std::isdigit(static_cast<unsigned char>(got[g]))) ++g;
      // A date stamp has 14 digits, so 15 demands at least one digit of the number appended to it.
      // The run is greedy, so a pattern must not put a digit straight after "#".
      if (g - start < 15) return false;
    } else if (want[w] == '%') {
      // g cannot pass the end of got here, since it grows past characters already seen to exist,
      // so substr does not throw. A remainder shorter than 36 characters fails the length test in
      // isGuid.
      if (!isGuid(got.substr(g, 36))) return false;
      g += 36;
    } else {
      if (g >= got.size() || got[g] != want[w]) return false;
      ++g;
    }
  }
  // Text left over after the pattern is used up counts as a mismatch.
  return g == got.size();
}

}  // namespace

// Holds what the tests of the adapters share. The listeners, the screen hook and the log sink
// capture this object, so they write into and read from its fields. status() is public because the
// functions in the member table reach it through a ChannelSdkTest reference, and C++ refuses a
// derived test class protected access through a base reference.
class ChannelSdkTest : public logintest::LoginFixture {
 protected:
  void SetUp() override {
    LoginFixture::SetUp();
    setUpProcess();
  }
  // Kept apart from SetUp() so that a test can repeat it after restart(). The pair gives a loop
  // round its own run, with a newly installed utility extension and empty alerts and toasts. It
  // does not clear events, logins or trace, which a round must do itself if it compares them
  // exactly.
  void setUpProcess() {
    utils = ScriptedExtension::install(NativeUtils::EXTENSION_ID);
    game::LoginDataManager::instance().init();
    // The lambda reads the field at the time of the call, so a test changes the active screen
    // simply by assigning to screen.
    game::LoginHooks::instance().activeScreen = [this] { return screen; };
    alerts.clear();
    toasts.clear();
    Device::getInstance().setManufacturer("Android");
    // The earlier sink goes first, otherwise a repeated set-up would record log lines twice. Zero
    // stands for no sink registered yet.
    if (sink) platform::log::removeSink(sink);
    sink = platform::log::addSink([this](platform::log::Level, const std::string& s) { trace.push_back(s); });
  }
  // The sink captures this fixture, so it has to be removed before the object is destroyed.
  void TearDown() override {
    platform::log::removeSink(sink);
    LoginFixture::TearDown();
  }

  // Must come before login(), because some events are raised during that call. Listening to two
  // adapters in one test merges their events into one sequence, in the order they were raised.
  void listen(game::ILoginSDK& sdk) {
    for (const char* t : kAllEvents)
      sdk.addEventListener(t, [this](platform::Event& e) { events.push_back(e.type()); });
  }

 public:
  // Delivers a status code (extensions report through the loop).
  void status(ScriptedExtension& ext, const std::string& code, const std::string& level = "") {
    ext.emitStatus(code, level);
    pumpTurns(2);
  }

 protected:
  // Looks through what was recorded since the last events.clear(). Without clearing between
  // rounds, a pumpUntil on this condition would be satisfied at once by an older event.
  bool saw(const std::string& type) const { return std::find(events.begin(), events.end(), type) != events.end(); }
  std::string nativeLog() const {
    std::string all;
    for (const auto& c : utils->callsOf("trace")) all += c.args.at(0).asString() + "\n";
    return all;
  }
  // Searches both places a log line can end up: the "trace" calls made to the utility extension
  // and the platform log sink. It looks for substrings, so a secret inside a longer line or
  // address is found as well.
  void expectNoSecretLogged() {
    std::string all = nativeLog();
    for (const auto& l : trace) all += l + "\n";
    for (const char* secret : {"TOKSECRET", "SESSSECRET", "HASHSECRET", "RECEIPTSECRET", "PAYKEYSECRET"})
      EXPECT_EQ(all.find(secret), std::string::npos) << secret << " in\n" << all;
  }
  // Gives the token scripts a standing answer. A test that needs a different reply puts it in
  // front with peer->queue(), and the standing answer serves the later requests.
  void serveTokenChecks() {
    for (const char* s : {"/token.php", "/token_apple.php", "/token_PP.php", "/token_ITools.php", "/token_seahorse.php",
                          "/token_aisi.php", "/token_kuaiyong.php", "/token_XY.php", "/token_91.php",
                          "/token_lengjing.php", "/token_uc.php"})
      peer->script(s, Answer{200, kReply});
  }
  // The server the saved login names, as after the server list.
  void chooseServer(int32_t id) { game::LoginDataManager::instance().login("acc", "", id); }
  // Pumps two turns before reading the flag, so an exit requested from a later turn is counted
  // too.
  bool exited() {
    pumpTurns(2);
    return app().quitRequested();
  }

  std::shared_ptr<ScriptedExtension> utils;
  std::vector<std::string> events;
  std::vector<std::string> trace;
  // setUpProcess() does not reset this, so a test that changes the screen has to put it back where
  // a later step depends on it.
  std::string screen = "LOGIN_SCREEN";
  int sink = 0;
};

// Every member from its first login() to message 81: the channel's login, the token check with the member's script
// and query, the events in order, and the identity in message 81. No log line holds a token or a hash.
TEST_F(ChannelSdkTest, EveryMemberLogsInThroughItsTokenCheckToMessage81) {
  // One row per adapter. query holds the parameter names in the order they are sent, and events
  // the full sequence from login() to "authed". drive plays the channel's side after the first
  // login() and receives a null extension for the wrapper members.
  struct Member {
    const char* name;
    const char* extension;  // nullptr: a wrapper member
    std::function<std::shared_ptr<ChannelSDK>(ChannelSdkTest&)> make;
    // Cues the channel's login after the first login().
    std::function<void(ChannelSdkTest&, ScriptedExtension*, ChannelSDK&)> drive;
    const char* script;
    std::vector<std::string> query;
    std::vector<std::string> events;
    const char* user;
  };
  // Filled when the adapter calls its factory, which captures these pointers by reference. They
  // are declared ahead of the table so that make and drive see the same object, and drive may use
  // them only because login() has run by then.
  std::shared_ptr<peer::PPWrapperStandIn> pp;
  std::shared_ptr<peer::KuaiYongWrapperStandIn> ky;
  // Builds the drive step for members whose channel needs nothing but one status code after
  // login().
  auto direct = [](const char* code) {
    return [code](ChannelSdkTest& t, ScriptedExtension* e, ChannelSDK&) { t.status(*e, code); };
  };
  const std::vector<Member> members = {
      {"i4SDK",
       "com.karvex.i4",
       [](auto&) { return std::make_shared<game::i4SDK>(); },
       [](ChannelSdkTest& t, ScriptedExtension* e, ChannelSDK& sdk) {
         sdk.login();  // the second login() opens the view
         EXPECT_EQ(e->callsOf("showLogin").size(), 1u);
         t.status(*e, "login");
       },
       "/token_aisi.php",
       {"token"},
       {"initing", "updating", "logined", "authing", "authed"},
       "u1"},
      {"iToolsSDK",
       "com.karvex.iTools",
       [](auto&) { return std::make_shared<game::iToolsSDK>(); },
       direct("login"),
       "/token_ITools.php",
       {"appid", "sessionid"},
       {"initing", "updating", "logined", "authing", "authed"},
       "u1"},
      {"HaiMaSDK",
       "com.karvex.haima",
       [](auto&) { return std::make_shared<game::HaiMaSDK>(); },
       direct("login"),
       "/token_seahorse.php",
       {"userid"},
       {"logining", "logined", "authing", "authed"},
       "u1"},
      {"XYSDK",
       "com.karvex.xy",
       [](auto&) { return std::make_shared<game::XYSDK>(); },
       direct("login"),
       "/token_XY.php",
       {"token", "uid"},
       {"logined", "authing", "authed"},
       "u1"},
      {"NdSDK",
       "com.karvex.nd",
       [](auto&) { return std::make_shared<game::NdSDK>(); },
       [](ChannelSdkTest& t, ScriptedExtension* e, ChannelSDK&) {
         // This adapter opens its login view when the store reports its start, so "initResult" has
         // to come before "loginSuccess".
         t.status(*e, "initResult");
         EXPECT_EQ(e->callsOf("showLogin").size(), 1u);
         t.status(*e, "loginSuccess");
       },
       "/token_91.php",
       {"uin", "sessionid"},
       {"logined", "authing", "authed"},
       "u1"},
      {"KarvexANESDK",
       "com.karvex.karvexane",
       [](auto&) { return std::make_shared<game::KarvexANESDK>(); },
       direct("login"),
       "/token.php",
       {"sessionid"},
       {"view_closed", "logined", "authing", "authed"},
       "u1"},
      {"PPSDK",
       nullptr,
       [&pp](auto&) {
         return std::make_shared<game::PPSDK>([&pp] { return pp = std::make_shared<peer::PPWrapperStandIn>(); });
       },
       [&pp](ChannelSdkTest&, ScriptedExtension*, ChannelSDK&) {
         // The update check comes first: the end of it raises "updated" and opens the login. The
         // state is set to "1" before the Login event is raised, so the adapter finds a logged-in
         // wrapper while handling it.
         pp->emit(game::PPWrapper::Event::UpdateVerified);
         EXPECT_EQ(pp->calls, (std::vector<std::string>{"init", "showLogin"}));
         pp->state = "1";
         pp->emit(game::PPWrapper::Event::Login, kToken);
       },
       "/token_PP.php",
       {"type", "key"},
       {"initing", "updating", "updated", "logining", "logined", "authing", "authed"},
       "u1"},
      {"KuaiYongSDK",
       nullptr,
       [&ky](auto&) {
         return std::make_shared<game::KuaiYongSDK>(
             [&ky] { return ky = std::make_shared<peer::KuaiYongWrapperStandIn>(); });
       },
       [&ky](ChannelSdkTest&, ScriptedExtension*, ChannelSDK&) {
         // Cancelling the update is enough to go on to the login view. In this row "authing" comes
         // before "logined", the reverse of the other rows that raise both.
         ky->delegate()->onCancelUpdate();
         EXPECT_EQ(ky->calls.back(), "showUserView");
         ky->delegate()->onLogin(kToken);
       },
       "/token_kuaiyong.php",
       {"tokenKey"},
       {"logining", "authing", "logined", "authed"},
       "u1"},
      {"NdForAndroidSDK",
       "com.nd.ane.complatform",
       [](auto&) { return std::make_shared<game::NdForAndroidSDK>(); },
       [](ChannelSdkTest& t, ScriptedExtension* e, ChannelSDK&) {
         // The level "0" means success for both functions. The login is requested from the
         // extension as a result of the first report, and the second one reports its outcome.
         t.status(*e, "NdInitFunction", "0");
         EXPECT_EQ(e->callsOf("login").size(), 1u);
         t.status(*e, "NdLoginFunction", "0");
       },
       "/token_91.php",
       {"uin", "sessionid"},
       {"logined", "authing", "authed"},
       "u1"},
      {"LJSDK",
       "com.ane.ljsdk",
       [](auto&) { return std::make_shared<game::LJSDK>(); },
       [](ChannelSdkTest& t, ScriptedExtension* e, ChannelSDK&) {
         // The identity arrives as JSON in the status level instead of through getters. The
         // channelId and productCode fields are needed as well, since the check sends a channel
         // and a productCode. No "logined" is raised on this road.
         t.status(*e, "loginSuccess",
                  R"({"userId":"u1","token":"u1.TOKSECRET","channelId":"ch9","productCode":"pc3"})");
       },
       "/token_lengjing.php",
       {"userId", "channel", "token", "productCode", "pid"},
       {"authing", "authed"},
       "u1"},
      {"UCForAndroidSDK",
       "cn.uc.gamesdk.ane.android",
       [](auto&) { return std::make_shared<game::UCForAndroidSDK>(); },
       [](ChannelSdkTest& t, ScriptedExtension* e, ChannelSDK&) {
         // Start and login are separate reports with "0" for success. The session id is then
         // fetched through getSid, which the loop below scripts.
         t.status(*e, "InitSDK", "0");
         t.status(*e, "Login", "0");
       },
       "/token_uc.php",
       {"sid"},
       {"authing", "authed"},
       "u1"},
  };
  for (const auto& m : members) {
    SCOPED_TRACE(m.name);
    restart();
    setUpProcess();
    events.clear();
    logins.clear();
    // The request count further down must be exactly one, so requests from the previous round have
    // to go.
    peer->clearRequests();
    serveTokenChecks();
    std::shared_ptr<ScriptedExtension> ext;
    if (m.extension) {
      ext = ScriptedExtension::install(m.extension);
      // The adapters ask for the token and the user under different names. Scripting all of these
      // getters lets one set-up serve the whole table.
      for (const char* getter : {"getToken", "getSessionID", "getSessionId", "getSid"}) ext->answer(getter, kToken);
      for (const char* getter : {"getUserID", "getLoginUin"}) ext->answer(getter, "u1");
      ext->answer("getUserName", "player");
      ext->answer("isLogined", true);
      ext->answer("getConfig", "88");
    }
    auto sdk = m.make(*this);
    listen(*sdk);
    EXPECT_EQ(sdk->adapterName(), m.name);
    sdk->login();
    // Lets the reports and calls queued by login() run before the channel's part begins.
    pumpTurns(2);
    m.drive(*this, ext.get(), *sdk);
    // The answer comes back over the web peer, so a fixed number of turns would not be dependable.
    // The assertion ends the test here, because the identity checked below exists only after a
    // finished check.
    ASSERT_TRUE(pumpUntil([&] { return saw("authed"); }));
    EXPECT_EQ(events, m.events);
    EXPECT_TRUE(sdk->isAuth());
    EXPECT_EQ(sdk->userID(), m.user);
    EXPECT_EQ(GameConfig::name, m.user);
    auto reqs = peer->requestsTo(m.script);
    // One login makes one request. A second one would mean that the check was started twice.
    ASSERT_EQ(reqs.size(), 1u);
    EXPECT_EQ(reqs[0].names(), m.query);

    chooseServer(5);
    // The argument 0 is not the server that gets used: the saved login names server 5, and 5 is
    // what message 81 and serverid() show afterwards.
    sdk->loginServer(0);
    ASSERT_EQ(logins.size(), 1u);
    EXPECT_EQ(logins[0].user, m.user);
    EXPECT_EQ(logins[0].hash, kHash);
    EXPECT_EQ(logins[0].pid, 77);
    EXPECT_EQ(logins[0].serverId, 5);
    EXPECT_EQ(sdk->serverid(), 5);
    expectNoSecretLogged();
  }
}

// What stays of a member without its extension or wrapper: nothing happens, nothing breaks.
TEST_F(ChannelSdkTest, MembersWithoutTheirExtensionDoNothing) {
  // No extension is installed for these adapters, and the two wrapper members are built without a
  // factory, so they have nothing to talk to.
  std::vector<std::shared_ptr<ChannelSDK>> sdks = {
      std::make_shared<game::i4SDK>(),           std::make_shared<game::iToolsSDK>(),
      std::make_shared<game::HaiMaSDK>(),        std::make_shared<game::XYSDK>(),
      std::make_shared<game::NdSDK>(),           std::make_shared<game::KarvexANESDK>(),
      std::make_shared<game::PPSDK>(),           std::make_shared<game::KuaiYongSDK>(),
      std::make_shared<game::NdForAndroidSDK>(), std::make_shared<game::LJSDK>(),
      std::make_shared<game::UCForAndroidSDK>()};
  // Naming a server keeps the pay() calls below out of the zero-server case, which has a test of
  // its own.
  chooseServer(3);
  for (auto& sdk : sdks) {
    SCOPED_TRACE(sdk->adapterName());
    sdk->login();
    // Called twice because some members do a different step on the second login(), for example
    // opening the view.
    sdk->login();
    sdk->userCenter();
    sdk->showPause();
    sdk->loginServer(0);
    sdk->pay({6, 60, "diamond60", "60钻石"});
    sdk->setExtRoleData("enterServer", "", 1, 0);
    EXPECT_FALSE(sdk->isLogin());
    EXPECT_FALSE(sdk->isAuth());
    EXPECT_EQ(sdk->token(), "");
  }
  pumpTurns(3);
  EXPECT_TRUE(alerts.empty());
  EXPECT_EQ(peer->requests().size(), 0u);
  // These steps reach handlers an adapter may have registered for addresses, throttling and the
  // exit timer. Nothing is compared afterwards: getting through them without a crash is the
  // result.
  Device::getInstance().invoke({"quor://pay?x=1", "com.store"});
  Device::getInstance().throttle(Device::Throttle::Throttled);
  advance(game::NdForAndroidSDK::EXIT_APP_TIME + 1);
  pumpTurns(2);
}

TEST_F(ChannelSdkTest, OrderIdsGuidsAndTheUrlHandOff) {
  std::tm local{};
  // tm_year counts from 1900 and tm_mon from 0, so 6 is July. A tm_isdst of -1 lets mktime work
  // out daylight saving, which keeps the hour at 12 in whatever time zone the test runs.
  local.tm_year = 2014 - 1900;
  local.tm_mon = 6;
  local.tm_mday = 3;
  local.tm_hour = 12;
  local.tm_isdst = -1;
  double at = static_cast<double>(std::mktime(&local));
  std::string stamp = ChannelSDK::dateStamp(at);
  EXPECT_EQ(stamp, "20140703120000");
  std::string user = "345";
  // The parts are server, user, and the stamp with the number directly behind it, without padding:
  // 7 adds one digit and 70 adds two. A null user drops its part together with the underscore.
  EXPECT_EQ(ChannelSDK::orderId(12, &user, stamp, 7), "12_345_201407031200007");
  EXPECT_EQ(ChannelSDK::orderId(12, nullptr, stamp, 70), "12_2014070312000070");
  std::string order = ChannelSDK::newOrderId(3, &user, 10000);
  EXPECT_TRUE(shaped(order, "3_345_#")) << order;
  // 18 is the 14-digit stamp plus at most four digits for a number below 10000. The shape check
  // above sets the lower end at 15.
  EXPECT_LE(order.size(), std::string("3_345_").size() + 18);
  for (int i = 0; i < 20; ++i) EXPECT_TRUE(isGuid(ChannelSDK::createGUID()));
  // r = 0 gives "0", r just below 1 gives "f"; the clock fills the first eight digits of the last group.
  EXPECT_EQ(ChannelSDK::createGUID([] { return 0.0; }, 0x123456789abLL), "00000000-0000-0000-0000-456789ab0000");
  // In the call above, the clock value 123456789ab keeps its low eight digits, 456789ab. Here the
  // comparison stops after the first group, which depends on the random source and not on the
  // clock.
  EXPECT_EQ(ChannelSDK::createGUID([] { return 0.999; }, 0).substr(0, 8), "ffffffff");

  struct Case {
    std::vector<std::string> args;
    bool handed;
  };
  // An address is handed on with or without the calling application's name. The two login answers
  // of other applications, an empty address and an empty argument list are held back.
  const Case cases[] = {{{"quor://pay?ok=1", "com.store"}, true},
                        {{"quor://pay?ok=1"}, true},
                        {{"wx123://platformId=wechat"}, false},
                        {{"tencent://response_from_qq?x"}, false},
                        {{""}, false},
                        {{}, false}};
  for (const auto& c : cases) EXPECT_EQ(ChannelSDK::urlHandOff(c.args).has_value(), c.handed) << c.args.size();

  // The members that hand addresses to their SDK do so once registered, through the device's invocation.
  auto i4 = ScriptedExtension::install("com.karvex.i4");
  game::i4SDK sdk;
  sdk.login();
  // The first address passes the filter and the second does not, which is why one handleOpenURL
  // call is expected. Address and caller are passed as two separate arguments.
  Device::getInstance().invoke({"quor://pay?ok=1", "com.store"});
  Device::getInstance().invoke({"x://response_from_qq"});
  ASSERT_EQ(i4->callsOf("handleOpenURL").size(), 1u);
  EXPECT_EQ(argsOf(i4->callsOf("handleOpenURL")[0]), "quor://pay?ok=1|com.store");
}

// Each member's pay call, its argument order and order-id form, and the zero-server-id toast before it.
TEST_F(ChannelSdkTest, PaymentsCallTheStoreWithTheMembersArguments) {
  struct Member {
    const char* extension;
    std::function<std::shared_ptr<ChannelSDK>()> make;
    const char* call;
    const char* args;  // the arguments joined by "|", shaped as `shaped` reads them
  };
  // The same product goes to each row: price 6, amount 60, an id and a title. The rows differ in
  // what they make of it: "6.00" is a formatted price, "5_u1_#" an order id with server and user,
  // "5_#" one without the user, and "%" a GUID. Note that the two 91 members take the GUID and the
  // amount in opposite order.
  const Member members[] = {
      {"com.karvex.i4", [] { return std::make_shared<game::i4SDK>(); }, "pay", "6|60钻石|5_u1_#|u1|5"},
      {"com.karvex.iTools", [] { return std::make_shared<game::iToolsSDK>(); }, "pay", "6|5_#"},
      {"com.karvex.haima", [] { return std::make_shared<game::HaiMaSDK>(); }, "pay", "6|5_u1_#|5_u1"},
      {"com.karvex.xy", [] { return std::make_shared<game::XYSDK>(); }, "pay", "6.00|5|5_u1_#"},
      {"com.karvex.nd", [] { return std::make_shared<game::NdSDK>(); }, "pay", "60|%|5"},
      {"com.nd.ane.complatform", [] { return std::make_shared<game::NdForAndroidSDK>(); }, "payCoins", "%|60|5"},
      {"cn.uc.gamesdk.ane.android", [] { return std::make_shared<game::UCForAndroidSDK>(); }, "pay",
       "true|6|0|10042|勇者|12|5"},
  };
  playerName = "勇者";
  // The actor id, the player name and the level appear in the last row as 10042, 勇者 and 12.
  game::LoginHooks::instance().playerActorId = [] { return int64_t{10042}; };
  game::LoginHooks::instance().playerLevel = [] { return 12; };
  serveTokenChecks();
  for (const auto& m : members) {
    SCOPED_TRACE(m.extension);
    auto ext = ScriptedExtension::install(m.extension);
    ext->answer("getUserID", "u1");
    ext->answer("getToken", kToken);
    ext->answer("isLogined", true);
    ext->answer("getLoginUin", "u1");
    auto sdk = m.make();
    sdk->login();
    pumpTurns(2);
    // Both start codes go to every row, so the loop needs no special case for the two members that
    // wait for one of them before they log in.
    for (const char* start : {"NdInitFunction", "InitSDK"}) status(*ext, start, "0");
    status(*ext, "login");
    toasts.clear();
    // With server id 0 the payment must stop at the toast. The store call is checked as well, so a
    // toast followed by a payment would fail.
    chooseServer(0);
    sdk->pay({6, 60, "diamond60", "60钻石"});
    EXPECT_EQ(toasts, std::vector<std::string>{ChannelSDK::ZERO_SERVER_PAY});
    EXPECT_TRUE(ext->callsOf(m.call).empty());
    chooseServer(5);
    // The adapter takes over the saved server id here. After this the same pay() goes through, and
    // the order ids in the table start with 5.
    sdk->loginServer(0);
    sdk->pay({6, 60, "diamond60", "60钻石"});
    auto pays = ext->callsOf(m.call);
    ASSERT_EQ(pays.size(), 1u);
    EXPECT_TRUE(shaped(argsOf(pays[0]), m.args)) << argsOf(pays[0]);
  }

  // The wrapper members: PP's goods payment and KuaiYong's pay view, which alone gets the signing key.
  LoginSettings::kuaiyong = {"4321", "PAYKEYSECRET"};
  auto ky = std::make_shared<peer::KuaiYongWrapperStandIn>();
  // This factory returns an object that already exists, so the test can hold it and read its calls
  // without waiting for the adapter to create it.
  game::KuaiYongSDK kuaiyong([ky] { return ky; });
  kuaiyong.login();
  ky->delegate()->onLogin(kToken);
  // The wrapper reported nothing but a token. Waiting for the check to end makes sure that its
  // answer has been taken in before the payment, whose arguments include the user u1.
  ASSERT_TRUE(pumpUntil([&] { return !kuaiyong.tokenCheckInFlight(); }));
  kuaiyong.loginServer(0);
  kuaiyong.pay({618, 6180, "", "6180钻石"});
  // The price 618 is passed as "618.00". The signing key belongs in this call, and the log search
  // at the end of the test makes sure that it stays out of the log lines.
  EXPECT_TRUE(shaped(ky->calls.back(), "payView(5_#,618.00,4321,,6180钻石,PAYKEYSECRET,u1)")) << ky->calls.back();
  auto pp = std::make_shared<peer::PPWrapperStandIn>();
  game::PPSDK ppsdk([pp] { return pp; });
  ppsdk.login();
  pp->emit(game::PPWrapper::Event::Login, kToken);
  ASSERT_TRUE(pumpUntil([&] { return !ppsdk.tokenCheckInFlight(); }));
  ppsdk.loginServer(0);
  ppsdk.pay({6, 60, "", "60钻石"});
  EXPECT_TRUE(shaped(pp->calls.back(), "exchangeGoods(6,5_#,60钻石,u1,5)")) << pp->calls.back();
  expectNoSecretLogged();
}

// Holds the token answer back, ends the channel's login in the meantime and then lets the answer
// through. The drops column says whether the adapter must ignore it: the iTools row still ends
// authenticated although its user id has gone.
TEST_F(ChannelSdkTest, TokenAnswersAfterTheLoginEndedAreDroppedWhereTheMemberSaysSo) {
  struct Member {
    const char* extension;
    std::function<std::shared_ptr<ChannelSDK>()> make;
    std::vector<std::pair<const char*, const char*>> cues;
    const char* getterToClear;  // emptied while the check is in flight
    bool drops;
  };
  const Member members[] = {
      {"com.karvex.i4", [] { return std::make_shared<game::i4SDK>(); }, {{"login", ""}}, "getToken", true},
      {"com.karvex.iTools", [] { return std::make_shared<game::iToolsSDK>(); }, {{"login", ""}}, "getUserID", false},
      {"com.nd.ane.complatform",
       [] { return std::make_shared<game::NdForAndroidSDK>(); },
       {{"NdInitFunction", "0"}, {"NdLoginFunction", "0"}},
       "",
       true},
  };
  // The script answers only once the login has ended.
  std::mutex gate;
  // The script waits in here while the test keeps pumping turns, so it runs on another thread. The
  // flag open is therefore read and written under gate.
  std::condition_variable opened;
  bool open = false;
  for (const char* path : {"/token_aisi.php", "/token_ITools.php", "/token_91.php"})
    peer->script(path, [&](const webpeer::Request&) {
      std::unique_lock<std::mutex> lock(gate);
      // The limit of five seconds lets the script return even if a failed assertion skips the
      // release below. The predicate guards against spurious wake-ups.
      opened.wait_for(lock, std::chrono::seconds(5), [&] { return open; });
      return Answer{200, kReply};
    });
  auto release = [&](bool on) {
    std::lock_guard<std::mutex> lock(gate);
    open = on;
    opened.notify_all();
  };
  for (const auto& m : members) {
    SCOPED_TRACE(m.extension);
    events.clear();
    // Closes the gate again for this round. If it stayed open from the previous one, the answer
    // could arrive before the login has ended.
    release(false);
    auto ext = ScriptedExtension::install(m.extension);
    ext->answer("getUserID", "u1");
    ext->answer("getToken", kToken);
    ext->answer("getLoginUin", "u1");
    ext->answer("isLogined", true);
    auto sdk = m.make();
    listen(*sdk);
    sdk->login();
    pumpTurns(2);
    for (const auto& [code, level] : m.cues) status(*ext, code, level);
    // Shows that the check really is waiting at this point, otherwise the steps below would not
    // test a late answer.
    ASSERT_TRUE(sdk->tokenCheckInFlight());
    // A row with a getter name ends its login by emptying that value. The empty name marks the 91
    // row, which ends it by reporting a logged-out account on return from the store's interface,
    // away from the login screen.
    if (*m.getterToClear) {
      ext->answer(m.getterToClear, "");
    } else {
      ext->answer("isLogined", false);
      screen = "MAINUI_SCREEN";
      status(*ext, "NdSetOnPlatformBackgroundFunction");
      screen = "LOGIN_SCREEN";
    }
    release(true);
    // The check counts as finished even when its answer is dropped, so this wait works for both
    // kinds of row.
    ASSERT_TRUE(pumpUntil([&] { return !sdk->tokenCheckInFlight(); }));
    pumpTurns(2);
    EXPECT_EQ(saw("authed"), !m.drops);
  }
}

TEST_F(ChannelSdkTest, TwoLoginReportsMakeOneCheck) {
  serveTokenChecks();
  auto ext = ScriptedExtension::install("com.karvex.i4");
  ext->answer("getToken", kToken);
  ext->answer("getUserID", "u1");
  game::i4SDK sdk;
  listen(sdk);
  sdk.login();
  // emitStatus is used directly, without pumping in between, so that both reports are waiting
  // before the first is handled. Each raises "logined", but the second finds a check under way:
  // two "logined", one request and one "authed".
  ext->emitStatus("login", "");
  ext->emitStatus("login", "");
  ASSERT_TRUE(pumpUntil([&] { return saw("authed"); }));
  // A few more turns give a surplus request or event the time to appear before the counts are
  // taken.
  pumpTurns(5);
  EXPECT_EQ(peer->count("/token_aisi.php"), 1u);
  EXPECT_EQ(std::count(events.begin(), events.end(), "logined"), 2);
  EXPECT_EQ(std::count(events.begin(), events.end(), "authed"), 1);

  // A failed check: status 1 leaves the member unauthenticated; an unreadable body shows the reading error.
  peer->queue("/token_aisi.php", Answer{200, "status=1"});
  peer->queue("/token_aisi.php", Answer{200, "<html>TOKSECRET</html>"});
  for (int i = 0; i < 2; ++i) {
    events.clear();
    sdk.login();
    status(*ext, "login");
    // "authed" is raised after a failed check too. It marks the end of the check, and isAuth()
    // tells how it went.
    ASSERT_TRUE(pumpUntil([&] { return saw("authed"); }));
    EXPECT_FALSE(sdk.isAuth());
  }
  // One toast for two failures: the refusal with status 1 shows none, the unreadable body shows
  // one. The text must not quote the body, which contains a token here.
  ASSERT_EQ(toasts.size(), 1u);
  EXPECT_EQ(toasts[0].find("TOKSECRET"), std::string::npos);
  expectNoSecretLogged();
}

// A failed start shows the error's message alone, as a toast (i4, iTools) or a dialog (91, HaiMa, XY, the publisher's
// extension); the next login() tries again.
TEST_F(ChannelSdkTest, StartFailuresShowTheMessageAloneAndAreTriedAgain) {
  struct Member {
    const char* extension;
    std::function<std::shared_ptr<ChannelSDK>()> make;
    bool dialog;
  };
  const Member members[] = {
      {"com.karvex.i4", [] { return std::make_shared<game::i4SDK>(); }, false},
      {"com.karvex.iTools", [] { return std::make_shared<game::iToolsSDK>(); }, false},
      {"com.karvex.nd", [] { return std::make_shared<game::NdSDK>(); }, true},
      {"com.karvex.haima", [] { return std::make_shared<game::HaiMaSDK>(); }, true},
      {"com.karvex.xy", [] { return std::make_shared<game::XYSDK>(); }, true},
      {"com.karvex.karvexane", [] { return std::make_shared<game::KarvexANESDK>(); }, true},
  };
  for (const auto& m : members) {
    SCOPED_TRACE(m.extension);
    alerts.clear();
    toasts.clear();
    trace.clear();
    auto ext = ScriptedExtension::install(m.extension);
    // Makes the start call fail with this message until a normal answer is scripted further down.
    ext->fail("initSDK", "no store account on this device");
    auto sdk = m.make();
    sdk->login();
    // Puts either kind of message into a list, so one comparison serves both. If no dialog was
    // shown, the empty text fails the comparison instead of reading past the end of alerts.
    const auto& shown = m.dialog ? std::vector<std::string>{alerts.empty() ? "" : alerts[0].text} : toasts;
    EXPECT_EQ(shown, std::vector<std::string>{"no store account on this device"});
    EXPECT_EQ((m.dialog ? toasts.size() : alerts.size()), 0u);
    // The player sees the bare message, while the log must still name the error type so that the
    // failure can be traced.
    bool named = false;
    for (const auto& l : trace) named |= l.find("ExtensionError") != std::string::npos;
    EXPECT_TRUE(named);
    ext->answer("initSDK", ExtValue());
    sdk->login();
    // Two calls show that the failed start was not remembered as done: the second login() made the
    // start call again.
    EXPECT_EQ(ext->callsOf("initSDK").size(), 2u);
  }
}

TEST_F(ChannelSdkTest, ThePublishersExtensionPaysOnPlatform5AndThroughTheAppStoreOn6) {
  auto ane = ScriptedExtension::install("com.karvex.karvexane");
  auto iap = ScriptedExtension::install("com.karvex.iap");
  utils->answer("getbundleid", "com.quor.ios");
  LoginSettings::gameId = 1001;
  LoginSettings::appStoreId = 900000001;
  game::KarvexANESDK sdk;
  listen(sdk);
  playerName = "勇者";

  // Platform 5: no server, the toast; then "pay" with the user id as a number and the server id plus 10000.
  GameConfig::Platform = GameConfig::PLATFORM_KARVEX;
  sdk.pay({6, 60, "diamond60", "60钻石"});
  EXPECT_EQ(toasts, std::vector<std::string>{ChannelSDK::ZERO_SERVER_PAY});
  EXPECT_TRUE(ane->callsOf("pay").empty());
  // login() has not been called in this test, yet the extension has been started by now. Its
  // arguments are the game id and the bundle id answered by the utility extension.
  EXPECT_EQ(argsOf(ane->callsOf("initSDK").at(0)), "1001|com.quor.ios");
  chooseServer(4);
  sdk.loginServer(0);
  sdk.pay({6, 60, "diamond60", "60钻石"});
  EXPECT_EQ(argsOf(ane->callsOf("pay").at(0)), "6|0|勇者|10004");  // no numeric user id yet
  status(*ane, "payok");
  EXPECT_EQ(events.back(), "pay_result_ok");

  // Platform 6: "buy" even with no server; the receipt's post raises "pay_result_ok" only when confirmed.
  GameConfig::Platform = GameConfig::PLATFORM_APPSTORE;
  game::KarvexANESDK store;
  listen(store);
  store.pay({6, 60, "diamond60", "60钻石"});
  ASSERT_EQ(iap->callsOf("buy").size(), 1u);
  EXPECT_EQ(argsOf(iap->callsOf("buy")[0]), "diamond60");
  EXPECT_EQ(argsOf(iap->callsOf("initWithProductIDs").at(0)),
            "diamond6180,diamond5180,diamond4180,diamond2080,diamond1080,diamond500,diamond300,diamond120,diamond60");
  store.checkVer();
  store.loadProducts();
  EXPECT_EQ(argsOf(iap->callsOf("checkVer").at(0)), "900000001");
  EXPECT_EQ(iap->callsOf("loadProducts").size(), 1u);
  // Still one call after checkVer() and loadProducts(): the product list is sent a single time,
  // not before each store call.
  EXPECT_EQ(iap->callsOf("initWithProductIDs").size(), 1u);

  store.loginServer(0);
  struct Outcome {
    Answer answer;
    const char* event;
    bool message;
  };
  // Only status 0 counts as a confirmation. A refusal, an unreadable body and a server error end
  // the same way, with "payview_closed" and the receipt message.
  const Outcome outcomes[] = {{{200, "status=0"}, "pay_result_ok", false},
                              {{200, "status=1"}, "payview_closed", true},
                              {{200, "<html>oops</html>"}, "payview_closed", true},
                              {{500, "down"}, "payview_closed", true}};
  for (const auto& o : outcomes) {
    SCOPED_TRACE(o.answer.body);
    events.clear();
    alerts.clear();
    peer->queue("/buygold_apple.php", o.answer);
    status(*iap, "buy_succ", "RECEIPTSECRET");
    ASSERT_TRUE(pumpUntil([&] { return saw(o.event); }));
    // The two events exclude each other, so the one not expected for this outcome must be absent.
    EXPECT_FALSE(saw(o.event == std::string("pay_result_ok") ? "payview_closed" : "pay_result_ok"));
    EXPECT_EQ(alerts.size(), o.message ? 1u : 0u);
    if (o.message) {
      EXPECT_EQ(alerts[0].text, game::KarvexANESDK::RECEIPT_FAILED);
    }
  }
  auto posts = peer->requestsTo("/buygold_apple.php");
  // Four outcomes and four posts: a receipt that failed is not sent again by itself.
  ASSERT_EQ(posts.size(), 4u);
  EXPECT_EQ(posts[0].method, "POST");
  EXPECT_EQ(posts[0].param("serverid"), "4");
  EXPECT_EQ(posts[0].param("account"), "");
  EXPECT_EQ(posts[0].param("receipt"), "RECEIPTSECRET");
  // Shown and hidden equally often, so the loading notice also goes away after the three failures.
  EXPECT_EQ(iap->callsOf("showLoading").size(), 4u);
  EXPECT_EQ(iap->callsOf("hideLoading").size(), 4u);
  EXPECT_EQ(argsOf(iap->callsOf("showLoading")[0]), "刷新钻石...");

  // Two purchases in a row: two posts, two confirmations.
  events.clear();
  peer->script("/buygold_apple.php", Answer{200, "status=0"});
  // Both reports are queued before a turn runs. Unlike two login reports, two receipts must not be
  // merged, since each stands for a purchase: the four posts from above plus two give six.
  iap->emitStatus("buy_succ", "RECEIPTSECRET");
  iap->emitStatus("buy_succ", "RECEIPTSECRET");
  ASSERT_TRUE(pumpUntil([&] { return std::count(events.begin(), events.end(), "pay_result_ok") == 2; }));
  EXPECT_EQ(peer->count("/buygold_apple.php"), 6u);
  expectNoSecretLogged();
}

TEST_F(ChannelSdkTest, ThePublishersExtensionOpensItsLoginAndChecksOnTheScriptOfItsPlatform) {
  serveTokenChecks();
  auto ane = ScriptedExtension::install("com.karvex.karvexane");
  ane->answer("getToken", kToken);
  GameConfig::Platform = GameConfig::PLATFORM_APPSTORE;
  game::KarvexANESDK sdk;
  listen(sdk);
  for (int i = 0; i < 2; ++i) {
    events.clear();
    sdk.login();
    // Compared straight after login() with no turn pumped, so the event has to be raised inside
    // the call.
    EXPECT_EQ(events, std::vector<std::string>{"view_closed"});  // before the view, every time
    status(*ane, "login");
    ASSERT_TRUE(pumpUntil([&] { return saw("authed"); }));
  }
  // On this platform the adapter checks its token at token_apple.php. The table test above expects
  // token.php from the same adapter.
  EXPECT_EQ(peer->count("/token_apple.php"), 2u);
  EXPECT_EQ(ane->callsOf("showLogin").size(), 2u);
  EXPECT_NE(nativeLog().find("KarvexANESDK event:\tauthed"), std::string::npos);
}

// The 91 store's account returning from its interface, on iOS and on Android, and the restart dialogs ending in
// an exit.
TEST_F(ChannelSdkTest, The91AccountReturnCases) {
  // The alert field has three meanings: null for no dialog and still authenticated, an empty text
  // for no dialog with nothing said about authentication, and otherwise the exact text of the
  // dialog.
  struct Case {
    const char* screen;
    bool loggedIn;
    const char* uin;
    bool authedBefore;
    const char* alert;  // nullptr: none, and authed after
  };
  // The same account coming back changes nothing. Another account leads to the switch dialog and a
  // logged-out one to the logout dialog, on the login screen too if the check had succeeded
  // before. Without an earlier check there is nothing to end, so no dialog appears.
  const Case cases[] = {{"MAINUI_SCREEN", true, "u1", true, nullptr},
                        {"MAINUI_SCREEN", true, "u2", true, ChannelSDK::SWITCH_TEXT},
                        {"MAINUI_SCREEN", false, "u1", true, ChannelSDK::LOGOUT_TEXT},
                        {"LOGIN_SCREEN", false, "u1", true, ChannelSDK::LOGOUT_TEXT},
                        {"LOGIN_SCREEN", false, "u1", false, ""},
                        {"LOGIN_SCREEN", true, "u1", true, nullptr}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.screen) + " " + c.uin);
    // A fresh run per case, because the previous case may have ended with a requested exit.
    restart();
    setUpProcess();
    serveTokenChecks();
    auto nd = ScriptedExtension::install("com.nd.ane.complatform");
    nd->answer("getLoginUin", "u1");
    nd->answer("isLogined", true);
    nd->answer("getSessionId", kToken);
    game::NdForAndroidSDK sdk;
    sdk.login();
    pumpTurns(2);
    status(*nd, "NdInitFunction", "0");
    if (c.authedBefore) {
      status(*nd, "NdLoginFunction", "0");
      ASSERT_TRUE(pumpUntil([&] { return !sdk.tokenCheckInFlight(); }));
      ASSERT_TRUE(sdk.isAuth());
    }
    screen = c.screen;
    nd->answer("isLogined", c.loggedIn);
    nd->answer("getLoginUin", c.uin);
    status(*nd, "NdSetOnPlatformBackgroundFunction");
    if (!c.alert) {
      EXPECT_TRUE(alerts.empty());
      EXPECT_TRUE(sdk.isAuth());
      continue;
    }
    if (!*c.alert) {
      EXPECT_TRUE(alerts.empty());
      continue;
    }
    ASSERT_EQ(alerts.size(), 1u);
    EXPECT_EQ(alerts[0].text, c.alert);
    // The dialog alone must not end the app. The exit follows from its button.
    EXPECT_FALSE(exited());
    alerts[0].onOk();
    EXPECT_TRUE(exited());
    EXPECT_FALSE(sdk.isAuth());
  }
}

TEST_F(ChannelSdkTest, The91StoreOnIosSwitchesAccountsAndShowsThePausePage) {
  serveTokenChecks();
  auto nd = ScriptedExtension::install("com.karvex.nd");
  nd->answer("getUserID", "u1");
  nd->answer("getToken", kToken);
  game::NdSDK sdk;
  listen(sdk);
  sdk.login();
  EXPECT_TRUE(sdk.isFirstLogin());
  sdk.login();  // waits for "initResult"
  EXPECT_TRUE(nd->callsOf("showLogin").empty());
  status(*nd, "initResult");
  status(*nd, "loginSuccess");
  ASSERT_TRUE(pumpUntil([&] { return saw("authed"); }));
  EXPECT_TRUE(sdk.isFirstLogin());  // a login leaves it set

  // Authenticated: another account is checked anew, without a dialog.
  screen = "MAINUI_SCREEN";
  nd->answer("getUserID", "u2");
  // This answer carries no userid, so the u2 expected below has to come from the extension.
  peer->queue("/token_91.php", Answer{200, "status=0&pid=77&hash=HASHSECRET"});
  status(*nd, "loginSuccess");
  ASSERT_TRUE(pumpUntil([&] { return !sdk.tokenCheckInFlight(); }));
  EXPECT_TRUE(alerts.empty());
  EXPECT_EQ(sdk.userID(), "u2");

  // A failed check keeps authed as it was; a "viewclose" while authenticated shows nothing.
  peer->queue("/token_91.php", Answer{200, "status=1"});
  status(*nd, "loginSuccess");
  ASSERT_TRUE(pumpUntil([&] { return !sdk.tokenCheckInFlight(); }));
  EXPECT_TRUE(sdk.isAuth());
  status(*nd, "viewclose");
  EXPECT_TRUE(alerts.empty());
  EXPECT_FALSE(sdk.isFirstLogin());

  // Not authenticated (a new login() cleared it): another account ends in the switch dialog.
  sdk.login();
  // The earlier account is still remembered as u2 after login() cleared the authentication, so u3
  // counts as a change.
  nd->answer("getUserID", "u3");
  status(*nd, "loginSuccess");
  ASSERT_EQ(alerts.size(), 1u);
  EXPECT_EQ(alerts[0].text, ChannelSDK::SWITCH_TEXT);
  EXPECT_FALSE(sdk.isLogin());
  alerts[0].onOk();
  EXPECT_TRUE(exited());

  // The pause page is asked for once while it shows.
  sdk.showPause();
  sdk.showPause();
  EXPECT_EQ(nd->callsOf("pausepageshow").size(), 1u);
  status(*nd, "pausepageClose");
  sdk.showPause();
  EXPECT_EQ(nd->callsOf("pausepageshow").size(), 2u);

  // A closed view away from the login screen unauthenticated: the logout dialog.
  alerts.clear();
  status(*nd, "viewclose");
  ASSERT_EQ(alerts.size(), 1u);
  EXPECT_EQ(alerts[0].text, ChannelSDK::LOGOUT_TEXT);
}

// On the manual clock: five minutes in the background end a 91 or LJ build; a return a second earlier keeps it.
TEST_F(ChannelSdkTest, TheBackgroundExitOfThe91AndLjBuilds) {
  for (bool lj : {false, true}) {
    // The LJ limit is used for both builds, so this loop relies on the two adapters sharing the
    // same time.
    for (int64_t away : {game::LJSDK::EXIT_APP_TIME - 1000, game::LJSDK::EXIT_APP_TIME}) {
      SCOPED_TRACE(std::string(lj ? "LJ " : "91 ") + std::to_string(away));
      restart();
      setUpProcess();
      auto nd = ScriptedExtension::install("com.nd.ane.complatform");
      auto ljx = ScriptedExtension::install("com.ane.ljsdk");
      nd->answer("isAppInForeground", false);
      std::shared_ptr<game::ILoginSDK> sdk;
      if (lj)
        sdk = std::make_shared<game::LJSDK>();
      else
        sdk = std::make_shared<game::NdForAndroidSDK>();
      sdk->login();
      if (lj)
        Device::getInstance().setActive(false);
      else
        Device::getInstance().throttle(Device::Throttle::Throttled);
      // Stops one millisecond before the end of the absence. In the full-length round the app must
      // still be running here, and the single millisecond added below brings the exit.
      advance(away - 1);
      EXPECT_FALSE(exited());
      if (away < game::LJSDK::EXIT_APP_TIME) {
        if (lj)
          Device::getInstance().setActive(true);
        else
          Device::getInstance().throttle(Device::Throttle::Resumed);
        // Lets another whole limit pass after the return. This proves that coming back cancelled
        // the timer and did not just delay it.
        advance(game::LJSDK::EXIT_APP_TIME);
        EXPECT_FALSE(exited());
        // The 91 channel had reported the app out of the foreground: its pause page shows on the return.
        if (!lj) {
          EXPECT_EQ(nd->callsOf("showPausePage").size(), 1u);
        }
      } else {
        advance(1);
        EXPECT_TRUE(exited());
      }
    }
  }
  // Paused changes nothing; a foreground app resumed shows no pause page.
  restart();
  setUpProcess();
  auto nd = ScriptedExtension::install("com.nd.ane.complatform");
  nd->answer("isAppInForeground", true);
  game::NdForAndroidSDK sdk;
  sdk.login();
  Device::getInstance().throttle(Device::Throttle::Paused);
  // Paused must not start the exit timer. Throttled does, and Resumed stops it again.
  EXPECT_FALSE(sdk.exitArmed());
  Device::getInstance().throttle(Device::Throttle::Throttled);
  EXPECT_TRUE(sdk.exitArmed());
  Device::getInstance().throttle(Device::Throttle::Resumed);
  EXPECT_FALSE(sdk.exitArmed());
  EXPECT_TRUE(nd->callsOf("showPausePage").empty());
}

TEST_F(ChannelSdkTest, The91AndroidBuildTakesTheBackKeyAndItsStartAndLoginErrorsEndTheApp) {
  // Created before login(), so that the adapter has a stage to register its key handler on.
  auto runtime = std::make_unique<platform::DisplayRuntime>(std::make_shared<platform::NullRenderer>());
  auto nd = ScriptedExtension::install("com.nd.ane.complatform");
  game::NdForAndroidSDK sdk;
  sdk.login();
  ASSERT_TRUE(platform::DisplayRuntime::current());
  platform::KeyboardEvent back(platform::KeyboardEvent::KEY_DOWN, platform::Keyboard::BACK);
  platform::DisplayRuntime::current()->stage()->dispatchEvent(back);
  // Preventing the default keeps the platform from acting on the back key itself. The store's exit
  // page is opened instead, and the app ends only when that page reports back.
  EXPECT_TRUE(back.isDefaultPrevented());
  EXPECT_EQ(nd->callsOf("exitPage").size(), 1u);
  platform::KeyboardEvent other(platform::KeyboardEvent::KEY_DOWN, platform::Keyboard::ENTER);
  platform::DisplayRuntime::current()->stage()->dispatchEvent(other);
  EXPECT_FALSE(other.isDefaultPrevented());
  status(*nd, "NdExitFunction");
  EXPECT_TRUE(exited());

  runtime.reset();
  const std::pair<const char*, const char*> failures[] = {{"NdInitFunction", "初始化错误(-12)，请重新启动游戏"},
                                                          {"NdLoginFunction", "登录错误：-3请重新启动游戏"}};
  for (const auto& [code, text] : failures) {
    restart();
    setUpProcess();
    nd = ScriptedExtension::install("com.nd.ane.complatform");
    game::NdForAndroidSDK again;
    again.login();
    // One side is a std::string so that the texts are compared. Two plain char pointers would
    // compare addresses. The levels -12 and -3 come back inside the dialog texts above.
    status(*nd, code, code == std::string("NdInitFunction") ? "-12" : "-3");
    ASSERT_EQ(alerts.size(), 1u);
    EXPECT_EQ(alerts[0].text, text);
    alerts[0].onOk();
    EXPECT_TRUE(exited());
  }
}

TEST_F(ChannelSdkTest, TheLjLoginWritesTheBuildsSettingsPaysInFenAndReportsRoleData) {
  serveTokenChecks();
  LoginSettings::zoneName = "开发区";
  auto lj = ScriptedExtension::install("com.ane.ljsdk");
  lj->answer("getConfig", "88");
  // Goes ahead of the standing answer. With a pid of 0 in it, the search for "pid==0" further down
  // has something to rule out.
  peer->queue("/token_lengjing.php", Answer{200, "status=0&pid=0&hash=HASHSECRET"});
  game::LJSDK sdk;
  listen(sdk);
  sdk.login();
  sdk.pay({6, 60, "", ""});  // before the check: nothing, no message
  EXPECT_TRUE(toasts.empty());
  status(*lj, "loginSuccess", R"({"userId":"u1","token":"u1.TOKSECRET","channelId":"ch9","productCode":"pc3"})");
  // Checked before the token answer is awaited, so the settings must already be written while the
  // login report is handled. SID and PID are both the 88 from getConfig, once as text and once as
  // a number.
  EXPECT_EQ(GameConfig::SOURCE, "android");
  EXPECT_EQ(GameConfig::SID, "88");
  EXPECT_EQ(GameConfig::PID, 88);
  EXPECT_FALSE(GameConfig::IS_SHARE);
  ASSERT_TRUE(game::VerConfig::needloadsize);
  EXPECT_EQ(*game::VerConfig::needloadsize, 5.0);
  ASSERT_TRUE(pumpUntil([&] { return saw("authed"); }));
  auto check = peer->requestsTo("/token_lengjing.php").at(0);
  EXPECT_EQ(check.param("pid"), "88");
  EXPECT_EQ(check.param("channel"), "ch9");

  chooseServer(6);
  sdk.loginServer(0);
  EXPECT_EQ(nativeLog().find("pid==0"), std::string::npos);
  // Sent by loginServer() itself, as the test has not called setExtRoleData.
  auto roles = lj->callsOf("setRoleData");
  ASSERT_EQ(roles.size(), 1u);
  auto role = platform::codec::parseJson(roles[0].args.at(0).asString());
  ASSERT_TRUE(role);
  EXPECT_EQ((*role)["_id"], "enterServer");
  EXPECT_EQ((*role)["roleId"], "u1");
  EXPECT_EQ((*role)["zoneId"], 6);
  EXPECT_EQ((*role)["zoneName"], "开发区");
  EXPECT_EQ((*role)["partyName"], "quor");

  sdk.pay({6, 60, "", ""});
  auto pay = lj->callsOf("pay").at(0);
  // The price is given in yuan and passed in fen: 6 times 100 is 600. The title in this call is
  // empty, yet the goods name arrives as 钻石, with the amount 60 as a separate argument.
  EXPECT_EQ(pay.args.at(0).asInt(), 600);
  EXPECT_EQ(pay.args.at(1).asString(), "钻石");
  EXPECT_EQ(pay.args.at(2).asInt(), 60);
  auto extra = platform::codec::parseJson(pay.args.at(3).asString());
  ASSERT_TRUE(extra);
  EXPECT_EQ((*extra)["serverid"], 6);
  // Taken from the login report's JSON, so the adapter has to keep it until a payment is made.
  EXPECT_EQ((*extra)["productcode"], "pc3");
  EXPECT_EQ(pay.args.at(4).asString(), LoginSettings::channelScriptHost + "buygold_lengjing.php");

  // A logout on any screen: the dialog, and the exit on its button. An unreadable login record is dropped.
  status(*lj, "loginSuccess", "not json");
  // The adapter was logged in before this report, so a record that cannot be parsed also ends the
  // login that existed.
  EXPECT_FALSE(sdk.isLogin());
  status(*lj, "logout");
  ASSERT_EQ(alerts.size(), 1u);
  EXPECT_EQ(alerts[0].text, ChannelSDK::LOGOUT_TEXT);
  alerts[0].onOk();
  EXPECT_TRUE(exited());
}

TEST_F(ChannelSdkTest, TheUcCallbacks) {
  struct Case {
    const char* type;
    const char* code;
    const char* alert;  // nullptr: none
    bool exits;
    bool viewClosed;
  };
  // A failed start and a logout show a dialog and exit through its button. Both login failures
  // just close the view. Of the two ExitSDK codes, -702 ends the app without a dialog and -703
  // lets it go on.
  const Case cases[] = {{"InitSDK", "-1", "SDK初始化失败，请重新启动游戏", true, false},
                        {"Login", "-600", nullptr, false, true},
                        {"Login", "-1", nullptr, false, true},
                        {"Logout", "0", ChannelSDK::LOGOUT_TEXT, true, false},
                        {"ExitSDK", "-703", nullptr, false, false},
                        {"ExitSDK", "-702", nullptr, true, false},
                        {"Pay", "0", nullptr, false, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.type) + " " + c.code);
    restart();
    setUpProcess();
    events.clear();
    LoginSettings::ucGameId = 20002;
    LoginSettings::ucCpId = 20001;
    LoginSettings::zoneName = "开发区";
    auto uc = ScriptedExtension::install("cn.uc.gamesdk.ane.android");
    game::UCForAndroidSDK sdk;
    listen(sdk);
    sdk.login();
    pumpTurns(2);
    // The game id, 20002, comes before the cp id, 20001. Both are plain numbers, so swapping them
    // would show up nowhere but in this comparison.
    EXPECT_EQ(argsOf(uc->callsOf("initSDK").at(0)), "false|2|20002|20001|0|开发区|true|false");
    // The other callbacks come after a successful start, so that is reported first, except in the
    // row that tests a failed start.
    if (std::string(c.type) != "InitSDK") status(*uc, "InitSDK", "0");
    status(*uc, c.type, c.code);
    EXPECT_EQ(saw("view_closed"), c.viewClosed);
    if (c.alert) {
      ASSERT_EQ(alerts.size(), 1u);
      EXPECT_EQ(alerts[0].text, c.alert);
      EXPECT_FALSE(exited());
      alerts[0].onOk();
    } else {
      EXPECT_TRUE(alerts.empty());
    }
    EXPECT_EQ(exited(), c.exits);
  }

  // The login: the floating button made, then shown after the check; role data as "loginGameRole".
  restart();
  setUpProcess();
  serveTokenChecks();
  LoginSettings::zoneName = "开发区";
  auto uc = ScriptedExtension::install("cn.uc.gamesdk.ane.android");
  uc->answer("getSid", kToken);
  game::UCForAndroidSDK sdk;
  sdk.login();
  pumpTurns(2);
  status(*uc, "InitSDK", "0");
  EXPECT_EQ(uc->callsOf("login").size(), 1u);
  status(*uc, "Login", "0");
  EXPECT_EQ(uc->callsOf("createFloatButton").size(), 1u);
  ASSERT_TRUE(pumpUntil([&] { return sdk.isAuth(); }));
  EXPECT_EQ(argsOf(uc->callsOf("showFloatButton").at(0)), "0|50");
  EXPECT_EQ(sdk.userName(), "u1");
  sdk.setExtRoleData("10042", "勇者", 12, 300);
  auto role = uc->callsOf("submitExtendData").at(0);
  EXPECT_EQ(role.args.at(0).asString(), "loginGameRole");
  // Both sides are parsed, so the order of the keys does not matter. The last argument, 300, is
  // not part of the data sent.
  EXPECT_EQ(platform::codec::parseJson(role.args.at(1).asString()),
            platform::codec::parseJson(
                R"({"roleId":"10042","roleName":"勇者","roleLevel":12,"zoneId":3,"zoneName":"开发区"})"));
}

TEST_F(ChannelSdkTest, StoreLogoutsByMember) {
  serveTokenChecks();
  // XY: logged out while playing, no dialog, the game goes on.
  auto xy = ScriptedExtension::install("com.karvex.xy");
  xy->answer("getUserID", "u1");
  xy->answer("getToken", kToken);
  game::XYSDK x;
  listen(x);
  x.login();
  status(*xy, "login");
  ASSERT_TRUE(pumpUntil([&] { return x.isAuth(); }));
  screen = "MAINUI_SCREEN";
  status(*xy, "loginOut");
  EXPECT_EQ(events.back(), "logouted");
  EXPECT_FALSE(x.isAuth());
  EXPECT_TRUE(alerts.empty());
  EXPECT_FALSE(exited());

  // i4 and iTools: "logouted", and the dialog only away from the login screen.
  for (const char* id : {"com.karvex.i4", "com.karvex.iTools"}) {
    for (const char* where : {"LOGIN_SCREEN", "MAINUI_SCREEN"}) {
      SCOPED_TRACE(std::string(id) + " " + where);
      alerts.clear();
      events.clear();
      auto ext = ScriptedExtension::install(id);
      std::shared_ptr<ChannelSDK> sdk;
      // The comparison goes through std::string because id is a plain char pointer.
      if (id == std::string("com.karvex.i4"))
        sdk = std::make_shared<game::i4SDK>();
      else
        sdk = std::make_shared<game::iToolsSDK>();
      listen(*sdk);
      sdk->login();
      // Set after login() and before the report, as the dialog depends on the screen showing when
      // the logout arrives.
      screen = where;
      status(*ext, "logout");
      EXPECT_EQ(events.back(), "logouted");
      EXPECT_EQ(alerts.size(), screen == "LOGIN_SCREEN" ? 0u : 1u);
    }
  }

  // KuaiYong: the wrapper's log-out changes nothing on the login screen; while playing, the dialog.
  auto ky = std::make_shared<peer::KuaiYongWrapperStandIn>();
  game::KuaiYongSDK k([ky] { return ky; });
  k.login();
  ky->delegate()->onLogin(kToken);
  ASSERT_TRUE(pumpUntil([&] { return !k.tokenCheckInFlight(); }));
  // The loop above ended with a dialog recorded and the main screen set, so both are put back
  // before the wrapper's log-out is tried.
  alerts.clear();
  screen = "LOGIN_SCREEN";
  ky->delegate()->onLogout("bye");
  EXPECT_TRUE(alerts.empty());
  // On the login screen the report is ignored entirely: the adapter keeps its login, and
  // userCenter() still opens the user's own view.
  EXPECT_TRUE(k.isLogin());
  k.userCenter();
  EXPECT_EQ(ky->calls.back(), "showUserSetView");
  screen = "MAINUI_SCREEN";
  ky->delegate()->onLogout("bye");
  ASSERT_EQ(alerts.size(), 1u);
  alerts[0].onOk();
  EXPECT_TRUE(exited());
}

TEST_F(ChannelSdkTest, ThePpWrapperFlow) {
  serveTokenChecks();
  LoginSettings::pp = {"321", "0123456789abcdef0123456789abcdef"};
  auto pp = std::make_shared<peer::PPWrapperStandIn>();
  game::PPSDK sdk([pp] { return pp; });
  listen(sdk);
  sdk.userCenter();  // not logged in: a login instead
  EXPECT_EQ(events, (std::vector<std::string>{"initing", "updating"}));
  // The setting holds the id as the text "321" and the wrapper receives it as a number.
  EXPECT_EQ(pp->initOptions.appId, 321);
  EXPECT_EQ(pp->initOptions.rechargeAmount, 10);
  EXPECT_EQ(pp->initOptions.rechargeClosedText, "抱歉，充值已暂时关闭，请联系客服了解详情");
  pp->state = "1";
  pp->emit(game::PPWrapper::Event::Login, kToken);
  ASSERT_TRUE(pumpUntil([&] { return saw("authed"); }));
  EXPECT_EQ(sdk.userName(), "player");
  EXPECT_EQ(pp->calls.back(), "getUserInfoSecurity");
  EXPECT_EQ(peer->requestsTo("/token_PP.php").at(0).param("type"), "1");
  sdk.userCenter();
  EXPECT_EQ(pp->calls.back(), "showCenter");
  // Here the address alone is passed on. The calling application's name, which the i4 adapter
  // hands over too, is left out.
  Device::getInstance().invoke({"quor://alipay?ok", "com.alipay"});
  EXPECT_EQ(pp->calls.back(), "alipayAndOpenUrl(quor://alipay?ok)");

  events.clear();
  // Both kinds of closed view raise the same event, while the end of a payment has its own. The
  // log-off comes with state "0" on the main screen, which adds the dialog to "logouted".
  pp->emit(game::PPWrapper::Event::PageViewClosed);
  pp->emit(game::PPWrapper::Event::WebViewClosed);
  pp->emit(game::PPWrapper::Event::Pay);
  screen = "MAINUI_SCREEN";
  pp->state = "0";
  pp->emit(game::PPWrapper::Event::LogOff);
  EXPECT_EQ(events, (std::vector<std::string>{"view_closed", "view_closed", "payview_closed", "logouted"}));
  ASSERT_EQ(alerts.size(), 1u);
  alerts[0].onOk();
  EXPECT_TRUE(exited());
}

TEST_F(ChannelSdkTest, EveryMemberIsRegisteredUnderItsName) {
  // Done once ahead of the loop. The rounds rely on the registrations staying in place through
  // restart().
  game::LoginWiring::registerAdapters();
  struct Case {
    const char* id;
    int32_t platform;
    const char* adapter;
  };
  const Case cases[] = {{"com.teiron.PPAne", 1, "PPSDK"},
                        {"com.karvex.iTools", 2, "iToolsSDK"},
                        {"com.karvex.haima", 3, "HaiMaSDK"},
                        {"com.karvex.i4", 4, "i4SDK"},
                        {"com.kuaiyong.sdk", 7, "KuaiYongSDK"},
                        {"com.karvex.xy", 8, "XYSDK"},
                        {"com.karvex.nd", 9, "NdSDK"},
                        {"com.nd.ane.complatform", 10, "NdForAndroidSDK"},
                        {"com.ane.ljsdk", 11, "LJSDK"},
                        {"cn.uc.gamesdk.ane.android", 12, "UCForAndroidSDK"},
                        {"com.karvex.karvexane", 5, "KarvexANESDK"}};
  for (const auto& c : cases) {
    restart();
    setUpProcess();
    // Has to follow setUpProcess(), which sets the manufacturer to "Android".
    Device::getInstance().setManufacturer("Apple iOS");
    platform::ext::AppDescriptor d;
    d.extensionIds = {c.id};
    // The descriptor must be in place before init(), which picks the adapter and the platform
    // number by the extension id listed in it.
    game::LoginSDKCtrl::useDescriptor(d);
    game::LoginSDKCtrl::init();
    auto sdk = game::LoginSDKCtrl::currentSDK();
    ASSERT_TRUE(sdk) << c.id;
    EXPECT_EQ(sdk->adapterName(), c.adapter);
    EXPECT_EQ(GameConfig::Platform, c.platform);
  }
  // The descriptor is static state, so it is cleared here to keep the last id out of later tests.
  game::LoginSDKCtrl::useDescriptor(std::nullopt);
}

TEST_F(ChannelSdkTest, TheChannelSettingsComeFromTheConfiguration) {
  // Mixes numbers and texts on purpose of the conversion: the number 123 becomes the text "123",
  // the text "20001" becomes a number, and "0123456789" keeps its leading zero because that id
  // stays a text.
  auto config = platform::codec::parseJson(R"({"appstore_id": 900000001, "i4_app_id": 123, "i4_app_key": "k4",
      "haima_app_id": "0123456789", "kuaiyong_app_id": "77", "kuaiyong_pay_key": "pk", "uc_cp_id": "20001",
      "uc_game_id": 20002, "zone_name": "一区", "xy_app_id": [1]})");
  ASSERT_TRUE(config);
  LoginSettings::apply(*config);
  EXPECT_EQ(LoginSettings::appStoreId, 900000001u);
  EXPECT_EQ(LoginSettings::i4.appId, "123");
  EXPECT_EQ(LoginSettings::i4.appKey, "k4");
  EXPECT_EQ(LoginSettings::haima.appId, "0123456789");
  EXPECT_EQ(LoginSettings::kuaiyong.appKey, "pk");
  EXPECT_EQ(LoginSettings::ucCpId, 20001);
  EXPECT_EQ(LoginSettings::ucGameId, 20002);
  EXPECT_EQ(LoginSettings::zoneName, "一区");
  EXPECT_EQ(LoginSettings::xy.appId, "");  // not a text or a number: left as it was
  // Nine options with the smallest amount last, the same count and order as the product ids sent
  // to the app store above.
  EXPECT_EQ(game::LoginHooks::defaultPayOptions().size(), 9u);
  EXPECT_EQ(game::LoginHooks::defaultPayOptions().back().title, "60钻石");
}

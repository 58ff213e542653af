/*
 * Walks the login screen along its roads on a running client: the own-account form, registration,
 * direct play with a saved login, a channel's adapter and the review build. Taps and adapter
 * events go in; labels, panels, recorded alerts, the peer's request log and the saved login are
 * read back. Replies from the peer are awaited with pumpUntil(), which leaves the manual clock
 * alone, while layout and animation need advance(). The longer tests are one continuous session,
 * so a step relies on the state left by those before it.
 */
#include <gtest/gtest.h>

#include "ScreenRoadFixture.h"
#include "login/loginsdk/LoginSDKEvent.h"
#include "login/screens/LoginScreen.h"
#include "login/serverlist/LoginDataManager.h"
#include "login/serverlist/LoginServerList.h"
#include "platform/display/KeyboardEvent.h"
#include "shell/events/GameDispatcher.h"

namespace {

using game::GameConfig;
using game::LoginDataManager;
using game::LoginScreen;
using game::LoginSDKEvent;
using webpeer::Answer;
using webpeer::WebPeer;

class LoginScreenTest : public logintest::ScreenRoadFixture {
 protected:
  // Starts the client and waits for the login buttons.
  std::shared_ptr<LoginScreen> startToButtons() {
    start();
    auto login = screen<LoginScreen>();
    EXPECT_TRUE(login) << "active: " << active();
    // ASSERT macros need a function returning void, so a missing screen is recorded above and
    // handed back as null for the caller's ASSERT_TRUE to stop on.
    if (!login) return nullptr;
    // The version label marks the end of the check here, since which buttons appear depends on the
    // saved login.
    EXPECT_TRUE(pumpUntil([&] { return login->versionLabel() != nullptr; }));
    advance(16);
    return login;
  }
  void listenToLogin() {
    game::GameDispatcher::getInstance().addEventListener("to_login", [this](platform::Event&) { ++toLogin; });
  }
  int toLogin = 0;
};

TEST_F(LoginScreenTest, OwnAccountsRoadFromTheVersionCheckToEnteringAServer) {
  scriptAccounts();
  listenToLogin();
  start();
  auto login = screen<LoginScreen>();
  ASSERT_TRUE(login) << active();
  // Has to be looked at before the next wait, after which the box is gone.
  ASSERT_TRUE(login->loadingIndicator()) << "the check runs under its wait box";
  EXPECT_EQ(login->loadingIndicator()->label()->text(), LoginScreen::CHECKING);
  ASSERT_TRUE(pumpUntil([&] { return login->loginButton() != nullptr; }));
  advance(16);

  // The check: the newer server list and change log were fetched and stored.
  EXPECT_FALSE(login->loadingIndicator());
  EXPECT_EQ(login->versionLabel()->text(), "V1.3.1");
  EXPECT_EQ(readStorage("serverlist.xml"), servers);
  EXPECT_EQ(peer->count("/changelog.xml"), 1u);
  EXPECT_FALSE(login->directPlayButton()) << "no saved login yet";
  EXPECT_FALSE(login->userCenterButton()) << "no user centre without a store channel";

  // The own-account form; empty fields are refused one by one.
  tapOn(*login->loginButton());
  ASSERT_TRUE(login->accountInput());
  // A part taken off the screen keeps its object and loses its parent, so parent() tells whether
  // it is shown while the accessor may still return it.
  EXPECT_FALSE(login->loginButton()->parent());
  EXPECT_TRUE(login->passwordInput()->displayAsPassword());
  EXPECT_EQ(login->accountInput()->maxChars(), LoginScreen::INPUT_MAX_CHARS);
  advance(16);
  tapOn(*login->formEnterButton());
  ASSERT_EQ(alerts.size(), 1u);
  EXPECT_EQ(alerts[0].text, LoginScreen::NEED_ACCOUNT);
  // The space and the & would break up a query string if they were sent raw, which makes this name
  // a test of the escaping.
  login->accountInput()->setText("a b&c");
  tapOn(*login->formEnterButton());
  ASSERT_EQ(alerts.size(), 2u);
  EXPECT_EQ(alerts[1].text, LoginScreen::NEED_PASSWORD);
  // Both refusals come from the form itself: no request has left so far.
  EXPECT_EQ(peer->count(WebPeer::ACCOUNT_LOGIN), 0u);

  login->passwordInput()->setText("pw=1&2");
  tapOn(*login->formEnterButton());
  ASSERT_TRUE(pumpUntil([&] { return login->lastServerPanel() != nullptr; }));
  auto req = peer->requestsTo(WebPeer::ACCOUNT_LOGIN).at(0);
  // The space must become %20 and the & must become %26; the bare & after the name then starts the
  // next parameter.
  EXPECT_NE(req.query.find("username=a%20b%26c&"), std::string::npos) << req.query;
  // The request carries the SHA-1 digest in hex, while the saved login checked below keeps the
  // typed text, from which the form can be filled again.
  EXPECT_EQ(req.param("password"), platform::codec::sha1Hex("pw=1&2"));
  ASSERT_TRUE(login->statusLabel());
  EXPECT_EQ(login->statusLabel()->text(), "");
  EXPECT_FALSE(login->accountInput()->parent()) << "the form goes once the check has passed";

  // No server was saved: the first one is, and the last-server panel shows it as the target.
  auto& saved = LoginDataManager::instance();
  EXPECT_EQ(saved.getLoginCount(), std::optional<std::string>("a b&c"));
  EXPECT_EQ(saved.getKeyWordCount(), "pw=1&2");
  EXPECT_EQ(saved.getSelectIp(), 1);
  ASSERT_TRUE(login->shownServer());
  EXPECT_EQ(login->shownServer()->id, 1);
  EXPECT_EQ(login->lastServerCell()->nameLabel()->text(), "一服");
  EXPECT_EQ(login->lastServerCell()->infoLabel()->text(), LoginScreen::PICK_SERVER);
  EXPECT_TRUE(login->lastServerCell()->newMark()->visible()) << "a new server";
  EXPECT_EQ(GameConfig::port, gameServer.gamePort());
  EXPECT_EQ(GameConfig::gameConfigWorld, 957);
  EXPECT_TRUE(login->lastServerEnterButton()->isEnabled());
  EXPECT_FALSE(login->maintainLabel()->visible());

  // The refreshed change log opens once signed in; it takes the touches until it is closed.
  ASSERT_TRUE(pumpUntil([&] { return login->changeLogView() != nullptr; }));
  auto log = login->changeLogView();
  EXPECT_EQ(log->text(), "新的内容\n第二行");
  // The close button appears as time passes on the manual clock, so pumpUntil() would not bring
  // it.
  ASSERT_TRUE(advanceUntil([&] { return log->closeButton() != nullptr; }));
  EXPECT_TRUE(log->mask() && log->mask()->touchable());
  // Gives the opening animation time to finish; the panel must then rest at its full scale.
  advance(400);
  EXPECT_DOUBLE_EQ(log->panel()->scaleX(), 1);
  trigger(log->closeButton());
  // The view must be gone before the next tap, which its mask would otherwise take.
  ASSERT_TRUE(advanceUntil([&] { return !log->parent(); }));

  // The cell opens the server list; the back key (Escape) closes it and brings the panel back.
  tapOn(*login->lastServerCell());
  ASSERT_TRUE(login->serverListPanel());
  EXPECT_TRUE(login->backClosesServerList());
  main->host()->runtime().key(platform::Keyboard::ESCAPE, true, 0);
  EXPECT_FALSE(login->serverListPanel());
  EXPECT_TRUE(login->lastServerPanel()->visible());
  EXPECT_FALSE(login->lastServerCell()->isSelected()) << "no selection frame stays on the cell";
  EXPECT_FALSE(login->backClosesServerList());
  // Open again: the grid picks the saved server, then the second.
  tapOn(*login->lastServerCell());
  auto list = login->serverListPanel();
  ASSERT_TRUE(list);
  EXPECT_FALSE(login->lastServerPanel()->visible());
  // Lets the list build its cells before they are asked for.
  advance(32);
  ASSERT_TRUE(list->lastLoginCell());
  EXPECT_EQ(list->lastLoginCell()->entry()->id, 1);
  EXPECT_FALSE(list->lastLoginCell()->isSelected()) << "the grid's pick deselects it";
  EXPECT_EQ(list->grid()->selectedIndex(), 0);
  auto second = list->grid()->itemRendererAt(1);
  ASSERT_TRUE(second);
  tapOn(*second);
  EXPECT_EQ(list->grid()->selectedIndex(), 1);
  // A pick reaches GameConfig as soon as the cell is tapped, without the enter button: 958 is the
  // second server's world and 957 the first's.
  EXPECT_EQ(GameConfig::gameConfigWorld, 958);
  EXPECT_FALSE(std::dynamic_pointer_cast<game::ServerItemRenderer>(second)->newMark()->visible());
  tapOn(*second);
  EXPECT_EQ(list->grid()->selectedIndex(), 1) << "a pick cannot be undone by tapping it";
  // The last-login cell and the grid share one pick.
  tapOn(*list->lastLoginCell());
  // -1 means that no cell of the grid is selected.
  EXPECT_EQ(list->grid()->selectedIndex(), -1);
  EXPECT_TRUE(list->lastLoginCell()->isSelected());
  EXPECT_EQ(GameConfig::gameConfigWorld, 957);
  tapOn(*second);
  EXPECT_EQ(list->grid()->selectedIndex(), 1);
  EXPECT_FALSE(list->lastLoginCell()->isSelected());

  tapOn(*list->enterButton());
  EXPECT_EQ(toLogin, 1);
  EXPECT_EQ(active(), "LOADING_SCREEN");
  EXPECT_EQ(saved.getSelectIp(), 2);
  EXPECT_EQ(saved.getLoginCount(), std::optional<std::string>("a b&c"));
  EXPECT_EQ(saved.getKeyWordCount(), "pw=1&2");
  // Searched for instead of compared with the whole list, so other debug lines may stand beside
  // it.
  EXPECT_NE(std::find(debugLines.begin(), debugLines.end(), "_loginHandle"), debugLines.end());
  // The test still holds the old screen, so it can be asked about its state after the client has
  // left it.
  EXPECT_TRUE(login->isDisposed());
}

TEST_F(LoginScreenTest, RegistrationChecksItsFieldsThenRegistersAndSignsIn) {
  scriptAccounts();
  // The account login needs no script of its own here, because the sign-in that follows the
  // registration uses the answers from scriptAccounts().
  peer->script(WebPeer::ACCOUNT_REGISTER, Answer{200, R"({"code":1})"});
  auto login = startToButtons();
  ASSERT_TRUE(login);
  tapOn(*login->loginButton());
  advance(16);
  tapOn(*login->registerButton());
  ASSERT_TRUE(login->registrationForm() && login->registrationForm()->parent());
  EXPECT_FALSE(login->accountInput()->parent()) << "the login form's parts make way";
  EXPECT_FALSE(login->registerButton()->parent());
  EXPECT_TRUE(login->regRepeatInput()->displayAsPassword());

  struct Case {
    const char *account, *password, *repeat, *refusal;
  };
  // The rows also fix the order of the checks. In the second and third the two passwords differ as
  // well, yet the empty field is what gets named, so the comparison comes last.
  const Case cases[] = {
      {"", "p", "p", LoginScreen::NEED_ACCOUNT},
      {"new", "", "p", LoginScreen::NEED_PASSWORD},
      {"new", "p", "", LoginScreen::NEED_REPEAT},
      {"new", "p1", "p2", LoginScreen::REPEAT_DIFFERS},
  };
  for (const auto& c : cases) {
    // Cleared for each row, so that the count of one and index 0 refer to this row's refusal.
    alerts.clear();
    login->regAccountInput()->setText(c.account);
    login->regPasswordInput()->setText(c.password);
    login->regRepeatInput()->setText(c.repeat);
    trigger(login->doRegisterButton());
    ASSERT_EQ(alerts.size(), 1u) << c.refusal;
    EXPECT_EQ(alerts[0].text, c.refusal);
    EXPECT_TRUE(alerts[0].okOnly);
  }
  EXPECT_EQ(peer->count(WebPeer::ACCOUNT_REGISTER), 0u);

  // Back and forth keeps what was typed.
  trigger(login->backToLoginButton());
  EXPECT_FALSE(login->registrationForm()->parent());
  EXPECT_TRUE(login->accountInput()->parent());
  trigger(login->registerButton());
  EXPECT_EQ(login->regAccountInput()->text(), "new");

  // The last row left p1 and p2 in the fields, so correcting the repeat alone makes the form
  // valid.
  login->regRepeatInput()->setText("p1");
  trigger(login->doRegisterButton());
  ASSERT_TRUE(pumpUntil([&] { return login->lastServerPanel() != nullptr; }));
  EXPECT_EQ(peer->requestsTo(WebPeer::ACCOUNT_REGISTER).at(0).param("username"), "new");
  // A successful registration goes on to sign in with the same name, without a second form.
  EXPECT_EQ(peer->requestsTo(WebPeer::ACCOUNT_LOGIN).at(0).param("username"), "new");
  EXPECT_FALSE(login->registrationForm()->parent());
  EXPECT_EQ(LoginDataManager::instance().getKeyWordCount(), "p1");
}

TEST_F(LoginScreenTest, AFailedSignInShowsTheFormAgainFilledFromTheAdapter) {
  // Saved before the client starts, since the saved login decides whether direct play is offered.
  LoginDataManager::instance().login("saved", "secret", 2);
  peer->queue(WebPeer::ACCOUNT_LOGIN, Answer{200, R"({"code":-1,"message":"密码错误"})"});
  auto login = startToButtons();
  ASSERT_TRUE(login);
  ASSERT_TRUE(login->directPlayButton()) << "a saved login offers direct play";
  tapOn(*login->directPlayButton());
  ASSERT_TRUE(pumpUntil([&] { return login->accountInput() != nullptr; }));
  // The form is filled with the name and password that were refused, so the enter button can be
  // tapped again without typing.
  EXPECT_EQ(login->accountInput()->text(), "saved");
  EXPECT_EQ(login->passwordInput()->text(), "secret");
  EXPECT_TRUE(login->accountInput()->parent());
  EXPECT_FALSE(login->directPlayButton()->parent());
  ASSERT_EQ(alerts.size(), 1u);
  EXPECT_EQ(alerts[0].text, "密码错误");
  EXPECT_EQ(peer->requestsTo(WebPeer::ACCOUNT_LOGIN).at(0).param("username"), "saved");

  // A failed token check asks for a tap, which signs in again.
  peer->queue(WebPeer::ACCOUNT_LOGIN, Answer{200, R"({"code":1,"user":"9001","session":"s1"})"});
  peer->queue(WebPeer::TOKEN_CHECK, Answer{200, "status=1"});
  tapOn(*login->formEnterButton());
  ASSERT_TRUE(pumpUntil([&] { return login->statusLabel()->text() == LoginScreen::AUTH_FAILED; }));
  EXPECT_TRUE(login->listensToTaps());
  // The good answers must be in place before the tap, because the tap starts the sign-in.
  scriptAccounts();
  tap(100, 600);
  ASSERT_TRUE(pumpUntil([&] { return login->lastServerPanel() != nullptr; }));
  EXPECT_EQ(login->shownServer()->id, 2) << "the saved server";
  EXPECT_FALSE(login->listensToTaps());
}

TEST_F(LoginScreenTest, ASavedServerInMaintenanceCannotBeEntered) {
  // Set before the client starts: noon lies inside the window from 10:00 to 14:30 written below,
  // so the server is closed throughout the test.
  clock->setWallMs(1748779200000);  // 2025-06-01 12:00:00 UTC
  std::string port = std::to_string(gameServer.gamePort());
  // Replaces the served list before the start, because the version check fetches it from this
  // folder.
  putServer("serverlist.xml",
            R"({"servers":[{"id":1,"name":"一服","ip":"127.0.0.1","port":)" + port +
                R"(,"worldid":957,"maintain_begin":"2025-06-01 10:00:00","maintain_end":"2025-06-01 14:30:00"}]})");
  LoginDataManager::instance().login("saved", "secret", 1);
  scriptAccounts();
  auto login = startToButtons();
  ASSERT_TRUE(login);
  tapOn(*login->directPlayButton());
  ASSERT_TRUE(pumpUntil([&] { return login->lastServerPanel() != nullptr; }));
  advance(16);
  EXPECT_FALSE(login->lastServerEnterButton()->isEnabled());
  EXPECT_TRUE(login->lastServerEnterButton()->filter()) << "drawn grey";
  EXPECT_TRUE(login->maintainLabel()->visible());
  EXPECT_EQ(login->maintainLabel()->text(), "维护时间：2025-06-01 10:00:00至 14:30:00");
  EXPECT_EQ(login->lastServerCell()->infoLabel()->text(), game::ServerItemRenderer::MAINTAIN_TEXT);
  tapOn(*login->lastServerCell());
  EXPECT_FALSE(login->serverListPanel()) << "the cell does not open the list";
  // The button is disabled, so the tap must lead nowhere and the login screen stays active.
  tapOn(*login->lastServerEnterButton());
  EXPECT_EQ(active(), "LOGIN_SCREEN");
}

// A store channel's own adapter: its login opens the channel's page, which answers with events.
class ChannelAdapter : public game::ILoginSDK {
 public:
  int32_t pid() const override { return 5; }
  std::string userID() const override { return "c1"; }
  std::string userName() const override { return "channel user"; }
  // The empty text ends up as the saved key, which the test checks after the sign-in.
  std::string password() const override { return ""; }
  std::string token() const override { return "t"; }
  bool isLogin() const override { return loggedIn; }
  bool isAuth() const override { return authed; }
  int32_t serverid() const override { return 0; }
  void reg(const std::string&, const std::string&) override {}
  void loginBy(const std::string&, const std::string&) override {}
  // Just counts the call; nothing further happens until the test raises an event in the channel's
  // place.
  void login() override { ++logins; }
  void loginServer(int32_t) override {}
  void userCenter() override { ++userCentres; }
  void pay(const game::PayProduct&) override {}
  void showPause() override {}
  void setExtRoleData(const std::string&, const std::string&, int32_t, int32_t) override {}
  std::string adapterName() const override { return "ChannelAdapter"; }
  // Stands in for the channel's answer. The event lives on the stack and is handled within
  // dispatchEvent(), so its effects can be checked right after the call.
  void raise(const char* type) {
    LoginSDKEvent e(type);
    dispatchEvent(e);
  }
  // Set by the test and reported through isLogin() and isAuth(); changing them tells the screen
  // nothing until an event is raised.
  bool loggedIn = false, authed = false;
  int logins = 0, userCentres = 0;
};

// Takes the start helper and the fixture from LoginScreenTest. The base's own tests are not
// repeated for the parameters; the TEST_P body runs once for each.
class StoreChannelTest : public LoginScreenTest, public testing::WithParamInterface<int32_t> {};

TEST_P(StoreChannelTest, SignsInThroughTheChannelsOwnLogin) {
  const int32_t platformId = GetParam();
  auto adapter = std::make_shared<ChannelAdapter>();
  // The adapter and the platform must both be set before start(), because the screen chooses its
  // road from them.
  game::LoginSDKCtrl::setCurrentSDK(adapter);
  GameConfig::Platform = platformId;
  start();
  auto login = screen<LoginScreen>();
  ASSERT_TRUE(login);
  // No tap has been made: the screen itself calls the adapter's login() once the check is over.
  ASSERT_TRUE(pumpUntil([&] { return adapter->logins == 1; })) << "the channel's login opens at once";
  advance(16);
  EXPECT_FALSE(login->loginButton());
  ASSERT_TRUE(login->userCenterButton());
  // The button exists from the start but is off the screen until the channel has signed in.
  EXPECT_FALSE(login->userCenterButton()->parent());
  tap(100, 600);
  EXPECT_EQ(adapter->logins, 1) << "a tap before any event does nothing";

  // Closing the channel's page makes taps count and AUTHING stops them again, so the counter goes
  // from 1 to 2 and stays there.
  adapter->raise(LoginSDKEvent::VIEW_CLOSED);
  EXPECT_EQ(login->statusLabel()->text(), LoginScreen::TAP_TO_LOGIN);
  tap(100, 600);
  EXPECT_EQ(adapter->logins, 2);
  adapter->raise(LoginSDKEvent::AUTHING);
  EXPECT_EQ(login->statusLabel()->text(), LoginScreen::AUTHING);
  tap(100, 600);
  EXPECT_EQ(adapter->logins, 2) << "no taps while the check runs";

  // Both flags come before the event, so that the adapter already reports the signed-in state when
  // the screen handles AUTHED.
  adapter->loggedIn = adapter->authed = true;
  adapter->raise(LoginSDKEvent::AUTHED);
  EXPECT_EQ(LoginDataManager::instance().getLoginCount(), std::optional<std::string>("channel user"));
  EXPECT_EQ(LoginDataManager::instance().getKeyWordCount(), "");
  EXPECT_EQ(LoginDataManager::instance().getSelectIp(), 1);
  ASSERT_TRUE(login->lastServerPanel());
  // Whether the button appears depends on the platform, so it is triggered just where it is shown.
  const bool shown = login->userCenterButton()->parent() != nullptr;
  EXPECT_EQ(shown, platformId != GameConfig::PLATFORM_LJ_FOR_ANDROID);
  if (shown) {
    trigger(login->userCenterButton());
    EXPECT_EQ(adapter->userCentres, 1);
  }
  // A logout while logged in changes nothing; one while logged out drops the panels.
  adapter->raise(LoginSDKEvent::LOGOUTED);
  EXPECT_TRUE(login->lastServerPanel());
  adapter->loggedIn = false;
  adapter->raise(LoginSDKEvent::LOGOUTED);
  EXPECT_FALSE(login->lastServerPanel());
  EXPECT_FALSE(login->userCenterButton()->parent());
  EXPECT_TRUE(login->listensToTaps());
}

// One platform on each side of the user centre rule: the first shows the button after the sign-in
// and the second does not.
INSTANTIATE_TEST_SUITE_P(Channels, StoreChannelTest,
                         testing::Values(GameConfig::PLATFORM_PP, GameConfig::PLATFORM_LJ_FOR_ANDROID));

TEST_F(LoginScreenTest, TheReviewBuildSignsInWithoutAnAdapter) {
  // Has to be written before the client starts, as this config selects the review road. It names
  // the peer's address, so the empty request log further down shows that the peer was not asked.
  putApp("config.xml", R"({"name":"banshu","url":")" + peer->url("/") + R"("})");
  auto login = startToButtons();
  ASSERT_TRUE(login);
  EXPECT_FALSE(game::LoginSDKCtrl::currentSDK());
  EXPECT_EQ(login->versionLabel()->text(), "V1.1.0702") << "the built-in version: ver.xml is not read";
  tapOn(*login->loginButton());
  login->accountInput()->setText("tester");
  login->passwordInput()->setText("x");
  advance(16);
  tapOn(*login->formEnterButton());
  // There is no wait here: the sign-in is complete when the tap returns, because no server has to
  // answer.
  ASSERT_TRUE(login->serverListPanel()) << "no saved server: the list";
  EXPECT_FALSE(login->accountInput()->parent());
  EXPECT_EQ(LoginDataManager::instance().getLoginCount(), std::optional<std::string>("tester"));
  EXPECT_TRUE(peer->requests().empty());
  // The review list: one built-in server.
  EXPECT_EQ(login->serverListPanel()->model().entries().size(), 1u);
}

TEST(LoginScreenVersionTest, TheGreaterDotlessVersionIsShown) {
  struct Case {
    const char *descriptor, *client, *shown;
  };
  // The versions are compared with their dots removed: 1.3.1 counts as 131 and wins over 111,
  // while 1.4.0 counts as 140 and wins over 131. If one side is not a number, the other is shown,
  // whichever side that is.
  const Case cases[] = {
      {"1.1.1", "1.3.1", "V1.3.1"}, {"1.4.0", "1.3.1", "V1.4.0"}, {"1.3.1", "1.3.1", "V1.3.1"},
      {"beta", "1.3.1", "V1.3.1"},  {"1.3.1", "x.y", "V1.3.1"},
  };
  for (const auto& c : cases) EXPECT_EQ(LoginScreen::versionText(c.descriptor, c.client), c.shown) << c.descriptor;
}

}  // namespace
